// The picture. Either the lesson draws its pixels itself and puts the changed rectangles here
// (size, put; measure and mask render its labels), or it draws with Canvas 2D onto the visible
// canvas and, offscreen, the persistent layer (resize to text). Positions are device pixels;
// `both` draws into the layer too.
const surface = {
  canvas: null,
  ctx: null,
  layer: null,
  layerCtx: null,
  colours: new Map(),
  ascents: new Map(),

  init(canvas) {
    this.canvas = canvas;
    this.ctx = canvas.getContext('2d', { alpha: false });
    this.layer = document.createElement('canvas');
    this.layerCtx = this.layer.getContext('2d', { alpha: false });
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
  // `key` is the size in CSS pixels and the font's name, on two lines.
  cssFont(key, px) {
    const [size, name] = key.split('\n');
    return `${px === undefined ? size : `${px}px`} ${this.fontStack(name)}`;
  },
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
  colour(rgb) {
    let css = this.colours.get(rgb);
    if (css === undefined) {
      css = `#${rgb.toString(16).padStart(6, '0')}`;
      this.colours.set(rgb, css);
    }
    return css;
  },
  each(both, draw) {
    draw(this.ctx);
    if (both) draw(this.layerCtx);
  },
  ratio: 1,
  resize(width, height, ratio, background) {
    this.ratio = ratio;
    const w = Math.max(1, Math.round(width * ratio));
    const h = Math.max(1, Math.round(height * ratio));
    for (const c of [this.canvas, this.layer]) {
      c.width = w;
      c.height = h;
    }
    this.canvas.style.width = `${width}px`;
    this.canvas.style.height = `${height}px`;
    this.fill(1, background);
  },
  fill(both, rgb) {
    this.each(both, (ctx) => {
      ctx.fillStyle = this.colour(rgb);
      ctx.fillRect(0, 0, this.canvas.width, this.canvas.height);
    });
  },
  restore() { this.ctx.drawImage(this.layer, 0, 0); },
  line(both, x1, y1, x2, y2, width, rgb) {
    this.each(both, (ctx) => {
      ctx.strokeStyle = this.colour(rgb);
      ctx.lineWidth = width;
      ctx.lineCap = 'square';
      ctx.beginPath();
      ctx.moveTo(x1, y1);
      ctx.lineTo(x2, y2);
      ctx.stroke();
    });
  },
  box(both, x, y, w, h, rgb) {
    this.each(both, (ctx) => {
      ctx.fillStyle = this.colour(rgb);
      ctx.fillRect(x, y, w, h);
    });
  },
  // Counter-clockwise with y up is anticlockwise on the screen too, at negated angles; an end
  // below the start passes angle 0.
  arc(both, cx, cy, r, from, to, width, rgb) {
    this.each(both, (ctx) => {
      ctx.strokeStyle = this.colour(rgb);
      ctx.lineWidth = width;
      ctx.lineCap = 'butt';
      ctx.beginPath();
      ctx.arc(cx, cy, r, -from, -to, true);
      ctx.stroke();
    });
  },
  dot(both, x, y, diameter, rgb) {
    const ratio = this.ratio;
    this.each(both, (ctx) => {
      ctx.fillStyle = this.colour(rgb);
      if (diameter <= ratio) {
        // Width 1: the one pixel under the point.
        ctx.fillRect(Math.floor(x / ratio) * ratio, Math.floor(y / ratio) * ratio, ratio, ratio);
      } else {
        ctx.beginPath();
        ctx.arc(x, y, diameter / 2, 0, 2 * Math.PI);
        ctx.fill();
      }
    });
  },
  fontStack(name) {
    if (name === 'メイリオ') {
      return '"メイリオ", Meiryo, "Hiragino Sans", "Hiragino Kaku Gothic ProN", "Yu Gothic UI", ' +
        '"Noto Sans CJK JP", "Noto Sans JP", "IPAPGothic", sans-serif';
    }
    return `"${name}", sans-serif`;
  },
  // With its top-left corner at (x, y): the baseline lies the font's ascent below.
  text(both, x, y, name, px, rgb, text) {
    const font = `${px}px ${this.fontStack(name)}`;
    let ascent = this.ascents.get(font);
    if (ascent === undefined) {
      this.ctx.font = font;
      const m = this.ctx.measureText(text);
      ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : px;
      this.ascents.set(font, ascent);
    }
    this.each(both, (ctx) => {
      ctx.font = font;
      ctx.fillStyle = this.colour(rgb);
      ctx.textBaseline = 'alphabetic';
      ctx.fillText(text, x, y + ascent);
    });
  },
};
