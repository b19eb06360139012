// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the page's canvases that change while the lesson plays (the picture's tiles, the scroll
// bars' faces) show bitmaps handed over whole: a bitmap renderer fed from an OffscreenCanvas.
// Blink copies every 2D canvas of the page each frame, changed or not, and a bitmap renderer
// costs only when a new bitmap comes. Gecko has the same interfaces but reads each handed-over
// bitmap back, many times slower, and WebKit gains nothing from them, so elsewhere those
// canvases are 2D canvases (figures in bench/web/README.md).
export const handsOverBitmaps = Boolean(navigator.userAgentData) && typeof OffscreenCanvas === 'function' &&
  typeof OffscreenCanvas.prototype.transferToImageBitmap === 'function' &&
  typeof ImageBitmapRenderingContext === 'function';
