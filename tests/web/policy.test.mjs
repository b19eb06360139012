// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's Content-Security-Policy: a whole lesson breaks none of it, and what it forbids (a
// request to any address, an image from one, a handler written into the markup) the browser
// refuses, in every engine.
import assert from 'node:assert/strict';
import { test, openPage, idle, click, state, setSpeed } from './harness.mjs';

// Every violation the document reports, from before the page's own scripts run.
const collectViolations = () => {
  window.korvantoViolations = [];
  document.addEventListener('securitypolicyviolation', (event) => {
    window.korvantoViolations.push(`${event.violatedDirective} ${event.blockedURI}`);
  });
};
const violations = (page) => page.evaluate(() => window.korvantoViolations);
// How each engine reports the refusals that the second test asks for.
const refusal = (item) => /Content.Security.Policy|Refused to|example\.invalid/i.test(item);

test('a whole lesson keeps to the page\'s policy', { needs: ['initScript'] }, async (t) => {
  const page = await openPage(t, { initScript: collectViolations });
  await click(page, '#Option1_3');
  await click(page, '#Command1');
  for (const i of [0, 1, 2, 3]) await click(page, `#Check1_${i}`);
  await setSpeed(page, 0);
  await click(page, '#Command2');
  assert.equal((await state(page)).step, 1);  // the roll to the end leaves its counter at 1
  await page.press('F1');
  await page.waitVisible('#picture-dialog');
  await page.press('Escape');
  await page.press('Control+=');
  await idle(page);
  await page.press('Control+0');
  await idle(page);
  assert.deepEqual(await violations(page), []);
});

test('the policy refuses a request, an image from an address and an inline handler',
  { needs: ['initScript'] }, async (t) => {
    const page = await openPage(t, { initScript: collectViolations, expected: refusal });
    const outcome = await page.evaluate(async () => {
      const fetched = await fetch('http://example.invalid/lesson').then(() => 'fetched',
        () => 'refused');
      const image = await new Promise((resolve) => {
        const img = new Image();
        img.onload = () => resolve('loaded');
        img.onerror = () => resolve('refused');
        img.src = 'http://example.invalid/picture.png';
      });
      const element = document.createElement('div');
      element.setAttribute('onclick', 'window.korvantoInlineRan = true');
      document.body.appendChild(element);
      element.click();
      element.remove();
      // The reports come as events of their own.
      await new Promise((resolve) => setTimeout(resolve, 200));
      return { fetched, image, inline: window.korvantoInlineRan === true };
    });
    assert.deepEqual(outcome, { fetched: 'refused', image: 'refused', inline: false });
    const kinds = (await violations(page)).map((v) => v.split(' ')[0].replace(/-(attr|elem)$/, ''));
    assert.deepEqual([...new Set(kinds)].sort(), ['connect-src', 'img-src', 'script-src']);
  });
