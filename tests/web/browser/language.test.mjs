// The page speaks the browser's language from the first launch: a Spanish browser gets the
// Spanish texts, <html lang="es"> and the Spanish manifest; an English one stays English.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { servedBrowser, openPage, waitForGame, texts } from './harness.mjs';

const run = servedBrowser();

for (const [locale, lang, opening, manifest] of [
  ['es-ES', 'es', 'Restaura las palabras, letra a letra', 'manifest.es.webmanifest'],
  ['en-GB', 'en', 'Restore the words, one letter at a time', 'manifest.webmanifest'],
]) {
  test(`a ${locale} browser: ${lang} texts, lang and manifest`, async () => {
    const { context, page, problems } = await openPage(run.browser, { locale });
    await page.goto(run.server.url);
    await waitForGame(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), lang);
    assert.equal(await page.evaluate(() => document.querySelector('link[rel="manifest"]').getAttribute('href')), manifest);
    const page1 = await page.evaluate(() => window.lumenquill.ccall('lq_web_tr', 'string', ['string'], ['Close']));
    assert.equal(page1, lang === 'es' ? 'Cerrar' : 'Close');
    // The first launch opens on the title with its line.
    assert.ok(JSON.stringify(await texts(page)).includes(opening), JSON.stringify(await texts(page)));
    const m = await (await page.request.get(run.server.url + manifest)).json();
    assert.equal(m.lang, lang);
    assert.deepEqual(problems, []);
    await context.close();
  });
}
