// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's Firefox ESR, headless, through puppeteer-core over WebDriver BiDi.
import puppeteer from 'puppeteer-core';
import { execFileSync } from 'node:child_process';

// Keys with modifiers, written as Playwright writes them: "Shift+F10".
async function pressChord(keyboard, chord) {
  const keys = chord.split('+').map((k) => (k === 'Space' ? ' ' : k));
  const key = keys.pop();
  for (const modifier of keys) await keyboard.down(modifier);
  await keyboard.press(key);
  for (const modifier of keys.reverse()) await keyboard.up(modifier);
}

export async function launch({ prefs = {} } = {}) {
  const executablePath = process.env.FIREFOX ||
    execFileSync('which', ['firefox-esr']).toString().trim();
  // Firefox's languages are a preference of the whole browser, not of a context: one browser
  // per locale a test asks for, each launched when first needed.
  const browsers = new Map();
  const browserFor = (locale) => {
    if (!browsers.has(locale)) {
      browsers.set(locale, puppeteer.launch({ browser: 'firefox', executablePath, headless: true,
        extraPrefsFirefox: { ...prefs, 'intl.accept_languages': locale } }));
    }
    return browsers.get(locale);
  };
  const first = await browserFor('ja-JP');
  return {
    version: await first.version(),
    async open(url, { viewport, deviceScaleFactor = 1, hasTouch = false, initScript = null,
      locale = 'ja-JP', trouble }) {
      const context = await (await browserFor(locale)).createBrowserContext();
      const page = await context.newPage();
      page.on('console', (m) => {
        if (m.type() === 'error' || m.type() === 'warn') trouble(`console: ${m.text()}`);
      });
      page.on('pageerror', (e) => trouble(`exception: ${e.message}`));
      // The wasm and the icon are data: URLs inside the page; nothing else may be fetched.
      page.on('request', (r) => {
        if (r.url() !== url && !r.url().startsWith('data:')) trouble(`request: ${r.url()}`);
      });
      await page.setViewport({ ...viewport, deviceScaleFactor, hasTouch });
      if (initScript) await page.evaluateOnNewDocument(initScript);
      await page.goto(url);
      const touches = { start: 'touchStart', move: 'touchMove' };
      return {
        evaluate: (source) => page.evaluate(source),
        click: (selector, timeout) => (timeout
          ? Promise.race([page.click(selector), new Promise((_, no) => setTimeout(
            () => no(new Error(`no click on ${selector}`)), timeout))])
          : page.click(selector)),
        tap: (selector) => page.tap(selector),
        press: async (key, count = 1) => {
          for (let i = 0; i < count; i += 1) await pressChord(page.keyboard, key);
        },
        mouse: {
          move: (x, y) => page.mouse.move(x, y),
          down: () => page.mouse.down(),
          up: () => page.mouse.up(),
          click: (x, y) => page.mouse.click(x, y),
          contextClick: (x, y) => page.mouse.click(x, y, { button: 'right' }),
        },
        async touch(type, points) {
          if (type === 'end') return page.touchscreen.touchEnd();
          return page.touchscreen[touches[type]](points[0].x, points[0].y);
        },
        resize: (width, height) => page.setViewport({ width, height, deviceScaleFactor,
          hasTouch }),
        // The viewport as shown, a PNG of its device pixels.
        screenshot: async () => Buffer.from(await page.screenshot({ type: 'png' })),
        reload: () => page.reload(),
        close: () => context.close(),
      };
    },
    async close() {
      for (const browser of browsers.values()) await (await browser).close();
    },
  };
}
