// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// 解説 beside the picture, to its right, as on the desktop: where the roll stands, then the
// working, as real text, with 式をすべて表示 to show the whole working at once. What it says is
// the core's (PanelContent, in the module), handed over only where it changed; the step and the
// phase are a polite live region, the rest is not announced again at every frame. While it is
// open, O's current arc with its centre and radius, or the line O moves along, is drawn thinly
// over the picture (a layer of its own, never the lesson's picture), at the places the picture's
// own mapping gives, in the lesson's pixels.
//
// The viewport never grows for it: the page lays itself out at the zoom that holds the form and
// the picture, at the size it has, beside it (presentation.js), and the lesson goes on.
import { events } from './events.js';
import { language } from './language.js';
import { presentation } from './presentation.js';
import { surface } from './surface.js';

const kSvg = 'http://www.w3.org/2000/svg';
// The live region holds the readout's first lines: the step and the phase.
const kLiveLines = 2;

function element(tag, properties = {}) {
  return Object.assign(document.createElement(tag), properties);
}
function svgElement(tag, attributes = {}) {
  const made = document.createElementNS(kSvg, tag);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
  return made;
}

export const explanation = {
  open: false,
  whole: false,
  listeners: [],
  guide: null,
  labelSizes: new Map(),  // a label's box by its text and font, measured once

  init() {
    this.panel = element('aside', { id: 'explanation', hidden: true });
    this.title = element('h2');
    this.live = element('div', { className: 'readout' });
    this.live.setAttribute('aria-live', 'polite');
    this.rest = element('div', { className: 'readout' });
    this.wholeBox = element('input', { type: 'checkbox' });
    this.wholeLabel = element('label', { className: 'whole' });
    this.wholeCaption = document.createTextNode('');
    this.wholeLabel.append(this.wholeBox, this.wholeCaption);
    this.wholeLabel.hidden = true;  // nothing to work out before the shape is decided
    this.working = element('div', { className: 'working', hidden: true });
    const readout = element('div');
    readout.append(this.live, this.rest);
    this.panel.append(this.title, readout, this.wholeLabel, this.working);
    document.body.appendChild(this.panel);
    this.wholeBox.addEventListener('change', () => {
      this.whole = this.wholeBox.checked;
      this.tell();
    });

    // Over the picture, beneath the controls: after the picture and before the form.
    const picture = document.getElementById('picture');
    this.overlay = svgElement('svg', { id: 'guide', 'aria-hidden': 'true' });
    this.overlay.hidden = true;
    this.labels = element('div', { id: 'guide-labels', hidden: true });
    this.labels.setAttribute('aria-hidden', 'true');
    picture.after(this.overlay, this.labels);

    this.texts();
    language.onChange(() => {
      this.texts();
      if (this.open) this.tell();
    });
    presentation.onLayout((layout) => this.place(layout));
  },

  texts() {
    this.title.textContent = language.text('ExplainTitle');
    this.panel.setAttribute('aria-label', language.text('ExplainTitle'));
    this.wholeCaption.nodeValue = ` ${language.text('ExplainWholeWorking')}`;
  },

  onChange(listener) { this.listeners.push(listener); },
  toggle() { this.setOpen(!this.open); },

  // The picture keeps its size: the page lays itself out for the panel when the lesson takes
  // the event, and shows it then.
  setOpen(open) {
    if (open === this.open) return;
    this.open = open;
    presentation.explain(open);
    this.tell();
    for (const listener of this.listeners) listener(open);
  },
  tell() {
    events.push({ kind: 'Explanation', a: this.open ? 1 : 0, b: this.whole ? 1 : 0 });
  },

  // Where the layout puts it (PageForm.h's "panel"), or nowhere.
  place(layout) {
    const box = layout.panel;
    this.panel.hidden = !box;
    if (!box) {
      this.drawGuide(null);
      return;
    }
    const [left, top, width, height] = box.box;
    Object.assign(this.panel.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`,
      height: `${height}px`, fontFamily: box.family, fontSize: `${box.px}px` });
    this.panel.style.setProperty('--zoom', String(layout.zoom));
    Object.assign(this.labels.style, { fontFamily: box.family, fontSize: `${box.px}px` });
    this.drawGuide(this.guide);
  },

  // What the module says now: the readout's lines, the working's where they changed (else
  // null), and the guide.
  show(readout, working, guide) {
    this.lines(this.live, readout.slice(0, kLiveLines), 'p');
    this.lines(this.rest, readout.slice(kLiveLines), 'p');
    if (working) {
      this.working.replaceChildren(...working.map((line) => element(
        line.kind === 'heading' ? 'h3' : 'p', { className: line.kind, textContent: line.text })));
      this.wholeLabel.hidden = working.length === 0;
      this.working.hidden = working.length === 0;
    }
    this.guide = guide;
    this.drawGuide(guide);
  },
  // The lines into `box`, each text set only where it changed: a frame of a roll changes a few.
  lines(box, lines, tag) {
    while (box.children.length > lines.length) box.lastChild.remove();
    while (box.children.length < lines.length) box.appendChild(element(tag));
    lines.forEach((line, i) => {
      if (box.children[i].textContent !== line.text) box.children[i].textContent = line.text;
    });
  },

  // --- the guide over the picture ---
  drawGuide(guide) {
    const shown = Boolean(guide) && this.open;
    this.overlay.hidden = !shown;
    this.labels.hidden = !shown;
    if (!shown) return;
    // The picture's CSS pixels a pixel of the lesson's, as the picture is shown.
    const width = surface.width / surface.ratio;
    const height = surface.height / surface.ratio;
    const scale = width / surface.logicalWidth;
    const zoom = presentation.zoom;
    for (const layer of [this.overlay, this.labels]) {
      Object.assign(layer.style, { width: `${width}px`, height: `${height}px` });
    }
    this.overlay.setAttribute('viewBox', `0 0 ${width} ${height}`);
    const at = ([x, y]) => [x * scale, y * scale];
    const stroke = { fill: 'none', stroke: '#282828', 'stroke-width': String(Math.max(1, zoom)),
      'vector-effect': 'non-scaling-stroke' };
    const dashed = { ...stroke, 'stroke-dasharray': `${4 * zoom} ${3 * zoom}` };
    const parts = [];
    const labels = [];
    const gap = 4 * zoom;
    if (guide.kind === 'line') {
      const [x1, y1] = at(guide.from);
      const [x2, y2] = at(guide.to);
      parts.push(svgElement('line', { x1, y1, x2, y2, ...dashed }));
      labels.push({ text: guide.label, place: (w, h) => [x1 + w / 2, y1 - gap - h / 2] });
    } else {
      const [cx, cy] = at(guide.centre);
      const [kx, ky] = at(guide.corner);
      const [nx, ny] = at(guide.now);
      const rx = Math.abs(kx - cx);
      const ry = Math.abs(ky - cy);
      // Angles counter-clockwise in the world, y down on the screen.
      const point = (degrees) => {
        const t = degrees * Math.PI / 180;
        return [cx + rx * Math.cos(t), cy - ry * Math.sin(t)];
      };
      const [sx, sy] = point(guide.from);
      const [ex, ey] = point(guide.to);
      const large = Math.abs(guide.to - guide.from) > 180 ? 1 : 0;
      const sweep = guide.to < guide.from ? 1 : 0;  // clockwise in the world, on the screen too
      parts.push(svgElement('path',
        { d: `M ${sx} ${sy} A ${rx} ${ry} 0 ${large} ${sweep} ${ex} ${ey}`, ...dashed }));
      parts.push(svgElement('line', { x1: cx, y1: cy, x2: nx, y2: ny, ...stroke }));
      parts.push(svgElement('circle', { cx, cy, r: 3 * zoom, fill: '#282828' }));
      // Under the centre, in the ground, below the figure's own name of the point.
      labels.push({ text: guide.centreLabel, place: (w, h) => [cx, cy + 28 * zoom + h / 2] });
      // Beside the middle of the radius, on the side away from the sector (a side of it).
      const dx = nx - cx;
      const dy = ny - cy;
      const length = Math.hypot(dx, dy) || 1;
      const side = [dy / length * guide.clearSide, -dx / length * guide.clearSide];
      labels.push({ text: guide.radiusLabel, place: (w, h) => {
        const away = Math.abs(side[0]) * w / 2 + Math.abs(side[1]) * h / 2 + gap;
        return [(cx + nx) / 2 + side[0] * away, (cy + ny) / 2 + side[1] * away];
      } });
    }
    this.overlay.replaceChildren(...parts);
    this.placeLabels(labels);
  },
  // Labels are text with a light box behind it; each is measured once for its text and font.
  placeLabels(labels) {
    const box = this.labels;
    while (box.children.length > labels.length) box.lastChild.remove();
    while (box.children.length < labels.length) box.appendChild(element('span'));
    const font = this.panel.style.fontSize;
    labels.forEach(({ text, place }, i) => {
      const label = box.children[i];
      if (label.textContent !== text) label.textContent = text;
      const key = `${font}|${text}`;
      if (!this.labelSizes.has(key)) {
        this.labelSizes.set(key, [label.offsetWidth, label.offsetHeight]);
      }
      const [w, h] = this.labelSizes.get(key);
      const [x, y] = place(w, h);
      label.style.transform = `translate(${x - w / 2}px, ${y - h / 2}px)`;
    });
  },
};
