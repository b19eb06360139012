// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web edition in a browser engine (harness.mjs: Chromium, Firefox or WebKit), offline:
// every test also checks that the page made no network request and logged no error.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { statSync } from 'node:fs';
import {
  test, openPage, idle, state, click, visibleControls, pixel, pictureHash, worldToPixel,
  setSpeed, range, engineName,
} from './harness.mjs';

const kSetupControls = ['Label1', 'Label3', 'Command3', 'Command1', 'Option1_0', 'Option1_1',
  'Option1_2', 'Option1_3'];
const kGround = [74, 174, 129];
const kBlue = [0, 0, 255];
const kWhite = [255, 255, 255];

const decidedControls = (option) => ['Label1', 'Label3', 'Label2', 'Command3', 'Command4',
  'HScroll1', 'Command5', 'Command2', ...(option === null ? [] : [`Option1_${option}`]),
  'Check1_3', 'Check1_1', 'Check1_2', 'Check1_0', 'HScroll2'];

const text2 = (page) => page.$eval('#Text2', (e) => e.value);
const radios = (page) => page.evaluate(() => [...document.querySelectorAll('input[type=radio]')]
  .map((e) => e.checked));

test('the initial screen: ground, ground line and semicircle, and the setup controls', {}, async (t) => {
  // One file, the wasm inside, at most 1 MiB.
  assert.ok(statSync(process.env.KORVANTO_WEB_PAGE).size <= 1 << 20);
  const page = await openPage(t);
  assert.deepEqual(await visibleControls(page), kSetupControls);
  assert.deepEqual(await radios(page), [false, false, false, false]);
  assert.equal(await page.title(), 'Korvanto');
  assert.equal(await page.$eval('html', (e) => e.lang), 'ja');
  assert.match(await page.$eval('link[rel=icon]', (e) => e.href), /^data:image\/svg\+xml,<svg /);
  assert.equal(await page.$eval('#Label3', (e) => e.textContent),
    '点Ａはドラッグし、扇形を変形することができます。');

  // 829 px show x from -1 to 15; the ground line lies at 80 % of the height, row 329.6.
  const s = await state(page);
  assert.equal(s.mode, 'setup');
  assert.deepEqual([s.view.left, s.view.right], [-1, 15]);
  assert.deepEqual(await pixel(page, 400, 380), kGround);
  assert.deepEqual(await pixel(page, 600, 329), [0, 0, 0]);
  assert.deepEqual(await pixel(page, 600, 250), kWhite);
  // The top of the arc about O (2, 0), radius 2: x 155.4, y 226.
  assert.deepEqual(await pixel(page, 155, 226), kBlue);
  // The canvas fills the viewport from its top-left corner.
  assert.deepEqual(await page.$eval('#picture', (c) => [c.width, c.height, c.offsetLeft,
    c.offsetTop]), [829, 412, 0, 0]);
  // Controls where the window has them, in CSS pixels.
  assert.deepEqual(await page.$eval('#Command1', (e) => {
    const r = e.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height];
  }), [104, 40, 121, 33]);
});

test('until a test listens, the lesson reports neither its state nor its frames', {}, async (t) => {
  const page = await openPage(t, { wait: false });
  await page.waitFor(() => window.korvanto && window.korvanto.started === true);
  await page.click('#Command1');
  await page.focus('#HScroll1');
  await page.press('ArrowRight', 3);
  await idle(page);
  assert.equal(await state(page), null);
  await page.evaluate(() => window.korvanto.listen());
  assert.equal((await state(page)).step, 3);
});

test('presets and deciding give the phase boundaries and the decided controls', {}, async (t) => {
  const cases = [
    { option: null, startAngle: 0, rollStartStep: 90, centralAngle: 3.141592653589793, text: '180' },
    { option: 0, startAngle: 0, rollStartStep: 90, centralAngle: 3.141592653589793, text: '180' },
    { option: 1, startAngle: 60, rollStartStep: 150, centralAngle: 2.0943951023931953, text: '120' },
    { option: 2, startAngle: 90, rollStartStep: 180, centralAngle: 1.5707963267948966, text: '90' },
    { option: 3, startAngle: 120, rollStartStep: 210, centralAngle: 1.0471975511965976, text: '60' },
  ];
  const page = await openPage(t);
  for (const c of cases) {
    await click(page, '#Command3');
    if (c.option !== null) await click(page, `#Option1_${c.option}`);
    await click(page, '#Command1');
    const s = await state(page);
    const label = `option ${c.option}`;
    assert.equal(s.mode, 'decided', label);
    assert.equal(s.startAngle, c.startAngle, label);
    assert.equal(s.rollStartStep, c.rollStartStep, label);
    assert.equal(s.centralAngle, c.centralAngle, label);
    assert.equal(await text2(page), c.text, label);
    assert.deepEqual(await visibleControls(page), decidedControls(c.option), label);
    // The hint lies under the step bar's band now.
    assert.notEqual(await page.evaluate(() => document.elementFromPoint(400, 56).id), 'Label3');
  }
});

test('a roll at delay 0 draws every frame from 1 to 360', {}, async (t) => {
  const page = await openPage(t);
  await click(page, '#Command1');
  await setSpeed(page, 0);
  await page.evaluate(() => window.korvanto.collectFrames());
  await click(page, '#Command2');
  assert.deepEqual(await page.evaluate(() => window.korvanto.frames()), range(1, 360));
  assert.equal(await page.$eval('#HScroll1', (e) => e.getAttribute('aria-valuenow')), '360');
  assert.equal((await state(page)).step, 1);
});

test('a press during a wait runs its roll nested in it; the outer roll then goes on', {}, async (t) => {
  const page = await openPage(t);
  await click(page, '#Command1');  // the semicircle: １回転がす from 0 rolls to 90
  await setSpeed(page, 5);
  await page.evaluate(() => window.korvanto.collectFrames());
  await page.click('#Command5');
  await page.waitFor(() => window.korvanto.frames().length >= 10);
  await page.click('#Command2');
  await idle(page);
  // Outer 0..k (0 is on screen already), inner k..360 (最後まで転がす starts at the bar's value,
  // k, shown already too), then step = 1 and the outer loop goes on from 2 to its own bound 90.
  assert.deepEqual(await page.evaluate(() => window.korvanto.frames()),
    [...range(1, 360), ...range(2, 90)]);
  assert.equal((await state(page)).step, 91);
});

test('presses nested forty deep in waits unwind, and a reset ends them all', {}, async (t) => {
  const page = await openPage(t);
  await click(page, '#Command1');
  await page.evaluate(() => window.korvanto.page.bars.speed.show(30));
  // Each press lands in the wait of the roll before it: the rolls keep moving the step.
  for (let i = 0; i < 40; i += 1) {
    const step = (await state(page)).step;
    await page.click(i % 2 ? '#Command4' : '#Command2');
    await page.waitFor((n) => window.korvanto.state().step !== n, step);
  }
  await click(page, '#Command3');
  const s = await state(page);
  assert.equal(s.mode, 'setup');
  assert.equal(s.playing, false);
});

test('初期画面へ in the middle of a roll brings back the initial screen', {}, async (t) => {
  const page = await openPage(t);
  const initial = await pictureHash(page);
  await click(page, '#Option1_2');
  await click(page, '#Command1');
  await setSpeed(page, 5);
  await page.evaluate(() => window.korvanto.collectFrames());
  await page.click('#Command2');
  await page.waitFor(() => window.korvanto.frames().length >= 20);
  await page.click('#Command3');
  await idle(page);
  const s = await state(page);
  assert.equal(s.mode, 'setup');
  assert.equal(s.playing, false);
  assert.equal(s.step, 0);
  assert.deepEqual(await visibleControls(page), kSetupControls);
  assert.equal(await pictureHash(page), initial);
  assert.equal(await page.$eval('#Text1', (e) => e.value), '0');
});

test('a touch drag of A to 45 degrees decides 45 degrees', { needs: ['touch'] }, async (t) => {
  const page = await openPage(t, { hasTouch: true });
  const start = await worldToPixel(page, 4, 0);
  await page.touch('start', [{ x: start.x, y: start.y - 1 }]);
  for (let a = 0.5; a <= 45.5; a += 5) {
    const r = (a * Math.PI) / 180;
    await page.touch('move', [await worldToPixel(page, 2 + 2 * Math.cos(r), 2 * Math.sin(r))]);
  }
  await page.touch('end', []);
  await idle(page);
  const dragged = await state(page);
  const t45 = Math.PI / 4;
  assert.ok(Math.abs(dragged.a[0] - (2 + 2 * Math.cos(t45))) < 1e-12, `A ${dragged.a}`);
  assert.ok(Math.abs(dragged.a[1] - 2 * Math.sin(t45)) < 1e-12, `A ${dragged.a}`);
  assert.deepEqual((await visibleControls(page)).filter((id) => id.startsWith('Option')),
    ['Option1_0', 'Option1_1', 'Option1_2', 'Option1_3']);
  await page.tap('#Command1');
  await page.waitFor(() => window.korvanto.state().mode === 'decided');
  await idle(page);
  const s = await state(page);
  assert.equal(s.mode, 'decided');
  assert.ok(Math.abs(s.startAngle - 45) < 1e-9, `startAngle ${s.startAngle}`);
  assert.equal(await text2(page), '135');
  // A dragged shape keeps no option button.
  assert.deepEqual(await visibleControls(page), decidedControls(null));
  // The page itself did not scroll or zoom under the finger.
  assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
});

test('a viewport resize is a window resize: back to the initial screen, fitted anew', {}, async (t) => {
  const page = await openPage(t);
  await click(page, '#Option1_1');
  await click(page, '#Command1');
  await page.focus('#HScroll1');
  for (let i = 0; i < 30; i += 1) await page.press('ArrowRight');
  await idle(page);
  assert.equal((await state(page)).step, 30);
  await page.resize(1000, 500);
  await page.waitFor(() => document.getElementById('picture').width === 1000);
  await idle(page);
  const s = await state(page);
  assert.equal(s.mode, 'setup');
  assert.equal(s.step, 0);
  assert.deepEqual([s.view.left, s.view.right], [-1, 15]);
  assert.deepEqual(await visibleControls(page), kSetupControls);
  assert.deepEqual(await radios(page), [false, false, false, false]);
  // Ground line at 80 % of 500.
  assert.deepEqual(await pixel(page, 900, 400), [0, 0, 0]);
  assert.deepEqual(await pixel(page, 900, 450), kGround);
  assert.deepEqual(await pixel(page, 900, 380), kWhite);
});

test('without WebAssembly the page says so in Japanese', { needs: ['initScript'] }, async (t) => {
  const page = await openPage(t, {
    wait: false, initScript: () => { delete window.WebAssembly; },
  });
  await page.waitFor(() => !document.getElementById('no-wasm').hidden);
  assert.match(await page.$eval('#no-wasm', (e) => e.textContent), /WebAssembly に対応していない/);
  assert.equal(await page.$eval('#form', (e) => e.getClientRects().length > 0), false);
});

// The same drawing as the desktop: every surface call of choosing, deciding and showing each
// step, in the page and in a native run of the lesson.
const scenarios = [
  { name: 'preset 0', args: ['preset', '0'] },
  { name: 'preset 1', args: ['preset', '1'] },
  { name: 'preset 2', args: ['preset', '2'] },
  { name: 'preset 3', args: ['preset', '3'] },
  // The native run drags through points between pixels.
  { name: 'A dragged to 19 degrees', args: ['drag', '19'], needs: ['subpixelPointer'] },
];
for (const scenario of scenarios) {
  test(`the page draws what the native lesson draws: ${scenario.name}`,
    { needs: scenario.needs }, async (t) => {
    const native = execFileSync(process.env.KORVANTO_LESSON_RECORDER, scenario.args,
      { maxBuffer: 1 << 28 }).toString();
    const page = await openPage(t);
    await page.evaluate(() => window.korvanto.startRecording());
    if (scenario.args[0] === 'preset') {
      await click(page, `#Option1_${scenario.args[1]}`);
    } else {
      const degrees = Number(scenario.args[1]);
      const start = await worldToPixel(page, 4, 0);
      await page.mouse.move(start.x, start.y - 1);
      await page.mouse.down();
      const angles = [...range(0, degrees - 1, 5), degrees];
      for (const a of angles) {
        const r = ((a + 0.5) * Math.PI) / 180;
        const p = await worldToPixel(page, 2 + 2 * Math.cos(r), 2 * Math.sin(r));
        await page.mouse.move(p.x, p.y);
        await idle(page);  // each move on its own, as the native run makes them
      }
      await page.mouse.up();
      await idle(page);
    }
    await click(page, '#Command1');
    await page.focus('#HScroll1');
    await page.press('ArrowRight', 360);
    await idle(page);
    const log = await page.evaluate(() => window.korvanto.takeRecording());
    if (log !== native) {
      const a = log.split('\n');
      const b = native.split('\n');
      const i = a.findIndex((line, n) => line !== b[n]);
      assert.fail(`first difference at call ${i}:\n page:   ${a[i]}\n native: ${b[i]}`);
    }
    assert.ok(native.split('\n').length > 360 * 20);
  });
}

test('keyboard: the tab order and the accessible names of the decided mode', {}, async (t) => {
  const page = await openPage(t);
  await click(page, '#Option1_2');
  await click(page, '#Command1');
  const names = await page.evaluate(() => ['HScroll1', 'HScroll2'].map((id) => {
    const e = document.getElementById(id);
    return [e.getAttribute('role'), e.getAttribute('aria-label'), e.getAttribute('aria-valuemin'),
      e.getAttribute('aria-valuemax'), e.getAttribute('aria-valuenow')];
  }));
  assert.deepEqual(names, [['scrollbar', 'ステップ', '0', '360', '0'],
    ['scrollbar', 'スピード', '0', '30', '15']]);
  // Space on a focused button presses it: 最後まで転がす at delay 15 rolls on. (Before the
  // tabbing: once the last Tab has taken the keys to the browser, headless Firefox keeps them.)
  await page.focus('#Command2');
  await page.press('Space');
  await page.waitFor(() => window.korvanto.state().step > 3);
  // From the first control: where Tab starts with nothing focused differs between engines
  // (Firefox goes on from where the hidden 扇形の決定 lies in the markup).
  await page.focus('#Command2');
  const order = ['Command2'];
  for (let i = 1; i < 12; i += 1) {
    await page.press('Tab');
    order.push(await page.evaluate(() => {
      const e = document.activeElement;
      return e.closest('label') ? e.closest('label').id : e.id;
    }));
  }
  // After the last control the focus leaves the page, or in WebKit's MiniBrowser comes round.
  if (engineName === 'webkit' && order[11] === 'Command2') order[11] = '';
  assert.deepEqual(order, ['Command2', 'HScroll1', 'Command3', 'Command4', 'Command5',
    'Option1_2', 'Check1_0', 'Check1_1', 'Check1_2', 'Check1_3', 'HScroll2', '']);
  await click(page, '#Command3');
  assert.equal((await state(page)).mode, 'setup');
});

test('the picture is drawn at the device pixel ratio', { needs: ['deviceScale'] }, async (t) => {
  const page = await openPage(t, { deviceScaleFactor: 2 });
  // (its size as shown: from a million device pixels the picture is shown in tiles, and
  // #picture is then one pixel)
  assert.deepEqual(await page.evaluate(() => {
    const shown = window.korvanto.shownPicture();
    return [shown.width, shown.height, document.getElementById('picture').style.width];
  }), [1658, 824, '829px']);
  assert.deepEqual(await pixel(page, 800, 760), kGround);
  assert.deepEqual(await pixel(page, 310, 452), kBlue);  // the top of the arc, twice as far out
});

// Only large pictures are shown in tiles; tiled, the same frames must give the same pixels.
test('a picture shown in tiles has the pixels of one canvas', {}, async (t) => {
  const page = await openPage(t);
  const frames = async () => {
    await page.evaluate(async () => {
      const k = window.korvanto;
      const push = async (event) => {
        k.page.events.push(event);
        while (!k.idle()) await new Promise((resolve) => setTimeout(resolve, 0));
      };
      await push({ kind: 'Option1', a: 3 });
      document.querySelector('#Option1_3 input').checked = true;
      await push({ kind: 'Press', a: 0 });
      for (const i of [0, 1, 2, 3]) {
        const box = document.querySelector(`#Check1_${i} input`);
        if (!box.checked) box.click();
      }
      await push({ kind: 'StepBarTo', a: 200 });
    });
    const hashes = [await pictureHash(page)];
    await page.evaluate(async () => {
      window.korvanto.page.events.push({ kind: 'StepBarTo', a: 360 });
    });
    await idle(page);
    hashes.push(await pictureHash(page));
    return hashes;
  };
  const whole = await frames();
  await page.evaluate(() => {
    window.korvanto.page.surface.tiledFrom = 0;
    window.korvanto.page.events.push({ kind: 'Resize' });
  });
  await idle(page);
  assert.ok(await page.evaluate(() => window.korvanto.page.surface.tiles.length) > 1);
  assert.deepEqual(await frames(), whole);
});

// Random learners: clicks, keys, drags and resizes in any order, nested in rolls, from fixed
// seeds. The page must never throw or log an error, and must end in a state it can show.
for (const seed of [1, 2, 3]) {
  test(`a storm of actions never breaks the page (seed ${seed})`, {}, async (t) => {
    const page = await openPage(t, { hasTouch: false });
    let x = seed * 2654435761 % 4294967296;
    const random = () => {
      x = (x * 1664525 + 1013904223) % 4294967296;
      return x / 4294967296;
    };
    const pick = (list) => list[Math.floor(random() * list.length)];
    const keys = ['ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End', 'Tab', 'Space',
      'Enter'];
    await page.evaluate(() => window.korvanto.page.bars.speed.show(5));
    for (let i = 0; i < 120; i += 1) {
      const shown = await visibleControls(page);
      const r = random();
      if (r < 0.45) {
        const id = pick(shown.filter((c) => !c.startsWith('Label') && c !== 'HScroll2'));
        if (id) await page.click(`#${id}`, 2000).catch(() => {});
      } else if (r < 0.7) {
        await page.press(pick(keys));
      } else if (r < 0.9) {
        const w = await page.evaluate(() => [innerWidth, innerHeight]);
        await page.mouse.move(random() * w[0], 150 + random() * (w[1] - 150));
        await page.mouse.down();
        for (let j = 0; j < 5; j += 1) {
          await page.mouse.move(random() * w[0], 100 + random() * (w[1] - 100));
        }
        await page.mouse.up();
      } else {
        await page.resize(300 + Math.floor(random() * 900), 200 + Math.floor(random() * 500));
      }
      // The speed bar stays fast, so that the storm does not wait on slow rolls.
      if (await page.evaluate(() => window.korvanto.page.bars.speed.value > 5)) {
        await page.evaluate(() => window.korvanto.page.bars.speed.show(5));
      }
    }
    await page.waitFor(() => window.korvanto.idle(), null, { timeout: 60000 });
    const s = await state(page);
    assert.ok(s.step >= -1 && s.step <= 361, `step ${s.step}`);
    assert.equal(s.playing, false);
    const bar = Number(await page.$eval('#HScroll1', (e) => e.getAttribute('aria-valuenow')));
    assert.ok(bar >= 0 && bar <= 360);
    // And it still works: a reset brings the initial controls back.
    await click(page, '#Command3');
    assert.deepEqual(await visibleControls(page), kSetupControls);
  });
}

test('scroll bars: a thumb drag shows its step on release; arrows and track step', {}, async (t) => {
  const page = await openPage(t);
  await click(page, '#Command1');
  await page.evaluate(() => window.korvanto.collectFrames());
  // The thumb, at step 0, lies at the track's left end.
  const thumb = await page.$eval('#HScroll1 .track', (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.left + 8, y: r.top + r.height / 2 };
  });
  await page.mouse.move(thumb.x, thumb.y);
  await page.mouse.down();
  for (let dx = 10; dx <= 120; dx += 10) await page.mouse.move(thumb.x + dx, thumb.y);
  assert.deepEqual(await page.evaluate(() => window.korvanto.frames()), [], 'nothing while held');
  await page.mouse.up();
  await idle(page);
  const frames = await page.evaluate(() => window.korvanto.frames());
  assert.equal(frames.length, 1, `one frame on release: ${frames}`);
  const released = frames[0];
  assert.ok(released > 100 && released < 260, `released at ${released}`);
  // The right arrow: one step; the track right of the thumb: one page step (also 1).
  const bar = await page.$eval('#HScroll1', (e) => {
    const r = e.getBoundingClientRect();
    return { right: r.right - 8, y: r.top + r.height / 2, trackX: r.right - 30 };
  });
  await click(page, '#HScroll1 .arrow:last-child');
  await page.mouse.click(bar.trackX, bar.y);
  await idle(page);
  assert.equal((await state(page)).step, released + 2);
  // The speed bar: 15, its right arrow goes 10 toward 0 at the right end, its left arrow back.
  const speed = () => page.evaluate(() => window.korvanto.page.bars.speed.value);
  assert.equal(await speed(), 15);
  await page.click('#HScroll2 .arrow:last-child');
  assert.equal(await speed(), 5);
  await page.click('#HScroll2 .arrow:last-child');
  assert.equal(await speed(), 0);
  await page.click('#HScroll2 .arrow:first-child');
  assert.equal(await speed(), 10);
});

// The step bar's track and thumb as painted, across the bar's middle: a colour for each CSS
// pixel of the track.
const stepBarFace = (page) => page.$eval('#HScroll1 .face', (face) => {
  const cssWidth = face.getBoundingClientRect().width;
  const copy = Object.assign(document.createElement('canvas'), { width: face.width, height: face.height });
  const ctx = copy.getContext('2d', { willReadFrequently: true });
  ctx.drawImage(face, 0, 0);
  const data = ctx.getImageData(0, 0, face.width, face.height).data;
  const row = Math.floor(face.height / 2) * face.width;
  return Array.from({ length: Math.floor(cssWidth) }, (_, x) => {
    const i = (row + Math.floor((x + 0.5) * face.width / cssWidth)) * 4;
    return `${data[i]},${data[i + 1]},${data[i + 2]}`;
  });
});

for (const [ratio, needs] of [[1, []], [2, ['deviceScale']]]) {
test(`scroll bars: the thumb is painted where the value puts it, darker while held, at ratio ${ratio}`, { needs }, async (t) => {
  const page = await openPage(t, { deviceScaleFactor: ratio });
  await click(page, '#Command1');
  await page.evaluate(() => window.korvanto.page.events.push({ kind: 'StepBarTo', a: 180 }));
  await idle(page);
  const face = await stepBarFace(page);
  const thumb = '194,194,194';
  const shown = face.map((c, x) => (c === thumb ? x : -1)).filter((x) => x >= 0);
  // Half the room, which is the track less the thumb's 17 pixels, and 15 pixels inside its edge.
  const at = Math.round((face.length - 17) / 2);
  assert.deepEqual([shown[0], shown.at(-1)], [at + 1, at + 15]);
  assert.equal(face[at - 2], '230,230,230');
  assert.equal(face[at], '166,166,166');
  // Held, the thumb darkens; released where it was, it asks for the step it shows.
  const box = await page.$eval('#HScroll1 .track', (e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, y: r.top + r.height / 2 };
  });
  await page.mouse.move(box.left + at + 8, box.y);
  await page.mouse.down();
  assert.equal((await stepBarFace(page))[at + 8], '168,168,168');
  await page.mouse.up();
  await idle(page);
  assert.equal((await stepBarFace(page))[at + 8], thumb);
  assert.equal((await state(page)).step, 180);
});
}

test('leaving the page in the middle of a roll raises no error', {}, async (t) => {
  const page = await openPage(t);
  await click(page, '#Command1');
  await setSpeed(page, 30);
  await page.click('#Command2');
  await page.waitFor(() => window.korvanto.state().step > 5);
  await page.reload();
  assert.equal((await state(page)).mode, 'setup');
});

// What a language changes on the page: the captions, and the boxes of the controls shown.
const captionsAndBoxes = (page) => page.evaluate(() => {
  const shown = [...document.querySelectorAll('#form > *')]
    .filter((e) => !e.hidden && e.getClientRects().length > 0 && e.id !== 'Label3');
  return shown.map((e) => {
    const input = e.querySelector('input');
    const range = document.createRange();
    range.selectNodeContents(e);
    if (input) range.setStartAfter(input);
    const box = e.getBoundingClientRect();
    const text = range.getBoundingClientRect();
    return { id: e.id, caption: e.textContent, box: [box.left, box.top, box.right, box.bottom],
      // The caption's right end stays inside its box, and the box inside the viewport.
      whole: text.right <= box.right + 0.5 && box.right <= window.innerWidth };
  });
});

// How deep two boxes reach into each other: neighbours share a pixel at most.
const depth = (a, b) => Math.max(0, Math.min(Math.min(a[2], b[2]) - Math.max(a[0], b[0]),
  Math.min(a[3], b[3]) - Math.max(a[1], b[1])));

// The captions and boxes of a fresh page in `locale`, on the initial screen and decided.
async function captionsOfBothScreens(t, locale) {
  const page = await openPage(t, { locale });
  const lang = await page.$eval('html', (e) => e.lang);
  const initial = await captionsAndBoxes(page);
  const names = await page.evaluate(() => ['#Command1', '#HScroll1'].map((s) => {
    const e = document.querySelector(s);
    return [e.textContent, e.getAttribute('aria-label')];
  }));
  await click(page, '#Option1_1');
  await click(page, '#Command1');
  const decided = await captionsAndBoxes(page);
  await page.close();
  return { lang, names, screens: [initial, decided] };
}

test('in an English browser every caption is English, whole, and covers no other control', {}, async (t) => {
  const japanese = await captionsOfBothScreens(t, 'ja-JP');
  const english = await captionsOfBothScreens(t, 'en-US');
  assert.equal(english.lang, 'en');
  assert.equal(english.names[0][0], 'Decide shape');
  assert.equal(english.names[1][1], 'Step');
  for (const [screen, en] of english.screens.entries()) {
    const ja = japanese.screens[screen];
    assert.deepEqual(en.map((c) => c.id), ja.map((c) => c.id));
    for (const [i, c] of en.entries()) {
      if (!c.id.startsWith('HScroll')) assert.notEqual(c.caption, ja[i].caption, c.id);
      assert.ok(c.whole, `${c.id} "${c.caption}" is cut off`);
      // Grown only to the right.
      assert.deepEqual([c.box[0], c.box[1]], [ja[i].box[0], ja[i].box[1]], c.id);
      for (const [j, d] of en.entries()) {
        if (j <= i) continue;
        assert.ok(depth(c.box, d.box) <= depth(ja[i].box, ja[j].box), `${c.id} over ${d.id}`);
      }
    }
  }
});

test('the menu\'s language overrides the browser\'s, at once, and survives a reload', {}, async (t) => {
  const page = await openPage(t);
  await click(page, '#Command1');
  await click(page, '#Command5');
  const before = await state(page);
  // From the keyboard: Shift+F10 opens the menu wherever the focus is.
  await page.press('Shift+F10');
  assert.equal(await page.isVisible('#picture-menu'), true);
  assert.equal(await page.textContent('#picture-menu .title'), '言語 / Language');
  await page.click('#picture-menu button[lang=en]');
  await idle(page);
  assert.equal(await page.isVisible('#picture-menu'), false);
  assert.equal(await page.$eval('#Command2', (e) => e.textContent), 'Roll to end');
  assert.equal(await page.$eval('html', (e) => e.lang), 'en');
  // The lesson stays where it was.
  const after = await state(page);
  assert.deepEqual([after.mode, after.step], [before.mode, before.step]);

  await page.reload();
  assert.equal(await page.$eval('#Command1', (e) => e.textContent), 'Decide shape');
  await page.press('Shift+F10');
  assert.equal(await page.textContent('#picture-menu .title'), 'Language / 言語');
  assert.equal(await page.$eval('#picture-menu button[lang=en]',
    (e) => e.getAttribute('aria-checked')), 'true');
  await page.click('#picture-menu button[lang=ja]');
  assert.equal(await page.$eval('#Command1', (e) => e.textContent), '扇形の決定');
  // Escape closes it.
  await page.press('Shift+F10');
  assert.equal(await page.isVisible('#picture-menu'), true);
  await page.press('Escape');
  assert.equal(await page.isVisible('#picture-menu'), false);
});

test('a right click on the picture opens its menu', { needs: ['contextClick'] }, async (t) => {
  const page = await openPage(t);
  await click(page, '#Command1');
  const before = await state(page);
  // Away from the figure, so that the press moves nothing.
  await page.mouse.contextClick(700, 250);
  assert.equal(await page.isVisible('#picture-menu'), true);
  await page.click('#picture-menu button[lang=en]');
  await idle(page);
  assert.equal(await page.isVisible('#picture-menu'), false);
  assert.equal(await page.$eval('#Command2', (e) => e.textContent), 'Roll to end');
  const after = await state(page);
  assert.deepEqual([after.mode, after.step], [before.mode, before.step]);
});

test('without WebAssembly the message is given in every language', { needs: ['initScript'] }, async (t) => {
  const page = await openPage(t, {
    wait: false, locale: 'en-US', initScript: () => { delete window.WebAssembly; },
  });
  await page.waitVisible('#no-wasm');
  const text = await page.textContent('#no-wasm');
  assert.match(text, /WebAssembly に対応していない/);
  assert.match(text, /does not support WebAssembly/);
});

test('a finger held still on the picture opens its menu', { needs: ['touch'] }, async (t) => {
  const page = await openPage(t, { hasTouch: true });
  await page.touch('start', [{ x: 700, y: 250 }]);
  await page.waitVisible('#picture-menu', { timeout: 3000 });
  await page.touch('end', []);
  await page.tap('#picture-menu button[lang=en]');
  assert.equal(await page.$eval('#Label1', (e) => e.textContent),
    'Roll the sector along the line without slipping.');
  assert.equal(await page.isVisible('#picture-menu'), false);
});
