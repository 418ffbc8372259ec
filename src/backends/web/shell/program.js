// Fetches the program and compiles it while its bytes arrive. The page asks for this
// script first and runs it as soon as it is there (async), so the compiling starts before
// the page's other scripts have come and run; app.js instantiates what it gives.
(function () {
  'use strict';
  if (window.lumenquillProgram) return;
  var url = 'lumenquill.wasm';
  window.lumenquillProgram = fetch(url, {credentials: 'same-origin'}).then(function (response) {
    if (!response.ok) throw new Error(url + ': ' + response.status);
    var type = (response.headers.get('content-type') || '').trim().toLowerCase();
    if (type === 'application/wasm') return WebAssembly.compileStreaming(response);
    // A host that does not say what it is: compiled once the whole file is there.
    return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
  });
})();
