// How large a tap the puzzle screen's controls take on a small phone held upright and a
// phone held sideways: every key, button and switch at least 44 x 44 CSS px on the
// 360 x 640 phone and 24 x 24 sideways, measured by tapping just inside those sizes round
// a key and a blank; the first quote's letters 24 px apart or more, and a tap 14 px above
// a blank's middle or 11 px beside it still lands on the blank.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as h from './harness.mjs';

const run = h.servedBrowser();

const windows = [
  { name: '360 x 640 upright', viewport: { width: 360, height: 640 }, least: 44 },
  { name: '844 x 390 sideways', viewport: { width: 844, height: 390 }, least: 24 },
];

const fieldOf = (s, name) => s.fields.find((f) => f.name === name);

for (const w of windows) {
  test(`taps on the puzzle screen, ${w.name}`, async () => {
    const { page, context, problems } = await h.openPage(run.browser, { viewport: w.viewport });
    await page.goto(`${run.server.url}?no-worker`);
    await h.waitForGame(page);
    const s = await h.openFirstLevel(page);
    const keys = s.buttons.filter((b) => /^Key_.$/.test(b.name) || b.name === 'Backspace');
    assert.equal(keys.length, 27, 'every letter key and Del');
    // What the game says of its taps.
    const small = s.buttons.filter((b) => b.tapW < w.least - 0.1 || b.tapH < w.least - 0.1);
    assert.deepEqual(small.map((b) => `${b.name} ${b.tapW.toFixed(1)} x ${b.tapH.toFixed(1)}`), []);
    const least = (list, side) => Math.min(...list.map((b) => b[side])).toFixed(1);
    const blankTaps = s.fields.filter((f) => f.editable);
    console.log(`${w.name}: keys tap at least ${least(keys, 'tapW')} x ${least(keys, 'tapH')} px, ` +
      `blanks ${least(blankTaps, 'tapW')} x ${least(blankTaps, 'tapH')} px`);

    // Measured: a blank, then its letter's key tapped just inside the least size on each
    // side; the letter goes in, Del takes it out again.
    const blanks = s.fields.filter((f) => f.editable);
    assert.ok(blanks.length >= 2, 'two blanks to move between');
    const blank = blanks[0];
    const other = blanks.find((f) => f.name !== blank.name);
    const letter = blank.name[1];
    const target = s.buttons.find((b) => b.name === `Key_${letter}`);
    const del = s.buttons.find((b) => b.name === 'Backspace');
    const d = w.least / 2 - 1;
    for (const [dx, dy] of [[-d, 0], [d, 0], [0, -d], [0, d]]) {
      await h.tapAt(page, blank.x, blank.y);
      await h.waitForState(page, `focus on ${blank.name}`, (st) => st.focused === blank.name);
      await h.tapAt(page, target.x + dx, target.y + dy);
      await h.waitForState(page, `${letter} typed by a tap at ${dx}, ${dy} from its key`,
        (st) => fieldOf(st, blank.name)?.text === letter);
      await h.tapAt(page, blank.x, blank.y);
      await h.tapAt(page, del.x, del.y);
      await h.waitForState(page, 'the letter taken out', (st) => fieldOf(st, blank.name)?.text === '');
    }
    // The short first quote grows into the room: its letters stand at least 24 px apart,
    // so a blank anywhere in it takes a tap 24 px across, even between two others.
    const place = (f) => Number(f.name.slice(2));
    const pitch = Math.min(...s.fields.flatMap((f) => s.fields
      .filter((g) => place(g) === place(f) + 1 && Math.abs(g.y - f.y) < 1)
      .map((g) => g.x - f.x)));
    console.log(`${w.name}: letters ${pitch.toFixed(1)} px apart`);
    assert.ok(pitch >= 24, `letters ${pitch.toFixed(1)} px apart`);
    // A blank reached from 14 px above its middle (and below), and 11 px to either side,
    // from another blank's focus.
    for (const [dx, dy] of [[0, -14], [0, 14], [-11, 0], [11, 0]]) {
      await h.tapAt(page, other.x, other.y);
      await h.waitForState(page, `focus on ${other.name}`, (st) => st.focused === other.name);
      await h.tapAt(page, blank.x + dx, blank.y + dy);
      await h.waitForState(page, `focus on ${blank.name} from ${dx}, ${dy} px`,
        (st) => st.focused === blank.name);
    }
    assert.deepEqual(problems, []);
    await context.close();
  });
}

// The hub held sideways is laid out across the phone, not in a column in its middle: its
// controls reach across most of the width, none is drawn smaller than held upright, each
// takes 24 x 24 px or more, and one beside the middle column (in what was the letterbox)
// takes its tap.
test('the hub sideways uses the width', async () => {
  const controls = async (viewport) => {
    const { page, context, problems } = await h.openPage(run.browser, { viewport });
    await page.goto(`${run.server.url}?no-worker`);
    await h.waitForGame(page);
    await h.walkTo(page, 'Sanctum');
    return { page, context, problems, buttons: (await h.settled(page)).buttons.filter((b) => b.interactable) };
  };
  const upright = await controls({ width: 390, height: 844 });
  await upright.context.close();
  const sideways = await controls({ width: 844, height: 390 });
  const { page, buttons } = sideways;
  const left = Math.min(...buttons.map((b) => b.x - b.tapW / 2));
  const right = Math.max(...buttons.map((b) => b.x + b.tapW / 2));
  console.log(`844 x 390 hub: controls from ${left.toFixed(0)} to ${right.toFixed(0)} px`);
  assert.ok(right - left > 0.7 * 844, `controls span ${(right - left).toFixed(0)} px of 844`);
  const small = buttons.filter((b) => b.tapW < 24 || b.tapH < 24);
  assert.deepEqual(small.map((b) => `${b.name} ${b.tapW.toFixed(1)} x ${b.tapH.toFixed(1)}`), []);
  const shrunk = buttons.flatMap((b) => {
    const u = upright.buttons.find((x) => x.name === b.name);
    return u && (b.w < u.w - 0.5 || b.h < u.h - 0.5)
      ? [`${b.name} ${b.w.toFixed(1)} x ${b.h.toFixed(1)} from ${u.w.toFixed(1)} x ${u.h.toFixed(1)}`] : [];
  });
  assert.deepEqual(shrunk, []);
  assert.ok(buttons.filter((b) => upright.buttons.some((u) => u.name === b.name)).length >= 8,
    'the hub shows its controls both ways');
  // The canvas's own column would end 110 px right of the middle.
  const modes = buttons.find((b) => b.name === 'ModesButton');
  assert.ok(modes.x > 844 / 2 + 110, `More to play at ${modes.x.toFixed(0)} px`);
  await h.tapAt(page, modes.x, modes.y);
  await h.waitForState(page, 'the modes screen', (st) => st.screen === 'modes');
  assert.deepEqual(sideways.problems, []);
  assert.deepEqual(upright.problems, []);
  await sideways.context.close();
});

// On the small phone held upright the hub's buttons, drawn about 33 px tall, each take a
// tap 44 x 44 px or larger, reaching into the gaps round them (but for the sound buttons,
// which split the gaps between them): a tap 21 px above the
// middle of More to play, and then 21 px beside its middle, opens it.
test('the hub takes 44 px taps on a 360 x 640 phone', async () => {
  for (const [dx, dy] of [[0, -21], [-21, 0]]) {
    const { page, context, problems } = await h.openPage(run.browser, { viewport: { width: 360, height: 640 } });
    await page.goto(`${run.server.url}?no-worker`);
    await h.waitForGame(page);
    await h.walkTo(page, 'Sanctum');
    const buttons = (await h.settled(page)).buttons.filter((b) => b.interactable);
    // The three sound buttons stand 39 px apart, centre to centre: they share the gaps.
    const close = ['MusicButton', 'FxButton', 'VibrateButton'];
    const small = buttons.filter((b) => b.tapW < (close.includes(b.name) ? 37 : 44 - 0.1) || b.tapH < 44 - 0.1);
    assert.deepEqual(small.map((b) => `${b.name} ${b.tapW.toFixed(1)} x ${b.tapH.toFixed(1)}`), []);
    const modes = buttons.find((b) => b.name === 'ModesButton');
    await h.tapAt(page, modes.x + dx, modes.y + dy);
    await h.waitForState(page, `the modes screen from ${dx}, ${dy} px`, (st) => st.screen === 'modes');
    assert.deepEqual(problems, []);
    await context.close();
  }
});
