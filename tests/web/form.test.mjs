// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The form on the page, laid out by the core for a language and a zoom: the same page whatever
// came before, the classic boxes where captions fit, widened to the right where they do not, the
// picture shown at exactly its device pixels, and kept values read back with care.
import assert from 'node:assert/strict';
import { test, openPage, idle, click, state, setSpeed } from './harness.mjs';
import { decodePng } from './png.mjs';

// Every control as the page shows it: the place and font the layout gave it, its caption and
// accessible name, and, shown, its box on the screen; the zoom in force and the picture.
const formOf = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang,
  zoom: window.korvanto.pageZoom.zoom,
  picture: (({ width, height, canvas }) => [width, height, canvas.style.width,
    canvas.style.height])(window.korvanto.page.surface),
  controls: [...document.querySelectorAll('#form > *')].map((e) => {
    const style = getComputedStyle(e);
    const shown = !e.hidden && e.getClientRects().length > 0;
    const r = e.getBoundingClientRect();
    return { id: e.id, shown, place: [e.style.left, e.style.top, e.style.width, e.style.height],
      font: [style.fontFamily, style.fontSize, style.lineHeight], caption: e.textContent,
      name: e.getAttribute('aria-label'), screen: shown ? [r.left, r.top, r.width, r.height] : null };
  }),
}));

// The zoom as the page keeps it (as zoom::Format writes it).
const kept = (zoom) => String(zoom);

async function freshLoad(page, language, zoom) {
  await page.evaluate((l, z) => {
    localStorage.setItem('korvanto.language', l);
    localStorage.setItem('korvanto.zoom', z);
  }, language, kept(zoom));
  await page.reload();
}

async function decide(page) {
  await click(page, '#Option1_1');
  await click(page, '#Command1');
}

// The page of a fresh load in each language and chosen zoom, on the initial screen and decided
// (120°), by `${language} ${zoom}`.
async function freshPages(page, languages, zooms) {
  const pages = {};
  for (const language of languages) {
    for (const zoom of zooms) {
      await freshLoad(page, language, zoom);
      const setup = await formOf(page);
      await decide(page);
      pages[`${language} ${zoom}`] = { setup, decided: await formOf(page) };
    }
  }
  return pages;
}

// From the menu; the layout follows at once, in the middle of a roll too.
async function chooseLanguage(page, code) {
  await page.press('Shift+F10');
  await page.click(`#picture-menu button[lang=${code}]`);
}

const kZoomKeys = { '+': 'Control+=', '-': 'Control+-', 0: 'Control+0' };

// A viewport in which 200 % does not fit: the zoom in force is then less than a step.
const kViewport = { width: 1280, height: 720 };

for (const [ratio, needs] of [[1, []], [2, ['deviceScale']]]) {
  test(`a change of language at any zoom gives the page of a fresh load, in either mode and mid-roll, at ratio ${ratio}`,
    { needs }, async (t) => {
      const page = await openPage(t, { viewport: kViewport, deviceScaleFactor: ratio });
      // Reached by the zoom's keys from 100 %.
      const zooms = { 0.75: ['-'], 1.5: ['+', '+'], 2: ['+', '+', '+', '+'] };
      const fresh = await freshPages(page, ['ja', 'en'], Object.keys(zooms).map(Number));
      assert.ok(fresh['en 2'].setup.zoom < 2, 'at 200 % the viewport zooms out to fit');
      for (const [zoom, keys] of Object.entries(zooms)) {
        await freshLoad(page, 'ja', 1);
        for (const key of keys) await page.press(kZoomKeys[key]);
        await idle(page);
        const same = async (language, mode, what) => assert.deepEqual(await formOf(page),
          fresh[`${language} ${zoom}`][mode], `${what} at ${zoom}`);
        await same('ja', 'setup', 'zoomed');
        await chooseLanguage(page, 'en');
        await same('en', 'setup', 'English on the initial screen');
        await chooseLanguage(page, 'ja');
        await same('ja', 'setup', 'Japanese again');
        await decide(page);
        await chooseLanguage(page, 'en');
        await same('en', 'decided', 'English, decided');
        // In the middle of a roll: the lesson goes on, in the other language.
        await setSpeed(page, 30);
        await page.click('#Command2');
        await page.waitFor(() => window.korvanto.state().step > 3);
        await chooseLanguage(page, 'ja');
        assert.ok((await state(page)).playing, 'still rolling');
        await same('ja', 'decided', 'Japanese mid-roll');
        await chooseLanguage(page, 'en');
        await same('en', 'decided', 'English mid-roll');
        assert.ok((await state(page)).playing, 'still rolling');
        await click(page, '#Command3');
      }
    });
}

for (const [ratio, language, needs] of [[1, 'ja', []], [2, 'en', ['deviceScale']]]) {
  test(`any sequence of zoom changes gives the page of a fresh load, in either mode and mid-roll, at ratio ${ratio}`,
    { needs }, async (t) => {
      const page = await openPage(t, { viewport: kViewport, deviceScaleFactor: ratio });
      // Each change, and before it: nothing, deciding (d) or deciding and rolling (r). 250 %
      // is in force as 200 % is, where neither fits: there a change keeps the mode.
      const sequence = [['+'], ['+', 'd'], ['-', 'r'], ['+'], ['+', 'r'], ['+', 'd'], ['+'],
        ['+'], ['0', 'r'], ['-'], ['-', 'd'], ['+'], ['0']];
      const zooms = [1];
      let chosen = 1;
      const steps = [0.75, 1, 1.25, 1.5, 1.75, 2, 2.5, 3];
      for (const [key] of sequence) {
        const i = steps.indexOf(chosen);
        chosen = key === '0' ? 1 : steps[Math.max(0, Math.min(steps.length - 1, i + (key === '+' ? 1 : -1)))];
        zooms.push(chosen);
      }
      const fresh = await freshPages(page, [language], [...new Set(zooms)]);
      await freshLoad(page, language, 1);
      for (const [n, [key, before]] of sequence.entries()) {
        if (before) {
          await click(page, '#Command3');
          await decide(page);
        }
        if (before === 'r') {
          await setSpeed(page, 30);
          await page.click('#Command2');
          await page.waitFor(() => window.korvanto.state().step > 3);
        }
        const zoomBefore = await page.evaluate(() => window.korvanto.pageZoom.zoom);
        const modeBefore = (await state(page)).mode;
        await page.press(kZoomKeys[key]);
        await idle(page);
        const now = await page.evaluate(() => window.korvanto.pageZoom);
        const zoom = zooms[n + 1];
        assert.equal(now.chosen, zoom, `step ${n}`);
        // A new zoom in force is a new picture, which resets the lesson; the same one keeps it.
        const mode = now.zoom === zoomBefore ? modeBefore : 'setup';
        assert.equal((await state(page)).mode, mode, `step ${n}`);
        assert.deepEqual(await formOf(page), fresh[`${language} ${zoom}`][mode],
          `step ${n}: ${key} to ${zoom}`);
      }
    });
}

test('the reset button 初期画面へ is 89 × 33 at (8, 40) in Japanese, 7 pixels before 扇形の決定', {}, async (t) => {
  const page = await openPage(t);
  const [reset, decide] = await page.evaluate(() => ['Command3', 'Command1'].map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [r.left, r.top, r.width, r.height];
  }));
  assert.deepEqual(reset, [8, 40, 89, 33]);
  assert.equal(decide[0] - (reset[0] + reset[2]), 7);
});

// The classic boxes of the captioned controls, at zoom 1.
const kClassic = {
  Command3: [8, 40, 89, 33], Command1: [104, 40, 121, 33], Command4: [240, 40, 81, 33],
  Command5: [600, 40, 89, 33], Command2: [696, 40, 121, 33], Option1_0: [8, 80, 97, 17],
  Option1_1: [8, 96, 121, 17], Option1_2: [8, 112, 121, 17], Option1_3: [8, 128, 121, 17],
  Check1_3: [240, 80, 97, 17], Check1_1: [344, 80, 97, 17], Check1_2: [448, 80, 97, 17],
  Check1_0: [552, 80, 97, 17],
};

for (const [language, locale] of [['ja', 'ja-JP'], ['en', 'en-US']]) {
  test(`a caption wider than its box widens it to the right only, as this browser renders it: ${language}`,
    {}, async (t) => {
      const page = await openPage(t, { locale, viewport: { width: 1280, height: 720 } });
      let widened = 0;
      for (const zoom of [1, 1.5]) {
        if (zoom !== 1) {
          await page.press('Control+=');
          await page.press('Control+=');
          await idle(page);
        }
        // What each caption needs as the page renders it, and the box it has.
        const controls = await page.evaluate((ids) => {
          const { indicator, captionInset } = window.korvanto.protocol.form;
          return ids.map((id) => {
            const e = document.getElementById(id);
            const hidden = e.hidden;
            e.hidden = false;
            const input = e.querySelector('input');
            const range = document.createRange();
            range.selectNodeContents(e);
            if (input) range.setStartAfter(input);
            const zoom = window.korvanto.pageZoom.zoom;
            const around = input ? (indicator.left + indicator.size + indicator.gap) * zoom
              : 2 * captionInset * zoom;
            const r = e.getBoundingClientRect();
            const out = { id, needs: range.getBoundingClientRect().width + around,
              box: [r.left, r.top, r.width, r.height] };
            e.hidden = hidden;
            return out;
          });
        }, Object.keys(kClassic));
        for (const { id, needs, box } of controls) {
          const classic = kClassic[id].map((v) => Math.round(v * zoom));
          const fits = needs <= classic[2];
          if (!fits) widened += 1;
          assert.deepEqual(box, fits ? classic
            : [classic[0], classic[1], Math.ceil(needs - 1e-6), classic[3]],
          `${id} at ${zoom}: needs ${needs}`);
        }
      }
      if (language === 'en') assert.ok(widened > 0, 'some English caption is wider than its box');
    });
}

// The viewport's device pixels, as the browser shows them, against the page's own picture.
async function shownAsDrawn(page) {
  await page.evaluate(() => { document.getElementById('form').style.visibility = 'hidden'; });
  // The screenshot after a frame has shown the form hidden.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() =>
    requestAnimationFrame(resolve))));
  const screen = decodePng(await page.screenshot());
  const own = decodePng(Buffer.from((await page.evaluate(
    () => window.korvanto.shownPicture().toDataURL('image/png'))).split(',')[1], 'base64'));
  await page.evaluate(() => { document.getElementById('form').style.visibility = ''; });
  let differ = 0;
  let first = null;
  for (let y = 0; y < own.height; y += 1) {
    for (let x = 0; x < own.width; x += 1) {
      const i = (y * screen.width + x) * 4;
      const j = (y * own.width + x) * 4;
      if (screen.rgba[i] !== own.rgba[j] || screen.rgba[i + 1] !== own.rgba[j + 1] ||
          screen.rgba[i + 2] !== own.rgba[j + 2]) {
        differ += 1;
        first = first || `(${x}, ${y}): ${[...screen.rgba.subarray(i, i + 3)]} shown, ` +
          `${[...own.rgba.subarray(j, j + 3)]} drawn`;
      }
    }
  }
  return { screen: [screen.width, screen.height], own: [own.width, own.height], differ, first };
}

for (const [width, height, ratio, needs] of [[820, 1180, 2, ['deviceScale']],
  [1180, 820, 2, ['deviceScale']], [640, 360, 1, []]]) {
  test(`at ${width} × ${height} at ratio ${ratio} the picture is shown at exactly its device pixels`,
    { needs }, async (t) => {
      const page = await openPage(t, { viewport: { width, height }, deviceScaleFactor: ratio });
      const device = [width * ratio, height * ratio];
      for (const screen of ['initial', 'decided']) {
        if (screen === 'decided') {
          await click(page, '#Option1_3');
          await click(page, '#Command1');
          for (const i of [0, 1, 2, 3]) await click(page, `#Check1_${i} input`);
          await page.evaluate(() => window.korvanto.page.events.push({ kind: 'StepBarTo', a: 300 }));
          await idle(page);
        }
        const shown = await shownAsDrawn(page);
        assert.deepEqual([shown.screen, shown.own], [device, device], screen);
        assert.equal(shown.differ, 0, `${screen}: ${shown.differ} pixels differ, first ${shown.first}`);
      }
    });
}

// What another page may have left in the page's keys, each read back at a fresh load that must
// work: the kept value where it is one, the browser's language and 100 % where it is not.
const kMegabytes = 2 << 20;
const kStored = [
  ['korvanto.language', 'x'.repeat(kMegabytes), 'ja', 1],
  ['korvanto.language', '<img src=x onerror="window.hacked = 1">', 'ja', 1],
  ['korvanto.language', 'NaN', 'ja', 1],
  ['korvanto.language', '__proto__', 'ja', 1],
  ['korvanto.language', 'EN', 'ja', 1],
  ['korvanto.language', 'en', 'en', 1],
  ['korvanto.zoom', '9'.repeat(kMegabytes), 'ja', 1],
  ['korvanto.zoom', 'NaN', 'ja', 1],
  ['korvanto.zoom', '1e308', 'ja', 1],
  ['korvanto.zoom', '__proto__', 'ja', 1],
  ['korvanto.zoom', '<b>2</b>', 'ja', 1],
  ['korvanto.zoom', '2.0', 'ja', 1],
  ['korvanto.zoom', '2', 'ja', 2],
];

test('kept values are read back as text, bounded and checked, and leave a working page', {},
  async (t) => {
    const page = await openPage(t, { viewport: { width: 1920, height: 1080 } });
    for (const [key, value, language, zoom] of kStored) {
      const what = `${key} = ${value.length > 40 ? `${value.length} characters` : value}`;
      await page.evaluate((k, v) => {
        localStorage.clear();
        localStorage.setItem(k, v);
      }, key, value);
      await page.reload();
      assert.equal(await page.evaluate((k) => localStorage.getItem(k).length, key), value.length,
        `${what}: stored`);
      assert.deepEqual(await page.evaluate(() => [document.documentElement.lang,
        window.korvanto.pageZoom.chosen, window.hacked === undefined]), [language, zoom, true], what);
      await click(page, '#Option1_2');
      await click(page, '#Command1');
      assert.equal((await state(page)).mode, 'decided', what);
    }
    await page.evaluate(() => localStorage.clear());
  });
