// The web build's budgets, measured in the same browser run as a bare canvas page:
// download size (gzipped, each file and in all; at most 1 MB), the first visit on the
// wire (every file once, precompressed, the service worker's copy included: at most
// 0.7 MB), time to the first frame
// (cold and warm, at 1x and 4x CPU, beside the bare page; the goal is 2.5 times its
// time), main-thread time of a puzzle frame while it animates
// (at most 4 ms) and peak JS heap plus wasm memory. The size is checked; the timings are
// reported, not checked (a loaded machine would make them flaky), in the test's output
// and in build/web-measure.json.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { gzipSync } from 'node:zlib';

import * as h from './harness.mjs';

const kMaxDownloadBytes = 1024 * 1024;
const kMaxFirstVisitWireBytes = 700 * 1000;
// Runs of each first-frame and frame-rate measurement; the median is reported.
const runs = Number(process.env.LQ_BENCH_RUNS) || 5;
const figures = {};

let server;
let browser;

const barePage = `<!doctype html><html><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,"><style>html,body{margin:0;height:100%}canvas{display:block;width:100vw;height:100vh}</style>
</head><body><canvas></canvas><script>
var c = document.querySelector('canvas');
c.width = c.clientWidth * devicePixelRatio; c.height = c.clientHeight * devicePixelRatio;
var ctx = c.getContext('2d', {alpha: false});
requestAnimationFrame(function () {
  ctx.fillStyle = '#f6f1e8'; ctx.fillRect(0, 0, c.width, c.height);
  ctx.fillStyle = '#342e28'; ctx.font = '48px sans-serif'; ctx.fillText('Lumenquill', 40, 120);
  window.firstFrameAt = performance.now();
});
</script></body></html>`;

// A canvas that animates every frame (a pulsing circle): what a phone gives a page that
// draws each frame and does nothing else.
const bareAnimated = `<!doctype html><html><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,"><style>html,body{margin:0;height:100%}canvas{display:block;width:100vw;height:100vh}</style>
</head><body><canvas></canvas><script>
var c = document.querySelector('canvas');
c.width = c.clientWidth * Math.min(devicePixelRatio, 2); c.height = c.clientHeight * Math.min(devicePixelRatio, 2);
var ctx = c.getContext('2d', {alpha: false});
function frame(t) {
  ctx.fillStyle = '#f6f1e8'; ctx.fillRect(0, 0, c.width, c.height);
  ctx.fillStyle = '#985e24'; ctx.beginPath();
  ctx.arc(c.width / 2, c.height / 3, 60 + 10 * Math.sin(t / 300), 0, 2 * Math.PI); ctx.fill();
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
</script></body></html>`;

// Frames the page shows over `ms`: the rate, the longest gap between two, and how many
// gaps missed more than one display refresh.
const frameRate = (page, ms) => page.evaluate((span) => new Promise((resolve) => {
  const times = [];
  const tick = (t) => {
    times.push(t);
    if (t - times[0] < span) requestAnimationFrame(tick);
    else {
      const gaps = times.slice(1).map((x, i) => x - times[i]);
      resolve({ fps: (times.length - 1) / ((t - times[0]) / 1000), maxGapMs: Math.max(...gaps),
        gapsOver34Ms: gaps.filter((g) => g > 34).length });
    }
  };
  requestAnimationFrame(tick);
}), ms);

before(async () => {
  server = await h.serve(h.site, { '/bare.html': barePage, '/bare-animated.html': bareAnimated });
  browser = await h.launch();
});

after(async () => {
  await browser?.close();
  await server?.close();
  writeFileSync(path.join(h.repo, 'build/web-measure.json'), `${JSON.stringify(figures, null, 2)}\n`);
});

function filesOf(dir, prefix = '') {
  return readdirSync(dir).flatMap((name) => {
    const full = path.join(dir, name);
    if (statSync(full).isDirectory()) return filesOf(full, `${prefix}${name}/`);
    // The precompressed copies are other forms of the same file.
    return /\.(br|gz)$/.test(name) ? [] : [`${prefix}${name}`];
  });
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const round = (x, d = 2) => Math.round(x * 10 ** d) / 10 ** d;

test('the whole download is at most 1 MB gzipped', () => {
  const sizes = {};
  let total = 0;
  for (const f of filesOf(h.site)) {
    const bytes = readFileSync(path.join(h.site, f));
    const gz = gzipSync(bytes, { level: 9 }).length;
    sizes[f] = { bytes: bytes.length, gzipped: gz };
    total += gz;
  }
  figures.download = { files: sizes, totalGzipped: total, budget: kMaxDownloadBytes };
  for (const [f, s] of Object.entries(sizes)) console.log(`download ${f}: ${s.bytes} B, ${s.gzipped} B gzipped`);
  console.log(`download in all: ${total} B gzipped (budget ${kMaxDownloadBytes})`);
  for (const f of ['index.html', 'lumenquill.js', 'lumenquill.wasm', 'fonts/lumenquill-sans.woff2']) {
    assert.ok(sizes[f], `${f} is part of the build`);
  }
  assert.ok(total <= kMaxDownloadBytes, `${total} B gzipped is more than the budget`);
});

test('the first visit downloads each file once, precompressed: at most 0.7 MB on the wire', async () => {
  const visit = await h.serve();
  const { page, context, problems } = await h.openPage(browser);
  await page.goto(visit.url);
  await h.waitForGame(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  // Installed: the worker has every file of the build in its cache.
  const want = JSON.parse(await page.evaluate(() => fetch('sw.js').then((r) => r.text())
    .then((t) => JSON.stringify(t.match(/'\.\/[^']*'/g).length))));
  await page.waitForFunction((n) => caches.keys().then((k) => k.length === 1 && caches.open(k[0]))
    .then((c) => c && c.keys()).then((r) => r && r.length >= n), want, { timeout: 20000 });
  const wire = visit.state.wireBytes();
  const twice = [...visit.state.sent].filter(([, n]) => n > 1).map(([p]) => p);
  const sentFiles = [...visit.state.sent.keys()];
  figures.firstVisit = { wireBytes: wire, budget: kMaxFirstVisitWireBytes, fullAnswers: Object.fromEntries(visit.state.sent) };
  console.log(`first visit on the wire: ${wire} B for ${sentFiles.length} files (budget ${kMaxFirstVisitWireBytes})`);
  await context.close();
  await visit.close();
  assert.deepEqual(twice, [], 'no file comes down twice');
  assert.ok(wire <= kMaxFirstVisitWireBytes, `${wire} B on the wire`);
  assert.deepEqual(problems, []);
});

// The first frame of a page: cold (a new browser context: nothing cached, nothing
// compiled) and warm (the same context loading it again), at the machine's speed and at
// 4x CPU throttling (a mid-range phone). Each page says when its first frame was drawn;
// the browser's first contentful paint of it (the frame on screen) is taken too, as a
// yardstick neither page sets itself.
// The wait is one small script sent over CDP after the page's load event: a
// page.waitForFunction would first put Playwright's own script into the page (some 15 ms
// of its main thread at 4x), which lands in the middle of the game's start but after
// the bare page has drawn.
const firstFrameOf = (read) => `new Promise((resolve) => {
  const read = ${read};
  const wait = () => {
    const frame = read();
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    if (!(frame > 0 && paint)) { setTimeout(wait, 10); return; }
    const marks = Object.fromEntries(performance.getEntriesByType('mark').map((m) => [m.name, m.startTime]));
    resolve({ frame, paint: paint.startTime, marks });
  };
  wait();
})`;

async function firstFrame(url, read, throttle) {
  const s = await h.openPage(browser);
  const cdp = await s.context.newCDPSession(s.page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  const measure = async () => {
    const answer = await cdp.send('Runtime.evaluate', {
      expression: firstFrameOf(read), awaitPromise: true, returnByValue: true,
    });
    assert.ok(!answer.exceptionDetails, JSON.stringify(answer.exceptionDetails));
    return answer.result.value;
  };
  await s.page.goto(url);
  const cold = await measure();
  await s.page.reload();
  const warm = await measure();
  assert.deepEqual(s.problems, []);
  await s.context.close();
  return { cold, warm };
}

// The game's start in steps (the page's marks): the font there, the program compiled and
// its main() run, the store read, the game started; then its first frame.
const kSteps = ['lq-font', 'lq-program', 'lq-store', 'lq-started'];

test('first frame, next to a bare canvas page, cold and warm, at 1x and 4x CPU', async () => {
  figures.firstFrame = {};
  // Read in the page: the time its first frame was drawn, 0 until then.
  const pages = {
    bare: [`${server.url}bare.html`, '() => window.firstFrameAt || 0'],
    game: [`${server.url}?no-worker`,
      '() => (window.lumenquill && window.lumenquillPage.frames > 0 ? window.lumenquillPage.firstFrameAt : 0)'],
  };
  for (const throttle of [1, 4]) {
    // The two pages take turns, so a machine busy with something else slows both alike.
    const times = { bare: { cold: [], warm: [] }, game: { cold: [], warm: [] } };
    for (let i = 0; i < runs; i++) {
      for (const [name, [url, read]] of Object.entries(pages)) {
        const t = await firstFrame(url, read, throttle);
        times[name].cold.push(t.cold);
        times[name].warm.push(t.warm);
      }
    }
    const row = {};
    for (const kind of ['cold', 'warm']) {
      const bare = times.bare[kind];
      const game = times.game[kind];
      const m = (xs, f) => round(median(xs.map(f)));
      row[kind] = {
        bareMs: bare.map((x) => round(x.frame)),
        gameMs: game.map((x) => round(x.frame)),
        bareMedianMs: m(bare, (x) => x.frame),
        gameMedianMs: m(game, (x) => x.frame),
        ratio: round(median(game.map((x) => x.frame)) / median(bare.map((x) => x.frame))),
        goalRatio: 2.5,
        barePaintMedianMs: m(bare, (x) => x.paint),
        gamePaintMedianMs: m(game, (x) => x.paint),
        paintRatio: round(median(game.map((x) => x.paint)) / median(bare.map((x) => x.paint))),
        gameStepsMedianMs: Object.fromEntries(kSteps.map((k) => [k, m(game, (x) => x.marks[k] ?? NaN)])),
      };
      const r = row[kind];
      console.log(`first frame ${kind}, ${throttle}x CPU: game ${r.gameMedianMs} ms, bare canvas ` +
        `${r.bareMedianMs} ms (median of ${runs}; ratio ${r.ratio}, goal 2.5); on screen (first contentful ` +
        `paint) ${r.gamePaintMedianMs} vs ${r.barePaintMedianMs} ms (ratio ${r.paintRatio}); the game's steps: ` +
        `${kSteps.map((k) => `${k.slice(3)} ${r.gameStepsMedianMs[k]}`).join(', ')} ms`);
    }
    figures.firstFrame[`cpu${throttle}x`] = row;
  }
});

test('puzzle frames while animating, and memory', async () => {
  const { page, context, problems } = await h.openPage(browser);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const heapSamples = [];
  const sample = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    const m = Object.fromEntries(metrics.map((x) => [x.name, x.value]));
    heapSamples.push(m.JSHeapUsedSize);
    return m;
  };
  await page.goto(`${server.url}?no-worker`);
  await h.waitForGame(page);
  await sample();
  // To a puzzle, as a player goes there.
  const board = await h.openFirstLevel(page);
  await sample();
  // The letters of the board typed one after another, each starting the fields' and keys'
  // animations; the last one solves it and the completed panel comes in. The main thread's
  // whole work per frame (the game, the canvas raster, the browser) is taken over that
  // last stretch, where only the game runs.
  await page.evaluate(() => window.lumenquill._lq_web_frame_stats_reset());
  const letters = [...new Set(board.fields.filter((f) => f.editable).map((f) => f.name[1]))];
  for (const letter of letters.slice(0, -1)) {
    await page.keyboard.press(letter.toLowerCase());
    await page.waitForTimeout(150);
  }
  const framesBefore = await page.evaluate(() => JSON.parse(window.lumenquill.UTF8ToString(window.lumenquill._lq_web_frame_stats())).frames);
  const before = await sample();
  await page.keyboard.press(letters[letters.length - 1].toLowerCase());
  await page.waitForTimeout(1000);
  const afterRun = await sample();
  const stats = await page.evaluate(() => JSON.parse(window.lumenquill.UTF8ToString(window.lumenquill._lq_web_frame_stats())));
  const wasmBytes = await page.evaluate(() => window.lumenquill.HEAPU8.length);
  const sorted = [...stats.drawnMs].sort((a, b) => a - b);
  const q = (p) => sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
  const taskMsPerFrame = ((afterRun.TaskDuration - before.TaskDuration) * 1000) / Math.max(1, stats.frames - framesBefore);
  figures.puzzleFrame = {
    framesStepped: stats.frames,
    framesDrawn: sorted.length,
    drawnMedianMs: round(q(0.5), 3),
    drawnP95Ms: round(q(0.95), 3),
    drawnMaxMs: round(sorted[sorted.length - 1], 3),
    mainThreadTaskMsPerFrame: round(taskMsPerFrame, 3),
    budgetMs: 4,
  };
  figures.memory = {
    peakJsHeapBytes: Math.max(...heapSamples),
    wasmMemoryBytes: wasmBytes,
    peakTotalBytes: Math.max(...heapSamples) + wasmBytes,
  };
  console.log(`puzzle frame while animating: ${sorted.length} drawn frames, median ${figures.puzzleFrame.drawnMedianMs} ms, ` +
    `p95 ${figures.puzzleFrame.drawnP95Ms} ms, max ${figures.puzzleFrame.drawnMaxMs} ms in the game's frame; ` +
    `all main-thread tasks ${figures.puzzleFrame.mainThreadTaskMsPerFrame} ms a frame (budget 4 ms)`);
  console.log(`memory: peak JS heap ${figures.memory.peakJsHeapBytes} B + wasm memory ${wasmBytes} B = ${figures.memory.peakTotalBytes} B`);
  assert.ok(sorted.length > 10, `the puzzle drew while it animated (${sorted.length} frames)`);
  assert.deepEqual(problems, []);
  await context.close();
});

// At 4x CPU throttling (a mid-range phone), taking turns so a machine busy with something
// else slows them alike: a bare animated canvas, the chapter screen's pulse, and a board
// solved letter by letter in a new context each time (the first level afresh: nothing of
// it compiled or cached). Every gap between two animation frames counts; the medians of
// `runs` stretches are reported, with each stretch's figures.
test('frames at 4x CPU: the chapter screen animating and a board solved, beside a bare animated canvas', async () => {
  const opened = async (url) => {
    const session = await h.openPage(browser);
    const cdp = await session.context.newCDPSession(session.page);
    await session.page.goto(url);
    return {
      ...session,
      throttle: (rate) => cdp.send('Emulation.setCPUThrottlingRate', { rate }),
      // A frozen page runs nothing: the one measured has the machine to itself.
      freeze: (frozen) => cdp.send('Page.setWebLifecycleState', { state: frozen ? 'frozen' : 'active' }),
    };
  };
  const bare = await opened(`${server.url}bare-animated.html`);
  const chapter = await opened(`${server.url}?no-worker`);
  await h.waitForGame(chapter.page);
  await h.goToBegin(chapter.page);  // the next level's circle pulses
  const stretch = async (page, ms) => {
    await page.freeze(false);
    await page.throttle(4);
    const rate = await frameRate(page.page, ms);
    await page.throttle(1);
    await page.freeze(true);
    return rate;
  };
  const solve = async () => {
    const g = await opened(`${server.url}?no-worker`);
    await h.waitForGame(g.page);
    const board = await h.openFirstLevel(g.page);
    await g.throttle(4);
    // Each letter lands while the frames are watched; the last one solves the board.
    const letters = [...new Set(board.fields.filter((f) => f.editable).map((f) => f.name[1]))];
    await g.page.evaluate(() => window.lumenquill._lq_web_frame_stats_reset());
    const watching = frameRate(g.page, 400 * letters.length + 1500);
    for (const letter of letters) {
      await g.page.keyboard.press(letter.toLowerCase());
      await g.page.waitForTimeout(400);
    }
    const rate = await watching;
    const stats = await g.page.evaluate(() => JSON.parse(window.lumenquill.UTF8ToString(window.lumenquill._lq_web_frame_stats())));
    await g.throttle(1);
    assert.ok((await h.state(g.page)).completed, 'the board was solved');
    assert.deepEqual(g.problems, []);
    await g.context.close();
    return { ...rate, gameFrameMaxMs: Math.max(...stats.drawnMs) };
  };
  const seen = { bare: [], chapter: [], solving: [] };
  await bare.freeze(true);
  await chapter.freeze(true);
  for (let i = 0; i < runs; i++) {
    seen.bare.push(await stretch(bare, 2000));
    seen.chapter.push(await stretch(chapter, 2000));
    seen.solving.push(await solve());
  }
  assert.deepEqual(chapter.problems, []);
  await bare.context.close();
  await chapter.context.close();

  const row = (rates) => ({
    fps: round(median(rates.map((r) => r.fps)), 1),
    maxGapMs: round(median(rates.map((r) => r.maxGapMs)), 1),
    gapsOver34Ms: median(rates.map((r) => r.gapsOver34Ms)),
    runs: rates.map((r) => ({ fps: round(r.fps, 1), maxGapMs: round(r.maxGapMs, 1), gapsOver34Ms: r.gapsOver34Ms })),
  });
  figures.framesAt4x = {
    bareAnimated: row(seen.bare),
    chapter: row(seen.chapter),
    solving: { ...row(seen.solving), gameFrameMaxMs: round(median(seen.solving.map((r) => r.gameFrameMaxMs)), 1),
      gameFrameMaxMsRuns: seen.solving.map((r) => round(r.gameFrameMaxMs, 1)) },
    goal: { fps: 55, maxFrameMs: 33 },
  };
  const f = figures.framesAt4x;
  const said = (r) => `${r.fps} fps, longest gap ${r.maxGapMs} ms, ${r.gapsOver34Ms} gaps over 34 ms ` +
    `(runs: ${r.runs.map((x) => `${x.fps}/${x.maxGapMs}`).join(' ')})`;
  console.log(`frames at 4x CPU, median of ${runs}: bare animated canvas ${said(f.bareAnimated)}`);
  console.log(`frames at 4x CPU, median of ${runs}: chapter screen ${said(f.chapter)}`);
  console.log(`frames at 4x CPU, median of ${runs}: solving ${said(f.solving)}; longest game frame ` +
    `${f.solving.gameFrameMaxMs} ms (runs: ${f.solving.gameFrameMaxMsRuns.join(' ')}); goal 55 fps, no frame over 33 ms`);
});

// At 4x CPU, from a cold start to every sound made ahead (the page is left alone): each
// idle callback's length (the page's requestIdleCallback, timed around the callback; those
// making sounds apart from the others) and the longest main-thread task after the first
// frame (the longtask observer). Every clip is made, ready for its first play; the lengths
// are reported, not checked.
test('sounds made ahead at 4x CPU: every clip made, the longest idle callback and task', async () => {
  const kClips = ['ButtonPressed', 'swipe', 'returnButton', 'playIntro', 'clear', 'levelSelect',
    'hint', 'completed', 'keyLetter', 'reward', 'music'];
  const seen = [];
  for (let i = 0; i < Math.min(runs, 3); i++) {
    const { page, context, problems } = await h.openPage(browser);
    await page.addInitScript(() => {
      const idle = { sound: [], other: [], tasks: [] };
      window.lqIdleWatch = idle;
      const ask = window.requestIdleCallback.bind(window);
      window.requestIdleCallback = (fn, options) => ask((deadline) => {
        const start = performance.now();
        try { fn(deadline); } finally {
          (String(fn).includes('make_sound_ahead') ? idle.sound : idle.other).push(performance.now() - start);
        }
      }, options);
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) idle.tasks.push({ at: e.startTime, ms: e.duration });
      }).observe({ type: 'longtask', buffered: true });
    });
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    const began = Date.now();
    await page.goto(`${server.url}?no-worker`);
    await h.waitForGame(page);
    await page.waitForFunction((names) => names.every((n) => window.lumenquillPage.audio.has(n)),
      kClips, { timeout: 60000, polling: 200 });
    const madeInMs = Date.now() - began;
    const watch = await page.evaluate(() => ({
      sound: window.lqIdleWatch.sound,
      other: window.lqIdleWatch.other,
      tasks: window.lqIdleWatch.tasks,
      firstFrameAt: window.lumenquillPage.firstFrameAt,
    }));
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    assert.deepEqual(problems, []);
    await context.close();
    const later = watch.tasks.filter((t) => t.at >= watch.firstFrameAt);
    seen.push({
      soundCallbacks: watch.sound.length,
      longestSoundMs: Math.max(...watch.sound),
      longestOtherIdleMs: Math.max(0, ...watch.other),
      longestTaskAfterFirstFrameMs: later.length ? Math.max(...later.map((t) => t.ms)) : 0,
      tasksOver50MsAfterFirstFrame: later.length,
      madeInMs,
    });
  }
  const m = (f) => round(median(seen.map(f)), 1);
  figures.soundAheadAt4x = {
    longestSoundMs: m((r) => r.longestSoundMs),
    longestOtherIdleMs: m((r) => r.longestOtherIdleMs),
    longestTaskAfterFirstFrameMs: m((r) => r.longestTaskAfterFirstFrameMs),
    runs: seen.map((r) => ({ ...r, longestSoundMs: round(r.longestSoundMs, 1),
      longestOtherIdleMs: round(r.longestOtherIdleMs, 1),
      longestTaskAfterFirstFrameMs: round(r.longestTaskAfterFirstFrameMs, 1) })),
    goalMs: 10,
  };
  const f = figures.soundAheadAt4x;
  console.log(`sounds made ahead at 4x CPU, median of ${seen.length}: longest idle callback making sounds ` +
    `${f.longestSoundMs} ms (goal 10 ms), longest other idle callback ${f.longestOtherIdleMs} ms, longest task after ` +
    `the first frame ${f.longestTaskAfterFirstFrameMs} ms (runs: ${f.runs.map((r) => `${r.longestSoundMs}/` +
    `${r.longestOtherIdleMs}/${r.longestTaskAfterFirstFrameMs} ms, ${r.soundCallbacks} callbacks, all made in ${r.madeInMs} ms`).join('; ')})`);
});
