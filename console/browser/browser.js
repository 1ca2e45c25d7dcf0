// The browser console's side in JavaScript (linked with --js-library): the
// calls console/browser/browser.cpp makes into the page, and the program's file
// system. The page passes its own object as Module.qxbHost (web/qxb.js).
//
// The file system: the game's folder /qxb is the current directory. It lives
// in the browser's persistent storage (IndexedDB through IDBFS), read in
// before main runs; the data files are preloaded into it. Only the player's
// files are kept in the storage: the program's own file and its data files
// (qxb, *.tex) come with the page. fsync writes the folder to the storage
// and waits until the storage has it, so a save that is reported written has
// reached it; a storage that fails makes fsync fail with EIO.
mergeInto(LibraryManager.library, {
  $qxbFileSystem__deps: ['$FS', '$IDBFS', '$PATH'],
  // Mounted as the module loads, before the data files are preloaded into it.
  $qxbFileSystem__postset: 'qxbFileSystem.mount();',
  $qxbFileSystem: {
    folder: '/qxb',

    // The program's own files, which the storage does not keep.
    ownFile: function(path) {
      var name = PATH.basename(path).toLowerCase();
      return name === 'qxb' || /\.tex$/.test(name);
    },

    mount: function() {
      var folder = qxbFileSystem.folder;
      FS.mkdir(folder);
      var localSet = IDBFS.getLocalSet;
      IDBFS.getLocalSet = function(mount, callback) {
        localSet(mount, function(err, set) {
          if (!err) {
            for (var path in set.entries) {
              if (qxbFileSystem.ownFile(path)) delete set.entries[path];
            }
          }
          callback(err, set);
        });
      };
      FS.mount(IDBFS, {}, folder);
      FS.chdir(folder);
      // The game looks for its own file beside the data files.
      FS.writeFile(PATH.join2(folder, 'qxb'), '');
      addRunDependency('qxb-storage');
      FS.syncfs(true, function(err) {
        // Without storage (a private window may refuse it) the game still
        // runs; its saves then fail and say so.
        Module.qxbHost.storageReady(err ? String(err) : '');
        removeRunDependency('qxb-storage');
      });
    },
  },

  // WORKAROUND: emscripten 3.1.6's own fd_sync reports success when the
  // storage fails (it wakes with a function, not a number); this one gives EIO.
  fd_sync__deps: ['$SYSCALLS', '$FS'],
  fd_sync__sig: 'ii',
  fd_sync: function(fd) {
    var stream;
    try {
      stream = SYSCALLS.getStreamFromFD(fd);
    } catch (e) {
      if (!(e instanceof FS.ErrnoError)) throw e;
      return e.errno;
    }
    return Asyncify.handleSleep(function(wakeUp) {
      var mount = stream.node.mount;
      if (!mount.type.syncfs) {
        wakeUp(0);
        return;
      }
      mount.type.syncfs(mount, false, function(err) {
        wakeUp(err ? {{{ cDefine('EIO') }}} : 0);
      });
    });
  },

  qxb_present__deps: ['$qxbFileSystem'],
  qxb_present: function(cells, column, row, cursorVisible) {
    Module.qxbHost.present(HEAPU8.subarray(cells, cells + 4000), column, row, cursorVisible !== 0);
  },

  qxb_take_event: function() {
    return Module.qxbHost.takeEvent();
  },

  qxb_wait_event: function(timeoutMs) {
    return Asyncify.handleAsync(function() {
      return Module.qxbHost.waitEvent(timeoutMs);
    });
  },

  qxb_tone: function(hertz) {
    Module.qxbHost.tone(hertz);
  },

  qxb_end: function(exitCode, report) {
    Module.qxbHost.end(exitCode, UTF8ToString(report));
  },

  qxb_speak: function(lines) {
    if (Module.qxbHost.speak) Module.qxbHost.speak(UTF8ToString(lines));
  },

  qxb_glyphs: function(table) {
    Module.qxbHost.glyphs(HEAPU32.subarray(table >> 2, (table >> 2) + 256));
  },
});
