// SPDX-FileCopyrightText: 2027 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puts the page's ES modules together into one script for the single-file page: a page opened
// from file:// cannot import one inline module from another by path. From the entry module it
// follows the relative imports, refuses a cycle, a file that is not there, a name that its module
// does not export and any import or export form beyond the few the page uses, and writes the
// modules in the order they depend on each other, each in a function scope of its own that hands
// on only what it exports.
//   node web/bundle.mjs <entry.js> [<out.js>]     the script, to <out.js> or the standard output
//   node web/bundle.mjs --graph <entry.js>        every module and what it imports, as JSON
import { readFileSync, writeFileSync, existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export class BundleError extends Error {}

const kName = /^[A-Za-z_$][\w$]*$/;

// `a, b as c` in braces: [{ name: 'a', local: 'a' }, { name: 'b', local: 'c' }].
function bindings(list, where) {
  return list.split(',').map((part) => part.trim()).filter((part) => part !== '').map((part) => {
    const match = part.match(/^([A-Za-z_$][\w$]*)(?:\s+as\s+([A-Za-z_$][\w$]*))?$/);
    if (!match) throw new BundleError(`${where}: cannot read "${part}"`);
    return { name: match[1], local: match[2] || match[1] };
  });
}

// One module's imports, exports and body with its import and export keywords taken out.
export function readModule(file, source) {
  const where = path.basename(file);
  const imports = [];
  const exports = [];
  let body = source.replace(/^import\s*\{([^}]*)\}\s*from\s*'([^']+)'\s*;?[ \t]*$/gm,
    (statement, list, from) => {
      imports.push({ from, names: bindings(list, where) });
      return `\u0000import${imports.length - 1}\u0000`;
    });
  body = body.replace(/^export\s+(const|function|async\s+function|class)\s+([A-Za-z_$][\w$]*)/gm,
    (statement, kind, name) => {
      exports.push(name);
      return `${kind} ${name}`;
    });
  body = body.replace(/^export\s*\{([^}]*)\}\s*;?[ \t]*$/gm, (statement, list) => {
    for (const { name, local } of bindings(list, where)) {
      if (local !== name) throw new BundleError(`${where}: exports ${name} as ${local}`);
      exports.push(name);
    }
    return '';
  });
  // What is left is what the bundle would not keep the meaning of: a default or a re-export, a
  // binding that may change after it was handed on, an import by any other form.
  const left = body.match(/^\s*(import|export)\b.*$/m) || body.match(/\bimport\s*\(.*$/m) ||
    body.match(/\bimport\.meta\b.*$/m);
  if (left) throw new BundleError(`${where}: cannot bundle "${left[0].trim()}"`);
  if (new Set(exports).size !== exports.length) throw new BundleError(`${where}: exports a name twice`);
  return { file, imports, exports, body };
}

// Every module reachable from `entry`, read, with the order they must run in.
export function moduleGraph(entry) {
  const modules = new Map();
  const order = [];
  const visit = (file, trail) => {
    if (trail.includes(file)) {
      const cycle = [...trail.slice(trail.indexOf(file)), file].map((f) => path.basename(f));
      throw new BundleError(`an import cycle: ${cycle.join(' -> ')}`);
    }
    if (modules.has(file)) return modules.get(file);
    if (!existsSync(file)) {
      const by = trail.length ? ` (imported by ${path.basename(trail.at(-1))})` : '';
      throw new BundleError(`no module ${file}${by}`);
    }
    const module = readModule(file, readFileSync(file, 'utf8'));
    for (const { from, names } of module.imports) {
      if (!from.startsWith('./') || !from.endsWith('.js') || from.includes('/', 2)) {
        throw new BundleError(`${path.basename(file)}: imports "${from}", not a module beside it`);
      }
      const target = visit(path.join(path.dirname(file), from), [...trail, file]);
      for (const { name } of names) {
        if (!target.exports.includes(name)) {
          throw new BundleError(`${path.basename(file)}: ${from} does not export ${name}`);
        }
      }
    }
    modules.set(file, module);
    order.push(module);
    return module;
  };
  visit(path.resolve(entry), []);
  return order;
}

// The modules as one classic script, in the order they run; nothing of them is global.
export function bundle(entry) {
  const order = moduleGraph(entry);
  const scopeOf = new Map(order.map((m, i) => [m.file, `module${i}$${path.basename(m.file, '.js')
    .replace(/\W/g, '_')}`]));
  let out = "'use strict';\n(() => {\n";
  for (const module of order) {
    const body = module.body.replace(/\u0000import(\d+)\u0000/g, (marker, n) => {
      const { from, names } = module.imports[Number(n)];
      const target = scopeOf.get(path.join(path.dirname(module.file), from));
      const list = names.map(({ name, local }) => (name === local ? name : `${name}: ${local}`));
      return `const { ${list.join(', ')} } = ${target};`;
    });
    out += `// ${path.basename(module.file)}\nconst ${scopeOf.get(module.file)} = (() => {\n` +
      `${body.replace(/\s*$/, '')}\nreturn { ${module.exports.join(', ')} };\n})();\n`;
  }
  out += '})();\n';
  // The page's build reads a line that starts with '#' as a directive, and {{{ }}} as a macro.
  const line = out.split('\n').findIndex((l) => l.trimStart().startsWith('#') || l.includes('{{{'));
  if (line >= 0) throw new BundleError(`line ${line + 1} of the bundle: "${out.split('\n')[line].trim()}" would be read as a directive`);
  return out;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  try {
    const args = process.argv.slice(2);
    if (args[0] === '--graph') {
      const graph = moduleGraph(args[1]).map((m) => ({ module: path.basename(m.file),
        imports: m.imports.map((i) => i.from.slice(2)), exports: m.exports }));
      console.log(JSON.stringify(graph, null, 2));
    } else if (args[1]) {
      writeFileSync(args[1], bundle(args[0]));
    } else {
      process.stdout.write(bundle(args[0]));
    }
  } catch (error) {
    if (!(error instanceof BundleError)) throw error;
    console.error(`bundle: ${error.message}`);
    process.exit(1);
  }
}
