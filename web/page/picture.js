// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture's menu, as on the desktop: a right click or a long press on the picture opens
// it, as do the menu key and Shift+F10, and its keys work anywhere on the page. Its texts are the
// catalogue's (language.js, which adds the choice of language under the commands). The
// worksheet's picture (cropped, its caption, its file name, the SVG and the PNG's pixels) comes
// from the lesson's core.
const pictureMenu = {
  version: '@KORVANTO_VERSION@',
  holdMs: 500,
  holdSlop: 8,

  init(page) {
    this.page = page;
    this.canvas = document.getElementById('picture');
    document.head.appendChild(Object.assign(document.createElement('style'),
      { textContent: this.styles }));

    // The commands go above the languages' title, with a line between.
    this.menu = document.getElementById('picture-menu');
    const languages = this.menu.querySelector('.title');
    this.items = {};
    for (const entry of [...this.entries, null]) {
      if (!entry) {
        this.menu.insertBefore(this.element('div', { className: 'separator', role: 'separator' }),
          languages);
        continue;
      }
      const item = this.element('button', { role: 'menuitem', type: 'button' });
      item.dataset.command = entry.command;
      item.append(this.element('span', { className: 'caption' }),
        this.element('span', { className: 'key', textContent: entry.key }));
      item.addEventListener('click', () => { this.close(); this[entry.command](); });
      this.menu.insertBefore(item, languages);
      this.items[entry.command] = item;
    }
    this.menu.addEventListener('contextmenu', (event) => event.preventDefault());

    this.canvas.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      this.open(event.clientX, event.clientY);
    });
    // A finger held still on the picture; a drag (of point A) is no hold.
    let hold = null;
    const cancel = () => { clearTimeout(hold?.timer); hold = null; };
    this.canvas.addEventListener('pointerdown', (event) => {
      cancel();
      if (event.pointerType === 'mouse') return;
      const { clientX: x, clientY: y } = event;
      hold = { x, y, timer: setTimeout(() => { hold = null; this.open(x, y); }, this.holdMs) };
    });
    this.canvas.addEventListener('pointermove', (event) => {
      if (hold && Math.hypot(event.clientX - hold.x, event.clientY - hold.y) > this.holdSlop) {
        cancel();
      }
    });
    for (const type of ['pointerup', 'pointercancel']) this.canvas.addEventListener(type, cancel);

    document.addEventListener('pointerdown', (event) => {
      if (!this.menu.hidden && !this.menu.contains(event.target)) this.close();
    }, true);
    document.addEventListener('keydown', (event) => this.key(event));
    document.addEventListener('fullscreenchange', () => this.followFullScreen());
  },

  entries: [
    { command: 'copy', text: 'MenuCopy', key: 'Ctrl+C' },
    { command: 'save', text: 'MenuSave', key: 'Ctrl+S' },
    { command: 'print', text: 'MenuPrint', key: 'Ctrl+P' },
    null,
    { command: 'fullScreen', text: 'MenuFullScreen', key: 'F11' },
    null,
    { command: 'zoomIn', text: 'MenuZoomIn', key: 'Ctrl+=' },
    { command: 'zoomOut', text: 'MenuZoomOut', key: 'Ctrl+-' },
    { command: 'zoomReset', text: 'MenuZoomReset', key: 'Ctrl+0' },
    null,
    { command: 'about', text: 'MenuAbout', key: 'F1' },
  ],

  // The entries in the language chosen (language.apply calls it).
  update() {
    for (const entry of this.entries) {
      if (entry) this.items[entry.command].querySelector('.caption').textContent = language.text(entry.text);
    }
  },

  key(event) {
    const ctrl = event.ctrlKey || event.metaKey;
    const command =
      ctrl && !event.altKey ? {
        c: 'copy', s: 'save', p: 'print', '=': 'zoomIn', '+': 'zoomIn', '-': 'zoomOut',
        0: 'zoomReset',
      }[event.key.toLowerCase()]
        : !ctrl && event.key === 'F11' ? 'fullScreen'
          : !ctrl && event.key === 'F1' ? 'about' : null;
    if (event.key === 'Escape') {
      this.close();
      this.closeDialog();
      return;
    }
    if (event.key === 'ContextMenu' || (event.shiftKey && event.key === 'F10')) {
      event.preventDefault();
      this.open(innerWidth / 2, innerHeight / 2);
      return;
    }
    if (!command) return;
    event.preventDefault();
    this.close();
    this[command]();
  },

  element(tag, properties = {}) {
    return Object.assign(document.createElement(tag), properties);
  },

  open(x, y) {
    this.menu.hidden = false;
    const { width, height } = this.menu.getBoundingClientRect();
    this.menu.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
    this.menu.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
    this.menu.querySelector('button').focus();
  },
  close() { this.menu.hidden = true; },

  // --- the worksheet from the core ---
  title() {
    const [caption, stem] =
      this.page.module.ccall('korvanto_worksheet_title', 'string', ['string'], [language.code])
        .split('\n');
    return { caption, stem };
  },
  svg(caption) {
    return this.page.module.ccall('korvanto_worksheet_svg', 'string', ['number', 'string'],
      [caption ? 1 : 0, language.code]);
  },
  png(caption) {
    this.page.module.ccall('korvanto_worksheet_pixels', null, ['number', 'string'],
      [caption ? 1 : 0, language.code]);
    const pixels = this.page.worksheetPixels;
    const canvas = this.element('canvas', { width: pixels.width, height: pixels.height });
    canvas.getContext('2d').putImageData(pixels, 0, 0);
    return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'))
      .then((blob) => blob.arrayBuffer())
      .then((bytes) => new Blob([this.at288Dpi(new Uint8Array(bytes))], { type: 'image/png' }));
  },

  // A pHYs chunk after the header: placed in a document, the picture takes the size it has on a
  // 96 dpi screen, not three times that.
  at288Dpi(png) {
    const perMetre = 3 * 3780;
    const chunk = new Uint8Array(21);
    const view = new DataView(chunk.buffer);
    view.setUint32(0, 9);
    chunk.set([0x70, 0x48, 0x59, 0x73], 4);  // pHYs
    view.setUint32(8, perMetre);
    view.setUint32(12, perMetre);
    chunk[16] = 1;  // per metre
    view.setUint32(17, this.crc32(chunk.subarray(4, 17)));
    const headerEnd = 8 + 25;  // signature, IHDR
    const out = new Uint8Array(png.length + chunk.length);
    out.set(png.subarray(0, headerEnd));
    out.set(chunk, headerEnd);
    out.set(png.subarray(headerEnd), headerEnd + chunk.length);
    return out;
  },
  crc32(bytes) {
    let crc = 0xffffffff;
    for (const byte of bytes) {
      crc ^= byte;
      for (let k = 0; k < 8; k += 1) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
    }
    return (crc ^ 0xffffffff) >>> 0;
  },

  // --- the commands ---
  async copy() {
    // The picture on the screen, at the screen's resolution, as the desktop copies it.
    try {
      if (!navigator.clipboard || typeof ClipboardItem !== 'function') {
        throw new Error('no asynchronous clipboard');
      }
      const blob = new Promise((resolve) => this.page.surface.shownPicture().toBlob(resolve, 'image/png'));
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]);
      this.notice(language.text('PageCopied'));
    } catch (error) {
      this.notice(language.text('PageCopyUnsupported'));
    }
  },

  save() {
    const { caption, stem } = this.title();
    const body = this.element('form', { className: 'choices' });
    const choice = (type, name, value, text) => {
      const label = this.element('label');
      label.append(this.element('input', { type, name, value, checked: value !== 'svg' }),
        ` ${text}`);
      return label;
    };
    body.append(choice('radio', 'format', 'png', language.text('PageSavePng')),
      choice('radio', 'format', 'svg', language.text('PageSaveSvg')),
      choice('checkbox', 'caption', 'on', language.text('CaptionChoiceBox').replace('%1', caption)));
    this.dialog(language.text('SaveTitle'), body, language.text('PageSaveButton'), async () => {
      const format = body.elements.format.value;
      const withCaption = body.elements.caption.checked;
      const blob = format === 'svg'
        ? new Blob([this.svg(withCaption)], { type: 'image/svg+xml' })
        : await this.png(withCaption);
      this.download(blob, `${stem}.${format}`);
    });
  },

  download(blob, name) {
    const url = URL.createObjectURL(blob);
    const link = this.element('a', { href: url, download: name });
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  },

  async print() {
    // The picture alone, drawn, with its caption, fitted to an A4 landscape page in its colours.
    const { caption } = this.title();
    let view = document.getElementById('print-view');
    if (!view) {
      view = this.element('div', { id: 'print-view' });
      document.body.appendChild(view);
    }
    const image = this.element('img', { alt: caption });
    image.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(this.svg(true))}`;
    view.replaceChildren(image);
    try {
      await image.decode();
    } catch (error) {
      // Printed as far as it loaded.
    }
    window.print();
  },

  fullScreen() {
    // A change of size: the lesson returns to its initial screen, as with any resize.
    const root = document.documentElement;
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (root.requestFullscreen) {
      root.requestFullscreen().catch(() => this.notice(language.text('PageFullScreenFailed')));
    } else if (root.webkitRequestFullscreen) {
      root.webkitRequestFullscreen();
    } else {
      this.notice(language.text('PageFullScreenUnsupported'));
    }
  },
  zoomIn() { pageZoom.larger(); },
  zoomOut() { pageZoom.smaller(); },
  zoomReset() { pageZoom.actual(); },

  followFullScreen() {
    this.items.fullScreen.setAttribute('aria-checked', String(Boolean(document.fullscreenElement)));
  },

  about() {
    const body = this.element('div', { className: 'about' });
    // The catalogue's own markup, with the version.
    body.innerHTML = language.text('PageAboutText').replace('%1', this.version);
    this.dialog(language.text('MenuAbout'), body, null, null);
  },

  // --- dialogs and messages ---
  dialog(title, body, action, run) {
    this.closeDialog();
    const box = this.element('div', { id: 'picture-dialog', role: 'dialog' });
    box.setAttribute('aria-label', title);
    const buttons = this.element('div', { className: 'buttons' });
    if (action) {
      const go = this.element('button', { type: 'button', textContent: action, className: 'go' });
      go.addEventListener('click', async () => { this.closeDialog(); await run(); });
      buttons.appendChild(go);
    }
    const cancel = this.element('button',
      { type: 'button', textContent: language.text(action ? 'PageCancel' : 'AboutClose'),
        className: 'cancel' });
    cancel.addEventListener('click', () => this.closeDialog());
    buttons.appendChild(cancel);
    box.append(this.element('h1', { textContent: title }), body, buttons);
    document.body.appendChild(box);
    (box.querySelector('.go') || cancel).focus();
  },
  closeDialog() { document.getElementById('picture-dialog')?.remove(); },

  notice(text) {
    let note = document.getElementById('picture-notice');
    if (!note) {
      note = this.element('div', { id: 'picture-notice', role: 'status' });
      document.body.appendChild(note);
    }
    note.textContent = text;
    note.hidden = false;
    clearTimeout(this.noticeTimer);
    this.noticeTimer = setTimeout(() => { note.hidden = true; }, 5000);
  },

  // No line starts with '#': the page's build would read it as a directive.
  styles: `
    div#picture-menu { position: fixed; z-index: 10; background: #fff; border: 1px solid #888;
      box-shadow: 2px 2px 6px rgba(0,0,0,.3); padding: 4px 0; min-width: 15em;
      font: 14px "ＭＳ Ｐゴシック", "IPAPGothic", "Noto Sans CJK JP", sans-serif; }
    div#picture-menu[hidden], div#picture-notice[hidden] { display: none; }
    div#picture-menu button { display: flex; justify-content: space-between; gap: 2em; width: 100%;
      border: 0; background: none; padding: 6px 16px; font: inherit; text-align: left; color: #000; }
    div#picture-menu button:hover, div#picture-menu button:focus { background: #cde; outline: none; }
    div#picture-menu .key { color: #444; }
    div#picture-menu .title { padding: 4px 16px; }
    div#picture-menu button[role=menuitemradio] { position: relative; padding-left: 32px; }
    div#picture-menu .separator { border-top: 1px solid #ccc; margin: 4px 0; }
    div#picture-dialog { position: fixed; z-index: 11; left: 50%; top: 50%; transform: translate(-50%, -50%);
      max-width: min(40em, 94vw); max-height: 90vh; overflow: auto; background: #fff; color: #000;
      border: 1px solid #888; box-shadow: 2px 2px 10px rgba(0,0,0,.4); padding: 12px 16px;
      font: 14px "ＭＳ Ｐゴシック", "IPAPGothic", "Noto Sans CJK JP", sans-serif; }
    div#picture-dialog h1 { font-size: 16px; margin: 0 0 8px; }
    div#picture-dialog h2 { font-size: 16px; margin: 4px 0; }
    div#picture-dialog .choices label { display: block; margin: 6px 0; }
    div#picture-dialog .buttons { display: flex; justify-content: flex-end; gap: 8px; margin-top: 12px; }
    div#picture-dialog .buttons button { font: inherit; padding: 4px 16px; }
    div#picture-notice { position: fixed; z-index: 9; left: 50%; bottom: 16px; transform: translateX(-50%);
      background: #333; color: #fff; padding: 8px 16px; border-radius: 4px;
      font: 14px "ＭＳ Ｐゴシック", "IPAPGothic", "Noto Sans CJK JP", sans-serif; }
    div#print-view { display: none; }
    @page { size: A4 landscape; margin: 10mm; }
    @media print {
      body > *:not(#print-view) { display: none !important; }
      html, body { margin: 0; background: #fff; }
      div#print-view { display: flex; align-items: center; justify-content: center;
        width: 277mm; height: 190mm; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
      div#print-view img { width: 100%; height: 100%; object-fit: contain; }
    }
`,
};
