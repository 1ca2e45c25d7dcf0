// The page around the game: the terminal widget that shows the console's
// 80x25 cells, the keyboard, the speaker, the saves in the browser's
// storage, the start screen and the end. The game itself (qxb-cs.js or
// qxb-us.js, one module per edition) calls in through Module.qxbHost: see
// console/browser/browser.js.
'use strict';

(function () {
  const columns = 80;
  const rows = 25;
  const blinkMs = 267;  // the VGA's blink: about 1.9 times a second
  const saveBytes = 547;
  const storageKey = 'qxb-edition';
  const muteKey = 'qxb-muted';
  const readerKey = 'qxb-reader';

  // The 16 text colours of the VGA palette.
  const palette = [
    [0x00, 0x00, 0x00], [0x00, 0x00, 0xaa], [0x00, 0xaa, 0x00], [0x00, 0xaa, 0xaa],
    [0xaa, 0x00, 0x00], [0xaa, 0x00, 0xaa], [0xaa, 0x55, 0x00], [0xaa, 0xaa, 0xaa],
    [0x55, 0x55, 0x55], [0x55, 0x55, 0xff], [0x55, 0xff, 0x55], [0x55, 0xff, 0xff],
    [0xff, 0x55, 0x55], [0xff, 0x55, 0xff], [0xff, 0xff, 0x55], [0xff, 0xff, 0xff],
  ];
  const rgb = palette.map(([r, g, b]) => `${r};${g};${b}`);

  // Key events for the console (console/browser/browser.cpp): a character as its
  // code point, an extended PC key as extended + its code, Ctrl+Break.
  const extended = 0x200000;
  const breakEvent = 0x300000;

  const $ = (id) => document.getElementById(id);
  const params = new URLSearchParams(location.search);

  // --- the screen ----------------------------------------------------------------

  const term = new Terminal({
    cols: columns,
    rows: rows,
    fontFamily: '"QXB Mono"',
    fontSize: 16,
    lineHeight: 1,
    letterSpacing: 0,
    scrollback: 0,
    cursorStyle: 'underline',
    cursorBlink: false,  // the page draws the PC's cursor itself (showCursor)
    customGlyphs: true,
    drawBoldTextInBrightColors: false,
    minimumContrastRatio: 1,
    allowProposedApi: false,
    screenReaderMode: localStorage.getItem(readerKey) === '1',
    theme: { background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa', cursorAccent: '#000000' },
  });

  let glyph = new Array(256).fill(' ');
  let shown = new Uint8Array(columns * rows * 2);  // what the widget shows: byte, attribute
  let cursor = { column: 1, row: 1, visible: true };
  let blinkOn = true;
  let blinkTimer = 0;
  let writesPending = 0;

  function sgr(attribute, hidden) {
    const fg = attribute & 0x0f;
    const bg = (attribute >> 4) & 0x07;
    return `\x1b[0;38;2;${rgb[hidden ? bg : fg]};48;2;${rgb[bg]}m`;
  }

  function send(data) {
    if (!data) return;
    writesPending++;
    term.write(data, () => {
      writesPending--;
    });
  }

  // The widget's own cursor stays hidden (its blink redraws the screen on the
  // main thread, several per cent of a core); it still moves with the game's,
  // for screen readers.
  function cursorSequence() {
    return `\x1b[${cursor.row};${cursor.column}H\x1b[?25l`;
  }

  // The PC's cursor: an underline in the colour of the text under it,
  // blinking by a CSS animation that the compositor runs off the main thread.
  function showCursor() {
    const mark = $('cursor');
    const screen = term.element && term.element.querySelector('.xterm-screen');
    if (!screen || !cursor.visible) {
      mark.hidden = true;
      return;
    }
    const box = screen.getBoundingClientRect();
    const origin = $('screen').getBoundingClientRect();
    const width = box.width / columns;
    const height = box.height / rows;
    const attribute = shown[((cursor.row - 1) * columns + cursor.column - 1) * 2 + 1];
    mark.style.left = `${box.left - origin.left + (cursor.column - 1) * width}px`;
    mark.style.top = `${box.top - origin.top + (cursor.row - 1) * height + height * 0.8}px`;
    mark.style.width = `${width}px`;
    mark.style.height = `${Math.max(2, height * 0.12)}px`;
    mark.style.background = `rgb(${palette[attribute & 0x0f].join(',')})`;
    mark.hidden = false;
  }

  // The cells of `cells` that differ from what is shown, written as runs.
  function paint(cells, force) {
    let out = '';
    let blinking = false;
    for (let row = 0; row < rows; row++) {
      let runAt = -1;
      let lastAttribute = -1;
      for (let column = 0; column <= columns; column++) {
        const at = (row * columns + column) * 2;
        const differs = column < columns && (force || cells[at] !== shown[at] || cells[at + 1] !== shown[at + 1]);
        if (column < columns && (cells[at + 1] & 0x80)) blinking = true;
        if (!differs) {
          runAt = -1;
          continue;
        }
        if (runAt < 0) {
          out += `\x1b[${row + 1};${column + 1}H`;
          runAt = column;
          lastAttribute = -1;
        }
        const attribute = cells[at + 1];
        if (attribute !== lastAttribute) {
          out += sgr(attribute, (attribute & 0x80) !== 0 && !blinkOn);
          lastAttribute = attribute;
        }
        out += glyph[cells[at]];
      }
    }
    shown.set(cells);
    send(out + cursorSequence());
    showCursor();
    setBlinking(blinking);
  }

  // Blinking cells alternate between their text and their background; the
  // timer runs only while such a cell is on the screen.
  function setBlinking(on) {
    if (on && !blinkTimer) {
      blinkTimer = setInterval(blinkStep, blinkMs);
    } else if (!on && blinkTimer) {
      clearInterval(blinkTimer);
      blinkTimer = 0;
      if (!blinkOn) {
        blinkOn = true;
      }
    }
  }

  function blinkStep() {
    blinkOn = !blinkOn;
    let out = '';
    for (let i = 0; i < columns * rows; i++) {
      const attribute = shown[i * 2 + 1];
      if (!(attribute & 0x80)) continue;
      out += `\x1b[${Math.floor(i / columns) + 1};${(i % columns) + 1}H${sgr(attribute, !blinkOn)}${glyph[shown[i * 2]]}`;
    }
    send(out + cursorSequence());
  }

  // The largest font size at which 80x25 cells fit the stage.
  // The font size DejaVu Sans Mono's cell (0.602 by 1.164 of the size) gives.
  function estimatedSize() {
    const stage = $('stage');
    return Math.max(6, Math.floor(Math.min(stage.clientWidth / (columns * 0.6021),
                                           stage.clientHeight / (rows * 1.1641))));
  }

  function setSize(size) {
    if (term.options.fontSize !== size) term.options.fontSize = size;  // each change redraws all
  }

  function fit() {
    const stage = $('stage');
    const width = stage.clientWidth;
    const height = stage.clientHeight;
    if (!width || !height || !term.element) return;
    const screen = term.element.querySelector('.xterm-screen');
    let size = estimatedSize();
    for (; size > 6; size--) {
      setSize(size);
      if (screen.offsetWidth <= width && screen.offsetHeight <= height) break;
    }
    setSize(size);
    showCursor();
  }

  // The WebGL renderer joins the box glyphs exactly (the DOM one can drift a
  // pixel on rows of many colours); it takes over once the first screen is
  // out, as making its context costs more than the rest of the start.
  let webgl = params.get('renderer') === 'dom';
  function useWebgl() {
    if (webgl) return;
    webgl = true;
    setTimeout(() => {
      try {
        term.loadAddon(new WebglAddon.WebglAddon());
      } catch (e) {
        console.warn('WebGL is not available; the widget draws with the DOM', e);
      }
    }, 0);
  }

  // --- the keyboard ----------------------------------------------------------------

  // The PC's codes for the keys beyond the typewriter: plain, Shift, Ctrl,
  // Alt (0 = the BIOS gives none, and the browser keeps the key).
  const extendedKeys = {
    F1: [59, 84, 94, 104], F2: [60, 85, 95, 105], F3: [61, 86, 96, 106], F4: [62, 87, 97, 107],
    F5: [63, 88, 98, 108], F6: [64, 89, 99, 109], F7: [65, 90, 100, 110], F8: [66, 91, 101, 111],
    F9: [67, 92, 102, 112], F10: [68, 93, 103, 113], F11: [133, 135, 137, 139], F12: [134, 136, 138, 140],
    Home: [71, 71, 119, 151], ArrowUp: [72, 72, 141, 152], PageUp: [73, 73, 132, 153],
    ArrowLeft: [75, 75, 115, 155], ArrowRight: [77, 77, 116, 157], End: [79, 79, 117, 159],
    ArrowDown: [80, 80, 145, 160], PageDown: [81, 81, 118, 161], Insert: [82, 82, 146, 162],
    Delete: [83, 83, 147, 163],
  };
  // Alt+letter and Alt+digit: 0 and the key's scan code, by its place on
  // the keyboard whatever the layout.
  const altScanCodes = {
    KeyQ: 16, KeyW: 17, KeyE: 18, KeyR: 19, KeyT: 20, KeyY: 21, KeyU: 22, KeyI: 23, KeyO: 24, KeyP: 25,
    KeyA: 30, KeyS: 31, KeyD: 32, KeyF: 33, KeyG: 34, KeyH: 35, KeyJ: 36, KeyK: 37, KeyL: 38,
    KeyZ: 44, KeyX: 45, KeyC: 46, KeyV: 47, KeyB: 48, KeyN: 49, KeyM: 50,
    Digit1: 120, Digit2: 121, Digit3: 122, Digit4: 123, Digit5: 124, Digit6: 125, Digit7: 126,
    Digit8: 127, Digit9: 128, Digit0: 129, Minus: 130, Equal: 131,
    Backspace: 14, Enter: 28, Escape: 1, Tab: 165,
  };
  // Ctrl+letter keys the browser keeps (closing the tab, a new tab or window).
  const browserCtrlKeys = new Set(['KeyW', 'KeyT', 'KeyN']);

  // What a keydown means for the game: a list of events, or null when the
  // key is not the game's (the browser or the widget handles it).
  function keyEvents(e) {
    const altGraph = e.getModifierState && e.getModifierState('AltGraph');
    const ctrl = e.ctrlKey && !altGraph;
    const alt = e.altKey && !altGraph;
    if (e.metaKey) return null;
    const codes = extendedKeys[e.key];
    if (codes) {
      const code = codes[alt ? 3 : ctrl ? 2 : e.shiftKey ? 1 : 0];
      return code ? [extended + code] : null;
    }
    if (alt && !ctrl) {
      const scan = altScanCodes[e.code];
      return scan ? [extended + scan] : null;
    }
    switch (e.key) {
      case 'Enter': return [13];
      case 'Backspace': return [8];
      case 'Escape': return [27];
      case 'Tab': return ctrl ? [extended + 148] : e.shiftKey ? [extended + 15] : [9];
      default: break;
    }
    if (ctrl) {
      if (e.shiftKey || browserCtrlKeys.has(e.code)) return null;
      const letter = /^Key([A-Z])$/.exec(e.code);
      if (!letter) {
        if (e.key === '[') return [27];
        return null;
      }
      if (letter[1] === 'C') return [breakEvent];
      const code = letter[1].charCodeAt(0) - 64;  // Ctrl+A is 1
      return [code === 10 ? 13 : code];             // Ctrl+J is Enter, as on a terminal
    }
    const chars = Array.from(e.key);
    if (chars.length === 1) return [chars[0].codePointAt(0)];
    return null;  // Dead, Unidentified (a touch keyboard: its text comes as input), Shift...
  }

  // Text the widget took in (a touch keyboard, an input method).
  function textEvents(data) {
    if (data.startsWith('\x1b')) return [];  // a key sequence the widget made itself
    const events = [];
    for (const ch of data) {
      const code = ch.codePointAt(0);
      if (code === 0x7f) events.push(8);
      else if (code === 3) events.push(breakEvent);
      else events.push(code);
    }
    return events;
  }

  // --- the speaker -----------------------------------------------------------------

  let audio = null;
  let oscillator = null;
  let volume = null;
  let muted = localStorage.getItem(muteKey) === '1';
  const loudness = 0.08;
  const fade = 0.002;  // seconds: no click at the edges

  function unlockAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    if (!audio) audio = new Context();
    if (audio.state === 'suspended') audio.resume();
  }

  function tone(hertz) {
    if (!audio || audio.state !== 'running') return;
    const now = audio.currentTime;
    if (!hertz || muted) {
      if (oscillator) {
        volume.gain.setTargetAtTime(0, now, fade / 3);
        oscillator.stop(now + fade * 2);
        oscillator = null;
      }
      return;
    }
    // The PC's timer divides 1193182 Hz by a whole number.
    const pc = 1193182 / Math.floor(1193182 / hertz);
    if (!oscillator) {
      api.tones++;
      volume = audio.createGain();
      volume.gain.setValueAtTime(0, now);
      volume.gain.setTargetAtTime(loudness, now, fade / 3);
      volume.connect(audio.destination);
      oscillator = audio.createOscillator();
      oscillator.type = 'square';
      oscillator.connect(volume);
      oscillator.frequency.setValueAtTime(pc, now);
      oscillator.start(now);
    } else {
      oscillator.frequency.setValueAtTime(pc, now);
    }
  }

  function showMute() {
    $('mute').textContent = muted ? 'Sound: off' : 'Sound: on';
    $('mute').setAttribute('aria-pressed', muted ? 'true' : 'false');
  }

  // --- the game --------------------------------------------------------------------

  const factories = { cs: 'createQxbcs', us: 'createQxbus', en: 'createQxben' };
  let edition = params.get('edition') || localStorage.getItem(storageKey) || 'cs';
  if (!factories[edition]) edition = 'cs';

  // One running game: its module and what it waits for.
  let game = null;
  let started = false;  // the start screen has been passed

  const api = {
    state: 'loading',  // loading, start, running, ended
    exitCode: null,
    report: '',
    frames: 0,
    firstFrameAt: 0,
    tones: 0,  // square waves started
    storageError: '',
    edition: () => edition,
    // The program waits for a key, nothing is queued and the widget shows all.
    idle: () => api.state === 'ended' ? writesPending === 0
      : !!(game && game.resolve && game.events.length === 0 && writesPending === 0),
    screenText: () => {
      const lines = [];
      for (let y = 0; y < rows; y++) lines.push(term.buffer.active.getLine(y).translateToString(true));
      return lines.join('\n');
    },
    cursor: () => ({ ...cursor }),
    blinking: () => blinkTimer !== 0,
    saves: listSaves,
    _fs: () => gameFS(),
  };
  window.qxb = api;

  function setStatus(text) {
    $('status').textContent = text;
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${src} did not load`));
      document.head.appendChild(script);
    });
  }

  function host(g) {
    return {
      present(cells, column, row, visible) {
        if (game !== g) return;
        cursor = { column, row, visible };
        paint(cells, false);
        api.frames++;
        if (!api.firstFrameAt) api.firstFrameAt = performance.now();
        useWebgl();
      },
      takeEvent() {
        return g.events.length ? g.events.shift() : -1;
      },
      waitEvent(timeoutMs) {
        if (g.events.length) return Promise.resolve(g.events.shift());
        return new Promise((resolve) => {
          g.resolve = (event) => {
            g.resolve = null;
            clearTimeout(g.timer);
            resolve(event);
          };
          if (timeoutMs >= 0) g.timer = setTimeout(() => g.resolve && g.resolve(-1), timeoutMs);
        });
      },
      tone(hertz) {
        if (game === g) tone(hertz);
      },
      glyphs(table) {
        glyph = Array.from(table, (code) => (code === 0xad ? '-' : String.fromCodePoint(code)));
      },
      storageReady(error) {
        api.storageError = error;
        if (error) setStatus('The browser keeps no saves here: ' + error);
      },
      end(exitCode, report) {
        if (game !== g) return;
        tone(0);
        api.exitCode = exitCode;
        api.report = report;
        api.state = 'ended';
        const how = exitCode === 255 ? 'ended by Ctrl+Break' : 'ended';
        $('ended-text').textContent = `The game ${how} (exit code ${exitCode})${report ? ': ' + report : ''}.`;
        $('ended').hidden = false;
        $('again').focus();
      },
    };
  }

  function giveKey(event) {
    if (!game || api.state !== 'running') return;
    if (game.resolve) game.resolve(event);
    else game.events.push(event);
  }

  // Loads the edition's module up to the start of main; it starts once the
  // start screen is passed.
  async function loadGame() {
    const g = { events: [], resolve: null, timer: 0, module: null, edition };
    game = g;
    api.state = started ? 'running' : 'start';
    api.exitCode = null;
    api.report = '';
    api.frames = 0;
    $('ended').hidden = true;
    shown = new Uint8Array(columns * rows * 2);
    term.reset();
    const factory = factories[edition];
    if (!window[factory]) await loadScript(`qxb-${edition}.js`);
    const config = {
      qxbHost: host(g),
      thisProgram: 'qxb',
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    };
    config.preRun = [() => {
      if (started) return;
      config.addRunDependency('qxb-start');
      g.held = true;
    }];
    g.module = config;
    g.ready = window[factory](config);
    return g;
  }

  function startGame() {
    if (started) return;
    started = true;
    unlockAudio();
    $('start').hidden = true;
    api.state = 'running';
    focusGame();
    if (game && game.held) {
      game.held = false;
      game.module.removeRunDependency('qxb-start');
    }
  }

  function playAgain() {
    loadGame().then(() => focusGame());
  }

  // --- saves -----------------------------------------------------------------------

  function gameFS() {
    return game && game.module && game.module.FS;
  }

  function listSaves() {
    const FS = gameFS();
    if (!FS) return [];
    try {
      return FS.readdir('/qxb')
        .filter((name) => /\.sav$/i.test(name))
        .filter((name) => FS.isFile(FS.stat('/qxb/' + name).mode))
        .map((name) => ({ name, bytes: FS.stat('/qxb/' + name).size }));
    } catch (e) {
      return [];
    }
  }

  let saveLinks = [];  // the object URLs of the last listing, let go at the next

  function showSaves() {
    const FS = gameFS();
    const list = $('saves-list');
    list.textContent = '';
    saveLinks.forEach((url) => URL.revokeObjectURL(url));
    saveLinks = [];
    for (const save of listSaves()) {
      const tr = document.createElement('tr');
      const name = document.createElement('td');
      name.textContent = save.name;
      const bytes = document.createElement('td');
      bytes.textContent = String(save.bytes);
      const cell = document.createElement('td');
      const link = document.createElement('a');
      link.textContent = 'Download';
      link.download = save.name;
      link.dataset.save = save.name;
      link.href = URL.createObjectURL(new Blob([FS.readFile('/qxb/' + save.name)], { type: 'application/octet-stream' }));
      saveLinks.push(link.href);
      cell.appendChild(link);
      tr.append(name, bytes, cell);
      list.appendChild(tr);
    }
    if (!list.children.length) {
      const tr = document.createElement('tr');
      tr.innerHTML = '<td colspan="3">No saves yet: F5 in the game saves one.</td>';
      list.appendChild(tr);
    }
  }

  // A save's name as the game's dialogs would make it: plain letters, digits
  // and a few signs, ending in ".sav".
  function saveName(fileName) {
    let base = fileName.replace(/\.[^.]*$/, '').replace(/[^A-Za-z0-9_\-]/g, '');
    if (!base) base = 'upload';
    return base.slice(0, 60) + '.sav';
  }

  async function upload(file) {
    const message = $('saves-message');
    const FS = gameFS();
    if (!FS) {
      message.textContent = 'The game is not loaded yet.';
      return;
    }
    if (file.size !== saveBytes) {
      message.textContent = `${file.name} is no saved game: a save has exactly ${saveBytes} bytes, this file ${file.size}.`;
      return;
    }
    const name = saveName(file.name);
    const path = '/qxb/' + name;
    if (listSaves().some((s) => s.name === name) && !confirm(`Replace the save ${name}?`)) {
      message.textContent = 'Nothing was replaced.';
      return;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    FS.writeFile(path, bytes);
    FS.syncfs(false, (err) => {
      message.textContent = err
        ? `${name} is there for this visit, but the browser did not keep it: ${err}`
        : `${name} is saved; load it in the game with F7.`;
      showSaves();
    });
  }

  // --- the page's controls ---------------------------------------------------------

  // The keys are read on the window, so the game needs no text field to have
  // the focus; the widget's one does only on a touch screen (for its
  // keyboard), as a focused text field's caret blinks and repaints the
  // page twice a second.
  let touch = false;
  function focusGame() {
    if (touch) term.focus();
    else $('stage').focus({ preventScroll: true });
  }

  function gameHasKeyboard() {
    return api.state === 'running' && !$('saves').open && document.activeElement !== $('edition');
  }

  window.addEventListener('keydown', (e) => {
    if (api.state === 'start' || (api.state === 'loading' && !started)) {
      if (['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock'].includes(e.key)) return;
      // The start screen's key is its own: it does not reach the game.
      e.preventDefault();
      e.stopPropagation();
      startGame();
      return;
    }
    if (!gameHasKeyboard()) return;
    if (e.isComposing || e.keyCode === 229) return;
    const events = keyEvents(e);
    if (!events) return;
    e.preventDefault();
    e.stopPropagation();
    unlockAudio();
    if (!touch && document.activeElement === term.textarea) focusGame();  // after a click on the screen
    for (const event of events) giveKey(event);
  }, true);

  $('start').addEventListener('pointerdown', (e) => {
    e.preventDefault();
    startGame();
  });

  $('again').addEventListener('click', playAgain);

  $('mute').addEventListener('click', () => {
    muted = !muted;
    localStorage.setItem(muteKey, muted ? '1' : '0');
    if (muted) tone(0);
    showMute();
    focusGame();
  });

  $('reader').checked = term.options.screenReaderMode;
  $('reader').addEventListener('change', () => {
    term.options.screenReaderMode = $('reader').checked;
    localStorage.setItem(readerKey, $('reader').checked ? '1' : '0');
  });

  $('edition').value = edition;
  $('edition').addEventListener('change', () => {
    const wanted = $('edition').value;
    if (wanted === edition) return;
    if (api.state === 'running' && !confirm('Start the other edition? The game being played ends (its saves stay).')) {
      $('edition').value = edition;
      return;
    }
    edition = wanted;
    localStorage.setItem(storageKey, edition);
    tone(0);
    $('edition').blur();
    playAgain();
  });

  $('saves-open').addEventListener('click', () => {
    $('saves-message').textContent = '';
    showSaves();
    $('saves').showModal();
  });
  $('saves').addEventListener('close', () => focusGame());
  $('upload').addEventListener('change', () => {
    const file = $('upload').files[0];
    if (file) upload(file).finally(() => { $('upload').value = ''; });
  });

  // A touch screen: a tap on the screen brings up its keyboard (the widget's
  // text field takes the focus), and a row of buttons gives Esc and F1-F10.
  function showTouchKeys() {
    touch = true;
    $('touch-keys').hidden = false;
    fit();
  }
  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) showTouchKeys();
  window.addEventListener('touchstart', showTouchKeys, { once: true, passive: true });
  $('touch-keys').addEventListener('click', (e) => {
    const key = e.target.dataset && e.target.dataset.key;
    if (!key) return;
    unlockAudio();
    giveKey(key === 'esc' ? 27 : extended + 58 + Number(key));
    focusGame();
  });
  $('screen').addEventListener('click', () => {
    if (touch) term.focus();
  });

  showMute();

  async function begin() {
    // The edition's script loads while the font does and the widget opens.
    // The game's downloads and the wasm's compiling go on while the widget
    // opens; its first screen waits in the widget until then.
    const script = loadScript(`qxb-${edition}.js`);
    await document.fonts.load('16px "QXB Mono"');
    if (params.has('go')) startGame();  // straight in: sound waits for the first key
    await script;
    const loading = loadGame();
    term.options.fontSize = estimatedSize();
    term.open($('screen'));
    term.attachCustomKeyEventHandler(() => false);  // the page reads the keys itself
    term.onData((data) => {
      if (gameHasKeyboard()) for (const event of textEvents(data)) giveKey(event);
    });
    fit();
    new ResizeObserver(fit).observe($('stage'));
    await loading;
    if (!started) {
      api.state = 'start';
      $('start').focus();
    }
  }

  // The program's end leaves the WebAssembly as emscripten's ExitStatus,
  // thrown out of the promise that woke it: that is no error.
  window.addEventListener('unhandledrejection', (e) => {
    if (e.reason && e.reason.name === 'ExitStatus') e.preventDefault();
  });

  begin().catch((e) => {
    setStatus('The game could not start: ' + e.message);
    console.error(e);
  });
})();
