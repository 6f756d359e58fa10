#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web build in headless Chromium: the folder served on 127.0.0.1, the page driven through
the DevTools protocol (mouse and touch input the page takes as the player's own), the game read
through the trace that ?trace writes, and the screens compared with the screen references.

    run_web.py --folder DIR --compare PROGRAM --artefacts DIR [CHECK...]
"""

import contextlib
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "drivers"))
import velmora_driver as vd  # noqa: E402  places, trace, waits, walks

from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REFERENCES = os.path.join(HERE, "..", "screens", "references")

# Places on the canvas beside the ones the desktop checks use.
MENU_CREDITS = (4 + 299, 688 + 38)  # Menu.Image2, 598 x 77: the credits
ABOUT_ADDRESS = ((1024 - 380) // 2 + 5 + 64, (768 - 464) // 2 + 350 + 28)  # about.Picture2
MAP_ATTACK = (792 + 140 + 10, 68 + 133 + 12)  # Hra.utok, whose tooltip names the attack

# The page lays text out without HarfBuzz (as the Windows build does), so a line of text ends a
# few pixels earlier than on the desktop, whose SDL_ttf shapes with it: on Menu 1,500 to 3,750
# pixels change clearly, all on letters, and the worst 16x16 block by up to 82. Pictures and
# places match.
# So the check allows 1.5 % of the canvas to change and any block to change; a missing or
# swapped picture (a 194x306 one is 59,000 pixels) or another screen still fails it.
WEB_CHANGED_PIXELS = 12000
WEB_BLOCK_MEAN = 2550


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


@contextlib.contextmanager
def served(folder, slow=None, seconds=0):
    """The folder on 127.0.0.1; with slow, that one file held back for seconds."""
    port = free_port()
    if slow is None:
        command = [sys.executable, "-m", "http.server", "--bind", "127.0.0.1", "--directory",
                   folder, str(port)]
    else:
        command = [sys.executable, os.path.join(HERE, "slow_server.py"), "--directory", folder,
                   "--port", str(port), "--slow", slow, "--seconds", str(seconds)]
    proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        def listening():
            with socket.socket() as s:
                return s.connect_ex(("127.0.0.1", port)) == 0
        vd.poll(listening, 10)
        yield Server(proc, port)
    finally:
        if proc.poll() is None:
            proc.terminate()
            proc.wait()


class Server:
    def __init__(self, proc, port):
        self.proc = proc
        self.port = port
        self.base = "http://127.0.0.1:%d/" % port

    def stop(self):
        self.proc.terminate()
        self.proc.wait()


@contextlib.contextmanager
def chromium(profile=None, extra=()):
    own = profile is None
    profile = profile or tempfile.mkdtemp(prefix="velmora-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--use-gl=swiftshader",
                 "--enable-unsafe-swiftshader", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-quic", "--window-size=1024,768",
                 "--user-data-dir=" + profile, *extra):
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        # The viewport is the game's canvas, one CSS pixel to one canvas pixel.
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 1024, "height": 768, "deviceScaleFactor": 1,
                                "mobile": False})
        yield Page(driver)
    finally:
        driver.quit()
        if own:
            shutil.rmtree(profile, ignore_errors=True)


class Page(vd.Session):
    """The game's page in Chromium, clicked through the DevTools protocol."""

    def __init__(self, driver):
        self.driver = driver

    def open(self, url):
        self.driver.get(url)

    def js(self, script):
        return self.driver.execute_script(script)

    def failure_text(self, seconds):
        """The words of the page's error panel, once it shows."""
        return self.wait_until(lambda: self.js(
            "const f = document.getElementById('failure');"
            "return f && !f.hidden && document.getElementById('failure-text').textContent"),
            seconds, "the error in the page")

    def lines(self):
        return self.js("return window.velmoraTrace || []")

    def play(self, base):
        """The game at that address, traced, once its first frame is drawn."""
        self.open(base + "?trace")
        self.first_frame()

    def first_frame(self, seconds=60):
        return self.wait_until(lambda: self.js("return window.velmoraFirstFrame"), seconds,
                         "the first frame")

    def mouse(self, kind, x, y, buttons=0):
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": kind, "x": x, "y": y, "button": "left" if kind != "mouseMoved" else "none",
            "buttons": buttons, "clickCount": 1})

    def ready(self, seconds):
        time.sleep(0.3)

    def click(self, x, y):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y, 1)
        self.mouse("mouseReleased", x, y)
        time.sleep(0.05)

    def touch(self, kind, points):
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y} for x, y in points]})

    def tap(self, x, y, hold=0.0):
        self.touch("touchStart", [(x, y)])
        if hold:
            time.sleep(hold)
        self.touch("touchEnd", [])
        time.sleep(0.05)

    def type(self, text):
        """Typed on a keyboard: a key press per letter, the letter in its keypress."""
        for ch in text:
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent",
                                        {"type": "keyDown", "text": ch, "key": ch})
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyUp", "key": ch})

    def alt_enter(self):
        """Alt+Enter, the full-screen key, as a keyboard sends it: Alt held, Enter pressed."""
        alt = {"key": "Alt", "code": "AltLeft", "windowsVirtualKeyCode": 18}
        enter = {"key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13, "modifiers": 1}
        for kind, key in (("rawKeyDown", alt), ("rawKeyDown", enter), ("keyUp", enter),
                          ("keyUp", alt)):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(key, type=kind))

    def insert(self, text):
        """What a touch keyboard hands the focused field: text, without key events."""
        self.driver.execute_cdp_cmd("Input.insertText", {"text": text})

    def screenshot(self, artefacts, name):
        path = os.path.join(artefacts, name)
        self.driver.save_screenshot(path)
        return path


def compare(args, reference, shot):
    """The screen pictures' own comparison, with the web's tolerance."""
    out = subprocess.run([args.compare, os.path.join(REFERENCES, reference), shot,
                          str(WEB_CHANGED_PIXELS), str(WEB_BLOCK_MEAN)],
                         capture_output=True, text=True)
    if out.returncode != 0:
        vd.fail("%s differs from %s: %s" % (shot, reference, out.stdout.strip() +
                                                  out.stderr.strip()))
    return out.stdout.strip()


def create_hero(page, name):
    def enter_name():
        time.sleep(0.2)
        page.type(name)
        page.wait_for(lambda l: vd.last_text(l, vd.NAME_BOX) == name, 5, "the typed name " + name)
    vd.create_hero(page, enter_name)


def pointer_off(page):
    """The pointer off every control, so that no hover colours the screenshot."""
    page.mouse("mouseMoved", 1023, 767)
    time.sleep(0.2)


def journey(args, server):
    """Ne, the intro with its cue, Menu (class, typed name, sword), the story, the map and one
    won fight, read from the trace; Menu and the map against their references."""
    with chromium() as page:
        page.play(server.base)
        # The game's window is the page: the page's own title stays.
        with open(os.path.join(args.folder, "index.html"), encoding="utf-8") as f:
            title = re.search(r"<title>(.*)</title>", f.read()).group(1)
        if page.js("return document.title") != title:
            vd.fail("the page's title became " + repr(page.js("return document.title")))
        lines = vd.reach_menu(page)
        if not vd.cued(lines, "sound/intro.dat"):
            vd.fail("no intro cue after the answer")
        # The cue is heard: the sound device is open on Web Audio, woken by the click.
        sound = page.js("const s = window.Module.SDL2;"
                        "return s && s.audioContext ? s.audioContext.state : 'no device'")
        if sound != "running":
            vd.fail("the sound after the answer: " + sound)
        time.sleep(0.3)
        pointer_off(page)
        results = [compare(args, "menu.jpg", page.screenshot(args.artefacts, "web-menu.png"))]
        create_hero(page, "Bořek")
        pointer_off(page)
        time.sleep(0.1)
        results.append(compare(args, "hra.jpg", page.screenshot(args.artefacts, "web-hra.png")))

        # The fight's reference is drawn at another place with other equipment: this first fight
        # is kept as a screenshot to look at, and read from the trace.
        def shoot(name):
            pointer_off(page)
            page.screenshot(args.artefacts, "web-%s.png" % name)
        vd.win_first_fight(page, shoot)
        # "Konec" on the map ends the game: a calm page, not a frozen canvas.
        time.sleep(0.6)
        page.click(*vd.MAP_QUIT)
        ended = page.wait_until(lambda: page.js(
            "const e = document.getElementById('ended');"
            "return e && !e.hidden && e.textContent.replace(/\\s+/g, ' ').trim()"),
            10, "the page that says the game has ended")
        if "Hra skončila" not in ended or not vd.events(page.lines(), "end"):
            vd.fail("the end: the page says %r" % ended)
        page.screenshot(args.artefacts, "web-ended.png")
        return "Ne, intro cue, Menu, story, map, a won fight, Konec (%d trace lines); %s" % (
            len(page.lines()), "; ".join(results))


def full_screen(args, server):
    """Ano asks the browser for full screen within its click; the game goes on."""
    with chromium() as page:
        page.play(server.base)
        lines = vd.reach_menu(page, vd.YES_ANSWER)
        full = page.wait_until(lambda: page.js("return document.fullscreenElement !== null"), 5,
                               "full screen")
        shown = vd.events(lines, "display")
        # Alt+Enter leaves full screen and enters it again, as on the desktop.
        page.alt_enter()
        page.wait_until(lambda: page.js("return document.fullscreenElement === null"), 5,
                        "full screen left by Alt+Enter")
        time.sleep(0.3)
        page.alt_enter()
        page.wait_until(lambda: page.js("return document.fullscreenElement !== null"), 5,
                        "full screen again by Alt+Enter")
        # What Esc does: the browser leaves full screen, and the game goes on in the page.
        page.js("document.exitFullscreen()")
        page.wait_until(lambda: page.js("return document.fullscreenElement === null"), 5,
                        "full screen left")
        time.sleep(0.3)
        create_hero(page, "Esc")
        return ("fullscreenElement set (%s); %s; Alt+Enter left it and entered it again; left "
                "as Esc does, and the hero made after it"
                % (full, "; ".join(shown) or "no display line"))


def address(args, server):
    """The address on the credits opens in a second tab, without access back to the game."""
    with chromium() as page:
        page.play(server.base)
        vd.reach_menu(page)
        page.click(*MENU_CREDITS)
        page.wait_for(lambda l: vd.stack_of(l)[-1:] == ["about"], 10, "the credits")
        time.sleep(0.3)
        page.click(*ABOUT_ADDRESS)
        lines = page.wait_for(lambda l: vd.events(l, "open"), 5, "the open line")
        opened = vd.events(lines, "open")[0].split(" ", 1)[1]  # as the credits name it
        host = opened.split("://")[-1].split("/")[0]
        targets = page.wait_until(lambda: [t for t in page.driver.execute_cdp_cmd(
            "Target.getTargets", {})["targetInfos"] if t["type"] == "page" and
            host in t["url"]], 10, "a second tab at " + opened)
        if len(page.driver.window_handles) != 2:
            vd.fail("%d tabs, not 2" % len(page.driver.window_handles))
        game_url = page.driver.current_url
        if not game_url.startswith(server.base):
            vd.fail("the game's tab moved to " + game_url)
        return "second tab at %s; the game's tab stays at %s" % (targets[0]["url"], game_url)


def touch(args, server):
    """A tap is a click, a held touch shows a tooltip, and the name comes from the keyboard."""
    with chromium() as page:
        page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": True, "maxTouchPoints": 5})
        page.play(server.base)
        vd.reach_menu(page, click=page.tap)

        def enter_name():
            focused = page.wait_until(lambda: page.js(
                "return document.activeElement && document.activeElement.id === 'keyboard'"), 3,
                "the hidden field focused for the on-screen keyboard")
            page.insert("Říša")
            page.wait_for(lambda l: vd.last_text(l, vd.NAME_BOX) == "Říša", 5,
                          "the name typed on the touch keyboard")
            return focused
        focused = vd.create_hero(page, enter_name, click=page.tap)
        time.sleep(0.3)
        before = page.screenshot(args.artefacts, "web-touch-before.png")
        page.touch("touchStart", [MAP_ATTACK])
        time.sleep(1.2)
        held = page.screenshot(args.artefacts, "web-touch-tooltip.png")
        page.touch("touchEnd", [])
        changed = changed_pixels(before, held, MAP_ATTACK)
        if changed < 50:
            vd.fail("a held touch showed no tooltip (%d pixels changed)" % changed)
        page.tap(*vd.MAP_PLACE)
        page.wait_for(lambda l: vd.time_of(l, "show", "cesta") is not None, 10,
                      "the journey after a tapped place")
        return "tapped Ne, Menu and a place; hidden field focused (%s); held touch changed %d " \
               "pixels near the attack label" % (focused, changed)


def changed_pixels(a, b, around):
    """How many pixels differ between two screenshots within 150 px of a point."""
    x, y = around
    box = "300x200+%d+%d" % (max(0, x - 150), max(0, y - 100))
    out = subprocess.run(["compare", "-metric", "AE", "-fuzz", "10%",
                          "(", a, "-crop", box, ")", "(", b, "-crop", box, ")", "null:"],
                         capture_output=True, text=True)
    try:
        return int(float(out.stderr.split()[0]))
    except (ValueError, IndexError):
        vd.fail("cannot compare screenshots: " + out.stderr)


def crisp(args, server):
    """At a device pixel ratio of 2 the canvas holds two pixels for each CSS pixel."""
    with chromium() as page:
        page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 800, "height": 600, "deviceScaleFactor": 2,
                                     "mobile": False})
        page.open(server.base)
        page.first_frame()
        size = page.wait_until(lambda: page.js(
            "const c = document.getElementById('canvas');"
            "return c.width === 2 * c.clientWidth && c.height === 2 * c.clientHeight"
            " && [c.width, c.height, c.clientWidth, c.clientHeight]"), 5,
            "a canvas of 1600x1200 pixels for 800x600 CSS pixels")
        page.screenshot(args.artefacts, "web-ratio-2.png")
        return "canvas %dx%d for %dx%d CSS pixels" % tuple(size)


def no_webassembly(args, server):
    """A browser without WebAssembly gets words, not a blank page."""
    with chromium() as page:
        page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": "delete window.WebAssembly;"})
        page.open(server.base)
        text = page.failure_text(10)
        if "WebAssembly" not in text:
            vd.fail("the page says %r" % text)
        return "the page says: " + text


def no_webgl(args, server):
    """Where no WebGL context can be made the game draws with SDL's software renderer."""
    with chromium(extra=("--disable-3d-apis",)) as page:
        page.open(server.base + "?trace")
        if page.js("return !!document.createElement('canvas').getContext('webgl')"):
            vd.fail("WebGL is still there: nothing was tried")
        page.first_frame()
        vd.reach_menu(page)
        page.screenshot(args.artefacts, "web-no-webgl.png")
        return "no WebGL; drawn in software, Menu reached"


def broken_downloads(args, server):
    """A download that is missing or cut short: the page says so in words, naming the file."""
    def missing(path):
        os.remove(path)

    def cut_short(path):
        with open(path, "r+b") as f:
            f.truncate(os.path.getsize(path) // 2)

    cases = [("velmora.data", missing, "nepodařilo stáhnout"),
             ("velmora.wasm", cut_short, "dorazil jen zčásti"),
             ("velmora.data", cut_short, "dorazil jen zčásti"),
             ("velmora-rest.data", cut_short, "dorazil jen zčásti")]
    said = []
    for name, breaking, words in cases:
        folder = tempfile.mkdtemp(prefix="velmora-web-broken-")
        try:
            broken = os.path.join(folder, "web")
            shutil.copytree(args.folder, broken)
            breaking(os.path.join(broken, name))
            with served(broken) as other, chromium() as page:
                page.open(other.base)
                text = page.failure_text(30)
                if name not in text or words not in text:
                    vd.fail("%s %s: the page says %r" % (name, breaking.__name__, text))
                page.screenshot(args.artefacts, "web-%s-%s.png" % (breaking.__name__, name))
                said.append(text)
        finally:
            shutil.rmtree(folder, ignore_errors=True)
    return "the page says: " + " / ".join(said)


def slow_rest(args, server):
    """The data the first screen does not read comes late: the dialog shows without it, the
    pointer crossing the canvas and the answer given meanwhile are taken once it is in, with a
    line at the top saying what is awaited, and nothing the rest holds is looked for before."""
    with served(args.folder, slow="velmora-rest.data", seconds=4) as own, chromium() as page:
        page.play(own.base)
        for x, y in ((500, 400), (1030, 800), (500, 400)):  # onto the canvas, off it, back
            page.mouse("mouseMoved", x, y)
            time.sleep(0.1)
        said = {}

        def meanwhile():
            said["waiting"] = page.js("const w = document.getElementById('waiting');"
                                      "return !w.hidden && w.textContent")
            said["intro"] = vd.time_of(page.lines(), "show", "Intro")

        lines = vd.reach_menu(page, answered=meanwhile)
        if not said["waiting"] or "Načítám hru" not in said["waiting"]:
            vd.fail("no line about the data awaited after the answer: %r" % said["waiting"])
        if said["intro"] is not None:
            vd.fail("the intro began before its data was in")
        if not vd.cued(lines, "sound/intro.dat"):
            vd.fail("no intro cue after the held answer")
        if not page.js("return document.getElementById('waiting').hidden"):
            vd.fail("the line about the data stayed")
        missing = [l["message"] for l in page.driver.get_log("browser")
                   if "velmora: cannot use" in l["message"]]
        if missing:
            vd.fail("looked for before the data was in: " + missing[0])
        return ("answered before the rest of the data: %r shown, then the intro and Menu"
                % said["waiting"])


def offline(args, server):
    """After one visit a reload with the server gone still reaches Menu."""
    folder = tempfile.mkdtemp(prefix="velmora-web-offline-")
    profile = tempfile.mkdtemp(prefix="velmora-chromium-")
    try:
        shutil.copytree(args.folder, os.path.join(folder, "web"))
        with served(os.path.join(folder, "web")) as own, chromium(profile) as page:
            page.play(own.base)
            # Kept: the page by the worker, the program and the data by the page itself.
            page.wait_until(lambda: page.driver.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "navigator.serviceWorker.ready.then(() => Promise.all("
                "['./', 'velmora-page.js', 'velmora.js', 'velmora.wasm', 'velmora.data',"
                " 'velmora-rest.data']"
                ".map(f => caches.match(f)))).then(r => done(r.every(Boolean)))"),
                30, "every file in the service worker's cache")
            time.sleep(1.0)
            own.stop()
            page.play(own.base)
            vd.reach_menu(page)
            return "reloaded with the server stopped and reached Menu"
    finally:
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(profile, ignore_errors=True)


CHECKS = {"journey": journey, "full-screen": full_screen, "address": address, "touch": touch,
          "crisp": crisp, "no-webassembly": no_webassembly, "no-webgl": no_webgl,
          "broken-downloads": broken_downloads, "slow-rest": slow_rest, "offline": offline}


def main():
    parser = vd.command_line(CHECKS)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--compare", required=True)
    args = parser.parse_args()
    if not args.artefacts:
        parser.error("--artefacts is needed: the screenshots are compared from there")
    os.makedirs(args.artefacts, exist_ok=True)
    with served(args.folder) as server:
        return vd.run_checks("web", CHECKS, args, server)


if __name__ == "__main__":
    sys.exit(main())
