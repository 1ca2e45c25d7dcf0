// The game's screen in the page: the frames the game draws (the VGA
// renderer's pixels, console/vga) in one canvas, shown at a whole
// number of device pixels per frame pixel where the window allows it, and
// the screen's text in a transparent layer of rows over it, for selecting
// and copying (and for screen readers). The frame's size and the number of
// rows and columns come with the frames; the page assumes none of them.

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

export function createScreen(stage, canvas, layer) {
  const context = canvas.getContext('2d', { alpha: false });
  const measure = document.createElement('canvas').getContext('2d');
  let rows = [];
  let lines = [];
  let fourThree = false;
  let cursor = { column: 1, row: 1, visible: false };
  const screen = { frames: 0, firstFrameAt: 0 };

  // A frame of RGBA pixels, of which the rectangle `changed` is new.
  function present(rgba, width, height, changed, text, column, row, visible) {
    let whole = false;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      whole = true;
      fit();
    }
    const image = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), width, height);
    if (whole) context.putImageData(image, 0, 0);
    else context.putImageData(image, 0, 0, changed.x, changed.y, changed.w, changed.h);
    cursor = { column, row, visible };
    if (text !== null) showText(text.split('\n'));
    screen.frames++;
    if (!screen.firstFrameAt) screen.firstFrameAt = performance.now();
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
  screen.setFourThree = (on) => {
    fourThree = on;
    fit();
  };
  screen.clear = () => {
    context.clearRect(0, 0, canvas.width, canvas.height);
    showText([]);
  };
  // The text selected on the screen, or ''.
  screen.selection = () => {
    const selection = window.getSelection();
    if (!selection || selection.isCollapsed || !layer.contains(selection.anchorNode)) return '';
    return selection.toString();
  };
  return screen;
}
