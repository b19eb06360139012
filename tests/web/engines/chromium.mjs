// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's Chromium, headless, through playwright-core.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

export async function launch({ args = [] } = {}) {
  const executablePath = process.env.CHROMIUM || execFileSync('which', ['chromium']).toString().trim();
  const browser = await chromium.launch({ executablePath, headless: true,
    args: ['--no-sandbox', ...args] });
  return {
    version: browser.version(),
    async open(url, { viewport, deviceScaleFactor = 1, hasTouch = false, initScript = null,
      locale = 'ja-JP', trouble }) {
      // The context's locale is the browser's languages as the page reads them.
      const context = await browser.newContext({ viewport, hasTouch, deviceScaleFactor, locale });
      const page = await context.newPage();
      page.on('console', (m) => {
        if (m.type() === 'error' || m.type() === 'warning') trouble(`console: ${m.text()}`);
      });
      page.on('pageerror', (e) => trouble(`exception: ${e.message}`));
      await page.route('**/*', (route) => {
        if (route.request().url() === url) return route.continue();
        trouble(`request: ${route.request().url()}`);
        return route.abort();
      });
      if (initScript) await page.addInitScript(initScript);
      await page.goto(url);
      let cdp = null;
      return {
        evaluate: (source) => page.evaluate(source),
        click: (selector, timeout) => page.click(selector, { timeout }),
        tap: (selector) => page.tap(selector),
        press: async (key, count = 1) => {
          for (let i = 0; i < count; i += 1) await page.keyboard.press(key);
        },
        mouse: {
          move: (x, y) => page.mouse.move(x, y),
          down: () => page.mouse.down(),
          up: () => page.mouse.up(),
          click: (x, y) => page.mouse.click(x, y),
          contextClick: (x, y) => page.mouse.click(x, y, { button: 'right' }),
        },
        async touch(type, points) {
          cdp = cdp || await context.newCDPSession(page);
          const kinds = { start: 'touchStart', move: 'touchMove', end: 'touchEnd' };
          await cdp.send('Input.dispatchTouchEvent', { type: kinds[type], touchPoints: points });
        },
        resize: (width, height) => page.setViewportSize({ width, height }),
        // The file that a click on `selector` downloads: its proposed name and its bytes.
        async download(selector) {
          const [file] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
          return { name: file.suggestedFilename(), bytes: readFileSync(await file.path()) };
        },
        // The viewport as shown, a PNG of its device pixels.
        screenshot: () => page.screenshot({ type: 'png' }),
        grantClipboard: () => context.grantPermissions(['clipboard-read', 'clipboard-write']),
        emulateMedia: (media) => page.emulateMedia({ media }),
        playwright: page,  // for what only Chromium measures (bench/web)
        reload: () => page.reload(),
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}
