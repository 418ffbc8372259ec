// A Spanish browser plays from the first launch: the begin chapter's levels, each solved
// through the page on the Spanish book, kept under the Spanish keys, the English untouched.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

const run = h.servedBrowser();

const solvedIn = (items, key) => (items.get(key) || '').split('').filter((c) => c === '1').length;

test('a Spanish first launch plays the begin chapter to solved', async () => {
  const { context, page, problems } = await h.openPage(run.browser, { locale: 'es-ES' });
  await page.goto(run.server.url);
  await h.waitForGame(page);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'es');
  const levels = 6;
  for (let n = 1; n <= levels; n++) {
    const s = await h.openLevel(page, n);
    if (n === 1) {
      // The first quote of the Spanish book, on the Spanish keyboard (Ñ among its keys).
      const letters = s.fields.map((f) => f.name[1]).join('');
      assert.ok(letters.includes('PRINCIPIOCRIÓDIOS'), letters);
      assert.ok(s.buttons.some((b) => b.name === 'Key_Ñ'), 'the keyboard has Ñ');
    }
    const done = await h.solveBoard(page);
    assert.ok(done.completed);
    assert.ok(JSON.stringify(await h.texts(page)).includes('Restaurada'), JSON.stringify(await h.texts(page)));
    await h.tapButton(page, 'ReturnButton');
    await h.waitForState(page, 'the chapter again', (st) => st.screen === 'beginChapter');
  }
  const items = await h.saved(page);
  assert.equal(solvedIn(items, 'beginlevel_es'), levels);
  assert.equal(items.get('beginlevel'), undefined, 'the English chapter is not marked');
  assert.deepEqual(problems, []);
  await context.close();
});
