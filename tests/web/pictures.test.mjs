// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas of whole rolls, kept as hashes: a change to how anything is rasterised or put on
// the canvas, however small, shows here. Labels come from the browser's fonts (Debian 12's
// Chromium with fonts-noto-cjk and fonts-ipafont), so another browser or font set gives other
// hashes.
import assert from 'node:assert/strict';
import { test, openPage, idle, state, click } from './harness.mjs';

// Each phase's hash runs over every frame of it: the tip about O, the tip about A up to the
// rolling, the rolling on the arc, the tip about B. At 829 x 412, all four trail boxes ticked.
// At ratio 1 only: at 1.5 and 2 the browser renders the same label's mask in one of two ways
// from one run to the next, so the canvas has no single hash there.
const kGolden = {
  'preset 0 at ratio 1': [2728424378, 2209744148, 1129361687, 2838461737],
  'preset 1 at ratio 1': [719846385, 60112071, 310501711, 2697624012],
  'preset 2 at ratio 1': [1531959397, 1992385825, 3993605469, 771665286],
  'preset 3 at ratio 1': [3011334770, 2028611090, 4033074382, 1971923722],
};

for (const preset of [0, 1, 2, 3]) {
  for (const ratio of [1]) {
    const name = `preset ${preset} at ratio ${ratio}`;
    test(`every frame of a roll as recorded: ${name}`, {}, async (t) => {
      const page = await openPage(t, { deviceScaleFactor: ratio });
      await click(page, `#Option1_${preset}`);
      await click(page, '#Command1');
      for (const box of [0, 1, 2, 3]) await click(page, `#Check1_${box}`);
      const s = await state(page);
      const bounds = [s.startAngle, s.rollStartStep, 270, 360];
      const phases = [];
      let phase = -1;
      await page.focus('#HScroll1');
      for (let step = 0; step <= 360; step += 1) {
        if (step > 0) {
          await page.press('ArrowRight');
          await idle(page);
        }
        while (phase < 0 || step > bounds[phase]) {
          phase += 1;
          phases.push(2166136261);
        }
        phases[phase] = await page.evaluate((h) => {
          const c = window.korvanto.shownPicture();
          const d = new Uint32Array(c.getContext('2d').getImageData(0, 0, c.width, c.height)
            .data.buffer);
          h = Math.imul(h ^ c.width, 16777619) >>> 0;
          h = Math.imul(h ^ c.height, 16777619) >>> 0;
          for (let i = 0; i < d.length; i += 1) h = Math.imul(h ^ d[i], 16777619) >>> 0;
          return h;
        }, phases[phase]);
      }
      assert.equal((await state(page)).step, 360);
      assert.deepEqual(phases, kGolden[name], `now: '${name}': [${phases.join(', ')}],`);
    });
  }
}
