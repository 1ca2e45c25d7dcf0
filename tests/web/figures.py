#!/usr/bin/env python3
"""Figures of the game in a web page, in headless Chromium on 127.0.0.1.

Usage: figures.py SITE_DIR

Prints one line per figure as "name<TAB>value" (scripts/web_figures.sh
makes the table):
- fetched: the site's files the page fetched up to the title's first frame
  (the first of the loads below), by name
- first_frame_ms: navigation to the title's first frame (performance.now()
  of the first screen the game hands to the page), each of 5 loads with the
  browser's cache off; the median and all five
- idle_busy_percent: main-thread busy time (TaskDuration of the DevTools
  protocol's Performance.getMetrics) over IDLE_SECONDS (default 10) at the
  prompt, as a share of that time, with the frames the game drew and the
  times it woke meanwhile (the cursor blinks all the while)
- renderer_cpu_percent, gpu_cpu_percent: CPU time of the page's renderer
  process and of the GPU process over the same time (/proc), as a share of
  one core; renderer_pss_mb: the renderers' proportional set size then
  (all, and the largest: the page's)
- still_busy_percent: the same main-thread share on a screen where nothing
  blinks (the title's last screen, the cursor hidden), with the frames drawn
  and the renderers' CPU meanwhile
- opening_title_ms, opening_rain_ms, opening_pages_ms: the opening timed as
  scripts/measure_opening.sh times it on the terminal: the title (program
  start to the credit line), the rain (key to the intro's question) and the
  six story pages (each key to its frame complete)
"""
import os
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser  # noqa: E402

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CREDIT = "Zbastlila Ornavex Corporation roku 1996"
FULL_FRAME = "╔" + "═" * 78 + "╗"


def poll(b, expression, seconds=60):
    """Waits until `expression` holds, polling every 2 ms; gives the time it held."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        if b.evaluate(expression):
            return time.time()
        time.sleep(0.002)
    raise SystemExit(f"figures: waited {seconds}s for {expression}")


def shows(text, negate=False):
    import json
    test = f"qxb.screenText().includes({json.dumps(text)})"
    return f"window.qxb && {'!' if negate else ''}{test}"


def chromium_processes(b):
    """The browser's processes by kind: pid -> --type (the browser itself: '');
    each names the browser's private profile on its command line."""
    found = {}
    mark = b.dir.encode()
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                line = f.read()  # chromium rewrites it: its arguments joined by blanks
        except OSError:
            continue
        if mark in line:
            kind = re.search(rb"--type=([\w-]+)", line)
            found[int(pid)] = kind.group(1).decode() if kind else ""
    return found


def process_cpu(b):
    """CPU ticks and PSS (kB) summed by process kind (renderer, gpu-process)."""
    totals = {"renderer": [0, 0], "gpu-process": [0, 0], "page_renderer_pss": 0}
    for pid, kind in chromium_processes(b).items():
        if kind not in totals:
            continue
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            totals[kind][0] += int(fields[11]) + int(fields[12])
            with open(f"/proc/{pid}/smaps_rollup") as f:
                for line in f:
                    if line.startswith("Pss:"):
                        pss = int(line.split()[1])
                        totals[kind][1] += pss
                        if kind == "renderer":  # the page's is the largest
                            totals["page_renderer_pss"] = max(totals["page_renderer_pss"], pss)
        except OSError:
            pass
    return totals


def first_frame_ticks(b):
    """The first frame's time, in ms on the clock of the browser's network
    events: the document's request carries that clock and the wall clock,
    performance.timeOrigin and the frame's performance.now() the page's."""
    sent = next(e["params"] for e in b.events if e["method"] == "Network.requestWillBeSent"
                and e["params"].get("type") == "Document")
    origin = b.evaluate("performance.timeOrigin")
    return sent["timestamp"] * 1000 + (origin - sent["wallTime"] * 1000) + b.evaluate("qxb.firstFrameAt")


def main():
    site = sys.argv[1]
    idle_seconds = float(os.environ.get("IDLE_SECONDS", "10"))
    server = subprocess.Popen([sys.executable, os.path.join(TOP, "web", "serve.py"), site],
                              stdout=subprocess.PIPE, text=True)
    url = server.stdout.readline().strip()
    b = Browser()
    try:
        b.call("Network.enable")
        b.call("Network.setCacheDisabled", cacheDisabled=True)
        firsts = []
        for load in range(5):
            b.navigate("about:blank")
            time.sleep(0.2)
            b.events.clear()
            b.navigate(f"{url}?go&edition=cs")
            poll(b, "window.qxb && qxb.firstFrameAt > 0", 30)
            firsts.append(b.evaluate("qxb.firstFrameAt"))
            if load == 0:
                # What came before the first frame: the responses the page
                # had by then.
                names = sorted({e["params"]["response"]["url"][len(url):].split("?")[0] for e in b.events
                                if e["method"] == "Network.responseReceived"
                                and e["params"]["response"]["url"].startswith(url)
                                and e["params"]["timestamp"] * 1000 <= first_frame_ticks(b)})
                print(f"fetched\t{' '.join(n or 'index.html' for n in names)}")
        print(f"first_frame_ms\t{statistics.median(firsts):.0f}\t{' '.join(f'{x:.0f}' for x in firsts)}")

        # The opening, with the player answering at once at every pause.
        b.navigate(f"{url}?go&edition=cs")
        poll(b, "window.qxb && qxb.firstFrameAt > 0", 30)
        start = b.evaluate("performance.timeOrigin + qxb.firstFrameAt") / 1000.0
        title = poll(b, shows(CREDIT)) - start
        b.press(" ")
        key = time.time()
        rain = poll(b, shows("'Y' to yes")) - key
        b.press("j")
        key = time.time()
        pages = poll(b, shows(FULL_FRAME)) - key
        for _ in range(5):
            b.press(" ")
            key = time.time()
            poll(b, shows(FULL_FRAME, negate=True))
            pages += poll(b, shows(FULL_FRAME)) - key
        b.press(" ")
        poll(b, shows("Points: 0 of 255"))
        print(f"opening_title_ms\t{title * 1000:.0f}")
        print(f"opening_rain_ms\t{rain * 1000:.0f}")
        print(f"opening_pages_ms\t{pages * 1000:.0f}")

        # Idle at the prompt.
        poll(b, "qxb.idle()")
        time.sleep(1)
        b.call("Performance.enable", timeDomain="timeTicks")
        before = {m["name"]: m["value"] for m in b.call("Performance.getMetrics")["metrics"]}
        before_cpu = process_cpu(b)
        game_before = b.evaluate("[qxb.frames, qxb.wakings]")
        time.sleep(idle_seconds)
        after = {m["name"]: m["value"] for m in b.call("Performance.getMetrics")["metrics"]}
        after_cpu = process_cpu(b)
        game_after = b.evaluate("[qxb.frames, qxb.wakings]")
        busy = after["TaskDuration"] - before["TaskDuration"]
        wall = after["Timestamp"] - before["Timestamp"]
        print(f"idle_busy_percent\t{100 * busy / wall:.3f}\t{busy * 1000:.1f} ms in {wall:.1f} s, "
              f"{game_after[0] - game_before[0]} frames, the game woken {game_after[1] - game_before[1]} times")
        ticks = os.sysconf("SC_CLK_TCK")
        for kind in ("renderer", "gpu-process"):
            used = (after_cpu[kind][0] - before_cpu[kind][0]) / ticks
            name = "renderer_cpu_percent" if kind == "renderer" else "gpu_cpu_percent"
            print(f"{name}\t{100 * used / wall:.2f}")
        # Idle with nothing blinking: the title's last screen waits for a key.
        b.navigate(f"{url}?go&edition=cs")
        poll(b, shows(CREDIT))
        poll(b, "qxb.idle()")
        time.sleep(1)
        still_before = {m["name"]: m["value"] for m in b.call("Performance.getMetrics")["metrics"]}
        still_cpu = process_cpu(b)
        frames = b.evaluate("qxb.frames")
        time.sleep(idle_seconds)
        still_after = {m["name"]: m["value"] for m in b.call("Performance.getMetrics")["metrics"]}
        still_cpu_after = process_cpu(b)
        still_busy = still_after["TaskDuration"] - still_before["TaskDuration"]
        still_wall = still_after["Timestamp"] - still_before["Timestamp"]
        still_renderer = (still_cpu_after["renderer"][0] - still_cpu["renderer"][0]) / ticks
        print(f"still_busy_percent\t{100 * still_busy / still_wall:.3f}\t{b.evaluate('qxb.frames') - frames} frames, "
              f"renderers {100 * still_renderer / still_wall:.2f} % CPU")
        print(f"renderer_pss_mb\t{after_cpu['renderer'][1] / 1024:.1f}\t{after_cpu['page_renderer_pss'] / 1024:.1f}")
    finally:
        b.close()
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
