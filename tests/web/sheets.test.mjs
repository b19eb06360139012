// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a teacher prepares on the page: a lesson named in the address after its '#', opened as
// the clicks that reach it would open it; the link to the lesson where it stands; and worksheets
// drawn from the lesson's state with the desktop's choices, the very files the desktop writes.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test, openPage, idle, click, state, pictureHash, pageUrl } from './harness.mjs';

const noticeOf = (page) => page.evaluate(() => {
  const note = document.getElementById('picture-notice');
  return note && !note.hidden ? { text: note.textContent, elements: note.children.length } : null;
});
const checks = (page) => page.evaluate(() => [0, 1, 2, 3].map(
  (i) => document.querySelector(`#Check1_${i} input`).checked));
const options = (page) => page.evaluate(() => [0, 1, 2, 3].map(
  (i) => document.querySelector(`#Option1_${i} input`).checked));

// The desktop's worksheet of the same lesson and choices, as its command line writes it.
function desktopSheet(t, suffix, args) {
  const folder = mkdtempSync(path.join(tmpdir(), 'korvanto-sheet-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  const file = path.join(folder, `sheet.${suffix}`);
  const environment = { ...process.env, LANG: 'C.UTF-8' };
  delete environment.DISPLAY;
  execFileSync(process.env.KORVANTO_PROGRAM, ['--worksheet', file, ...args],
    { env: environment });
  return readFileSync(file);
}

// The clicks that reach the 60° sector decided at step 300 with the trails of O, A and B.
async function sixtyAtStep300ByClicks(page) {
  await click(page, '#Option1_3');
  await click(page, '#Command1');
  for (const i of [0, 1, 2]) await click(page, `#Check1_${i} input`);
  await page.evaluate(() => window.korvanto.page.events.push({ kind: 'StepBarTo', a: 300 }));
  await idle(page);
}

test('the address names the lesson the page opens, the one clicks reach', {}, async (t) => {
  const byClicks = await openPage(t);
  await sixtyAtStep300ByClicks(byClicks);
  const reached = { state: await state(byClicks), hash: await pictureHash(byClicks),
    checks: await checks(byClicks), options: await options(byClicks) };
  await byClicks.close();

  const page = await openPage(t, { fragment: '#shape=60&step=300&trails=O,A,B' });
  await idle(page);
  assert.deepEqual(await state(page), reached.state);
  assert.equal(await pictureHash(page), reached.hash);
  assert.deepEqual(await checks(page), reached.checks);
  assert.deepEqual(await options(page), reached.options);
  assert.equal(await noticeOf(page), null);
  // Still a start: a later resize returns to the initial screen.
  await page.resize(900, 450);
  await page.waitFor(() => window.korvanto.state().mode === 'setup');
  await page.close();

  // A dragged shape, in any order and case, still in setup where no step is named.
  const dragged = await openPage(t, { fragment: '#TRAILS=dotted&shape=37' });
  await idle(dragged);
  const s = await state(dragged);
  assert.equal(s.mode, 'setup');
  assert.ok(Math.abs(Math.atan2(s.a[1], s.a[0] - 2) * 180 / Math.PI - 143) < 1e-6);
  assert.deepEqual(await checks(dragged), [false, false, false, true]);
});

// Each bad address: the initial screen, and the core's message as a notice (text, never
// markup); the harness checks that nothing reached the console.
const kBadAddresses = [
  ['an unknown key', '#colour=red', /「colour」という指定はありません/],
  ['angle 0', '#shape=0', /shape の「0」は形になりません/],
  ['angle 181', '#shape=181', /「181」は形になりません/],
  ['step -1', '#step=-1', /step の「-1」はステップになりません/],
  ['step 361', '#shape=90&step=361', /「361」はステップになりません/],
  ['text', '#step=three', /「three」はステップになりません/],
  ['markup', '#shape=<img src=x onerror=alert(1)>', /は形になりません/],
  ['not key=value', '#shape', /「shape」は「名前=値」の形になっていません/],
  // A million characters: as long as an address may be in Firefox (1 MiB in all).
  ['a megabyte', `#step=${'7'.repeat(1000000 - '#step='.length)}`, /指定が長すぎます（200 文字まで）/],
];

test('each bad address leaves the initial screen with the core\'s notice', {}, async (t) => {
  for (const [name, fragment, said] of kBadAddresses) {
    await t.test(name, async (t) => {
      const page = await openPage(t, { fragment });
      await idle(page);
      const s = await state(page);
      assert.equal(s.mode, 'setup');
      assert.equal(s.step, 0);
      assert.deepEqual(s.a, [4, 0]);
      assert.deepEqual(await options(page), [false, false, false, false]);
      const notice = await noticeOf(page);
      assert.ok(notice, 'a notice');
      assert.match(notice.text, said);
      assert.equal(notice.elements, 0, 'text, no markup');
      assert.ok(notice.text.length < 200);
      assert.equal(await page.evaluate(() => document.querySelectorAll('img').length), 0);
      await page.close();
    });
  }
});

test('the menu\'s link opens the lesson where it stands', {}, async (t) => {
  const page = await openPage(t);
  // The page's own address (WebKit's driver opens a copy of the page).
  const here = await page.evaluate(() => location.href.split('#')[0]);
  assert.equal(await page.evaluate(() => window.korvanto.pictureMenu.link()), here);
  await sixtyAtStep300ByClicks(page);
  const link = await page.evaluate(() => window.korvanto.pictureMenu.link());
  assert.equal(link, `${here}#shape=60&step=300&trails=O,A,B`);
  // Without a clipboard the notice shows it, as text.
  await page.evaluate(() => { Object.defineProperty(navigator, 'clipboard', { value: undefined }); });
  await page.press('Control+Shift+L');
  await page.waitFor(() => document.getElementById('picture-notice')?.textContent.includes('#shape'));
  assert.match((await noticeOf(page)).text, /リンクをコピーできません.*#shape=60&step=300&trails=O,A,B/);
  const hash = await pictureHash(page);
  await page.close();
  const opened = await openPage(t, { fragment: link.slice(here.length) });
  await idle(opened);
  assert.equal(await pictureHash(opened), hash);
});

test('the link is copied to the clipboard', { needs: ['clipboard'] }, async (t) => {
  const page = await openPage(t, { fragment: '#shape=90&step=180&trails=A' });
  await page.grantClipboard();
  await page.press('Control+Shift+L');
  await page.waitFor(() => document.getElementById('picture-notice')?.textContent);
  assert.equal((await noticeOf(page)).text, 'この状態へのリンクをコピーしました。');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
    `${pageUrl}#shape=90&step=180&trails=A`);
});

// The chunks' types and the pHYs of a PNG, and its size from its header.
function pngFacts(bytes) {
  const types = [];
  let phys = null;
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    if (type === 'pHYs') phys = [bytes.readUInt32BE(at + 8), bytes.readUInt32BE(at + 12)];
    types.push(type);
    at += 12 + length;
  }
  return { size: [bytes.readUInt32BE(16), bytes.readUInt32BE(20)], types, phys };
}

test('the save dialog offers the desktop\'s choices and saves the desktop\'s worksheet',
  { needs: ['download'] }, async (t) => {
    const page = await openPage(t, { fragment: '#shape=60&step=300&trails=O,A,B,dotted' });
    await page.press('Control+s');
    await page.waitFor(() => document.getElementById('picture-dialog') !== null);
    assert.deepEqual(await page.evaluate(() => {
      const f = document.querySelector('#picture-dialog form').elements;
      return [f.format.value, f.paper.value, f.radius.value, f.style.value, f.sheet.value,
        f.caption.checked];
    }), ['png', '1', '3', '0', '2', true]);
    // As first offered: the desktop's first choices.
    let file = await page.download('#picture-dialog .go');
    assert.equal(file.name, 'korvanto-60deg-step300-screen.png');
    const lesson = ['--shape', '60', '--step', '300', '--trails', 'O,A,B,dotted', '--language', 'ja'];
    const png = pngFacts(file.bytes);
    const desktopPng = pngFacts(desktopSheet(t, 'png', lesson));
    assert.deepEqual(png.size, desktopPng.size);
    assert.deepEqual(png.phys, [11811, 11811], '300 dpi');
    assert.deepEqual(png.types.slice(0, 2), ['IHDR', 'pHYs']);

    // Chosen otherwise, as SVG: the file the desktop writes for the same choices.
    await page.press('Control+s');
    await page.waitFor(() => document.getElementById('picture-dialog') !== null);
    await page.evaluate(() => {
      const f = document.querySelector('#picture-dialog form').elements;
      f.format.value = 'svg';
      f.paper.value = '2';
      f.radius.value = '2.5';
      f.style.value = '1';
      f.sheet.value = '1';
      f.caption.checked = false;
    });
    file = await page.download('#picture-dialog .go');
    assert.equal(file.name, 'korvanto-60deg-step300-answer-bw.svg');
    assert.equal(file.bytes.toString(), desktopSheet(t, 'svg', [...lesson, '--paper', 'figure',
      '--radius-cm', '2.5', '--style', 'bw', '--sheet', 'answer', '--no-caption']).toString());
    // And the dialog offers them the next time.
    await page.press('Control+s');
    await page.waitFor(() => document.getElementById('picture-dialog') !== null);
    assert.deepEqual(await page.evaluate(() => {
      const f = document.querySelector('#picture-dialog form').elements;
      return [f.format.value, f.paper.value, f.radius.value, f.style.value, f.sheet.value,
        f.caption.checked];
    }), ['svg', '2', '2.5', '1', '1', false]);
  });

test('a figure too large for its paper is offered at the largest radius that fits, or the dialog comes back',
  { needs: ['download'] }, async (t) => {
    const page = await openPage(t, { fragment: '#shape=semicircle&step=0' });
    const ask = async () => {
      await page.press('Control+s');
      await page.waitFor(() => document.getElementById('picture-dialog') !== null);
      await page.evaluate(() => {
        const f = document.querySelector('#picture-dialog form').elements;
        f.format.value = 'svg';
        f.paper.value = '0';
      });
      await page.click('#picture-dialog .go');
      await page.waitFor(() => /図が用紙に入りません/.test(
        document.getElementById('picture-dialog')?.textContent));
    };
    await ask();
    assert.equal(await page.$eval('#picture-dialog p', (p) => p.textContent),
      '半径3cmでは図が用紙に入りません。半径2.2cmまでなら入ります。');
    assert.equal(await page.$eval('#picture-dialog .go', (b) => b.textContent), '半径2.2cmで保存');
    await page.click('#picture-dialog .cancel');
    await page.waitFor(() => document.querySelector('#picture-dialog form') !== null);
    assert.equal(await page.evaluate(
      () => document.querySelector('#picture-dialog form').elements.paper.value), '0');
    await page.press('Escape');
    await ask();
    const file = await page.download('#picture-dialog .go');
    assert.equal(file.bytes.toString(), desktopSheet(t, 'svg', ['--shape', '180', '--step', '0',
      '--paper', 'a4-portrait', '--radius-cm', '2.2', '--language', 'ja']).toString());
  });

test('the figure alone is copied as a PNG, and as SVG where the clipboard takes it',
  { needs: ['clipboard'] }, async (t) => {
    const page = await openPage(t, { fragment: '#shape=60&step=300&trails=O,A,B' });
    await page.grantClipboard();
    await page.press('Control+Shift+C');
    await page.waitFor(() => document.getElementById('picture-notice')?.textContent);
    assert.equal((await noticeOf(page)).text, '図をコピーしました。');
    const copied = await page.evaluate(async () => {
      const [item] = await navigator.clipboard.read();
      const image = await createImageBitmap(await item.getType('image/png'));
      return { types: item.types, size: [image.width, image.height] };
    });
    const desktop = pngFacts(desktopSheet(t, 'png', ['--shape', '60', '--step', '300', '--trails',
      'O,A,B', '--paper', 'figure', '--language', 'ja']));
    assert.deepEqual(copied.size, desktop.size);
    assert.ok(copied.types.includes('image/png'));
  });

test('without the asynchronous clipboard, copying the figure says why it cannot', {},
  async (t) => {
    const page = await openPage(t);
    await page.evaluate(() => { window.ClipboardItem = undefined; });
    await page.press('Control+Shift+C');
    await page.waitFor(
      () => /コピーできません/.test(document.getElementById('picture-notice')?.textContent));
  });

test('in every engine the page\'s worksheet is the desktop\'s, byte for byte', {}, async (t) => {
  const page = await openPage(t, { fragment: '#shape=120&step=250&trails=B,dotted' });
  await idle(page);
  const svg = await page.evaluate(() => {
    const menu = window.korvanto.pictureMenu;
    const sheet = menu.worksheet({ paper: 0, radiusMm: 25, style: 1, sheet: 2, caption: true });
    return sheet.fits ? menu.sheetSvg() : sheet.message;
  });
  assert.equal(svg, desktopSheet(t, 'svg', ['--shape', '120', '--step', '250', '--trails',
    'B,dotted', '--paper', 'a4-portrait', '--radius-cm', '2.5', '--style', 'bw', '--language',
    'ja']).toString());
});
