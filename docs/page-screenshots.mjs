// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's pictures for the README, in headless Chromium (docs/make-screenshots.sh).
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const [pagePath, docs] = process.argv.slice(2);

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
async function open(viewport) {
  // In Japanese, the page's own language, whatever this machine's locale.
  const page = await (await browser.newContext({ viewport, locale: 'ja-JP' })).newPage();
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForFunction(() => window.korvanto && window.korvanto.started === true);
  return page;
}
async function decideAndRoll(page) {
  await page.click('#Option1_2');
  await page.click('#Command1');
  for (const i of [0, 1, 2, 3]) await page.click(`#Check1_${i} input`);
  await page.evaluate(() => window.korvanto.page.events.push({ kind: 'StepBarTo', a: 300 }));
  await page.waitForFunction(() => window.korvanto.idle());
}

let page = await open({ width: 829, height: 412 });
await decideAndRoll(page);
await page.screenshot({ path: `${docs}/web-screenshot.png` });

page = await open({ width: 1920, height: 1080 });
await page.keyboard.press('Control+=');
await page.keyboard.press('Control+=');
await page.waitForFunction(() => window.korvanto.idle());
await decideAndRoll(page);
await page.screenshot({ path: `${docs}/web-zoom-150.png`, scale: 'css' });
await browser.close();
