// The reading faces on the page: the first visit fetches the sans face alone; the reading
// faces are fetched when first drawn (the options screen names each choice in its own
// face), and a chosen face is ready for the board.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as h from './harness.mjs';

const run = h.servedBrowser();

test('a reading face is fetched only once it is chosen', async () => {
  const { page, problems } = await h.openPage(run.browser);
  const fonts = [];
  page.on('request', (r) => {
    const m = r.url().match(/fonts\/([^/?]+\.woff2)/);
    if (m) fonts.push(m[1]);
  });
  await page.goto(`${run.server.url}?no-worker`);
  await h.waitForGame(page);
  await h.walkTo(page, 'Sanctum');
  assert.deepEqual([...new Set(fonts)].sort(), ['lumenquill-sans-bold.woff2', 'lumenquill-sans.woff2']);

  await h.tapButton(page, 'OptionsButton');
  await h.waitForState(page, 'the options screen', (s) => s.screen === 'options');
  await h.tapButton(page, 'ReadingFontDyslexic');
  await page.waitForFunction(() => (window.lumenquillPage.faceState || {})[2] === 'ready',
    null, { timeout: 10000 });
  for (const f of ['lumenquill-dyslexic.woff2', 'lumenquill-dyslexic-bold.woff2',
    'lumenquill-serif.woff2', 'lumenquill-serif-bold.woff2']) {
    assert.ok(fonts.includes(f), `${f} in ${fonts.join(', ')}`);
  }
  // A frame after the load: the canvas measures the face itself, not the sans in its place.
  const widths = await page.evaluate(() => {
    const ctx = window.lumenquillPage.ctx;
    const at = (family) => {
      ctx.font = `bold 22px ${family}`;
      return ctx.measureText('patience is light').width;
    };
    return { dyslexic: at(window.lumenquillPage.faces[2]), sans: at(window.lumenquillPage.font) };
  });
  assert.ok(Math.abs(widths.dyslexic - widths.sans) > 3, JSON.stringify(widths));
  assert.deepEqual(problems, []);
});
