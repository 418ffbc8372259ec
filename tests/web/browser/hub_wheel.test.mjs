// The hub's list of paths on a desktop browser: the mouse wheel over it brings the next
// path to the marker, where its count shows; the wheel back brings the first again.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as h from './harness.mjs';

const run = h.servedBrowser();

async function click(page, name) {
  const s = await h.waitForState(page, `button ${name}`,
    (st) => st.buttons.some((b) => b.name === name && b.interactable));
  const b = s.buttons.find((x) => x.name === name && x.interactable);
  const box = await page.locator('canvas').boundingBox();
  await page.mouse.click(box.x + b.x, box.y + b.y);
}

async function waitForTexts(page, what, test, timeout = 10000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await h.texts(page);
    if (test(last)) return last;
    await page.waitForTimeout(50);
  }
  throw new Error(`waited ${timeout} ms for ${what}; the game draws ${JSON.stringify(last)}`);
}

test('the mouse wheel scrolls the hub list', async () => {
  const { page, problems } = await h.openPage(run.browser, {
    viewport: { width: 480, height: 854 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false,
  });
  await page.goto(run.server.url);
  await h.waitForGame(page);
  // A new player: past the tutorial and the intro, once along the dawn path and back.
  const path = { StartTutorial: 'BackButton', LumenquillIntro: 'SkipIntro', Sanctum: 'DawnStart', dawn: 'BackButton' };
  let s;
  const seen = [];
  for (let step = 0; step < 60; step++) {
    s = await h.settled(page);
    seen.push(s.screen);
    if (s.screen === 'Sanctum' && s.buttons.some((b) => b.name === 'Journey')) break;
    if (path[s.screen]) await click(page, path[s.screen]);
  }
  const journey = s.buttons.find((b) => b.name === 'Journey');
  assert.ok(journey, `no Journey after ${seen.join(', ')}`);
  // Every card shows its title; the journey's count only at the marker.
  const journeyCount = '0/250';
  assert.ok((await h.texts(page)).includes('The Journey'));
  assert.ok(!(await h.texts(page)).includes(journeyCount));

  const box = await page.locator('canvas').boundingBox();
  await page.mouse.move(box.x + journey.x, box.y + journey.y);
  await page.mouse.wheel(0, 200);
  // The wheel reaches the game on its next frame, which a loaded machine may draw late:
  // wait for the list to move, then for it to come to rest.
  await waitForTexts(page, 'the Journey at the marker', (t) => t.includes(journeyCount));
  await h.settled(page);
  const after = await h.texts(page);
  assert.ok(after.includes(journeyCount), JSON.stringify(after));

  // One notch back is enough.
  await page.mouse.wheel(0, -100);
  await waitForTexts(page, 'the Dawn Path at the marker', (t) => !t.includes(journeyCount));
  await h.settled(page);
  assert.ok(!(await h.texts(page)).includes(journeyCount));
  assert.deepEqual(problems, []);
});
