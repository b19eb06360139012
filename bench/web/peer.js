// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

'use strict';
// The lesson's picture drawn with JSXGraph, as a teacher would author it there: one board over the
// view window, and elements (a polygon for the ground, segments, arcs, points and texts) created
// once and then moved, recoloured, shown or hidden, all of one frame's changes in one update.
// What to draw comes from the page's own calls (frames.mjs).
const peer = {
  board: null,
  elements: [],

  start(plan, renderer) {
    const [left, top, right, bottom] = plan.view;
    this.board = JXG.JSXGraph.initBoard('board', {
      boundingbox: [left, top, right, bottom], keepAspectRatio: false, renderer,
      axis: false, grid: false, showNavigation: false, showCopyright: false, showInfobox: false,
      pan: { enabled: false }, zoom: { enabled: false },
    });
    document.getElementById('board').style.background = plan.background;
    this.board.suspendUpdate();
    for (const e of plan.initial) this.create(e);
    this.board.unsuspendUpdate();
  },
  // The elements the roll needs beyond the initial screen's, hidden, then the decided picture.
  prepare(more, decided) {
    this.board.suspendUpdate();
    for (const e of more) this.create(e);
    this.board.unsuspendUpdate();
    this.apply(decided);
  },

  create({ id, kind, style, at, visible }) {
    const b = this.board;
    const [color] = style;
    const common = { fixed: true, highlight: false, visible, withLabel: false, name: '' };
    const hidden = { visible: false, withLabel: false, name: '', fixed: false };
    let el;
    if (kind === 'box') {
      const [x1, y1, x2, y2] = at;
      el = b.create('polygon', [[x1, y1], [x2, y1], [x2, y2], [x1, y2]], { ...common,
        fillColor: color, fillOpacity: 1, borders: { strokeWidth: 0, visible: false },
        vertices: { visible: false } });
    } else if (kind === 'line') {
      el = b.create('segment', [b.create('point', [at[0], at[1]], hidden),
        b.create('point', [at[2], at[3]], hidden)], { ...common, strokeColor: color,
        strokeWidth: style[1] });
    } else if (kind === 'arc') {
      const [c, s, e] = this.arcPoints(at).map((p) => b.create('point', p, hidden));
      el = b.create('arc', [c, s, e], { ...common, strokeColor: color, strokeWidth: style[1],
        fillColor: 'none' });
    } else if (kind === 'dot') {
      el = b.create('point', at, { ...common, face: 'o', size: style[1] / 2, strokeWidth: 0,
        fillColor: color, strokeColor: color });
    } else {
      // The lesson's sizes are points at 96 dpi; its text position is the top-left corner.
      el = b.create('text', [at[0], at[1], style[2]], { ...common, strokeColor: color,
        fontSize: style[1] * 96 / 72, anchorX: 'left', anchorY: 'top', display: 'internal' });
    }
    el.peerKind = kind;
    this.elements[id] = el;
  },
  arcPoints([cx, cy, r, start, end]) {
    return [[cx, cy], [cx + r * Math.cos(start), cy + r * Math.sin(start)],
      [cx + r * Math.cos(end), cy + r * Math.sin(end)]];
  },

  // One frame: [id, at] moves (and shows), [id, at, colour] also recolours, [id] hides.
  apply(changes) {
    const user = JXG.COORDS_BY_USER;
    this.board.suspendUpdate();
    for (const [id, at, color] of changes) {
      const el = this.elements[id];
      if (at === undefined) {
        el.setAttribute({ visible: false });
        continue;
      }
      if (!el.visProp.visible) el.setAttribute({ visible: true });
      if (color !== undefined) {
        el.setAttribute(el.peerKind === 'dot' ? { fillColor: color, strokeColor: color }
          : { strokeColor: color });
      }
      if (el.peerKind === 'line') {
        el.point1.setPosition(user, [at[0], at[1]]);
        el.point2.setPosition(user, [at[2], at[3]]);
      } else if (el.peerKind === 'arc') {
        const [c, s, e] = this.arcPoints(at);
        el.center.setPosition(user, c);
        el.radiuspoint.setPosition(user, s);
        el.anglepoint.setPosition(user, e);
      } else if (el.peerKind !== 'box') {
        el.setPosition(user, [at[0], at[1]]);
      }
    }
    this.board.unsuspendUpdate();
  },
};
