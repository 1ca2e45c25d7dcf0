// The keyboard as the page sees it: which keys are the page's own (moving
// the focus, copying a selection, pasting), and a keydown as the game takes
// it: the browser's own fields, unchanged. What a key means to the PC is
// the game's business (console/browser/dom_keys.h); nothing of it is here.

// What the page does with a keydown while the game has the keyboard:
// 'focus'  Tab or Shift+Tab: the browser moves the focus (out of the game
//          to the page's controls, and back);
// 'copy'   Ctrl+C with text of the screen selected: the selection is copied
//          and the game sees nothing (without a selection Ctrl+C is the
//          game's break);
// 'paste'  Ctrl+V, Ctrl+Shift+V or Shift+Insert: the clipboard's text is
//          typed into the game;
// 'game'   everything else goes to the game, which says whether it took it.
export function pageAction(e, hasSelection) {
  const altGraph = !!(e.getModifierState && e.getModifierState('AltGraph'));
  const ctrl = e.ctrlKey && !altGraph;
  const alt = e.altKey && !altGraph;
  if (e.key === 'Tab' && !ctrl && !alt && !e.metaKey) return 'focus';
  if (ctrl && !alt && e.code === 'KeyC' && hasSelection) return 'copy';
  if (ctrl && !alt && e.code === 'KeyV') return 'paste';
  if (e.shiftKey && !ctrl && !alt && e.key === 'Insert') return 'paste';
  return 'game';
}

// A keydown's fields as the game takes them.
export function keyEventOf(e) {
  return {
    code: e.code || '',
    key: e.key || '',
    shift: !!e.shiftKey,
    ctrl: !!e.ctrlKey,
    alt: !!e.altKey,
    altGraph: !!(e.getModifierState && e.getModifierState('AltGraph')),
    meta: !!e.metaKey,
  };
}

// A key of the touch row (its data-code and data-key) as a keydown's fields.
export function touchKeyOf(code, key) {
  return { code, key, shift: false, ctrl: false, alt: false, altGraph: false, meta: false };
}

// Keys that only change the modifiers: the start screen lets them pass.
export function modifierOnly(e) {
  return ['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock', 'NumLock'].includes(e.key);
}
