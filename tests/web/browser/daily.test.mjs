// The daily quote on a phone: the calendar of the month (today's month, no way into the
// future), today's quote played and solved with keys, and its share: a 1080 x 1350 PNG
// handed to the system's share sheet or, where the browser cannot share files, downloaded.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as h from './harness.mjs';

const run = h.servedBrowser();

const months = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August',
  'September', 'October', 'November', 'December'];

test('the calendar, today\'s quote and its share on a phone', async () => {
  const { page, problems } = await h.openPage(run.browser, { acceptDownloads: true });
  await page.goto(run.server.url);
  await h.waitForGame(page);
  await h.walkTo(page, 'Sanctum');
  await h.tapButton(page, 'CalendarEntry');
  let s = await h.waitForState(page, 'the calendar', (st) => st.screen === 'dailyChapter');
  s = await h.settled(page);
  const now = new Date();
  const title = `${months[now.getMonth()]} ${now.getFullYear()}`;
  assert.ok((await h.texts(page)).includes(title), `the month shown is ${title}`);
  const day = (n) => s.buttons.find((b) => b.name === `Day_${n}`);
  assert.ok(day(now.getDate())?.interactable, 'today can be played');
  const tomorrow = day(now.getDate() + 1);
  if (tomorrow) assert.equal(tomorrow.interactable, false, 'tomorrow is closed');
  assert.ok(!s.buttons.find((b) => b.name === 'NextMonth')?.interactable, 'no month ahead');
  // Every day of the month lies on the phone's canvas.
  const box = await page.locator('canvas').boundingBox();
  for (const b of s.buttons.filter((x) => x.name.startsWith('Day_'))) {
    assert.ok(b.x > 0 && b.x < box.width && b.y > 0 && b.y < box.height, `${b.name} on the screen`);
  }

  await h.tapButton(page, 'PlayToday');
  await h.waitForState(page, 'today\'s quote', (st) => st.screen === 'puzzle' && st.fields.length > 0);
  await h.settled(page);
  await page.locator('canvas').focus();
  for (let guard = 0; guard < 200; guard++) {
    const st = await h.state(page);
    const empty = st.fields.find((f) => f.editable && f.text === '');
    if (!empty) break;
    await h.tapAt(page, empty.x, empty.y);
    await page.waitForTimeout(60);
    await page.keyboard.press(empty.name[1].toLowerCase());
    await page.waitForTimeout(60);
  }
  const download = page.waitForEvent('download', { timeout: 15000 }).catch(() => null);
  await h.tapButton(page, 'ShareButton');
  await page.waitForFunction(() => window.lumenquill.lq.lastShare?.status > 0, null, { timeout: 15000 });
  const shared = await page.evaluate(async () => {
    const last = window.lumenquill.lq.lastShare;
    const image = await createImageBitmap(last.blob);
    return { status: last.status, how: last.how, name: last.name, text: last.text, width: image.width, height: image.height };
  });
  assert.equal(shared.width, 1080);
  assert.equal(shared.height, 1350);
  assert.match(shared.name, /^lumenquill-day-\d+\.png$/);
  assert.match(shared.text, /^Lumenquill, day \d+, solved in \d+:\d\d\n/);
  assert.ok([1, 2].includes(shared.status), `shared or downloaded (${shared.how}, ${shared.status})`);
  if (shared.how === 'download') {
    const d = await download;
    assert.equal(d?.suggestedFilename(), shared.name);
    let told = false;
    for (let i = 0; i < 100 && !told; i++) {
      told = (await h.texts(page)).includes('Picture downloaded, text copied');
      if (!told) await page.waitForTimeout(50);
    }
    assert.ok(told, 'the panel says what became of the picture');
  }
  assert.deepEqual(problems, []);
});
