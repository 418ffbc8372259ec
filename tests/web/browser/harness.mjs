// What the browser tests share: a static server for build/web that can be told to stop
// answering (the network gone), Debian's Chromium through playwright-core on a phone-sized
// touch screen, and readers of the game's state.
import { execFileSync, spawn } from 'node:child_process';
import { createReadStream, existsSync, statSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';
import { after, before } from 'node:test';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '../../..');
export const site = process.env.LQ_WEB_DIR || path.join(repo, 'build/web');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8',
};

// Serves `root` as scripts/serve-web does (a file's brotli or gzip copy beside it when the
// browser takes it, validators, so an unchanged file is a 304), and `extra` pages by path
// ({'/bare.html': text}). `down` makes every request fail as a dead network would; `sent`
// counts the full answers by path, `wireBytes()` every byte sent so far, headers included.
// `options.types` replaces the content type of some extensions ({'.wasm': ...}), as a
// host that does not know them would.
export async function serve(root = site, extra = {}, options = {}) {
  const typeOf = { ...types, ...options.types };
  const sockets = new Set();
  const state = {
    down: false,
    sent: new Map(),
    wireBytes: () => [...sockets].reduce((n, s) => n + s.bytesWritten, 0),
  };
  const server = http.createServer((req, res) => {
    if (state.down) {
      req.socket.destroy();
      return;
    }
    const url = new URL(req.url, 'http://localhost');
    if (extra[url.pathname] !== undefined) {
      res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }).end(extra[url.pathname]);
      return;
    }
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (!file.startsWith(root)) {
      res.writeHead(403).end();
      return;
    }
    if (existsSync(file) && statSync(file).isDirectory()) file = path.join(file, 'index.html');
    if (!existsSync(file) || /\.(br|gz)$/.test(file)) {
      res.writeHead(404).end('not found');
      return;
    }
    const accepted = (req.headers['accept-encoding'] || '').split(',').map((t) => t.split(';')[0].trim());
    const variants = [['br', '.br'], ['gzip', '.gz']].filter(([, ext]) => existsSync(file + ext));
    const [encoding, ext] = variants.find(([name]) => accepted.includes(name)) || [null, ''];
    const st = statSync(file + ext);
    const etag = `"${Math.round(st.mtimeMs).toString(16)}-${st.size.toString(16)}-${encoding || 'identity'}"`;
    const headers = {
      'content-type': typeOf[path.extname(file)] || 'application/octet-stream',
      'cache-control': 'no-cache',
      etag,
    };
    if (variants.length) headers.vary = 'Accept-Encoding';
    if (encoding) headers['content-encoding'] = encoding;
    if (req.headers['if-none-match'] === etag) {
      res.writeHead(304, headers).end();
      return;
    }
    res.writeHead(200, { ...headers, 'content-length': st.size });
    state.sent.set(url.pathname, (state.sent.get(url.pathname) || 0) + 1);
    createReadStream(file + ext).pipe(res);
  });
  server.on('connection', (s) => sockets.add(s));
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    state,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

function chromiumPath() {
  if (process.env.LQ_CHROMIUM) return process.env.LQ_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // try the next name
    }
  }
  throw new Error('no chromium on PATH: install Debian\'s chromium (scripts/setup-deps does)');
}

const chromiumArgs = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

export async function launch() {
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: chromiumArgs });
}

// Chromium as its own process group on a profile folder, so that a test can kill it the
// way a phone's system does: `kill()` sends SIGKILL to every process of it at once.
export async function launchKillable(userDataDir) {
  const child = spawn(chromiumPath(), [...chromiumArgs, '--no-sandbox', `--user-data-dir=${userDataDir}`,
    '--remote-debugging-port=0', 'about:blank'], { detached: true, stdio: ['ignore', 'ignore', 'pipe'] });
  const endpoint = await new Promise((resolve, reject) => {
    let text = '';
    child.stderr.on('data', (d) => {
      text += d;
      const m = text.match(/DevTools listening on (ws:\/\/\S+)/);
      if (m) resolve(m[1]);
    });
    child.on('exit', (code) => reject(new Error(`chromium ended (${code}): ${text}`)));
  });
  const browser = await chromium.connectOverCDP(endpoint);
  const gone = new Promise((resolve) => child.on('exit', resolve));
  return {
    browser,
    kill: async () => {
      process.kill(-child.pid, 'SIGKILL');
      await gone;
    },
  };
}

// The built site served and Chromium started once for a test file, both closed after it:
// `const run = servedBrowser();` then `run.server.url` and `run.browser` inside the tests.
export function servedBrowser() {
  const run = { server: null, browser: null };
  before(async () => {
    run.server = await serve();
    run.browser = await launch();
  });
  after(async () => {
    await run.browser?.close();
    await run.server?.close();
  });
  return run;
}

// A phone: 390 x 844 CSS pixels at three device pixels each, touch, no mouse.
export const phone = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};

// A page of a new context that records console errors and uncaught exceptions.
export async function openPage(browser, options = {}) {
  const context = await browser.newContext({ ...phone, ...options });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  return { context, page, problems };
}

// Waits until the game has drawn a frame.
export async function waitForGame(page) {
  await page.waitForFunction(() => window.lumenquill && window.lumenquillPage.frames > 0,
    null, { timeout: 30000 });
}

export async function state(page) {
  return page.evaluate(() => JSON.parse(window.lumenquill.UTF8ToString(window.lumenquill._lq_web_state())));
}

// Every text the current frame draws.
export async function texts(page) {
  return page.evaluate(() => JSON.parse(window.lumenquill.UTF8ToString(window.lumenquill._lq_web_texts())));
}

// Waits until `test(state)` holds; fails naming the last state seen.
export async function waitForState(page, what, test, timeout = 10000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await state(page);
    if (test(last)) return last;
    await page.waitForTimeout(50);
  }
  throw new Error(`waited ${timeout} ms for ${what}; the game shows ${JSON.stringify(last).slice(0, 600)}`);
}

// The state once everything has stopped moving: no frame drawn for a while (the game
// draws only frames that differ), or, on a screen that never rests, two reads a few
// frames apart that agree.
export async function settled(page) {
  for (let i = 0; i < 40; i++) {
    const before = await page.evaluate(() => window.lumenquillPage.frames);
    await page.waitForTimeout(120);
    if (await page.evaluate((n) => window.lumenquillPage.frames === n, before)) return state(page);
  }
  let last = JSON.stringify(await state(page));
  for (let i = 0; i < 50; i++) {
    await page.waitForTimeout(80);
    const now = JSON.stringify(await state(page));
    if (now === last) return JSON.parse(now);
    last = now;
  }
  throw new Error(`the game never settled; it shows ${last.slice(0, 600)}`);
}

// A finger tap at a CSS point of the canvas (a mouse click on a page marked
// `lqMouse`, whose browser was not started with a touch screen).
export async function tapAt(page, x, y) {
  const box = await page.locator('canvas').boundingBox();
  if (page.lqMouse) await page.mouse.click(box.x + x, box.y + y);
  else await page.touchscreen.tap(box.x + x, box.y + y);
}

export async function tapButton(page, name) {
  const s = await waitForState(page, `button ${name}`,
    (st) => st.buttons.some((b) => b.name === name && b.interactable));
  const b = s.buttons.find((x) => x.name === name && x.interactable);
  await tapAt(page, b.x, b.y);
}

// From wherever the game opens to `target` on the way to the chapter "Begin", by taps:
// the tutorial of a first start is skipped, the intro too, the hub leads to the Dawn
// Path, where Begin is unlocked (its congratulations closed) the first time and opened.
// On each screen the first of its controls that is shown is tapped.
export async function walkTo(page, target) {
  const route = {
    StartTutorial: ['BackButton'],
    LumenquillIntro: ['SkipIntro'],
    Sanctum: ['DawnStart', 'DawnPath'],
    dawn: ['CongratsScreenClose', 'OpenBeginButton', 'UnlockBeginButton', 'BeginChapter'],
  };
  // The title's screens move from their first frame to their last (the emblems' ring
  // turns): they are read as they are, never waited on to stand still.
  const moving = new Set(['Opening', 'LumenquillIntro']);
  for (let step = 0; step < 20; step++) {
    let s = await state(page);
    if (s.screen === target) return s;
    if (!moving.has(s.screen)) s = await settled(page);
    if (s.screen === target) return s;
    const next = (route[s.screen] || []).find((n) => s.buttons.some((b) => b.name === n && b.interactable));
    if (next) {
      await tapButton(page, next);
      // A screen the tap loads comes at the end of a frame: look for it before settling,
      // so a screen that goes on by itself is not missed.
      const here = s.screen;
      await waitForState(page, 'the tap to land', (st) => st.screen !== here, 400).catch(() => {});
    } else if (moving.has(s.screen)) {
      // Nothing to tap yet: the title goes on by itself.
      const here = s.screen;
      await waitForState(page, `the end of ${here}`, (st) => st.screen !== here);
    }
  }
  return waitForState(page, target, (s) => s.screen === target);
}

export const goToBegin = (page) => walkTo(page, 'beginChapter');

export async function openLevel(page, n) {
  await goToBegin(page);
  await tapButton(page, `Level_${n}`);
  await waitForState(page, 'the puzzle board', (s) => s.screen === 'puzzle' && s.fields.length > 0);
  return settled(page);
}

// Level 1 of Begin, on a fresh store.
export const openFirstLevel = (page) => openLevel(page, 1);

// Solves the open board: each hidden letter typed once on the hardware keyboard into a
// field of it, focused by a tap. An accented vowel is typed through its base letter, as
// players type it; Ñ, a letter of its own that the test driver has no key for, is tapped
// on the screen's keyboard.
export async function solveBoard(page) {
  for (let i = 0; i < 40; i++) {
    const s = await settled(page);
    if (s.completed) return s;
    const open = s.fields.find((f) => f.editable && f.text !== f.name[1]);
    if (!open) break;
    await tapAt(page, open.x, open.y);
    await waitForState(page, `focus on ${open.name}`, (st) => st.focused === open.name);
    const letter = open.name[1];
    if (letter === 'Ñ') await tapButton(page, 'Key_Ñ');
    else await page.keyboard.press(letter.normalize('NFD')[0].toLowerCase());
  }
  return waitForState(page, 'the completed panel', (s) => s.completed);
}

// Every item of the page's store (IndexedDB), by name.
export async function storedItems(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const r = indexedDB.open('lumenquill', 1);
    r.onupgradeneeded = () => r.result.createObjectStore('items');
    r.onerror = () => reject(r.error);
    r.onsuccess = () => {
      const db = r.result;
      const out = {};
      const t = db.transaction('items', 'readonly');
      const c = t.objectStore('items').openCursor();
      c.onsuccess = () => {
        if (!c.result) return;
        out[c.result.key] = c.result.value;
        c.result.continue();
      };
      t.oncomplete = () => { db.close(); resolve(out); };
      t.onerror = () => reject(t.error);
    };
  }));
}

// Puts items into the page's store (on a page of the game's origin that is not the game).
export async function seedItems(page, items) {
  await page.evaluate((all) => new Promise((resolve, reject) => {
    const r = indexedDB.open('lumenquill', 1);
    r.onupgradeneeded = () => r.result.createObjectStore('items');
    r.onerror = () => reject(r.error);
    r.onsuccess = () => {
      const db = r.result;
      const t = db.transaction('items', 'readwrite');
      for (const [k, v] of Object.entries(all)) t.objectStore('items').put(v, k);
      t.oncomplete = () => { db.close(); resolve(); };
      t.onerror = () => reject(t.error);
    };
  }), items);
}

// The texts of the page's store notices.
export const notices = (page) => page.evaluate(() =>
  [...document.querySelectorAll('#notices .notice span')].map((e) => e.textContent));

// The saved progress as the page keeps it: key -> value.
export async function saved(page) {
  const text = (await storedItems(page))['lumenquill.prefs'];
  const out = new Map();
  if (text) for (const e of JSON.parse(text).entries) out.set(e.key, e.int ?? e.float ?? e.text);
  return out;
}

// Whether the page shows that another tab has the game.
export const showsElsewhere = (page) => page.evaluate(() => !document.getElementById('elsewhere').hidden);
