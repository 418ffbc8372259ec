// The outside services on the web page: links open in a new tab without a way back to the
// game, the reminder is set only where the player allowed notifications, and the page asks
// for that only when the about screen's button is pressed.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as h from './harness.mjs';

const run = h.servedBrowser();

// Records window.open and the permission requests instead of letting them happen.
async function openGame(options = {}) {
  const session = await h.openPage(run.browser, options);
  await session.context.addInitScript(() => {
    window.lqOpened = [];
    window.open = (...args) => { window.lqOpened.push(args); return null; };
    window.lqAsked = 0;
    if (typeof Notification !== 'undefined') {
      Notification.requestPermission = () => { window.lqAsked += 1; return Promise.resolve(Notification.permission); };
    }
  });
  await session.page.goto(`${run.server.url}?no-worker`);
  await h.waitForGame(session.page);
  return session;
}

async function walkToAbout(page) {
  const path = { StartTutorial: ['BackButton'], LumenquillIntro: ['SkipIntro'], Sanctum: ['AboutButton'] };
  for (let step = 0; step < 20; step++) {
    const s = await h.settled(page);
    if (s.screen === 'about') return s;
    const next = (path[s.screen] || []).find((n) => s.buttons.some((b) => b.name === n && b.interactable));
    if (next) await h.tapButton(page, next);
  }
  return h.waitForState(page, 'the about screen', (s) => s.screen === 'about');
}

test('a link opens in a new tab, without access back to the game', async () => {
  const { page, context, problems } = await openGame();
  await walkToAbout(page);
  await h.tapButton(page, 'FaqButton');
  await page.waitForFunction(() => window.lqOpened.length > 0);
  assert.deepEqual(await page.evaluate(() => window.lqOpened),
    [['https://lumenquill.app/faq', '_blank', 'noopener,noreferrer']]);
  assert.deepEqual(problems, []);
  await context.close();
});

test('the reminder waits for the player to allow notifications from a press', async () => {
  const { page, context } = await openGame();
  assert.equal(await page.evaluate(() => window.lqAsked), 0, 'no question at start-up');
  assert.ok(!(await page.evaluate(() => window.lqReminderTimer)), 'no reminder without permission');
  await walkToAbout(page);
  assert.equal(await page.evaluate(() => window.lqAsked), 0);
  await h.tapButton(page, 'ReminderButton');
  await page.waitForFunction(() => window.lqAsked === 1);
  await context.close();
});

test('with notifications allowed the reminder is set at start-up', async () => {
  const { page, context } = await openGame({ permissions: ['notifications'] });
  await page.waitForFunction(() => !!window.lqReminderTimer, null, { timeout: 10000 });
  await walkToAbout(page);
  await h.waitForState(page, 'the reminder button allowed',
    (s) => s.buttons.some((b) => b.name === 'ReminderButton' && !b.interactable));
  assert.ok((await h.texts(page)).includes('Allowed'));
  assert.equal(await page.evaluate(() => window.lqAsked), 0);
  await context.close();
});
