// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as the learner sees it: the form laid out from the start by the core for the
// language, the zoom chosen and the viewport, whenever one of them changes, never patched from
// the layout before. The layout gives the zoom in force: the one chosen, or less where the
// viewport cannot hold the controls at it. The lesson's picture follows the zoom in force (the
// module asks `current` for it, PageFrontEnd.cpp), and a new zoom in force, like a new viewport,
// is a change of the picture's size, which resets the lesson as a resize does.
import { callCore } from './core.js';
import { events } from './events.js';
import { form } from './form.js';
import { language } from './language.js';
import { zoom } from './zoom.js';
import { page } from './controls.js';
import { captionMeasure } from './measure.js';

export const presentation = {
  module: null,
  layout: null,
  zoom: 1,  // in force
  laidOutFor: null,  // the language, chosen zoom and viewport of the layout

  init(module) {
    this.module = module;
    this.layOut();
    document.getElementById('form').classList.remove('waiting');
    language.onChange(() => this.update(false));
    zoom.onChange(() => this.update(false));
    window.addEventListener('resize', () => this.update(true));
    // Faces the system hands over late measure otherwise.
    if (document.fonts && document.fonts.ready) {
      document.fonts.ready.then(() => {
        captionMeasure.forget();
        this.update(false);
      });
    }
  },

  viewport() {
    return { width: window.innerWidth, height: window.innerHeight,
      ratio: window.devicePixelRatio || 1 };
  },

  layOut() {
    const { width, height, ratio } = this.viewport();
    const layout = JSON.parse(callCore(this.module, 'korvanto_lay_out', 'string',
      ['string', 'number', 'number', 'number'], [language.code, zoom.chosen, width, height]));
    form.place(layout);
    document.getElementById('picture').setAttribute('aria-label', language.text('PictureName'));
    page.laidOut();
    this.layout = layout;
    this.zoom = layout.zoom;
    this.laidOutFor = { language: language.code, chosen: zoom.chosen, width, height, ratio };
  },

  // Laid out again; the lesson is told of a new size of its picture, or of any resize.
  update(resized) {
    const before = this.zoom;
    this.layOut();
    if (resized || this.zoom !== before) events.push({ kind: 'Resize' });
  },

  // What the lesson's picture is made for: the viewport, the screen's ratio and the zoom in
  // force, laid out for them first if anything changed since.
  current() {
    const now = this.viewport();
    const last = this.laidOutFor;
    if (!last || last.language !== language.code || last.chosen !== zoom.chosen ||
        last.width !== now.width || last.height !== now.height || last.ratio !== now.ratio) {
      this.layOut();
    }
    return { ...now, zoom: this.zoom };
  },
};
