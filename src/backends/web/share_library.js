// The page's side of sharing a picture: the card is drawn on a canvas of its own (the
// game's drawing calls are pointed at it for the while), cut to the picture's size and
// handed to the Web Share API with its file where the browser can share files; elsewhere
// the picture is downloaded and the text put on the clipboard. Nothing goes anywhere else.
mergeInto(LibraryManager.library, {
  lq_share_begin: function (w, h) {
    var c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    Module.lq.shareSaved = { canvas: Module.lq.canvas, ctx: Module.lq.ctx };
    Module.lq.canvas = c;
    Module.lq.ctx = c.getContext('2d');
  },
  lq_share_end: function (id, top, w, h, text, textLen, name, nameLen) {
    var full = Module.lq.canvas;
    var saved = Module.lq.shareSaved;
    if (saved) {
      Module.lq.canvas = saved.canvas;
      Module.lq.ctx = saved.ctx;
      Module.lq.shareSaved = null;
    }
    var s = UTF8ToString(text, textLen);
    var fileName = UTF8ToString(name, nameLen);
    var done = function (status, how) {
      Module.lq.lastShare = { status: status, how: how, name: fileName, text: s, blob: Module.lq.lastShare && Module.lq.lastShare.blob };
      Module._lq_web_share_done(id, status);
    };
    var out = document.createElement('canvas');
    out.width = w;
    out.height = h;
    out.getContext('2d').drawImage(full, 0, -top);
    out.toBlob(function (blob) {
      if (!blob) return done(4, 'none');
      Module.lq.lastShare = { blob: blob };
      var file = null;
      try {
        file = new File([blob], fileName, { type: 'image/png' });
      } catch (e) {}
      if (file && navigator.share && navigator.canShare && navigator.canShare({ files: [file] })) {
        navigator.share({ files: [file], text: s }).then(function () {
          done(1, 'share');
        }, function (e) {
          done(e && e.name === 'AbortError' ? 3 : 4, 'share');
        });
        return;
      }
      var url = URL.createObjectURL(blob);
      var a = document.createElement('a');
      a.href = url;
      a.download = fileName;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
      if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(s).catch(function () {});
      }
      done(2, 'download');
    }, 'image/png');
  },
});
