// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture on the page. The lesson draws its pixels itself and puts the changed rectangles
// here, in device pixels; the browser renders the labels' masks and measures their texts.
//
// A browser presents a 2D canvas by copying all of it whenever anything on the page changed,
// at a cost that grows with its pixels. A large picture is shown in tiles, each copied only when its pixels change; a small one is one canvas,
// whose copy costs less than handing tiles over, #picture itself. Over tiles, `canvas` (#picture)
// stays the picture's element for the page's layout and pointer, with no pixels, transparent.
//
// The picture is shown at exactly its device pixels, one on each of the screen's, whatever the
// zoom: its CSS size is its device pixels divided by the screen's ratio, never scaled to the
// viewport (a picture of 2360 rows in 1179.8 CSS pixels at ratio 2 would be resampled).
import { handsOverBitmaps } from './bitmaps.js';

export const surface = {
  canvas: null,
  layer: null,
  tiles: [],
  width: 0,
  height: 0,
  ratio: 1,  // the screen's device pixels a CSS pixel of the page
  logicalWidth: 0,  // the lesson's pixels across the picture, which the pointer is given in
  background: '#ffffff',
  side: Infinity,  // a tile's side in device pixels; the tiles are rows of `columns`, left to right
  columns: 1,
  changed: new Set(),
  own: null,  // the 2D context of #picture, once the picture is drawn on it

  init(canvas) {
    this.canvas = canvas;
    this.layer = document.createElement('div');
    this.layer.id = 'picture-tiles';
    canvas.before(this.layer);
    // Bitmaps handed over whole where the browser copies every 2D canvas each frame; elsewhere
    // the tiles are 2D canvases, which Gecko copies only where they changed.
    this.bitmaps = handsOverBitmaps;
    // Where tiles cost less than the whole copy, as bench/web/tiles.mjs measures a roll's frame:
    // in Chromium from a quarter of a million device pixels, in Firefox from a million; WebKit's
    // frames took longer in tiles, so there only a picture too large for one canvas is tiled
    // (the figures are in bench/web/README.md).
    const gecko = 'mozInnerScreenX' in window;
    this.tiledFrom = this.bitmaps ? 1 << 18 : gecko ? 1 << 20 : 1 << 23;
  },
  // Past this many device pixels the picture is tiled.
  tiledFrom: 1 << 23,
  // A tile's side in device pixels, about 192 CSS pixels and at most 384 device pixels, so that
  // tiles meet on whole CSS pixels of the page; one tile where the ratio allows none. A changed tile is
  // handed over whole, and each one handed over costs the browser much beyond its pixels, so the
  // side is a balance, measured in Chromium's painted frames (bench/web/README.md); Firefox's
  // frames did not change with the side.
  tileSide(ratio) {
    for (let side = Math.min(384, Math.floor(192 * ratio)); side >= 128; side -= 1) {
      const css = side / ratio;
      if (Math.abs(css - Math.round(css)) < 1e-9) return side;
    }
    return Infinity;
  },
  // A picture of `width` by `height` device pixels for the lesson's `logicalWidth` by
  // `logicalHeight`, shown at `screenRatio` device pixels a CSS pixel. The page shows `background`
  // (0xRRGGBB) until pixels come: the lesson puts only what it draws, and a tile is made when
  // pixels first reach it. Returns the side of the squares that `show` reads whole from the
  // lesson's picture, 0 where it reads only what was put.
  size(width, height, logicalWidth, logicalHeight, screenRatio, background) {
    width = Math.max(1, width);
    height = Math.max(1, height);
    this.width = width;
    this.height = height;
    this.logicalWidth = Math.max(1, logicalWidth);
    this.logicalHeight = Math.max(1, logicalHeight);
    this.ratio = screenRatio > 0 ? screenRatio : 1;
    this.background = `#${background.toString(16).padStart(6, '0')}`;
    // A pixel of it as the lesson's picture holds it: bytes R, G, B, A, read as one word.
    this.backgroundWord = (0xff000000 | (background & 0xff) << 16 | (background & 0xff00) |
      (background >> 16 & 0xff)) >>> 0;
    this.layer.style.background = this.background;
    for (const element of [this.canvas, this.layer]) {
      element.style.width = `${width / this.ratio}px`;
      element.style.height = `${height / this.ratio}px`;
    }
    const side = width * height > this.tiledFrom ? this.tileSide(this.ratio) : Infinity;
    // Over tiles, #picture shows no pixels. Without a context it keeps the picture's size at no
    // cost; a canvas keeps its context once it has one, and one of the picture's size would be
    // copied each frame over the tiles, so that one is a single transparent pixel.
    const pictureSized = side === Infinity || !this.own;
    this.canvas.width = pictureSized ? width : 1;
    this.canvas.height = pictureSized ? height : 1;
    this.layer.replaceChildren();
    this.layer.hidden = side === Infinity;
    this.changed.clear();
    this.side = side;
    this.columns = side === Infinity ? 1 : Math.ceil(width / side);
    if (side === Infinity) {
      // Transparent until pixels come, over its own CSS background: filling a new canvas of a
      // large picture at start-up would delay the first frame.
      this.own = this.own ||
        this.canvas.getContext('2d', { ...this.options, alpha: true });
      this.canvas.style.background = this.background;
      this.tiles = [{ x: 0, y: 0, width, height, canvas: this.canvas, ctx: this.own }];
      return 0;
    }
    this.canvas.style.background = '';
    this.tiles = new Array(this.columns * Math.ceil(height / side)).fill(null);
    return this.bitmaps ? side : 0;
  },
  // The canvases only ever take pixels: a canvas in main memory takes them as a copy. A canvas on
  // the GPU (WebKit's default) makes each put an upload and a flush.
  options: { alpha: false, willReadFrequently: true },
  // The tile at `index` of the grid, made when a pixel other than the background first comes to
  // it: every tile is a layer that the browser composites each frame, so none is made where the
  // page's background shows all there is (the sky above the figure, after a redraw of it all).
  tile(index) {
    if (this.tiles[index]) return this.tiles[index];
    const side = this.side;
    const x = (index % this.columns) * side;
    const y = Math.floor(index / this.columns) * side;
    const width = Math.min(side, this.width - x);
    const height = Math.min(side, this.height - y);
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.style.left = `${x / this.ratio}px`;
    canvas.style.top = `${y / this.ratio}px`;
    canvas.style.width = `${width / this.ratio}px`;
    canvas.style.height = `${height / this.ratio}px`;
    this.layer.appendChild(canvas);
    const tile = { x, y, width, height, canvas };
    if (this.bitmaps) {
      // Filled whole from the lesson's picture each time it changes.
      tile.shown = canvas.getContext('bitmaprenderer');
      tile.ctx = new OffscreenCanvas(width, height).getContext('2d', this.options);
    } else {
      tile.ctx = canvas.getContext('2d', this.options);
      tile.ctx.fillStyle = this.background;
      tile.ctx.fillRect(0, 0, width, height);
    }
    this.tiles[index] = tile;
    return tile;
  },
  // The lesson's picture (`picture`, `width` pixels a row, bytes R, G, B, A in `heap`) as an
  // image over the module's memory: nothing is copied to make it, and it is made again only when
  // the memory grows (a new buffer) or the picture moves. Puts take a rectangle of it.
  image: null,
  whole(heap, picture) {
    const image = this.image;
    if (!image || image.data.buffer !== heap.buffer || image.data.byteOffset !== picture ||
        image.width !== this.width || image.height !== this.height) {
      this.image = new ImageData(
        new Uint8ClampedArray(heap.buffer, picture, this.width * this.height * 4),
        this.width, this.height);
    }
    return this.image;
  },
  // The rectangle of the lesson's picture that changed, in device pixels.
  put(heap, picture, x, y, width, height) {
    if (this.side === Infinity) {
      this.own.putImageData(this.whole(heap, picture), 0, 0, x, y, width, height);
      return;
    }
    // Only the tiles the rectangle lies on, found from the grid.
    const rows = Math.ceil(this.tiles.length / this.columns);
    const first = (start, count) => Math.min(count - 1, Math.max(0, Math.floor(start / this.side)));
    const last = (end, count) => Math.min(count - 1, Math.max(0, Math.floor((end - 1) / this.side)));
    for (let row = first(y, rows); row <= last(y + height, rows); row += 1) {
      for (let column = first(x, this.columns); column <= last(x + width, this.columns);
        column += 1) {
        const index = row * this.columns + column;
        const left = Math.max(x, column * this.side);
        const top = Math.max(y, row * this.side);
        const right = Math.min(x + width, (column + 1) * this.side, this.width);
        const bottom = Math.min(y + height, (row + 1) * this.side, this.height);
        if (left >= right || top >= bottom) continue;
        if (!this.tiles[index] && this.plain(heap, picture, left, top, right, bottom)) continue;
        const tile = this.tile(index);
        if (tile.shown) {
          this.changed.add(tile);
          continue;
        }
        tile.ctx.putImageData(this.whole(heap, picture), -tile.x, -tile.y, left, top,
          right - left, bottom - top);
      }
    }
  },
  // Whether the rectangle of the lesson's picture holds nothing but the background.
  plain(heap, picture, left, top, right, bottom) {
    const words = new Uint32Array(heap.buffer, picture, this.width * this.height);
    const background = this.backgroundWord;
    for (let y = top; y < bottom; y += 1) {
      for (let i = y * this.width + left, end = y * this.width + right; i < end; i += 1) {
        if (words[i] !== background) return false;
      }
    }
    return true;
  },
  // After the rectangles of a frame: a bitmap tile that changed takes its whole square from the
  // lesson's picture and hands it over. Handing over leaves the drawing canvas blank; putting
  // the whole square again costs about what drawing the handed-over bitmap back would, and
  // spares putting each rectangle first.
  show(heap, picture) {
    if (!this.changed.size) return;
    for (const tile of this.changed) {
      tile.ctx.putImageData(this.whole(heap, picture), -tile.x, -tile.y, tile.x, tile.y,
        tile.width, tile.height);
      tile.shown.transferFromImageBitmap(tile.ctx.canvas.transferToImageBitmap());
    }
    this.changed.clear();
  },
  // The whole picture as shown, on one canvas: what the copy command and the tests read.
  shownPicture() {
    const whole = document.createElement('canvas');
    whole.width = this.width;
    whole.height = this.height;
    const ctx = whole.getContext('2d', this.options);
    ctx.fillStyle = this.background;
    ctx.fillRect(0, 0, this.width, this.height);
    for (const tile of this.tiles) {
      if (tile) ctx.drawImage(tile.canvas, tile.x, tile.y);
    }
    return whole;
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
