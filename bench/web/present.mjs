// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What presenting a small change costs on a full-viewport canvas, by the way the canvas is made,
// in the three engines: an 8 x 8 block put each animation frame onto an otherwise unchanged
// picture. The cost is the processor time of the browser's processes (every process this script
// started: renderers, GPU or compositor processes, the X server), less an animation-frame loop
// that puts nothing, per frame. Not a test.
//   node bench/web/present.mjs [--frames 240] [--engines chromium,firefox,webkit]
//     [--ways cpu,desynchronized,tiles]
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { descendantsCpuMs, launchBrowsers, median, option } from './common.mjs';

const frames = Number(option('--frames', 240));
const names = option('--engines', 'chromium,firefox,webkit').split(',');
const ways = option('--ways', 'cpu,desynchronized,tiles').split(',');
const rounds = Number(option('--rounds', 3));


const body = (way) => `<!doctype html><html><head><meta charset="utf-8"><style>
html, body { margin: 0; overflow: hidden; background: #fff; }
canvas { position: fixed; display: block; }</style></head><body><script>
'use strict';
const way = '${way}';
const ratio = devicePixelRatio;
const width = Math.round(innerWidth * ratio);
const height = Math.round(innerHeight * ratio);
const tiles = [];
const tile = Number(way.split(' ')[1]) || 512;
const make = (x, y, w, h) => {
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  c.style.cssText = 'left:' + x / ratio + 'px;top:' + y / ratio + 'px;width:' + w / ratio +
    'px;height:' + h / ratio + 'px' + (way.includes('layers') ? ';will-change:transform' : '');
  document.body.appendChild(c);
  if (way.startsWith('bitmap')) {
    const off = new OffscreenCanvas(w, h);
    const octx = off.getContext('2d', { alpha: false, willReadFrequently: true });
    const shown = c.getContext('bitmaprenderer');
    const pixels = new ImageData(new Uint8ClampedArray(w * h * 4).fill(255), w, h);
    const t = { x, y, w, h, ctx: { putImageData(block, bx, by) {
      octx.putImageData(pixels, 0, 0);
      octx.putImageData(block, bx, by);
      shown.transferFromImageBitmap(off.transferToImageBitmap());
    } } };
    t.ctx.putImageData(new ImageData(4, 4), 0, 0);
    tiles.push(t);
    return;
  }
  const ctx = c.getContext('2d', { alpha: false, willReadFrequently: true,
    desynchronized: way === 'desynchronized' });
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, w, h);
  tiles.push({ x, y, w, h, ctx });
};
const dot = document.createElement('div');
dot.style.cssText = 'position:fixed;left:0;top:0;width:4px;height:4px;z-index:2';
if (way.startsWith('dot')) document.body.appendChild(dot);
if (way === 'dot alone') {
} else if (way.startsWith('tiles') || way.startsWith('bitmap')) {
  for (let y = 0; y < height; y += tile) {
    for (let x = 0; x < width; x += tile) make(x, y, Math.min(tile, width - x), Math.min(tile, height - y));
  }
} else {
  make(0, 0, width, height);
}
const block = new ImageData(new Uint8ClampedArray(8 * 8 * 4).fill(90), 8, 8);
window.run = (frames) => new Promise((resolve) => {
  let n = 0;
  const started = performance.now();
  const step = () => {
    if (way.startsWith('dot')) {
      dot.style.background = n % 2 ? '#000' : '#fff';
      dot.style.left = (n * 37) % (innerWidth - 8) + 'px';
    } else if (way !== 'none') {
      const x = (n * 37) % (width - 8);
      const y = (n * 23) % (height - 8);
      const t = tiles.find((t) => x >= t.x && x < t.x + t.w && y >= t.y && y < t.y + t.h);
      t.ctx.putImageData(block, Math.min(x - t.x, t.w - 8), Math.min(y - t.y, t.h - 8));
    }
    n += 1;
    if (n > frames) resolve((performance.now() - started) / frames);
    else requestAnimationFrame(step);
  };
  requestAnimationFrame(step);
});
window.ready = true;
</script></body></html>`;

const folder = mkdtempSync(path.join(tmpdir(), 'korvanto-present-'));
const url = (way) => {
  const file = path.join(folder, `${way}.html`);
  writeFileSync(file, body(way));
  return pathToFileURL(file).href;
};
const screens = [
  ['829 x 412 @1', { width: 829, height: 412 }, 1, names],
  ['1920 x 1080 @2', { width: 1920, height: 1080 }, 2, names.filter((n) => n !== 'webkit')],
  ['3840 x 2160 @2', { width: 3840, height: 2160 }, 2, names.filter((n) => n !== 'webkit')],
];
const samples = {};
for (let round = 0; round < rounds; round += 1) {
  for (const name of names) {
    const { [name]: browser } = await launchBrowsers([name]);
    for (const [label, viewport, deviceScaleFactor, which] of screens) {
      if (!which.includes(name)) continue;
      const measure = async (way) => {
        const page = await browser.open(url(way), { viewport, deviceScaleFactor, trouble: () => {} });
        for (let i = 0; !(await page.evaluate('window.ready === true')); i += 1) {
          if (i > 400) throw new Error('not ready');
          await new Promise((r) => setTimeout(r, 10));
        }
        await page.evaluate('window.run(20)');
        const before = descendantsCpuMs();
        const wall = await page.evaluate(`window.run(${frames})`);
        const cpu = (descendantsCpuMs() - before) / frames;
        await page.close();
        return { wall, cpu };
      };
      const idle = await measure('none');
      (samples[`${name}, ${label}, none (absolute)`] = samples[`${name}, ${label}, none (absolute)`] || []).push([idle.cpu, idle.wall]);
      for (const way of ways) {
        const { wall, cpu } = await measure(way);
        const key = `${name}, ${label}, ${way}`;
        (samples[key] = samples[key] || []).push([cpu - idle.cpu, wall]);
      }
    }
    await browser.close();
  }
}
const results = {};
for (const [key, list] of Object.entries(samples)) {
  results[key] = { cpuMsAFrame: +median(list.map((s) => s[0])).toFixed(2),
    wallMsAFrame: +median(list.map((s) => s[1])).toFixed(2) };
}
console.log(JSON.stringify(results, null, 2));
