// The reading view, for phones and narrow windows: the lines the game gives
// a listener as a transcript (the reader's log, reader.mjs), what the game
// waits for, and a text field of the browser's own, with the phone's
// keyboard, whose line Enter sends whole. The game takes the line as
// `qxb --plain` takes one (console/browser/browser.cpp, qxb_line_event): at
// a key wait it goes on, and a command typed there is kept for the prompt.
// The page loads this module only when it shows the view.
import { keyEventOf, pageAction } from './keys.mjs';

// What the page says of each kind of wait the game names.
const asks = {
  key: { hint: 'Enter goes on; a command typed now waits for the prompt.', field: 'Enter, or the next command' },
  choice: { hint: 'Type the key, then Enter.', field: 'a key' },
  text: { hint: 'Type it, then Enter.', field: 'text' },
  command: { hint: 'Type a command, then Enter.', field: 'a command' },
};

// Keys the field keeps while it holds text: they edit it.
const editing = ['Backspace', 'Delete', 'ArrowLeft', 'ArrowRight', 'Home', 'End'];

export function createReading(parts, game) {
  const { form, wait, field } = parts;
  let kind = 'key';
  let line = '';

  function say(extra) {
    const ask = asks[kind] || asks.key;
    wait.replaceChildren();
    if (kind !== 'key' && line) {
      const said = document.createElement('span');
      said.lang = field.lang;
      said.textContent = `${line} `;
      wait.appendChild(said);
    }
    wait.appendChild(document.createTextNode(extra || ask.hint));
    field.placeholder = ask.field;
  }

  // A new wait: its kind and line, and the command a key wait kept, which
  // the game types at this prompt.
  function waits(newKind, newLine, kept) {
    kind = newKind;
    line = newLine;
    if (kept) game.answer(kept);
    say();
  }

  function send() {
    const text = field.value;
    const taken = game.sendLine(text);
    if (taken === null) return;  // no game to take it
    if (!taken) {
      say('That is not one of the keys: type one, then Enter.');
      return;
    }
    if (kind !== 'key') game.answer(text);
    field.value = '';
  }

  form.addEventListener('submit', (e) => {
    e.preventDefault();
    send();
    field.focus({ preventScroll: true });
  });

  // The keys a field has no use for are the game's: the function keys,
  // Esc, the arrows and Backspace when the field is empty, Ctrl+C without
  // a selection (the break).
  field.addEventListener('keydown', (e) => {
    if (e.isComposing || e.keyCode === 229 || e.key === 'Enter') return;
    const selected = field.selectionStart !== field.selectionEnd;
    const action = pageAction(e, selected);
    if (action !== 'game') return;
    const character = e.key.length === 1 && !e.ctrlKey && !e.altKey && !e.metaKey;
    const edits = editing.includes(e.key) && field.value !== '';
    const fieldsOwn = e.ctrlKey && !(e.code === 'KeyC' && !selected);
    if (character || edits || fieldsOwn || e.key === 'Tab') return;
    if (game.giveKey(keyEventOf(e))) e.preventDefault();
  });

  // A touch key: Enter sends the field's line; Space and Backspace edit the
  // field while it holds text; the rest are the game's keys (false).
  function touchKey(code) {
    if (code === 'Enter') {
      send();
    } else if (field.value !== '' && code === 'Space') {
      field.value += ' ';
    } else if (field.value !== '' && code === 'Backspace') {
      field.value = Array.from(field.value).slice(0, -1).join('');
    } else {
      return false;
    }
    return true;
  }

  function show(on) {
    form.hidden = !on;
    if (on) say();
  }

  return { waits, touchKey, show, focus: () => field.focus({ preventScroll: true }) };
}
