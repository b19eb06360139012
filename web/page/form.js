// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls on the page, as the form in the core describes them: built once from
// its description (kind, name, tab order, colours, which of the lesson's controls shows them)
// and placed from each of its layouts (box, font and caption at a language and a zoom), so that
// nothing of where a control lies or how large it is is written here or in page.css.
import { texts } from './texts.js';

// What each kind of control is on the page.
const kMarkup = {
  label: () => Object.assign(document.createElement('div'), { className: 'label' }),
  button: () => Object.assign(document.createElement('button'),
    { className: 'command', type: 'button' }),
  option: () => captioned('option', 'radio', 'Option1'),
  check: () => captioned('check', 'checkbox', ''),
  scrollbar: () => Object.assign(document.createElement('div'), { className: 'scrollbar' }),
  text: () => Object.assign(document.createElement('input'), { hidden: true }),
};

// An option button or check box: its indicator, and its caption after it.
function captioned(className, type, name) {
  const label = Object.assign(document.createElement('label'), { className });
  const input = Object.assign(document.createElement('input'), { type });
  if (name) input.name = name;
  label.append(input, document.createTextNode(''));
  return label;
}

export const form = {
  root: null,
  described: [],
  elements: new Map(),  // by the control's name
  layout: null,

  // Labels first: they lie beneath every other control.
  build(root, description) {
    this.root = root;
    this.described = description.controls;
    this.indicator = description.indicator;
    const order = [...this.described.filter((s) => s.kind === 'label'),
      ...this.described.filter((s) => s.kind !== 'label')];
    for (const control of order) {
      const element = kMarkup[control.kind]();
      element.id = control.name;
      // A text box starts with its name for its text, as the classic toolkit's do.
      if (control.kind === 'text') element.value = control.name;
      const focused = element.querySelector('input') || element;
      if (control.kind !== 'label') focused.tabIndex = control.tab + 1;
      if (control.back) element.style.background = control.back;
      if (control.color) element.style.color = control.color;
      // Shown when the lesson's mode shows it; the text boxes never are.
      if (control.shownBy !== null) element.hidden = true;
      root.appendChild(element);
      this.elements.set(control.name, element);
    }
  },

  element(name) { return this.elements.get(name); },
  // The indicator of an option button or check box.
  input(name) { return this.elements.get(name).querySelector('input'); },
  describedWith(field) { return this.described.filter((control) => control[field] !== null); },

  // Every control at its place in `layout` (PageForm.h), in its font, with its caption.
  place(layout) {
    this.layout = layout;
    const style = this.root.style;
    const zoom = layout.zoom;
    style.setProperty('--zoom', String(zoom));
    style.setProperty('--indicator-left', `${this.indicator.left * zoom}px`);
    style.setProperty('--indicator-size', `${this.indicator.size * zoom}px`);
    style.setProperty('--indicator-gap', `${this.indicator.gap * zoom}px`);
    for (const [i, placed] of layout.controls.entries()) {
      const control = this.described[i];
      const element = this.elements.get(placed.name);
      const [left, top, width, height] = placed.box;
      Object.assign(element.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`,
        height: `${height}px` });
      if (placed.px > 0) {
        element.style.fontFamily = placed.family;
        element.style.fontSize = `${placed.px}px`;
      }
      // A label's line is its box, which the layout made its caption's line (measure.js).
      if (control.kind === 'label') element.style.lineHeight = `${height}px`;
      if (control.caption !== null) {
        const input = element.querySelector('input');
        if (input) input.nextSibling.nodeValue = placed.caption;
        else element.textContent = placed.caption;
      }
      if (control.accessibleName !== null) {
        element.setAttribute('aria-label', texts.byNumber(control.accessibleName, layout.language));
      }
    }
  },
};
