// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Benchmarks of the web page in the three engines the tests run (tests/web/engines), in one run
// and interleaved: each round measures every engine in turn, and a figure is the median of the
// rounds. Chromium runs with its frame cap lifted. Not a test: the figures go to web/README.md.
//   node bench/web/engines.mjs [build/web/korvanto.html] [--rounds 5] [--engines chromium,webkit]
//     [--parts rolls,4k,memory]
// Painted frames, beside JSXGraph and the floor: painted.mjs.
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { argv, launchBrowsers, median, openPage, option } from './common.mjs';

const rounds = Number(option('--rounds', 5));
const names = option('--engines', 'chromium,firefox,webkit').split(',');
const parts = option('--parts', 'rolls,4k,memory').split(',');
const pageUrl = pathToFileURL(path.resolve(argv[0] || 'build/web/korvanto.html')).href;

const browsers = await launchBrowsers(names);
const open = (name, screen = { viewport: { width: 829, height: 412 } }) =>
  openPage(browsers[name], pageUrl, screen, () => window.korvanto && window.korvanto.shownAt);

// In the page, without the test hooks: a shape decided, trails ticked, delay 0, then a roll
// to the end timed whole from the press to the lesson's idle again, per frame.
async function rollPerFrame(evaluate, presetIndex, trails) {
  return evaluate(async (presetIndex, trails) => {
    const k = window.korvanto;
    const idle = () => new Promise((resolve) => {
      const poll = () => (k.idle() ? resolve() : setTimeout(poll, 0));
      poll();
    });
    const push = async (event) => {
      k.page.events.push(event);
      await idle();
    };
    await push({ kind: 'Press', a: 2 });
    // A click ticks the option and queues its event: the lesson reads which option is ticked.
    document.querySelector(`#Option1_${presetIndex} input`).click();
    await idle();
    await push({ kind: 'Press', a: 0 });
    for (const i of trails) {
      if (!k.page.ticks[i]) document.querySelector(`#Check1_${i} input`).click();
    }
    k.page.bars.speed.show(0);
    await idle();
    // The pixels put onto the canvas, counted for this roll only.
    const { surface } = k.page;
    const put = surface.put;
    let changed = 0;
    surface.put = function (heap, rgba, x, y, width, height) {
      changed += width * height;
      return put.call(this, heap, rgba, x, y, width, height);
    };
    const started = performance.now();
    await push({ kind: 'Press', a: 1 });
    const perFrame = (performance.now() - started) / 360;
    surface.put = put;
    if (document.getElementById('HScroll1').getAttribute('aria-valuenow') !== '360') {
      throw new Error('the roll did not reach 360');
    }
    return { perFrame, changed: changed / 360 };
  }, presetIndex, trails);
}

const results = {};
const samples = {};
const sample = (key, value) => { (samples[key] = samples[key] || []).push(value); };

// Interleaved rounds at 829 x 412, ratio 1: the initial screen, then the rolls.
const cases = [['60°, all trails', 3, [0, 1, 2, 3]], ['90°, no trails', 2, []]];
for (let round = 0; round < (parts.includes('rolls') ? rounds : 0); round += 1) {
  for (const name of names) {
    const { page, evaluate, trouble } = await open(name);
    sample(`${name}: initial screen drawn (ms after navigation)`,
      await evaluate(() => window.korvanto.startedAt));
    for (const [label, preset, trails] of cases) {
      const { perFrame, changed } = await rollPerFrame(evaluate, preset, trails);
      sample(`${name}: roll at delay 0, ${label}: ms a frame`, perFrame);
      if (name === names[0] && label === cases[0][0]) sample('829 x 412 @1: pixels put a frame', changed);
    }
    await page.close();
    if (trouble.length) throw new Error(`${name}: ${trouble}`);
  }
}
for (const [key, values] of Object.entries(samples)) {
  results[key] = { median: +median(values).toFixed(3), runs: values.map((v) => +v.toFixed(3)) };
}
for (const [label] of cases) {
  const base = results[`chromium: roll at delay 0, ${label}: ms a frame`];
  for (const name of names) {
    const own = results[`${name}: roll at delay 0, ${label}: ms a frame`];
    if (base && own) results[`${name} / chromium, ${label}`] = +(own.median / base.median).toFixed(2);
  }
}

// Memory and cost at 3840 x 2160, ratio 2 (Chromium): the wasm memory beside what the two
// pixel buffers need, over rolls; the frame's cost beside 829 x 412.
if (browsers.chromium && parts.includes('4k')) {
  const { page, evaluate } = await open('chromium',
    { viewport: { width: 3840, height: 2160 }, deviceScaleFactor: 2 });
  const wasm = () => evaluate(() => window.korvanto.page.module.HEAP8.length);
  // The picture's device size, as the surface holds it: over tiles #picture is one pixel.
  const [width, height] = await evaluate(() => {
    const { surface } = window.korvanto.page;
    return [surface.width, surface.height];
  });
  const buffers = 2 * width * height * 4;
  const atStart = await wasm();
  const perFrame = [];
  let changed = 0;
  for (let i = 0; i < 10; i += 1) {
    const roll = await rollPerFrame(evaluate, 3, [0, 1, 2, 3]);
    perFrame.push(roll.perFrame);
    changed = roll.changed;
  }
  const after10 = await wasm();
  results['3840 x 2160 @2'] = {
    canvas: `${width} x ${height}`,
    pixelBuffersMiB: +(buffers / 1048576).toFixed(1),
    wasmAtStartMiB: +(atStart / 1048576).toFixed(1),
    wasmAfter10RollsMiB: +(after10 / 1048576).toFixed(1),
    wasmOverBuffers: +(after10 / buffers).toFixed(2),
    rollMsAFrame: { median: +median(perFrame).toFixed(3), runs: perFrame.map((v) => +v.toFixed(3)) },
    pixelsPutAFrame: Math.round(changed),
  };
  // The cost of a frame per pixel put, beside the same at 829 x 412: about equal when a frame
  // costs what it changes rather than what the canvas holds.
  const small = results[`chromium: roll at delay 0, ${cases[0][0]}: ms a frame`];
  const smallChanged = results['829 x 412 @1: pixels put a frame'];
  if (small && smallChanged) {
    results['3840 x 2160 @2'].nsPerPixelPut = +(median(perFrame) * 1e6 / changed).toFixed(2);
    results['3840 x 2160 @2'].nsPerPixelPutAt829 = +(small.median * 1e6 / smallChanged.median)
      .toFixed(2);
  }
  await page.close();
}

// Memory over 100 rolls at 829 x 412 (Chromium): the JavaScript heap after a collection, and
// the wasm memory.
if (browsers.chromium && parts.includes('memory')) {
  const { page, evaluate } = await open('chromium');
  const cdp = await page.playwright.context().newCDPSession(page.playwright);
  await cdp.send('Performance.enable');
  const measure = async () => {
    await cdp.send('HeapProfiler.collectGarbage');
    const { metrics } = await cdp.send('Performance.getMetrics');
    return { heap: metrics.find((m) => m.name === 'JSHeapUsedSize').value,
      wasm: await evaluate(() => window.korvanto.page.module.HEAP8.length) };
  };
  await rollPerFrame(evaluate, 1, []);
  const before = await measure();
  for (let i = 0; i < 100; i += 1) await rollPerFrame(evaluate, i % 4, []);
  const after = await measure();
  results['memory over 100 rolls (829 x 412)'] = {
    jsHeapGrowthKiB: +((after.heap - before.heap) / 1024).toFixed(1),
    wasmMemoryGrowthKiB: (after.wasm - before.wasm) / 1024,
    wasmMemoryMiB: after.wasm / 1048576,
  };
  await page.close();
}

for (const browser of Object.values(browsers)) await browser.close();
results.engines = Object.fromEntries(Object.entries(browsers).map(([n, b]) => [n, b.version]));
console.log(JSON.stringify(results, null, 2));
