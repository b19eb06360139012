// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens the built page in Debian's Chromium, headless and offline, and keeps what a test must
// see nothing of: network requests, console errors and uncaught exceptions.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { pathToFileURL } from 'node:url';
import assert from 'node:assert/strict';

const pagePath = process.env.KORVANTO_WEB_PAGE;
const chromiumPath = process.env.CHROMIUM || execFileSync('which', ['chromium']).toString().trim();
export const pageUrl = pathToFileURL(pagePath).href;

export async function launch(extraArgs = []) {
  return chromium.launch({ executablePath: chromiumPath, headless: true,
    args: ['--no-sandbox', ...extraArgs] });
}

// A fresh page at `viewport`, started, in a browser whose languages are `locale`'s (Japanese
// unless a test asks for another); `t.after` checks that it stayed quiet.
export async function openPage(browser, t, { viewport = { width: 829, height: 412 },
  hasTouch = false, initScript = null, wait = true, locale = 'ja-JP' } = {}) {
  const context = await browser.newContext({ viewport, hasTouch, deviceScaleFactor: 1, locale });
  const page = await context.newPage();
  const trouble = [];
  page.on('console', (m) => { if (m.type() === 'error') trouble.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => trouble.push(`exception: ${e.message}`));
  await page.route('**/*', (route) => {
    const url = route.request().url();
    if (url === pageUrl) return route.continue();
    trouble.push(`request: ${url}`);
    return route.abort();
  });
  if (initScript) await page.addInitScript(initScript);
  await page.goto(pageUrl);
  if (wait) await page.waitForFunction(() => window.korvanto && window.korvanto.started === true);
  t.after(async () => {
    await context.close();
    assert.deepEqual(trouble, [], 'no request, console error or exception');
  });
  return page;
}

export const idle = (page) => page.waitForFunction(() => window.korvanto.idle());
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

// Canvas pixel (r, g, b) at CSS pixel (x, y), device pixel ratio 1.
export function pixel(page, x, y) {
  return page.evaluate(([x, y]) => {
    const d = document.getElementById('picture').getContext('2d').getImageData(x, y, 1, 1).data;
    return [d[0], d[1], d[2]];
  }, [x, y]);
}

export function pictureHash(page) {
  return page.evaluate(() => {
    const c = document.getElementById('picture');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let h = 2166136261;
    for (let i = 0; i < d.length; i += 1) h = Math.imul(h ^ d[i], 16777619) >>> 0;
    return `${c.width}x${c.height}:${h}`;
  });
}

// CSS pixel of a world point, with the view window in force.
export async function worldToPixel(page, x, y) {
  const s = await state(page);
  const { width, height } = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  return {
    x: (x - s.view.left) * width / (s.view.right - s.view.left),
    y: (y - s.view.top) * height / (s.view.bottom - s.view.top),
  };
}

// The speed bar to `ms` by its keys, as a learner does: Home (30), arrows (10), page steps (1).
export async function setSpeed(page, ms) {
  await page.focus('#HScroll2');
  await page.keyboard.press('Home');
  let v = 30;
  for (; v - ms >= 10; v -= 10) await page.keyboard.press('ArrowRight');
  for (; v > ms; v -= 1) await page.keyboard.press('PageDown');
  assert.equal(await page.evaluate(() => window.korvanto.page.bars.speed.value), ms);
}

export const range = (from, to, by = 1) => {
  const out = [];
  for (let v = from; by > 0 ? v <= to : v >= to; v += by) out.push(v);
  return out;
};
