// How the page frames the game: on a screen of another shape than the game's the bars
// beside it take the page's colour, and a panel's dimming covers the whole page, bars
// included, not only the game's own area.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as h from './harness.mjs';

const run = h.servedBrowser();

// The colours of a pixel in the letterbox bar above the game and of one just inside the
// game at its top-left corner (page background there), in the canvas's own pixels.
const pixels = (page) => page.evaluate(() => {
  const lq = window.lumenquillPage;
  const [, ox, oy] = lq.view;
  const at = (x, y) => [...lq.ctx.getImageData(Math.round(x), Math.round(y), 1, 1).data.slice(0, 3)];
  return { bar: at(ox + 2, oy / 2), inside: at(ox + 2, oy + 4) };
});

const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 3);

test('a panel dims the letterbox bars as it dims the game', async () => {
  const { page, context, problems } = await h.openPage(run.browser);
  await page.goto(`${run.server.url}?no-worker`);
  await h.waitForGame(page);
  await h.goToBegin(page);
  const plain = await pixels(page);
  assert.ok(await page.evaluate(() => window.lumenquillPage.view[2] > 20), 'a phone this tall has bars above and below');
  assert.ok(near(plain.bar, plain.inside), `bar ${plain.bar} and page ${plain.inside} alike at rest`);
  // A level pressed: its transition panel dims everything behind it.
  await h.tapButton(page, 'Level_1');
  await page.waitForTimeout(400);
  const dimmed = await pixels(page);
  assert.ok(dimmed.inside[0] < plain.inside[0] - 40, `the game is dimmed (${dimmed.inside} from ${plain.inside})`);
  assert.ok(near(dimmed.bar, dimmed.inside), `the bar ${dimmed.bar} is dimmed as the game ${dimmed.inside}`);
  assert.deepEqual(problems, []);
  await context.close();
});
