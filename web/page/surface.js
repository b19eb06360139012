// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture on the page. The lesson draws its pixels itself and puts the changed rectangles
// here, in device pixels; the browser renders the labels' masks and measures their texts.
const surface = {
  canvas: null,
  ctx: null,

  init(canvas) {
    this.canvas = canvas;
    // The page only ever puts pixels: a canvas in main memory takes them as a copy. A canvas on
    // the GPU (WebKit's default) makes each put an upload and a flush, 0.5 ms and more a call.
    this.ctx = canvas.getContext('2d', { alpha: false, willReadFrequently: true });
  },
  size(width, height, cssWidth, cssHeight) {
    this.canvas.width = Math.max(1, width);
    this.canvas.height = Math.max(1, height);
    this.canvas.style.width = `${cssWidth}px`;
    this.canvas.style.height = `${cssHeight}px`;
  },
  put(heap, rgba, x, y, width, height) {
    const bytes = new Uint8ClampedArray(heap.buffer, rgba, width * height * 4);
    this.ctx.putImageData(new ImageData(bytes, width, height), x, y);
  },

  fontStack(name) {
    if (name === 'メイリオ') {
      return '"メイリオ", Meiryo, "Hiragino Sans", "Hiragino Kaku Gothic ProN", "Yu Gothic UI", ' +
        '"Noto Sans CJK JP", "Noto Sans JP", "IPAPGothic", sans-serif';
    }
    return name ? `"${name}", sans-serif` : 'sans-serif';
  },
  // `key` is the size in CSS pixels and the font's name, on two lines.
  cssFont(key, px) {
    const [size, name] = key.split('\n');
    return `${px === undefined ? size : `${px}px`} ${this.fontStack(name)}`;
  },
  // Ascent, line height and the ink's left, top, right, bottom about the baseline origin.
  measure(key, text, heap, out) {
    const ctx = this.scratch();
    ctx.font = this.cssFont(key);
    const m = ctx.measureText(text);
    const i = out >> 2;
    heap[i] = Math.round(m.fontBoundingBoxAscent);
    heap[i + 1] = Math.round(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
    heap[i + 2] = Math.floor(-m.actualBoundingBoxLeft);
    heap[i + 3] = Math.floor(-m.actualBoundingBoxAscent);
    heap[i + 4] = Math.ceil(m.actualBoundingBoxRight);
    heap[i + 5] = Math.ceil(m.actualBoundingBoxDescent);
  },
  // The text's coverage as alpha in the top byte of each word, baseline origin at (x, y).
  mask(key, px, text, x, y, width, height, heap, out) {
    if (width <= 0 || height <= 0) return;
    const ctx = this.scratch(width, height);
    ctx.clearRect(0, 0, width, height);
    ctx.font = this.cssFont(key, px);
    ctx.fillStyle = '#000';
    ctx.textBaseline = 'alphabetic';
    ctx.fillText(text, x, y);
    const alpha = ctx.getImageData(0, 0, width, height).data;
    const base = out >> 2;
    for (let p = 0; p < width * height; p += 1) heap[base + p] = alpha[p * 4 + 3] << 24;
  },
  scratch(width = 1, height = 1) {
    if (!this.scratchCanvas) this.scratchCanvas = document.createElement('canvas');
    const c = this.scratchCanvas;
    if (c.width < width || c.height < height) {
      c.width = Math.max(c.width, width);
      c.height = Math.max(c.height, height);
      this.scratchCtx = null;
    }
    if (!this.scratchCtx) this.scratchCtx = c.getContext('2d', { willReadFrequently: true });
    return this.scratchCtx;
  },
};
