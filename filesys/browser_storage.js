// The game's folder in a web page (linked with --js-library): /qxb, the
// current directory, kept in the browser's IndexedDB.
//
// The storage holds one record per file, and every tab of the page shares
// it, so no tab ever mirrors its own copy of the folder over it: a sync
// writes and deletes only the files this tab changed since it last read or
// wrote them, in one transaction, and a listing or a look-up of a save first
// reads the folder back from the storage (qxb_storage_refresh), so each tab
// sees what the others saved. Only the player's files are kept: the
// program's own file and its data files (qxb, *.tex) come with the page, and
// dot files are the program's scratch.
//
// The records are those emscripten's IDBFS kept (database "/qxb", store
// FILE_DATA, the full path as the key, {timestamp, mode, contents}), so the
// saves of earlier visits are still there.
//
// A write the storage refuses (a full quota aborts the transaction, a
// blocked profile gives no database at all) fails the sync with EIO, and the
// game says that the save failed. The page reaches the same functions as
// Module.qxbStorage (list, read, write, remove).
mergeInto(LibraryManager.library, {
  $qxbStorage__deps: ['$FS', '$MEMFS', '$PATH'],
  // Made as the module loads, before the data files are preloaded into it.
  $qxbStorage__postset: 'qxbStorage.mount();',
  $qxbStorage: {
    folder: '/qxb',
    databaseName: '/qxb',
    databaseVersion: 21,
    storeName: 'FILE_DATA',
    database: null,
    // Why there is no storage ('' while there is one).
    failure: '',
    // What this tab last read from or wrote to the storage, by name: the
    // folder's node and its timestamp then. A file whose node or timestamp
    // differs has changed here since.
    known: {},

    playerFile: function(name) {
      var lower = name.toLowerCase();
      return name.charAt(0) !== '.' && lower !== 'qxb' && !/\.tex$/.test(lower);
    },

    key: function(name) {
      return PATH.join2(qxbStorage.folder, name);
    },

    mount: function() {
      var folder = qxbStorage.folder;
      try {
        FS.mkdir(folder);
      } catch (e) {
        if (!(e instanceof FS.ErrnoError)) throw e;
      }
      FS.chdir(folder);
      // The game looks for its own file beside the data files.
      FS.writeFile(PATH.join2(folder, 'qxb'), '');
      Module.qxbStorage = qxbStorage;
      addRunDependency('qxb-storage');
      qxbStorage.refresh().then(function() {
        Module.qxbHost.storageReady(qxbStorage.failure);
        removeRunDependency('qxb-storage');
      });
    },

    open: function() {
      if (qxbStorage.database) return Promise.resolve(qxbStorage.database);
      return new Promise(function(resolve, reject) {
        // A profile that blocks site data throws here, or fails the request.
        var request = indexedDB.open(qxbStorage.databaseName, qxbStorage.databaseVersion);
        request.onupgradeneeded = function() {
          var database = request.result;
          var store = database.objectStoreNames.contains(qxbStorage.storeName)
            ? request.transaction.objectStore(qxbStorage.storeName)
            : database.createObjectStore(qxbStorage.storeName);
          if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
        };
        request.onsuccess = function() {
          var database = request.result;
          qxbStorage.database = database;
          // Another tab of a newer page upgrades the database: let it.
          database.onversionchange = function() {
            database.close();
            qxbStorage.forget(database);
          };
          // The browser closed it (the site's data cleared): the next
          // request opens it again.
          database.onclose = function() {
            qxbStorage.forget(database);
          };
          resolve(database);
        };
        request.onerror = function(e) {
          e.preventDefault();
          reject(request.error || new Error('the storage did not open'));
        };
        request.onblocked = function() {
          reject(new Error('another tab holds an older storage open'));
        };
      });
    },

    forget: function(database) {
      if (qxbStorage.database === database) qxbStorage.database = null;
    },

    // Runs `work(store)` in one transaction: resolves with what it gave once
    // the storage has committed it, rejects when the transaction fails or is
    // aborted (a full quota aborts it after the requests succeeded).
    transact: function(mode, work, again) {
      return qxbStorage.open().then(function(database) {
        var transaction;
        try {
          transaction = database.transaction([qxbStorage.storeName], mode);
        } catch (e) {
          // A connection the browser has closed (its close event may come
          // later) is opened again, once.
          qxbStorage.forget(database);
          if (again || e.name !== 'InvalidStateError') throw e;
          return qxbStorage.transact(mode, work, true);
        }
        return new Promise(function(resolve, reject) {
          var result;
          transaction.oncomplete = function() { resolve(result); };
          transaction.onabort = function() { reject(transaction.error || new Error('the storage refused the write')); };
          transaction.onerror = function(e) { e.preventDefault(); };
          try {
            result = work(transaction.objectStore(qxbStorage.storeName));
          } catch (e) {
            try { transaction.abort(); } catch (ignored) { /* already ended */ }
            reject(e);
          }
        });
      });
    },

    // The player's files in the storage: name -> {timestamp, mode, contents}.
    readAll: function() {
      return qxbStorage.transact('readonly', function(store) {
        var files = {};
        var prefix = qxbStorage.folder + '/';
        store.openCursor().onsuccess = function(e) {
          var cursor = e.target.result;
          if (!cursor) return;
          var key = String(cursor.key);
          var value = cursor.value;
          if (key.indexOf(prefix) === 0 && value && value.contents) {
            var name = key.slice(prefix.length);
            if (name.indexOf('/') < 0 && qxbStorage.playerFile(name)) files[name] = value;
          }
          cursor.continue();
        };
        return files;
      });
    },

    localNames: function() {
      return FS.readdir(qxbStorage.folder).filter(function(name) {
        if (!qxbStorage.playerFile(name) || name === '.' || name === '..') return false;
        return FS.isFile(FS.stat(qxbStorage.key(name)).mode);
      });
    },

    node: function(name) {
      return FS.lookupPath(qxbStorage.key(name)).node;
    },

    remember: function(name) {
      var node = qxbStorage.node(name);
      qxbStorage.known[name] = { node: node, timestamp: node.timestamp };
    },

    changedHere: function(name) {
      var known = qxbStorage.known[name];
      if (!known) return true;
      var node = qxbStorage.node(name);
      return node !== known.node || node.timestamp !== known.timestamp;
    },

    // Makes the folder's player files what the storage holds. Never fails:
    // without storage the folder is all there is.
    refresh: function() {
      return qxbStorage.readAll().then(function(stored) {
        qxbStorage.failure = '';
        var local = qxbStorage.localNames();
        local.forEach(function(name) {
          if (!stored[name]) {
            FS.unlink(qxbStorage.key(name));
            delete qxbStorage.known[name];
          }
        });
        Object.keys(stored).forEach(function(name) {
          var file = stored[name];
          var path = qxbStorage.key(name);
          var time = new Date(file.timestamp).getTime();
          var known = qxbStorage.known[name];
          if (known && known.stored === time && !qxbStorage.changedHere(name)) return;
          FS.writeFile(path, file.contents, { canOwn: false });
          FS.chmod(path, file.mode & 4095);
          FS.utime(path, time, time);
          qxbStorage.remember(name);
          qxbStorage.known[name].stored = time;
        });
      }).catch(function(e) {
        qxbStorage.failure = qxbStorage.reason(e);
      });
    },

    reason: function(e) {
      return (e && (e.name || e.message)) ? (e.name + (e.message ? ': ' + e.message : '')) : String(e);
    },

    // Writes the files this tab changed since it last read or wrote them,
    // and deletes those it removed; resolves once the storage holds them.
    sync: function() {
      var local = qxbStorage.localNames();
      var puts = local.filter(qxbStorage.changedHere);
      var gone = Object.keys(qxbStorage.known).filter(function(name) { return local.indexOf(name) < 0; });
      if (!puts.length && !gone.length) return Promise.resolve();
      var records = puts.map(function(name) {
        var node = qxbStorage.node(name);
        var contents = MEMFS.getFileDataAsTypedArray(node);
        return { name: name, node: node, timestamp: node.timestamp,
                 value: { timestamp: new Date(node.timestamp), mode: node.mode, contents: new Uint8Array(contents) } };
      });
      return qxbStorage.transact('readwrite', function(store) {
        records.forEach(function(record) { store.put(record.value, qxbStorage.key(record.name)); });
        gone.forEach(function(name) { store.delete(qxbStorage.key(name)); });
      }).then(function() {
        records.forEach(function(record) {
          qxbStorage.known[record.name] = { node: record.node, timestamp: record.timestamp, stored: record.timestamp };
        });
        gone.forEach(function(name) { delete qxbStorage.known[name]; });
      });
    },

    // The page's side: the saves as the storage holds them now.
    list: function() {
      return qxbStorage.refresh().then(function() {
        return qxbStorage.localNames().map(function(name) {
          return { name: name, bytes: FS.stat(qxbStorage.key(name)).size };
        });
      });
    },

    read: function(name) {
      return FS.readFile(qxbStorage.key(name));
    },

    // Stores one file; rejects, leaving the folder as the storage has it,
    // when the storage refuses it.
    write: function(name, bytes) {
      FS.writeFile(qxbStorage.key(name), bytes);
      return qxbStorage.sync().catch(function(e) {
        return qxbStorage.refresh().then(function() { throw e; });
      });
    },

    remove: function(name) {
      return qxbStorage.refresh().then(function() {
        FS.unlink(qxbStorage.key(name));
        return qxbStorage.sync();
      }).catch(function(e) {
        return qxbStorage.refresh().then(function() { throw e; });
      });
    },
  },

  // Before the game lists the folder or looks up a save.
  qxb_storage_refresh__deps: ['$qxbStorage'],
  qxb_storage_refresh: function() {
    return Asyncify.handleAsync(function() {
      return qxbStorage.refresh();
    });
  },

  // A file or the folder synced: the changes of this tab go to the storage,
  // and the call returns once it has them (EIO when it refused them).
  // WORKAROUND: emscripten 3.1.6's own fd_sync reports success when the
  // storage fails (it wakes with a function, not a number).
  fd_sync__deps: ['$SYSCALLS', '$FS', '$qxbStorage'],
  fd_sync__sig: 'ii',
  fd_sync: function(fd) {
    var stream;
    try {
      stream = SYSCALLS.getStreamFromFD(fd);
    } catch (e) {
      if (!(e instanceof FS.ErrnoError)) throw e;
      return e.errno;
    }
    var path = stream.path || '';
    if (path !== qxbStorage.folder && PATH.dirname(path) !== qxbStorage.folder) return 0;
    return Asyncify.handleSleep(function(wakeUp) {
      qxbStorage.sync().then(function() {
        wakeUp(0);
      }, function(e) {
        console.warn('The storage refused the save:', e);
        qxbStorage.refresh().then(function() { wakeUp({{{ cDefine('EIO') }}}); });
      });
    });
  },
});
