#!/usr/bin/env python3
"""Figures of the window edition (qxb --window) under Xvfb, beside DOSBox at
its own prompt in the same X server, printed as a Markdown table:

    scripts/window_figures.py [BUILD_DIR]        (default: build)

- from exec to the title's first frame (the first frame the renderer drew,
  as the window writes it for tests with QXB_WINDOW_FRAME; median of 5),
  and from exec to DOSBox's window
- resident memory (the largest of once-a-second samples; of it the memory
  that is no file's: heap, stack, data), CPU, context switches a second
  (each a wakeup or a preemption) and threads, idle for IDLE_SECONDS
  (default 10): the window at the title waiting for its key (nothing
  blinks, no cursor), at the prompt (the cursor blinks), the same at the
  prompt on a 1024x768 screen (the window at 1x), DOSBox at Z:\\>
- the opening (title, rain, six story pages) against its own delays and
  tones, read from the frames the window draws (written to /dev/shm, each
  also costing the program the writing), the player answering at once at
  every pause (as scripts/measure_opening.sh does in a terminal)

Needs Xvfb, xdotool and qxb_frametext (tools/frametext); DOSBox is measured
when installed (apt-get install dosbox). Build without the sanitizers for
true figures: cmake -S . -B build -G Ninja && cmake --build build
"""
import os
import random
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "build"))
idle_seconds = int(os.environ.get("IDLE_SECONDS", "10"))
game = os.path.join(build, "dist", "cs")
frametext = os.path.join(build, "tools", "frametext", "qxb_frametext")
for path in (os.path.join(game, "qxb"), frametext):
    if not os.access(path, os.X_OK):
        sys.exit(f"window_figures: not built: {path}")
tmp = tempfile.mkdtemp(prefix="qxb-window-figures.")
# The frames the window writes for the timings go to memory, not to a disk.
frames = tempfile.mkdtemp(prefix="qxb-window-frames.", dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
children = []


def cleanup():
    for child in children:
        if child.poll() is None:
            child.kill()
            child.wait()
    shutil.rmtree(tmp, ignore_errors=True)
    shutil.rmtree(frames, ignore_errors=True)


def start_xvfb(screen="1600x1000x24"):
    for _ in range(20):
        n = random.randint(101, 899)
        if os.path.exists(f"/tmp/.X{n}-lock"):
            continue
        xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", screen, "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            if os.path.exists(f"/tmp/.X11-unix/X{n}") or xvfb.poll() is not None:
                break
            time.sleep(0.1)
        if xvfb.poll() is None:
            children.append(xvfb)
            os.environ["DISPLAY"] = f":{n}"
            return
    sys.exit("window_figures: no Xvfb display could be started")


def proc_sum(pid, name, pick):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/{name}") as f:
                total += pick(f.read())
        except OSError:
            pass
    return total


def cpu_ns(pid):
    return proc_sum(pid, "schedstat", lambda text: int(text.split()[0]))


def switches(pid):
    return proc_sum(pid, "status", lambda text: sum(int(line.split()[1]) for line in text.splitlines()
                                                     if "ctxt_switches" in line))


def status(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def sample_idle(pid):
    cpu0, sw0, t0 = cpu_ns(pid), switches(pid), time.monotonic_ns()
    rss = 0
    for _ in range(idle_seconds):
        time.sleep(1)
        rss = max(rss, status(pid, "VmRSS"))
    cpu1, sw1, t1 = cpu_ns(pid), switches(pid), time.monotonic_ns()
    seconds = (t1 - t0) / 1e9
    return {"rss": rss, "anon": status(pid, "RssAnon"), "cpu": 100 * (cpu1 - cpu0) / (t1 - t0),
            "wakeups": (sw1 - sw0) / seconds, "threads": status(pid, "Threads")}


def start_window(frame=None):
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    env.pop("WAYLAND_DISPLAY", None)
    if frame:
        env["QXB_WINDOW_FRAME"] = frame
    t0 = time.monotonic()
    child = subprocess.Popen(["./qxb", "--window"], cwd=game_copy, env=env, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    children.append(child)
    return child, t0


def end(child):
    child.send_signal(signal.SIGTERM)  # SDL takes it as the window's close
    try:
        child.wait(5)
    except subprocess.TimeoutExpired:
        child.kill()
        child.wait()


def screen_text(frame):
    result = subprocess.run([frametext, frame], capture_output=True, text=True)
    return result.stdout if result.returncode == 0 else ""


def window_text(pid):
    """What the window of process PID shows, read back from the X server."""
    found = subprocess.run(["xdotool", "search", "--pid", str(pid), "--classname", "^qxb$"],
                           capture_output=True, text=True).stdout.split()
    if not found:
        return ""
    picture = os.path.join(tmp, "window.ppm")
    geometry = subprocess.run(["xdotool", "getwindowgeometry", found[0]], capture_output=True, text=True).stdout
    size = "100%" if "720x400" in geometry else "50%"
    shot = subprocess.run(f"xwd -id {found[0]} -silent | convert xwd:- -sample {size} ppm:- > {picture}", shell=True)
    return screen_text(picture) if shot.returncode == 0 else ""


def wait_for(frame, text, absent=False, seconds=60, pid=None):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        shown = text in (window_text(pid) if pid else screen_text(frame))
        if shown != absent:
            return time.monotonic()
        time.sleep(0.01)
    sys.exit(f"window_figures: waited {seconds} s for {'the end of ' if absent else ''}{text!r}")


def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def idle_at_title_and_prompt(title=True):
    """Idle figures at the title's key wait (when TITLE) and at the prompt."""
    child, _ = start_window()
    wait_for(None, "Zbastlila Ornavex Corporation roku 1996", pid=child.pid)
    time.sleep(1)
    at_title = sample_idle(child.pid) if title else None
    keys("space")
    wait_for(None, "Do you want to play introduction?", pid=child.pid)
    keys("n")
    wait_for(None, "Points: 0 of 255", pid=child.pid)
    time.sleep(1)
    at_prompt = sample_idle(child.pid)
    end(child)
    return at_title, at_prompt


def mb(kb):
    return f"{kb / 1024:.1f} MB"


try:
    start_xvfb()
    game_copy = os.path.join(tmp, "cs")
    shutil.copytree(game, game_copy)
    frame = os.path.join(frames, "frame.ppm")

    # Exec to the first frame.
    firsts = []
    for _ in range(5):
        if os.path.exists(frame):
            os.remove(frame)
        child, t0 = start_window(frame)
        while not os.path.exists(frame):
            if child.poll() is not None:
                sys.exit("window_figures: the window edition ended before its first frame")
            time.sleep(0.0005)
        firsts.append((time.monotonic() - t0) * 1000)
        end(child)

    # Idle at the title's key wait and at the prompt, the window read back
    # from the X server (no frames written).
    at_title, at_prompt = idle_at_title_and_prompt()

    # The opening against its own delays and tones (see measure_opening.sh).
    frame_ms = 12 * 60
    own = {"title": frame_ms + 500 + 51 * 100 + 500 + 29 * 90 + 800 + 20 * 110, "rain": 300 * 30,
           "pages": 6 * frame_ms}
    full_frame = "╔" + "═" * 78 + "╗"
    child, t0 = start_window(frame)
    took = {"title": (wait_for(frame, "Zbastlila Ornavex Corporation roku 1996") - t0) * 1000}
    keys("space")
    t2 = time.monotonic()
    took["rain"] = (wait_for(frame, "Do you want to play introduction?") - t2) * 1000
    keys("j")
    page_start = time.monotonic()
    took["pages"] = (wait_for(frame, full_frame) - page_start) * 1000
    for _ in range(5):
        keys("space")
        page_start = time.monotonic()
        wait_for(frame, full_frame, absent=True)
        took["pages"] += (wait_for(frame, full_frame) - page_start) * 1000
    end(child)

    # At the prompt again, on a screen where the window opens at 1x.
    start_xvfb("1024x768x24")
    _, at_prompt_1x = idle_at_title_and_prompt(title=False)

    # DOSBox at its own prompt, in the second X server.
    dosbox = None
    if shutil.which("dosbox"):
        home = os.path.join(tmp, "dosbox-home")
        os.makedirs(home)
        t0 = time.monotonic()
        box = subprocess.Popen(["dosbox"], env=dict(os.environ, HOME=home, SDL_AUDIODRIVER="dummy"),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        children.append(box)
        window_ms = None
        while time.monotonic() - t0 < 20 and box.poll() is None:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "dosbox"],
                                   capture_output=True, text=True).stdout.strip()
            if found:
                window_ms = (time.monotonic() - t0) * 1000
                break
            time.sleep(0.005)
        time.sleep(3)
        if box.poll() is None:
            version = subprocess.run(["dosbox", "-version"], capture_output=True, text=True).stdout
            version = next((w for w in version.split() if w[:1].isdigit()), "")
            dosbox = dict(sample_idle(box.pid), window=window_ms, version=version)
        box.kill()
        box.wait()
finally:
    cleanup()

sanitized = ""
try:
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        if "QXB_SANITIZE:BOOL=ON" in f.read():
            sanitized = " (built WITH the sanitizers: every figure inflated)"
except OSError:
    pass


def idle_row(what, s):
    return (f"| {what} | {mb(s['rss'])} ({mb(s['anon'])}) | {s['cpu']:.3f} % | {s['wakeups']:.1f} | "
            f"{s['threads']} |")


print(f"Window edition under Xvfb 1600x1000 (the window at 2x: 1440x800; DOSBox on 1024x768){sanitized}, "
      f"idle {idle_seconds} s:\n")
print("| what | resident (of it heap, stack, data) | CPU | wakeups a second | threads |")
print("| --- | --- | --- | --- | --- |")
print(idle_row("qxb --window at the title's key wait (nothing blinks, no cursor)", at_title))
print(idle_row("qxb --window at the prompt (the cursor blinks)", at_prompt))
print(idle_row("qxb --window at the prompt, the window at 1x (720x400, on 1024x768)", at_prompt_1x))
if dosbox:
    print(idle_row(f"DOSBox {dosbox['version']} at Z:\\>", dosbox))
else:
    print("| DOSBox: not installed (apt-get install dosbox) | | | | |")
print()
print(f"- exec to the title's first frame: {statistics.median(firsts):.0f} ms (median of 5: "
      + " ".join(f"{t:.0f}" for t in firsts) + " ms)")
if dosbox and dosbox["window"] is not None:
    print(f"- DOSBox: exec to its window: {dosbox['window']:.0f} ms")
total_own = sum(own.values())
total = sum(took.values())
print(f"- the opening against its own delays and tones: {total:.0f} ms / {total_own} ms "
      f"({100 * (total - total_own) / total_own:+.1f} %): "
      + ", ".join(f"{part} {took[part]:.0f} / {own[part]}" for part in own))
