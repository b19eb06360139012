// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's one catalogue of texts, in every language, made into a table when the page is
// built from src/text/translations/; the module names a text by its number, which is its place in
// `ids`.
const catalogue = new Map(Object.entries(@KORVANTO_CATALOGUE@));
const ids = @KORVANTO_TEXT_IDS@;

export const texts = {
  // Every language's code, the default first.
  codes() { return [...catalogue.keys()]; },
  has(code) { return typeof code === 'string' && catalogue.has(code); },
  text(id, code) { return catalogue.get(code)[id]; },
  // The text of the module's TextId `number`.
  byNumber(number, code) { return catalogue.get(code)[ids[number]]; },
};
