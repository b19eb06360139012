// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The presentation zoom the teacher chose, for a projector or a whiteboard, kept between visits:
// its steps, the next one up and down and the text it is kept as are the core's (the form's
// zoom). The zoom in force, which may be less where the viewport is small, is the layout's
// (presentation.js).
import { stored, keep } from './storage.js';
import { callCore } from './core.js';

const key = 'korvanto.zoom';

export const zoom = {
  module: null,
  steps: [],  // { value, text }
  actualSize: 1,
  chosen: 1,
  listeners: [],

  init(module, { steps, actual }) {
    this.module = module;
    this.steps = steps;
    this.actualSize = actual;
    this.chosen = actual;
    // Read back as text, and only as one of the steps' texts: nothing else reaches the core.
    const text = stored(key, 8);
    if (/^[0-9.]{1,8}$/.test(text)) {
      const kept = callCore(module, 'korvanto_parse_zoom', 'number', ['string'], [text]);
      if (kept > 0) this.chosen = kept;
    }
  },

  choose(value) {
    if (value === this.chosen) return;
    this.chosen = value;
    const step = this.steps.find((s) => s.value === value);
    if (step) keep(key, step.text);
    for (const listener of this.listeners) listener(value);
  },
  onChange(listener) { this.listeners.push(listener); },

  larger() {
    this.choose(callCore(this.module, 'korvanto_zoom_larger', 'number', ['number'], [this.chosen]));
  },
  smaller() {
    this.choose(callCore(this.module, 'korvanto_zoom_smaller', 'number', ['number'], [this.chosen]));
  },
  actual() { this.choose(this.actualSize); },
};
