// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How wide a caption is, as this browser renders it in the form's controls, for the layout in
// the core. Measured on the page itself, in a text of the same font and language: a canvas's
// measureText gives other widths than the page in Firefox at sizes that are not whole pixels
// (2.8 CSS pixels more over the hint at 18.125 px, 0.3 at the zoom that fits 820 pixels).
// Captions take `lineHeight` of their font.
const lineHeight = 1.2;

export const captionMeasure = {
  box: null,
  widths: new Map(),

  measure(family, px, lang, text) {
    const key = `${px}\n${family}\n${lang}\n${text}`;
    let width = this.widths.get(key);
    if (width === undefined) {
      if (!this.box) {
        this.box = document.createElement('span');
        this.box.className = 'measure';
        this.box.setAttribute('aria-hidden', 'true');
        document.body.appendChild(this.box);
      }
      this.box.style.fontFamily = family;
      this.box.style.fontSize = `${px}px`;
      this.box.lang = lang;
      this.box.textContent = text;
      const range = document.createRange();
      range.selectNodeContents(this.box);
      width = range.getBoundingClientRect().width;
      this.widths.set(key, width);
    }
    return { width, height: px * lineHeight };
  },
  // Faces that come late measure anew.
  forget() { this.widths.clear(); },
};
