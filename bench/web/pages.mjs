// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages measured beside the lesson's, each one self-contained file like the lesson's page:
// the JSXGraph peer (its library, its styles and the initial screen inside) and the floor, a
// canvas where the page's picture lies that takes the page's changed rectangles and nothing else.
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
// Installed here by `npm ci` (package-lock.json).
const jsxgraph = path.join(here, 'node_modules', 'jsxgraph', 'distrib');
export const jsxgraphVersion = JSON.parse(
  readFileSync(path.join(jsxgraph, '..', 'package.json'), 'utf8')).version;

// Where the lesson's picture lies, in CSS pixels, as the board's or the floor canvas's place.
const place = ({ left, top, width, height }) =>
  `position:absolute;left:${left}px;top:${top}px;width:${width}px;height:${height}px`;

// A script in a page must not contain its closing tag.
const inline = (source) => source.replace(/<\/script/gi, '<\\/script');

// The initial screen is inside the page, as the lesson's is; the roll's frames are handed over
// after the first picture, as the lesson computes them after it.
export function writePeerPage(file, plan, picture, renderer) {
  const initial = { view: plan.view, background: plan.background, initial: plan.initial };
  writeFileSync(file, `<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>JSXGraph peer (${renderer})</title>
<style>${readFileSync(path.join(jsxgraph, 'jsxgraph.css'), 'utf8')}
body { margin: 0; overflow: hidden; } #board { ${place(picture)}; border: 0; border-radius: 0; }
</style>
<script>${inline(readFileSync(path.join(jsxgraph, 'jsxgraphcore.js'), 'utf8'))}</script>
<script>${inline(readFileSync(path.join(here, 'peer.js'), 'utf8'))}</script>
</head><body><div id="board"></div>
<script>
peer.start(${JSON.stringify(initial)}, ${JSON.stringify(renderer)});
window.peerStartedAt = performance.now();
requestAnimationFrame(() => { window.peerShownAt = performance.now(); });
</script></body></html>
`);
}

// The lesson's canvas in every respect that a put meets: its size in device pixels, its place and
// its context's options (page/surface.js).
export function writeFloorPage(file, picture, deviceWidth, deviceHeight) {
  writeFileSync(file, `<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>Floor</title>
<style>body { margin: 0; overflow: hidden; } canvas { ${place(picture)}; }</style>
</head><body><canvas width="${deviceWidth}" height="${deviceHeight}"></canvas>
<script>
const floor = {
  ctx: document.querySelector('canvas').getContext('2d', { alpha: false, willReadFrequently: true }),
  frames: null,
  bytes: null,
  load(frames) {
    this.frames = frames;
    const largest = Math.max(1, ...frames.flat().map(([, , w, h]) => w * h));
    this.bytes = new Uint8ClampedArray(largest * 4).fill(200);
  },
  put(i) {
    for (const [x, y, w, h] of this.frames[i]) {
      this.ctx.putImageData(new ImageData(this.bytes.subarray(0, w * h * 4), w, h), x, y);
    }
  },
};
window.peerShownAt = performance.now();
</script></body></html>
`);
}
