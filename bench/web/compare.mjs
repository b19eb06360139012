// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two builds of the page side by side, interleaved round by round: the initial screen (drawn,
// and shown by the next animation frame, after navigation) and painted frames (60°, all trails,
// the step bar moved one step an animation frame), with the processor time of the browser's
// processes per painted frame, which shows what the 60 Hz cap of Firefox and WebKit hides.
// WebKit's driver has no ratio 2. Not a test.
//   node bench/web/compare.mjs before.html after.html [--rounds 3] [--engines chromium,firefox,webkit]
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { argv, decideRoll, descendantsCpuMs, launchBrowsers, median, openPage, option } from './common.mjs';

const rounds = Number(option('--rounds', 3));
const names = option('--engines', 'chromium,firefox,webkit').split(',');
const pages = argv.slice(0, 2).map((p) => pathToFileURL(path.resolve(p)).href);


async function painted(evaluate) {
  await decideRoll(evaluate);
  return evaluate(async () => {
    const { push } = window.bench;
    const frame = () => new Promise(requestAnimationFrame);
    await frame();
    window.paintedStarted = true;
    const started = performance.now();
    for (let step = 1; step <= 360; step += 1) {
      await push({ kind: 'StepBarTo', a: step });
      await frame();
    }
    return (performance.now() - started) / 360;
  });
}

const screens = [
  ['829 x 412 @1', { width: 829, height: 412 }, 1, names],
  ['1920 x 1080 @2', { width: 1920, height: 1080 }, 2, names.filter((n) => n !== 'webkit')],
  ['3840 x 2160 @2', { width: 3840, height: 2160 }, 2, names.filter((n) => n !== 'webkit')],
];
const browsers = await launchBrowsers(names);
const samples = {};
const sample = (key, value) => { (samples[key] = samples[key] || []).push(value); };
for (let round = 0; round < rounds; round += 1) {
  for (const [label, viewport, deviceScaleFactor, which] of screens) {
    for (const name of which) {
      for (const [i, url] of pages.entries()) {
        const side = i === 0 ? 'before' : 'after';
        const { page, evaluate, trouble } = await openPage(browsers[name], url,
          { viewport, deviceScaleFactor }, () => window.korvanto && window.korvanto.shownAt);
        const [drawn, shown] = await evaluate(() => [window.korvanto.startedAt, window.korvanto.shownAt]);
        const cpu = descendantsCpuMs();
        const perFrame = await painted(evaluate);
        const cpuPerFrame = (descendantsCpuMs() - cpu) / 360;
        const key = `${name}, ${label}, ${side}`;
        sample(`${key}: initial screen drawn`, drawn);
        sample(`${key}: initial screen shown`, shown);
        sample(`${key}: painted frame`, perFrame);
        sample(`${key}: processor time a painted frame (set-up included)`, cpuPerFrame);
        await page.close();
        if (trouble.length) throw new Error(`${name}: ${trouble}`);
      }
    }
  }
}
const results = {};
for (const [key, values] of Object.entries(samples)) {
  results[key] = `${median(values).toFixed(2)} ms (${values.map((v) => v.toFixed(2)).join(', ')})`;
}
for (const browser of Object.values(browsers)) await browser.close();
console.log(JSON.stringify(results, null, 2));
