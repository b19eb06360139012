// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the page speaks: chosen at start by the lesson's own rule (ChooseLanguage, in the
// core) from the learner's kept choice and the browser's languages, and chosen again in the
// picture's menu. Whoever shows texts follows it through `onChange`.
import { texts } from './texts.js';
import { stored, keep } from './storage.js';
import { callCore } from './core.js';

const key = 'korvanto.language';
// A language tag as browsers give them ("ja", "en-US", "zh-Hant-TW"), and no more of them than
// a few: they are handed to the core.
const kTag = /^[A-Za-z]{1,8}(-[A-Za-z0-9]{1,8}){0,3}$/;
const kMostTags = 6;

function browserLanguages() {
  const listed = Array.isArray(navigator.languages) && navigator.languages.length
    ? navigator.languages : [navigator.language];
  return [...listed].filter((tag) => typeof tag === 'string' && tag.length <= 35 && kTag.test(tag))
    .slice(0, kMostTags).join(',');
}

export const language = {
  code: null,
  listeners: [],

  // The learner's choice as kept: a language of the catalogue, or none.
  kept() {
    const code = stored(key, 16);
    return texts.has(code) ? code : '';
  },

  start(module) {
    const chosen = callCore(module, 'korvanto_choose_language', 'string', ['string', 'string'],
      [browserLanguages(), this.kept()]);
    this.set(texts.has(chosen) ? chosen : texts.codes()[0]);
  },

  // The learner's choice in the menu, kept for the next visit.
  choose(code) {
    if (!texts.has(code)) return;
    keep(key, code);
    this.set(code);
  },

  set(code) {
    this.code = code;
    document.documentElement.lang = code;
    for (const listener of this.listeners) listener(code);
  },
  onChange(listener) { this.listeners.push(listener); },

  text(id) { return texts.text(id, this.code); },

  // Without WebAssembly no language can be chosen: the message is given in every language.
  sayNoWasm(box) {
    box.textContent = '';
    for (const code of texts.codes()) {
      for (const id of ['PageNoWasm1', 'PageNoWasm2']) {
        const p = document.createElement('p');
        p.lang = code;
        p.textContent = texts.text(id, code);
        box.appendChild(p);
      }
    }
  },
};
