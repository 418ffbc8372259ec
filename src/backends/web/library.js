// The page's side of the web backend: canvas 2D drawing, the store, the browser's
// services and WebAudio. The page (shell/app.js) sets Module.lq = {canvas, ctx, font}
// before the program starts.
mergeInto(LibraryManager.library, {
  $lqColour: function (r, g, b, a) {
    return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' +
        Math.round(b * 255) + ',' + a + ')';
  },
  // Module.lq.faces: the font-family of each face (FontFace order); the sans face is
  // loaded before the first frame, the reading faces when first drawn.
  $lqFont: function (size, bold, face) {
    var faces = Module.lq.faces;
    var family = (faces && face > 0 && faces[face]) ? faces[face] : Module.lq.font;
    return (bold ? 'bold ' : '') + size + 'px ' + family;
  },

  lq_canvas_face: function (face) {
    var lq = Module.lq;
    if (!(face > 0) || !lq.faces || !lq.faces[face] || !document.fonts) return 0;
    lq.faceState = lq.faceState || {};
    var state = lq.faceState[face];
    if (state === 'ready') return face;
    if (state === undefined) {
      lq.faceState[face] = 'loading';
      Promise.all([document.fonts.load('22px ' + lq.faces[face]),
                   document.fonts.load('bold 22px ' + lq.faces[face])]).then(function (got) {
        // No font face matched: its file did not load; the sans face stays in its place.
        if (!got[0].length) {
          lq.faceState[face] = 'failed';
          return;
        }
        lq.faceState[face] = 'ready';
        // The frame on screen shows the sans face in its place: draw again.
        if (Module._lq_web_resize) Module._lq_web_resize();
      }, function () {
        lq.faceState[face] = 'failed';
      });
    }
    return 0;
  },

  lq_canvas_size: function (w, h, cssW, cssH) {
    var c = Module.lq.canvas;
    HEAP32[w >> 2] = c.width;
    HEAP32[h >> 2] = c.height;
    HEAPF64[cssW >> 3] = c.clientWidth;
    HEAPF64[cssH >> 3] = c.clientHeight;
  },
  // Drawing goes into the game's canvas, letterboxed: scaled, moved and clipped to it
  // (to the whole page for a screen laid out for all of it).
  $lqEnterCanvas: function () {
    var ctx = Module.lq.ctx;
    var v = Module.lq.view;
    ctx.save();
    ctx.setTransform(v[0], 0, 0, v[0], v[1], v[2]);
    if (!v[3]) {
      ctx.beginPath();
      ctx.rect(0, 0, 480, 854);
      ctx.clip();
    }
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
  },
  lq_canvas_begin__deps: ['$lqColour', '$lqEnterCanvas'],
  lq_canvas_begin: function (r, g, b, a, scale, ox, oy, whole) {
    var ctx = Module.lq.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = lqColour(r, g, b, 1);
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    Module.lq.view = [scale, ox, oy, whole];
    lqEnterCanvas();
  },
  // A colour over the whole page, letterbox bars included (the dimming behind a panel).
  lq_canvas_cover__deps: ['$lqColour', '$lqEnterCanvas'],
  lq_canvas_cover: function (r, g, b, a) {
    var ctx = Module.lq.ctx;
    ctx.restore();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = lqColour(r, g, b, a);
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    lqEnterCanvas();
  },
  lq_canvas_end: function () {
    Module.lq.ctx.restore();
    if (!Module.lq.frames++) Module.lq.firstFrameAt = performance.now();
  },
  lq_canvas_rrect__deps: ['$lqColour'],
  lq_canvas_rrect: function (x, y, w, h, rad, r, g, b, a) {
    if (!(w > 0) || !(h > 0) || !(a > 0)) return;
    var ctx = Module.lq.ctx;
    rad = Math.max(0, Math.min(rad, w / 2, h / 2));
    ctx.fillStyle = lqColour(r, g, b, a);
    if (rad < 0.01) {
      ctx.fillRect(x, y, w, h);
      return;
    }
    ctx.beginPath();
    ctx.moveTo(x + rad, y);
    ctx.arcTo(x + w, y, x + w, y + h, rad);
    ctx.arcTo(x + w, y + h, x, y + h, rad);
    ctx.arcTo(x, y + h, x, y, rad);
    ctx.arcTo(x, y, x + w, y, rad);
    ctx.closePath();
    ctx.fill();
  },
  lq_canvas_ring__deps: ['$lqColour'],
  lq_canvas_ring: function (cx, cy, outer, inner, fill, r, g, b, a) {
    if (!(outer > 0) || !(a > 0) || !(fill > 0)) return;
    var ctx = Module.lq.ctx;
    var turn = Math.min(fill, 1) * 2 * Math.PI;
    var start = -Math.PI / 2;
    ctx.fillStyle = lqColour(r, g, b, a);
    ctx.beginPath();
    if (inner > 0) {
      ctx.arc(cx, cy, outer, start, start + turn, false);
      ctx.arc(cx, cy, Math.min(inner, outer), start + turn, start, true);
    } else {
      if (fill < 1) ctx.moveTo(cx, cy);
      ctx.arc(cx, cy, outer, start, start + turn, false);
    }
    ctx.closePath();
    ctx.fill();
  },
  lq_canvas_text__deps: ['$lqColour', '$lqFont'],
  lq_canvas_text: function (text, len, x, y, size, bold, face, r, g, b, a) {
    var ctx = Module.lq.ctx;
    ctx.font = lqFont(size, bold, face);
    ctx.fillStyle = lqColour(r, g, b, a);
    ctx.fillText(UTF8ToString(text, len), x, y);
  },
  lq_canvas_measure__deps: ['$lqFont'],
  lq_canvas_measure: function (text, len, size, bold, face) {
    var ctx = Module.lq.ctx;
    ctx.font = lqFont(size, bold, face);
    return ctx.measureText(UTF8ToString(text, len)).width;
  },

  // The store's items live on the page (shell/store.js); these calls never wait.
  lq_storage_read: function (key, length) {
    var v = Module.lq.store.read(UTF8ToString(key));
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1;
    var p = _malloc(n);
    stringToUTF8(v, p, n);
    HEAP32[length >> 2] = n - 1;
    return p;
  },
  lq_storage_write: function (key, value, length) {
    return Module.lq.store.write(UTF8ToString(key), UTF8ToString(value, length));
  },
  lq_storage_copy: function (from, to) {
    var v = Module.lq.store.read(UTF8ToString(from));
    return v === null ? 2 : Module.lq.store.write(UTF8ToString(to), v);
  },
  lq_storage_notice: function (kind) {
    Module.lq.notice(kind === 0 ? 'kept-aside' : 'newer-version');
  },
  lq_storage_persist: function () {
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function (granted) {
        Module.lq.persisted = granted;
      }, function () {});
    }
  },

  lq_console: function (error, text, len) {
    var line = UTF8ToString(text, len);
    if (error) console.error('lumenquill: ' + line); else console.info('lumenquill: ' + line);
  },
  lq_clipboard_write: function (text, len) {
    var s = UTF8ToString(text, len);
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(s).catch(function (e) {
        console.info('lumenquill: the clipboard refused the text (' + e + ')');
      });
    }
  },
  lq_notify_permission: function () {
    if (typeof Notification === 'undefined') return 0;
    return { default: 1, granted: 2, denied: 3 }[Notification.permission] || 0;
  },
  lq_notify_ask: function () {
    if (typeof Notification === 'undefined' || !Notification.requestPermission) return;
    try {
      var asked = Notification.requestPermission();
      if (asked && asked.catch) asked.catch(function () {});
    } catch (e) {}
  },
  lq_notify_at: function (title, tlen, body, blen, delayMs) {
    if (window.lqReminderTimer) clearTimeout(window.lqReminderTimer);
    window.lqReminderTimer = 0;
    if (typeof Notification === 'undefined' || Notification.permission !== 'granted') return 0;
    // Timers hold at most 2^31 - 1 ms (24.8 days); a week fits.
    if (!(delayMs >= 0) || delayMs > 2147483647) return 0;
    var t = UTF8ToString(title, tlen);
    var b = UTF8ToString(body, blen);
    window.lqReminderTimer = setTimeout(function () {
      window.lqReminderTimer = 0;
      try {
        new Notification(t, { body: b, tag: 'lumenquill-reminder', timestamp: Date.now() });
      } catch (e) {}
    }, delayMs);
    return 1;
  },
  lq_notify_cancel: function () {
    if (window.lqReminderTimer) clearTimeout(window.lqReminderTimer);
    window.lqReminderTimer = 0;
  },
  lq_open_link: function (url, len) {
    window.open(UTF8ToString(url, len), '_blank', 'noopener,noreferrer');
  },
  lq_vibrate: function (ms) {
    if (!navigator.vibrate) return 0;
    try {
      navigator.vibrate(ms);
    } catch (e) {
      return 0;
    }
    return 1;
  },

  lq_audio_ready: function () {
    return Module.lq.audio.ready() ? 1 : 0;
  },
  lq_audio_has: function (clip) {
    return Module.lq.audio.has(UTF8ToString(clip)) ? 1 : 0;
  },
  lq_audio_upload: function (clip, samples, count, rate) {
    Module.lq.audio.upload(UTF8ToString(clip), HEAPF32.subarray(samples >> 2, (samples >> 2) + count),
        rate);
  },
  lq_audio_play: function (source, clip, loop, volume) {
    Module.lq.audio.play(source, UTF8ToString(clip), !!loop, volume);
  },
  lq_audio_pause: function (source) {
    Module.lq.audio.pause(source);
  },
  lq_audio_one_shot: function (source, clip, volume) {
    Module.lq.audio.oneShot(source, UTF8ToString(clip), volume);
  },
  lq_audio_release: function (source) {
    Module.lq.audio.release(source);
  },

  // The screen reader's mirror: elements beside the canvas, out of sight, that say what
  // the canvas shows and press what it shows when activated.
  $lqReaderRoot: function () {
    var root = document.getElementById('lq-reader');
    if (root) return root;
    root = document.createElement('div');
    root.id = 'lq-reader';
    // Out of sight by the page's style sheet (style attributes are not allowed on it).
    var live = document.createElement('div');
    live.id = 'lq-reader-live';
    live.setAttribute('role', 'status');
    live.setAttribute('aria-live', 'polite');
    var view = document.createElement('div');
    view.id = 'lq-reader-view';
    root.appendChild(live);
    root.appendChild(view);
    document.body.appendChild(root);
    return root;
  },
  lq_reader_show__deps: ['$lqReaderRoot'],
  lq_reader_show: function (json, length) {
    lqReaderRoot();
    var view = document.getElementById('lq-reader-view');
    var data = JSON.parse(UTF8ToString(json, length));
    // Focus stays on the same control (its object's name; ids are places in the list and
    // move when the list changes).
    var focused = document.activeElement && view.contains(document.activeElement)
        ? document.activeElement.getAttribute('data-name') : null;
    var press = function (id) { return function () { Module._lq_web_reader_press(id); }; };
    view.textContent = '';
    var heading = document.createElement('h1');
    heading.textContent = data.screen;
    view.appendChild(heading);
    var lists = {};
    var controls = null;
    data.nodes.forEach(function (n) {
      var el;
      if (n.role === 'word') {
        el = document.createElement('ul');
        el.setAttribute('aria-label', n.label);
        lists[n.id] = el;
        view.appendChild(el);
        return;
      }
      if (n.role === 'field' || n.role === 'button') {
        el = document.createElement('button');
        el.textContent = n.label;
        el.disabled = !!n.disabled;
        el.setAttribute('data-id', String(n.id));
        el.setAttribute('data-name', n.name);
        el.addEventListener('click', press(n.id));
      } else {
        // A count or a reference is a line of its own; a letter is part of its word.
        el = document.createElement(n.role === 'text' ? 'p' : 'span');
        el.textContent = n.label;
        el.setAttribute('data-name', n.name);
      }
      if (n.word >= 0 && lists[n.word]) {
        var item = document.createElement('li');
        item.appendChild(el);
        lists[n.word].appendChild(item);
      } else {
        if (!controls) {
          controls = document.createElement('div');
          controls.setAttribute('role', 'group');
          controls.setAttribute('aria-label', 'Controls');
          view.appendChild(controls);
        }
        controls.appendChild(el);
      }
    });
    if (focused !== null) {
      var again = Array.prototype.find.call(view.querySelectorAll('[data-name]'),
          function (e) { return e.getAttribute('data-name') === focused; });
      if (again) again.focus();
    }
  },
  lq_reader_announce__deps: ['$lqReaderRoot'],
  lq_reader_announce: function (text, length) {
    lqReaderRoot();
    document.getElementById('lq-reader-live').textContent = UTF8ToString(text, length);
  },
});
