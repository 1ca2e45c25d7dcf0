// The game's screen in the page: the frames the game draws (the VGA
// renderer's pixels, console/vga) in one canvas, shown at a whole
// number of device pixels per frame pixel where the window allows it, and
// the screen's text in a transparent layer of rows over it, for selecting
// and copying (and for screen readers), and the cursor as an element of its
// own that blinks by itself (an animation of the compositor), so the game
// sleeps at the prompt. The frame's size, the number of rows and columns,
// and the cursor's box, colour and rhythm come with the frames; the page
// assumes none of them.

// Below this share of the largest fit, a whole factor wastes too much of
// the window, and the frame is scaled to fit instead.
const wholeFactorShare = 0.8;

export function fitScale(available, frame, ratio) {
  // Device pixels per frame pixel that fit, then the whole factor below it.
  const fit = Math.min((available.width * ratio) / frame.width, (available.height * ratio) / frame.height);
  if (!(fit > 0)) return 0;
  const whole = Math.floor(fit);
  return whole >= 1 && whole >= fit * wholeFactorShare ? whole : fit;
}

export function createScreen(stage, canvas, patch, layer, cursorElement) {
  const context = canvas.getContext('2d', { alpha: false });
  const patchContext = patch.getContext('2d', { alpha: false });
  // Where the patch lies on the frame, in frame pixels, or null.
  let patched = null;
  const measure = document.createElement('canvas').getContext('2d');
  let rows = [];
  let lines = [];
  let fourThree = false;
  let cursor = { column: 1, row: 1, visible: false };
  let cursorBox = null;  // in frame pixels, with its colour and rhythm
  let blink = null;      // the cursor's animation
  const screen = { frames: 0, firstFrameAt: 0 };

  // A frame of RGBA pixels, of which the rectangle `changed` is new, and the
  // cursor's box over it.
  function present(rgba, width, height, changed, text, column, row, visible, box) {
    let whole = false;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      whole = true;
      fit();
    }
    const image = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), width, height);
    if (whole || changed.w * changed.h >= width * height || (patched && !inside(changed, patched))) {
      // A new screen: the whole frame, and no patch over it.
      context.putImageData(image, 0, 0);
      patch.hidden = true;
      patched = null;
    } else {
      // A blink (the cursor, blinking cells): only a small canvas over the
      // cells that turned is drawn again, so the big one is not sent to the
      // compositor and the graphics again at every turn.
      if (!patched || patched.w !== changed.w || patched.h !== changed.h || patched.x !== changed.x || patched.y !== changed.y) {
        patched = { ...changed };
        patch.width = changed.w;
        patch.height = changed.h;
        placePatch();
      }
      patchContext.putImageData(image, -changed.x, -changed.y, changed.x, changed.y, changed.w, changed.h);
      patch.hidden = false;
    }
    cursor = { column, row, visible };
    showCursor(visible ? box : null);
    if (text !== null) showText(text.split('\n'));
    screen.frames++;
    if (!screen.firstFrameAt) screen.firstFrameAt = performance.now();
  }

  function inside(a, b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
  }

  // The cursor shows for box.blinkMs and hides for as long, box.phaseMs into
  // its first showing now: the game's rhythm from the screen's start.
  function showCursor(box) {
    cursorBox = box;
    cursorElement.hidden = !box;
    if (!box) return;
    cursorElement.style.background = `#${box.rgb.toString(16).padStart(6, '0')}`;
    placeCursor();
    const period = 2 * box.blinkMs;
    if (!blink || blink.effect.getTiming().duration !== period) {
      if (blink) blink.cancel();
      blink = cursorElement.animate([
        { opacity: 1, easing: 'steps(1, end)' },
        { opacity: 0, offset: 0.5, easing: 'steps(1, end)' },
        { opacity: 0 },
      ], { duration: period, iterations: Infinity });
    }
    blink.currentTime = box.phaseMs;
  }

  function placeCursor() {
    if (cursorBox) placeOver(cursorElement, cursorBox);
  }

  // Whether the cursor shows at this moment.
  function cursorShown() {
    if (!cursorBox || !blink) return false;
    return Number(blink.currentTime) % (2 * cursorBox.blinkMs) < cursorBox.blinkMs;
  }

  function placePatch() {
    if (!patched) return;
    placeOver(patch, patched);
    patch.style.imageRendering = canvas.style.imageRendering;
  }

  // Puts `element` over the rectangle `box` of the frame (in frame pixels).
  function placeOver(element, box) {
    if (!canvas.width) return;
    const sx = (parseFloat(canvas.style.width) || 0) / canvas.width;
    const sy = (parseFloat(canvas.style.height) || 0) / canvas.height;
    element.style.left = `${box.x * sx}px`;
    element.style.top = `${box.y * sy}px`;
    element.style.width = `${box.w * sx}px`;
    element.style.height = `${box.h * sy}px`;
  }

  // Only the rows that changed are written again, so a selection elsewhere stays.
  function showText(next) {
    const rebuilt = next.length !== rows.length;
    if (rebuilt) {
      layer.textContent = '';
      rows = next.map(() => {
        const div = document.createElement('div');
        div.className = 'row';
        layer.appendChild(div);
        return div;
      });
      lines = [];
    }
    next.forEach((line, i) => {
      if (lines[i] !== line) rows[i].textContent = line;
    });
    lines = next;
    if (rebuilt) fitText();
  }

  // The text layer over the canvas: each row as tall as a row of cells and
  // stretched to the canvas's width.
  function fitText() {
    const width = parseFloat(canvas.style.width) || 0;
    const height = parseFloat(canvas.style.height) || 0;
    layer.style.width = `${width}px`;
    layer.style.height = `${height}px`;
    if (!rows.length || !width) return;
    const rowHeight = height / rows.length;
    const columns = Math.max(1, ...lines.map((l) => Array.from(l).length));
    const size = rowHeight * 0.9;
    measure.font = `${size}px monospace`;
    const natural = measure.measureText('M'.repeat(columns)).width || 1;
    layer.style.setProperty('--row-height', `${rowHeight}px`);
    layer.style.setProperty('--font-size', `${size}px`);
    layer.style.setProperty('--stretch', String(width / natural));
  }

  function fit() {
    if (!canvas.width) return;
    const ratio = window.devicePixelRatio || 1;
    const frame = { width: canvas.width, height: fourThree ? (canvas.width * 3) / 4 : canvas.height };
    const scale = fitScale({ width: stage.clientWidth, height: stage.clientHeight }, frame, ratio);
    canvas.style.width = `${(frame.width * scale) / ratio}px`;
    canvas.style.height = `${(frame.height * scale) / ratio}px`;
    // Whole factors keep the pixels square and sharp; less than one, smoothing reads better.
    canvas.style.imageRendering = scale >= 1 ? 'pixelated' : 'auto';
    placePatch();
    placeCursor();
    fitText();
  }

  // A new device pixel ratio (a zoom, another monitor) fits the frame again.
  function watchRatio() {
    const query = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener('change', () => {
      fit();
      watchRatio();
    }, { once: true });
  }
  watchRatio();
  new ResizeObserver(fit).observe(stage);

  screen.present = present;
  screen.fit = fit;
  screen.text = () => lines.join('\n');
  screen.cursor = () => ({ ...cursor });
  screen.cursorShown = cursorShown;
  screen.setFourThree = (on) => {
    fourThree = on;
    fit();
  };
  screen.clear = () => {
    context.clearRect(0, 0, canvas.width, canvas.height);
    patch.hidden = true;
    patched = null;
    showCursor(null);
    showText([]);
  };
  // The pixels shown: the frame with the patch and the cursor over it.
  screen.pixels = () => {
    const whole = document.createElement('canvas');
    whole.width = canvas.width;
    whole.height = canvas.height;
    const c = whole.getContext('2d');
    c.drawImage(canvas, 0, 0);
    if (patched && !patch.hidden) c.drawImage(patch, patched.x, patched.y);
    if (cursorShown()) {
      c.fillStyle = cursorElement.style.background;
      c.fillRect(cursorBox.x, cursorBox.y, cursorBox.w, cursorBox.h);
    }
    return c.getImageData(0, 0, whole.width, whole.height).data;
  };
  // The text selected on the screen, or ''.
  screen.selection = () => {
    const selection = window.getSelection();
    if (!selection || selection.isCollapsed || !layer.contains(selection.anchorNode)) return '';
    return selection.toString();
  };
  return screen;
}
