// The screen reader's live region beside the screen: the lines the game
// gives a listener (console/plain_text.h, the same as `qxb --plain`'s),
// what changed and then one line naming what the game waits for, one
// element a line, so the player's own screen reader reads them as they
// come. Only the latest lines are kept.
const keptLines = 300;

export function createReader(log, screenText) {
  let on = false;

  function setOn(wanted) {
    on = wanted;
    log.hidden = !on;
    // The live region reads the game in place of the screen's text layer.
    if (on) screenText.setAttribute('aria-hidden', 'true');
    else screenText.removeAttribute('aria-hidden');
    if (!on) log.replaceChildren();
  }

  function speak(text) {
    if (!on) return;
    for (const line of text.split('\n')) {
      if (!line) continue;
      const item = document.createElement('div');
      item.textContent = line;
      log.appendChild(item);
    }
    while (log.childElementCount > keptLines) log.firstElementChild.remove();
    log.scrollTop = log.scrollHeight;
  }

  return { setOn, speak, on: () => on };
}
