// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two builds of the page side by side, interleaved round by round: the initial screen (drawn,
// and shown by the next animation frame, after navigation) and painted frames (60°, all trails,
// the step bar moved one step an animation frame), with the processor time of the browser's
// processes per painted frame, which shows what the 60 Hz cap of Firefox and WebKit hides.
// WebKit's driver has no ratio 2. Not a test.
//   node web/bench/compare.mjs before.html after.html [--rounds 3] [--engines chromium,firefox,webkit]
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { engines } from '../../tests/web/engines/index.mjs';

const argv = process.argv.slice(2);
const option = (name, fallback) => {
  const i = argv.indexOf(name);
  return i < 0 ? fallback : argv.splice(i, 2)[1];
};
const rounds = Number(option('--rounds', 3));
const names = option('--engines', 'chromium,firefox,webkit').split(',');
const pages = argv.slice(0, 2).map((p) => pathToFileURL(path.resolve(p)).href);
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

// Processor time of this script's descendants (the browsers, their drivers, WebKit's X server).
function descendantsCpuMs() {
  const children = new Map();
  const times = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue;
    }
    const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    if (!children.has(Number(f[1]))) children.set(Number(f[1]), []);
    children.get(Number(f[1])).push(Number(entry));
    times.set(Number(entry), Number(f[11]) + Number(f[12]) + Number(f[13]) + Number(f[14]));
  }
  let total = 0;
  const stack = [...(children.get(process.pid) || [])];
  while (stack.length) {
    const pid = stack.pop();
    total += times.get(pid) || 0;
    stack.push(...(children.get(pid) || []));
  }
  return total * 10;  // 100 ticks a second
}

async function painted(evaluate, before) {
  return evaluate(async () => {
    const k = window.korvanto;
    const channel = new MessageChannel();
    const turn = () => new Promise((resolve) => {
      channel.port1.onmessage = resolve;
      channel.port2.postMessage(0);
    });
    const idle = async () => { while (!k.idle()) await turn(); };
    const push = async (event) => {
      k.page.events.push(event);
      await idle();
    };
    await push({ kind: 'Command3' });
    await push({ kind: 'Option1', a: 3 });
    document.querySelector('#Option1_3 input').checked = true;
    await push({ kind: 'Command1' });
    for (const i of [0, 1, 2, 3]) {
      if (!k.page.ticks[i]) document.querySelector(`#Check1_${i} input`).click();
    }
    await idle();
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
const browsers = {};
for (const name of names) {
  const engine = await engines[name].load();
  browsers[name] = await engine.launch(name === 'chromium'
    ? { args: ['--disable-frame-rate-limit', '--disable-gpu-vsync'] } : {});
}
const samples = {};
const sample = (key, value) => { (samples[key] = samples[key] || []).push(value); };
for (let round = 0; round < rounds; round += 1) {
  for (const [label, viewport, deviceScaleFactor, which] of screens) {
    for (const name of which) {
      for (const [i, url] of pages.entries()) {
        const side = i === 0 ? 'before' : 'after';
        const trouble = [];
        const page = await browsers[name].open(url, { viewport, deviceScaleFactor,
          trouble: (t) => trouble.push(t) });
        const evaluate = (fn, ...args) => page.evaluate(`(${fn})(...${JSON.stringify(args)})`);
        for (let n = 0; !(await evaluate(() => window.korvanto && window.korvanto.shownAt)); n += 1) {
          if (n > 4000) throw new Error(`${name}: the page did not start`);
          await new Promise((r) => setTimeout(r, 5));
        }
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
