// The page tells the game whether the player asked the browser for less motion: at start
// (a context made with reduced motion) and when the wish changes while it plays.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as h from './harness.mjs';

const run = h.servedBrowser();

test('the prefers-reduced-motion query reaches the game at start and on change', async () => {
  for (const [options, want] of [[{ reducedMotion: 'reduce' }, true], [{}, false]]) {
    const { context, page, problems } = await h.openPage(run.browser, options);
    await page.goto(run.server.url);
    await h.waitForGame(page);
    assert.equal((await h.state(page)).reducedMotion, want, JSON.stringify(options));
    // The system setting changes while the game is open.
    await page.emulateMedia({ reducedMotion: want ? 'no-preference' : 'reduce' });
    await h.waitForState(page, `reduced motion ${!want}`, (s) => s.reducedMotion === !want);
    assert.deepEqual(problems, []);
    await context.close();
  }
});
