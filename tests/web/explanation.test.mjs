// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// 解説 on the page: what it says at the start and at the end of a roll, that it lies beside the
// picture over nothing and keeps the lesson where it is, ステップへ移動 (Ctrl+G) and the
// presenter's Page Down and Page Up.
import assert from 'node:assert/strict';
import { test, openPage, idle, click, state, pictureHash, setSpeed } from './harness.mjs';

const panelShown = (page) => page.isVisible('#explanation');
const totals = (page) => page.evaluate(() => [...document.querySelectorAll(
  '#explanation .working p.total')].map((p) => p.textContent));
const panelText = (page) => page.evaluate(
  () => document.getElementById('explanation').textContent);
const stepBar = (page) => page.$eval('#HScroll1', (e) => Number(e.getAttribute('aria-valuenow')));
const stepTo = async (page, step) => {
  await page.evaluate((a) => window.korvanto.page.events.push({ kind: 'StepBarTo', a }), step);
  await idle(page);
};
const untilStill = (page) => page.waitFor(() => window.korvanto.idle() &&
  !window.korvanto.state().playing);

async function decide(page, option) {
  await click(page, `#Option1_${option}`);
  await click(page, '#Command1');
}
async function toggleExplanation(page) {
  await page.press('F2');
  await idle(page);
}
async function typeInto(page, text) {
  for (const key of text) await page.press(key);
}
const dialogShown = (page) => page.$eval('#picture-dialog', (e) => e !== null);

test('rolled to the end the explanation gives O\'s path and the area, and no total before', {},
  async (t) => {
    const page = await openPage(t);
    await toggleExplanation(page);
    assert.ok(await panelShown(page));
    assert.match(await panelText(page), /扇形を決定すると/);
    for (const [option, path, area] of [[3, '8π/3', '10π/3'], [2, '3π', '4π'],
      [1, '10π/3', '14π/3'], [0, '4π', '6π']]) {
      await decide(page, option);
      await setSpeed(page, 0);
      assert.match(await panelText(page), /ステップ 0 \/ 360/);
      assert.deepEqual(await totals(page), [], `no total at step 0 (option ${option})`);
      await click(page, '#Command2');
      await untilStill(page);
      const [ofO, ofArea] = await totals(page);
      assert.ok(ofO.includes(`= ${path} ≒`), ofO);
      assert.ok(ofArea.includes(`= ${area} ≒`), ofArea);
      await click(page, '#Command3');
    }
  });

test('opened and closed, in the middle of a roll too, the lesson goes on and the picture is as before',
  {}, async (t) => {
    const page = await openPage(t);
    await decide(page, 3);
    for (const i of [0, 1, 2, 3]) await click(page, `#Check1_${i} input`);
    await stepTo(page, 240);
    const before = await pictureHash(page);
    await toggleExplanation(page);
    assert.ok(await panelShown(page));
    const opened = await state(page);
    assert.equal(opened.mode, 'decided');
    assert.equal(opened.step, 240);
    assert.match(await panelText(page), /第3段階：弧が直線上を転がる/);
    assert.ok(await page.isVisible('#guide'), 'O\'s line drawn over the picture');
    await toggleExplanation(page);
    assert.equal(await panelShown(page), false);
    assert.equal(await page.isVisible('#guide'), false);
    assert.equal(await pictureHash(page), before, 'the same pixels as before it opened');

    // Twice inside the waits of a roll.
    await setSpeed(page, 30);
    await page.evaluate(() => window.korvanto.collectFrames());
    await page.click('#Command5');
    for (let i = 0; i < 2; i += 1) {
      await page.waitFor((n) => window.korvanto.frames().length > n, 5 + 8 * i);
      await page.press('F2');
    }
    await untilStill(page);
    const frames = await page.evaluate(() => window.korvanto.frames());
    assert.deepEqual(frames.filter((f, i) => i === 0 || f !== frames[i - 1]),
      Array.from({ length: 30 }, (_, i) => 241 + i), 'every frame of the phase, no reset');
    assert.equal((await state(page)).mode, 'decided');
    assert.equal(await stepBar(page), 270);
    const rolled = await pictureHash(page);
    await stepTo(page, 0);
    await stepTo(page, 270);
    assert.equal(rolled, await pictureHash(page), 'as step 270 drawn afresh');
  });

// Every visible control and the picture with its guide lie left of the panel, which reaches
// the viewport's right edge.
function underThePanel(page) {
  return page.evaluate(() => {
    const panel = document.getElementById('explanation').getBoundingClientRect();
    const over = [...document.querySelectorAll('#form > *, #picture, #guide')]
      .filter((e) => !e.hidden && e.getClientRects().length > 0)
      .filter((e) => e.getBoundingClientRect().right > panel.left + 0.5).map((e) => e.id);
    if (Math.abs(panel.right - innerWidth) > 0.5) over.push('the panel short of the edge');
    return over;
  });
}

for (const [width, height] of [[829, 412], [1920, 1080]]) {
  for (const scale of [1, 2]) {
    test(`beside the picture at ${width} x ${height} at ratio ${scale} the explanation covers nothing`,
      { needs: scale === 1 ? [] : ['deviceScale'] }, async (t) => {
        const page = await openPage(t, { viewport: { width, height }, deviceScaleFactor: scale });
        for (const zoom of [1, 2]) {
          while (await page.evaluate(() => window.korvanto.pageZoom.chosen) < zoom) {
            await page.press('Control+=');
            await idle(page);
          }
          await decide(page, 0);
          await stepTo(page, 300);
          await toggleExplanation(page);
          assert.ok(await panelShown(page));
          assert.deepEqual(await underThePanel(page), [], `at zoom ${zoom}`);
          assert.equal((await state(page)).step, 300, 'the lesson where it was');
          await toggleExplanation(page);
          await click(page, '#Command3');
        }
      });
  }
}

test('Ctrl+G 300 Enter leaves the step bar at 300, the picture as the bar moved there gives it',
  {}, async (t) => {
    const page = await openPage(t);
    await page.press('Control+g');
    await page.waitFor(() => /扇形を決定してから/.test(
      document.getElementById('picture-notice')?.textContent || ''));
    assert.equal(await dialogShown(page), false, 'no step before the shape is decided');
    await decide(page, 3);
    await page.press('Control+g');
    await page.waitFor(() => document.querySelector('#picture-dialog input') !== null);
    await typeInto(page, '300');
    await page.press('Enter');
    await idle(page);
    assert.equal(await dialogShown(page), false);
    assert.equal(await stepBar(page), 300);
    assert.equal((await state(page)).step, 300);
    const jumped = await pictureHash(page);
    await stepTo(page, 0);
    await stepTo(page, 300);
    assert.equal(await pictureHash(page), jumped);

    // What is not a step is refused in the dialog, which stays open.
    await page.press('Control+g');
    await page.waitFor(() => document.querySelector('#picture-dialog input') !== null);
    for (const [typed, message] of [['abc', '0から360までの整数を入力してください。'],
      ['361', 'ステップは0から360までです。']]) {
      await typeInto(page, typed);
      await page.press('Enter');
      assert.ok(await dialogShown(page), typed);
      assert.equal(await page.textContent('#picture-dialog .problem'), message);
      await page.evaluate(() => document.querySelector('#picture-dialog input').select());
    }
    await page.press('Escape');
    assert.equal(await dialogShown(page), false);
    assert.equal(await stepBar(page), 300);
  });

test('Page Down is a click on Command5 and Page Up one on Command4, and nothing before deciding',
  {}, async (t) => {
    const framesOf = async (p, act) => {
      await p.evaluate(() => window.korvanto.collectFrames());
      await act();
      await untilStill(p);
      return p.evaluate(() => window.korvanto.frames());
    };
    // One page at a time, as every engine's driver allows.
    const byKey = await openPage(t);
    const initial = await pictureHash(byKey);
    assert.deepEqual(await framesOf(byKey, async () => {
      await byKey.press('PageDown');
      await byKey.press('PageUp');
    }), []);
    assert.equal((await state(byKey)).mode, 'setup');
    assert.equal(await pictureHash(byKey), initial);
    await decide(byKey, 3);
    await setSpeed(byKey, 0);
    // From the focused step bar, whose page step they are no longer.
    await byKey.focus('#HScroll1');
    const forward = await framesOf(byKey, () => byKey.press('PageDown'));
    const forwardPicture = await pictureHash(byKey);
    const back = await framesOf(byKey, () => byKey.press('PageUp'));
    await byKey.close();

    const byClick = await openPage(t);
    await decide(byClick, 3);
    await setSpeed(byClick, 0);
    assert.deepEqual(forward, await framesOf(byClick, () => click(byClick, '#Command5')));
    assert.equal(forward[forward.length - 1], 120);
    assert.equal(forwardPicture, await pictureHash(byClick));
    assert.deepEqual(back, await framesOf(byClick, () => click(byClick, '#Command4')));
    assert.equal(back[back.length - 1], 0);
  });
