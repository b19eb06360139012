// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Painted frames of the lesson's page beside a JSXGraph page drawing the same frames (canvas and
// SVG renderers) and a floor page that only puts the page's changed rectangles: 60°, all four
// boxes ticked, one step an animation frame, at three screens, in one run and interleaved. Also
// each page's initial screen. Not a test: the figures go to bench/web/README.md.
//   node bench/web/painted.mjs [build/web/korvanto.html] [--rounds 5]
//     [--engines chromium,firefox,webkit] [--screens 829x412@1,1920x1080@2,3840x2160@2]
//     [--trace 1]: after the rounds, one more of Chromium's, traced, counting the frames drawn
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { argv, decideRoll, launchBrowsers, median, openPage, option } from './common.mjs';
import { recordLesson, planPeer } from './frames.mjs';
import { jsxgraphVersion, writeFloorPage, writePeerPage } from './pages.mjs';

const rounds = Number(option('--rounds', 5));
const names = option('--engines', 'chromium,firefox,webkit').split(',');
const screenNames = option('--screens', '829x412@1,1920x1080@2,3840x2160@2').split(',');
const traced = Number(option('--trace', 0)) > 0;
const pageUrl = pathToFileURL(path.resolve(argv[0] || 'build/web/korvanto.html')).href;
const steps = 360;

// Which engines run at which screen: WebKit's driver gives no device pixel ratio but 1, and a 4K
// frame in Firefox, capped as it is below, would time its cap.
const screens = screenNames.map((name) => {
  const [, width, height, ratio] = name.match(/^(\d+)x(\d+)@(\d+)$/).map(Number);
  const which = names.filter((n) => (ratio === 1 || n !== 'webkit') &&
    (width <= 1920 || n === 'chromium'));
  return { name, viewport: { width, height }, deviceScaleFactor: ratio, which };
});

// Chromium's frame cap lifted, as for the page's other benchmarks; Firefox's refresh driver
// ticks as soon as a paint is done (its "ASAP" mode). WebKit keeps its 60 Hz.
const browsers = await launchBrowsers(names, { firefox: { prefs: { 'layout.frame_rate': 0 } } });

const open = (name, url, screen, ready) => openPage(browsers[name], url, screen, ready);

// Chromium's frames drawn during the loop, from a trace of it: the page's compositor draws a
// frame (DrawFrame, as DevTools' frame viewer counts them) once the rendering update's commit is
// rasterised and active; the display compositor then shows the page's latest frame at its own
// pace (Display::DrawAndSwap), which, free of vsync here, may fold two of the page's frames into
// one of its own.
let tracing = false;
async function drawnFrames(page, run) {
  const browser = page.playwright.context().browser();
  await browser.startTracing(page.playwright, {
    categories: ['viz', 'blink.user_timing', 'disabled-by-default-devtools.timeline.frame'] });
  const result = await run();
  const { traceEvents } = JSON.parse((await browser.stopTracing()).toString());
  const mark = (name) => traceEvents.find((e) => e.name === name).ts;
  const [from, to] = [mark('bench-start'), mark('bench-end')];
  const count = (name) => traceEvents.filter((e) => e.name === name && e.ph !== 'E' &&
    e.ts >= from && e.ts <= to).length;
  result.drawn = { page: count('DrawFrame'), display: count('Display::DrawAndSwap') };
  return result;
}

// The frames, the same loop in every page: the frame's work (window.benchFrame), then the next
// animation frame, 360 times; per frame, from the animation frame before the first step to the
// one after the last. Each animation frame's callbacks share one timestamp, so 360 distinct
// timestamps show that every step had a rendering update of its own.
const loop = (evaluate) => evaluate(async (steps) => {
  const frame = () => new Promise(requestAnimationFrame);
  const work = window.benchFrame;
  const stamps = [];
  await frame();
  performance.mark('bench-start');
  const started = performance.now();
  for (let i = 0; i < steps; i += 1) {
    await work(i);
    stamps.push(await frame());
  }
  const ms = (performance.now() - started) / steps;
  // The last step is drawn after its animation frame: the trace's window ends one frame later.
  await frame();
  performance.mark('bench-end');
  return { ms, updates: new Set(stamps).size };
}, steps);
const timedFrames = (page, evaluate) => (tracing && page.playwright
  ? drawnFrames(page, () => loop(evaluate)) : loop(evaluate));

// The variants of one screen. Each opens its page afresh and returns the initial screen's time
// (navigation start to the animation frame after the first complete picture) and the frames'.
const variants = {
  async page(name, screen) {
    const { page, evaluate, trouble } = await open(name, pageUrl, screen,
      () => window.korvanto && window.korvanto.shownAt);
    const shown = await evaluate(() => window.korvanto.shownAt);
    await decideRoll(evaluate);
    await evaluate(() => {
      // The step bar moved one step, as a learner's arrow key moves it.
      window.benchFrame = (i) => window.bench.push({ kind: 'StepBarTo', a: i + 1 });
    });
    const frames = await timedFrames(page, evaluate);
    const end = await evaluate(() => document.getElementById('HScroll1')
      .getAttribute('aria-valuenow'));
    if (end !== String(steps)) throw new Error(`${name}: the page ended at step ${end}`);
    await page.close();
    if (trouble.length) throw new Error(`${name}: ${trouble}`);
    return { shown, ...frames };
  },
  async floor(name, screen) {
    const { page, evaluate } = await open(name, screen.floorUrl, screen, () => window.peerShownAt);
    await evaluate((puts) => {
      floor.load(puts);
      window.benchFrame = (i) => floor.put(i);
    }, screen.lesson.puts);
    const frames = await timedFrames(page, evaluate);
    await page.close();
    return frames;
  },
  ...Object.fromEntries(['canvas', 'svg'].map((renderer) => [`jsxgraph ${renderer}`,
    async (name, screen) => {
      const { page, evaluate, trouble } = await open(name, screen.peerUrls[renderer], screen,
        () => window.peerShownAt);
      const shown = await evaluate(() => window.peerShownAt);
      await evaluate((more, decided, frames) => {
        peer.prepare(more, decided);
        // JSXGraph's own share of a frame, beside the browser's: its script for the frame.
        window.benchScriptMs = 0;
        window.benchFrame = (i) => {
          const started = performance.now();
          peer.apply(frames[i]);
          window.benchScriptMs += performance.now() - started;
        };
      }, screen.plan.more, screen.plan.decided, screen.plan.frames);
      const frames = await timedFrames(page, evaluate);
      frames.script = await evaluate((steps) => window.benchScriptMs / steps, steps);
      await page.close();
      if (trouble.length) throw new Error(`${name}: ${trouble}`);
      return { shown, ...frames };
    }])),
};

// What the other pages draw, from the lesson at each screen (Chromium, with the page's test
// hooks, in a page of its own that is not timed).
const folder = mkdtempSync(path.join(os.tmpdir(), 'korvanto-painted-'));
const recorder = names.includes('chromium') ? 'chromium' : names[0];
for (const screen of screens) {
  const { page, evaluate } = await open(recorder, pageUrl, screen,
    () => window.korvanto && window.korvanto.shownAt);
  screen.lesson = await recordLesson(evaluate);
  await page.close();
  screen.plan = planPeer(screen.lesson);
  const base = path.join(folder, screen.name.replace(/[^0-9a-z]/gi, '-'));
  screen.peerUrls = {};
  for (const renderer of ['canvas', 'svg']) {
    writePeerPage(`${base}-jsxgraph-${renderer}.html`, screen.plan, screen.lesson.picture,
      renderer);
    screen.peerUrls[renderer] = pathToFileURL(`${base}-jsxgraph-${renderer}.html`).href;
  }
  writeFloorPage(`${base}-floor.html`, screen.lesson.picture, ...screen.lesson.device);
  screen.floorUrl = pathToFileURL(`${base}-floor.html`).href;
}

const load = [os.loadavg()];
const samples = {};
const sample = (key, value) => { (samples[key] = samples[key] || []).push(value); };
const order = Object.keys(variants);
for (let round = 0; round < rounds; round += 1) {
  // Each round starts with another variant, so that none always follows the same one.
  const turn = order.map((_, i) => order[(i + round) % order.length]);
  for (const screen of screens) {
    for (const name of screen.which) {
      for (const variant of turn) {
        const result = await variants[variant](name, screen);
        const key = `${name} ${screen.name} ${variant}`;
        sample(`${key}: ms a frame`, result.ms);
        sample(`${key}: rendering updates`, result.updates);
        if (result.shown !== undefined) sample(`${key}: initial screen ms`, result.shown);
        if (result.script !== undefined) sample(`${key}: script ms a frame`, result.script);
      }
    }
  }
  load.push(os.loadavg());
}
const drawn = {};
if (traced && browsers.chromium) {
  tracing = true;
  for (const screen of screens) {
    for (const variant of order) {
      drawn[`chromium ${screen.name} ${variant}`] = (await variants[variant]('chromium', screen)).drawn;
    }
  }
}
rmSync(folder, { recursive: true, force: true });

const results = {};
for (const [key, values] of Object.entries(samples)) {
  results[key] = { median: +median(values).toFixed(3), runs: values.map((v) => +v.toFixed(3)) };
}
const at = (key) => results[key] && results[key].median;
const ratios = {};
for (const screen of screens) {
  for (const name of screen.which) {
    const k = `${name} ${screen.name}`;
    const page = at(`${k} page: ms a frame`);
    const fastest = ['canvas', 'svg'].map((r) => [r, at(`${k} jsxgraph ${r}: ms a frame`)])
      .sort((a, b) => a[1] - b[1])[0];
    ratios[k] = {
      pageMs: page, floorMs: at(`${k} floor: ms a frame`),
      jsxgraphCanvasMs: at(`${k} jsxgraph canvas: ms a frame`),
      jsxgraphSvgMs: at(`${k} jsxgraph svg: ms a frame`),
      jsxgraphScriptMs: { canvas: at(`${k} jsxgraph canvas: script ms a frame`),
        svg: at(`${k} jsxgraph svg: script ms a frame`) },
      pageAheadOfFastestJsxgraph: +(fastest[1] / page).toFixed(2), fastestJsxgraph: fastest[0],
      pageOverFloor: +(page / at(`${k} floor: ms a frame`)).toFixed(2),
      initialScreenMs: { page: at(`${k} page: initial screen ms`),
        jsxgraphCanvas: at(`${k} jsxgraph canvas: initial screen ms`),
        jsxgraphSvg: at(`${k} jsxgraph svg: initial screen ms`) },
      jsxgraphInitialOverPage: +(Math.min(at(`${k} jsxgraph canvas: initial screen ms`),
        at(`${k} jsxgraph svg: initial screen ms`)) / at(`${k} page: initial screen ms`))
        .toFixed(2),
    };
  }
}
for (const browser of Object.values(browsers)) await browser.close();
console.log(JSON.stringify({
  summary: ratios,
  engines: Object.fromEntries(Object.entries(browsers).map(([n, b]) => [n, b.version])),
  jsxgraph: jsxgraphVersion,
  loadAverage: load.map((l) => l.map((v) => +v.toFixed(2))),
  framesDrawnInTheLoop: traced ? drawn : undefined,
  frameWork: Object.fromEntries(screens.map((s) => [s.name, {
    jsxgraphElements: s.plan.initial.length + s.plan.more.length,
    jsxgraphChangesAFrame: +(s.plan.frames.flat().length / steps).toFixed(1),
    rectanglesPutAFrame: +(s.lesson.puts.flat().length / steps).toFixed(1),
    pixelsPutAFrame: Math.round(s.lesson.puts.flat().reduce((n, [, , w, h]) => n + w * h, 0) /
      steps),
  }])),
  results,
}, null, 2));
