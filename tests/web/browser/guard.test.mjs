// The page's guard rails: a Content-Security-Policy that lets only the site's own files
// run (an injected script or style does nothing, and the game itself needs nothing more,
// online or from the service worker's cache), and a viewport that lets a player zoom
// in with two fingers without the game taking that for a tap, then play on zoomed.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as h from './harness.mjs';

const run = h.servedBrowser();

test('only the site\'s own files run, online and offline', async () => {
  const { page, context, problems } = await h.openPage(run.browser);
  const violations = [];
  await page.exposeFunction('lqViolation', (v) => violations.push(v));
  await context.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (e) => window.lqViolation(`${e.violatedDirective} ${e.blockedURI}`));
  });
  await page.goto(run.server.url);
  await h.waitForGame(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const policy = await page.evaluate(() => document.querySelector('meta[http-equiv="Content-Security-Policy"]').content);
  assert.match(policy, /default-src 'none'/);
  assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'(;|$)/);
  assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|\*|data:|https?:/);
  await h.walkTo(page, 'Sanctum');
  // Installed and offline: the cached page keeps its policy and still needs nothing more.
  await context.setOffline(true);
  await page.reload();
  await h.waitForGame(page);
  await h.settled(page);
  await context.setOffline(false);
  assert.deepEqual(violations, [], 'the game runs inside its own policy');
  assert.deepEqual(problems, []);

  // What someone manages to inject does not run.
  await page.evaluate(() => {
    const s = document.createElement('script');
    s.textContent = 'window.lqInjected = true;';
    document.body.appendChild(s);
    const i = document.createElement('img');
    i.src = 'https://example.invalid/track.png';
    document.body.appendChild(i);
    document.body.setAttribute('style', 'background: red');
  });
  await page.waitForTimeout(200);
  assert.equal(await page.evaluate(() => window.lqInjected), undefined, 'an inline script does not run');
  assert.notEqual(await page.evaluate(() => getComputedStyle(document.body).backgroundColor), 'rgb(255, 0, 0)');
  assert.ok(violations.some((v) => v.startsWith('script-src')), violations.join(' | '));
  assert.ok(violations.some((v) => v.startsWith('img-src')), violations.join(' | '));
  await context.close();
});

test('a touch the browser takes for a pinch taps nothing, and the game plays zoomed in', async () => {
  const { page, context, problems } = await h.openPage(run.browser);
  await page.goto(`${run.server.url}?no-worker`);
  await h.waitForGame(page);
  const viewport = await page.evaluate(() => document.querySelector('meta[name="viewport"]').content);
  assert.doesNotMatch(viewport, /user-scalable\s*=\s*no|maximum-scale/);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('game')).touchAction), 'pinch-zoom');
  const s = await h.waitForState(page, 'the first screen', (st) => st.buttons.some((b) => b.name === 'BackButton'));
  const back = s.buttons.find((b) => b.name === 'BackButton');
  const cdp = await context.newCDPSession(page);

  // A finger lands on the button; a second one makes it a pinch, so the browser cancels
  // the first (headless Chromium does not zoom by itself: the cancel is sent as it would).
  await page.evaluate(() => document.getElementById('game').addEventListener('pointerdown', (e) => { window.lqDown = e.pointerId; }));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: back.x, y: back.y }] });
  await page.waitForFunction(() => window.lqDown !== undefined);
  await page.evaluate(([x, y]) => document.getElementById('game').dispatchEvent(new PointerEvent('pointercancel',
    { pointerId: window.lqDown, isPrimary: true, pointerType: 'touch', clientX: x, clientY: y, bubbles: true })), [back.x, back.y]);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(300);
  assert.equal((await h.state(page)).screen, 'StartTutorial', 'the pinch pressed nothing');

  // Zoomed in twice (the page's own points stay where they were: the tap below is given
  // in them), a tap on the button presses it.
  await cdp.send('Emulation.setPageScaleFactor', { pageScaleFactor: 2 });
  await page.waitForFunction(() => window.visualViewport.scale > 1.9);
  await h.tapAt(page, back.x, back.y);
  await h.waitForState(page, 'the intro', (st) => st.screen === 'LumenquillIntro');
  assert.deepEqual(problems, []);
  await context.close();
});
