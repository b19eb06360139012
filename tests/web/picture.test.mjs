// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture's menu on the page, in headless Chromium: its commands by their keys and from
// the menu, the worksheet they give, the same as the desktop's, and the presentation zoom.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { launch, openPage, idle, click, state } from './harness.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

const kEntries = ['画像をコピー Ctrl+C', '画像を保存… Ctrl+S', '印刷… Ctrl+P', '全画面表示 F11',
  '拡大 Ctrl+=', '縮小 Ctrl+-', '100% Ctrl+0', 'このプログラムについて F1'];

const menuEntries = (page) => page.$$eval('#picture-menu [role=menuitem]',
  (items) => items.map((i) => [...i.children].map((c) => c.textContent).join(' ')));
const menuShown = (page) => page.$eval('#picture-menu', (m) => !m.hidden);

// The 60° sector at step 300 with every trail, as the worksheet of the tests.
async function sixtyDegreesAtStep300(page) {
  await click(page, '#Option1_3');
  await click(page, '#Command1');
  for (const i of [0, 1, 2, 3]) await click(page, `#Check1_${i} input`);
  await page.evaluate(() => events.push({ kind: 20, a: 300 }));  // the step bar to 300
  await idle(page);
  assert.equal((await state(page)).step, 300);
}

// The chunks of a PNG, each with whether its CRC is right.
function pngChunks(bytes) {
  const crc32 = (data) => {
    let crc = 0xffffffff;
    for (const byte of data) {
      crc ^= byte;
      for (let k = 0; k < 8; k += 1) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
    }
    return (crc ^ 0xffffffff) >>> 0;
  };
  const chunks = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const data = bytes.subarray(at + 8, at + 8 + length);
    const crcOk = bytes.readUInt32BE(at + 8 + length) === crc32(bytes.subarray(at + 4, at + 8 + length));
    chunks.push({ type, data, crcOk });
    at += 12 + length;
  }
  return chunks;
}

// Width and height of a PNG, from its header.
function pngSize(bytes) {
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

test('a right click on the picture opens the menu, with the desktop\'s entries and keys',
  async (t) => {
    const page = await openPage(browser, t);
    await page.mouse.click(700, 300, { button: 'right' });
    assert.ok(await menuShown(page));
    assert.deepEqual(await menuEntries(page), kEntries);
    // A click elsewhere closes it; a right click on a control opens nothing.
    await page.mouse.click(10, 300);
    assert.equal(await menuShown(page), false);
    await page.click('#Command1', { button: 'right' });
    assert.equal(await menuShown(page), false);
  });

test('a finger held still on the picture opens the menu', async (t) => {
  const page = await openPage(browser, t, { hasTouch: true });
  const cdp = await page.context().newCDPSession(page);
  const at = [{ x: 700, y: 300 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at });
  await page.waitForTimeout(800);
  assert.ok(await menuShown(page));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  assert.ok(await menuShown(page), 'the menu stays when the finger leaves');
});

test('Ctrl+S and the menu download the worksheet as PNG or SVG, named after shape and step',
  async (t) => {
    const page = await openPage(browser, t);
    await sixtyDegreesAtStep300(page);

    // By the key, PNG with its caption: three times the resolution of the cropped picture.
    await page.keyboard.press('Control+s');
    await page.waitForSelector('#picture-dialog');
    assert.match(await page.textContent('#picture-dialog'), /中心角60°・ステップ300/);
    let [download] = await Promise.all([page.waitForEvent('download'),
      page.click('#picture-dialog .go')]);
    assert.equal(download.suggestedFilename(), 'korvanto-60deg-step300.png');
    const png = readFileSync(await download.path());
    const [width, height] = pngSize(png);
    // At 288 dpi, and still a PNG every chunk of which checks.
    const chunks = pngChunks(png);
    assert.deepEqual(chunks.map((c) => c.type).slice(0, 2), ['IHDR', 'pHYs']);
    assert.ok(chunks.every((c) => c.crcOk), 'every chunk\'s CRC');
    const phys = chunks[1].data;
    assert.deepEqual([phys.readUInt32BE(0), phys.readUInt32BE(4), phys[8]], [11340, 11340, 1]);
    assert.deepEqual(await page.evaluate(async (b64) => {
      const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      return [image.width, image.height];
    }, png.toString('base64')), [width, height]);
    const svg = await page.evaluate(() => window.korvanto.pictureMenu.svg(true));
    const box = svg.match(/viewBox="0 0 (\d+) (\d+)"/);
    assert.deepEqual([width, height], [Number(box[1]) * 3, Number(box[2]) * 3]);

    // From the menu, SVG: the very document the desktop writes for the same lesson.
    await page.mouse.click(700, 380, { button: 'right' });
    await page.click('#picture-menu [data-command=save]');
    await page.check('#picture-dialog input[value=svg]');
    [download] = await Promise.all([page.waitForEvent('download'),
      page.click('#picture-dialog .go')]);
    assert.equal(download.suggestedFilename(), 'korvanto-60deg-step300.svg');
    const saved = readFileSync(await download.path()).toString();
    const native = execFileSync(process.env.KORVANTO_WORKSHEET_WRITER, ['3', '300']).toString();
    assert.equal(saved, native);
    assert.match(saved, /<text [^>]*>中心角60°・ステップ300<\/text>/);
  });

test('Ctrl+C puts the picture on the clipboard as a PNG, or says why it cannot', async (t) => {
  const page = await openPage(browser, t);
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.keyboard.press('Control+c');
  await page.waitForFunction(() => document.getElementById('picture-notice')?.textContent);
  assert.equal(await page.textContent('#picture-notice'), '画像をコピーしました。');
  const copied = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    const blob = await item.getType('image/png');
    const image = await createImageBitmap(blob);
    return [image.width, image.height];
  });
  assert.deepEqual(copied, await page.$eval('#picture', (c) => [c.width, c.height]));

  // Without the asynchronous clipboard, a clear message.
  await page.evaluate(() => { window.ClipboardItem = undefined; });
  await page.mouse.click(700, 300, { button: 'right' });
  await page.click('#picture-menu [data-command=copy]');
  await page.waitForFunction(
    () => /コピーできません/.test(document.getElementById('picture-notice').textContent));
});

test('Ctrl+P prints the picture alone, drawn, in its colours, on A4 landscape', async (t) => {
  const page = await openPage(browser, t);
  await sixtyDegreesAtStep300(page);
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => { window.printed += 1; };
  });
  await page.keyboard.press('Control+p');
  await page.waitForFunction(() => window.printed === 1);
  const image = await page.$eval('#print-view img', (i) => i.src);
  assert.match(decodeURIComponent(image), /^data:image\/svg\+xml;charset=utf-8,<\?xml/);
  assert.match(decodeURIComponent(image), /中心角60°・ステップ300/);
  await page.emulateMedia({ media: 'print' });
  assert.equal(await page.isVisible('#form'), false);
  assert.equal(await page.isVisible('#picture'), false);
  assert.ok(await page.isVisible('#print-view img'));
  const style = await page.$eval('#print-view',
    (v) => getComputedStyle(v).printColorAdjust || getComputedStyle(v).webkitPrintColorAdjust);
  assert.equal(style, 'exact');
  // The menu's entry does the same.
  await page.emulateMedia({ media: 'screen' });
  await page.mouse.click(700, 300, { button: 'right' });
  await page.click('#picture-menu [data-command=print]');
  await page.waitForFunction(() => window.printed === 2);
});

test('F1 and the menu show the name, version, licence and a short guide; Esc closes',
  async (t) => {
    const page = await openPage(browser, t);
    await page.keyboard.press('F1');
    const text = await page.textContent('#picture-dialog');
    for (const needed of ['Korvanto 1.', 'GPL-3.0-or-later', '扇形の決定',
      '点Ａをマウスまたは指でドラッグ', '全画面表示は形を決める前に']) {
      assert.ok(text.includes(needed), needed);
    }
    await page.keyboard.press('Escape');
    assert.equal(await page.$('#picture-dialog'), null);
    await page.mouse.click(700, 300, { button: 'right' });
    await page.click('#picture-menu [data-command=about]');
    assert.ok(await page.$('#picture-dialog'));
  });

test('F11 and the menu go full screen through the Fullscreen API', async (t) => {
  const page = await openPage(browser, t);
  await page.keyboard.press('F11');
  await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
  await page.evaluate(() => document.exitFullscreen());
  await page.waitForFunction(() => document.fullscreenElement === null);
  await page.mouse.click(700, 300, { button: 'right' });
  await page.click('#picture-menu [data-command=fullScreen]');
  await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
});

// Every control of the mode lies wholly inside the viewport.
async function controlsInside(page) {
  return page.evaluate(() => [...document.querySelectorAll('#form > *')]
    .filter((e) => !e.hidden && e.getClientRects().length > 0 && e.id !== 'Label3')
    .filter((e) => {
      const r = e.getBoundingClientRect();
      return r.left < 0 || r.top < 0 || r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5;
    }).map((e) => e.id));
}

// The controls that a press at their centre would miss (something else lies on top).
async function unpressable(page) {
  return page.evaluate(() => [...document.querySelectorAll('#form > :not(.label)')]
    .filter((e) => !e.hidden && e.getClientRects().length > 0)
    .filter((e) => {
      const r = e.getBoundingClientRect();
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return !e.contains(hit);
    }).map((e) => e.id));
}

// Every control's box, in the viewport's pixels.
function places(page) {
  return page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#form > *')]
    .filter((e) => !e.hidden && e.getClientRects().length > 0)
    .map((e) => {
      const r = e.getBoundingClientRect();
      return [e.id, [r.left, r.top, r.width, r.height]];
    })));
}

for (const viewport of [{ width: 640, height: 360 }, { width: 820, height: 1180 },
  { width: 1180, height: 820 }]) {
  test(`at ${viewport.width}×${viewport.height} every control lies inside and can be pressed`,
    async (t) => {
      const page = await openPage(browser, t, { viewport });
      assert.deepEqual(await controlsInside(page), []);
      assert.deepEqual(await unpressable(page), []);
      await click(page, '#Option1_2');
      await click(page, '#Command1');
      assert.deepEqual(await controlsInside(page), []);
      assert.deepEqual(await unpressable(page), []);
      // Pressed where it is: the roll goes to the end.
      await page.click('#Command2');
      await page.waitForFunction(() => window.korvanto.state().step === 360, null,
        { timeout: 30000 });
    });
}

test('Ctrl+= and the menu zoom the page from 75 % to 300 %; the zoom is kept; Ctrl+0 is 100 %',
  async (t) => {
    const page = await openPage(browser, t, { viewport: { width: 3840, height: 2160 } });
    const placeOf = (id) => page.$eval(id, (e) => {
      const r = e.getBoundingClientRect();
      return [r.left, r.top, r.width, r.height].map((v) => Math.round(v * 100) / 100);
    });
    const classic = await placeOf('#Command3');
    assert.deepEqual(classic, [8, 40, 89, 33]);
    const classicPlaces = await places(page);
    for (const [zoom, presses] of [[1.5, 2], [3, 4]]) {
      await click(page, '#Command1');
      for (let i = 0; i < presses; i += 1) await page.keyboard.press('Control+=');
      await idle(page);
      assert.equal(await page.evaluate(() => window.korvanto.pageZoom.zoom), zoom);
      assert.deepEqual(await placeOf('#Command3'), classic.map((v) => v * zoom));
      // Every control at its scaled place and size.
      const zoomed = await places(page);
      assert.deepEqual(Object.keys(zoomed), Object.keys(classicPlaces));
      for (const [id, box] of Object.entries(classicPlaces)) {
        zoomed[id].forEach((v, i) => assert.ok(Math.abs(v - box[i] * zoom) < 0.01,
          `${id} at ${zoom}: ${zoomed[id]} for ${box}`));
      }
      assert.deepEqual(await unpressable(page), []);
      // The change of size reset the lesson; the picture at the scaled ratio fills the page.
      assert.equal((await state(page)).mode, 'setup');
      assert.deepEqual(await page.$eval('#picture', (c) => [c.width, c.height]),
        [3840, 2160].map((v) => Math.ceil(Math.floor(v / zoom) * zoom)));
      // A drag of A follows the pointer at this zoom.
      const s = await state(page);
      const toPixel = (x, y) => ({
        x: (x - s.view.left) / (s.view.right - s.view.left) * Math.floor(3840 / zoom) * zoom,
        y: (y - s.view.top) / (s.view.bottom - s.view.top) * Math.floor(2160 / zoom) * zoom,
      });
      const start = toPixel(4, 0.02);
      await page.mouse.move(start.x, start.y);
      await page.mouse.down();
      for (let degrees = 1; degrees <= 30; degrees += 1) {
        const r = (degrees * Math.PI) / 180;
        const p = toPixel(2 + 2 * Math.cos(r), 2 * Math.sin(r));
        await page.mouse.move(p.x, p.y);
      }
      await page.mouse.up();
      await idle(page);
      const [ax, ay] = (await state(page)).a;
      assert.ok(Math.abs(ax - (2 + 2 * Math.cos(Math.PI / 6))) < 0.05, `A at ${ax}, ${ay}`);
    }
    await page.keyboard.press('Control+=');
    assert.equal(await page.evaluate(() => window.korvanto.pageZoom.zoom), 3, 'at most 300 %');
    await page.reload();
    await page.waitForFunction(() => window.korvanto && window.korvanto.started === true);
    assert.equal(await page.evaluate(() => window.korvanto.pageZoom.zoom), 3, 'kept');
    await page.mouse.click(3000, 1800, { button: 'right' });
    await page.click('#picture-menu [data-command=zoomReset]');
    await idle(page);
    assert.deepEqual(await placeOf('#Command3'), classic);
    for (let i = 0; i < 3; i += 1) await page.keyboard.press('Control+-');
    assert.equal(await page.evaluate(() => window.korvanto.pageZoom.zoom), 0.75, 'at least 75 %');
    assert.deepEqual(await placeOf('#Command3'), classic.map((v) => v * 0.75));
  });

test('no caption is cut off: every caption\'s text lies within its box', async (t) => {
  const page = await openPage(browser, t);
  const clipped = () => page.evaluate(() => [...document.querySelectorAll('#form > *')]
    .filter((e) => e.getClientRects().length > 0 && e.textContent.trim() !== '')
    .filter((e) => {
      const range = document.createRange();
      range.selectNodeContents(e);
      const text = range.getBoundingClientRect();
      const box = e.getBoundingClientRect();
      return text.left < box.left - 0.01 || text.right > box.right + 0.01;
    }).map((e) => e.id));
  assert.deepEqual(await clipped(), []);
  await click(page, '#Command1');
  assert.deepEqual(await clipped(), []);
  // The hint keeps to the band the playback controls cover.
  const [hint, band] = await page.evaluate(() => ['Label3', 'Command5']
    .map((id) => document.getElementById(id).getBoundingClientRect().right));
  assert.ok(hint <= band, `${hint} > ${band}`);
});
