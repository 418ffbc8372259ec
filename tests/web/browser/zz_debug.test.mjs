import { test } from 'node:test';
import { servedBrowser, openPage } from './harness.mjs';
const run = servedBrowser();
test('debug', async () => {
  const { page, problems } = await openPage(run.browser);
  await page.goto(run.server.url);
  await new Promise((r) => setTimeout(r, 6000));
  console.log('BOX', await page.evaluate(() => document.getElementById('problem').textContent), await page.evaluate(() => window.lumenquillPage.frames));
});
