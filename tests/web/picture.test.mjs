// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture's menu on the page: its commands by their keys and from the menu, the worksheet
// they give, the same as the desktop's, the presentation zoom and the page's fit to its
// viewport. Tests mark what their engine's driver must reach (engines/index.mjs): a right
// click and full screen (not WebKit's), a download, the clipboard and the print media (Chromium's).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test, openPage, idle, click, state } from './harness.mjs';

const kEntries = ['画像をコピー Ctrl+C', '図をコピー Ctrl+Shift+C',
  'この状態へのリンクをコピー Ctrl+Shift+L', '画像を保存… Ctrl+S', '印刷… Ctrl+P', '全画面表示 F11',
  '拡大 Ctrl+=', '縮小 Ctrl+-', '100% Ctrl+0', '解説 F2', 'ステップへ移動… Ctrl+G',
  'このプログラムについて F1'];

const menuEntries = (page) => page.evaluate(() => [...document.querySelectorAll(
  '#picture-menu [role=menuitem]')].map((i) => [...i.children].map((c) => c.textContent).join(' ')));
const menuShown = (page) => page.$eval('#picture-menu', (m) => !m.hidden);
const textOf = (page, selector) => page.$eval(selector, (e) => e.textContent);
const exists = (page, selector) => page.$eval(selector, (e) => e !== null);
const shown = (page, selector) => page.$eval(selector,
  (e) => e !== null && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden');
const rightClick = (page, x, y) => page.mouse.contextClick(x, y);
async function rightClickOn(page, selector) {
  const [x, y] = await page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  });
  await rightClick(page, x, y);
}
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// The 60° sector at step 300 with every trail, as the worksheet of the tests.
async function sixtyDegreesAtStep300(page) {
  await click(page, '#Option1_3');
  await click(page, '#Command1');
  for (const i of [0, 1, 2, 3]) await click(page, `#Check1_${i} input`);
  await page.evaluate(() => window.korvanto.page.events.push({ kind: 'StepBarTo', a: 300 }));  // the step bar to 300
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
  { needs: ['contextClick'] },
  async (t) => {
    const page = await openPage(t);
    await rightClick(page, 700, 300);
    assert.ok(await menuShown(page));
    assert.deepEqual(await menuEntries(page), kEntries);
    // A click elsewhere closes it; a right click on a control opens nothing.
    await page.mouse.click(10, 300);
    assert.equal(await menuShown(page), false);
    await rightClickOn(page, '#Command1');
    assert.equal(await menuShown(page), false);
  });

test('a finger held still on the picture opens the menu', { needs: ['touch'] }, async (t) => {
  const page = await openPage(t, { hasTouch: true });
  await page.touch('start', [{ x: 700, y: 300 }]);
  await pause(800);
  assert.ok(await menuShown(page));
  await page.touch('end', []);
  assert.ok(await menuShown(page), 'the menu stays when the finger leaves');
});

test('Ctrl+S and the menu offer the worksheet with its caption ticked', {}, async (t) => {
  const page = await openPage(t);
  await sixtyDegreesAtStep300(page);
  await page.press('Control+s');
  await page.waitFor(() => document.getElementById('picture-dialog') !== null);
  assert.match(await textOf(page, '#picture-dialog'), /中心角60°・ステップ300/);
  assert.deepEqual(await page.evaluate(() => {
    const form = document.querySelector('#picture-dialog form');
    return [form.elements.format.value, form.elements.caption.checked];
  }), ['png', true]);
  await page.press('Escape');
  assert.equal(await exists(page, '#picture-dialog'), false);
});

test('the saved worksheet: a PNG at 300 dpi, or the desktop\'s SVG, named after shape, step and sheet',
  { needs: ['download'] }, async (t) => {
    const page = await openPage(t);
    await sixtyDegreesAtStep300(page);

    // By the key, PNG: the lesson's sheet at 300 dpi, a PNG every chunk of which checks.
    await page.press('Control+s');
    await page.waitFor(() => document.getElementById('picture-dialog') !== null);
    let file = await page.download('#picture-dialog .go');
    assert.equal(file.name, 'korvanto-60deg-step300-screen.png');
    const png = file.bytes;
    const [width, height] = pngSize(png);
    const chunks = pngChunks(png);
    assert.deepEqual(chunks.map((c) => c.type).slice(0, 2), ['IHDR', 'pHYs']);
    assert.ok(chunks.every((c) => c.crcOk), 'every chunk\'s CRC');
    const phys = chunks[1].data;
    assert.deepEqual([phys.readUInt32BE(0), phys.readUInt32BE(4), phys[8]], [11811, 11811, 1]);
    assert.deepEqual(await page.evaluate(async (b64) => {
      const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      return [image.width, image.height];
    }, png.toString('base64')), [width, height]);
    // A4 landscape, the desktop's first choice.
    assert.deepEqual([width, height], [3508, 2480]);

    // From the menu, SVG: the very document the desktop writes for the same lesson.
    await rightClick(page, 700, 380);
    await page.click('#picture-menu [data-command=save]');
    await page.click('#picture-dialog input[value=svg]');
    file = await page.download('#picture-dialog .go');
    assert.equal(file.name, 'korvanto-60deg-step300-screen.svg');
    const saved = file.bytes.toString();
    const folder = mkdtempSync(path.join(tmpdir(), 'korvanto-sheet-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    const environment = { ...process.env, LANG: 'C.UTF-8' };
    delete environment.DISPLAY;
    execFileSync(process.env.KORVANTO_PROGRAM, ['--worksheet', path.join(folder, 'a.svg'),
      '--shape', '60', '--step', '300', '--trails', 'O,A,B,dotted', '--language', 'ja'],
    { env: environment });
    assert.equal(saved, readFileSync(path.join(folder, 'a.svg')).toString());
    assert.match(saved, /<text [^>]*>画面のとおり　中心角60°・ステップ300<\/text>/);
  });

test('Ctrl+C puts the picture on the clipboard as a PNG', { needs: ['clipboard'] }, async (t) => {
  const page = await openPage(t);
  await page.grantClipboard();
  await page.press('Control+c');
  await page.waitFor(() => document.getElementById('picture-notice')?.textContent);
  assert.equal(await textOf(page, '#picture-notice'), '画像をコピーしました。');
  const copied = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    const blob = await item.getType('image/png');
    const image = await createImageBitmap(blob);
    return [image.width, image.height];
  });
  assert.deepEqual(copied, await page.$eval('#picture', (c) => [c.width, c.height]));
});

test('without the asynchronous clipboard, Ctrl+C says why it cannot copy', {}, async (t) => {
  const page = await openPage(t);
  await page.evaluate(() => { window.ClipboardItem = undefined; });
  await page.press('Control+c');
  await page.waitFor(
    () => /コピーできません/.test(document.getElementById('picture-notice')?.textContent));
});

// Prints counted instead of shown: a print dialog would wait for a person.
async function countPrints(page) {
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => { window.printed += 1; };
  });
}

test('Ctrl+P prints the worksheet\'s picture with its caption', {}, async (t) => {
  const page = await openPage(t);
  await sixtyDegreesAtStep300(page);
  await countPrints(page);
  await page.press('Control+p');
  await page.waitFor(() => window.printed === 1);
  const image = await page.$eval('#print-view img', (i) => i.src);
  assert.match(decodeURIComponent(image), /^data:image\/svg\+xml;charset=utf-8,<\?xml/);
  assert.match(decodeURIComponent(image), /中心角60°・ステップ300/);
});

test('printed, the page shows the picture alone, in its colours, on A4 landscape',
  { needs: ['printMedia'] }, async (t) => {
    const page = await openPage(t);
    await sixtyDegreesAtStep300(page);
    await countPrints(page);
    await page.press('Control+p');
    await page.waitFor(() => window.printed === 1);
    await page.emulateMedia('print');
    assert.equal(await shown(page, '#form'), false);
    assert.equal(await shown(page, '#picture'), false);
    assert.ok(await shown(page, '#print-view img'));
    const style = await page.$eval('#print-view',
      (v) => getComputedStyle(v).printColorAdjust || getComputedStyle(v).webkitPrintColorAdjust);
    assert.equal(style, 'exact');
    assert.deepEqual(await page.evaluate(() => [...document.styleSheets]
      .flatMap((sheet) => [...sheet.cssRules]).filter((rule) => rule instanceof CSSPageRule)
      .map((rule) => [rule.style.size, rule.style.margin])), [['a4 landscape', '10mm']]);
  });

test('F1 shows the name, version, licence and a short guide; Esc closes', {}, async (t) => {
  const page = await openPage(t);
  await page.press('F1');
  const text = await textOf(page, '#picture-dialog');
  for (const needed of ['Korvanto 1.', 'GPL-3.0-or-later', '扇形の決定',
    '点Ａをマウスまたは指でドラッグ', '全画面表示は形を決める前に']) {
    assert.ok(text.includes(needed), needed);
  }
  await page.press('Escape');
  assert.equal(await exists(page, '#picture-dialog'), false);
});

test('F11 goes full screen through the Fullscreen API, and the menu\'s entry leaves it',
  { needs: ['fullScreen'] }, async (t) => {
    const page = await openPage(t);
    await page.press('F11');
    await page.waitFor(() => document.fullscreenElement === document.documentElement);
    await page.press('Shift+F10');
    assert.equal(await page.$eval('#picture-menu [data-command=fullScreen]',
      (e) => e.getAttribute('aria-checked')), 'true');
    await page.click('#picture-menu [data-command=fullScreen]');
    await page.waitFor(() => document.fullscreenElement === null);
  });

// What each entry of the menu does, seen on the page; each starts from the 60° sector at step
// 300 with prints counted and no asynchronous clipboard. Full screen has a test of its own.
const kMenuCommands = [
  ['copy', () => /コピーできません/.test(document.getElementById('picture-notice')?.textContent)],
  ['copyFigure',
    () => /コピーできません/.test(document.getElementById('picture-notice')?.textContent)],
  ['copyLink', () => /リンク/.test(document.getElementById('picture-notice')?.textContent)],
  ['save', () => /中心角60°・ステップ300/.test(
    document.querySelector('#picture-dialog form')?.textContent)],
  ['print', () => window.printed === 1],
  ['zoomIn', () => window.korvanto.pageZoom.chosen === 1.25],
  ['zoomOut', () => window.korvanto.pageZoom.chosen === 0.75],
  ['zoomReset', () => window.korvanto.pageZoom.chosen === 1],
  ['about', () => /GPL-3\.0-or-later/.test(document.getElementById('picture-dialog')?.textContent)],
];

test('each entry of the menu runs its command', {}, async (t) => {
  for (const [command, done] of kMenuCommands) {
    await t.test(command, async (t) => {
      const page = await openPage(t);
      if (command === 'zoomReset') await page.press('Control+=');
      await sixtyDegreesAtStep300(page);
      await countPrints(page);
      await page.evaluate(() => { window.ClipboardItem = undefined; });
      await page.press('Shift+F10');
      await page.click(`#picture-menu [data-command=${command}]`);
      await page.waitFor(done);
      assert.equal(await menuShown(page), false);
      await page.close();
    });
  }
});

test('in English the menu, its dialogs and its messages are English', {}, async (t) => {
  const page = await openPage(t, { locale: 'en-US' });
  await page.press('Shift+F10');
  assert.deepEqual(await menuEntries(page), ['Copy picture Ctrl+C', 'Copy figure Ctrl+Shift+C',
    'Copy link to this state Ctrl+Shift+L', 'Save picture… Ctrl+S',
    'Print… Ctrl+P', 'Full screen F11', 'Zoom in Ctrl+=', 'Zoom out Ctrl+-', '100% Ctrl+0',
    'Explanation F2', 'Go to step… Ctrl+G', 'About this program F1']);
  assert.equal(await textOf(page, '#picture-menu .title'), 'Language / 言語');
  await page.press('Escape');
  await page.press('Control+s');
  assert.match(await textOf(page, '#picture-dialog'),
    /PNG image.*SVG image.*Paper.*Radius.*Colours.*Sheet.*(“Central angle 180° · step 0”)/s);
  await page.press('Escape');
  await page.press('F1');
  assert.match(await textOf(page, '#picture-dialog'), /How to use it/);
  assert.equal(await textOf(page, '#picture-dialog .cancel'), 'Close');
  await page.press('Escape');
  await page.evaluate(() => { window.ClipboardItem = undefined; });
  await page.press('Control+c');
  await page.waitFor(() => /cannot copy/.test(document.getElementById('picture-notice')?.textContent));
  // Chosen in the menu, Japanese again at once.
  await page.press('Shift+F10');
  await page.click('#picture-menu button[lang=ja]');
  await page.press('Shift+F10');
  assert.equal((await menuEntries(page))[0], '画像をコピー Ctrl+C');
});

test('a message still shown speaks the language chosen; the tick keeps clear of its entry', {},
  async (t) => {
    const page = await openPage(t);
    await page.evaluate(() => { window.ClipboardItem = undefined; });
    await page.press('Control+c');
    await page.waitFor(() => document.getElementById('picture-notice')?.hidden === false);
    const before = await textOf(page, '#picture-notice');
    await page.press('Shift+F10');
    await page.click('#picture-menu button[lang=en]');
    await idle(page);
    assert.notEqual(await textOf(page, '#picture-notice'), before);
    assert.match(await textOf(page, '#picture-notice'), /cannot copy/);
    // Every entry's caption starts right of the tick's column, checked or not.
    await page.press('Shift+F10');
    const clear = await page.evaluate(() => [...document.querySelectorAll('#picture-menu button')]
      .every((b) => b.firstElementChild === null ||
        b.firstElementChild.getBoundingClientRect().left - b.getBoundingClientRect().left >= 28));
    assert.equal(clear, true);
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
    {}, async (t) => {
      const page = await openPage(t, { viewport });
      assert.deepEqual(await controlsInside(page), []);
      assert.deepEqual(await unpressable(page), []);
      await click(page, '#Option1_2');
      await click(page, '#Command1');
      assert.deepEqual(await controlsInside(page), []);
      assert.deepEqual(await unpressable(page), []);
      // Pressed where it is: the roll goes to the end.
      await page.click('#Command2');
      // The bar, not the loop counter: a finished roll to the end leaves the counter at 1, and
      // it holds 360 only for the last frame's wait, which a slow driver's poll can miss.
      await page.waitFor(() => !window.korvanto.state().playing &&
        document.getElementById('HScroll1').getAttribute('aria-valuenow') === '360', null,
      { timeout: 120000 });
    });
}

test('Ctrl+= zooms the page from 75 % to 300 %, kept between visits; Ctrl+0 is 100 %',
  {}, async (t) => {
    const page = await openPage(t, { viewport: { width: 3840, height: 2160 } });
    const placeOf = (id) => page.$eval(id, (e) => {
      const r = e.getBoundingClientRect();
      return [r.left, r.top, r.width, r.height].map((v) => Math.round(v * 100) / 100);
    });
    // Its width is the layout's, or wider where this browser's font needs it (the form's rule).
    const classic = await placeOf('#Command3');
    assert.deepEqual([classic[0], classic[1], classic[3]], [8, 40, 33]);
    const classicPlaces = await places(page);
    // The form lays every control out at the zoom in whole pixels: a place is the classic one
    // times the zoom, rounded; a size too, but where a caption is measured at the zoomed font. A
    // label is as wide as its caption at the zoomed font, which a browser's hinting may make a
    // few pixels wider or narrower than the caption at 100 % times the zoom.
    const zoomed = (v, zoom) => Math.round(v * zoom);
    const captionWidths = () => page.evaluate(() => Object.fromEntries(
      [...document.querySelectorAll('#form > .label')].map((e) => {
        const range = document.createRange();
        range.selectNodeContents(e);
        return [e.id, range.getBoundingClientRect().width];
      })));
    for (const [zoom, presses] of [[1.5, 2], [3, 4]]) {
      await click(page, '#Command1');
      for (let i = 0; i < presses; i += 1) await page.press('Control+=');
      await idle(page);
      assert.equal(await page.evaluate(() => window.korvanto.pageZoom.zoom), zoom);
      assert.deepEqual(await placeOf('#Command3'), classic.map((v) => zoomed(v, zoom)));
      // Every control at its scaled place and size.
      const now = await places(page);
      const captions = await captionWidths();
      assert.deepEqual(Object.keys(now), Object.keys(classicPlaces));
      for (const [id, box] of Object.entries(classicPlaces)) {
        now[id].forEach((v, i) => assert.ok(i < 2 ? Math.abs(v - zoomed(box[i], zoom)) < 0.01
          : i === 2 && id in captions ? Math.abs(v - captions[id]) < 1
            : Math.abs(v - box[i] * zoom) <= zoom + 1,
        `${id} at ${zoom}: ${now[id]} for ${box}`));
      }
      assert.deepEqual(await unpressable(page), []);
      // The change of size reset the lesson; the picture at the scaled ratio fills the page.
      assert.equal((await state(page)).mode, 'setup');
      // (read as shown: a large picture is shown in tiles, and #picture is then one pixel)
      assert.deepEqual(await page.evaluate(() => {
        const shown = window.korvanto.shownPicture();
        return [shown.width, shown.height];
      }), [3840, 2160].map((v) => Math.ceil(Math.floor(v / zoom) * zoom)));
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
    await page.press('Control+=');
    assert.equal(await page.evaluate(() => window.korvanto.pageZoom.zoom), 3, 'at most 300 %');
    await page.reload();
    assert.equal(await page.evaluate(() => window.korvanto.pageZoom.zoom), 3, 'kept');
    await page.press('Control+0');
    await idle(page);
    assert.deepEqual(await placeOf('#Command3'), classic);
    for (let i = 0; i < 3; i += 1) await page.press('Control+-');
    assert.equal(await page.evaluate(() => window.korvanto.pageZoom.zoom), 0.75, 'at least 75 %');
    assert.deepEqual(await placeOf('#Command3'), classic.map((v) => zoomed(v, 0.75)));
  });

test('no caption is cut off: every caption\'s text lies within its box', {}, async (t) => {
  const page = await openPage(t);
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
