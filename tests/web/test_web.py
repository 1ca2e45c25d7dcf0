#!/usr/bin/env python3
"""The game in a web page, played in headless Chromium over the DevTools protocol.

Usage: test_web.py SITE_DIR NATIVE_DIST_DIR [TEST_NAME...]

SITE_DIR is the static site (dist/web/), served here on 127.0.0.1 by the
same server scripts/web.sh uses; NATIVE_DIST_DIR is a native build's dist/
with the terminal edition the save test compares with. Every test starts
its own browser with a fresh profile (so fresh storage). Ends with the line
"N passed, M failed"; the exit code is 1 when any failed.
"""
import base64
import hashlib
import json
import os
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Failure  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
CREDIT = "Zbastlila Ornavex Corporation roku 1996"
ENGLISH_CREDIT = "Botched up by Ornavex Corporation, 1996"
SAVED = "Proces byl úspěšně ukončen"
VICTORY = "Your score is  255 points of 255 possible"
SAVE_BYTES = 547

# The few steps of the save tests: the money on the square, 5 points.
MONEY_STEPS = ["v|0", "s|0", "v|0", "Vezmi PENIZE|1"]


def check(condition, message):
    if not condition:
        raise Failure(message)


def route():
    """The story route: (command, keys, points, flags) per step."""
    steps = []
    with open(os.path.join(TOP, "tests", "fixtures", "story_route.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            command, keys, points, flags, _ = line.split("|", 4)
            steps.append((command, int(keys), int(points), flags))
    check(len(steps) > 100, "the route file was not read")
    return steps


class Session:
    """One browser on the page, and the moves of a player."""

    def __init__(self, url, tab=None, **browser):
        self.url = url
        self.b = tab or Browser(**browser)

    def new_tab(self):
        """The same player in a second tab of the same browser."""
        return Session(self.url, tab=self.b.new_tab())

    def close(self):
        self.b.close()

    def open(self, edition="cs", intro=False):
        """Loads the page straight into the game, past the title and the intro question."""
        self.b.navigate(f"{self.url}?go&edition={edition}")
        self.past_title(intro)

    def past_title(self, intro=False, quick=True, credit=CREDIT):
        """Past the title and the intro question; quick: the key that ends the
        title's wait is followed at once by the answer, which also ends the rain."""
        b = self.b
        b.wait_text(credit)
        b.wait_idle()
        b.press(" ")
        if not quick or intro:
            b.wait_text("'Y' for yes" if credit == ENGLISH_CREDIT else "'Y' to yes")
        if not intro:
            b.press("n")
            b.wait_text("Points: 0 of 255")
            b.wait_idle()

    def step(self, command, keys=0):
        """Types a command, Enter, then `keys` presses of Space for its answers."""
        self.b.type_text(command)
        self.b.press("Enter")
        for _ in range(keys):
            self.b.press(" ")
        self.b.wait_idle()

    def steps(self, steps):
        for step in steps:
            command, keys = step.split("|")
            self.step(command, int(keys))

    def save(self, name):
        b = self.b
        b.press("F5")
        b.wait_text("S A V E")
        b.wait_idle()
        b.type_text(name)
        b.press("Enter")
        b.wait_idle()
        if "already exist. Overwrite" in b.screen():
            b.press("a")
            b.wait_idle()
        text = b.screen()
        b.press(" ")
        b.wait_idle()
        return text

    def load(self, name):
        b = self.b
        b.press("F7")
        b.wait_text("L O A D")
        b.wait_idle()
        listing = b.screen()
        b.type_text(name)
        b.press("Enter")
        b.wait_idle()
        text = b.screen()
        b.press(" ")
        b.wait_idle()
        return listing, text

    def upload(self, path):
        b = self.b
        b.evaluate("document.getElementById('saves-open').click()")
        document = b.call("DOM.getDocument")
        node = b.call("DOM.querySelector", nodeId=document["root"]["nodeId"], selector="#upload")
        b.call("DOM.setFileInputFiles", files=[path], nodeId=node["nodeId"])
        b.wait_until("document.getElementById('saves-message').textContent !== ''", 10, "the upload's answer")
        message = b.evaluate("document.getElementById('saves-message').textContent")
        b.evaluate("document.getElementById('saves').close()")
        return message

    def download(self, name):
        b = self.b
        b.evaluate("document.getElementById('saves-open').click()")
        b.wait_until(f"!!document.querySelector('[data-save=\"{name}\"]')", 10, f"{name} in the listing")
        b.evaluate(f"document.querySelector('[data-save=\"{name}\"]').click()")
        target = os.path.join(b.downloads, name)
        deadline = time.time() + 15
        while not os.path.exists(target):
            check(time.time() < deadline, f"{name} was not downloaded")
            time.sleep(0.05)
        time.sleep(0.2)  # the download is renamed into place once complete
        b.evaluate("document.getElementById('saves').close()")
        return open(target, "rb").read()

    def header(self):
        return self.b.screen().split("\n")[0]

    def prompt(self):
        """What is typed at the prompt."""
        rows = [r.strip() for r in self.b.screen().split("\n") if r.strip().startswith(">")]
        return rows[-1][1:].strip() if rows else ""

    def description(self):
        """The place's text: the rows below the header, without the prompt."""
        return "\n".join(r for r in self.b.screen().split("\n")[2:] if not r.startswith(">"))


# --- the tests ------------------------------------------------------------------------

def test_editions_show_the_title(s):
    for edition in ("cs", "us", "en"):
        s.b.navigate(f"{s.url}?go&edition={edition}")
        s.b.wait_text("O P E R A T I O N   T A R V O S K  II")
        credit = ENGLISH_CREDIT if edition == "en" else CREDIT
        s.b.wait_text(credit)
        check(s.b.evaluate("qxb.edition()") == edition, f"the page runs {s.b.evaluate('qxb.edition()')}")
        s.past_title(quick=False, credit=credit)
        check("Operation Tarvosk II - Pelvard Droskel" in s.header(), f"no header: {s.header()}")

    # The edition chosen on the start screen is there after a reload, and the
    # start screen's key does not reach the game (the title would go on).
    s.b.navigate(s.url)
    s.b.wait_until("window.qxb && qxb.state === 'start'", 30, "the start screen")
    s.b.evaluate("(() => { const e = document.getElementById('edition'); e.value = 'us';"
                 " e.dispatchEvent(new Event('change')); })()")
    s.b.navigate(s.url)
    s.b.wait_until("window.qxb && qxb.state === 'start'", 30, "the start screen")
    check(s.b.evaluate("qxb.edition()") == "us", "the chosen edition was not remembered")
    s.b.press(" ")
    s.b.wait_text(CREDIT)
    s.b.wait_idle()
    check("'Y' to yes" not in s.b.screen(), "the start screen's key reached the game")


def test_story_route_wins_with_255(s):
    s.open("cs")
    score = 0
    for command, keys, points, flags in route():
        s.step(command, keys)
        score += points
        if "victory" in flags:
            for _ in range(3):
                s.b.press(" ")
        elif points and "later" not in flags:
            s.b.expect_text(f"Points: {score} of 255", f"after '{command}'")
    s.b.wait_text(VICTORY, 90)
    s.b.expect_text("* You have won Operation Tarvosk  II *", "the victory screen")
    s.b.press(" ")
    s.b.wait_until("qxb.state === 'ended' && qxb.idle()", 15, "the end")
    check(s.b.evaluate("qxb.exitCode") == 0, f"exit code {s.b.evaluate('qxb.exitCode')}")


def test_save_survives_reload(s):
    s.open("cs")
    s.steps(MONEY_STEPS)
    s.b.expect_text("Points: 5 of 255")
    place = s.description()
    answer = s.save("hra")
    check(SAVED in answer, f"the save did not report success:\n{answer}")
    s.b.reload()
    s.past_title()
    listing, answer = s.load("hra")
    check("hra.sav" in listing, f"the load dialog does not list hra.sav:\n{listing}")
    check(SAVED in answer, f"the load did not report success:\n{answer}")
    s.b.expect_text("Points: 5 of 255", "the restored game")
    check(s.description() == place, f"another place after the load:\n{s.description()}\n--- was ---\n{place}")


def test_downloaded_save_is_the_terminal_one(s, native):
    with tempfile.TemporaryDirectory() as tmp:
        terminal = os.path.join(tmp, "terminal.sav")
        run = subprocess.run(["bash", os.path.join(HERE, "terminal_save.sh"), terminal, *MONEY_STEPS],
                             env=dict(os.environ, QXB_DIST_DIR=native, ASAN_OPTIONS="detect_leaks=0"),
                             capture_output=True, text=True)
        check(run.returncode == 0, f"the terminal edition did not save:\n{run.stdout}{run.stderr}")
        s.open("cs")
        s.steps(MONEY_STEPS)
        check(SAVED in s.save("hra"), "the save did not report success")
        downloaded = s.download("hra.sav")
        expected = open(terminal, "rb").read()
        check(len(downloaded) == SAVE_BYTES, f"the download has {len(downloaded)} bytes")
        check(downloaded == expected, "the downloaded save differs from the terminal edition's")

        # The terminal's save, uploaded into a new game, loads.
        s.b.reload()
        s.past_title()
        upload = os.path.join(tmp, "fromterm.sav")
        os.rename(terminal, upload)
        message = s.upload(upload)
        check("fromterm.sav is saved" in message, f"the upload was not taken: {message}")
        _, answer = s.load("fromterm")
        check(SAVED in answer, f"the uploaded save did not load:\n{answer}")
        s.b.expect_text("Points: 5 of 255", "the game from the terminal's save")


def test_malformed_uploads_are_refused(s):
    s.open("cs")
    s.steps(["v|0"])
    with tempfile.TemporaryDirectory() as tmp:
        short = os.path.join(tmp, "short.sav")
        with open(short, "wb") as f:
            f.write(b"\x08Zastavka" + bytes(100))
        message = s.upload(short)
        check("no saved game" in message, f"a short file was taken: {message}")
        check(not any(x["name"] == "short.sav" for x in s.b.evaluate("qxb.saves()")), "short.sav was stored")

        # The right size but a floor the school does not have: the game refuses it.
        forged = bytearray(SAVE_BYTES)
        forged[0:9] = b"\x08Zastavka"
        forged[256:269] = b"\x0clokace10.tex"
        forged[514] = 7
        bad = os.path.join(tmp, "forged.sav")
        with open(bad, "wb") as f:
            f.write(forged)
        message = s.upload(bad)
        check("no saved game" in message and "patra" in message,
              f"the forged save was not refused with the game's reason: {message}")
        check(not any(x["name"] == "forged.sav" for x in s.b.evaluate("qxb.saves()")), "forged.sav was stored")
        # One that reaches the storage all the same is refused by F7.
        s.b.evaluate(f"qxb.storage().write('forged.sav', new Uint8Array({list(forged)}))")
        place = s.description()
        _, answer = s.load("forged")
        check("Tuhle hru nahrát nejde!" in answer, f"the forged save was not refused:\n{answer}")
        check(s.b.evaluate("qxb.state") == "running", "the game ended")
        check(s.description() == place, "the refused load changed the place")
        s.step("s")  # and the game still plays
        s.b.expect_text("Points: 0 of 255")


def test_failed_write_says_so(s):
    s.open("cs")
    s.steps(MONEY_STEPS)
    check(SAVED in s.save("stara"), "the first save failed")
    # The storage refuses every write from now on.
    s.b.evaluate("IDBObjectStore.prototype.put = function () { throw new DOMException('full', 'QuotaExceededError'); }")
    answer = s.save("stara")
    check(SAVED not in answer and "Hru se uložit nepodařilo!" in answer, f"the failed save was not reported:\n{answer}")
    s.b.expect_text("Points: 5 of 255", "the game after the failed save")
    s.b.reload()
    s.past_title()
    _, answer = s.load("stara")
    check(SAVED in answer, "the earlier save is gone")
    s.b.expect_text("Points: 5 of 255")


def test_failed_sync_of_the_rename_says_so(s):
    s.open("cs")
    s.steps(MONEY_STEPS)
    # The storage takes the temporary file but refuses the save under its
    # name: the sync after the rename fails, and the save must not be
    # reported written.
    s.b.evaluate("""(() => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (value, key) {
            if (String(key).endsWith('/nova.sav')) throw new DOMException('full', 'QuotaExceededError');
            return put.apply(this, arguments);
        };
    })()""")
    answer = s.save("nova")
    check(SAVED not in answer and "Hru se uložit nepodařilo!" in answer,
          f"a save the storage does not have was reported written:\n{answer}")
    s.b.expect_text("Points: 5 of 255", "the game after the failed save")
    s.b.reload()
    s.past_title()
    listing, _ = s.load("nova")
    check("nova.sav" not in listing, f"the storage has the save after all:\n{listing}")


def test_two_tabs_keep_each_others_saves(s):
    """Two tabs save in turn, 20 rounds: no save removes or replaces another
    tab's, and each tab's F7 finds every save."""
    s.open("cs")
    t = s.new_tab()
    t.open("cs")
    names = []

    for round in range(20):
        for tab, other, who in ((s, t, "a"), (t, s, "b")):
            name = f"{who}{round}"
            tab.b.call("Page.bringToFront")  # a hidden tab's timers are slowed down
            check(SAVED in tab.save(name), f"tab {who} could not save {name}")
            names.append(name + ".sav")
            if 3 <= round < 17:
                continue
            other.b.call("Page.bringToFront")
            listing, answer = other.load(name)
            check(SAVED in answer, f"the other tab's F7 did not find {name}:\n{answer}")
            if round < 3:
                missing = [n for n in names if n not in listing]
                check(not missing, f"the other tab's F7 does not list {missing}:\n{listing}")
    for tab in (s, t):
        stored = [x["name"] for x in tab.b.evaluate("qxb.saves()")]
        check(sorted(stored) == sorted(names), f"a tab's storage holds {sorted(stored)}")


def test_full_storage_says_so(s):
    """A full storage: every request of the write succeeds, then the browser
    aborts the transaction with QuotaExceededError, as a full quota does.
    (Chromium's Storage.overrideQuotaForOrigin aborts a 1 MB write, but lets
    writes of a few hundred bytes through, so the abort is made here.)"""
    s.open("cs")
    s.steps(MONEY_STEPS)
    place = s.description()
    check(SAVED in s.save("zaloha"), "the first save failed")
    s.b.evaluate("""(() => {
        const transaction = IDBDatabase.prototype.transaction;
        IDBDatabase.prototype.transaction = function (stores, mode) {
            const t = transaction.apply(this, arguments);
            if (mode === 'readwrite') {
                const store = t.objectStore.bind(t);
                t.objectStore = (name) => {
                    const s = store(name);
                    const put = s.put.bind(s);
                    s.put = (...args) => {
                        const request = put(...args);
                        request.addEventListener('success', () => t.abort());
                        return request;
                    };
                    return s;
                };
            }
            return t;
        };
    })()""")
    s.steps(["s|0"])
    answer = s.save("zaloha")
    check(SAVED not in answer and "Hru se uložit nepodařilo!" in answer,
          f"the save on a full storage was not reported:\n{answer}")
    check(s.b.evaluate("qxb.state") == "running", "the game ended")
    _, answer = s.load("zaloha")
    check(SAVED in answer, f"the earlier save did not load:\n{answer}")
    check(s.description() == place, "the earlier save is not whole")
    s.b.reload()
    s.past_title()
    _, answer = s.load("zaloha")
    check(SAVED in answer, "the earlier save is gone after a reload")
    s.b.expect_text("Points: 5 of 255")


def test_help_touch_keys_and_czech_letters(s):
    s.open("cs")
    s.b.press("F1")
    s.b.wait_text("* H E L P *")
    s.b.expect_text("F10, ^Break      Exit to DOS", "the help page")
    for _ in range(2):
        s.b.press(" ")
    s.b.wait_text("Points: 0 of 255")
    s.b.wait_idle()

    # A touch screen: the row of keys, whose F1 is the game's F1.
    s.b.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": 400, "y": 300}])
    s.b.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    s.b.wait_until("!document.getElementById('touch-keys').hidden", 5, "the touch keys")
    s.b.evaluate("document.querySelector('#touch-keys [data-code=\"F1\"]').click()")
    s.b.wait_text("* H E L P *", 10)
    for _ in range(2):
        s.b.press(" ")
    s.b.wait_text("Points: 0 of 255")
    s.b.wait_idle()

    s.b.type_text("žluťoučký kůň úpěl")
    s.b.wait_idle()
    check(s.prompt() == "žluťoučký kůň úpěl", f"the Czech edition's prompt shows '{s.prompt()}'")

    s.open("us")
    s.b.type_text("žluťoučký kůň úpěl")
    s.b.wait_idle()
    # ú is in code page 437 too, so it stays, as on the terminal.
    check(s.prompt() == "zlutoucky kun úpel", f"the universal edition's prompt shows '{s.prompt()}'")


def test_ctrl_c_ends_and_offers_to_play_again(s):
    s.open("cs")
    s.b.type_text("vezmi")
    s.b.press("c", ["Ctrl"])
    s.b.wait_until("qxb.state === 'ended' && qxb.idle()", 10, "the end")
    check(s.b.evaluate("qxb.exitCode") == 255, f"exit code {s.b.evaluate('qxb.exitCode')}")
    s.b.expect_text("^C", "the last screen")
    check(not s.b.evaluate("document.getElementById('ended').hidden"), "no offer to play again")
    check("exit code 255" in s.b.evaluate("document.getElementById('ended-text').textContent"), "no exit code shown")
    s.b.evaluate("document.getElementById('again').click()")
    s.past_title()
    s.b.press("F10")
    s.b.wait_until("qxb.state === 'ended'", 10, "the end after F10")
    check(s.b.evaluate("qxb.exitCode") == 0, "F10 did not end with 0")


def test_title_picture_and_cursor(s):
    """The title as the tests' browser shows it (the README's picture), and the
    PC's cursor: hidden on the pages, shown where the game puts it at the prompt."""
    s.b.navigate(f"{s.url}?go&edition=cs")
    s.b.wait_text(CREDIT)
    s.b.wait_idle()
    time.sleep(0.3)
    shot = base64.b64decode(s.b.call("Page.captureScreenshot", format="png")["data"])
    check(shot.startswith(b"\x89PNG") and len(shot) > 5000, "no screenshot")
    out = os.environ.get("QXB_WEB_SCREENSHOT")
    if out:
        with open(out, "wb") as f:
            f.write(shot)
    check(not s.b.evaluate("qxb.cursor().visible"), "a cursor on the title page")
    check(s.b.evaluate("qxb.tones") > 50, f"the title sounded {s.b.evaluate('qxb.tones')} tones")
    s.past_title()
    s.b.type_text("Vezmi")
    s.b.wait_idle()
    cursor = s.b.evaluate("qxb.cursor()")
    row = s.b.screen().split("\n")[cursor["row"] - 1]
    check(row[:cursor["column"] - 1].rstrip().endswith("Vezmi"), f"the cursor is not behind the text: {cursor} {row!r}")
    check(cursor["visible"], "the game's cursor is hidden at the prompt")


# --- the screen: the renderer's pixels ---------------------------------------------

# The canvas's pixels and the screen the game shows, read in one go (no frame
# can come between them).
CANVAS_AND_SCREEN = """(async () => {
    const canvas = document.getElementById('canvas');
    const pixels = qxb.shownPixels();
    const screen = qxb.shownScreen();
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', pixels));
    return { screen, width: canvas.width, height: canvas.height,
             hash: Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('') };
})()"""


def native_frame_hash(native, screen, page="cp852"):
    tool = os.path.join(os.path.dirname(native), "tools", "vgaframe", "qxb_vgaframe")
    run = subprocess.run([tool, "frame", page], input=screen.encode(), capture_output=True,
                         env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
    check(run.returncode == 0, f"the renderer's tool failed: {run.stderr.decode()}")
    check(len(run.stdout) == 720 * 400 * 4, f"the tool's frame has {len(run.stdout)} bytes")
    return hashlib.sha256(run.stdout).hexdigest()


def test_canvas_is_the_renderers_frame(s, native):
    """At the title, at the prompt with its cursor and on the death screen the
    canvas holds exactly the frame the renderer draws natively for that screen."""
    def same(where):
        shown = s.b.evaluate(CANVAS_AND_SCREEN)
        check((shown["width"], shown["height"]) == (720, 400), f"{where}: the canvas is {shown['width']}x{shown['height']}")
        check(shown["hash"] == native_frame_hash(native, shown["screen"]),
              f"{where}: the canvas differs from the renderer's frame")
    s.b.navigate(f"{s.url}?go&edition=cs")
    s.b.wait_text(CREDIT)
    s.b.wait_idle()
    same("the title")
    s.past_title()
    s.b.type_text("vezmi")
    s.b.wait_idle()
    for _ in range(3):  # both phases of the cursor's blink
        same("the prompt")
        time.sleep(0.06)
    for _ in range(len("vezmi")):
        s.b.press("Backspace")
    s.step("s")
    s.b.press(" ")
    s.b.wait_text("*   YOU  HAVE  DIED   *")
    s.b.wait_idle()
    same("the death screen")


def canvas_box(b):
    return b.evaluate("""(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        const t = document.getElementById('text').getBoundingClientRect();
        const stage = document.getElementById('stage');
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height,
                 text: [t.width, t.height], viewport: [innerWidth, innerHeight],
                 stage: [stage.clientWidth, stage.clientHeight], ratio: devicePixelRatio };
    })()""")


def check_fits(box, where):
    vw, vh = box["viewport"]
    check(box["left"] >= -0.5 and box["top"] >= -0.5 and box["right"] <= vw + 0.5 and box["bottom"] <= vh + 0.5,
          f"{where}: the screen is not all visible: {box}")
    fit = min(box["stage"][0] / 720, box["stage"][1] / 400)
    check(box["width"] >= 0.8 * fit * 720 - 1, f"{where}: the screen is smaller than the window allows: {box}")
    check(abs(box["text"][0] - box["width"]) < 1 and abs(box["text"][1] - box["height"]) < 1,
          f"{where}: the text layer does not cover the screen: {box}")
    # A whole number of device pixels a frame pixel, where that fills the window well.
    scale = box["width"] * box["ratio"] / 720
    fit = min(box["stage"][0], box["stage"][1] * 1.8) * box["ratio"] / 720
    if fit >= 1.25 and int(fit) >= 0.8 * fit:
        check(abs(scale - round(scale)) < 0.01, f"{where}: {scale:.3f} device pixels a frame pixel")


def test_screen_fits_at_every_pixel_ratio(s):
    """1280x800 at ratios 1, 2 and 3, a 390x844 touch phone, and a ratio that
    changes at run time (as a zoom or another monitor makes it)."""
    s.close()
    for ratio in (1, 2, 3):
        s.b = Browser(extra_flags=[f"--force-device-scale-factor={ratio}"])
        try:
            s.open("cs")
            check_fits(canvas_box(s.b), f"ratio {ratio}")
            if ratio == 1:
                s.b.call("Emulation.setDeviceMetricsOverride", width=1280, height=800, deviceScaleFactor=2,
                         mobile=False)
                time.sleep(0.3)
                box = canvas_box(s.b)
                check(box["ratio"] == 2, f"the ratio did not change: {box}")
                check_fits(box, "after the ratio changed at run time")
                # A browser zoom of 150 % changes both: the ratio grows and the
                # window, counted in CSS pixels, shrinks by as much.
                s.b.call("Emulation.setDeviceMetricsOverride", width=853, height=533, deviceScaleFactor=1.5,
                         mobile=False)
                time.sleep(0.3)
                check_fits(canvas_box(s.b), "at a zoom of 150 %")
        finally:
            s.b.close()
    s.b = Browser(width=390, height=844)
    s.b.call("Emulation.setDeviceMetricsOverride", width=390, height=844, deviceScaleFactor=3, mobile=True)
    s.b.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    s.b.navigate(s.url)  # the PC's screen, not the phone's reading view (test_phone.py)
    s.b.evaluate("localStorage.setItem('qxb-view', 'screen')")
    s.open("cs")
    box = canvas_box(s.b)
    check_fits(box, "a phone upright")
    check(s.b.evaluate("getComputedStyle(document.getElementById('turn')).display !== 'none'"),
          "an upright phone is not told to turn")
    keys = s.b.evaluate("Array.from(document.querySelectorAll('#touch-keys button'), (b) => b.dataset.code)")
    for needed in ("Enter", "Space", "Backspace", "Escape", "F1", "F5", "F7", "F10"):
        check(needed in keys, f"the touch row lacks {needed}: {keys}")
    s.b.evaluate("document.querySelector('#touch-keys [data-code=\"F1\"]').click()")
    s.b.wait_text("* H E L P *", 10)
    s.b.evaluate("document.querySelector('#touch-keys [data-code=\"Space\"]').click()")
    s.b.evaluate("document.querySelector('#touch-keys [data-code=\"Space\"]').click()")
    s.b.wait_text("Points: 0 of 255")


# --- the page's faults ------------------------------------------------------------

def test_blocked_site_data_still_plays(s):
    s.close()
    s.b = Browser(preferences={"profile": {"default_content_setting_values": {"cookies": 2}}})
    s.b.navigate(s.url)
    s.b.wait_until("window.qxb && qxb.state === 'start'", 30, "the start screen")
    s.b.press(" ")
    s.b.wait_text(CREDIT)
    status = s.b.evaluate("document.getElementById('status').textContent")
    check("Saves will not be kept" in status, f"the page does not say that saves are not kept: {status!r}")
    s.past_title()
    answer = s.save("hra")
    check(SAVED not in answer and "Hru se uložit nepodařilo!" in answer, f"a save without storage:\n{answer}")
    s.b.expect_text("Points: 0 of 255", "the game after the save")


def test_copy_paste_and_the_keyboard(s):
    s.b.call("Browser.grantPermissions", permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
    s.open("cs")
    # Ctrl+C with text of the screen selected copies it, and the game goes on.
    s.b.evaluate("""(() => {
        const row = document.querySelector('#text .row');
        const range = document.createRange();
        range.selectNodeContents(row);
        getSelection().removeAllRanges();
        getSelection().addRange(range);
    })()""")
    s.b.press("c", ["Ctrl"])
    time.sleep(0.3)
    check(s.b.evaluate("qxb.state") == "running", "Ctrl+C with a selection ended the game")
    copied = s.b.evaluate("navigator.clipboard.readText()")
    check("Points: 0 of 255" in copied, f"the clipboard holds {copied!r}")
    s.b.evaluate("getSelection().removeAllRanges()")

    # Ctrl+V and Shift+Insert type the clipboard's text, Czech letters too.
    s.b.evaluate("navigator.clipboard.writeText('vezmi peníze')")
    s.b.press("v", ["Ctrl"])
    s.b.wait_until("qxb.idle() && qxb.screenText().includes('vezmi peníze')", 10, "the pasted text")
    check(s.prompt() == "vezmi peníze", f"the prompt shows {s.prompt()!r}")
    for _ in range(len("vezmi peníze")):
        s.b.press("Backspace")
    s.b.evaluate("navigator.clipboard.writeText('s')")
    s.b.press("Insert", ["Shift"])
    s.b.wait_until("qxb.idle() && qxb.screenText().includes('>  s')", 10, "the text pasted with Shift+Insert")
    s.b.press("Backspace")
    s.b.wait_idle()

    # Tab leaves the game for the page's controls, the focus ring shows, and
    # a control that closes gives the keyboard back to the game.
    s.b.press("Tab", ["Shift"])
    focused = s.b.evaluate("document.activeElement.id")
    check(focused not in ("stage", ""), f"Shift+Tab stayed in the game ({focused!r})")
    check(s.b.evaluate("getComputedStyle(document.activeElement).outlineStyle") != "none", "no focus ring")
    s.b.evaluate("(() => { const e = document.getElementById('edition'); e.focus();"
                 " e.dispatchEvent(new Event('change')); })()")
    check(s.b.evaluate("document.activeElement.id") == "stage", "the edition's list kept the keyboard")
    s.b.type_text("v")
    s.b.wait_until("qxb.idle() && qxb.screenText().includes('>  v')", 10, "a key after the edition's list")
    # F11 stays the browser's.
    s.b.evaluate("window.f11 = null; addEventListener('keydown', (e) => { if (e.key === 'F11') f11 = e.defaultPrevented; })")
    s.b.press("F11")
    check(s.b.evaluate("f11") is False, "the page took F11 from the browser")
    check(s.b.evaluate("!!document.getElementById('fullscreen')"), "no full screen button")
    # Ctrl+C without a selection is the break.
    s.b.press("c", ["Ctrl"])
    s.b.wait_until("qxb.state === 'ended'", 10, "the break")


def test_uploads_are_named_and_checked_by_the_game(s):
    s.open("cs")
    with tempfile.TemporaryDirectory() as tmp:
        good = os.path.join(tmp, "dobrá.sav")
        s.save("x")
        with open(good, "wb") as f:
            f.write(s.download("x.sav"))
        czech = os.path.join(tmp, "stará záloha.sav")
        os.rename(good, czech)
        message = s.upload(czech)
        check("stará záloha.sav is saved" in message, f"the Czech name was not kept: {message}")
        noise = os.path.join(tmp, "noise.sav")
        with open(noise, "wb") as f:
            f.write(bytes((i * 89 + 7) % 256 for i in range(SAVE_BYTES)))
        message = s.upload(noise)
        check("no saved game" in message, f"random bytes were taken: {message}")
    names = [x["name"] for x in s.b.evaluate("qxb.saves()")]
    check(sorted(names) == ["stará záloha.sav", "x.sav"], f"the storage holds {names}")
    # A save is deleted from "Saves…".
    s.b.evaluate("window.confirm = () => true; document.getElementById('saves-open').click()")
    s.b.wait_until("!!document.querySelector('[data-remove=\"x.sav\"]')", 10, "the delete button")
    s.b.evaluate("document.querySelector('[data-remove=\"x.sav\"]').click()")
    s.b.wait_until("document.getElementById('saves-message').textContent.includes('deleted')", 10, "the deletion")
    s.b.evaluate("document.getElementById('saves').close()")
    listing, _ = s.load("")
    check("x.sav" not in listing and "stará" in listing, f"F7 after the deletion:\n{listing}")


def test_tone_stops_when_the_tab_freezes_or_hides(s):
    # Another tab in front hides this one: its tone stops, and none sounds
    # while it is hidden.
    s.b.navigate(f"{s.url}?go&edition=cs")
    s.b.wait_until("window.qxb && qxb.speaker().sounding", 30, "a tone of the title")
    other = s.b.new_tab()
    other.call("Page.bringToFront")
    s.b.wait_until("document.hidden", 10, "the tab hidden")
    check(s.b.evaluate("qxb.speaker().silenced") >= 1, "the tone was not stopped when the tab was hidden")
    for _ in range(10):
        check(not s.b.evaluate("qxb.speaker().sounding"), "a tone sounds in a hidden tab")
        time.sleep(0.1)
    # A tab frozen in the middle of a tone.
    other.navigate(f"{s.url}?go&edition=cs")
    other.wait_until("window.qxb && qxb.speaker().sounding", 30, "a tone of the title in the other tab")
    other.call("Page.setWebLifecycleState", state="frozen")
    time.sleep(0.5)
    other.call("Page.setWebLifecycleState", state="active")
    state = other.evaluate("qxb.speaker()")
    check(state["silenced"] >= 1 and not state["sounding"], f"the tone was not stopped at the freeze: {state}")


def test_leaving_a_game_asks_first(s):
    def reload():
        s.b.evaluate("window.left = true")
        s.b.reload()
        s.b.wait_until("!window.left && window.qxb && qxb.state === 'start'", 30, "the start screen after a reload")

    s.b.navigate(s.url)
    s.b.wait_until("window.qxb && qxb.state === 'start'", 30, "the start screen")
    reload()
    asked = [e for e in s.b.events if e["method"] == "Page.javascriptDialogOpening"]
    check(not asked, "the start screen asked before it was left")
    s.b.press(" ")
    s.b.wait_text(CREDIT)
    reload()
    asked = [e["params"]["type"] for e in s.b.events if e["method"] == "Page.javascriptDialogOpening"]
    check(asked == ["beforeunload"], f"leaving the game asked {asked}")


def test_small_things(s):
    s.b.call("Network.enable")
    s.open("cs")
    missing = [e["params"]["response"]["url"] for e in s.b.events
               if e["method"] == "Network.responseReceived" and e["params"]["response"]["status"] >= 400]
    check(not missing, f"the page asked for files the site lacks: {missing}")
    check(s.b.evaluate("document.documentElement.lang") == "en", "the controls' language")
    check(s.b.evaluate("document.getElementById('text').lang") == "cs", "the game's language")
    s.save("hra")
    s.b.evaluate("document.getElementById('saves-open').click()")
    s.b.wait_until("!!document.querySelector('[data-save]')", 10, "the listing")
    contrast = s.b.evaluate("""(() => {
        const rgb = (c) => c.match(/\\d+/g).slice(0, 3).map(Number).map((v) => v / 255)
            .map((v) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4));
        const lum = (c) => { const [r, g, b] = rgb(c); return 0.2126 * r + 0.7152 * g + 0.0722 * b; };
        const fg = lum(getComputedStyle(document.querySelector('[data-save]')).color);
        const bg = lum(getComputedStyle(document.getElementById('saves')).backgroundColor);
        return (Math.max(fg, bg) + 0.05) / (Math.min(fg, bg) + 0.05);
    })()""")
    check(contrast >= 4.5, f"the download link's contrast is {contrast:.2f}:1")
    manifest = json.loads(s.b.evaluate("fetch('manifest.webmanifest').then((r) => r.text())"))
    check(manifest["display"] == "standalone" and manifest["theme_color"] == "#0000aa", f"the manifest: {manifest}")
    sizes = sorted(i["sizes"] for i in manifest["icons"])
    check(sizes == ["192x192", "512x512"], f"the icons: {sizes}")


def test_offline_after_one_visit(s):
    s.open("cs")
    s.b.wait_until("navigator.serviceWorker.controller !== null || navigator.serviceWorker.ready.then(() => true)",
                   30, "the service worker")
    s.b.wait_until("caches.keys().then((k) => k.length > 0 && caches.open(k[0]))"
                   ".then((c) => c && c.keys()).then((r) => r && r.length >= 14)", 30, "the site in the cache")
    s.steps(MONEY_STEPS)
    check(SAVED in s.save("cestou"), "the save failed")
    s.b.call("Network.enable")
    s.b.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1, uploadThroughput=-1)
    s.b.navigate(f"{s.url}?go&edition=cs")
    s.past_title()
    _, answer = s.load("cestou")
    check(SAVED in answer, f"the save did not load offline:\n{answer}")
    s.b.expect_text("Points: 5 of 255", "the game offline")


def test_a_new_site_takes_over_at_the_next_start(s):
    """A changed site is a new service worker with a cache of its own, which
    takes over at the next start, every file from the new site."""
    import shutil
    with tempfile.TemporaryDirectory() as tmp:
        site = os.path.join(tmp, "site")
        shutil.copytree(s.site, site)
        server = subprocess.Popen([sys.executable, os.path.join(TOP, "web", "serve.py"), site],
                                  stdout=subprocess.PIPE, text=True)
        try:
            url = server.stdout.readline().strip()
            s.b.navigate(url)
            s.b.wait_until("window.qxb && qxb.state === 'start' && navigator.serviceWorker.controller !== null",
                           30, "the service worker in charge")
            s.b.wait_until("caches.keys().then((k) => k.length === 1)", 30, "the site in its cache")
            before = s.b.evaluate("caches.keys()")
            with open(os.path.join(site, "qxb.css"), "a") as f:
                f.write("\n/* a newer site */\n")
            files = [os.path.join(site, n) for n in os.listdir(site) if n != "sw.js"]
            subprocess.run([sys.executable, os.path.join(TOP, "web", "make_sw.py"), os.path.join(TOP, "web", "sw.js"),
                            os.path.join(site, "sw.js"), *files], check=True)
            s.b.evaluate("window.left = true")
            s.b.navigate(url)
            s.b.wait_until("!window.left && window.qxb && qxb.state === 'start' && caches.keys()"
                           ".then((k) => k.length === 1 && k[0] !== " + json.dumps(before[0]) + ")", 30,
                           "the new site's cache alone")
            s.b.wait_until("fetch('qxb.css').then((r) => r.text()).then((t) => t.includes('a newer site'))", 30,
                           "the new site's files")
            check(s.b.evaluate("Array.from(document.styleSheets).some((sheet) => Array.from(sheet.cssRules)"
                               ".length > 0)"), "the page has no style")
        finally:
            server.terminate()
            server.wait()


def test_a_broken_file_is_said(s):
    """A truncated wasm: the page says what failed and offers a retry."""
    s.b.call("Fetch.enable", patterns=[{"urlPattern": "*qxb-cs.wasm*", "requestStage": "Response"}])
    s.b.navigate(f"{s.url}?edition=cs")
    deadline = time.time() + 30
    handled = set()
    while not s.b.evaluate("!!window.qxb && qxb.state === 'failed'"):
        check(time.time() < deadline, f"no failure shown; the page's state: {s.b.evaluate('window.qxb && qxb.state')}")
        for e in [e for e in s.b.events if e["method"] == "Fetch.requestPaused"]:
            request = e["params"]["requestId"]
            if request in handled:
                continue
            handled.add(request)
            body = s.b.call("Fetch.getResponseBody", requestId=request)
            data = base64.b64decode(body["body"]) if body.get("base64Encoded") else body["body"].encode()
            s.b.call("Fetch.fulfillRequest", requestId=request, responseCode=200,
                     responseHeaders=[{"name": "Content-Type", "value": "application/wasm"}],
                     body=base64.b64encode(data[: len(data) // 2]).decode())
        time.sleep(0.05)
    check(handled, "the wasm was never fetched")
    check(not s.b.evaluate("document.getElementById('failure').hidden"), "the failure is not shown")
    check(s.b.evaluate("!!document.getElementById('retry')"), "no retry")


def live_region_lines(b):
    """The text of the page's live region as the accessibility tree gives it, one line per element."""
    nodes = b.call("Accessibility.getFullAXTree")["nodes"]
    by_id = {n["nodeId"]: n for n in nodes}
    logs = [n for n in nodes if n.get("role", {}).get("value") == "log"]
    check(len(logs) == 1, f"{len(logs)} live regions in the accessibility tree")
    check(logs[0].get("name", {}).get("value"), "the live region has no name")
    lines = []

    def walk(node):
        if node.get("role", {}).get("value") == "StaticText":
            lines.append(node.get("name", {}).get("value", ""))
            return
        for child in node.get("childIds", []):
            if child in by_id:
                walk(by_id[child])

    walk(logs[0])
    return [line for line in lines if line]


def test_live_region_reads_as_plain(s, native):
    # What `qxb --plain` writes for the same keys, without the answers it
    # echoes behind its wait lines and without its hint of typing function
    # keys as words (the page has the keys), up to the last choice.
    keys = [" ", "n", "vezmi nic", "", "F4", "", "F1", "", "", "s", "", "Down"]
    with tempfile.TemporaryDirectory() as tmp:
        for name in os.listdir(os.path.join(native, "cs")):
            subprocess.run(["cp", "-p", os.path.join(native, "cs", name), tmp], check=True)
        run = subprocess.run(["./qxb", "--plain"], cwd=tmp, input="\n".join(keys) + "\n", capture_output=True,
                             text=True, env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
    expected = []
    for line in run.stdout.split("\n"):
        if line.startswith("> "):
            line = ">"
        elif line.startswith("[") and "] " in line:
            line = line[:line.index("] ") + 1]
        if line and not line.startswith("[Klávesy F1 až F10"):
            expected.append(line)
    last_choice = max(i for i, line in enumerate(expected) if line.startswith("[Q = konec"))
    expected = expected[:last_choice + 1]

    s.b.navigate(s.url)
    s.b.evaluate("localStorage.setItem('qxb-reader', '1')")
    s.open("cs")
    check(s.b.evaluate("document.getElementById('reader').checked"), "the switch was not remembered")
    for key in keys[2:]:
        if key in ("F4", "F1", "Down"):
            s.b.press("ArrowDown" if key == "Down" else key)
        elif key == "":
            s.b.press(" ")
        else:
            s.b.type_text(key)
            s.b.press("Enter")
        s.b.wait_idle()
    # The page's controls all have names for the reader.
    nodes = s.b.call("Accessibility.getFullAXTree")["nodes"]
    controls = [n for n in nodes if not n.get("ignored") and
                n.get("role", {}).get("value") in ("button", "combobox", "checkbox", "textbox")]
    check(len(controls) >= 4, f"only {len(controls)} controls in the accessibility tree")
    nameless = [n.get("role", {}).get("value") for n in controls if not n.get("name", {}).get("value")]
    check(not nameless, f"controls without a name: {nameless}")

    got = live_region_lines(s.b)
    if got != expected:
        import difflib
        diff = "\n".join(difflib.unified_diff(expected, got, "qxb --plain", "live region", lineterm=""))
        raise Failure(f"the live region differs from the plain console's lines:\n{diff}")

    # Tab is the browser's while the reader is on: the focus leaves the
    # game's screen, and the game (at its death menu, which would say its
    # line again for an ignored key) gets nothing.
    before = s.b.evaluate("document.activeElement && document.activeElement.id")
    s.b.press("Tab")
    s.b.wait_idle()
    after = s.b.evaluate("document.activeElement && document.activeElement.id")
    check(after != before, f"Tab left the focus on '{before}'")
    check(live_region_lines(s.b) == got, "the game took the Tab")


TESTS = [
    test_live_region_reads_as_plain,
    test_editions_show_the_title,
    test_story_route_wins_with_255,
    test_save_survives_reload,
    test_downloaded_save_is_the_terminal_one,
    test_malformed_uploads_are_refused,
    test_failed_write_says_so,
    test_failed_sync_of_the_rename_says_so,
    test_two_tabs_keep_each_others_saves,
    test_full_storage_says_so,
    test_help_touch_keys_and_czech_letters,
    test_ctrl_c_ends_and_offers_to_play_again,
    test_title_picture_and_cursor,
    test_canvas_is_the_renderers_frame,
    test_screen_fits_at_every_pixel_ratio,
    test_blocked_site_data_still_plays,
    test_copy_paste_and_the_keyboard,
    test_uploads_are_named_and_checked_by_the_game,
    test_tone_stops_when_the_tab_freezes_or_hides,
    test_leaving_a_game_asks_first,
    test_small_things,
    test_offline_after_one_visit,
    test_a_new_site_takes_over_at_the_next_start,
    test_a_broken_file_is_said,
]


def main():
    site, native = sys.argv[1], sys.argv[2]
    wanted = set(sys.argv[3:])
    server = subprocess.Popen([sys.executable, os.path.join(TOP, "web", "serve.py"), site],
                              stdout=subprocess.PIPE, text=True)
    url = server.stdout.readline().strip()
    passed = failed = 0
    try:
        for test in TESTS:
            if wanted and test.__name__ not in wanted:
                continue
            started = time.time()
            s = Session(url, **({"width": 1000, "height": 600} if test is test_title_picture_and_cursor else {}))
            s.site = site
            try:
                if test in (test_downloaded_save_is_the_terminal_one, test_canvas_is_the_renderers_frame,
                            test_live_region_reads_as_plain):
                    test(s, native)
                else:
                    test(s)
                passed += 1
                print(f"PASS: {test.__name__} ({time.time() - started:.1f} s)", flush=True)
            except Exception as e:  # a failed check or a broken browser: the test fails
                failed += 1
                detail = str(e) if isinstance(e, Failure) else traceback.format_exc()
                print(f"FAIL: {test.__name__}: {detail}", flush=True)
            finally:
                s.close()
    finally:
        server.terminate()
        server.wait()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
