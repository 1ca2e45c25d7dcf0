// The browser console's side in JavaScript (linked with --js-library): the
// calls console/browser/browser.cpp makes into the page. The page passes its
// own object as Module.qxbHost (web/page.mjs). The game's folder and its
// storage are the file system's (filesys/browser_storage.js), which this
// library pulls in so that it is mounted before main runs.
mergeInto(LibraryManager.library, {
  qxb_present__deps: ['$qxbStorage'],
  qxb_present: function(rgba, width, height, x, y, w, h, text, column, row, cursorVisible) {
    Module.qxbHost.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, { x: x, y: y, w: w, h: h },
                           text ? UTF8ToString(text) : null, column, row, cursorVisible !== 0);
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

  qxb_wait: function(kind, line, kept) {
    if (Module.qxbHost.wait) Module.qxbHost.wait(UTF8ToString(kind), UTF8ToString(line), UTF8ToString(kept));
  },
});
