// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WebKitGTK's MiniBrowser through WebKitWebDriver (classic WebDriver over HTTP), on an X server
// of its own. The driver keeps no console log: a hook put at the top of a copy of the page
// records console errors and warnings, uncaught errors and rejections, and the page's requests
// are read from its resource timing.
import { spawn } from 'node:child_process';
import {
  mkdtempSync, readFileSync, readdirSync, writeFileSync, rmSync, existsSync,
} from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

// Not on PATH: it lies in the library's folder, /usr/lib/<multiarch>/webkit2gtk-4.1/.
function miniBrowser() {
  if (process.env.MINIBROWSER) return process.env.MINIBROWSER;
  for (const folder of readdirSync('/usr/lib')) {
    const candidate = `/usr/lib/${folder}/webkit2gtk-4.1/MiniBrowser`;
    if (existsSync(candidate)) return candidate;
  }
  throw new Error('no MiniBrowser: install webkit2gtk-driver');
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on('error', reject);
  });
}

// Xvfb picks a free display and writes its number to the descriptor given.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '4096x2400x24', '-nolisten',
      'tcp'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    let text = '';
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve({ xvfb, display: `:${text.trim()}` });
    });
    xvfb.on('error', reject);
    xvfb.on('exit', (code) => reject(new Error(`Xvfb exited (${code})`)));
  });
}

// WebKitGTK takes its languages from the process's LC_MESSAGES locale, once, and the driver
// starts every browser with its own environment: the locale a test asks for is given to the
// page by the hook instead, before any of the page's scripts reads it.
const languagesHook = (locale) => `(() => {
  const languages = Object.freeze([${JSON.stringify(locale)}]);
  Object.defineProperty(Navigator.prototype, 'languages', { get: () => languages });
  Object.defineProperty(Navigator.prototype, 'language', { get: () => languages[0] });
})();`;

const hook = `(() => {
  const trouble = [];
  window.__korvantoTrouble = trouble;
  for (const level of ['error', 'warn']) {
    const original = console[level];
    console[level] = function (...args) {
      trouble.push('console: ' + args.map(String).join(' '));
      return original.apply(this, args);
    };
  }
  addEventListener('error', (e) => trouble.push('exception: ' + e.message));
  addEventListener('unhandledrejection', (e) => trouble.push('exception: ' + e.reason));
})();`;

const keys = {
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  PageUp: '\uE00E', PageDown: '\uE00F', Home: '\uE011', End: '\uE010', Tab: '\uE004',
  Space: '\uE00D', Enter: '\uE007', Escape: '\uE00C', Shift: '\uE008', Control: '\uE009',
  Alt: '\uE00A', F1: '\uE031', F2: '\uE032', F10: '\uE03A', F11: '\uE03B',
};

export async function launch() {
  const { xvfb, display } = await startXvfb();
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    stdio: 'ignore', env: { ...process.env, DISPLAY: display } });
  const stopAll = () => {
    driver.kill();
    xvfb.kill();
  };
  process.on('exit', stopAll);
  const base = `http://127.0.0.1:${port}`;
  // Every answer within a few minutes: a browser that went away must fail its test, not hold
  // it until the suite's own time runs out.
  const call = async (method, route, body, timeout = 240000) => {
    const response = await fetch(base + route, { method,
      headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(timeout) });
    const { value } = await response.json();
    if (value && value.error) throw new Error(`${value.error}: ${value.message}`);
    return value;
  };
  for (let i = 0; ; i += 1) {
    try {
      await call('GET', '/status');
      break;
    } catch (e) {
      if (i > 100) throw e;
      await new Promise((r) => setTimeout(r, 50));
    }
  }
  const folder = mkdtempSync(path.join(tmpdir(), 'korvanto-webkit-'));
  let version = '';
  return {
    get version() { return version; },
    async open(url, { viewport, initScript = null, locale = 'ja-JP', fragment = '', trouble }) {
      // A browser that does not come up on a busy machine is asked for again, twice at most.
      const newSession = () => call('POST', '/session', { capabilities: {
        alwaysMatch: {
          'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] },
          timeouts: { script: 600000 },
        } } }, 60000);
      const { sessionId, capabilities } = await newSession()
        .catch(() => newSession()).catch(() => newSession());
      version = capabilities.browserVersion;
      const s = (route) => `/session/${sessionId}${route}`;
      // A copy of the page with the hook (and the test's own script) run before anything else.
      const source = readFileSync(fileURLToPath(url), 'utf8');
      const init = initScript ? `(${initScript})();` : '';
      const copy = path.join(folder, `page-${sessionId}.html`);
      writeFileSync(copy, source.replace('<head>',
        `<head>\n<script>${hook}${languagesHook(locale)}${init}</script>`));
      const copyUrl = pathToFileURL(copy).href;

      const evaluate = async (expression) => {
        const result = await call('POST', s('/execute/async'), {
          script: `const done = arguments[arguments.length - 1];
            Promise.resolve().then(() => (${expression})).then(
              (value) => done(JSON.stringify({ value })),
              (error) => done(JSON.stringify({ error: String(error && error.stack || error) })));`,
          args: [] });
        const { value, error } = JSON.parse(result);
        if (error) throw new Error(error);
        return value;
      };
      const drain = async () => {
        const seen = await evaluate(`(() => {
          const t = window.__korvantoTrouble ? window.__korvantoTrouble.splice(0) : [];
          return t.concat(performance.getEntriesByType('resource').map((e) => 'request: ' + e.name));
        })()`).catch((e) => [`no answer: ${e.message}`]);
        for (const item of seen) trouble(item);
      };
      let inner = null;
      const resize = async (width, height) => {
        if (!inner) {
          await call('POST', s('/window/rect'), { x: 0, y: 0, width, height });
          inner = await evaluate('[innerWidth, innerHeight]');
          inner = { dx: width - inner[0], dy: height - inner[1] };
        }
        await call('POST', s('/window/rect'), { width: width + inner.dx, height: height + inner.dy });
      };
      const actions = (list) => call('POST', s('/actions'), { actions: list });
      const mouse = (steps) => actions([{ type: 'pointer', id: 'mouse',
        parameters: { pointerType: 'mouse' }, actions: steps }]);
      const at = (x, y) => ({ type: 'pointerMove', origin: 'viewport', x: Math.round(x),
        y: Math.round(y), duration: 0 });

      await resize(viewport.width, viewport.height);
      await call('POST', s('/url'), { url: copyUrl + fragment });
      return {
        evaluate,
        async click(selector) {
          const element = await call('POST', s('/element'),
            { using: 'css selector', value: selector });
          await call('POST', s(`/element/${Object.values(element)[0]}/click`), {});
        },
        // A key, or modifiers and a key as "Shift+F10".
        press(chord, count = 1) {
          const values = chord.split('+').map((k) => keys[k] || k);
          const value = values.pop();
          const steps = [];
          for (let i = 0; i < count; i += 1) {
            for (const m of values) steps.push({ type: 'keyDown', value: m });
            steps.push({ type: 'keyDown', value }, { type: 'keyUp', value });
            for (const m of [...values].reverse()) steps.push({ type: 'keyUp', value: m });
          }
          return actions([{ type: 'key', id: 'keyboard', actions: steps }]);
        },
        mouse: {
          move: (x, y) => mouse([at(x, y)]),
          down: () => mouse([{ type: 'pointerDown', button: 0 }]),
          up: () => mouse([{ type: 'pointerUp', button: 0 }]),
          click: (x, y) => mouse([at(x, y), { type: 'pointerDown', button: 0 },
            { type: 'pointerUp', button: 0 }]),
          contextClick: (x, y) => mouse([at(x, y), { type: 'pointerDown', button: 2 },
            { type: 'pointerUp', button: 2 }]),
        },
        resize,
        // The viewport as shown, a PNG of its device pixels.
        screenshot: async () => Buffer.from(await call('GET', s('/screenshot')), 'base64'),
        async reload() {
          await drain();
          await call('POST', s('/refresh'), {});
        },
        async close() {
          await drain();
          await call('DELETE', s(''));
          rmSync(copy, { force: true });
        },
      };
    },
    async close() {
      stopAll();
      if (existsSync(folder)) rmSync(folder, { recursive: true, force: true });
    },
  };
}
