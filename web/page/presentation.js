// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as the learner sees it: the form laid out from the start by the core for the
// language, the zoom chosen and the viewport, whenever one of them changes, never patched from
// the layout before. The layout gives the zoom in force: the one chosen, or less where the
// viewport cannot hold the controls at it. The lesson's picture follows the zoom in force (the
// module asks `current` for it, PageFrontEnd.cpp), and a new zoom in force, like a new viewport,
// is a change of the picture's size, which resets the lesson as a resize does. Beside the
// explanation the form and the picture are shown at the zoom that holds them with the panel; its
// opening and closing keep the picture's size, and so the lesson (explanation.js).
import { callCore } from './core.js';
import { events } from './events.js';
import { form } from './form.js';
import { language } from './language.js';
import { zoom } from './zoom.js';
import { page } from './controls.js';
import { captionMeasure } from './measure.js';
import { surface } from './surface.js';

export const presentation = {
  module: null,
  layout: null,
  zoom: 1,  // the form's and the picture's, in force or beside the explanation
  laidOutFor: null,  // the language, chosen zoom, viewport and explanation of the layout
  // The explanation beside the picture, and the picture's size that opening or closing it
  // keeps (in the lesson's pixels) until the next change of size.
  panel: { open: false, kept: null },
  layoutListeners: [],

  init(module) {
    this.module = module;
    this.layOut();
    document.getElementById('form').classList.remove('waiting');
    language.onChange(() => this.update(false));
    // A new zoom is a new size of the picture: beside the explanation too.
    zoom.onChange(() => {
      this.panel.kept = null;
      this.update(false);
    });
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
    const { open, kept } = this.panel;
    const layout = JSON.parse(callCore(this.module, 'korvanto_lay_out', 'string',
      ['string', 'number', 'number', 'number', 'number', 'number', 'number', 'number'],
      [language.code, zoom.chosen, width, height, ratio, open ? 1 : 0, kept ? kept.width : 0,
        kept ? kept.height : 0]));
    form.place(layout);
    document.getElementById('picture').setAttribute('aria-label', language.text('PictureName'));
    page.laidOut();
    this.layout = layout;
    this.zoom = layout.zoom;
    this.laidOutFor = { language: language.code, chosen: zoom.chosen, width, height, ratio, open,
      kept };
    for (const listener of this.layoutListeners) listener(layout);
  },
  onLayout(listener) { this.layoutListeners.push(listener); },

  // The explanation opened or closed: the picture keeps the size it has, and the next layout
  // (when the lesson takes the event) holds it beside the panel, or where the panel was.
  explain(open) {
    this.panel = { open, kept: { width: surface.logicalWidth, height: surface.logicalHeight } };
  },

  // Laid out again; the lesson is told of a new size of its picture, or of any resize.
  update(resized) {
    if (resized) this.panel.kept = null;  // a new size: the picture takes the viewport again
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
        last.width !== now.width || last.height !== now.height || last.ratio !== now.ratio ||
        last.open !== this.panel.open || last.kept !== this.panel.kept) {
      this.layOut();
    }
    return { ...now, zoom: this.zoom, picture: this.layout.picture };
  },
};
