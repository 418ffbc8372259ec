// A Spanish browser plays from the first launch: the begin chapter's levels, each solved
// through the page on the Spanish book, kept under the Spanish keys, the English untouched.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

const run = h.servedBrowser();

// The begin chapter's level `n`, by a tap on its button; the advert that may come between
// levels is passed by its own skip or close control (pressed through the page's mirror of
// the screen, as a screen reader does: the canvas has no element for it).
async function openLevel(page, n) {
  // The chapter screen's open circle keeps pulsing (its tap area with it): no settling.
  await h.goToBegin(page);
  await h.tapButton(page, `Level_${n}`);
  const end = Date.now() + 30000;
  let waits = 0;
  while (Date.now() < end) {
    const s = await h.state(page);
    if (s.screen === 'puzzle' && s.fields.length > 0) return h.settled(page);
    const passed = await page.evaluate(() => {
      const pass = [...document.querySelectorAll('#lq-reader button')]
        .find((b) => ['Saltar', 'Cerrar'].includes(b.textContent) && !b.disabled);
      if (pass) pass.click();
      return Boolean(pass);
    });
    // A passed advert leaves the player on the chapter: the level is asked for again.
    if (!passed && s.screen === 'beginChapter' && ++waits % 10 === 0) {
      await h.tapButton(page, `Level_${n}`);
    }
    await page.waitForTimeout(200);
  }
  throw new Error(`level ${n} never opened: ${JSON.stringify(await h.texts(page))}`);
}

const solvedIn = (items, key) => (items.get(key) || '').split('').filter((c) => c === '1').length;

test('a Spanish first launch plays the begin chapter to solved', async () => {
  const { context, page, problems } = await h.openPage(run.browser, { locale: 'es-ES' });
  await page.goto(run.server.url);
  await h.waitForGame(page);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'es');
  const levels = 6;
  for (let n = 1; n <= levels; n++) {
    const s = await openLevel(page, n);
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
