// The screen reader's live region beside the screen: the lines the game
// gives a listener (console/plain_text.h, the same as `qxb --plain`'s),
// what changed and then one line naming what the game waits for, one
// element a line, so the player's own screen reader reads them as they
// come. Only the latest lines are kept.
const keptLines = 300;

// The reading view (reading.mjs) shows the same lines as its transcript,
// each wait's line with the answer sent to it, as `qxb --plain` writes them.
export function createReader(log, screenText) {
  let on = false;
  let reading = false;

  function show() {
    const shown = on || reading;
    log.hidden = !shown;
    // The live region reads the game in place of the screen's text layer.
    if (shown) screenText.setAttribute('aria-hidden', 'true');
    else screenText.removeAttribute('aria-hidden');
    if (!shown) log.replaceChildren();
  }

  function setOn(wanted) {
    on = wanted;
    show();
  }

  function setReading(wanted) {
    reading = wanted;
    show();
  }

  // The answer to the last wait, behind its line.
  function answer(text) {
    if (!reading || !text || !log.lastElementChild) return;
    log.lastElementChild.textContent += ` ${text}`;
    log.scrollTop = log.scrollHeight;
  }

  function speak(text) {
    if (!on && !reading) return;
    for (const line of text.split('\n')) {
      if (!line) continue;
      const item = document.createElement('div');
      item.textContent = line;
      log.appendChild(item);
    }
    while (log.childElementCount > keptLines) log.firstElementChild.remove();
    log.scrollTop = log.scrollHeight;
  }

  return { setOn, setReading, speak, answer, on: () => on };
}
