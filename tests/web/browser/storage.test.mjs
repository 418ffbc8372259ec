// Trouble with the store is told on the page, in a banner that leaves play alone: a full
// storage while it lasts (and the progress goes in once there is room again), progress
// that could not be read and was kept aside (whole, even when it starts with a NUL), and
// a store of a later format version, which is left exactly as it is.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import * as h from './harness.mjs';

let server;
let browser;

before(async () => {
  server = await h.serve(h.site, { '/blank.html': '<!doctype html><link rel="icon" href="data:,">' });
  browser = await h.launch();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const full = 'Progress can\u2019t be saved \u2014 your browser\u2019s storage is full';
const keptAside = 'Saved progress could not be read; it was kept aside';

// A game started on a store holding `items`.
async function startOn(items) {
  const session = await h.openPage(browser);
  await session.page.goto(`${server.url}blank.html`);
  await h.seedItems(session.page, items);
  await session.page.goto(`${server.url}?no-worker`);
  await h.waitForGame(session.page);
  await h.waitForState(session.page, 'a first screen', (s) => s.screen !== '');
  return session;
}

test('a full storage is on screen until the progress can be saved again', async () => {
  const { page, context, problems } = await h.openPage(browser);
  // The browser's refusal as a full quota gives it (Chromium's own quota cannot be made
  // that small from a test).
  await context.addInitScript(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (window.lqStorageFull) throw new DOMException('the quota is used up', 'QuotaExceededError');
      return put.apply(this, args);
    };
  });
  await page.goto(`${server.url}?no-worker`);
  await h.waitForGame(page);
  const s = await h.waitForState(page, 'the music switch', (st) => st.buttons.some((b) => b.name === 'MusicButton'));
  await page.evaluate(() => { window.lqStorageFull = true; });
  const before = JSON.stringify([...(await h.saved(page))]);
  const music = s.buttons.find((b) => b.name === 'MusicButton');
  await h.tapAt(page, music.x, music.y);
  await page.waitForFunction((text) => document.getElementById('notices').textContent.includes(text), full, { timeout: 10000 });
  assert.deepEqual(await h.notices(page), [full]);
  assert.equal(JSON.stringify([...(await h.saved(page))]), before, 'nothing went in');
  // Play goes on under the banner: the tutorial is skipped past it.
  await h.walkTo(page, 'LumenquillIntro');

  await page.evaluate(() => { window.lqStorageFull = false; });
  await page.waitForFunction(() => document.querySelectorAll('#notices .notice').length === 0, null, { timeout: 10000 });
  assert.notEqual(JSON.stringify([...(await h.saved(page))]), before, 'the change is saved once there is room');
  assert.ok(problems.length > 0 && problems.every((p) => p.includes('storage is full')), problems.join(' | '));
  await context.close();
});

test('unreadable progress is kept aside whole and said on screen', async () => {
  for (const text of ['\u0000{"version":1,"entries":[]}', '{"entries": [{"key": "coins"', '{"version":"x","entries":[]}']) {
    const { page, context, problems } = await startOn({ 'lumenquill.prefs': text });
    await page.waitForFunction(() => document.querySelectorAll('#notices .notice').length > 0, null, { timeout: 10000 });
    assert.deepEqual(await h.notices(page), [keptAside], JSON.stringify(text));
    const items = await h.storedItems(page);
    assert.equal(items['lumenquill.prefs.damaged.1'], text, 'kept as it was');
    assert.ok(Array.isArray(JSON.parse(items['lumenquill.prefs']).entries), 'a clean store goes on');
    // The banner closes and the game goes on.
    await page.locator('#notices button').click();
    assert.deepEqual(await h.notices(page), []);
    assert.ok(problems.every((p) => p.includes('saved progress') || p.includes('kept under')), problems.join(' | '));
    await context.close();
  }
});

test('a store of a later version is left exactly as it is', async () => {
  const later = '{"version":2,"entries":[{"key":"coins","int":500}],"more":{}}';
  const { page, context, problems } = await startOn({ 'lumenquill.prefs': later });
  await page.waitForFunction(() => document.querySelectorAll('#notices .notice').length > 0, null, { timeout: 10000 });
  assert.match((await h.notices(page))[0], /newer Lumenquill/);
  // Played on (the tutorial skipped, which writes), the store is untouched.
  await h.walkTo(page, 'LumenquillIntro');
  await page.waitForTimeout(300);
  assert.deepEqual(await h.storedItems(page), { 'lumenquill.prefs': later });
  assert.ok(problems.some((p) => p.includes('format version 2')), problems.join(' | '));
  await context.close();
});
