// Runs before the game starts: player data lives in the browser's IndexedDB, mounted at /data and
// loaded before main(), once this tab is the one that plays (one_tab.js); every write there is
// copied back to IndexedDB right after the frame that made it, so a closed tab loses nothing the
// game had committed.
(function () {
  var dataRoot = '/data';
  var syncing = false, again = false, failed = false, loaded = false;

  function persist() {
    if (!loaded) return;  // a tab waiting for another, or one whose stored data could not be read
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error && !failed) {
        failed = true;  // said once: the store keeps working in memory
        console.error('velbrin: player data could not be saved to the browser storage: ' + error);
      }
      if (again) {
        again = false;
        persist();
      }
    });
  }
  var scheduled = false;
  function dataChanged() {
    if (scheduled) return;
    scheduled = true;
    // After the current frame: its writes are complete by then.
    setTimeout(function () {
      scheduled = false;
      persist();
    }, 0);
  }
  function underData(path) {
    return typeof path === 'string' && (path === dataRoot || path.indexOf(dataRoot + '/') === 0);
  }
  function watch(name, touches) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(FS, arguments);
      if (touches.apply(null, arguments)) dataChanged();
      return result;
    };
  }

  Module.velbrinStorageBusy = function () { return scheduled || syncing; };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.XDG_DATA_HOME = dataRoot;  // the game keeps its data in $XDG_DATA_HOME/velbrin
    addRunDependency('velbrin-data');
    Module.velbrinClaimTab(load);
  });
  function load() {
    FS.mkdir(dataRoot);
    FS.mount(IDBFS, {}, dataRoot);
    FS.syncfs(true, function (error) {
      // The stored data stays as it is: this visit's progress is kept in memory only, so an
      // empty start never overwrites what was saved.
      if (error) console.error('velbrin: the browser storage could not be read, starting without saved data, which this visit will not change: ' + error);
      loaded = !error;
      // Watched only from here: loading the stored files writes them too.
      watch('write', function (stream) { return stream && underData(stream.path); });
      watch('rename', function (from, to) { return underData(from) || underData(to); });
      watch('unlink', underData);
      watch('rmdir', underData);
      watch('mkdir', underData);
      watch('truncate', underData);
      watch('ftruncate', function (fd) { var s = FS.getStream(fd); return s && underData(s.path); });
      removeRunDependency('velbrin-data');
    });
  }
  addEventListener('pagehide', persist);
  addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') persist();
  });
})();
