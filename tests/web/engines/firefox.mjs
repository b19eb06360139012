// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's Firefox ESR, headless, through puppeteer-core over WebDriver BiDi.
import puppeteer from 'puppeteer-core';
import { execFileSync } from 'node:child_process';

export async function launch() {
  const executablePath = process.env.FIREFOX ||
    execFileSync('which', ['firefox-esr']).toString().trim();
  const browser = await puppeteer.launch({ browser: 'firefox', executablePath, headless: true });
  return {
    version: await browser.version(),
    async open(url, { viewport, deviceScaleFactor = 1, hasTouch = false, initScript = null,
      trouble }) {
      const context = await browser.createBrowserContext();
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
          for (let i = 0; i < count; i += 1) await page.keyboard.press(key === 'Space' ? ' ' : key);
        },
        mouse: {
          move: (x, y) => page.mouse.move(x, y),
          down: () => page.mouse.down(),
          up: () => page.mouse.up(),
          click: (x, y) => page.mouse.click(x, y),
        },
        async touch(type, points) {
          if (type === 'end') return page.touchscreen.touchEnd();
          return page.touchscreen[touches[type]](points[0].x, points[0].y);
        },
        resize: (width, height) => page.setViewport({ width, height, deviceScaleFactor,
          hasTouch }),
        reload: () => page.reload(),
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}
