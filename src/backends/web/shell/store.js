//# allFunctionsCalledOnLoad
// (The browser compiles every function of this file as the file comes, rather than each
// on its first call in the middle of the start.)
// The game's saved progress on the page: the items of the store (the progress item and
// the copies kept aside) in IndexedDB, held in memory so the program reads them at once.
// Each frame's writes go to disk in one transaction with strict durability, so a browser
// killed a moment later still has them (localStorage reaches the disk only seconds
// later). A store written by an older page in localStorage is read while IndexedDB has
// none.
//
// One tab at a time owns the store: a tab that opens asks the owner to hand over (a
// BroadcastChannel message; the owner writes what it has, stops and lets go of a Web
// Lock), and reads the store only once it holds the lock, so it starts from everything
// the other tab did. The tab that let go is told (onLost) and writes nothing more.
var LumenquillStore = (function () {
  'use strict';
  var kDatabase = 'lumenquill';
  var kItems = 'items';
  var kLock = 'lumenquill.store';
  var kPrefix = 'lumenquill.prefs';
  // A tab that does not answer (frozen, hung) loses the store after this long.
  var kHandOverMs = 2500;
  var kRetryMs = 1000;

  function request(r) {
    return new Promise(function (resolve, reject) {
      r.onsuccess = function () { resolve(r.result); };
      r.onerror = function () { reject(r.error); };
    });
  }

  function openDatabase() {
    if (typeof indexedDB === 'undefined') return Promise.reject(new Error('no IndexedDB'));
    var r = indexedDB.open(kDatabase, 1);
    r.onupgradeneeded = function () { r.result.createObjectStore(kItems); };
    return request(r);
  }

  function readAll(db) {
    var items = new Map();
    return new Promise(function (resolve, reject) {
      var t = db.transaction(kItems, 'readonly');
      var cursor = t.objectStore(kItems).openCursor();
      cursor.onsuccess = function () {
        var c = cursor.result;
        if (!c) return;
        if (typeof c.value === 'string') items.set(String(c.key), c.value);
        c.continue();
      };
      t.oncomplete = function () { resolve(items); };
      t.onerror = function () { reject(t.error); };
      t.onabort = function () { reject(t.error); };
    });
  }

  function readLocalStorage(items) {
    try {
      for (var i = 0; i < window.localStorage.length; i++) {
        var key = window.localStorage.key(i);
        if (key && key.indexOf(kPrefix) === 0 && !items.has(key)) {
          items.set(key, window.localStorage.getItem(key));
        }
      }
    } catch (e) { /* storage switched off: nothing to read */ }
  }

  // Ownership. `whenOwned` resolves once this tab holds the store; `onLost` runs when
  // another tab takes it. `release()` lets go once written.
  function claim(me, onLost) {
    var channel = typeof BroadcastChannel !== 'undefined' ? new BroadcastChannel(kLock) : null;
    var owned = false;
    var yielding = false;
    var letGo = null;
    var lost = function () {
      if (yielding) return;
      yielding = true;
      owned = false;
      onLost();
    };
    var handOver = function () {
      if (!owned) {
        // Not started yet: a newer tab wants it, so this one yields at once when it gets it.
        yielding = true;
        return;
      }
      lost();
      me.drained().then(function () {
        if (channel) channel.postMessage({ released: true });
        if (letGo) letGo();
      });
    };
    if (channel) {
      channel.onmessage = function (e) {
        if (e.data && e.data.want) handOver();
        if (e.data && e.data.released && me.waitingForRelease) me.waitingForRelease();
      };
      channel.postMessage({ want: true });
    }
    var granted = function () {
      owned = !yielding;
      return new Promise(function (resolve) { letGo = resolve; });
    };
    if (!navigator.locks || !navigator.locks.request) {
      // No locks (a page not served securely): the owner's "released" or a short wait.
      return new Promise(function (resolve) {
        var done = function () { me.waitingForRelease = null; resolve(); };
        me.waitingForRelease = done;
        setTimeout(done, channel ? 600 : 0);
      }).then(function () {
        granted();
        return owned;
      });
    }
    return new Promise(function (resolve) {
      var got = false;
      var held = function () {
        got = true;
        var p = granted();
        resolve(owned);
        if (!owned) letGo();
        return p;
      };
      // Taken by force later: this tab lost the store.
      var taken = function () { if (got) lost(); };
      var waiting = typeof AbortController !== 'undefined' ? new AbortController() : null;
      navigator.locks.request(kLock, waiting ? { signal: waiting.signal } : {}, held).catch(taken);
      setTimeout(function () {
        if (got || !waiting) return;
        waiting.abort();
        navigator.locks.request(kLock, { steal: true }, held).catch(taken);
      }, kHandOverMs);
    });
  }

  // Opens the store for this tab: resolves to the store once it owns it and has read it,
  // or to a store that owns nothing when a newer tab took over first.
  function open(options) {
    var me = {
      items: new Map(),
      db: null,
      owner: false,
      problem: 0, // 0 none, 1 full, 2 storage cannot be used
      pending: new Map(),
      writing: null,
      retry: 0,
      waitingForRelease: null,
      onProblem: options.onProblem || function () {},
    };
    var setProblem = function (p) {
      if (p === me.problem) return;
      me.problem = p;
      me.onProblem(p);
    };
    // Writes what is pending in one transaction; while one runs, later writes wait for it
    // and go together (only each item's newest value).
    var flush = function () {
      if (me.writing || me.pending.size === 0 || !me.db) return;
      var batch = new Map(me.pending);
      var t;
      try {
        t = me.db.transaction(kItems, 'readwrite', { durability: 'strict' });
        var os = t.objectStore(kItems);
        batch.forEach(function (value, key) { os.put(value, key); });
      } catch (e) {
        failed(e);
        return;
      }
      me.writing = new Promise(function (resolve) {
        t.oncomplete = function () {
          batch.forEach(function (value, key) {
            if (me.pending.get(key) === value) me.pending.delete(key);
          });
          me.writing = null;
          setProblem(0);
          resolve();
          flush();
        };
        t.onabort = function () {
          me.writing = null;
          failed(t.error);
          resolve();
        };
      });
    };
    var failed = function (e) {
      var full = e && (e.name === 'QuotaExceededError' || e.code === 22);
      setProblem(full ? 1 : 2);
      if (!me.retry) {
        me.retry = setTimeout(function () { me.retry = 0; flush(); }, kRetryMs);
      }
    };
    me.read = function (key) {
      return me.items.has(key) ? me.items.get(key) : null;
    };
    // 0 written (on its way to disk), 1 the storage is full, 2 it cannot be used, 3 this
    // tab does not own the store. The value is kept and retried while it fails.
    me.write = function (key, value) {
      if (!me.owner) return 3;
      me.items.set(key, value);
      if (!me.db) return writeLocal(key, value);
      me.pending.set(key, value);
      // While writes fail the retry timer takes the newest values; no attempt each frame.
      if (!me.retry) flush();
      return me.problem;
    };
    var writeLocal = function (key, value) {
      try {
        window.localStorage.setItem(key, value);
        setProblem(0);
        return 0;
      } catch (e) {
        var full = e && (e.name === 'QuotaExceededError' || e.code === 22);
        setProblem(full ? 1 : 2);
        return me.problem;
      }
    };
    // Resolves when everything written so far is on disk (or has failed).
    me.drained = function () {
      return (me.writing || Promise.resolve()).then(function () {
        return me.writing ? me.drained() : undefined;
      });
    };
    // The page writes what it has first (still the owner), then stops.
    var lost = function () {
      (options.onLost || function () {})();
      me.owner = false;
    };
    var database = openDatabase().then(function (db) {
      me.db = db;
      // Another tab deleting or upgrading the database closes this connection cleanly.
      db.onversionchange = function () { db.close(); };
    }, function (e) {
      console.info('lumenquill: IndexedDB cannot be used (' + e + '); progress goes to localStorage');
    });
    return claim(me, lost).then(function (owned) {
      return database.then(function () {
        me.owner = owned;
        if (!owned) return me;
        return (me.db ? readAll(me.db) : Promise.resolve(new Map())).then(function (items) {
          if (!items.has(kPrefix)) readLocalStorage(items);
          me.items = items;
          return me;
        });
      });
    });
  }

  return { open: open };
})();
