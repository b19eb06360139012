// The picture: the visible canvas and, offscreen, the persistent layer. The lesson passes device
// pixels; `both` draws into the layer too.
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
