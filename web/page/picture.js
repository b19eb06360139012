// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture's menu, as on the desktop: a right click or a long press on the picture opens
// it, as do the menu key and Shift+F10, and its keys work anywhere on the page. Its entries, their
// order, keys and separators are the form's (the core's PictureMenuItems), its texts the
// catalogue's, in the language chosen, which it offers under its commands. The worksheet (drawn
// from the lesson's state with the save dialog's choices: its SVG, its PNG's pixels, its file
// name, whether it fits) and the printed picture come from the lesson's core.
import { callCore } from './core.js';
import { texts } from './texts.js';
import { language } from './language.js';
import { zoom } from './zoom.js';
import { surface } from './surface.js';
import { explanation } from './explanation.js';
import { events } from './events.js';
import { page } from './controls.js';

// The keys' portable names (PictureMenuItems.h) as the page's key events name them; a letter in
// either case. A letter's Shift must be as named (Ctrl+C and Ctrl+Shift+C are two commands);
// elsewhere Shift is not asked for where the key needs it on some keyboards (Ctrl++).
const kKeyNames = { Esc: 'Escape', Menu: 'ContextMenu', PgDown: 'PageDown', PgUp: 'PageUp' };
function keyOf(portable) {
  const parts = portable.endsWith('++') ? [...portable.slice(0, -2).split('+'), '+']
    : portable.split('+');
  const key = parts.pop();
  return { ctrl: parts.includes('Ctrl'), shift: parts.includes('Shift'),
    letter: /^[A-Za-z]$/.test(key),
    key: key.length === 1 ? key.toLowerCase() : kKeyNames[key] || key };
}
function pressed(event, { ctrl, shift, letter, key }) {
  const name = event.key.length === 1 ? event.key.toLowerCase() : event.key;
  return name === key && ctrl === (event.ctrlKey || event.metaKey) && !event.altKey &&
    (letter ? shift === event.shiftKey : !shift || event.shiftKey);
}

export const pictureMenu = {
  version: '@KORVANTO_VERSION@',
  holdMs: 500,
  holdSlop: 8,

  // The numbers of the core's Paper, SheetStyle and SheetVersion in the save dialog.
  figureAlone: 2,

  init(module, { menu: items, menuKeys }, sheet, remoteKeys = []) {
    this.module = module;
    // The save dialog's choices, as the desktop's start, kept while the page is open.
    this.choices = { paper: sheet.paper, radiusMm: sheet.radiusMm, style: sheet.style,
      sheet: sheet.sheet, caption: true, format: 'png' };
    this.radiusRange = [sheet.leastRadiusMm, sheet.mostRadiusMm];
    this.canvas = document.getElementById('picture');
    this.menu = document.getElementById('picture-menu');
    this.items = {};
    this.entries = [];
    this.languageItems = [];
    this.keys = [];
    for (const item of items) {
      if (item.kind === 'separator') {
        this.menu.appendChild(this.element('div', { className: 'separator', role: 'separator' }));
      } else if (item.kind === 'command') {
        const entry = this.element('button', { role: 'menuitem', type: 'button' });
        entry.dataset.command = item.command;
        entry.append(this.element('span', { className: 'caption' }),
          this.element('span', { className: 'key', textContent: item.keys[0] || '' }));
        if (item.checkable) entry.setAttribute('aria-checked', 'false');
        entry.addEventListener('click', () => { this.close(); this[item.command](); });
        this.menu.appendChild(entry);
        this.items[item.command] = entry;
        this.entries.push({ item, entry });
        for (const key of item.keys) this.keys.push({ ...keyOf(key), command: item.command });
      } else {
        // The languages, each named in its own, under a title in the one chosen.
        this.languagesTitle = this.element('div', { className: 'title' });
        this.titleText = item.text;
        this.menu.appendChild(this.languagesTitle);
        for (const code of texts.codes()) {
          const entry = this.element('button', { role: 'menuitemradio', type: 'button', lang: code,
            textContent: texts.text('LanguageName', code) });
          entry.dataset.code = code;
          entry.addEventListener('click', () => {
            language.choose(code);
            this.close();
          });
          this.menu.appendChild(entry);
          this.languageItems.push(entry);
        }
      }
    }
    this.openKeys = menuKeys.open.map(keyOf);
    this.closeKey = keyOf(menuKeys.leaveFullScreen);
    this.update();
    language.onChange(() => {
      this.update();
      // A message still shown is said again in the language just chosen.
      const note = document.getElementById('picture-notice');
      if (note && !note.hidden && this.noticeText) note.textContent = language.text(this.noticeText);
    });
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
    // A presenter's remote: its keys press the play buttons anywhere on the page, before a
    // focused scroll bar takes them as its page step; not while a dialog or the menu is open.
    this.remoteKeys = remoteKeys.map(({ key, button }) => ({ ...keyOf(key), button }));
    window.addEventListener('keydown', (event) => {
      const found = this.remoteKeys.find((key) => pressed(event, key));
      if (!found || !this.menu.hidden || document.getElementById('picture-dialog')) return;
      event.preventDefault();
      event.stopPropagation();
      if (!event.repeat) events.push({ kind: 'Press', a: found.button });
    }, true);
    document.addEventListener('fullscreenchange', () => this.followFullScreen());
    explanation.onChange((open) => {
      this.items.explanation.setAttribute('aria-checked', String(open));
    });
  },

  // The entries in the language chosen.
  update() {
    for (const { item, entry } of this.entries) {
      entry.querySelector('.caption').textContent = texts.byNumber(item.text, language.code);
    }
    if (this.languagesTitle) this.languagesTitle.textContent = texts.byNumber(this.titleText, language.code);
    for (const entry of this.languageItems) {
      entry.setAttribute('aria-checked', String(entry.dataset.code === language.code));
    }
  },

  key(event) {
    // Esc closes the menu and the dialogs; the browser leaves full screen by it itself.
    if (pressed(event, this.closeKey)) {
      this.close();
      this.closeDialog();
      return;
    }
    // What is typed into a dialog's field is the field's.
    if (event.target instanceof HTMLInputElement && event.target.type === 'text') return;
    if (this.openKeys.some((key) => pressed(event, key))) {
      event.preventDefault();
      this.open(innerWidth / 2, innerHeight / 2);
      return;
    }
    const found = this.keys.find((key) => pressed(event, key));
    if (!found) return;
    event.preventDefault();
    this.close();
    this[found.command]();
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
      callCore(this.module, 'korvanto_worksheet_title', 'string', ['string'], [language.code])
        .split('\n');
    return { caption, stem };
  },
  // The picture printed: the crop of the lesson's drawing, with its caption.
  svg(caption) {
    return callCore(this.module, 'korvanto_worksheet_svg', 'string', ['number', 'string'],
      [caption ? 1 : 0, language.code]);
  },
  // The worksheet of the lesson where it stands with `choices`; the sheet's SVG and PNG then come
  // from it.
  worksheet({ paper, radiusMm, style, sheet, caption }) {
    const [fits, largest, stem, title, message] = callCore(this.module, 'korvanto_worksheet',
      'string', ['number', 'number', 'number', 'number', 'number', 'string'],
      [paper, radiusMm, style, sheet, caption ? 1 : 0, language.code]).split('\n');
    return { fits: fits === '1', largestRadiusMm: Number(largest), stem, caption: title, message };
  },
  sheetSvg() {
    return callCore(this.module, 'korvanto_worksheet_sheet_svg', 'string', [], []);
  },
  sheetPng() {
    callCore(this.module, 'korvanto_worksheet_sheet_pixels', null, [], []);
    const pixels = this.module.worksheetPixels;
    this.module.worksheetPixels = null;
    const canvas = this.element('canvas', { width: pixels.width, height: pixels.height });
    canvas.getContext('2d').putImageData(pixels, 0, 0);
    return new Promise((resolve) => canvas.toBlob(resolve, 'image/png'))
      .then((blob) => blob.arrayBuffer())
      .then((bytes) => new Blob([this.atDpi(new Uint8Array(bytes), 300)], { type: 'image/png' }));
  },

  // A pHYs chunk after the header: placed in a document, the sheet takes its true size.
  atDpi(png, dotsPerInch) {
    const perMetre = Math.round(dotsPerInch / 0.0254);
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
      const blob = new Promise((resolve) => surface.shownPicture().toBlob(resolve, 'image/png'));
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]);
      this.notice(language.text('PageCopied'), 'PageCopied');
    } catch (error) {
      this.notice(language.text('PageCopyUnsupported'), 'PageCopyUnsupported');
    }
  },

  // The worksheet's figure alone, with the save dialog's last choices: PNG, and SVG where the
  // browser's clipboard takes it.
  async copyFigure() {
    try {
      if (!navigator.clipboard || typeof ClipboardItem !== 'function') {
        throw new Error('no asynchronous clipboard');
      }
      this.worksheet({ ...this.choices, paper: this.figureAlone });
      const items = { 'image/png': this.sheetPng() };
      if (typeof ClipboardItem.supports === 'function' && ClipboardItem.supports('image/svg+xml')) {
        items['image/svg+xml'] = new Blob([this.sheetSvg()], { type: 'image/svg+xml' });
      }
      await navigator.clipboard.write([new ClipboardItem(items)]);
      this.notice(language.text('PageFigureCopied'));
    } catch (error) {
      this.notice(language.text('PageCopyUnsupported'));
    }
  },

  // The page's own address, opening the lesson where it stands.
  link() {
    const state = callCore(this.module, 'korvanto_state_text', 'string', [], []);
    return `${location.href.split('#')[0]}${state ? `#${state}` : ''}`;
  },
  async copyLink() {
    const link = this.link();
    try {
      if (!navigator.clipboard || typeof navigator.clipboard.writeText !== 'function') {
        throw new Error('no asynchronous clipboard');
      }
      await navigator.clipboard.writeText(link);
      this.notice(language.text('PageLinkCopied'));
    } catch (error) {
      // Shown as text, for the teacher to copy by hand.
      this.notice(language.text('PageLinkUnsupported').replace('%1', link));
    }
  },

  // The save dialog: the desktop's choices (paper, radius, style, sheet, caption) and the kind
  // of file, kept for the next time.
  save() {
    const c = this.choices;
    const { caption } = this.title();
    const body = this.element('form', { className: 'choices' });
    const label = (text, field) => {
      const line = this.element('label');
      line.append(field, ` ${text}`);
      return line;
    };
    const radio = (name, value, text, checked) => label(text,
      this.element('input', { type: 'radio', name, value, checked }));
    const select = (name, text, options, chosen) => {
      const field = this.element('select', { name });
      for (const [value, id] of options) {
        field.appendChild(this.element('option', { value: String(value),
          textContent: language.text(id), selected: value === chosen }));
      }
      const line = this.element('label');
      line.append(`${language.text(text)} `, field);
      return line;
    };
    const [least, most] = this.radiusRange;
    const radius = this.element('input', { type: 'number', name: 'radius', min: least / 10,
      max: most / 10, step: 0.1, value: c.radiusMm / 10 });
    const radiusLine = this.element('label');
    radiusLine.append(`${language.text('SheetRadiusLabel')} `, radius, ' cm');
    body.append(
      radio('format', 'png', language.text('PageSavePng'), c.format === 'png'),
      radio('format', 'svg', language.text('PageSaveSvg'), c.format === 'svg'),
      select('paper', 'SheetPaperLabel', [[1, 'SheetPaperA4Landscape'],
        [0, 'SheetPaperA4Portrait'], [2, 'SheetPaperFigure']], c.paper),
      radiusLine,
      select('style', 'SheetStyleLabel', [[0, 'SheetStyleColour'],
        [1, 'SheetStyleBlackAndWhite']], c.style),
      select('sheet', 'SheetVersionLabel', [[2, 'SheetAsOnScreen'], [0, 'SheetQuestion'],
        [1, 'SheetAnswer']], c.sheet),
      label(language.text('SheetCaptionBox').replace('%1', caption),
        this.element('input', { type: 'checkbox', name: 'caption', checked: c.caption })));
    this.dialog(language.text('SaveTitle'), body, language.text('PageSaveButton'), () => {
      const f = body.elements;
      // A radius typed out of its range, or none, is the nearest the sheet takes.
      const typed = Math.round(Number(f.radius.value) * 10);
      this.choices = { format: f.format.value === 'svg' ? 'svg' : 'png',
        paper: Number(f.paper.value), style: Number(f.style.value), sheet: Number(f.sheet.value),
        radiusMm: Number.isFinite(typed) && f.radius.value !== ''
          ? Math.min(most, Math.max(least, typed)) : c.radiusMm,
        caption: f.caption.checked };
      return this.saveSheet();
    });
  },

  // Writes the sheet of the choices; one too large for its paper is offered at the largest
  // radius that fits, or the dialog comes back.
  async saveSheet() {
    const sheet = this.worksheet(this.choices);
    if (!sheet.fits) {
      const body = this.element('p', { textContent: sheet.message });
      const smaller = language.text('SheetSaveAtRadius')
        .replace('%1', String(sheet.largestRadiusMm / 10));
      this.dialog(language.text('SaveTitle'), body, smaller, () => {
        this.choices = { ...this.choices, radiusMm: sheet.largestRadiusMm };
        return this.saveSheet();
      }, { cancelText: language.text('SheetGoBack'), onCancel: () => this.save() });
      return;
    }
    const { format } = this.choices;
    const blob = format === 'svg' ? new Blob([this.sheetSvg()], { type: 'image/svg+xml' })
      : await this.sheetPng();
    this.download(blob, `${sheet.stem}.${format}`);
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
      root.requestFullscreen()
        .catch(() => this.notice(language.text('PageFullScreenFailed'), 'PageFullScreenFailed'));
    } else if (root.webkitRequestFullscreen) {
      root.webkitRequestFullscreen();
    } else {
      this.notice(language.text('PageFullScreenUnsupported'), 'PageFullScreenUnsupported');
    }
  },
  explanation() { explanation.toggle(); },

  // ステップへ移動: a step from 0 to 360, as the learner's move of the bar asks for it; what is
  // not a step is refused in the dialog, which stays open. Before the shape is decided the bar is
  // hidden, and a message says so.
  goToStep() {
    if (!callCore(this.module, 'korvanto_decided', 'number', [], [])) {
      this.notice(language.text('GoToStepNotDecided'));
      return;
    }
    const body = this.element('form', { className: 'step' });
    const entry = this.element('input', { type: 'text', maxLength: 8, inputMode: 'numeric',
      autocomplete: 'off', value: String(page.bars.step.value) });
    const label = this.element('label', { textContent: language.text('GoToStepPrompt') });
    label.append(entry);
    const problem = this.element('p', { className: 'problem', role: 'alert', hidden: true });
    body.append(label, problem);
    let step = null;
    const check = () => {
      // Bounded before it goes to the core, whatever was pasted.
      const read = callCore(this.module, 'korvanto_read_step', 'number', ['string'],
        [entry.value.slice(0, 16)]);
      if (read >= 0) {
        step = read;
        return true;
      }
      problem.textContent = texts.byNumber(-1 - read, language.code);
      problem.hidden = false;
      entry.select();
      entry.focus();
      return false;
    };
    this.dialog(language.text('GoToStepTitle'), body, language.text('GoToStepGo'),
      () => events.push({ kind: 'StepBarTo', a: step }),
      { check, cancelText: language.text('GoToStepCancel') });
    entry.select();
    entry.focus();
  },

  zoomIn() { zoom.larger(); },
  zoomOut() { zoom.smaller(); },
  zoomReset() { zoom.actual(); },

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
  // `check`, where given, runs before the action and keeps the dialog open by returning false;
  // Enter in a field of a form body is the action's button.
  dialog(title, body, action, run, { check = null, cancelText = null, onCancel = null } = {}) {
    this.closeDialog();
    const box = this.element('div', { id: 'picture-dialog', role: 'dialog' });
    box.setAttribute('aria-label', title);
    const buttons = this.element('div', { className: 'buttons' });
    if (action) {
      const go = this.element('button', { type: 'button', textContent: action, className: 'go' });
      go.addEventListener('click', async () => {
        if (check && !check()) return;
        this.closeDialog();
        await run();
      });
      buttons.appendChild(go);
      if (body.tagName === 'FORM') {
        body.addEventListener('submit', (event) => {
          event.preventDefault();
          go.click();
        });
      }
    }
    const cancel = this.element('button',
      { type: 'button',
        textContent: cancelText || language.text(action ? 'PageCancel' : 'AboutClose'),
        className: 'cancel' });
    cancel.addEventListener('click', () => {
      this.closeDialog();
      if (onCancel) onCancel();
    });
    buttons.appendChild(cancel);
    box.append(this.element('h1', { textContent: title }), body, buttons);
    document.body.appendChild(box);
    (box.querySelector('.go') || cancel).focus();
  },
  closeDialog() { document.getElementById('picture-dialog')?.remove(); },

  // `id` names the catalogue's text, so that a change of language can say it again.
  notice(text, id = null) {
    this.noticeText = id;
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
};
