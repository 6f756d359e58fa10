# SPDX-License-Identifier: GPL-3.0-or-later
"""What the drivers of the real game share, whichever platform runs it: the places they click on
the 1024x768 canvas, the trace read back, waiting on it, the walks every driver takes (the
resolution dialog to Menu, a hero, a won fight), the X server's windows, clicks and screenshots,
and the runner that reports each check.

A driver brings its start-up and a session: lines() (the trace so far), click(x, y), ready()
(waits until the window takes input) and, from Session, wait_for() and settle()."""

import argparse
import os
import shutil
import subprocess
import tempfile
import time
import traceback

CANVAS_W, CANVAS_H = 1024, 768
START_W, START_H = 350, 249
# start.Label4, "Ne, nechat tohle rozlišení": 43, 175, 261 x 33 on the dialog.
NO_ANSWER = ((CANVAS_W - START_W) // 2 + 43 + 130, (CANVAS_H - START_H) // 2 + 175 + 16)
# start.Label3, "Ano, změnit na 1024*768": 33, 135, 286 x 31 on the dialog (canvas pixels).
YES_ANSWER = ((CANVAS_W - START_W) // 2 + 33 + 143, (CANVAS_H - START_H) // 2 + 135 + 15)
# Full-canvas screens sit at 0, 0.
MENU_WARRIOR = (212 + 30, 12 + 12)      # Menu.valecnik, a label at 212, 12
MENU_NAME = (788 + 88, 120 + 13)        # Menu.Jmenopostavy, 176 x 26
MENU_SWORD = (420 + 97, 360 + 153)      # Menu.mec2, 194 x 306
MENU_ACCEPT = (929 + 44, 708 + 28)      # Menu.Image1, 89 x 57
STORY_ON = (901 + 46, 670 + 30)         # Pribeh.Image1, 93 x 61
MAP_QUIT = (976 + 18, 744 + 10)         # Hra.Label1, "Konec"
MENU_QUIT = (974 + 20, 1 + 10)          # Menu.Label5, "Konec"
# Map hotspot of "Pevnost - Kladivo na temné" (Image9, 308, 480, 73 x 77 on the map at 20, 40):
# the weakest mogbul.
MAP_PLACE = (20 + 308 + 36, 40 + 480 + 38)
FIGHT_KICK = ((CANVAS_W - 852) // 2 + 767 + 18, (CANVAS_H - 687) // 2 + 539 + 12)  # boj.kop
INFO_OK = (972 + 20, 736 + 12)          # info.ok, 41 x 25
ERROR_OK = ((CANVAS_W - 330) // 2 + 141 + 22, (CANVAS_H - 213) // 2 + 178 + 15)  # error.ok
LEVEL_ATTACK = ((CANVAS_W - 290) // 2 + 15 + 34, (CANVAS_H - 242) // 2 + 145 + 33)  # oknolevel
# A point inside each of Menu's class pictures (picvalecnik at 35, 115, 353 x 554, biovalecnik
# at 400, 115, 207 x 177) away from a placeholder's caption, and the placeholder's fill.
PLACEHOLDER_POINTS = ((35 + 200, 115 + 300), (400 + 150, 115 + 120))
PLACEHOLDER_FILL = (38, 30, 24)
MENU_STACK = ["start", "Hra", "Menu"]
NAME_BOX = "Menu.Jmenopostavy"
# What the name box refuses: characters its face cannot draw and invisible format characters.
NAME_REFUSED = {"\U0001F451", "\U0001F409", "\u202e", "\u200d", "\ufeff"}


class Failed(Exception):
    """A check saw the game do something else than it must."""


def fail(message):
    raise Failed(message)


# The trace: one line per event, "<ms> <verb> <name> [<more>]".

def read_trace(path):
    try:
        with open(path, encoding="utf-8") as f:
            return [line.rstrip("\n") for line in f]
    except FileNotFoundError:
        return []


def stack_of(lines):
    """The screens shown, bottom first."""
    stack = []
    for line in lines:
        parts = line.split(" ")
        if len(parts) < 3:
            continue
        verb, name = parts[1], parts[2]
        if verb == "show":
            if name in stack:
                stack.remove(name)
            stack.append(name)
        elif verb in ("hide", "unload") and name in stack:
            stack.remove(name)
    return stack


def time_of(lines, verb, name):
    """The time of the first `verb name` line, or None."""
    for line in lines:
        parts = line.split(" ")
        if len(parts) >= 3 and parts[1] == verb and parts[2] == name:
            return int(parts[0])
    return None


def events(lines, verb):
    """The `verb ...` lines without their time."""
    return [line.split(" ", 1)[1] for line in lines if line.split(" ")[1:2] == [verb]]


def ended(lines):
    """Whether the trace closes with the program's own end."""
    return bool(lines) and lines[-1].split(" ", 1)[1:] == ["end"]


def last_text(lines, screen_control):
    """The last text the control showed, or None."""
    value = None
    prefix = "text " + screen_control + " "
    for line in lines:
        rest = line.split(" ", 1)[1] if " " in line else ""
        if rest.startswith(prefix):
            value = rest[len(prefix):]
        elif rest == prefix.rstrip(" "):
            value = ""
    return value


def cued(lines, *cues):
    """Whether the trace has one of these cues played."""
    return any(line.split(" ")[1:3] in [["cue", c] for c in cues] for line in lines)


# Waiting.

def poll(probe, seconds, step=0.05):
    """probe()'s first true value within the time, or None."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(step)
    return None


class Session:
    """The waits every session has on top of its lines()."""

    def wait_until(self, probe, seconds, what):
        """probe()'s first true value; fails, naming `what`, when the time runs out."""
        value = poll(probe, seconds)
        if not value:
            fail("%s not within %d s; trace so far:\n%s" % (what, seconds,
                                                            "\n".join(self.lines()[-40:])))
        return value

    def wait_for(self, predicate, seconds, what):
        """The trace once the predicate holds for it."""
        return self.wait_until(lambda: self.holds(predicate), seconds, what)

    def holds(self, predicate):
        """The trace when the predicate holds for it, else None."""
        lines = self.lines()
        if predicate(lines):
            return lines
        self.check_alive()
        return None

    def check_alive(self):
        """Fails when the program is gone; a session that cannot tell does nothing."""

    def settle(self, seconds=0.5):
        """Waits until the trace has not grown for a while: the game has taken all input."""
        last, still_since = None, time.monotonic()
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            n = len(self.lines())
            if n != last:
                last, still_since = n, time.monotonic()
            elif time.monotonic() - still_since >= seconds:
                return
            time.sleep(0.05)


# The walks through the game.

def reach_menu(session, answer=NO_ANSWER, click=None, answered=None, seconds=30, intro_ms=None):
    """The resolution dialog answered, the intro played to its end and Menu on top; answered()
    is called right after the click; intro_ms, (least, most), bounds the intro's hold."""
    session.wait_for(lambda l: time_of(l, "show", "start") is not None, seconds,
                     "the resolution dialog")
    session.ready(seconds)
    (click or session.click)(*answer)
    if answered:
        answered()
    lines = session.wait_for(lambda l: time_of(l, "unload", "Intro") is not None, seconds,
                             "the intro's end")
    if intro_ms:
        answered_at, closed = time_of(lines, "load", "Hra"), time_of(lines, "unload", "Intro")
        if answered_at is None:
            fail("the click never loaded Hra:\n" + "\n".join(lines))
        if not intro_ms[0] <= closed - answered_at <= intro_ms[1]:
            fail("Intro closed %d ms after the answer, not about %d" % (closed - answered_at,
                                                                       intro_ms[0]))
    time.sleep(0.5)
    lines = session.lines()
    if stack_of(lines) != MENU_STACK:
        fail("stack is %s, not start, Hra, Menu" % stack_of(lines))
    return lines


def create_hero(session, enter_name, click=None, seconds=20):
    """On Menu: the warrior, the name box clicked and filled by enter_name(), the sword,
    accepted; then the story closed. Returns what enter_name() returned."""
    click = click or session.click
    click(*MENU_WARRIOR)
    click(*MENU_NAME)
    entered = enter_name()
    click(*MENU_SWORD)
    click(*MENU_ACCEPT)
    session.wait_for(lambda l: stack_of(l)[-1:] == ["Pribeh"], seconds, "the story")
    session.settle()
    click(*STORY_ON)
    session.wait_for(lambda l: stack_of(l)[-1:] == ["Hra"], seconds, "the map")
    return entered


def win_first_fight(session, shoot=lambda name: None):
    """From the map: the journey to the weakest mogbul, kicks until it falls, then the victory
    notice and any level-up window closed again; shoot(name) is called on the fight ("boj") and
    on the notice ("info"). Fixed pauses, not a quiet trace: after a fight the map's
    regeneration writes to it all the time."""
    session.click(*MAP_PLACE)
    session.wait_for(lambda l: time_of(l, "unload", "cesta") is not None, 20, "the journey's end")
    time.sleep(0.5)
    shoot("boj")
    for _ in range(60):
        lines = session.lines()
        if time_of(lines, "unload", "boj") is not None:
            break
        if any(line.endswith("error.nadpis Zemřel jste pane") for line in lines):
            fail("the hero died in the first fight")
        session.click(*FIGHT_KICK)
        time.sleep(1.1)  # one exchange of blows takes 1000 ms
    else:
        fail("the fight did not end:\n" + "\n".join(session.lines()[-30:]))
    if not cued(session.lines(), "sound/win1.dat", "sound/win2.dat"):
        fail("no victory cue after the fight")
    time.sleep(0.5)
    shoot("info")
    session.click(*INFO_OK)
    session.wait_for(lambda l: stack_of(l)[-1:] == ["error"], 10, "the victory notice")
    time.sleep(0.3)
    session.click(*ERROR_OK)
    session.wait_for(lambda l: "error" not in stack_of(l), 10, "the notice closed")
    time.sleep(1.0)  # the map's watcher looks for a level-up every 500 ms
    if stack_of(session.lines())[-1:] == ["oknolevel"]:
        session.click(*LEVEL_ATTACK)
        session.wait_for(lambda l: "oknolevel" not in stack_of(l), 10, "the level window closed")
    time.sleep(0.5)
    return session.lines()


# An X server: windows, clicks and screenshots.

def xdotool(*args):
    return subprocess.run(["xdotool"] + [str(a) for a in args], check=True,
                          capture_output=True, text=True).stdout


def x_window(proc, seconds, *search):
    """The last window `xdotool search` finds with these terms, once there is one."""
    def found():
        if proc.poll() is not None:
            fail("the program exited with status %s before its window showed" % proc.returncode)
        ids = subprocess.run(["xdotool", "search"] + [str(s) for s in search],
                             capture_output=True, text=True).stdout.split()
        return ids[-1] if ids else None
    window = poll(found, seconds, step=0.1)
    if window is None:
        fail("no window (%s) within %d s" % (" ".join(str(s) for s in search), seconds))
    return window


def window_box(window):
    """A window's client area as the X server has it: x, y, width, height on the screen."""
    # xwininfo, not xdotool: xdotool counts a window manager's frame offset twice.
    out = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True,
                         text=True).stdout
    geo = dict(line.strip().split(": ", 1) for line in out.splitlines() if ": " in line)
    return (int(geo["Absolute upper-left X"]), int(geo["Absolute upper-left Y"]),
            int(geo["Width"]), int(geo["Height"]))


def click(x, y):
    xdotool("mousemove", x, y)
    time.sleep(0.1)
    xdotool("click", 1)


def type_name(session, typed):
    """Types pieces into the name box (clicked before), each in one go once the game has taken
    the one before: xdotool remaps a spare key for every letter outside the keyboard layout, and
    letters remapped in quick succession can reach the window as the wrong key or not at all. A
    single such letter is checked and, when it was lost or garbled, taken back with Backspace
    and typed again. Returns the name the box ended up with."""
    def in_box():
        return last_text(session.lines(), NAME_BOX) or ""

    session.settle()
    for piece in typed:
        before = in_box()
        for _ in range(8):
            xdotool("type", "--delay", "15", "--", piece)
            session.settle(0.3)
            after = in_box()
            if len(piece) != 1 or piece.isascii() or after == before + piece:
                break
            if piece in NAME_REFUSED and after == before:
                break  # the box refuses it, as it should
            for _ in range(max(0, len(after) - len(before))):
                xdotool("key", "BackSpace")
            session.settle(0.3)
        else:
            fail("xdotool could not type %r" % piece)
    session.settle()
    return last_text(session.lines(), NAME_BOX)


def screenshot(artefacts, name):
    """The whole X screen as artefacts/name; None without a folder."""
    if not artefacts:
        return None
    os.makedirs(artefacts, exist_ok=True)
    path = os.path.join(artefacts, name)
    subprocess.run(["import", "-window", "root", path], check=False)
    return path


def pixels(picture, box, colours="rgb"):
    """The raw 8-bit pixels of a box (x, y, w, h) of a picture, as "rgb" or "gray" bytes."""
    x, y, w, h = box
    return subprocess.run(["convert", picture, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                           "-colorspace", "sRGB" if colours == "rgb" else "gray", "-depth", "8",
                           "%s:-" % colours], check=True, capture_output=True).stdout


def pixel(picture, x, y):
    return tuple(pixels(picture, (x, y, 1, 1)))


class GameRun(Session):
    """A program started with a trace file and its stderr kept in a file (a pipe nobody reads
    could fill up and stall it); `prefix` runs it under another program, such as valgrind or
    Wine. Its window is found by the process id."""

    def __init__(self, binary, env, prefix=()):
        self.workdir = tempfile.mkdtemp(prefix="velmora-e2e-")
        self.trace = os.path.join(self.workdir, "trace.txt")
        self.err_path = os.path.join(self.workdir, "stderr.txt")
        self.err_file = open(self.err_path, "w", encoding="utf-8")
        env = dict(env, VELMORA_TRACE=self.trace)
        self.proc = subprocess.Popen(list(prefix) + [binary], env=env, stderr=self.err_file)

    def lines(self):
        return read_trace(self.trace)

    def check_alive(self):
        if self.proc.poll() is not None:
            fail("the game exited early with status %s" % self.proc.returncode)

    def window(self, seconds=20):
        """The game's window once it is on screen: a click sent before that goes to the root
        window and is lost, which a loaded machine or a sanitizer build makes likely."""
        return x_window(self.proc, seconds, "--onlyvisible", "--pid", self.proc.pid)

    def ready(self, seconds):
        self.window(seconds)
        time.sleep(0.5)  # the first frame is up and the window takes input

    @staticmethod
    def click(x, y):
        click(x, y)

    def stderr(self):
        self.err_file.flush()
        with open(self.err_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def wait_exit(self, seconds, after):
        """The exit status once the program ends by itself, after `after` (what should end it)."""
        try:
            return self.proc.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            fail("the program did not end after " + after)

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.err_file.close()
        shutil.rmtree(self.workdir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


# Running checks.

def command_line(checks):
    """What every driver takes: the checks to run, all when none is named, and the folder for
    screenshots; the driver adds its own options."""
    parser = argparse.ArgumentParser()
    parser.add_argument("checks", nargs="*", metavar="CHECK",
                        help="%s; all when none is named" % ", ".join(checks))
    parser.add_argument("--artefacts", default="", help="the folder for screenshots")
    return parser


def run_checks(label, checks, args, *more):
    """Runs the checks args.checks names, each a function of (args, *more) that returns what it
    saw or raises; says "ok" or "FAIL" for each and closes with the count. Returns the exit
    status."""
    passed = failed = 0
    for name in args.checks or checks:
        started = time.monotonic()
        took = lambda: "%s %s (%.1f s)" % (label, name, time.monotonic() - started)  # noqa: E731
        try:
            if name not in checks:
                fail("no such check")
            said = checks[name](args, *more)
            passed += 1
            print("ok: %s: %s" % (took(), said), flush=True)
        except Exception as e:  # noqa: BLE001  every failure is reported, the rest still run
            failed += 1
            if not isinstance(e, Failed):
                traceback.print_exc()
            print("FAIL: %s: %s" % (took(), e), flush=True)
    print("%s: %d passed, %d failed" % (label, passed, failed))
    return 1 if failed else 0
