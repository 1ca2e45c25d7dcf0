"""Headless Chromium driven over the DevTools protocol, for the page's tests.

One Browser is one chromium process with a private profile and one page.
Its new_context() gives a tab in a browser context of its own: the storage,
cache, service workers and permissions of a fresh profile, in the same
process, so many tests share one browser, each in its own context, at the
same time (each tab has its own connection; the browser's own is locked).
Keys are real input events (Input.dispatchKeyEvent), so they reach the page
as a player's keys do; the page's state is read back with Runtime.evaluate
through the `qxb` object the page script publishes.
"""
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket

CHROMIUM = os.environ.get("QXB_CHROMIUM", "/usr/bin/chromium")


class Failure(Exception):
    """A check of a test did not hold."""


class Browser:
    def __init__(self, width=1280, height=800, extra_flags=(), preferences=None):
        self.tabs = []
        self.context = None  # the default one
        self.root = self
        self.lock = threading.Lock()
        self.dir = tempfile.mkdtemp(prefix="qxb-chromium-")
        self.profile = os.path.join(self.dir, "profile")
        self.downloads = os.path.join(self.dir, "downloads")
        os.makedirs(self.downloads)
        env = dict(os.environ, TMPDIR=self.dir)
        if preferences:  # the profile's settings, as a player would have set them
            os.makedirs(os.path.join(self.profile, "Default"))
            with open(os.path.join(self.profile, "Default", "Preferences"), "w") as f:
                json.dump(preferences, f)
        self.process = subprocess.Popen(
            [CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--autoplay-policy=no-user-gesture-required", "--remote-allow-origins=*",
             "--remote-debugging-port=0", f"--user-data-dir={self.profile}",
             f"--window-size={width},{height}", *extra_flags, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not (os.path.exists(port_file) and open(port_file).read().count("\n") >= 1):
            if time.time() > deadline or self.process.poll() is not None:
                self.close()
                raise Failure("chromium did not open its DevTools port")
            time.sleep(0.05)
        self.port = int(open(port_file).read().split("\n")[0])
        pages = []
        while not pages:
            pages = self._pages()
            if not pages:
                time.sleep(0.05)
        self._attach(pages[0]["webSocketDebuggerUrl"])
        # The browser's own connection: contexts and permissions are made there.
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/version") as answer:
            endpoint = json.load(answer)["webSocketDebuggerUrl"]
        self.control = object.__new__(Browser)
        self.control.socket = websocket.create_connection(endpoint, suppress_origin=True, timeout=60)
        self.control.next_id = 0
        self.control.events = []

    def _pages(self):
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list") as answer:
            return [t for t in json.load(answer) if t["type"] == "page"]

    def _attach(self, url):
        self.socket = websocket.create_connection(url, suppress_origin=True, timeout=60)
        self.next_id = 0
        self.events = []
        self.call("Page.enable")
        self.call("Runtime.enable")
        context = {"browserContextId": self.context} if self.context else {}
        self.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=self.downloads,
                  eventsEnabled=True, **context)
        if self.context:
            # Its window is one of many: the page behaves as the focused one.
            self.call("Emulation.setFocusEmulationEnabled", enabled=True)

    def _open_tab(self, context, size, own):
        """A new page in `context` (None: the default one), of `size` (width,
        height) where given; `own`: its context goes when it closes."""
        root = self.root
        params = {"url": "about:blank"}
        if context:
            params["browserContextId"] = context
        if size:
            params["width"], params["height"] = size
        with root.lock:
            target = root.control.call("Target.createTarget", **params)["targetId"]
        tab = object.__new__(Browser)
        tab.process = None
        tab.dir = tempfile.mkdtemp(prefix="qxb-context-") if own else None
        tab.profile = None
        tab.downloads = tab.dir if own else self.downloads
        tab.port = self.port
        tab.tabs = []
        tab.context = context
        tab.root = root
        tab.own_context = own
        tab.lock = threading.Lock()
        url = next(t["webSocketDebuggerUrl"] for t in self._pages() if t["id"] == target)
        tab._attach(url)
        if not own:
            self.tabs.append(tab)
        return tab

    def new_tab(self):
        """Another tab of the same browser and context (same storage)."""
        return self._open_tab(self.context, None, False)

    def new_context(self, width=1280, height=800):
        """A tab of `width` x `height` in a browser context of its own (the
        storage of a fresh profile); closing the tab disposes of the context."""
        with self.root.lock:
            context = self.root.control.call("Target.createBrowserContext")["browserContextId"]
        return self._open_tab(context, (width, height), True)

    def grant(self, permissions):
        """Grants the page's origin `permissions` in this tab's context."""
        context = {"browserContextId": self.context} if self.context else {}
        with self.root.lock:
            self.root.control.call("Browser.grantPermissions", permissions=permissions, **context)

    def close(self):
        for tab in self.tabs:
            tab.close()
        for connection in (self, getattr(self, "control", None)):
            try:
                connection.socket.close()
            except Exception:
                pass
        if self.process is None:
            if getattr(self, "own_context", False):
                with self.root.lock:
                    try:
                        self.root.control.call("Target.disposeBrowserContext", browserContextId=self.context)
                    except Failure:
                        pass  # the browser is gone
                shutil.rmtree(self.dir, ignore_errors=True)
            return
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.dir, ignore_errors=True)

    def call(self, method, **params):
        self.next_id += 1
        me = self.next_id
        self.socket.send(json.dumps({"id": me, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == me:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)
                # A page that asks before it is left (a game in progress)
                # is left: the tests navigate and reload as they please.
                if message["method"] == "Page.javascriptDialogOpening":
                    self.next_id += 1
                    self.socket.send(json.dumps({"id": self.next_id, "method": "Page.handleJavaScriptDialog",
                                                 "params": {"accept": True}}))

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def reload(self):
        self.call("Page.reload", ignoreCache=False)

    def wait_until(self, expression, seconds=30, what=None):
        deadline = time.time() + seconds
        while True:
            try:
                if self.evaluate(expression):
                    return
            except Failure:
                pass  # the page is still loading
            if time.time() > deadline:
                raise Failure(f"waited {seconds}s for {what or expression}\n--- screen ---\n{self.screen()}")
            time.sleep(0.01)

    # --- the game's side ---

    def screen(self):
        try:
            return self.evaluate("window.qxb ? qxb.screenText() : ''") or ""
        except Failure:
            return ""

    def wait_idle(self, seconds=30):
        self.wait_until("window.qxb && qxb.idle()", seconds, "the game to wait for a key")

    def wait_text(self, text, seconds=30):
        self.wait_until(f"window.qxb && qxb.screenText().includes({json.dumps(text)})", seconds,
                        f'"{text}" on the screen')

    def expect_text(self, text, what="the screen"):
        if text not in self.screen():
            raise Failure(f'{what} does not show "{text}"\n--- screen ---\n{self.screen()}')

    # --- keys ---

    SPECIAL = {
        "Enter": ("Enter", 13, "\r"), "Backspace": ("Backspace", 8, ""), "Tab": ("Tab", 9, ""),
        "Escape": ("Escape", 27, ""), "ArrowLeft": ("ArrowLeft", 37, ""), "ArrowUp": ("ArrowUp", 38, ""),
        "ArrowRight": ("ArrowRight", 39, ""), "ArrowDown": ("ArrowDown", 40, ""),
        "Home": ("Home", 36, ""), "End": ("End", 35, ""), "Delete": ("Delete", 46, ""),
        "Insert": ("Insert", 45, ""),
        **{f"F{n}": (f"F{n}", 111 + n, "") for n in range(1, 13)},
    }
    MODIFIERS = {"Alt": 1, "Ctrl": 2, "Meta": 4, "Shift": 8}

    def press(self, name, modifiers=()):
        """Presses a named key (Enter, F1, ...) or a one-character key."""
        mask = sum(self.MODIFIERS[m] for m in modifiers)
        if name in self.SPECIAL:
            code, vk, text = self.SPECIAL[name]
            key = name
        else:
            key = name
            text = "" if mask & 2 else name
            if name.isascii() and name.isalpha():
                code, vk = f"Key{name.upper()}", ord(name.upper())
            elif name.isascii() and name.isdigit():
                code, vk = f"Digit{name}", ord(name)
            elif name == " ":
                code, vk = "Space", 32
            else:
                code, vk = "", 0
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": vk, "modifiers": mask}
        if text:
            down["text"] = text
        self.call("Input.dispatchKeyEvent", **down)
        self.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code, windowsVirtualKeyCode=vk,
                  modifiers=mask)

    def type_text(self, text):
        for ch in text:
            self.press(ch)
