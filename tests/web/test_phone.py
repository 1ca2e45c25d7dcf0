#!/usr/bin/env python3
"""The page on a phone, in headless Chromium with a phone's screen and touch:
the reading view played to the end, a line typed at a key wait, the PC's
screen on a phone on its side, and the classic parser's switch.

Usage: test_phone.py SITE_DIR NATIVE_DIST_DIR [TEST_NAME...]
(the arguments of test_web.py, whose player moves it shares). Ends with the
line "N passed, M failed"; the exit code is 1 when any failed.
"""
import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_web  # noqa: E402
from cdp import Browser  # noqa: E402
from test_web import CREDIT, MONEY_STEPS, check, route  # noqa: E402

UPRIGHT = (390, 844)
ON_ITS_SIDE = (844, 390)


def phone(size):
    """A browser with a phone's screen (three device pixels a CSS pixel) and touch."""
    b = Browser(width=size[0], height=size[1])
    b.call("Emulation.setDeviceMetricsOverride", width=size[0], height=size[1], deviceScaleFactor=3, mobile=True)
    b.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    return b


# --- a player on a phone: the reading view's field and the touch keys ----------

def tap(s, selector):
    """A finger's tap on the middle of an element."""
    box = s.b.evaluate(f"""(() => {{
        const e = document.querySelector({json.dumps(selector)});
        e.scrollIntoView({{ block: 'nearest' }});
        const r = e.getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
    }})()""")
    point = {"x": box[0], "y": box[1]}
    s.b.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
    s.b.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def tap_key(s, code):
    tap(s, f'#touch-keys [data-code="{code}"]')


def send(s, line):
    """Types a line into the reading view's field, as the phone's keyboard
    does, and sends it with the keyboard's Enter."""
    s.b.wait_until("document.activeElement === document.getElementById('line')", 10, "the field's focus")
    if line:
        s.b.call("Input.insertText", text=line)
    s.b.press("Enter")


def answer(s, line=None):
    """Waits for the game's wait, then answers it: a line, or the touch key Enter."""
    s.b.wait_idle()
    if line is None:
        tap_key(s, "Enter")
    else:
        send(s, line)


def transcript(s):
    return s.b.evaluate("Array.from(document.getElementById('reader-log').children, (e) => e.textContent)")


def start(s, edition="cs"):
    """The page straight into the game in the reading view, past the title
    (the touch key Enter) and the intro question (no)."""
    s.b.navigate(f"{s.url}?go&edition={edition}")
    s.b.wait_until("window.qxb && qxb.view() === 'reading' && !document.getElementById('reading').hidden",
                   30, "the reading view")
    s.b.wait_text(CREDIT)
    answer(s)
    s.b.wait_until("qxb.waits().kind === 'choice'", 30, "the intro question")
    answer(s, "n")
    s.b.wait_until("qxb.idle() && qxb.waits().kind === 'command'", 30, "the first prompt")


def test_phone_plays_the_story_in_the_reading_view(s):
    s.close()
    s.b = phone(UPRIGHT)
    start(s, "cs")
    # Readable text, keys a finger hits, and a field the phone's keyboard
    # types into as it is, with Enter to send.
    sizes = s.b.evaluate("""(() => {
        const px = (id) => parseFloat(getComputedStyle(document.getElementById(id)).fontSize);
        const keys = Array.from(document.querySelectorAll('#touch-keys button, #send'), (e) => {
            const r = e.getBoundingClientRect();
            return [e.textContent, r.width, r.height];
        });
        const field = document.getElementById('line');
        const attributes = ['autocomplete', 'autocorrect', 'autocapitalize', 'spellcheck', 'enterkeyhint']
            .map((name) => field.getAttribute(name));
        return { log: px('reader-log'), field: px('line'), wait: px('reading-wait'), keys, attributes,
                 type: field.type, width: document.documentElement.scrollWidth };
    })()""")
    check(sizes["log"] >= 16 and sizes["field"] >= 16 and sizes["wait"] >= 16, f"the text is too small: {sizes}")
    small = [k for k in sizes["keys"] if k[1] < 44 or k[2] < 44]
    check(not small, f"touch keys smaller than 44x44: {small}")
    check(sizes["type"] == "text" and sizes["attributes"] == ["off", "off", "off", "false", "send"],
          f"the field: {sizes['type']} {sizes['attributes']}")
    check(sizes["width"] <= UPRIGHT[0], f"the page is {sizes['width']} px wide on a {UPRIGHT[0]} px phone")

    score = 0
    for command, keys, points, flags in route():
        answer(s, command)
        for _ in range(keys):
            answer(s)
        score += points
        if "victory" in flags:
            for _ in range(3):
                answer(s)
        elif points and "later" not in flags:
            s.b.wait_idle()
            told = [line for line in transcript(s) if "Points:" in line]
            # The score's part of the header, without its unchanging "of 255".
            check(told and told[-1].split(" of ")[0].endswith(f"Points: {score}"),
                  f"after '{command}' the transcript told {told[-1:]}")
    s.b.wait_until("qxb.idle() && document.getElementById('reader-log').textContent"
                   ".includes('Your score is 255 points of 255 possible')", 90, "the victory in the transcript")
    answer(s)
    s.b.wait_until("qxb.state === 'ended' && qxb.idle()", 15, "the end")
    check(s.b.evaluate("qxb.exitCode") == 0, f"exit code {s.b.evaluate('qxb.exitCode')}")


def test_a_line_at_a_key_wait_is_kept(s):
    """After an answer the game waits for a key. On a phone the line typed
    there ends the wait and is the next command, every letter of it; under
    the PC's screen the page says that the game waits."""
    s.close()
    s.b = phone(UPRIGHT)
    start(s, "cs")
    for step in MONEY_STEPS:
        command, keys = step.split("|")
        answer(s, command)
        for _ in range(int(keys) - 1 if command == "Vezmi PENIZE" else int(keys)):
            answer(s)
    s.b.wait_idle()
    check(s.b.evaluate("qxb.waits().kind") == "key", f"no key wait after the answer: {s.b.evaluate('qxb.waits()')}")
    wait = s.b.evaluate("document.getElementById('reading-wait').textContent")
    check("Enter" in wait, f"the reading view does not say the game waits for a key: {wait!r}")
    send(s, "inventář")
    s.b.wait_until("qxb.idle() && document.getElementById('reader-log').textContent.includes('Inventory')", 15,
                   "the kept command's answer")
    lines = transcript(s)
    check("> inventář" in lines, f"the kept command is not in the transcript:\n" + "\n".join(lines[-12:]))
    after = "\n".join(lines[lines.index("> inventář") + 1:])
    check("peníze" in after.lower(), f"the kept command did not list the money:\n{after}")
    answer(s)
    # A name: the save dialog's (the touch key F5), said as the game says it.
    for _ in range(2):
        s.b.wait_idle()
        tap_key(s, "F5")
        s.b.wait_until("qxb.idle() && qxb.waits().kind === 'text'", 15, "the save dialog's name")
        said = s.b.evaluate("document.getElementById('reading-wait').textContent")
        check(s.b.evaluate("qxb.waits().line") in said, f"the name's wait says {said!r}")
        send(s, "hra")
        s.b.wait_idle()
        if s.b.evaluate("qxb.waits().kind") == "key":
            answer(s)
    # The same name again is a question: a word is no key, and the field
    # keeps it and says so.
    check(s.b.evaluate("qxb.waits().kind") == "choice", f"no question: {s.b.evaluate('qxb.waits()')}")
    send(s, "nevím")
    time.sleep(0.3)
    check(s.b.evaluate("document.getElementById('line').value") == "nevím", "the refused word left the field")
    check("not one of the keys" in s.b.evaluate("document.getElementById('reading-wait').textContent"),
          "the refusal was not said")
    s.b.evaluate("document.getElementById('line').value = ''")
    send(s, "n")
    s.b.wait_until("qxb.idle() && qxb.waits().kind !== 'choice'", 15, "the question answered")

    # The PC's screen, one tap away: the same key wait is said under it.
    s.b.evaluate("document.getElementById('line').value = ''")
    tap(s, "#view")
    s.b.wait_until("qxb.view() === 'screen'", 5, "the PC's screen")
    check(s.b.evaluate("document.getElementById('canvas').getBoundingClientRect().width") > 300,
          "the PC's screen is not shown")
    s.b.navigate(f"{s.url}?go&edition=cs")
    s.past_title()
    s.steps(MONEY_STEPS[:-1])
    s.b.type_text("Vezmi PENIZE")
    s.b.press("Enter")
    s.b.wait_idle()
    check(s.b.evaluate("qxb.view()") == "screen", "the chosen view was not remembered")
    check(s.b.evaluate("document.getElementById('waits').textContent") == "The game waits for a key.",
          f"nothing under the screen says the game waits: {s.b.evaluate('qxb.waits()')}")
    s.b.press(" ")
    s.b.wait_idle()
    check(s.b.evaluate("document.getElementById('waits').textContent") == "", "the wait is still said at the prompt")


def check_canvas_fills(b, where):
    """The PC's screen fills the room beside the page's controls: the whole
    height, at a whole number of device pixels a pixel only where that keeps
    80 % of the fit."""
    box = b.evaluate("""(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        const stage = document.getElementById('stage');
        const keys = Array.from(document.querySelectorAll('#touch-keys button'), (e) => {
            const k = e.getBoundingClientRect();
            return [k.width, k.height, k.right];
        });
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height,
                 frame: [document.getElementById('canvas').width, document.getElementById('canvas').height],
                 stage: [stage.clientWidth, stage.clientHeight], viewport: [innerWidth, innerHeight],
                 ratio: devicePixelRatio, keys };
    })()""")
    vw, vh = box["viewport"]
    fw, fh = box["frame"]
    check(box["left"] >= -0.5 and box["top"] >= -0.5 and box["right"] <= vw + 0.5 and box["bottom"] <= vh + 0.5,
          f"{where}: the screen is not all visible: {box}")
    whole_window = min(vw / fw, vh / fh)
    check(box["width"] >= 0.95 * whole_window * fw, f"{where}: the screen does not fill the room: {box}")
    fit = min(box["stage"][0] / fw, box["stage"][1] / fh) * box["ratio"]
    scale = box["width"] * box["ratio"] / fw
    if int(fit) >= 0.8 * fit:
        check(abs(scale - int(fit)) < 0.01, f"{where}: {scale:.3f} device pixels a pixel, the fit {fit:.3f}")
    else:
        check(abs(scale - fit) < 0.02, f"{where}: {scale:.3f} device pixels a pixel where {fit:.3f} fit")
    small = [k for k in box["keys"] if k[0] < 44 or k[1] < 44 or k[2] > vw + 0.5]
    check(box["keys"] and not small, f"{where}: touch keys too small or off the screen: {small}")


def test_the_pc_screen_on_a_phone_on_its_side(s):
    s.close()
    s.b = phone(ON_ITS_SIDE)
    s.b.navigate(s.url)
    s.b.wait_until("window.qxb && qxb.state === 'start'", 30, "the start screen")
    check(s.b.evaluate("qxb.view()") == "reading", "a phone does not start in the reading view")
    tap(s, "#view")
    s.b.wait_until("qxb.view() === 'screen'", 5, "the PC's screen")
    s.b.navigate(f"{s.url}?go&edition=cs")
    s.b.wait_text(CREDIT)
    s.b.wait_idle()
    check(s.b.evaluate("qxb.view()") == "screen", "the PC's screen was not remembered")
    check_canvas_fills(s.b, "a phone on its side")
    # The touch keys play it: past the title and the question.
    tap_key(s, "Space")
    s.b.wait_text("'Y' to yes")
    s.b.wait_idle()
    s.b.evaluate("document.getElementById('typing').focus()")
    s.b.call("Input.insertText", text="n")
    s.b.wait_text("Points: 0 of 255")
    # Upright, the same PC's screen fits the width.
    s.b.call("Emulation.setDeviceMetricsOverride", width=UPRIGHT[0], height=UPRIGHT[1], deviceScaleFactor=3,
             mobile=True, screenOrientation={"type": "portraitPrimary", "angle": 0})
    time.sleep(0.3)
    width = s.b.evaluate("document.getElementById('canvas').getBoundingClientRect().width")
    check(width >= 0.95 * UPRIGHT[0], f"upright, the screen is {width} px of {UPRIGHT[0]}")


def test_classic_parser_switch_starts_the_game_with_it(s):
    s.open("cs")
    check(s.b.evaluate("qxb.programArguments()") == [], f"arguments {s.b.evaluate('qxb.programArguments()')}")
    s.b.evaluate("window.confirm = () => true; document.getElementById('classic').click()")
    s.past_title()
    check(s.b.evaluate("qxb.programArguments()") == ["--classic"],
          f"the switch gave {s.b.evaluate('qxb.programArguments()')}")
    s.b.navigate(f"{s.url}?go&edition=cs")
    s.past_title()
    check(s.b.evaluate("document.getElementById('classic').checked && qxb.programArguments()[0] === '--classic'"),
          "the classic parser was not remembered")


TESTS = [
    test_phone_plays_the_story_in_the_reading_view,
    test_a_line_at_a_key_wait_is_kept,
    test_the_pc_screen_on_a_phone_on_its_side,
    test_classic_parser_switch_starts_the_game_with_it,
]


def main():
    # test_web.py's runner (which also runs these among its own), with these alone.
    return test_web.main(TESTS)


if __name__ == "__main__":
    sys.exit(main())
