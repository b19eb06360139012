// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's scripts as ES modules put together by web/bundle.mjs: the page's own modules form
// no cycle and import only what their neighbours export, and the bundle refuses what it could
// not keep the meaning of.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';
import { bundle, moduleGraph, BundleError } from '../../web/bundle.mjs';

const pageFolder = fileURLToPath(new URL('../../web/page/', import.meta.url));

test('the page\'s modules import one another one way only, from start.js', () => {
  const graph = moduleGraph(path.join(pageFolder, 'start.js'));
  const names = graph.map((m) => path.basename(m.file));
  assert.equal(names.at(-1), 'start.js');
  // Each module comes after everything it imports.
  for (const [i, module] of graph.entries()) {
    for (const { from } of module.imports) {
      assert.ok(names.indexOf(from.slice(2)) < i, `${names[i]} imports ${from} before it runs`);
    }
  }
  // The loops there were: the menu is built and captioned by one module only, the zoom patches
  // nothing of the controls, and the languages do not know the menu.
  const importsOf = (name) => graph.find((m) => path.basename(m.file) === name).imports
    .map((i) => i.from);
  assert.ok(!importsOf('language.js').includes('./picture.js'));
  assert.ok(!importsOf('zoom.js').includes('./controls.js'));
  assert.doesNotThrow(() => bundle(path.join(pageFolder, 'start.js')));
});

// Modules written to a folder of their own, by file name.
function folderOf(t, files) {
  const folder = mkdtempSync(path.join(tmpdir(), 'korvanto-bundle-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  for (const [name, text] of Object.entries(files)) writeFileSync(path.join(folder, name), text);
  return folder;
}

test('the bundle runs each module once, after what it imports, each in its own scope', (t) => {
  const folder = folderOf(t, {
    'main.js': "import { twice } from './twice.js';\nimport { log, base } from './base.js';\n" +
      "const name = 'main';\nlog.push(`${name} ${twice(base)}`);\nglobalThis.seen = log;\n",
    'twice.js': "import { log } from './base.js';\nconst name = 'twice';\nlog.push(name);\n" +
      'export function twice(n) { return 2 * n; }\n',
    'base.js': "const name = 'base';\nexport const log = [name];\nexport const base = 21;\n",
  });
  const context = {};
  // Three modules each with a `name` of its own, and nothing of them left global.
  assert.equal(vm.runInNewContext(`${bundle(path.join(folder, 'main.js'))}; typeof log`, context),
    'undefined');
  assert.deepEqual([...context.seen], ['base', 'twice', 'main 42']);
});

const kRefused = [
  ['a cycle', { 'a.js': "import { b } from './b.js';\nexport const a = 1;\n",
    'b.js': "import { c } from './c.js';\nexport const b = 1;\n",
    'c.js': "import { a } from './a.js';\nexport const c = 1;\n" }, /cycle: a\.js -> b\.js -> c\.js -> a\.js/],
  ['a missing module', { 'a.js': "import { b } from './b.js';\n" }, /no module .*b\.js/],
  ['a name not exported', { 'a.js': "import { c } from './b.js';\n", 'b.js': 'export const b = 1;\n' },
    /b\.js does not export c/],
  ['a module from elsewhere', { 'a.js': "import { b } from '../b.js';\n" }, /not a module beside it/],
  ['a default export', { 'a.js': 'export default 1;\n' }, /cannot bundle "export default 1;"/],
  ['a binding that may change', { 'a.js': 'export let a = 1;\n' }, /cannot bundle "export let a = 1;"/],
  ['an import by another form', { 'a.js': "import * as b from './b.js';\n" }, /cannot bundle/],
  ['a dynamic import', { 'a.js': "const b = import('./b.js');\n" }, /cannot bundle/],
  ['a line the page\'s build reads as a directive', { 'a.js': 'const a = `\n#if 1`;\n' },
    /would be read as a directive/],
];

for (const [what, files, message] of kRefused) {
  test(`the bundle refuses ${what}`, (t) => {
    const folder = folderOf(t, files);
    assert.throws(() => bundle(path.join(folder, 'a.js')),
      (error) => error instanceof BundleError && message.test(error.message));
  });
}
