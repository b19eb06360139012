// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's benchmarks share: their options, medians, the browsers of the page's tests
// launched without a frame cap where a flag lifts it, pages opened and waited for, and the
// processor time of the browsers' processes.
import { readFileSync, readdirSync } from 'node:fs';
import { engines } from '../../tests/web/engines/index.mjs';

// `--name value` taken out of the command line's arguments, the rest left in `argv`.
export const argv = process.argv.slice(2);
export function option(name, fallback) {
  const i = argv.indexOf(name);
  return i < 0 ? fallback : argv.splice(i, 2)[1];
}

export function median(values) {
  const v = [...values].sort((a, b) => a - b);
  return v[Math.floor(v.length / 2)];
}

// Chromium's frame cap lifted; `launches` may add an engine's own (Firefox's preferences).
export async function launchBrowsers(names, launches = {}) {
  const browsers = {};
  for (const name of names) {
    const engine = await engines[name].load();
    browsers[name] = await engine.launch(launches[name] ||
      (name === 'chromium' ? { args: ['--disable-frame-rate-limit', '--disable-gpu-vsync'] } : {}));
  }
  return browsers;
}

// Opens `url` and waits until `ready` (a function run in the page) is true. `trouble` collects
// the page's console errors, exceptions and requests.
export async function openPage(browser, url, { viewport, deviceScaleFactor = 1 }, ready) {
  const trouble = [];
  const page = await browser.open(url, { viewport, deviceScaleFactor,
    trouble: (t) => trouble.push(t) });
  const evaluate = (fn, ...args) => page.evaluate(`(${fn})(...${JSON.stringify(args)})`);
  for (let i = 0; !(await evaluate(ready)); i += 1) {
    if (i > 4000) throw new Error(`${url} did not start`);
    await new Promise((r) => setTimeout(r, 5));
  }
  return { page, evaluate, trouble };
}

// In the lesson's page: `window.bench.push(event)` queues an event and resolves once the lesson
// is idle again: in the same turn where the page has it (a page without that waits by
// message-channel turns, not clamped timers, which adds a task to each frame). Then the lesson is
// brought to a decided 60° preset with all four boxes ticked, after `first` (an event kind: the
// initial screen's button, or a resize that shows the picture anew).
export function decideRoll(evaluate, first = 'Command3') {
  return evaluate(async (first) => {
    const k = window.korvanto;
    const channel = new MessageChannel();
    const turn = () => new Promise((resolve) => {
      channel.port1.onmessage = resolve;
      channel.port2.postMessage(0);
    });
    const idle = async () => {
      if (k.whenIdle) await k.whenIdle();
      while (!k.idle()) await turn();
    };
    const push = async (event) => {
      k.page.events.push(event);
      await idle();
    };
    window.bench = { idle, push };
    await push({ kind: first });
    // A click ticks the option and queues its event: the lesson reads which option is ticked.
    document.querySelector('#Option1_3 input').click();
    await idle();
    await push({ kind: 'Press', a: 0 });
    for (const i of [0, 1, 2, 3]) {
      const box = document.querySelector(`#Check1_${i} input`);
        if (!box.checked) box.click();
    }
    await idle();
  }, first);
}

// Processor time of this script's descendants (the browsers, their drivers, WebKit's X server),
// in milliseconds.
export function descendantsCpuMs() {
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
    const parent = Number(f[1]);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(entry));
    // utime, stime, and the waited-for children's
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
