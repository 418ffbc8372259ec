// The same quote and seed make the same board on the desktop and on the web: the same
// letters hidden (one random source with its own range reduction), the same fields from
// the same bytes (one malformed-UTF-8 rule), at the same places.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { after, before, test } from 'node:test';

import * as h from './harness.mjs';

const enc = (s) => Buffer.from(s, 'utf8');
const bytes = (...parts) => Buffer.concat(parts.map((p) => (typeof p === 'string' ? enc(p) : Buffer.from(p))));

// [what, quote bytes, letters to hide, seeds, language ('es' plays it with Spanish letters)]
const cases = [
  ['a plain verse', enc('Be still, and know that I am God.'), 3, [1, 7, 4294967295]],
  ['a long word', enc('Write in it with a man\'s pen concerning Mahershalalhashbaz.'), 4, [2, 99]],
  ['a word wider than the board', enc('In the beginning was Thewordthatwaswithgodandthewordwasgodindeed.'), 5, [3]],
  ['letters beyond ASCII', enc('Café naïve Æon: ÿes, þorn and straße.'), 3, [5, 123456]],
  ['stray and truncated bytes', bytes('Love ', [0xff, 0xfe], ' is kind ', [0xc3], ' and ', [0xe2, 0x82], ' true'), 3, [11]],
  ['overlong forms and surrogates', bytes('Be ', [0xc0, 0xaf], ' glad ', [0xed, 0xa0, 0x80], ' in ', [0xf4, 0x90, 0x80, 0x80], ' it'), 2, [13]],
  ['more letters hidden than it has', enc('Go in peace.'), 40, [17]],
  ['nothing hidden', enc('Fear not.'), 0, [19]],
  ['the empty quote', Buffer.alloc(0), 2, [23]],
  // Reina-Valera 1909: Ñ a letter of its own, Á and Ü hidden with A and U.
  ['a Spanish verse', enc('Y Jesús le dijo: Amarás al Señor tu Dios de todo tu corazón, y de toda tu alma, y de toda tu mente.'), 6, [29, 31], 'es'],
  ['ü and ñ together', enc('Y la esperanza no avergüenza; porque el amor de Dios está derramado en nuestros corazones.'), 40, [37], 'es'],
  ['a Spanish verse on the English keys', enc('Amarás al Señor tu Dios.'), 40, [41]],
  ['a cut ñ', bytes('Se', [0xc3], 'or, á ti clamo', [0xb1]), 40, [43], 'es'],
];

let server;
let browser;
let page;

before(async () => {
  server = await h.serve();
  browser = await h.launch();
  ({ page } = await h.openPage(browser));
  await page.goto(`${server.url}?no-worker`);
  await h.waitForGame(page);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

function desktopReports(runs) {
  const tool = path.join(h.repo, 'build/release/lumenquill-board-report');
  const input = runs.map(([quote, redact, seed, , lang]) => `${quote.length ? quote.toString('hex') : '-'} ${redact} ${seed}${lang ? ` ${lang}` : ''}`).join('\n');
  const out = execFileSync(tool, { input: `${input}\n`, encoding: 'utf8', cwd: h.repo });
  return out.trim().split('\n').map((l) => JSON.parse(l));
}

async function webReport(quote, redact, seed, lang) {
  const text = await page.evaluate(([q, r, s, l]) => {
    const m = window.lumenquill;
    const p = m._malloc(Math.max(q.length, 1));
    m.HEAPU8.set(q, p);
    const out = m.UTF8ToString(m._lq_web_board_report(p, q.length, r, s, l));
    m._free(p);
    return out;
  }, [[...quote], redact, seed, lang === 'es' ? 1 : 0]);
  return JSON.parse(text);
}

test('desktop and web lay out the same boards', async () => {
  const runs = cases.flatMap(([what, quote, redact, seeds, lang]) => seeds.map((seed) => [quote, redact, seed, what, lang]));
  const desktop = desktopReports(runs);
  assert.equal(desktop.length, runs.length);
  for (const [i, [quote, redact, seed, what, lang]] of runs.entries()) {
    const web = await webReport(quote, redact, seed, lang);
    const label = `${what}, seed ${seed}`;
    assert.equal(web.screen, 'puzzle', `${label}: the web shows the puzzle`);
    assert.deepEqual(web.fields, desktop[i].fields, `${label}: the same fields`);
    if (quote.length > 0 && redact > 0) {
      assert.ok(web.fields.some((f) => f.editable), `${label}: some letters are hidden`);
    }
  }
  // The seed matters: the plain verse hides other letters under other seeds.
  const hidden = (r) => r.fields.filter((f) => f.editable).map((f) => f.name).join();
  const plain = runs.map((r, i) => [r, i]).filter(([r]) => r[3] === 'a plain verse').map(([, i]) => hidden(desktop[i]));
  assert.ok(new Set(plain).size > 1, `different seeds hide different letters (${plain.join(' / ')})`);
  // One rule for letters beyond A-Z: accented vowels hide with their base letters, Ñ only
  // where the keys have it.
  const fieldsOf = (what) => desktop[runs.findIndex((r) => r[3] === what)].fields;
  const all = fieldsOf('ü and ñ together');
  assert.ok(all.some((f) => f.name.startsWith('*Ü')), 'a Ü is hidden');
  assert.ok(all.some((f) => f.name.startsWith('*Á')), 'an Á is hidden');
  const english = fieldsOf('a Spanish verse on the English keys');
  assert.ok(english.some((f) => f.name.startsWith('*Á')), 'an Á is hidden with the A');
  assert.ok(english.some((f) => f.name.startsWith('ÑÑ')), 'no Ñ key in English: it stays shown');
  assert.ok(fieldsOf('a cut ñ').every((f) => !f.name.startsWith('*\uFFFD')), 'bad bytes are never hidden');
});

// Every build gives a day the same daily quote at the same difficulty: across a year's end,
// a leap day and a century's leap rule.
test('desktop and web give each day the same daily quote', async () => {
  const days = [20260101, 20261226, 20261231, 20270101, 20280228, 20280229, 20280301, 20291231, 21000301];
  const tool = path.join(h.repo, 'build/release/lumenquill-board-report');
  const input = days.map((d) => `daily ${d}`).join('\n');
  const desktop = execFileSync(tool, { input: `${input}\n`, encoding: 'utf8', cwd: h.repo })
    .trim().split('\n').map((l) => JSON.parse(l));
  assert.equal(desktop.length, days.length);
  for (const [i, day] of days.entries()) {
    const web = JSON.parse(await page.evaluate((d) => window.lumenquill.UTF8ToString(window.lumenquill._lq_web_daily_report(d)), day));
    assert.ok(desktop[i].quote, `${day}: the desktop has a quote`);
    assert.deepEqual(web, desktop[i], `${day}: the same daily quote`);
  }
  assert.ok(new Set(desktop.map((r) => r.quote)).size > days.length - 2, 'the days have different quotes');
});
