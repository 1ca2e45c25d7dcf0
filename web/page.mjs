// The page around the game: the start screen, the edition, the keyboard and
// the focus, the touch row, the end and the failures, and the game's module
// (qxb-EDITION.js, one for each edition of editions.txt, which the build
// lists in editions.mjs), which calls in through Module.qxbHost
// (console/browser/browser.js). The screen, the speaker, the saves and the
// reading view are modules of their own.
import { createSpeaker } from './audio.mjs';
import { editions } from './editions.mjs';
import { keyEventOf, modifierOnly, pageAction, touchKeyOf } from './keys.mjs';
import { createReader } from './reader.mjs';
import { createSaves } from './saves.mjs';
import { createScreen, fitScale } from './screen.mjs';

const $ = (id) => document.getElementById(id);
const params = new URLSearchParams(location.search);

// The page's settings in localStorage, which a profile that blocks site
// data refuses (it throws): then nothing is remembered, and the page says so.
const settings = {
  get(key) {
    try {
      return localStorage.getItem(key);
    } catch (e) {
      return null;
    }
  },
  set(key, value) {
    try {
      localStorage.setItem(key, value);
    } catch (e) {
      // not kept; the storage message says why
    }
  },
};

const factories = Object.fromEntries(editions.map((e) => [e.name, `createQxb${e.name}`]));
const languages = Object.fromEntries(editions.map((e) => [e.name, e.language]));
let edition = params.get('edition') || settings.get('qxb-edition') || editions[0].name;
if (!factories[edition]) edition = editions[0].name;

const screen = createScreen($('stage'), $('canvas'), $('patch'), $('text'));
const speaker = createSpeaker();
const reader = createReader($('reader-log'), $('text'));
speaker.setMuted(settings.get('qxb-muted') === '1');

// One running game: its module and what it waits for.
let game = null;
let started = false;  // the start screen has been passed
let touch = false;
let offlineAsked = false;  // the service worker is registered once

// A cell narrower than this (CSS pixels; the PC's is 9) is too small to
// read: the page shows the reading view by itself, as it does on a touch
// screen. The view's button forces either view, remembered.
const smallestCell = 8.5;
let forcedView = settings.get('qxb-view');
let readingOn = false;
let reading = null;  // reading.mjs, once loaded
let readingLoad = null;
let lastWait = { kind: 'key', line: '' };

// Calls the game's function `name` with `strings` as C strings, then the
// numbers. The game is asleep in a key read or a delay whenever the page
// calls (its exports are safe to call then, and only queue or answer);
// emscripten's ccall would take such a call for an asynchronous one.
function callGame(name, strings, numbers) {
  const m = game.module;
  const pointers = strings.map((text) => {
    const size = m.lengthBytesUTF8(text) + 1;
    const at = m._malloc(size);
    m.stringToUTF8(text, at, size);
    return at;
  });
  try {
    return m[`_${name}`](...pointers, ...(numbers || []));
  } finally {
    pointers.forEach((at) => m._free(at));
  }
}

function gameReady() {
  return !!(game && game.module && game.module._qxb_key_event && game.module.HEAPU8);
}

const saves = createSaves({ list: $('saves-list'), message: $('saves-message'), upload: $('upload') }, {
  storage,
  uploadName: (name) => game.module.UTF8ToString(callGame('qxb_upload_name', [name])),
  saveTrouble: (bytes) => {
    const m = game.module;
    const at = m._malloc(Math.max(1, bytes.length));
    try {
      m.HEAPU8.set(bytes, at);
      return m.UTF8ToString(m._qxb_save_trouble(at, bytes.length));
    } finally {
      m._free(at);
    }
  },
});

const api = {
  state: 'loading',  // loading, start, running, ended, failed
  exitCode: null,
  report: '',
  failure: '',
  storageError: '',
  edition: () => edition,
  // The program waits for a key and nothing is given it since.
  idle: () => api.state === 'ended' || !!(game && game.waiting && !game.woken),
  screenText: () => screen.text(),
  cursor: () => screen.cursor(),
  get frames() { return screen.frames; },
  get firstFrameAt() { return screen.firstFrameAt; },
  get tones() { return speaker.tones; },
  speaker: () => ({ sounding: speaker.sounding(), silenced: speaker.silenced }),
  saves: () => saves.saves(),
  // What the game waits for (kind, its line), and the view shown.
  waits: () => ({ ...lastWait }),
  view: () => (readingOn ? 'reading' : 'screen'),
  // The command line the game was started with.
  programArguments: () => (game && game.module ? [...game.module.arguments] : []),
  storage: () => storage(),
  // For the tests: the screen as the game holds it, to draw natively.
  shownScreen: () => (gameReady() ? shownScreen() : null),
  shownPixels: () => screen.pixels(),
};
window.qxb = api;

function setStatus(text) {
  $('status').textContent = text;
}

function storage() {
  return game && game.module && game.module.qxbStorage;
}

function shownScreen() {
  const m = game.module;
  const at = m._qxb_shown_screen();
  const bytes = m.HEAPU8.subarray(at, at + 4005);
  const hex = Array.from(bytes.subarray(5), (b) => b.toString(16).padStart(2, '0')).join('');
  return `${bytes[0]} ${bytes[1]} ${bytes[2]} ${bytes[3]} ${bytes[4]}\n${hex}`;
}

// --- the game's module -------------------------------------------------------

function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error(`${src} did not load`));
    document.head.appendChild(script);
  });
}

function wake(g) {
  g.woken = true;
  if (g.resolve) g.resolve();
}

function host(g) {
  return {
    present(rgba, width, height, changed, text, column, row, visible) {
      if (game !== g) return;
      const first = !g.presented;
      g.presented = true;
      screen.present(rgba, width, height, changed, text, column, row, visible);
      if (first) showView();  // the frame's size tells how large a cell would be
      keepOffline();
    },
    waitEvent(timeoutMs) {
      if (g.woken) {
        g.woken = false;
        return Promise.resolve();
      }
      return new Promise((resolve) => {
        g.waiting = true;
        const done = () => {
          g.waiting = false;
          g.woken = false;
          g.resolve = null;
          clearTimeout(g.timer);
          resolve();
        };
        g.resolve = done;
        if (timeoutMs >= 0) g.timer = setTimeout(done, timeoutMs);
      });
    },
    tone(hertz) {
      if (game === g) speaker.tone(hertz);
    },
    speak(lines) {
      if (game === g) reader.speak(lines);
    },
    wait(kind, line, kept) {
      if (game !== g) return;
      lastWait = { kind, line };
      showWait();
      if (reading) reading.waits(kind, line, kept);
    },
    storageReady(error) {
      api.storageError = error;
      if (error) setStatus(`Saves will not be kept: this browser refuses the page its storage (${error}).`);
    },
    end(exitCode, report) {
      if (game !== g) return;
      speaker.tone(0);
      api.exitCode = exitCode;
      api.report = report;
      api.state = 'ended';
      $('waits').textContent = '';
      const how = exitCode === 255 ? 'ended by Ctrl+Break' : 'ended';
      $('ended-text').textContent = `The game ${how} (exit code ${exitCode})${report ? ': ' + report : ''}.`;
      $('ended').hidden = false;
      $('again').focus();
    },
  };
}

// Loads the edition's module up to the start of main; main runs once the
// start screen is passed.
async function loadGame() {
  const g = { module: null, edition, waiting: false, woken: false, resolve: null, timer: 0 };
  game = g;
  api.state = started ? 'running' : 'start';
  api.exitCode = null;
  api.report = '';
  $('ended').hidden = true;
  $('text').lang = languages[edition];
  $('reader-log').lang = languages[edition];
  $('waits').lang = languages[edition];
  $('line').lang = languages[edition];
  screen.clear();
  const factory = factories[edition];
  const config = {
    qxbHost: host(g),
    thisProgram: 'qxb',
    arguments: $('classic').checked ? ['--classic'] : [],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => fail(`the game stopped while loading (${what})`),
  };
  config.preRun = [() => {
    if (started) return;
    config.addRunDependency('qxb-start');
    g.held = true;
  }];
  g.module = config;
  if (!window[factory]) await loadScript(`qxb-${edition}.js`);
  const ready = window[factory](config);
  if (ready && typeof ready.catch === 'function') ready.catch((e) => fail(e && e.message ? e.message : String(e)));
  return g;
}

function focusGame() {
  if (readingOn && reading && api.state === 'running') reading.focus();
  else $('stage').focus({ preventScroll: true });
}

function startGame() {
  if (started) return;
  started = true;
  speaker.unlock();
  $('start').hidden = true;
  if (api.state !== 'failed') api.state = 'running';
  focusGame();
  if (game && game.held) {
    game.held = false;
    game.module.removeRunDependency('qxb-start');
  }
}

function playAgain() {
  loadGame().then(focusGame).catch((e) => fail(e.message));
}

// A file that did not load, or a browser without WebAssembly: said on the
// page with a retry, never a blank page.
function fail(what) {
  if (api.state === 'failed') return;
  api.state = 'failed';
  api.failure = what;
  $('failure-text').textContent = `The game could not start: ${what}.`;
  $('failure').hidden = false;
  $('start').hidden = true;
  $('retry').focus();
}

// --- the keyboard ------------------------------------------------------------

function gameHasKeyboard() {
  if (api.state !== 'running' || $('saves').open) return false;
  const focused = document.activeElement;
  return !focused || focused === document.body || focused === $('stage') || $('stage').contains(focused);
}

function giveKey(fields) {
  if (!gameReady()) return false;
  const bits = [fields.shift, fields.ctrl, fields.alt, fields.altGraph, fields.meta].map((on) => (on ? 1 : 0));
  const taken = callGame('qxb_key_event', [fields.code, fields.key], bits) !== 0;
  if (taken) given();
  return taken;
}

// A line sent whole (the reading view's field): true when the game took
// it, false when the wait takes no such line, null when no game runs.
function giveLine(text) {
  if (!gameReady() || api.state !== 'running') return null;
  speaker.unlock();
  const taken = callGame('qxb_line_event', [text]) !== 0;
  if (taken) given();
  return taken;
}

// The game has input: it wakes, and its wait is over.
function given() {
  $('waits').textContent = '';
  wake(game);
}

function giveText(text) {
  if (!text || !gameReady() || api.state !== 'running') return;
  callGame('qxb_text_event', [text]);
  given();
}

function paste() {
  if (!navigator.clipboard || !navigator.clipboard.readText) {
    setStatus('This browser gives the page no clipboard: paste with the context menu.');
    return;
  }
  navigator.clipboard.readText().then(giveText).catch(() => {
    setStatus('The browser did not give the clipboard to the page.');
  });
}

window.addEventListener('keydown', (e) => {
  if (api.state === 'start' || (api.state === 'loading' && !started)) {
    if (modifierOnly(e) || e.key === 'Tab') return;
    // The start screen's key is its own: it does not reach the game.
    e.preventDefault();
    e.stopPropagation();
    startGame();
    return;
  }
  if (!gameHasKeyboard() || e.isComposing || e.keyCode === 229) return;
  const action = pageAction(e, screen.selection() !== '');
  if (action === 'focus') return;
  // With the screen reader on, keys with Alt or Meta are the browser's and
  // the reader's.
  if (reader.on() && (e.altKey || e.metaKey)) return;
  if (action === 'copy') {
    // The browser copies the selection; the clipboard API as well, for
    // browsers that keep the shortcut from a page that listens.
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(screen.selection()).catch(() => {});
    return;
  }
  speaker.unlock();
  if (action === 'paste') {
    e.preventDefault();
    paste();
    return;
  }
  // A key the game does not take stays the browser's (F11, Ctrl+W).
  if (giveKey(keyEventOf(e))) {
    e.preventDefault();
    e.stopPropagation();
  }
}, true);

// A paste from the browser's menu (the screen's context menu offers it).
document.addEventListener('paste', (e) => {
  if (api.state !== 'running' || $('saves').open || e.target === $('line')) return;
  const text = e.clipboardData && e.clipboardData.getData('text/plain');
  e.preventDefault();
  giveText(text);
  $('text').contentEditable = 'false';
  focusGame();
});
// The context menu offers to paste only into text that can be edited: the
// text layer can, while the menu is open.
$('text').addEventListener('contextmenu', () => {
  $('text').contentEditable = 'true';
});
$('text').addEventListener('blur', () => {
  $('text').contentEditable = 'false';
});
$('text').addEventListener('beforeinput', (e) => e.preventDefault());

// Closing or reloading the tab in the middle of a game asks first.
window.addEventListener('beforeunload', (e) => {
  if (api.state !== 'running' || !started) return;
  e.preventDefault();
  e.returnValue = '';
});

// --- the page's controls -----------------------------------------------------

$('start').addEventListener('pointerdown', (e) => {
  e.preventDefault();
  startGame();
});
$('stage').addEventListener('pointerdown', () => {
  if (api.state === 'running') speaker.unlock();
});
$('again').addEventListener('click', playAgain);
$('retry').addEventListener('click', () => location.reload());

function showMute() {
  const muted = speaker.muted();
  $('mute').textContent = muted ? 'Sound: off' : 'Sound: on';
  $('mute').setAttribute('aria-pressed', muted ? 'true' : 'false');
}
$('mute').addEventListener('click', () => {
  speaker.setMuted(!speaker.muted());
  settings.set('qxb-muted', speaker.muted() ? '1' : '0');
  showMute();
  focusGame();
});
showMute();

// A switch of the bar whose state is remembered: `apply` takes it at once
// and at every change.
function rememberedSwitch(id, key, apply) {
  const box = $(id);
  box.checked = settings.get(key) === '1';
  apply(box.checked);
  box.addEventListener('change', () => {
    apply(box.checked);
    settings.set(key, box.checked ? '1' : '0');
    focusGame();
  });
}
rememberedSwitch('reader', 'qxb-reader', reader.setOn);
rememberedSwitch('shape', 'qxb-four-three', screen.setFourThree);

$('fullscreen').addEventListener('click', () => {
  const done = document.fullscreenElement ? document.exitFullscreen() : document.documentElement.requestFullscreen();
  Promise.resolve(done).catch(() => setStatus('The browser refused the full screen.')).finally(focusGame);
});

$('edition').value = edition;
$('edition').addEventListener('change', () => {
  const wanted = $('edition').value;
  if (wanted === edition) {
    focusGame();
    return;
  }
  if (api.state === 'running' && !confirm('Start the other edition? The game being played ends (its saves stay).')) {
    $('edition').value = edition;
    focusGame();
    return;
  }
  edition = wanted;
  settings.set('qxb-edition', edition);
  speaker.tone(0);
  focusGame();
  playAgain();
});

$('saves-open').addEventListener('click', () => {
  $('saves-message').textContent = '';
  saves.show().catch(saves.say);
  $('saves').showModal();
});
$('saves').addEventListener('close', focusGame);

// A touch screen: a tap on the screen brings up its keyboard (the input
// field under the screen takes the focus), and a row of buttons gives the
// keys a touch keyboard lacks.
function showTouchKeys() {
  touch = true;
  $('touch-keys').hidden = false;
  showView();
  screen.fit();
}
if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) showTouchKeys();
window.addEventListener('touchstart', showTouchKeys, { once: true, passive: true });
$('touch-keys').addEventListener('click', (e) => {
  const button = e.target.closest('button');
  if (!button || api.state !== 'running') return;
  speaker.unlock();
  const field = readingOn && reading;
  if (!(field && reading.touchKey(button.dataset.code))) giveKey(touchKeyOf(button.dataset.code, button.dataset.key));
  if (field) reading.focus();
  else if (touch) $('typing').focus({ preventScroll: true });
});
$('stage').addEventListener('click', () => {
  if (touch && api.state === 'running') $('typing').focus({ preventScroll: true });
});
// The touch keyboard's text comes as input into that field.
$('typing').addEventListener('input', () => {
  const field = $('typing');
  giveText(field.value);
  field.value = '';
});
$('typing').addEventListener('keydown', (e) => {
  if (e.key === 'Enter' || e.key === 'Backspace') {
    e.preventDefault();
    giveKey(keyEventOf(e));
  }
});

// --- the view: the PC's screen or the reading view ----------------------------


// The width of a cell of the PC's screen in the window, in CSS pixels, from
// the frame's size and the screen's columns as the game gives them.
function cellWidth() {
  const canvas = $('canvas');
  const columns = Array.from(screen.text().split('\n')[0] || '').length;
  if (!canvas.width || !columns) return Infinity;
  const ratio = window.devicePixelRatio || 1;
  const room = { width: document.documentElement.clientWidth, height: window.innerHeight - $('bar').offsetHeight };
  const scale = fitScale(room, { width: canvas.width, height: canvas.height }, ratio);
  return ((scale / ratio) * canvas.width) / columns;
}

// By itself: on a phone or a tablet (a touch screen is the pointer), or
// where the cells would be too small.
function readingWanted() {
  if (forcedView === 'reading' || forcedView === 'screen') return forcedView === 'reading';
  const coarse = !!(window.matchMedia && window.matchMedia('(pointer: coarse)').matches);
  return coarse || cellWidth() < smallestCell;
}

function loadReading() {
  if (!readingLoad) {
    readingLoad = import('./reading.mjs').then(({ createReading }) => {
      reading = createReading({ form: $('reading'), wait: $('reading-wait'), field: $('line') },
        { sendLine: giveLine, giveKey, answer: reader.answer });
      reading.waits(lastWait.kind, lastWait.line, '');
    });
  }
  return readingLoad;
}

function showView() {
  const wanted = readingWanted();
  if (wanted === readingOn) return;
  readingOn = wanted;
  document.body.classList.toggle('reading', wanted);
  reader.setReading(wanted);
  $('view').textContent = wanted ? 'PC screen' : 'Reading view';
  if (reading) reading.show(wanted);
  if (!wanted) {
    screen.fit();
    return;
  }
  loadReading().then(() => {
    reading.show(readingOn);
    if (readingOn && api.state === 'running') reading.focus();
  }).catch((e) => {
    readingLoad = null;
    setStatus(`The reading view did not load (${e.message}).`);
  });
}

// Under the PC's screen: a key wait and a choice's keys. DEPARTS: the PC
// showed no sign of a key wait, and a command typed on lost its first
// letter to it unseen; the key that ends the wait is still used up here.
function showWait() {
  const { kind, line } = lastWait;
  $('waits').textContent = kind === 'key' ? 'The game waits for a key.' : kind === 'choice' ? line : '';
}

$('view').addEventListener('click', () => {
  forcedView = readingOn ? 'screen' : 'reading';
  settings.set('qxb-view', forcedView);
  showView();
  focusGame();
});
window.addEventListener('resize', showView);

// The classic parser (the game's --classic) is the game's from its start:
// a change starts a new game, as another edition does.
$('classic').checked = settings.get('qxb-classic') === '1';
$('classic').addEventListener('change', () => {
  const box = $('classic');
  if (api.state === 'running' && !confirm('Start a new game with the other parser? The game being played ends (its saves stay).')) {
    box.checked = !box.checked;
    focusGame();
    return;
  }
  settings.set('qxb-classic', box.checked ? '1' : '0');
  speaker.tone(0);
  focusGame();
  playAgain();
});
showView();

// --- the start ---------------------------------------------------------------

// The program's end leaves the WebAssembly as emscripten's ExitStatus,
// thrown out of the promise that woke it: that is no error.
window.addEventListener('unhandledrejection', (e) => {
  if (e.reason && e.reason.name === 'ExitStatus') e.preventDefault();
});

// The service worker keeps the site for playing offline; it is set up once
// the game is on the screen, so it never slows the start.
function keepOffline() {
  if (offlineAsked || !('serviceWorker' in navigator) || !window.isSecureContext) return;
  offlineAsked = true;
  let tookOver = false;
  // A newer site waits until the next start; before the game starts it
  // takes over at once, and the page loads again, all from the new site.
  const takeOver = (worker) => {
    if (!worker || started || !navigator.serviceWorker.controller) return;
    tookOver = true;
    worker.postMessage('take-over');
  };
  navigator.serviceWorker.register('sw.js').then((registration) => {
    takeOver(registration.waiting);
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      if (!worker) return;
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed') takeOver(worker);
      });
    });
  }).catch((e) => console.warn('The page will not work offline:', e));
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (tookOver && !started && api.state !== 'failed') location.reload();
  });
}

// A file of the game that fails to load before its first screen (the data
// file's loader throws) fails the start.
window.addEventListener('error', (e) => {
  if (game && !game.presented) fail(e.message || 'a file of the game did not load');
});

async function begin() {
  if (typeof WebAssembly !== 'object') throw new Error('this browser has no WebAssembly');
  if (params.has('go')) startGame();  // straight in: sound waits for the first key
  await loadGame();
  if (api.state === 'failed') return;
  if (!started) {
    api.state = 'start';
    $('start').focus();
    keepOffline();
  }
}

begin().catch((e) => {
  console.error(e);
  fail(e && e.message ? e.message : String(e));
});
