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

    def __init__(self, url, **browser):
        self.url = url
        self.b = Browser(**browser)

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
            b.wait_text("'Y' to yes")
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
        check("forged.sav is saved" in s.upload(bad), "the forged save was not stored")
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
    s.b.evaluate("document.querySelector('#touch-keys [data-key=\"1\"]').click()")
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
    check(s.b.evaluate("document.getElementById('cursor').hidden"), "a cursor on the title page")
    check(s.b.evaluate("qxb.tones") > 50, f"the title sounded {s.b.evaluate('qxb.tones')} tones")
    s.past_title()
    s.b.type_text("Vezmi")
    s.b.wait_idle()
    cursor = s.b.evaluate("qxb.cursor()")
    row = s.b.screen().split("\n")[cursor["row"] - 1]
    check(row[:cursor["column"] - 1].rstrip().endswith("Vezmi"), f"the cursor is not behind the text: {cursor} {row!r}")
    check(cursor["visible"], "the game's cursor is hidden at the prompt")
    placed = s.b.evaluate("""(() => {
        const mark = document.getElementById('cursor');
        const screen = document.querySelector('.xterm-screen').getBoundingClientRect();
        const box = mark.getBoundingClientRect();
        return !mark.hidden && Math.round((box.left - screen.left) / (screen.width / 80)) + 1;
    })()""")
    check(placed == cursor["column"], f"the page's cursor stands in column {placed}, the game's in {cursor['column']}")


TESTS = [
    test_editions_show_the_title,
    test_story_route_wins_with_255,
    test_save_survives_reload,
    test_downloaded_save_is_the_terminal_one,
    test_malformed_uploads_are_refused,
    test_failed_write_says_so,
    test_failed_sync_of_the_rename_says_so,
    test_help_touch_keys_and_czech_letters,
    test_ctrl_c_ends_and_offers_to_play_again,
    test_title_picture_and_cursor,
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
            try:
                if test is test_downloaded_save_is_the_terminal_one:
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
