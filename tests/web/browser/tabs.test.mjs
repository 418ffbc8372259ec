// The game open in two tabs of one browser: one tab at a time has it. The newer tab
// takes over with everything the older one did; the older one says so and takes it back
// with "play here", again with everything the other tab did, so neither ever writes its
// old copy over the other's progress.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as h from './harness.mjs';

const run = h.servedBrowser();

async function openTab(context) {
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  await page.goto(`${run.server.url}?no-worker`);
  return { page, problems };
}

async function waitForElsewhere(page) {
  await page.waitForFunction(() => !document.getElementById('elsewhere').hidden, null, { timeout: 10000 });
  const text = await page.evaluate(() => document.querySelector('#elsewhere p').textContent);
  assert.equal(text, 'Lumenquill is open in another tab — play here');
  // To a screen reader it is a dialog that has the focus on its one control, and nothing
  // of the game under it is in reach.
  const screen = page.getByRole('dialog', { name: /open in another tab/ });
  assert.equal(await screen.getAttribute('aria-modal'), 'true');
  assert.deepEqual(await page.getByRole('button').evaluateAll((all) => all.map((b) => b.textContent)), ['play here']);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'play-here');
}

// "play here": the page starts again on the store as the other tab left it.
async function playHere(page) {
  await page.bringToFront();  // the player comes back to it (touches reach the front tab)
  await page.locator('#play-here').click();
  await page.waitForEvent('load');
  await h.waitForGame(page);
}

const solvedInBegin = async (page) => ((await h.saved(page)).get('beginlevel') || '').split('').filter((c) => c === '1').length;

test('two tabs playing in turn keep every level either solved', async () => {
  const context = await run.browser.newContext(h.phone);
  const a = await openTab(context);
  await h.waitForGame(a.page);
  await h.openLevel(a.page, 1);
  await h.solveBoard(a.page);
  const coinsAfterA = (await h.saved(a.page)).get('coins');
  assert.ok(coinsAfterA > 0);

  const b = await openTab(context);
  await h.waitForGame(b.page);
  await waitForElsewhere(a.page);
  assert.equal((await h.saved(b.page)).get('coins'), coinsAfterA, 'the newer tab starts from the older one\'s progress');
  await h.openLevel(b.page, 2);
  await h.solveBoard(b.page);
  const coinsAfterB = (await h.saved(b.page)).get('coins');
  assert.ok(coinsAfterB > coinsAfterA, `${coinsAfterB} > ${coinsAfterA}`);

  await playHere(a.page);
  await waitForElsewhere(b.page);
  const chapter = await h.goToBegin(a.page);
  assert.ok(chapter.buttons.some((x) => x.name === 'Level_3' && x.interactable), 'the tab taken back sees the other\'s solve');
  await h.openLevel(a.page, 3);
  await h.solveBoard(a.page);
  assert.equal(await solvedInBegin(a.page), 3);
  // The tab that let go writes nothing, whatever it is sent.
  await b.page.keyboard.press('Escape');
  await b.page.waitForTimeout(300);
  assert.equal(await solvedInBegin(a.page), 3);
  assert.ok((await h.saved(a.page)).get('coins') > coinsAfterB);
  assert.deepEqual([...a.problems, ...b.problems], []);
  await context.close();
});

test('a tab left open while another solves takes back the solve, and its own change keeps it', async () => {
  const context = await run.browser.newContext(h.phone);
  const a = await openTab(context);
  await h.waitForGame(a.page);
  await h.openLevel(a.page, 1);  // a board half a step from play, left open
  const b = await openTab(context);
  await h.waitForGame(b.page);
  await waitForElsewhere(a.page);
  await h.openLevel(b.page, 1);
  await h.solveBoard(b.page);
  const coins = (await h.saved(b.page)).get('coins');
  await a.page.waitForTimeout(500);
  assert.equal(await solvedInBegin(b.page), 1, 'the open older tab wrote nothing over it');

  await playHere(a.page);
  await waitForElsewhere(b.page);
  // One change of the tab taken back (the music switched) is written on top of the solve.
  const s = await h.waitForState(a.page, 'a screen with the music switch',
    (st) => st.buttons.some((x) => x.name === 'MusicButton' && x.interactable));
  const music = s.buttons.find((x) => x.name === 'MusicButton' && x.interactable);
  const before = JSON.stringify([...(await h.saved(a.page))]);
  await h.tapAt(a.page, music.x, music.y);
  const end = Date.now() + 5000;
  while (Date.now() < end && JSON.stringify([...(await h.saved(a.page))]) === before) await a.page.waitForTimeout(50);
  const now = await h.saved(a.page);
  assert.notEqual(JSON.stringify([...now]), before, 'the music switch was saved');
  assert.equal(now.get('coins'), coins);
  assert.equal(await solvedInBegin(a.page), 1);
  assert.deepEqual([...a.problems, ...b.problems], []);
  await context.close();
});
