// The page as a screen reader and a keyboard meet it: the mirror beside the canvas names
// every field of the board by its place and letter (or "blank"), its controls press the
// game's, and a level is played from its chapter with keys alone, the live region saying
// the solve.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as h from './harness.mjs';

const run = h.servedBrowser();

test('the board read by a screen reader and played with keys alone', async () => {
  const { page, problems } = await h.openPage(run.browser);
  await page.goto(run.server.url);
  await h.waitForGame(page);
  await h.walkTo(page, 'Sanctum');
  await h.walkTo(page, 'beginChapter');

  // The level button of the mirror, pressed with Enter.
  await page.locator('#lq-reader-view [data-name="Level_1"]').focus();
  await page.keyboard.press('Enter');
  const s = await h.waitForState(page, 'the puzzle board',
    (st) => st.screen === 'puzzle' && st.fields.length > 0);
  await h.settled(page);

  const tree = await page.locator('#lq-reader-view').ariaSnapshot();
  const hidden = s.fields.filter((f) => f.editable);
  assert.ok(hidden.length > 0);
  for (const f of hidden) {
    const named = page.locator(`#lq-reader-view [data-name="${f.name}"]`);
    const label = await named.textContent();
    assert.match(label, /^Word \d+, letter \d+: blank$/, f.name);
    assert.ok(tree.includes(label), `${label} in the accessibility tree`);
  }
  assert.match(tree, /list "Word 1 of \d+:/);
  // The keys are there too (the letter of a hidden place has its key usable).
  assert.ok(tree.includes(`button "${hidden[0].name[1]}"`), `key ${hidden[0].name[1]} in the tree`);

  // Keys alone: with nothing focused a letter goes to the first empty hidden field.
  await page.locator('canvas').focus();
  for (let guard = 0; guard < 200; guard++) {
    const now = await h.state(page);
    const empty = now.fields.find((f) => f.editable && f.text === '');
    if (!empty) break;
    await page.keyboard.press(empty.name[1].toLowerCase());
    await page.waitForTimeout(60);
  }
  await page.waitForFunction(
    () => document.getElementById('lq-reader-live').textContent === 'Quote restored', null,
    { timeout: 10000 });
  assert.deepEqual(problems, []);
});

test('the mirror keeps its elements as letters land, and its keys press the key they name', async () => {
  const { page, problems } = await h.openPage(run.browser);
  await page.goto(`${run.server.url}?no-worker`);
  await h.waitForGame(page);
  const board = await h.openFirstLevel(page);
  await h.settled(page);
  const letters = [...new Set(board.fields.filter((f) => f.editable).map((f) => f.name[1]))];
  assert.ok(letters.length >= 2, 'two letters to place');
  const [first, second] = letters;
  const fieldsOf = (l) => board.fields.filter((f) => f.editable && f.name[1] === l).map((f) => f.name);
  // Every element of the view is marked; the first letter placed (which also brings the
  // Undo button in) changes what they say, not which they are.
  await page.evaluate(() => { window.marked = [...document.querySelectorAll('#lq-reader-view *')]; });
  await page.locator('canvas').focus();
  await page.keyboard.press(first.toLowerCase());
  await page.waitForFunction((names) => names.every((n) =>
    !/blank$/.test(document.querySelector(`#lq-reader-view [data-name="${n}"]`).textContent)) &&
    document.querySelector('#lq-reader-view [data-name="Undo"]'), fieldsOf(first), { timeout: 10000 });
  const kept = await page.evaluate(() => {
    const now = new Set(document.querySelectorAll('#lq-reader-view *'));
    return { gone: window.marked.filter((e) => !now.has(e)).length, total: window.marked.length };
  });
  assert.equal(kept.gone, 0, `elements made anew after a letter (${kept.gone} of ${kept.total})`);
  // The keys after Undo moved one place down the list: pressing one presses its own key.
  await page.locator(`#lq-reader-view [data-name="Key_${second}"]`).focus();
  await page.keyboard.press('Enter');
  await h.waitForState(page, `the ${second}s placed`, (st) =>
    st.fields.some((f) => f.name[1] === second && f.text === second));
  assert.deepEqual(problems, []);
});
