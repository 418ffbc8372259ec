// node precompress.mjs DIR
// Writes FILE.br and FILE.gz beside every file of the site that they make smaller, so a
// static host (scripts/serve-web, or any that looks for them) sends the smallest form the
// browser accepts without compressing on each request. Already compressed formats
// (fonts, pictures) gain nothing and get none.
import { readdirSync, readFileSync, statSync, unlinkSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [dir] = process.argv.slice(2);
// Smaller by at least this share, or the plain file serves as well.
const kMinSaving = 0.05;

function files(d) {
  return readdirSync(d).flatMap((name) => {
    const full = path.join(d, name);
    return statSync(full).isDirectory() ? files(full) : [full];
  });
}

for (const file of files(dir)) {
  if (/\.(br|gz)$/.test(file)) continue;
  const bytes = readFileSync(file);
  const forms = {
    br: brotliCompressSync(bytes, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
        [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      },
    }),
    gz: gzipSync(bytes, { level: 9 }),
  };
  for (const [ext, packed] of Object.entries(forms)) {
    const out = `${file}.${ext}`;
    if (packed.length <= bytes.length * (1 - kMinSaving)) writeFileSync(out, packed);
    else try { unlinkSync(out); } catch { /* none was there */ }
  }
}
