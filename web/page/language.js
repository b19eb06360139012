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
    captions.fit();  // a caption of another length may no longer fit its label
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
    // The text in the control's own pixels, as clientWidth is, whatever the presentation zoom.
    const box = control.getBoundingClientRect();
    const scale = box.width > 0 ? control.offsetWidth / box.width : 1;
    const missing = Math.ceil(range.getBoundingClientRect().width * scale - room);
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

  // The language entries of the picture's menu (picture.js opens and closes it), each named in
  // its own language, under the menu's other commands.
  menu: {
    box: null,
    init() {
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
    },
    update() {
      if (!this.box) return;
      this.title.textContent = language.text('MenuLanguage');
      for (const item of this.items) {
        item.setAttribute('aria-checked', String(item.dataset.code === language.code));
      }
      pictureMenu.update();
    },
    close() { pictureMenu.close(); },
  },
};
