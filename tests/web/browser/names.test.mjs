// A player with a screen reader goes from the first launch through the tutorial (skipped)
// to a solved level and the bookmarks by the accessibility tree's roles and names alone,
// and every name on the way is words: none is an identifier (no spaces and mixed case,
// or ending in "Button"). The counts and the quote's reference are read on the way.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as h from './harness.mjs';

const run = h.servedBrowser();

const isIdentifier = (name) => (!/\s/.test(name) && /[a-z]/.test(name) && /[A-Z]/.test(name.slice(1))) || /Button$/.test(name);

// Every name of the tree now, with its role: [role, name].
async function names(page) {
  const tree = await page.locator('#lq-reader').ariaSnapshot();
  return [...tree.matchAll(/- (\w+)(?: "([^"]*)"|: (.*))?/g)].map((m) => [m[1], m[2] ?? m[3] ?? '']);
}

async function heading(page, title) {
  await page.getByRole('heading', { name: title, exact: true }).waitFor({ timeout: 15000 });
}

// The mirror is out of sight, as for a screen reader: its elements are activated as an
// assistive technology does, not clicked at a place on the screen.
const activate = (locator) => locator.evaluate((e) => e.click());

// Presses the first of `choices` the screen offers, by its role and name.
async function press(page, ...choices) {
  const end = Date.now() + 15000;
  while (Date.now() < end) {
    for (const name of choices) {
      const b = page.locator('#lq-reader').getByRole('button', { name, exact: true });
      if (await b.count() && await b.first().isEnabled()) {
        await activate(b.first());
        return name;
      }
    }
    await page.waitForTimeout(100);
  }
  throw new Error(`none of ${choices.join(', ')} on screen: ${JSON.stringify(await names(page))}`);
}

test('first launch to a solved level and the bookmarks by names and roles alone', async () => {
  const { page, context, problems } = await h.openPage(run.browser);
  await page.goto(`${run.server.url}?no-worker`);
  await h.waitForGame(page);
  const heard = new Set();
  const listen = async () => {
    for (const [role, name] of await names(page)) {
      assert.ok(!isIdentifier(name), `${role} "${name}" is an identifier`);
      heard.add(name);
    }
  };
  await heading(page, 'Tutorial');
  await listen();
  await press(page, 'Skip');
  await heading(page, 'Welcome');
  await listen();
  await press(page, 'Skip intro');
  await heading(page, 'Home');
  await listen();
  await press(page, 'Begin at dawn');
  await heading(page, 'Dawn Path');
  for (let i = 0; i < 6 && !(await page.getByRole('heading', { name: 'Begin chapter' }).count()); i++) {
    await listen();
    await press(page, 'Close', 'Continue', 'Open Begin', 'Unlock Begin', 'Begin');
    await page.waitForTimeout(400);
  }
  await heading(page, 'Begin chapter');
  await listen();
  await press(page, 'Level 1');
  await heading(page, 'Quote');
  await listen();
  // The counts and the quote's reference are read too.
  const said = (await names(page)).map(([, name]) => name.replace(/^"|"$/g, ''));
  for (const what of [/^Coins: \d+$/, /^Hints: \d+$/, /^Reference: \S/]) {
    assert.ok(said.some((n) => what.test(n)), `${what} in ${JSON.stringify(said)}`);
  }
  // Each blank place of the board, by its name ("Word 2, letter 3: blank"), gets its
  // letter from the on-screen key of that name; the right letter is the test's to know.
  for (let i = 0; i < 40; i++) {
    const blank = page.locator('#lq-reader').getByRole('button', { name: /: blank$/ }).first();
    if (!(await blank.count())) break;
    const letter = (await blank.getAttribute('data-name'))[1];
    await activate(blank);
    // The key keeps the focus while the board changes under it.
    const key = page.locator('#lq-reader').getByRole('button', { name: letter, exact: true });
    await key.focus();
    await press(page, letter);
    await page.waitForTimeout(150);
    const solved = await page.getByRole('status').filter({ hasText: 'Quote restored' }).count();
    if (!solved) {
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('data-name')), `Key_${letter}`,
        'the focus stays on the key pressed');
    }
  }
  await page.getByRole('status').filter({ hasText: 'Quote restored' }).waitFor({ timeout: 10000 });
  await listen();
  // The completed card reads as the quote restored, whole.
  await page.waitForTimeout(1500);  // the letters settle into the closing figure
  assert.ok((await names(page)).some(([, n]) => /^"?in the beginning god created the heaven/i.test(n)),
    JSON.stringify(await names(page)));
  await press(page, 'Continue');
  await heading(page, 'Begin chapter');
  await press(page, 'Back');
  await heading(page, 'Dawn Path');
  await press(page, 'Back');
  await heading(page, 'Home');
  await press(page, 'Collections');
  await heading(page, 'Collections');
  await listen();
  await press(page, 'Bookmarks');
  await heading(page, 'Bookmarks');
  await listen();
  for (const name of ['Music', 'Sound effects', 'Vibration test', 'Smaller text']) assert.ok(heard.has(name), `"${name}" was heard`);
  assert.deepEqual(problems, []);
  await context.close();
});
