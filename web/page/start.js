// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: the module, then the controls, the language, the zoom and the layout it reads
// from the module, then the lesson; or the message, in every language, where WebAssembly is
// missing. What the module calls on the page is `host` (Module.page in its EM_JS calls).
import { events } from './events.js';
import { surface } from './surface.js';
import { page } from './controls.js';
import { language } from './language.js';
import { zoom } from './zoom.js';
import { presentation } from './presentation.js';
import { pictureMenu } from './picture.js';
import { explanation } from './explanation.js';
import { captionMeasure } from './measure.js';
import { callCore } from './core.js';

// The lesson the page's address names after its '#', read once at start. Cut to one character
// more than the core reads (it says then that the text is too long) and to plain ASCII before it
// reaches the module: a fragment of any length never does.
function lessonInAddress(longest) {
  const hash = typeof location.hash === 'string' ? location.hash.replace(/^#/, '') : '';
  return hash.slice(0, longest + 1).replace(/[^\x20-\x7e]/g, '?');
}

function start() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function' ||
      typeof createKorvanto !== 'function') {
    document.getElementById('form').hidden = true;
    document.getElementById('picture').hidden = true;
    const box = document.getElementById('no-wasm');
    language.sayNoWasm(box);
    box.hidden = false;
    return;
  }
  surface.init(document.getElementById('picture'));
  const host = {
    events,
    surface,
    view: page.view,
    report: (state) => page.report(state),
    presentation: () => presentation.current(),
    languageCode: () => language.code,
    explanation: (readout, working, guide) => explanation.show(readout, working, guide),
    measureCaption: (family, px, lang, text) => captionMeasure.measure(family, px, lang, text),
  };
  // What the tests drive and read; nothing in the page depends on it.
  window.korvanto = {
    page,
    pictureMenu,
    pageZoom: {
      get chosen() { return zoom.chosen; },
      get zoom() { return presentation.zoom; },
    },
    layout: () => presentation.layout,
    state: () => page.state,
    idle: () => events.idle(),
    whenIdle: () => events.whenIdle(),
    // Until a test listens, the lesson reports neither its state nor its frames.
    listen() { callCore(page.module, 'korvanto_listen', null, [], []); },
    collectFrames() {
      this.listen();
      page.frames = [];
      page.frameTimes = [];
    },
    stopCollecting() {
      page.frames = null;
      page.frameTimes = null;
    },
    // The picture as shown, whole, on one canvas of its device pixels.
    shownPicture: () => surface.shownPicture(),
    frames: () => page.frames,
    frameTimes: () => page.frameTimes,
    startRecording() { callCore(page.module, 'korvanto_start_recording', null, [], []); },
    takeRecording() { return callCore(page.module, 'korvanto_take_recording', 'string', [], []); },
  };
  createKorvanto({ page: host }).then((module) => {
    const protocol = JSON.parse(callCore(module, 'korvanto_protocol', 'string', [], []));
    window.korvanto.protocol = protocol;
    page.init(module, protocol);
    zoom.init(module, protocol.form.zoom);
    language.start(module);
    presentation.init(module);
    explanation.init();
    pictureMenu.init(module, protocol.form, protocol.worksheet, protocol.remoteKeys);
    // A lesson that cannot be read leaves the initial screen, and a notice saying why, as text.
    const refused = callCore(module, 'korvanto_read_state', 'string', ['string', 'string'],
      [lessonInAddress(protocol.lessonStateLongest), language.code]);
    if (refused) pictureMenu.notice(refused);
    events.busy = false;
    events.run(() => module.ccall('korvanto_start', null, [], [], { async: true }))
      .then(() => {
        window.korvanto.startedAt = performance.now();
        window.korvanto.started = true;
        requestAnimationFrame(() => { window.korvanto.shownAt = performance.now(); });
      });
  }, (error) => {
    console.warn('Korvanto could not start:', error);
  });
}

start();
