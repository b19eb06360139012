// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a painted roll frame's time goes in Chromium: one roll of the lesson's page traced (60°,
// all four boxes ticked, one step an animation frame, as painted.mjs times it), then the trace's
// complete events summed by thread and name, in ms a frame, and how often each damaged part of
// the screen was drawn. Events nest, so the sums overlap. Not a test.
//   node bench/web/trace.mjs [build/web/korvanto.html] [--screen 1920x1080@2] [--top 40]
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { argv, decideRoll, launchBrowsers, openPage, option } from './common.mjs';

const screen = option('--screen', '1920x1080@2');
const top = Number(option('--top', 40));
const [, width, height, ratio] = screen.match(/^(\d+)x(\d+)@(\d+)$/).map(Number);
const url = pathToFileURL(path.resolve(argv[0] || 'build/web/korvanto.html')).href;
const steps = 360;

const { chromium } = await launchBrowsers(['chromium']);
const { page, evaluate } = await openPage(chromium, url,
  { viewport: { width, height }, deviceScaleFactor: ratio },
  () => window.korvanto && window.korvanto.shownAt);
await decideRoll(evaluate);
const browser = page.playwright.context().browser();
await browser.startTracing(page.playwright, { categories: ['devtools.timeline', 'blink', 'cc',
  'viz', 'gpu', 'v8', 'toplevel', 'blink.user_timing', 'disabled-by-default-devtools.timeline'] });
const ms = await evaluate(async (steps) => {
  const frame = () => new Promise(requestAnimationFrame);
  await frame();
  performance.mark('bench-start');
  const started = performance.now();
  for (let i = 0; i < steps; i += 1) {
    await window.bench.push({ kind: 'StepBarTo', a: i + 1 });
    await frame();
  }
  const ms = (performance.now() - started) / steps;
  performance.mark('bench-end');
  return ms;
}, steps);
const { traceEvents } = JSON.parse((await browser.stopTracing()).toString());
await chromium.close();

const mark = (name) => traceEvents.find((e) => e.name === name).ts;
const [from, to] = [mark('bench-start'), mark('bench-end')];
const threads = {};
for (const e of traceEvents) {
  if (e.ph === 'M' && e.name === 'thread_name') threads[`${e.pid}:${e.tid}`] = e.args.name;
}
const sums = {};
const damage = {};
for (const e of traceEvents) {
  if (e.ts < from || e.ts > to) continue;
  const rect = e.args && e.args.root_damage_rect;
  if (rect) damage[rect] = (damage[rect] || 0) + 1;
  if (e.ph !== 'X') continue;
  const key = `${threads[`${e.pid}:${e.tid}`] || e.tid} | ${e.name}`;
  sums[key] = (sums[key] || 0) + (e.dur || 0);
}
console.log(JSON.stringify({
  screen, msAFrame: +ms.toFixed(2),
  events: Object.fromEntries(Object.entries(sums).sort((a, b) => b[1] - a[1]).slice(0, top)
    .map(([key, us]) => [key, +(us / 1000 / steps).toFixed(3)])),
  // the display compositor's damaged part of its screen (x,y width x height), by how often
  damageDrawn: Object.fromEntries(Object.entries(damage).sort((a, b) => b[1] - a[1]).slice(0, 10)),
}, null, 2));
