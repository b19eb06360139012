// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A painted roll frame of the lesson's page with its picture as one canvas and in tiles, by
// screen and engine: where tiles begin to pay. The same page either way; the surface's threshold
// is set before a resize shows the picture anew. 60°, all four boxes ticked, one step an
// animation frame, as painted.mjs times it; rounds interleaved. Not a test.
//   node bench/web/tiles.mjs [build/web/korvanto.html] [--rounds 5]
//     [--engines chromium,firefox] [--screens 829x412@1,1366x768@1,1920x1080@1,1920x1080@2]
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { argv, decideRoll, launchBrowsers, median, openPage, option } from './common.mjs';

const rounds = Number(option('--rounds', 5));
const names = option('--engines', 'chromium,firefox').split(',');
const screens = option('--screens', '829x412@1,1366x768@1,1920x1080@1,1920x1080@2').split(',');
const url = pathToFileURL(path.resolve(argv[0] || 'build/web/korvanto.html')).href;
const browsers = await launchBrowsers(names, { firefox: { prefs: { 'layout.frame_rate': 0 } } });

async function measure(name, screen, tiled) {
  const [, width, height, ratio] = screen.match(/^(\d+)x(\d+)@(\d+)$/).map(Number);
  const { page, evaluate } = await openPage(browsers[name], url,
    { viewport: { width, height }, deviceScaleFactor: ratio },
    () => window.korvanto && window.korvanto.shownAt);
  await evaluate((tiled) => {
    window.korvanto.page.surface.tiledFrom = tiled ? 0 : Infinity;
  }, tiled);
  await decideRoll(evaluate, 'Resize');
  const result = await evaluate(async () => {
    const { surface } = window.korvanto.page;
    const { push } = window.bench;
    // Bitmap tiles that took their square again, counted as each frame hands them over.
    let changed = 0;
    const show = surface.show;
    surface.show = function (...args) {
      changed += this.changed.size;
      return show.apply(this, args);
    };
    const frame = () => new Promise(requestAnimationFrame);
    await frame();
    const started = performance.now();
    for (let i = 0; i < 360; i += 1) {
      await push({ kind: 'StepBarTo', a: i + 1 });
      await frame();
    }
    surface.show = show;
    return { ms: (performance.now() - started) / 360, changed: changed / 360,
      tiles: surface.side === Infinity ? 0 : surface.tiles.filter(Boolean).length,
      grid: surface.side === Infinity ? 0 : surface.tiles.length };
  });
  await page.close();
  return result;
}

const samples = {};
for (let round = 0; round < rounds; round += 1) {
  for (const name of names) {
    for (const screen of screens) {
      for (const tiled of round % 2 ? [true, false] : [false, true]) {
        const key = `${name} ${screen} ${tiled ? 'tiles' : 'one canvas'}`;
        (samples[key] = samples[key] || []).push(await measure(name, screen, tiled));
      }
    }
  }
}
for (const browser of Object.values(browsers)) await browser.close();
const results = {};
for (const [key, list] of Object.entries(samples)) {
  results[key] = { msAFrame: +median(list.map((r) => r.ms)).toFixed(2),
    runs: list.map((r) => +r.ms.toFixed(2)),
    ...(list[0].grid ? { tilesMade: list[0].tiles, grid: list[0].grid,
      tilesChangedAFrame: +list[0].changed.toFixed(2) } : {}) };
}
console.log(JSON.stringify(results, null, 2));
