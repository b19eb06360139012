// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of the page in the chosen language, from the program's one catalogue (made into a
// table when the page is built), and the choice of language in the picture's menu.
const language = {
  catalogue: @KORVANTO_CATALOGUE@,
  key: 'korvanto.language',
  code: null,
  captioned: ['Label1', 'Label2', 'Label3', 'Command1', 'Command2', 'Command3', 'Command4',
    'Command5', 'Option1_0', 'Option1_1', 'Option1_2', 'Option1_3', 'Check1_0', 'Check1_1',
    'Check1_2', 'Check1_3'],

  text(id, code = this.code) { return this.catalogue[code][id]; },
  // The learner's choice, kept in the browser; none where storage is refused (a file:// page in
  // some browsers, private windows).
  stored() {
    try { return window.localStorage.getItem(this.key) || ''; } catch (e) { return ''; }
  },
  keep(code) {
    try { window.localStorage.setItem(this.key, code); } catch (e) { /* kept for this visit */ }
  },

  // Puts every caption in `code`. A caption wider than its box widens the box to the right.
  apply(code) {
    this.code = code;
    const $ = (id) => document.getElementById(id);
    document.documentElement.lang = code;
    for (const id of this.captioned) {
      const control = $(id);
      const input = control.querySelector('input');
      if (input) {
        input.nextSibling.nodeValue = this.text(id);
      } else {
        control.textContent = this.text(id);
      }
      this.fit(control, input);
    }
    $('HScroll1').setAttribute('aria-label', this.text('StepBarName'));
    $('HScroll2').setAttribute('aria-label', this.text('SpeedBarName'));
    $('picture').setAttribute('aria-label', this.text('PictureName'));
    this.menu.update();
  },

  fit(control, input) {
    if (control.classList.contains('label')) return;  // labels size themselves
    // A hidden control has no size: it is measured shown, within this task, so never painted.
    const hidden = control.hidden;
    control.hidden = false;
    control.style.width = '';
    const range = document.createRange();
    range.selectNodeContents(control);
    if (input) range.setStartAfter(input);
    const style = getComputedStyle(control);
    const room = control.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) -
      (input ? input.offsetWidth + parseFloat(style.columnGap || 0) + 1 : 2 * 6);
    const missing = Math.ceil(range.getBoundingClientRect().width - room);
    if (missing > 0) control.style.width = `${control.offsetWidth + missing}px`;
    control.hidden = hidden;
  },

  // Japanese markup until the lesson's rule has chosen; the choice is the core's.
  start(module) {
    const chosen = module.ccall('korvanto_choose_language', 'string', ['string', 'string'],
      [(navigator.languages || [navigator.language || '']).join(','), this.stored()]);
    this.apply(chosen in this.catalogue ? chosen : Object.keys(this.catalogue)[0]);
    document.getElementById('form').classList.remove('waiting');
  },

  // Without WebAssembly no language can be chosen: the message is given in every language.
  sayNoWasm() {
    const box = document.getElementById('no-wasm');
    box.textContent = '';
    for (const code of Object.keys(this.catalogue)) {
      for (const id of ['PageNoWasm1', 'PageNoWasm2']) {
        const p = document.createElement('p');
        p.lang = code;
        p.textContent = this.text(id, code);
        box.appendChild(p);
      }
    }
  },

  // The picture's menu: a right click (or a long press of a finger) on the picture.
  menu: {
    box: null,
    init() {
      const picture = document.getElementById('picture');
      this.box = document.getElementById('picture-menu');
      this.title = this.box.querySelector('.title');
      this.items = Object.keys(language.catalogue).map((code) => {
        const item = document.createElement('button');
        item.setAttribute('role', 'menuitemradio');
        item.dataset.code = code;
        item.lang = code;
        item.textContent = language.text('LanguageName', code);
        item.addEventListener('click', () => {
          language.keep(code);
          language.apply(code);
          this.close();
        });
        this.box.appendChild(item);
        return item;
      });
      picture.addEventListener('contextmenu', (event) => this.open(event.clientX, event.clientY));
      let hold = null;
      picture.addEventListener('pointerdown', (event) => {
        if (event.pointerType !== 'touch') return;
        const { clientX, clientY } = event;
        hold = setTimeout(() => this.open(clientX, clientY), 800);
      });
      for (const type of ['pointermove', 'pointerup', 'pointercancel']) {
        picture.addEventListener(type, () => { clearTimeout(hold); hold = null; });
      }
      document.addEventListener('pointerdown', (event) => {
        if (!this.box.hidden && !this.box.contains(event.target)) this.close();
      }, true);
      // From the keyboard too: the menu key or Shift+F10, wherever the focus is.
      document.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') this.close();
        if (event.key === 'ContextMenu' || (event.shiftKey && event.key === 'F10')) {
          event.preventDefault();
          this.open(window.innerWidth / 2, window.innerHeight / 2);
        }
      });
      this.box.addEventListener('contextmenu', (event) => event.preventDefault());
    },
    update() {
      if (!this.box) return;
      this.title.textContent = language.text('MenuLanguage');
      for (const item of this.items) {
        item.setAttribute('aria-checked', String(item.dataset.code === language.code));
      }
    },
    open(x, y) {
      this.box.hidden = false;
      const width = this.box.offsetWidth;
      const height = this.box.offsetHeight;
      this.box.style.left = `${Math.max(0, Math.min(x, window.innerWidth - width))}px`;
      this.box.style.top = `${Math.max(0, Math.min(y, window.innerHeight - height))}px`;
      this.items.find((item) => item.dataset.code === language.code)?.focus();
    },
    close() { this.box.hidden = true; },
  },
};
