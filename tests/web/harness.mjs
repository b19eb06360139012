// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the page's tests in one browser engine, offline, and keeps what a test must see nothing
// of: network requests, console errors and warnings, and uncaught exceptions.
//   KORVANTO_ENGINE=chromium|firefox|webkit node page.test.mjs    every test, in that engine
//   KORVANTO_TEST=<id>                                            only that test
//   node page.test.mjs --list                                     "<engine> <id>" per entry
import { test as nodeTest, after } from 'node:test';
import { pathToFileURL } from 'node:url';
import assert from 'node:assert/strict';
import { engines } from './engines/index.mjs';

export const pageUrl = process.env.KORVANTO_WEB_PAGE
  ? pathToFileURL(process.env.KORVANTO_WEB_PAGE).href : null;
export const engineName = process.env.KORVANTO_ENGINE || 'chromium';
const listing = process.argv.includes('--list');
const only = process.env.KORVANTO_TEST || null;
if (!listing && !engines[engineName]) throw new Error(`no engine ${engineName}`);

// A test's id: its name's words, lower case, joined by underscores.
export const testId = (name) => name.toLowerCase().replace(/[^a-z0-9]+/g, '_')
  .replace(/^_|_$/g, '');

const listed = [];
if (listing) {
  process.on('beforeExit', () => {
    const ids = listed.map((e) => e.id);
    if (new Set(ids).size !== ids.length) throw new Error('two tests with one id');
    for (const [name, engine] of Object.entries(engines)) {
      for (const entry of listed) {
        if (entry.needs.every((n) => engine.can.includes(n))) console.log(`${name} ${entry.id}`);
      }
    }
  });
}

// One browser for the file's tests, launched by the first of them.
let browser = null;
function theBrowser() {
  browser = browser || engines[engineName].load().then((m) => m.launch());
  return browser;
}
if (!listing) after(async () => { if (browser) await (await browser).close(); });

// A test of the page; `needs` names what its engine's driver must be able to do.
export function test(name, { needs = [] } = {}, fn) {
  const id = testId(name);
  if (listing) {
    listed.push({ id, needs });
    return;
  }
  if (only !== null && id !== only) return;
  const missing = needs.filter((n) => !engines[engineName].can.includes(n));
  nodeTest(name, { skip: missing.length ? `${engineName} cannot: ${missing}` : false }, fn);
}

// A fresh page at `viewport`, started, with the test hooks listening, in a browser whose
// languages are `locale`'s (Japanese unless a test asks for another), at its address with
// `fragment` ('#...') after it; `t.after` closes it and
// checks that it stayed quiet; `expected` picks out what a test provokes on purpose (the
// engine's report of a refusal it asked for), which the test checks itself.
export async function openPage(t, { viewport = { width: 829, height: 412 }, hasTouch = false,
  deviceScaleFactor = 1, initScript = null, wait = true, locale = 'ja-JP', fragment = '',
  expected = () => false } = {}) {
  const trouble = [];
  const driver = await (await theBrowser()).open(pageUrl, { viewport, hasTouch,
    deviceScaleFactor, initScript, locale, fragment,
    trouble: (item) => { if (!expected(item)) trouble.push(item.slice(0, 300)); } });
  // Closed by the test where an engine drives one page at a time (WebKit), else after it.
  let closed = null;
  const close = () => { closed = closed || driver.close(); return closed; };
  t.after(async () => {
    await close();
    assert.deepEqual(trouble, [], 'no request, console error or exception');
  });
  const page = { ...wrap(driver), close };
  if (wait) await page.started();
  return page;
}

// What the tests use of a page, the same in every engine.
function wrap(driver) {
  const page = {
    ...driver,
    // `fn` runs in the page with the arguments given (JSON values).
    evaluate: (fn, ...args) => driver.evaluate(`(${fn})(...${JSON.stringify(args)})`),
    $eval: (selector, fn) => driver.evaluate(
      `(${fn})(document.querySelector(${JSON.stringify(selector)}))`),
    async waitFor(fn, arg, { timeout = 60000 } = {}) {
      const until = Date.now() + timeout;
      while (!(await page.evaluate(fn, arg))) {
        if (Date.now() > until) throw new Error(`timed out waiting for ${fn}`);
        await new Promise((r) => setTimeout(r, 5));
      }
    },
    focus: (selector) => page.$eval(selector, (e) => e.focus()),
    textContent: (selector) => page.$eval(selector, (e) => e.textContent),
    isVisible: (selector) => page.$eval(selector,
      (e) => !!e && !e.hidden && e.getClientRects().length > 0),
    async waitVisible(selector, options) {
      await page.waitFor((s) => {
        const e = document.querySelector(s);
        return !!e && !e.hidden && e.getClientRects().length > 0;
      }, selector, options);
    },
    title: () => page.evaluate(() => document.title),
    async started() {
      await page.waitFor(() => window.korvanto && window.korvanto.started === true);
      await page.evaluate(() => window.korvanto.listen());
    },
    async reload() {
      await driver.reload();
      await page.started();
    },
  };
  return page;
}

export const idle = (page) => page.waitFor(() => window.korvanto.idle());
export const state = (page) => page.evaluate(() => window.korvanto.state());

export async function click(page, selector) {
  await page.click(selector);
  await idle(page);
}

// The ids of the controls shown, in document order.
export function visibleControls(page) {
  return page.evaluate(() => [...document.querySelectorAll('#form > *')]
    .filter((e) => !e.hidden && e.getClientRects().length > 0).map((e) => e.id));
}

// Canvas pixel (r, g, b) at canvas pixel (x, y).
export function pixel(page, x, y) {
  return page.evaluate((x, y) => {
    const d = window.korvanto.shownPicture().getContext('2d').getImageData(x, y, 1, 1).data;
    return [d[0], d[1], d[2]];
  }, x, y);
}

export function pictureHash(page) {
  return page.evaluate(() => {
    const c = window.korvanto.shownPicture();
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let h = 2166136261;
    for (let i = 0; i < d.length; i += 1) h = Math.imul(h ^ d[i], 16777619) >>> 0;
    return `${c.width}x${c.height}:${h}`;
  });
}

// CSS pixel of a world point, with the view window in force.
export async function worldToPixel(page, x, y) {
  const s = await state(page);
  const [width, height] = await page.evaluate(() => [innerWidth, innerHeight]);
  return {
    x: (x - s.view.left) * width / (s.view.right - s.view.left),
    y: (y - s.view.top) * height / (s.view.bottom - s.view.top),
  };
}

// The speed bar to `ms` as a learner sets it: Home (30), the arrow keys (10), clicks in the track
// by its right end (a page step, 1; Page Down is the presenter's １回転がす).
export async function setSpeed(page, ms) {
  await page.focus('#HScroll2');
  await page.press('Home');
  await page.press('ArrowRight', Math.floor((30 - ms) / 10));
  const [x, y] = await page.$eval('#HScroll2 .track', (e) => {
    const r = e.getBoundingClientRect();
    return [r.right - 2, r.top + r.height / 2];
  });
  for (let i = 0; i < (30 - ms) % 10; i += 1) {
    await page.mouse.click(x, y);
    await idle(page);
  }
  assert.equal(await page.evaluate(() => window.korvanto.page.bars.speed.value), ms);
}

export const range = (from, to, by = 1) => {
  const out = [];
  for (let v = from; by > 0 ? v <= to : v >= to; v += by) out.push(v);
  return out;
};
