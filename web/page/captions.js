// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// No caption cut off: where a caption's text, as this browser's fonts measure it, is wider than
// the box the layout gives it (the hint under the playback band, 441 px), its font shrinks until
// the text fits. Measured on the text, not the box, since every engine measures differently.
const captions = {
  fit() {
    for (const element of document.querySelectorAll('#form .label')) {
      element.style.fontSize = '';
      for (let round = 0; round < 4; round += 1) {
        const room = element.clientWidth;
        const text = this.textWidth(element);
        if (room === 0 || text <= room) break;
        const size = parseFloat(getComputedStyle(element).fontSize);
        element.style.fontSize = `${Math.floor((size * room * 100) / text) / 100}px`;
      }
    }
  },
  textWidth(element) {
    const range = document.createRange();
    range.selectNodeContents(element);
    // Unzoomed CSS pixels, as clientWidth is.
    const box = element.getBoundingClientRect();
    const scale = box.width > 0 ? element.offsetWidth / box.width : 1;
    return range.getBoundingClientRect().width * scale;
  },
  init() {
    this.fit();
    // Web fonts and the system's late faces change the measure once they arrive.
    if (document.fonts && document.fonts.ready) document.fonts.ready.then(() => this.fit());
  },
};
