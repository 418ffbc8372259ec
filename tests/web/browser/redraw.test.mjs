// The canvas is drawn in part where a frame differs from the one before: what it then
// shows must be exactly what drawing the same frame whole shows, on a board as letters
// land and once it is solved (the completed panel over the dimmed page).
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as h from './harness.mjs';

const run = h.servedBrowser();

// The canvas's pixels once the game rests, and after the same frame is drawn again whole.
async function partAndWhole(page) {
  await h.settled(page);
  // Both reads and the redraw in one go: no animation frame comes between them.
  return page.evaluate(() => {
    const c = window.lumenquillPage.canvas;
    const read = () => window.lumenquillPage.ctx.getImageData(0, 0, c.width, c.height).data;
    const part = read();
    window.lumenquill._lq_web_redraw_whole();
    const whole = read();
    let off = 0;
    let most = 0;
    for (let i = 0; i < part.length; i += 4) {
      const d = Math.max(Math.abs(part[i] - whole[i]), Math.abs(part[i + 1] - whole[i + 1]),
        Math.abs(part[i + 2] - whole[i + 2]));
      if (d > 0) off++;
      most = Math.max(most, d);
    }
    return { off, most, pixels: part.length / 4 };
  });
}

// The canvas smooths a shape's edge a shade differently where the part's clip cuts it:
// those few pixels may differ a little. Anything left stale or missing differs a lot.
function expectSame(d, when) {
  assert.ok(d.most <= 24 && d.off <= d.pixels / 1000,
    `${when}: ${d.off} of ${d.pixels} pixels differ from the frame drawn whole, by up to ${d.most}`);
}

test('a frame drawn in part shows what the same frame drawn whole shows', async () => {
  const { page, context, problems } = await h.openPage(run.browser);
  await page.goto(`${run.server.url}?no-worker`);
  await h.waitForGame(page);
  const board = await h.openFirstLevel(page);
  const letters = [...new Set(board.fields.filter((f) => f.editable).map((f) => f.name[1]))];
  assert.ok(letters.length >= 2, 'the first level hides two letters or more');
  const partsBefore = await page.evaluate(() => window.lumenquillPage.partFrames || 0);
  await page.keyboard.press(letters[0].toLowerCase());
  expectSame(await partAndWhole(page), 'after a letter landed');
  for (const letter of letters.slice(1)) await page.keyboard.press(letter.toLowerCase());
  // The completed panel comes with a frame after the last letter's.
  await h.waitForState(page, 'the board solved', (st) => st.completed);
  expectSame(await partAndWhole(page), 'on the solved board');
  const parts = await page.evaluate(() => window.lumenquillPage.partFrames || 0);
  assert.ok(parts > partsBefore, `frames were drawn in part (${parts - partsBefore})`);
  assert.deepEqual(problems, []);
  await context.close();
});
