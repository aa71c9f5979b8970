// Runs inside the module before main: the browser's persistent folder and the page-side ports.

// IndexedDB can be refused (a private window, storage blocked): the game runs on, and the player
// is told that this visit keeps nothing.
function storeRefused(what, err) {
  console.error('riichi-score-drill: ' + what + ': ' + err);
  if (Module['rsdNotice']) Module['rsdNotice'](rsdText('web.store_refused'));
}
// A quota error is a full disk to the player; anything else is a write that failed.
function storeErrorIsFull(err) {
  var text = String(err && (err.name || err.message || err));
  return /quota/i.test(text);
}
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  // The store lives in IndexedDB; main starts once what an earlier visit kept is read back.
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('rsd-data');
  FS.syncfs(true, function (err) {
    if (err) {
      storeRefused('the kept settings could not be read', err);
      // What IndexedDB holds is still there: an empty store written back would replace it.
      Module['rsdStoreUnread'] = 1;
    }
    removeRunDependency('rsd-data');
  });
});

// Writes /data back to IndexedDB; a call while one runs asks for one more run after it.
(function () {
  var running = false, again = false;
  function run() {
    if (Module['rsdStoreUnread']) return;
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.error('riichi-score-drill: the settings could not be kept: ' + err);
      // The game shows the failure (and a later success) in its own notice and retries.
      if (Module['_rsd_store_persisted']) Module['_rsd_store_persisted'](err ? 0 : 1, err && storeErrorIsFull(err) ? 1 : 0);
      Module['rsdPersisted'] = (Module['rsdPersisted'] || 0) + (err ? 0 : 1);
      if (again) { again = false; run(); }
    });
  }
  Module['rsdPersist'] = function () { if (running) again = true; else run(); };
})();

// 1 when the browser's share sheet takes the text (and the picture, when it can take files);
// otherwise copies the text, offers the picture as a download and returns 0.
Module['rsdShare'] = function (text, url, imagePath) {
  var file = null;
  if (imagePath) {
    try {
      var bytes = FS.readFile(imagePath);
      file = new File([bytes], imagePath.split('/').pop(), { type: 'image/png' });
    } catch (e) { file = null; }
  }
  if (navigator.share) {
    var data = { text: text };
    if (url) data.url = url;
    if (file && navigator.canShare && navigator.canShare({ files: [file] })) data.files = [file];
    navigator.share(data).catch(function () {});
    return 1;
  }
  var clip = url ? (text ? text + ' ' + url : url) : text;
  if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(clip).catch(function () {});
  if (file) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = file.name;
    document.body.appendChild(link);
    link.click();
    setTimeout(function () { URL.revokeObjectURL(link.href); link.remove(); }, 1000);
  }
  return 0;
};

// Persistent storage: without it a browser may clear the store under storage pressure, and Safari
// clears a site's storage after seven days without a visit. Asked once a visit, when the game asks
// (at start when the store holds a record, else at the first flush that holds one); the answer goes
// to the game as 1 granted, 2 refused, 3 not offered by this browser.
(function () {
  var asked = false;
  function tell(state) {
    Module['rsdStorageKept'] = state;
    if (Module['_rsd_storage_kept']) Module['_rsd_storage_kept'](state);
  }
  Module['rsdAskToKeep'] = function () {
    if (asked) return;
    asked = true;
    Module['rsdStorageAsked'] = (Module['rsdStorageAsked'] || 0) + 1;
    var storage = navigator.storage;
    if (!storage || !storage.persist || !storage.persisted) { tell(3); return; }
    storage.persisted().then(function (kept) { return kept || storage.persist(); })
      .then(function (granted) { tell(granted ? 1 : 2); }, function () { tell(2); });
  };
})();

// The export file goes to the player as a download; an import's file comes from the browser's
// picker and is copied into the module's files at `path` for the game to check (rsd_file_picked:
// 1 there, 0 unreadable). A file far larger than any history is refused unread.
Module['rsdSaveFile'] = function (name, bytes) {
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain;charset=utf-8' }));
  link.download = name;
  link.style.display = 'none';
  document.body.appendChild(link);
  link.click();
  setTimeout(function () { URL.revokeObjectURL(link.href); link.remove(); }, 1000);
  return true;
};
Module['rsdPickFile'] = function (path) {
  var largest = 64 * 1024 * 1024;
  function tell(ok) { if (Module['_rsd_file_picked']) Module['_rsd_file_picked'](ok ? 1 : 0); }
  var input = document.createElement('input');
  input.type = 'file';
  input.accept = '.txt,text/plain';
  input.style.display = 'none';
  document.body.appendChild(input);
  input.addEventListener('cancel', function () { input.remove(); });
  input.addEventListener('change', function () {
    var file = input.files && input.files[0];
    input.remove();
    if (!file) return;
    if (file.size > largest) { tell(false); return; }
    file.arrayBuffer().then(function (buffer) {
      try { FS.writeFile(path, new Uint8Array(buffer)); tell(true); } catch (e) { tell(false); }
    }, function () { tell(false); });
  });
  input.click();
};

// Copies `text` and tells the game (copy number `id`) whether it could: the Clipboard API where the
// page may use it, else the older copy command on a hidden text field (older browsers, a page
// not served securely).
Module['rsdCopy'] = function (text, id) {
  function answer(ok) { if (Module['_rsd_copied']) Module['_rsd_copied'](id, ok ? 1 : 0); }
  function byCommand() {
    var field = document.createElement('textarea');
    field.value = text;
    field.setAttribute('readonly', '');
    field.style.position = 'fixed';
    field.style.opacity = '0';
    document.body.appendChild(field);
    field.select();
    var ok = false;
    try { ok = document.execCommand('copy'); } catch (e) { ok = false; }
    field.remove();
    if (Module.canvas) Module.canvas.focus();
    return ok;
  }
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(text).then(function () { answer(true); }, function () { answer(byCommand()); });
  } else {
    setTimeout(function () { answer(byCommand()); }, 0);
  }
};

// A link to a hand: the page's address with "#quiz=N". The address the game builds its links
// on is the page's own, without its hash; the address bar follows the quiz the browser shows, so
// the page's address is the hand's link at every moment.
Module['rsdPageBase'] = function () { return location.href.split('#')[0]; };
Module['rsdShowQuizInAddress'] = function (hash) {
  if (location.hash === hash || (!hash && !location.hash)) return;
  try { history.replaceState(history.state, '', hash || location.pathname + location.search); } catch (e) {}
};
// A second link pasted into the same tab changes only the hash: the game opens that quiz.
window.addEventListener('hashchange', function () {
  if (location.hash && Module['_rsd_open_quiz_link']) Module.ccall('rsd_open_quiz_link', null, ['string'], [location.hash]);
});
