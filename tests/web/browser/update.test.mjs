// A new build deployed over an installed one: the next visit finds the new service
// worker, which caches the new files, takes over and drops the old cache; the page after
// it runs the new build, with the progress as it was.
import assert from 'node:assert/strict';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { brotliCompressSync, gzipSync } from 'node:zlib';

import * as h from './harness.mjs';

let dir;
let server;
let browser;

before(async () => {
  dir = mkdtempSync(path.join(os.tmpdir(), 'lumenquill-site-'));
  cpSync(h.site, dir, { recursive: true });
  server = await h.serve(dir);
  browser = await h.launch();
});

after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(dir, { recursive: true, force: true });
});

// A file of the new build, with its precompressed copies where the build makes them.
function deploy(file, text) {
  writeFileSync(file, text);
  if (existsSync(`${file}.br`)) writeFileSync(`${file}.br`, brotliCompressSync(text));
  if (existsSync(`${file}.gz`)) writeFileSync(`${file}.gz`, gzipSync(text));
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

async function waitForCaches(page, want) {
  const end = Date.now() + 15000;
  let names = [];
  while (Date.now() < end) {
    names = await cacheNames(page);
    if (JSON.stringify(names) === JSON.stringify(want)) return;
    await page.waitForTimeout(100);
  }
  assert.deepEqual(names, want);
}

test('a new build replaces the cached one', async () => {
  const { page, problems } = await h.openPage(browser);
  await page.goto(server.url);
  await h.waitForGame(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const v1 = readFileSync(path.join(dir, 'version.txt'), 'utf8').trim();
  await waitForCaches(page, [`lumenquill-${v1}`]);
  await page.evaluate(() => window.localStorage.setItem('lumenquill.marker', 'kept'));

  // The deployment: a changed page and the worker of the new build.
  const v2 = `${v1}next`;
  const index = path.join(dir, 'index.html');
  deploy(index, readFileSync(index, 'utf8').replace('</body>', '<!-- next build --></body>'));
  const sw = path.join(dir, 'sw.js');
  deploy(sw, readFileSync(sw, 'utf8').replace(`'${v1}'`, `'${v2}'`));
  deploy(path.join(dir, 'version.txt'), `${v2}\n`);

  await page.reload();
  await h.waitForGame(page);
  await waitForCaches(page, [`lumenquill-${v2}`]);
  await page.reload();
  await h.waitForGame(page);
  assert.ok((await page.content()).includes('next build'), 'the page of the new build runs');
  assert.equal(await page.evaluate(() => window.localStorage.getItem('lumenquill.marker')), 'kept');
  assert.deepEqual(problems, []);
});
