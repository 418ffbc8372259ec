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
  // The context's font and fill as last set (Module.lq.pen), so that a frame of many
  // texts and shapes in a few styles does not have the canvas parse the same font and
  // colour again and again. Forgotten at each restore(), which brings the saved ones back,
  // and by the page when the canvas is resized (which resets its context).
  // The pen also keeps the numbers the font and fill were last made from, so that a run of
  // items in one style does not build the same strings item after item, and the global
  // alpha: a colour's alpha goes there, so that the canvas parses a colour string once
  // for all the shades of a fading colour (a spark's, a panel's coming in).
  $lqPen: function () {
    var lq = Module.lq;
    if (!lq.pen) lq.pen = {font: null, fill: null, alpha: NaN, rgba: [NaN, 0, 0, 0], type: [NaN, 0, 0]};
    return lq.pen;
  },
  $lqSetFont__deps: ['$lqPen'],
  $lqSetFont: function (ctx, font) {
    var pen = lqPen();
    if (pen.font !== font) {
      ctx.font = font;
      pen.font = font;
    }
  },
  $lqSetAlpha__deps: ['$lqPen'],
  $lqSetAlpha: function (ctx, a) {
    var pen = lqPen();
    if (pen.alpha !== a) {
      ctx.globalAlpha = a;
      pen.alpha = a;
    }
  },
  // An opaque fill, the global alpha back at 1.
  $lqSetFill__deps: ['$lqPen', '$lqSetAlpha'],
  $lqSetFill: function (ctx, fill) {
    var pen = lqPen();
    pen.rgba[0] = NaN;  // set by string: lqSetFillRgba sets its numbers after
    lqSetAlpha(ctx, 1);
    if (pen.fill !== fill) {
      ctx.fillStyle = fill;
      pen.fill = fill;
    }
  },
  $lqSetFillRgba__deps: ['$lqPen', '$lqColour', '$lqSetFill', '$lqSetAlpha'],
  $lqSetFillRgba: function (ctx, r, g, b, a) {
    var last = lqPen().rgba;
    if (last[0] === r && last[1] === g && last[2] === b && last[3] === a) return;
    // As the colour's own alpha would (the same pixels), clamped as a colour's is.
    lqSetFill(ctx, lqColour(r, g, b, 1));
    lqSetAlpha(ctx, Math.max(0, Math.min(1, a)));
    last[0] = r; last[1] = g; last[2] = b; last[3] = a;
  },
  $lqSetFontOf__deps: ['$lqPen', '$lqFont', '$lqSetFont'],
  $lqSetFontOf: function (ctx, size, bold, face) {
    var last = lqPen().type;
    if (last[0] === size && last[1] === bold && last[2] === face) return;
    lqSetFont(ctx, lqFont(size, bold, face));
    last[0] = size; last[1] = bold; last[2] = face;
  },
  $lqRestore__deps: ['$lqPen'],
  $lqRestore: function (ctx) {
    ctx.restore();
    var pen = lqPen();
    pen.font = null;
    pen.fill = null;
    pen.alpha = NaN;
    pen.rgba[0] = NaN;
    pen.type[0] = NaN;
  },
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
                   // A bold face may come in two files (ASCII, and the rest): both.
                   document.fonts.load('bold 22px ' + lq.faces[face], ' \u00c1')]).then(function (got) {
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
    // The page keeps the CSS size as it last fitted the canvas: reading it from the
    // element each frame would lay the page out again whenever the mirror changed.
    var css = Module.lq.cssSize;
    HEAPF64[cssW >> 3] = css ? css[0] : c.clientWidth;
    HEAPF64[cssH >> 3] = css ? css[1] : c.clientHeight;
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
  lq_canvas_begin__deps: ['$lqColour', '$lqEnterCanvas', '$lqSetFill'],
  lq_canvas_begin: function (r, g, b, a, scale, ox, oy, whole) {
    var ctx = Module.lq.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    lqSetFill(ctx, lqColour(r, g, b, 1));
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    Module.lq.view = [scale, ox, oy, whole];
    lqEnterCanvas();
  },
  // A frame drawn in part: only the `count` rectangles (x, y, w, h each, in `rects`) of
  // backing pixels, cleared first; lq_canvas_end ends it.
  lq_canvas_begin_part__deps: ['$lqColour', '$lqEnterCanvas', '$lqSetFill'],
  lq_canvas_begin_part: function (r, g, b, scale, ox, oy, rects, count, whole) {
    var ctx = Module.lq.ctx;
    var at = rects >> 2;
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    lqSetFill(ctx, lqColour(r, g, b, 1));
    ctx.beginPath();
    for (var i = 0; i < count; ++i, at += 4) {
      ctx.rect(HEAPF32[at], HEAPF32[at + 1], HEAPF32[at + 2], HEAPF32[at + 3]);
      ctx.fillRect(HEAPF32[at], HEAPF32[at + 1], HEAPF32[at + 2], HEAPF32[at + 3]);
    }
    ctx.clip();
    Module.lq.view = [scale, ox, oy, whole];
    Module.lq.part = true;
    Module.lq.partFrames = (Module.lq.partFrames || 0) + 1;
    lqEnterCanvas();
  },
  // A colour over the whole page, letterbox bars included (the dimming behind a panel).
  lq_canvas_cover__deps: ['$lqEnterCanvas', '$lqRestore', '$lqSetFillRgba'],
  lq_canvas_cover: function (r, g, b, a) {
    var ctx = Module.lq.ctx;
    lqRestore(ctx);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    lqSetFillRgba(ctx, r, g, b, a);
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    lqEnterCanvas();
  },
  lq_canvas_end__deps: ['$lqRestore'],
  lq_canvas_end: function () {
    lqRestore(Module.lq.ctx);
    if (Module.lq.part) lqRestore(Module.lq.ctx);
    Module.lq.part = false;
    if (!Module.lq.frames++) Module.lq.firstFrameAt = performance.now();
  },
  lq_canvas_rrect__deps: ['$lqSetFillRgba'],
  lq_canvas_rrect: function (x, y, w, h, rad, r, g, b, a) {
    if (!(w > 0) || !(h > 0) || !(a > 0)) return;
    var ctx = Module.lq.ctx;
    rad = Math.max(0, Math.min(rad, w / 2, h / 2));
    lqSetFillRgba(ctx, r, g, b, a);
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
  lq_canvas_ring__deps: ['$lqSetFillRgba'],
  lq_canvas_ring: function (cx, cy, outer, inner, fill, r, g, b, a) {
    if (!(outer > 0) || !(a > 0) || !(fill > 0)) return;
    var ctx = Module.lq.ctx;
    var turn = Math.min(fill, 1) * 2 * Math.PI;
    var start = -Math.PI / 2;
    lqSetFillRgba(ctx, r, g, b, a);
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
  lq_canvas_text__deps: ['$lqSetFontOf', '$lqSetFillRgba'],
  lq_canvas_text: function (text, len, x, y, size, bold, face, r, g, b, a) {
    var ctx = Module.lq.ctx;
    lqSetFontOf(ctx, size, bold, face);
    lqSetFillRgba(ctx, r, g, b, a);
    ctx.fillText(UTF8ToString(text, len), x, y);
  },
  lq_canvas_measure__deps: ['$lqSetFontOf'],
  lq_canvas_measure: function (text, len, size, bold, face) {
    var ctx = Module.lq.ctx;
    lqSetFontOf(ctx, size, bold, face);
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
  // Asked once the first frame is out: nothing waits for the answer.
  lq_storage_persist: function () {
    if (!(navigator.storage && navigator.storage.persist)) return;
    setTimeout(function () {
      navigator.storage.persist().then(function (granted) {
        Module.lq.persisted = granted;
      }, function () {});
    }, 0);
  },

  // Runs fn(arg) at the page's next idle moment, or after timeoutMs at the latest.
  lq_when_idle: function (fn, arg, timeoutMs) {
    var run = function () { {{{ makeDynCall('vi', 'fn') }}}(arg); };
    if (window.requestIdleCallback) window.requestIdleCallback(run, {timeout: timeoutMs});
    else setTimeout(run, 0);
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
  lq_audio_upload_part: function (clip, samples, count, offset, total, rate) {
    Module.lq.audio.uploadPart(UTF8ToString(clip),
        HEAPF32.subarray(samples >> 2, (samples >> 2) + count), offset, total, rate);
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
  // The open dialog's name and the control that had the focus before it opened.
  $lqReaderFocus: {dialog: null, back: null},
  // The view built last: its nodes and, by node, the elements that say them.
  $lqReaderShown: {nodes: null, parts: null, heading: null},
  lq_reader_show__deps: ['$lqReaderRoot', '$lqReaderFocus', '$lqReaderShown'],
  lq_reader_show: function (json, length) {
    lqReaderRoot();
    var view = document.getElementById('lq-reader-view');
    var data = JSON.parse(UTF8ToString(json, length));
    var shown = lqReaderShown;
    // The element's place in the list as it is now (controls before it may come or go).
    var press = function (el) {
      return function () { Module._lq_web_reader_press(Number(el.getAttribute('data-id'))); };
    };
    var leaf = function (n) {
      var el;
      if (n.role === 'field' || n.role === 'button') {
        el = document.createElement('button');
        el.textContent = n.label;
        el.disabled = !!n.disabled;
        el.setAttribute('data-id', String(n.id));
        el.setAttribute('data-name', n.name);
        el.addEventListener('click', press(el));
      } else {
        // A count or a reference is a line of its own; a letter is part of its word.
        el = document.createElement(n.role === 'text' ? 'p' : 'span');
        el.textContent = n.label;
        el.setAttribute('data-name', n.name);
      }
      return el;
    };
    var isLeaf = function (n) { return n.role !== 'word' && n.role !== 'dialog'; };
    // A control of the screen's own group (not a word's letter, not in a dialog).
    var isPlain = function (n) { return isLeaf(n) && n.word < 0 && n.dialog < 0; };
    // The same elements in the same places (a letter placed, a count changed, a control
    // come or gone): only what changed is set again, a field whose letter is found is made
    // anew as a letter in its place, and a control is added or taken out of the group
    // (unless the focus is on what goes). Building the view anew lays the page out and
    // moves the focus back, which costs a frame.
    var was = shown.nodes;
    var sameShape = function (a, b) {
      return a.name === b.name && a.word === b.word && a.dialog === b.dialog &&
          !!a.modal === !!b.modal && !a.description === !b.description &&
          (a.role === b.role || (isLeaf(a) && isLeaf(b)));
    };
    var kept = function (i) { return shown.parts[i].el !== document.activeElement; };
    var nn = data.nodes.length;
    var on = was ? was.length : 0;
    var prefix = 0;
    while (was && prefix < nn && prefix < on && sameShape(data.nodes[prefix], was[prefix]) &&
           (data.nodes[prefix].role === was[prefix].role || kept(prefix))) ++prefix;
    // After the change, the group's controls only: their places move, nothing points at them.
    var suffix = 0;
    while (was && suffix < nn - prefix && suffix < on - prefix &&
           isPlain(data.nodes[nn - 1 - suffix]) && isPlain(was[on - 1 - suffix]) &&
           sameShape(data.nodes[nn - 1 - suffix], was[on - 1 - suffix]) &&
           (data.nodes[nn - 1 - suffix].role === was[on - 1 - suffix].role || kept(on - 1 - suffix))) ++suffix;
    var group = view.querySelector('[role=group]');
    var middle = true;
    for (var m = prefix; was && m < on - suffix; ++m) middle = middle && isPlain(was[m]) && kept(m);
    for (var k = prefix; k < nn - suffix; ++k) middle = middle && isPlain(data.nodes[k]);
    if (was && shown.heading && view.contains(shown.heading) && middle &&
        (prefix + suffix === nn && prefix + suffix === on || group)) {
      var setText = function (el, text) { if (el.textContent !== text) el.textContent = text; };
      setText(shown.heading, data.screen);
      var next = shown.parts.slice(0, prefix);
      for (var g = prefix; g < on - suffix; ++g) shown.parts[g].el.remove();
      var before = suffix ? shown.parts[on - suffix].el : null;
      for (var a = prefix; a < nn - suffix; ++a) {
        var added = leaf(data.nodes[a]);
        group.insertBefore(added, before);
        next.push({el: added});
      }
      next = next.concat(shown.parts.slice(on - suffix));
      data.nodes.forEach(function (n, i) {
        var part = next[i];
        var old = i < prefix ? was[i] : i >= nn - suffix ? was[i - nn + on] : null;
        if (!old) return;
        if (n.role === 'word') {
          if (n.label !== old.label) part.el.setAttribute('aria-label', n.label);
        } else if (n.role === 'dialog') {
          setText(part.title, n.label);
          if (part.message) setText(part.message, n.description);
        } else if (n.role !== old.role) {
          var el = leaf(n);
          part.el.replaceWith(el);
          part.el = el;
        } else {
          setText(part.el, n.label);
          if (n.role === 'field' || n.role === 'button') {
            part.el.disabled = !!n.disabled;
            if (n.id !== old.id) part.el.setAttribute('data-id', String(n.id));
          }
        }
      });
      shown.nodes = data.nodes;
      shown.parts = next;
      return;
    }
    var parts = [];
    // Focus stays on the same control (its object's name; ids are places in the list and
    // move when the list changes).
    var active = document.activeElement;
    var inView = !!active && view.contains(active);
    var focused = inView ? active.getAttribute('data-name') : null;
    var unfocused = !active || active === document.body;
    view.textContent = '';
    var heading = document.createElement('h1');
    heading.textContent = data.screen;
    heading.tabIndex = -1;
    view.appendChild(heading);
    var lists = {};
    var dialogs = {};
    var dialog = null;
    var controls = null;
    data.nodes.forEach(function (n) {
      var el;
      if (n.role === 'word') {
        el = document.createElement('ul');
        el.setAttribute('aria-label', n.label);
        lists[n.id] = el;
        parts.push({el: el});
        view.appendChild(el);
        return;
      }
      if (n.role === 'dialog') {
        // Named by its title, described by its message; it holds what is inside it.
        el = document.createElement('div');
        el.setAttribute('role', 'dialog');
        if (n.modal) el.setAttribute('aria-modal', 'true');
        el.setAttribute('data-name', n.name);
        el.tabIndex = -1;
        var title = document.createElement('h2');
        title.id = 'lq-reader-dialog-title';
        title.textContent = n.label;
        el.setAttribute('aria-labelledby', title.id);
        el.appendChild(title);
        var message = null;
        if (n.description) {
          message = document.createElement('p');
          message.id = 'lq-reader-dialog-message';
          message.textContent = n.description;
          el.setAttribute('aria-describedby', message.id);
          el.appendChild(message);
        }
        dialogs[n.id] = el;
        parts.push({el: el, title: title, message: message});
        dialog = {element: el, name: n.name, modal: !!n.modal};
        view.appendChild(el);
        return;
      }
      el = leaf(n);
      parts.push({el: el});
      if (n.word >= 0 && lists[n.word]) {
        var item = document.createElement('li');
        item.appendChild(el);
        lists[n.word].appendChild(item);
      } else if (n.dialog >= 0 && dialogs[n.dialog]) {
        dialogs[n.dialog].appendChild(el);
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
    // A modal dialog leaves everything under it out of reach, and out of what is read.
    if (dialog && dialog.modal) {
      Array.prototype.forEach.call(view.children, function (e) {
        if (e === dialog.element) return;
        e.inert = true;
        e.setAttribute('aria-hidden', 'true');
      });
    }
    shown.nodes = data.nodes;
    shown.parts = parts;
    shown.heading = heading;
    var named = function (name) {
      return name === null ? null : Array.prototype.find.call(view.querySelectorAll('[data-name]'),
          function (e) { return e.getAttribute('data-name') === name && !e.inert && !e.closest('[inert]'); });
    };
    var state = lqReaderFocus;
    var opened = dialog ? dialog.name : null;
    var target = null;
    if (opened !== state.dialog) {
      if (opened && dialog.modal && (inView || unfocused)) {
        // A dialog takes the focus (its first control, else itself) and gives it back to
        // the control that had it when it closes.
        if (state.dialog === null) state.back = focused;
        target = dialog.element.querySelector('button:not([disabled])') || dialog.element;
      } else if (!opened && (inView || unfocused) && state.back !== null) {
        target = named(state.back);
      }
      if (!opened) state.back = null;
      state.dialog = opened;
    }
    if (!target && focused !== null) target = named(focused);
    // The control the focus was on is gone with its screen: the new screen's heading has it.
    if (!target && inView) target = heading;
    if (target) target.focus();
  },
  lq_reader_announce__deps: ['$lqReaderRoot'],
  lq_reader_announce: function (text, length) {
    lqReaderRoot();
    document.getElementById('lq-reader-live').textContent = UTF8ToString(text, length);
  },
});
