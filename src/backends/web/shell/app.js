//# allFunctionsCalledOnLoad
// (The browser compiles every function of this file as the file comes, rather than each
// on its first call in the middle of the start.)
// Starts the game on the page: sizes the canvas to the screen's pixels, waits for the
// font and the store, runs the program and hands it the page's events (pointer, keys,
// visibility). Shows the store's troubles in a banner, and a screen of its own while
// another tab has the game.
(function () {
  'use strict';
  var params = new URLSearchParams(window.location.search);
  var canvas = document.getElementById('game');
  var ctx = canvas.getContext('2d', {alpha: false});
  var game = null;
  var lq = {
    canvas: canvas,
    ctx: ctx,
    font: '"Lumenquill Sans", sans-serif',
    // The reading faces by number (0 is the sans face above), loaded when first drawn.
    faces: [null, '"Lumenquill Serif", serif', '"Lumenquill Dyslexic", sans-serif'],
    audio: makeAudio(),
    firstFrameAt: 0,
    frames: 0,
    store: null,
    notice: function (kind) { showNotice(kind, true); },
  };
  window.lumenquillPage = lq;

  // The page's own words in the game's language, from the program's catalogue; English
  // until the program is there.
  function pageText(msgid) {
    return game ? game.ccall('lq_web_tr', 'string', ['string'], [msgid]) : msgid;
  }
  var noticeTexts = {
    'kept-aside': N_('Saved progress could not be read; it was kept aside'),
    'newer-version': N_('Saved progress is from a newer Lumenquill; it is left as it is, and progress made here is not saved'),
    'full': N_('Progress can\u2019t be saved \u2014 your browser\u2019s storage is full'),
    'unavailable': N_('Progress can\u2019t be saved \u2014 your browser\u2019s storage cannot be used'),
  };
  // Marks a text for the catalogue; pageText() translates it where it is shown.
  function N_(msgid) { return msgid; }
  // A banner over the top of the game that leaves play alone; each line can be closed.
  function showNotice(kind, on) {
    var box = document.getElementById('notices');
    var line = box.querySelector('[data-kind="' + kind + '"]');
    if (!on) {
      if (line) line.remove();
      return;
    }
    if (line) return;
    line = document.createElement('div');
    line.className = 'notice';
    line.setAttribute('data-kind', kind);
    var text = document.createElement('span');
    text.textContent = noticeTexts[kind] ? pageText(noticeTexts[kind]) : kind;
    var close = document.createElement('button');
    close.type = 'button';
    close.textContent = '\u00d7';
    close.setAttribute('aria-label', pageText('Close'));
    close.addEventListener('click', function () {
      // The focus was on the line closed: the game has it back.
      var had = line.contains(document.activeElement);
      line.remove();
      if (had) canvas.focus();
    });
    line.appendChild(text);
    line.appendChild(close);
    box.appendChild(line);
  }
  function storeProblem(p) {
    showNotice('full', p === 1);
    showNotice('unavailable', p === 2);
  }

  // Another tab has the game: this one stops and says so; "play here" takes it back, on a
  // reload that reads everything the other tab did.
  function showElsewhere() {
    var screen = document.getElementById('elsewhere');
    var here = document.getElementById('play-here');
    here.previousSibling.textContent = pageText('Lumenquill is open in another tab \u2014 ');
    here.textContent = pageText('play here');
    screen.hidden = false;
    // Nothing under it is in reach while it stands.
    [canvas, document.getElementById('lq-reader'), document.getElementById('notices')]
        .forEach(function (e) {
          if (!e) return;
          e.inert = true;
          e.setAttribute('aria-hidden', 'true');
        });
    document.getElementById('play-here').focus();
  }
  function storeLost() {
    if (game) game._lq_web_hold();
    showElsewhere();
  }
  document.getElementById('play-here').addEventListener('click', function () {
    window.location.reload();
  });
  var owns = function () { return lq.store && lq.store.owner; };

  function showProblem(text) {
    var box = document.getElementById('problem');
    box.textContent = text;
    box.style.display = 'block';
  }

  // The canvas's backing store in device pixels, so lines and letters stay sharp; at most
  // two per CSS pixel: a 3x phone's full resolution would more than double the pixels
  // each frame fills for little a player can see.
  // The CSS size is kept for the game's frames (lq.cssSize), which then never ask the
  // element and so never make the browser lay the page out in the middle of a frame.
  function fit() {
    var dpr = Math.min(window.devicePixelRatio || 1, 2);
    var cssW = canvas.clientWidth;
    var cssH = canvas.clientHeight;
    var w = Math.max(1, Math.round(cssW * dpr));
    var h = Math.max(1, Math.round(cssH * dpr));
    var was = lq.cssSize;
    lq.cssSize = [cssW, cssH];
    if (game && was && (was[0] !== cssW || was[1] !== cssH)) game._lq_web_resize();
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
      lq.pen = null;  // a resized canvas starts with a fresh context
      if (game) game._lq_web_resize();
    }
  }
  function watchPixelRatio() {
    var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    var again = function () { fit(); watchPixelRatio(); };
    if (query.addEventListener) query.addEventListener('change', again, {once: true});
  }

  function point(e) {
    var r = canvas.getBoundingClientRect();
    return [e.clientX - r.left, e.clientY - r.top];
  }

  function listen() {
    var down = null;
    canvas.addEventListener('pointerdown', function (e) {
      if (!e.isPrimary || (e.pointerType === 'mouse' && e.button !== 0)) return;
      lq.audio.unlock(game);
      down = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* not capturable */ }
      var p = point(e);
      game._lq_web_pointer(0, p[0], p[1]);
      e.preventDefault();
    });
    canvas.addEventListener('pointermove', function (e) {
      if (e.pointerId !== down) return;
      var p = point(e);
      game._lq_web_pointer(1, p[0], p[1]);
    });
    var up = function (e) {
      if (e.pointerId !== down) return;
      down = null;
      var p = point(e);
      game._lq_web_pointer(e.type === 'pointercancel' ? 3 : 2, p[0], p[1]);
    };
    canvas.addEventListener('pointerup', up);
    // A second finger begins a pinch-zoom: the browser takes the touch, which taps nothing.
    canvas.addEventListener('pointercancel', up);
    // The wheel scrolls the game's lists: a notch is about a hundred pixels of the page's
    // own scrolling, a line three.
    canvas.addEventListener('wheel', function (e) {
      var dy = e.deltaMode === 1 ? e.deltaY / 3 : e.deltaMode === 2 ? e.deltaY * 10 : e.deltaY / 100;
      var p = point(e);
      game._lq_web_wheel(p[0], p[1], -dy);
      e.preventDefault();
    }, { passive: false });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    window.addEventListener('keydown', function (e) {
      var mods = (e.ctrlKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.metaKey ? 4 : 0) |
          (e.shiftKey ? 8 : 0) | (e.repeat ? 16 : 0);
      if (!owns()) return;
      if (!(mods & 7)) lq.audio.unlock(game);
      // In the screen reader's mirror the browser's own Tab, Enter and Space move and press.
      var reader = document.getElementById('lq-reader');
      if (reader && reader.contains(e.target) && (e.key === 'Tab' || e.key === 'Enter' || e.key === ' ')) return;
      if (game.ccall('lq_web_key', 'number', ['string', 'number'], [e.key, mods])) e.preventDefault();
    });
    // Whatever the game has not yet stored goes to storage before the page may be gone.
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden' && owns()) game._lq_web_flush();
    });
    window.addEventListener('pagehide', function () { if (owns()) game._lq_web_flush(); });
    window.addEventListener('resize', fit);
    // A canvas whose context the browser dropped and gave back is blank: all drawn again.
    canvas.addEventListener('contextrestored', function () { game._lq_web_resize(); });
    // Any other change of the canvas's size (the browser's bars coming and going).
    if (window.ResizeObserver) new ResizeObserver(fit).observe(canvas);
    watchPixelRatio();
  }

  function registerWorker() {
    if (!('serviceWorker' in navigator) || params.has('no-worker')) return;
    navigator.serviceWorker.register('sw.js').then(function (reg) {
      lq.worker = reg;
      // A build deployed while the game stays open is found when it comes back.
      document.addEventListener('visibilitychange', function () {
        if (document.visibilityState === 'visible') reg.update().catch(function () {});
      });
    }, function (err) {
      console.info('lumenquill: no offline play (' + err + ')');
    });
  }

  // The sounds are made while the page is idle after the first frame, rather than in the
  // frame that first plays each: slices of a clip (the music takes a good half second of
  // a slow phone's time) until the idle time is used up or a few milliseconds have gone,
  // so no callback holds up a tap or a frame.
  // Once sound is allowed, each clip's buffer is made the same way, so the frame that
  // first plays it (a letter, the solve) does not copy its samples.
  function makeSoundAhead() {
    var idle = window.requestIdleCallback || function (fn) { return setTimeout(fn, 50); };
    var kSliceSamples = 16384;  // some 0.1 ms of a desktop's time, under 1 ms of a slow phone's
    var kMostMs = 5;
    var next = function (deadline) {
      if (!owns()) return;
      var start = performance.now();
      var more;
      do {
        more = game._lq_web_make_sound_ahead(kSliceSamples);
      } while (more === 1 && performance.now() - start < kMostMs &&
               !(deadline && !deadline.didTimeout && deadline.timeRemaining() < 1));
      if (more || lq.audio.bufferAhead()) idle(next, {timeout: 2000});
      else lq.audio.whenReady = function () { idle(next, {timeout: 2000}); };
    };
    idle(next, {timeout: 2000});
  }

  // The player's wish for less motion, read before the first frame and followed after.
  function followReducedMotion() {
    if (!window.matchMedia) return;
    var query = window.matchMedia('(prefers-reduced-motion: reduce)');
    var tell = function () { game._lq_web_reduced_motion(query.matches ? 1 : 0); };
    tell();
    if (query.addEventListener) query.addEventListener('change', tell);
    else if (query.addListener) query.addListener(tell);
  }

  // What program.js compiles; an async script may run after this one (a reload with the
  // files in the cache), and then its end is waited for.
  function compiledProgram() {
    if (window.lumenquillProgram) return window.lumenquillProgram;
    return new Promise(function (resolve, reject) {
      var script = document.querySelector('script[src="program.js"]');
      script.addEventListener('load', function () { resolve(window.lumenquillProgram); });
      script.addEventListener('error', function () { reject(new Error('program.js did not load')); });
    });
  }

  // The program is fetched, compiled and started (content, store, first screen) while
  // the font loads; the first frame waits for the font, since text is measured from it on.
  var fonts = (document.fonts ? Promise.all([
    document.fonts.load('22px "Lumenquill Sans"'),
    document.fonts.load('bold 22px "Lumenquill Sans"'),
  ]).catch(function () {}) : Promise.resolve()).then(function () { performance.mark('lq-font'); });
  fit();
  var program = createLumenquill({
    lq: lq,
    // The program was compiled from program.js, as its bytes came.
    instantiateWasm: function (imports, done) {
      compiledProgram().then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          done(instance, module);
        });
      }).catch(function (err) {
        showProblem(pageText('Lumenquill cannot start in this browser: ') + err);
      });
      return {};
    },
    arguments: params.has('verbose') ? ['--verbose'] : [],
    print: function (t) { console.info(t); },
    printErr: function (t) { console.error(t); },
    onAbort: function (what) { showProblem(pageText('Lumenquill stopped: ') + what); },
    // main() returns once the content is read and the game lives on in the page's events:
    // its ordinary end need not be thrown (and caught) on the way out; a fault still is.
    quit: function (status, thrown) {
      if (!(thrown && thrown.name === 'ExitStatus')) throw thrown;
    },
  });
  program.then(function () { performance.mark('lq-program'); });
  var store = LumenquillStore.open({ onLost: storeLost, onProblem: storeProblem });
  store.then(function () { performance.mark('lq-store'); });
  // The game starts as soon as the program and the store are there; it draws once the
  // font is there too.
  var started = Promise.all([program, store]).then(function (ready) {
    game = ready[0];
    window.lumenquill = game;
    lq.store = ready[1];
    return lq.store.owner && game._lq_web_start() === 1;
  });
  Promise.all([started, fonts]).then(function (ready) {
    if (!ready[0]) {
      if (!lq.store.owner) showElsewhere();
      registerWorker();
      return;
    }
    performance.mark('lq-started');
    fit();
    followReducedMotion();
    game._lq_web_begin();
    listen();
    registerWorker();
    makeSoundAhead();
  }, function (err) {
    showProblem(pageText('Lumenquill cannot start in this browser: ') + err);
  });

  // WebAudio: one node per playing clip; each numbered source has its own clip (played,
  // paused, resumed) and one-shots over it. Browsers allow sound only after a tap or a
  // key, so until then each source's wanted state is kept and started at unlock().
  function makeAudio() {
    var actx = null;
    var raw = {};
    var parts = {};  // clips coming in parts, not whole yet
    var buffers = {};
    var sources = {};
    function buffer(name) {
      if (!buffers[name] && raw[name]) {
        var r = raw[name];
        var b = actx.createBuffer(1, r.data.length, r.rate);
        b.copyToChannel(r.data, 0);
        buffers[name] = b;
      }
      return buffers[name];
    }
    function source(id) {
      if (!sources[id]) sources[id] = {clip: '', loop: false, volume: 1, playing: false, offset: 0, node: null, gain: null, shots: []};
      return sources[id];
    }
    function stopNode(n) {
      if (!n) return;
      n.onended = null;
      try { n.stop(); } catch (e) { /* already stopped */ }
      n.disconnect();
    }
    function startOwn(s) {
      var b = actx && s.clip ? buffer(s.clip) : null;
      if (!b) return;
      stopNode(s.node);
      var node = actx.createBufferSource();
      var gain = actx.createGain();
      node.buffer = b;
      node.loop = s.loop;
      gain.gain.value = s.volume;
      node.connect(gain).connect(actx.destination);
      var offset = s.offset % b.duration;
      node.start(0, offset);
      s.startedAt = actx.currentTime - offset;
      s.node = node;
      s.gain = gain;
      node.onended = function () {
        if (s.node !== node) return;
        s.node = null;
        s.playing = false;
        s.offset = 0;
      };
    }
    function stopShots(s) {
      s.shots.forEach(stopNode);
      s.shots = [];
    }
    return {
      ready: function () { return actx !== null; },
      has: function (name) { return name in raw; },
      // Makes one clip's buffer ahead of its first play; false when there is none to make
      // (or sound is not allowed yet: whenReady is called once it is).
      bufferAhead: function () {
        if (!actx) return false;
        var name = Object.keys(raw).find(function (n) { return !buffers[n]; });
        if (name === undefined) return false;
        buffer(name);
        return true;
      },
      whenReady: null,
      upload: function (name, samples, rate) {
        delete parts[name];
        raw[name] = {data: new Float32Array(samples), rate: rate};
      },
      // A long clip comes in parts: copying the music's 4 MB at once is a long task.
      uploadPart: function (name, samples, offset, total, rate) {
        if (offset === 0 || !parts[name]) parts[name] = new Float32Array(total);
        parts[name].set(samples, offset);
        if (offset + samples.length < total) return;
        raw[name] = {data: parts[name], rate: rate};
        delete parts[name];
      },
      unlock: function (module) {
        if (actx) {
          if (actx.state === 'suspended') actx.resume();
          return;
        }
        var Ctx = window.AudioContext || window.webkitAudioContext;
        if (!Ctx) return;
        actx = new Ctx();
        if (actx.state === 'suspended') actx.resume();
        if (module) module._lq_web_audio_unlocked();
        if (this.whenReady) this.whenReady();
        this.whenReady = null;
        Object.keys(sources).forEach(function (id) {
          if (sources[id].playing) startOwn(sources[id]);
        });
      },
      play: function (id, clip, loop, volume) {
        var s = source(id);
        if (clip) {
          stopNode(s.node);
          s.node = null;
          s.clip = clip;
          s.loop = loop;
          s.offset = 0;
        }
        s.volume = volume;
        if (s.playing && s.node) {
          s.gain.gain.value = volume;
          return;
        }
        s.playing = true;
        if (actx) startOwn(s);
      },
      pause: function (id) {
        var s = source(id);
        if (s.node && actx) s.offset = actx.currentTime - s.startedAt;
        stopNode(s.node);
        s.node = null;
        s.playing = false;
        stopShots(s);
      },
      oneShot: function (id, clip, volume) {
        var b = actx ? buffer(clip) : null;
        if (!b) return;
        var s = source(id);
        var node = actx.createBufferSource();
        var gain = actx.createGain();
        node.buffer = b;
        gain.gain.value = volume;
        node.connect(gain).connect(actx.destination);
        node.onended = function () {
          s.shots = s.shots.filter(function (n) { return n !== node; });
          node.disconnect();
        };
        s.shots.push(node);
        node.start();
      },
      release: function (id) {
        var s = sources[id];
        if (!s) return;
        stopNode(s.node);
        stopShots(s);
        delete sources[id];
      },
    };
  }
})();
