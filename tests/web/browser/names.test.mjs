// A player with a screen reader goes from the first launch through the tutorial (skipped)
// to a solved level and the bookmarks by the accessibility tree's roles and names alone,
// and every name on the way is words: none is an identifier (no spaces and mixed case,
// or ending in "Button"). The counts and the quote's reference are read on the way, and
// every panel that stands over a screen is a dialog that takes the focus, leaves nothing
// under it in reach and gives the focus back.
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
// assistive technology does (the focus moved there), not clicked at a place on the screen.
const activate = (locator) => locator.evaluate((e) => { e.focus(); e.click(); });

// The object name of the element with the focus (a dialog's are its own).
const focusedName = (page) => page.evaluate(() => document.activeElement?.getAttribute('data-name') ?? null);
// The name of the dialog the focus is in, if any (read at once: the view is drawn anew
// whenever the game's screen changes, and the focus carried over).
const focusedDialog = (page) => page.evaluate(() => {
  const d = document.activeElement?.closest('[role=dialog]');
  return d ? document.getElementById(d.getAttribute('aria-labelledby'))?.textContent : null;
});

// The dialog of that name is open: modal, with the focus inside it and nothing of the
// screen under it in reach. `message` is what it says under its title.
async function openDialog(page, name, message) {
  const dialog = page.locator('#lq-reader').getByRole('dialog', { name, exact: true });
  await dialog.waitFor({ timeout: 15000 });
  assert.equal(await dialog.getAttribute('aria-modal'), 'true', `${name} is modal`);
  if (message) {
    const said = await page.evaluate(() => document.getElementById(
      document.querySelector('#lq-reader [role=dialog]').getAttribute('aria-describedby'))?.textContent);
    assert.match(said ?? '', message, `what ${name} says`);
  }
  assert.equal(await focusedDialog(page), name, `${name} has the focus (on ${await focusedName(page)})`);
  const outside = await page.locator('#lq-reader').getByRole('button')
    .evaluateAll((all) => all.filter((b) => !b.closest('[role=dialog]')).map((b) => b.textContent));
  assert.deepEqual(outside, [], `only ${name}'s controls are in reach`);
}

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
  // Its instructions are read, and its first exercise (GR_CE) is played by the names alone.
  assert.ok(await page.locator('#lq-reader').getByText('Press the space of the missing letter!').count(), 'the instruction is read');
  await press(page, 'Missing letter: blank');
  await press(page, 'A');
  await page.getByRole('status').filter({ hasText: 'Well done!' }).waitFor({ timeout: 10000 });
  await listen();
  await press(page, 'Skip');
  await heading(page, 'Welcome');
  await listen();
  await press(page, 'Skip intro');
  await heading(page, 'Home');
  await listen();
  await press(page, 'Begin at dawn');
  await heading(page, 'Dawn Path');
  await listen();
  // The chapter's unlock prompt is a dialog; closed, it gives the focus back to the unlock.
  await press(page, 'Unlock Begin');
  await openDialog(page, 'Chapter unlocked', /new chapter opens/);
  await listen();
  await press(page, 'Continue');
  await page.waitForFunction(() => !document.querySelector('#lq-reader [role=dialog]'));
  assert.equal(await focusedName(page), 'UnlockBeginButton', 'the focus is back on the unlock');
  await press(page, 'Open Begin', 'Begin');
  await heading(page, 'Begin chapter');
  await listen();
  // The level's intro card is a dialog too, until the level begins.
  await press(page, 'Level 1');
  await openDialog(page, 'A new quote');
  await listen();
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
  // The completed card is a dialog that reads as the quote restored, whole.
  await openDialog(page, 'Restored', /^in the beginning god created the heaven and the earth\.\s+-Genesis 1:1$/i);
  await page.waitForTimeout(1500);  // the letters settle into the closing figure
  assert.equal(await focusedDialog(page), 'Restored', 'the completed card keeps the focus');
  assert.ok((await names(page)).some(([, n]) => /^"?in the beginning god created the heaven/i.test(n)),
    JSON.stringify(await names(page)));
  await listen();
  await press(page, 'Continue');
  await heading(page, 'Begin chapter');
  // The level solved opens its read panel: a dialog with the quote, its bookmark said aloud;
  // closed, the focus is back on the level.
  await press(page, 'Level 1');
  await openDialog(page, 'Level 1', /in the beginning god created/i);
  await listen();
  await press(page, 'Bookmark');
  await page.getByRole('status').filter({ hasText: 'Saved to your bookmarks' }).waitFor({ timeout: 5000 });
  await press(page, 'Close');
  await page.waitForFunction(() => !document.querySelector('#lq-reader [role=dialog]'));
  assert.equal(await focusedName(page), 'Level_1', 'the focus is back on the level');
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
  // The bookmark made on the way is there, read as its quote.
  const shelf = await names(page);
  assert.ok(shelf.some(([, n]) => /in the beginning god created/i.test(n)), `the bookmark is read: ${JSON.stringify(shelf)}`);
  for (const name of ['Music', 'Sound effects', 'Vibration test', 'Smaller text']) assert.ok(heard.has(name), `"${name}" was heard`);
  assert.deepEqual(problems, []);
  await context.close();
});
