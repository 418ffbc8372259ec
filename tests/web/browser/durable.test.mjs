// Progress is on disk within a moment of the frame that made it: the whole browser killed
// (SIGKILL, as a phone's system ends it) one second after a letter, and again one second
// after a solve, opens on the same profile with both there.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import * as h from './harness.mjs';

let server;
let profile;

before(async () => {
  server = await h.serve();
  profile = mkdtempSync(path.join(os.tmpdir(), 'lumenquill-profile-'));
});

after(async () => {
  await server?.close();
  rmSync(profile, { recursive: true, force: true });
});

async function openGame() {
  const run = await h.launchKillable(profile);
  const context = run.browser.contexts()[0];
  const page = context.pages()[0] || await context.newPage();
  page.lqMouse = true;
  await page.setViewportSize(h.phone.viewport);
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  await page.goto(`${server.url}?no-worker`);
  await h.waitForGame(page);
  return { run, page, problems };
}

// The kept board's letters: "1|level|check|positions|states".
const boardLetters = (stored) => (stored.get('beginBoard') || '').split('|')[4] || '';

test('a letter and a solve survive the browser killed a second later', async () => {
  let g = await openGame();
  const board = await h.openLevel(g.page, 1);
  const field = board.fields.find((f) => f.editable);
  await h.tapAt(g.page, field.x, field.y);
  await h.waitForState(g.page, 'focus', (s) => s.focused === field.name);
  await g.page.keyboard.press(field.name[1].toLowerCase());
  await h.waitForState(g.page, 'the letter', (s) => s.fields.some((f) => f.name === field.name && f.text === field.name[1]));
  await g.page.waitForTimeout(1000);
  await g.run.kill();

  g = await openGame();
  const again = await h.openLevel(g.page, 1);
  assert.ok(again.fields.some((f) => f.name === field.name && f.text === field.name[1]), 'the board shows the letter');
  assert.ok(boardLetters(await h.saved(g.page)).includes(field.name[1]), 'the store holds it');
  await h.solveBoard(g.page);
  const coins = (await h.saved(g.page)).get('coins');
  await g.page.waitForTimeout(1000);
  await g.run.kill();

  g = await openGame();
  const chapter = await h.goToBegin(g.page);
  assert.ok(chapter.buttons.some((b) => b.name === 'Level_2' && b.interactable), 'the solve opened level 2');
  const stored = await h.saved(g.page);
  assert.equal(stored.get('beginlevel')[0], '1', 'the solve is kept');
  assert.equal(stored.get('coins'), coins);
  assert.ok(coins > 0);
  assert.deepEqual(g.problems, []);
  await g.run.kill();
});
