// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

'use strict';
(function () {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function' ||
      typeof createKorvanto !== 'function') {
    document.getElementById('form').hidden = true;
    document.getElementById('picture').hidden = true;
    language.sayNoWasm();
    document.getElementById('no-wasm').hidden = false;
    return;
  }
  page.init();
  pageZoom.init(page);
  captions.init();
  pictureMenu.init(page);
  language.menu.init();
  // What the tests drive and read; nothing in the page depends on it.
  window.korvanto = {
    page,
    pictureMenu,
    pageZoom,
    state: () => page.state,
    idle: () => events.idle(),
    whenIdle: () => events.whenIdle(),
    // Until a test listens, the lesson reports neither its state nor its frames.
    listen() { page.module.ccall('korvanto_listen', null, [], []); },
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
    shownPicture: () => page.surface.shownPicture(),
    frames: () => page.frames,
    frameTimes: () => page.frameTimes,
    startRecording() { page.module.ccall('korvanto_start_recording', null, [], []); },
    takeRecording() { return page.module.ccall('korvanto_take_recording', 'string', [], []); },
  };
  createKorvanto({ page }).then((module) => {
    page.module = module;
    events.module = module;
    page.useProtocol(JSON.parse(module.ccall('korvanto_protocol', 'string', [], [])));
    language.start(module);
    const { width, height } = page.viewport();
    events.busy = false;
    events.run(() => module.ccall('korvanto_start', null, ['number', 'number', 'number'],
      [width, height, page.pixelRatio()], { async: true }))
      .then(() => {
        window.korvanto.startedAt = performance.now();
        window.korvanto.started = true;
        requestAnimationFrame(() => { window.korvanto.shownAt = performance.now(); });
      });
  }, (error) => {
    console.warn('Korvanto could not start:', error);
  });
})();
