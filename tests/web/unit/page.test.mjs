// The page script's pure parts, run by Node's test runner: which keys are
// the page's own, a keydown as the game takes it, the game's answers on an
// upload, and the frame's fit in the window.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { keyEventOf, pageAction, touchKeyOf } from '../../../web/keys.mjs';
import { nameVerdict, uploadVerdict } from '../../../web/saves.mjs';
import { fitScale } from '../../../web/screen.mjs';

function keydown(fields) {
  const altGraph = !!fields.altGraph;
  return { shiftKey: false, ctrlKey: false, altKey: false, metaKey: false, ...fields,
           getModifierState: (name) => name === 'AltGraph' && altGraph };
}

test('the page keeps Tab, a copy of a selection and the pastes; the rest is the game\'s', () => {
  const cases = [
    [{ key: 'Tab', code: 'Tab' }, false, 'focus'],
    [{ key: 'Tab', code: 'Tab', shiftKey: true }, false, 'focus'],
    [{ key: 'Tab', code: 'Tab', ctrlKey: true }, false, 'game'],
    [{ key: 'c', code: 'KeyC', ctrlKey: true }, true, 'copy'],
    [{ key: 'c', code: 'KeyC', ctrlKey: true }, false, 'game'],  // the break
    [{ key: 'v', code: 'KeyV', ctrlKey: true }, false, 'paste'],
    [{ key: 'V', code: 'KeyV', ctrlKey: true, shiftKey: true }, false, 'paste'],
    [{ key: 'Insert', code: 'Insert', shiftKey: true }, false, 'paste'],
    [{ key: 'Insert', code: 'Insert' }, false, 'game'],
    // AltGr+V on a Czech layout types '@': no paste.
    [{ key: '@', code: 'KeyV', ctrlKey: true, altKey: true, altGraph: true }, false, 'game'],
    [{ key: 'F5', code: 'F5' }, true, 'game'],
  ];
  for (const [fields, selected, action] of cases) {
    assert.equal(pageAction(keydown(fields), selected), action, JSON.stringify(fields));
  }
});

test('a keydown goes to the game as the browser gave it', () => {
  assert.deepEqual(keyEventOf(keydown({ key: 'ě', code: 'Digit2', shiftKey: false })),
                   { code: 'Digit2', key: 'ě', shift: false, ctrl: false, alt: false, altGraph: false, meta: false });
  assert.deepEqual(keyEventOf(keydown({ key: '{', code: 'KeyB', ctrlKey: true, altKey: true, altGraph: true })).altGraph, true);
  assert.deepEqual(touchKeyOf('F1', 'F1'), { code: 'F1', key: 'F1', shift: false, ctrl: false, alt: false, altGraph: false, meta: false });
});

test('the game\'s answers on an upload become the page\'s words', () => {
  assert.deepEqual(nameVerdict('+stará záloha.sav'), { name: 'stará záloha.sav' });
  assert.deepEqual(nameVerdict('-Otazník do jména nepatří'), { refused: 'Otazník do jména nepatří' });
  assert.ok(nameVerdict('').refused);
  assert.ok(nameVerdict(undefined).refused);
  assert.deepEqual(uploadVerdict('a.sav', '+a.sav', ''), { name: 'a.sav' });
  assert.match(uploadVerdict('a?.sav', '-Otazník', '').refused, /cannot be a save's name: Otazník/);
  assert.match(uploadVerdict('noise.sav', '+noise.sav', 'Stav hry je nesmysl').refused,
               /no saved game of this edition: Stav hry je nesmysl/);
});

test('the frame fits by whole device pixels where that fills the window well', () => {
  const frame = { width: 720, height: 400 };
  const cases = [
    // window in CSS pixels, device pixel ratio, device pixels a frame pixel
    [{ width: 1280, height: 760 }, 2, 3],          // 3.55 fits: 3 is 85 %
    [{ width: 1280, height: 760 }, 1, 1280 / 720], // 1.78 fits: 1 would waste too much
    [{ width: 1440, height: 800 }, 1, 2],
    [{ width: 390, height: 700 }, 3, 1170 / 720],  // a phone upright: its width
    [{ width: 300, height: 200 }, 1, 300 / 720],   // smaller than the frame
    [{ width: 0, height: 0 }, 1, 0],
  ];
  for (const [available, ratio, scale] of cases) {
    assert.ok(Math.abs(fitScale(available, frame, ratio) - scale) < 1e-9, `${JSON.stringify(available)} at ${ratio}`);
  }
});
