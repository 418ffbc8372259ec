// The web build played in Chromium on a phone-sized touch screen: the hub draws, a level
// opens by taps, letters typed on the on-screen keyboard and on a hardware keyboard show
// in every linked field, the level is solved, a reload keeps the solve and the coins, the
// game opens again with the network gone, it starts from a host that does not know the
// program's type, and nothing lands on the console as an error.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import * as h from './harness.mjs';

let server;
let browser;
let session;

before(async () => {
  // A page of the game's origin that is not the game, to seed its storage from.
  server = await h.serve(h.site, { '/blank.html': '<!doctype html><link rel="icon" href="data:,">' });
  browser = await h.launch();
  session = await h.openPage(browser);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// Hidden fields of one letter, by the letter: a field is named masked character, right
// character, position ("*E12"), its text what the player sees.
function hiddenByLetter(fields) {
  const groups = new Map();
  for (const f of fields.filter((x) => x.editable)) {
    const letter = f.name[1];
    if (!groups.has(letter)) groups.set(letter, []);
    groups.get(letter).push(f);
  }
  return groups;
}

const saved = h.saved;

// Focuses the first field of the group by a tap, types its letter (by the on-screen key
// or the hardware keyboard), and checks that every field of the group shows it.
async function typeLetter(page, group, letter, how) {
  const names = new Set(group.map((f) => f.name));
  const fields = (await h.settled(page)).fields.filter((f) => names.has(f.name));
  await h.tapAt(page, fields[0].x, fields[0].y);
  await h.waitForState(page, `focus on ${fields[0].name}`, (s) => s.focused === fields[0].name);
  if (how === 'screen') {
    await h.tapButton(page, `Key_${letter}`);
  } else {
    await page.keyboard.press(letter.toLowerCase());
  }
  const s = await h.waitForState(page, `${letter} in every linked field`, (st) =>
    st.completed || st.fields.filter((f) => names.has(f.name)).every((f) => f.text === letter));
  return s;
}

test('plays a level by touch and hardware keys, keeps it over a reload and offline', async () => {
  const { page, problems } = session;
  await page.goto(server.url);
  await h.waitForGame(page);
  await h.walkTo(page, 'Sanctum');
  const hubTexts = await h.texts(page);
  assert.ok(hubTexts.includes('Lumenquill'), `the hub draws its title (${hubTexts.join(' | ')})`);

  const board = await h.openLevel(page, 1);
  const groups = [...hiddenByLetter(board.fields)];
  assert.ok(groups.length >= 2, `level 1 hides at least two letters (${groups.length})`);
  for (const [i, [letter, fields]] of groups.entries()) {
    const how = i % 2 === 0 ? 'screen' : 'keyboard';
    const s = await typeLetter(page, fields, letter, how);
    if (i < groups.length - 1) assert.equal(s.completed, false, `not solved before the last letter (${letter})`);
    if (fields.length > 1 && !s.completed) {
      const shown = s.fields.filter((f) => fields.some((g) => g.name === f.name));
      assert.ok(shown.every((f) => f.text === letter), `${letter} (${how}) shows in all ${fields.length} fields`);
    }
  }
  await h.waitForState(page, 'the completed panel', (s) => s.completed);
  const afterSolve = await saved(page);
  const coins = afterSolve.get('coins');
  assert.ok(coins > 0, `solving paid coins (${coins})`);

  // The per-frame commit has written everything: a reload comes back to the same.
  await page.reload();
  await h.waitForGame(page);
  const afterReload = await saved(page);
  assert.equal(afterReload.get('coins'), coins, 'the coins survive the reload');
  const chapter = await h.goToBegin(page);
  assert.ok(chapter.buttons.some((b) => b.name === 'Level_2' && b.interactable),
    'level 2 is open: the solve of level 1 was kept');
  await h.openLevel(page, 2);
  assert.ok((await h.texts(page)).includes(String(coins)), `the puzzle shows the ${coins} coins`);

  // Offline: the service worker serves the whole build from its cache.
  await page.evaluate(() => navigator.serviceWorker.ready);
  server.state.down = true;
  await session.context.setOffline(true);
  await page.reload();
  await h.waitForGame(page);
  await h.goToBegin(page);
  assert.equal((await saved(page)).get('coins'), coins, 'offline, the progress is there');
  await session.context.setOffline(false);
  server.state.down = false;

  assert.deepEqual(problems, [], 'no console errors');
});

test('damaged saved progress is kept aside, named on the console, and the game starts', async () => {
  const { page, context, problems } = await h.openPage(browser);
  await page.goto(`${server.url}blank.html`);
  await page.evaluate(() => window.localStorage.setItem('lumenquill.prefs', '{"entries": [{"key": "coins", "int": 12}, {"key"'));
  await page.goto(`${server.url}?no-worker`);
  await h.waitForGame(page);
  await h.waitForState(page, 'a first screen', (s) => s.screen !== '');
  // A store of an older page, in localStorage, is read; what is kept aside goes where the
  // store now is.
  const kept = (await h.storedItems(page))['lumenquill.prefs.damaged.1'];
  assert.equal(kept, '{"entries": [{"key": "coins", "int": 12}, {"key"', 'the damaged text is kept as it was');
  assert.ok(problems.some((p) => p.includes('saved progress')), `the console names it (${problems.join(' | ')})`);
  assert.ok(problems.every((p) => p.includes('saved progress') || p.includes('kept under')), problems.join(' | '));
  // The next frame's commit has written a store that reads back.
  const store = JSON.parse((await h.storedItems(page))['lumenquill.prefs']);
  assert.ok(Array.isArray(store.entries));
  await context.close();
});

// Many static hosts do not know the program's type: the page then compiles it from the
// whole file rather than as it comes, and the game starts all the same.
test('the game starts from a host that serves the program as plain bytes', async () => {
  const host = await h.serve(h.site, {}, { types: { '.wasm': 'application/octet-stream' } });
  const { page, context, problems } = await h.openPage(browser);
  await page.goto(`${host.url}?no-worker`);
  await h.waitForGame(page);
  await h.waitForState(page, 'a first screen', (s) => s.screen !== '');
  assert.deepEqual(problems, []);
  await context.close();
  await host.close();
});
