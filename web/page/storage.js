// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page keeps between visits, in localStorage. Every file:// page shares one storage in
// some browsers, so another file may have written the page's keys: a value is read back as text
// of at most `longest` characters, anything longer is no value, and the caller checks what it is.
// None is kept where storage is refused (a private window, a policy).
export function stored(key, longest) {
  let value = null;
  try {
    value = window.localStorage.getItem(key);
  } catch (error) {
    return '';
  }
  return typeof value === 'string' && value.length <= longest ? value : '';
}

export function keep(key, value) {
  try {
    window.localStorage.setItem(key, value);
  } catch (error) {
    // Kept for this visit only.
  }
}
