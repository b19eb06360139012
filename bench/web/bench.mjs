// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Benchmarks of the web page in headless Chromium with the frame cap lifted, 829 x 412, each
// figure the median of 5 runs. Not a test: the figures go to web/README.md.
//   node bench/web/bench.mjs [build/web/korvanto.html]
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import path from 'node:path';

const require = createRequire(path.resolve('tests/web/package.json'));
const { chromium } = require('playwright-core');
const pageUrl = pathToFileURL(path.resolve(process.argv[2] || 'build/web/korvanto.html')).href;
const runs = 5;
const median = (values) => {
  const v = [...values].sort((a, b) => a - b);
  return v[Math.floor(v.length / 2)];
};

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-frame-rate-limit', '--disable-gpu-vsync'],
});

async function open() {
  const context = await browser.newContext({ viewport: { width: 829, height: 412 } });
  const page = await context.newPage();
  await page.route('**/*', (r) => (r.request().url() === pageUrl ? r.continue() : r.abort()));
  await page.goto(pageUrl);
  await page.waitForFunction(() => window.korvanto && window.korvanto.started === true);
  await page.waitForFunction(() => window.korvanto.shownAt !== undefined);
  return { context, page };
}
const idle = (page) => page.waitForFunction(() => window.korvanto.idle(), null, { polling: 1 });

// In the page: run the queued events as the page does when idle, and wait until they are done.
async function dispatch(page, events) {
  return page.evaluate(async (events) => {
    const k = window.korvanto;
    const started = performance.now();
    for (const e of events) k.page.events.queue.push(e);
    await k.page.events.run(() => k.page.module.ccall('korvanto_dispatch', null, [], [],
      { async: true }));
    return performance.now() - started;
  }, events);
}

async function decide(page, option, trails) {
  await dispatch(page, [{ kind: 'Press', a: 2 }]);
  if (option !== null) {
    await page.click(`#Option1_${option}`);
    await idle(page);
  }
  await dispatch(page, [{ kind: 'Press', a: 0 }]);
  for (const i of trails) await page.click(`#Check1_${i}`);
  await page.evaluate(() => window.korvanto.page.bars.speed.show(0));
}

const results = {};
const record = (name, values, unit) => {
  results[name] = { median: median(values), unit, runs: values.map((v) => +v.toFixed(3)) };
};

// Time to the initial screen: navigation start to the first frame painted after start-up.
{
  const shown = [];
  const started = [];
  for (let i = 0; i < runs; i += 1) {
    const { context, page } = await open();
    shown.push(await page.evaluate(() => window.korvanto.shownAt));
    started.push(await page.evaluate(() => window.korvanto.startedAt));
    await context.close();
  }
  record('initial screen drawn (ms after navigation)', started, 'ms');
  record('initial screen painted (ms after navigation)', shown, 'ms');
}

const { context, page } = await open();

// A roll at delay 0: 最後まで転がす from 0, 360 frames.
for (const [label, trails] of [['no trails', []], ['all trails', [0, 1, 2, 3]]]) {
  const perFrame = [];
  for (let i = 0; i < runs; i += 1) {
    await decide(page, 2, i === 0 ? trails : []);
    await page.evaluate(() => window.korvanto.collectFrames());
    const total = await dispatch(page, [{ kind: 'Press', a: 1 }]);
    const frames = await page.evaluate(() => window.korvanto.frames().length);
    if (frames !== 360) throw new Error(`${frames} frames`);
    perFrame.push(total / 360);
  }
  record(`roll at delay 0, 90°, ${label}: per frame`, perFrame, 'ms');
  // Untick for the next round.
  for (const t of trails) await page.click(`#Check1_${t}`);
}

// The heaviest frame: 60°, all trails, step 300 in a roll at delay 0 (after step 299), timed
// from the frame before it was presented to its own presentation.
{
  await decide(page, 3, [0, 1, 2, 3]);
  const times = [];
  const perFrame = [];
  for (let i = 0; i < runs; i += 1) {
    await decide(page, 3, []);
    await page.evaluate(() => window.korvanto.collectFrames());
    const total = await dispatch(page, [{ kind: 'Press', a: 1 }]);
    const { frames, times: at } = await page.evaluate(() => ({
      frames: window.korvanto.frames(), times: window.korvanto.frameTimes() }));
    const i300 = frames.indexOf(300);
    if (frames[i300 - 1] !== 299) throw new Error('no step 299 before 300');
    times.push(at[i300] - at[i300 - 1]);
    perFrame.push(total / 360);
  }
  record('heaviest frame (60°, all trails, step 300 after 299 in a roll)', times, 'ms');
  record('roll at delay 0, 60°, all trails: per frame', perFrame, 'ms');
  for (const t of [0, 1, 2, 3]) await page.click(`#Check1_${t}`);
}

// A roll at delay 15 takes about 360 x 15 ms, and the processor idles in the waits.
{
  const totals = [];
  for (let i = 0; i < 3; i += 1) {
    await decide(page, 2, []);
    await page.evaluate(() => window.korvanto.page.bars.speed.show(15));
    totals.push(await dispatch(page, [{ kind: 'Press', a: 1 }]));
  }
  record('roll at delay 15: 360 frames (3 runs)', totals, 'ms');
  await page.evaluate(() => window.korvanto.page.bars.speed.show(0));
}

// Memory over 100 rolls: the JavaScript heap after a collection, and the wasm memory.
{
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const measure = async () => {
    await cdp.send('HeapProfiler.collectGarbage');
    const { metrics } = await cdp.send('Performance.getMetrics');
    const heap = metrics.find((m) => m.name === 'JSHeapUsedSize').value;
    const wasm = await page.evaluate(() => window.korvanto.page.module.HEAP8.length);
    return { heap, wasm };
  };
  await page.evaluate(() => window.korvanto.stopCollecting());
  await decide(page, 1, []);
  await dispatch(page, [{ kind: 'Press', a: 1 }]);
  const before = await measure();
  for (let i = 0; i < 100; i += 1) {
    await decide(page, i % 4, []);
    await dispatch(page, [{ kind: 'Press', a: 1 }]);
  }
  const after = await measure();
  results['memory over 100 rolls'] = {
    jsHeapGrowthKiB: +((after.heap - before.heap) / 1024).toFixed(1),
    wasmMemoryGrowthKiB: (after.wasm - before.wasm) / 1024,
    jsHeapAfterMiB: +(after.heap / 1048576).toFixed(2),
    wasmMemoryMiB: after.wasm / 1048576,
  };
}
await context.close();
await browser.close();
console.log(JSON.stringify(results, null, 2));
