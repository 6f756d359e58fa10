#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end checks of the real game binary: run under xvfb-run, clicked with xdotool, read
through the trace that VELMORA_TRACE writes."""

import argparse
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

CANVAS_W, CANVAS_H = 1024, 768
START_W, START_H = 350, 249
# start.Label4, "Ne, nechat tohle rozlišení": 43, 175, 261 x 33 on the dialog.
NO_ANSWER = ((CANVAS_W - START_W) // 2 + 43 + 130, (CANVAS_H - START_H) // 2 + 175 + 16)
# start.Label3, "Ano, změnit na 1024*768": 33, 135, 286 x 31 on the dialog (canvas pixels).
YES_ANSWER = ((CANVAS_W - START_W) // 2 + 33 + 143, (CANVAS_H - START_H) // 2 + 135 + 15)

# Full-canvas screens sit at 0, 0 (the window fills the 1024x768 virtual screen).
MENU_WARRIOR = (212 + 30, 12 + 12)      # Menu.valecnik, a label at 212, 12
MENU_NAME = (788 + 88, 120 + 13)        # Menu.Jmenopostavy, 176 x 26
MENU_SWORD = (420 + 97, 360 + 153)      # Menu.mec2, 194 x 306
MENU_ACCEPT = (929 + 44, 708 + 28)      # Menu.Image1, 89 x 57
STORY_ON = (901 + 46, 670 + 30)         # Pribeh.Image1, 93 x 61
MAP_QUIT = (976 + 18, 744 + 10)         # Hra.Label1, "Konec"
MENU_QUIT = (974 + 20, 1 + 10)          # Menu.Label5, "Konec"
# Points a few pixels in from Menu's four corners: bare background there, dark brown, never the
# letterbox's black.
MENU_CORNERS = ((4, 4), (CANVAS_W - 5, 4), (4, CANVAS_H - 5), (CANVAS_W - 5, CANVAS_H - 5))
# Pictures broken on purpose, and a point inside each away from the placeholder's caption.
BROKEN_MISSING = "Menu/picvalecnik.jpg"  # 35, 115, 353 x 554
BROKEN_GARBAGE = "Menu/biovalecnik.jpg"  # 400, 115, 207 x 177
PLACEHOLDER_POINTS = ((35 + 200, 115 + 300), (400 + 150, 115 + 120))
PLACEHOLDER_FILL = (38, 30, 24)
NAME_LIMIT = 14


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def read_trace(path):
    try:
        with open(path, encoding="utf-8") as f:
            return [line.rstrip("\n") for line in f]
    except FileNotFoundError:
        return []


def poll_for(path, predicate, seconds, proc):
    """The trace once the predicate holds for it, or None when the time runs out."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        lines = read_trace(path)
        if predicate(lines):
            return lines
        if proc.poll() is not None:
            fail("the game exited early with status %s" % proc.returncode)
        time.sleep(0.05)
    return None


def wait_for(path, predicate, seconds, proc):
    lines = poll_for(path, predicate, seconds, proc)
    if lines is None:
        fail("timed out; trace so far:\n" + "\n".join(read_trace(path)))
    return lines


def stack_of(lines):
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
    for line in lines:
        parts = line.split(" ")
        if len(parts) >= 3 and parts[1] == verb and parts[2] == name:
            return int(parts[0])
    return None


def shown_window(pid, seconds=20):
    """The id of the game's window once it is on screen: a click sent before that goes to the
    root window and is lost, which a loaded machine or a sanitizer build makes likely."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[-1]
        time.sleep(0.1)
    fail("no window of the game's process")


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.1)
    subprocess.run(["xdotool", "click", "1"], check=True)


class GameRun:
    """The game started with a trace file and its stderr kept in a file (a pipe nobody reads
    could fill up and stall it); `prefix` runs it under another program, such as valgrind."""

    def __init__(self, binary, env, prefix=()):
        self.workdir = tempfile.mkdtemp(prefix="velmora-e2e-")
        self.trace = os.path.join(self.workdir, "trace.txt")
        self.err_path = os.path.join(self.workdir, "stderr.txt")
        self.err_file = open(self.err_path, "w", encoding="utf-8")
        env = dict(env, VELMORA_TRACE=self.trace)
        self.proc = subprocess.Popen(list(prefix) + [binary], env=env, stderr=self.err_file)

    def wait_for(self, predicate, seconds):
        return wait_for(self.trace, predicate, seconds, self.proc)

    def lines(self):
        return read_trace(self.trace)

    def stderr(self):
        self.err_file.flush()
        with open(self.err_path, encoding="utf-8", errors="replace") as f:
            return f.read()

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


def screenshot(artefacts, name):
    if artefacts:
        os.makedirs(artefacts, exist_ok=True)
        path = os.path.join(artefacts, name)
        subprocess.run(["import", "-window", "root", path], check=False)
        return path
    return None


def answer_and_reach_menu(game, timing=True, seconds=20):
    """Answers "no" on the resolution dialog and waits for the intro to close."""
    game.wait_for(lambda l: time_of(l, "show", "start") is not None, seconds)
    shown_window(game.proc.pid, seconds)
    time.sleep(0.5)  # the first frame is up and the window takes input
    click(*NO_ANSWER)
    lines = game.wait_for(lambda l: time_of(l, "unload", "Intro") is not None, seconds)
    answered = time_of(lines, "load", "Hra")
    closed = time_of(lines, "unload", "Intro")
    if answered is None:
        fail("the click never loaded Hra:\n" + "\n".join(lines))
    if timing and not 4500 <= closed - answered <= 4600:
        fail("Intro closed %d ms after the answer, not about 4500" % (closed - answered))
    time.sleep(0.5)
    lines = game.lines()
    if stack_of(lines) != ["start", "Hra", "Menu"]:
        fail("stack is %s, not start, Hra, Menu" % stack_of(lines))
    return lines


def run_to_menu(binary, env, artefacts, shot_name):
    """Starts the game, answers "no" on the resolution dialog and waits for the intro to close."""
    with GameRun(binary, env) as game:
        lines = answer_and_reach_menu(game)
        screenshot(artefacts, shot_name)
        return lines


def startup(args):
    env = dict(os.environ)
    lines = run_to_menu(args.binary, env, args.artefacts, "menu.png")
    print("ok: Intro closed 4500 ms after the answer, Menu on top (%d trace lines)" % len(lines))


def no_sound(args):
    # A data folder with everything but the sounds, and SDL left to find (or not) a device.
    data = tempfile.mkdtemp(prefix="velmora-nosound-")
    try:
        for entry in os.listdir(args.assets):
            if entry != "sound":
                os.symlink(os.path.join(args.assets, entry), os.path.join(data, entry))
        env = dict(os.environ, VELMORA_DATA_DIR=data)
        env.pop("SDL_AUDIODRIVER", None)
        lines = run_to_menu(args.binary, env, args.artefacts, "menu-no-sound.png")
        boxes = [l for l in lines if l.split(" ")[1:2] == ["msgbox"]]
        if boxes:
            fail("a message box came up without sound: %s" % boxes)
        print("ok: no sound folder, Menu reached, no message box")
    finally:
        shutil.rmtree(data, ignore_errors=True)


def no_display(args):
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("SDL_VIDEODRIVER", None)
    proc = subprocess.run([args.binary], env=env, capture_output=True, text=True, timeout=20)
    if proc.returncode != 1:
        fail("exit status %d, not 1" % proc.returncode)
    err = [l for l in proc.stderr.splitlines() if l.strip()]
    if len(err) != 1:
        fail("stderr has %d lines, not one: %r" % (len(err), proc.stderr))
    print("ok: exit 1 with: " + err[0])


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "15", "--", text], check=True)


def last_text(lines, screen_control):
    value = None
    prefix = "text " + screen_control + " "
    for line in lines:
        rest = line.split(" ", 1)[1] if " " in line else ""
        if rest.startswith(prefix):
            value = rest[len(prefix):]
        elif rest == prefix.rstrip(" "):
            value = ""
    return value


def settle(game, seconds=0.5):
    """Waits until the trace has not grown for a while: the game has taken all queued input."""
    last, still_since = None, time.monotonic()
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        n = len(game.lines())
        if n != last:
            last, still_since = n, time.monotonic()
        elif time.monotonic() - still_since >= seconds:
            return
        time.sleep(0.05)


def type_piece(game, piece):
    """Types one piece. A single letter outside the layout is checked and, when xdotool's
    remapping lost or garbled it, taken back with Backspace and typed again."""
    before = last_text(game.lines(), "Menu.Jmenopostavy") or ""
    for _ in range(8):
        type_text(piece)
        settle(game, 0.3)
        after = last_text(game.lines(), "Menu.Jmenopostavy") or ""
        if len(piece) != 1 or piece.isascii() or after == before + piece:
            return
        if piece in REFUSED and after == before:
            return  # the box refuses it, as it should
        for _ in range(max(0, len(after) - len(before))):
            subprocess.run(["xdotool", "key", "BackSpace"], check=True)
        settle(game, 0.3)
    fail("xdotool could not type %r" % piece)


def create_hero(game, typed, seconds=20):
    """On Menu: the warrior, a name typed into the box, the sword, accepted; then the story is
    closed. `typed` is a list of pieces, each typed in one go once the game has taken the one
    before (xdotool remaps a spare key for every letter outside the keyboard layout, and letters
    remapped in quick succession can reach the window as the wrong key or not at all). Returns
    the name the box ended up with."""
    click(*MENU_WARRIOR)
    click(*MENU_NAME)
    settle(game)
    for piece in typed:
        type_piece(game, piece)
    settle(game)
    in_box = last_text(game.lines(), "Menu.Jmenopostavy")
    click(*MENU_SWORD)
    click(*MENU_ACCEPT)
    game.wait_for(lambda l: stack_of(l)[-1:] == ["Pribeh"], seconds)
    settle(game)
    click(*STORY_ON)
    game.wait_for(lambda l: stack_of(l)[-1:] == ["Hra"], seconds)
    return in_box


def pixel(png, x, y):
    out = subprocess.run(["convert", png, "-crop", "1x1+%d+%d" % (x, y), "-depth", "8", "txt:-"],
                         check=True, capture_output=True, text=True).stdout
    # "0,0: (38,30,24)  #261E18  srgb(38,30,24)"
    inside = out.splitlines()[-1].split("(", 1)[1].split(")", 1)[0]
    return tuple(int(float(v)) for v in inside.split(",")[:3])


def bad_pictures(args):
    # A copy of the data with one picture gone and one replaced by garbage, both on Menu.
    data = tempfile.mkdtemp(prefix="velmora-badpics-")
    shots = args.artefacts or data
    try:
        shutil.copytree(args.assets, data, dirs_exist_ok=True)
        os.remove(os.path.join(data, BROKEN_MISSING))
        with open(os.path.join(data, BROKEN_GARBAGE), "wb") as f:
            f.write(b"\xff\xd8\xff\xe0 not really a picture " + bytes(range(256)) * 8)
        env = dict(os.environ, VELMORA_DATA_DIR=data)
        with GameRun(args.binary, env) as game:
            answer_and_reach_menu(game)
            # Hovering the class labels recolours them: Menu is drawn again several times.
            for _ in range(3):
                for point in (MENU_WARRIOR, (240, 55), (240, 88), (600, 40)):
                    subprocess.run(["xdotool", "mousemove", str(point[0]), str(point[1])],
                                   check=True)
                    time.sleep(0.15)
            settle(game)
            shot = screenshot(shots, "menu-bad-pictures.png")
            err = game.stderr()
            if game.proc.poll() is not None:
                fail("the game stopped with status %s" % game.proc.returncode)
        for broken in (BROKEN_MISSING, BROKEN_GARBAGE):
            named = len([l for l in err.splitlines() if os.path.join(data, broken) in l])
            if named != 1:
                fail("%s named %d times on stderr, not once:\n%s" % (broken, named, err))
        others = [l for l in err.splitlines() if "cannot use" in l and
                  BROKEN_MISSING not in l and BROKEN_GARBAGE not in l]
        if others:
            fail("other files were named: %s" % others)
        for x, y in PLACEHOLDER_POINTS:
            got = pixel(shot, x, y)
            if got != PLACEHOLDER_FILL:
                fail("pixel %d,%d is %s, not the placeholder's %s" % (x, y, got, PLACEHOLDER_FILL))
        print("ok: Menu reached with placeholders; each bad picture named once")
    finally:
        shutil.rmtree(data, ignore_errors=True)


# What the name box refuses: characters its face cannot draw and invisible format characters.
REFUSED = {"\U0001F451", "\U0001F409", "\u202e", "\u200d", "\ufeff"}


def typed_name(args):
    # Emoji, a bidi override and a burst far longer than the box takes, through the real window:
    # the emoji and the override never enter the box, and only the start of the burst fits.
    typed = ["\u017d", "ofie", "\U0001F451", "e", "\u202e", "\U0001F409",
             " a velmi dlouhe vlozene jmeno, ktere se do policka nevejde"]
    kept = "".join(piece for piece in typed if piece not in REFUSED)
    expected = kept[:NAME_LIMIT]  # Python strings index code points
    with GameRun(args.binary, dict(os.environ)) as game:
        answer_and_reach_menu(game)
        in_box = create_hero(game, typed)
        settle(game)
        lines = game.lines()
        on_map = last_text(lines, "Hra.jmeno")
        screenshot(args.artefacts, "map-typed-name.png")
        if game.proc.poll() is not None:
            fail("the game stopped with status %s" % game.proc.returncode)
    if on_map is None:
        fail("the map never showed a name:\n" + "\n".join(lines))
    if len(on_map) > NAME_LIMIT:
        fail("the map shows %d code points: %r" % (len(on_map), on_map))
    if on_map != in_box:
        fail("the map shows %r, the box held %r" % (on_map, in_box))
    if on_map != expected:
        fail("the map shows %r, not the first %d code points %r" % (on_map, NAME_LIMIT, expected))
    print("ok: the map shows %r (%d code points)" % (on_map, len(on_map)))


def valgrind(args):
    # Start-up, a hero, the map and "Konec", all under memcheck: no error and no definite leak.
    workdir = tempfile.mkdtemp(prefix="velmora-valgrind-")
    log = os.path.join(workdir, "valgrind.txt")
    prefix = ["valgrind", "--error-exitcode=99", "--leak-check=full",
              "--errors-for-leak-kinds=definite", "--show-leak-kinds=definite",
              "--num-callers=30", "--keep-debuginfo=yes", "--log-file=" + log]
    prefix += os.environ.get("VELMORA_VALGRIND_EXTRA", "").split()
    if args.suppressions:
        prefix.append("--suppressions=" + args.suppressions)
    env = dict(os.environ)
    try:
        with GameRun(args.binary, env, prefix) as game:
            # Everything is many times slower under memcheck: generous waits, and the first
            # click is repeated until the dialog takes it.
            game.wait_for(lambda l: time_of(l, "show", "start") is not None, 120)
            for _ in range(10):
                time.sleep(3)
                click(*NO_ANSWER)
                if poll_for(game.trace, lambda l: time_of(l, "load", "Hra") is not None, 15,
                            game.proc) is not None:
                    break
            game.wait_for(lambda l: time_of(l, "unload", "Intro") is not None, 60)
            settle(game, 2)
            create_hero(game, ["Borivoj"], seconds=60)
            settle(game, 2)
            click(*MAP_QUIT)
            try:
                status = game.proc.wait(timeout=90)
            except subprocess.TimeoutExpired:
                fail("the game did not end after Konec")
            lines = game.lines()
        with open(log, encoding="utf-8", errors="replace") as f:
            report = f.read()
        if args.artefacts:
            os.makedirs(args.artefacts, exist_ok=True)
            shutil.copy(log, os.path.join(args.artefacts, "valgrind.txt"))
        if not lines or lines[-1].split(" ", 1)[1] != "end":
            fail("the trace does not end with the program's end:\n" + "\n".join(lines[-5:]))
        if status != 0:
            fail("exit status %d under valgrind:\n%s" % (status, report))
        summary = [l for l in report.splitlines() if "ERROR SUMMARY" in l or "definitely" in l]
        print("ok: clean under valgrind: " + " / ".join(l.split("== ", 1)[-1] for l in summary))
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def game_window(pid, seconds=20):
    """The game's top-level window as the X server has it: x, y, width, height on the screen."""
    # xwininfo, not xdotool: xdotool counts a window manager's frame offset twice.
    out = subprocess.run(["xwininfo", "-id", shown_window(pid, seconds)], check=True,
                         capture_output=True, text=True).stdout
    geo = dict(line.strip().split(": ", 1) for line in out.splitlines() if ": " in line)
    return (int(geo["Absolute upper-left X"]), int(geo["Absolute upper-left Y"]),
            int(geo["Width"]), int(geo["Height"]))


def canvas_box(window):
    """Where the 1024x768 canvas must be, scaled and centred in the window: x, y, w, h."""
    x, y, w, h = window
    scale = min(w / CANVAS_W, h / CANVAS_H)
    cw, ch = int(CANVAS_W * scale), int(CANVAS_H * scale)
    return x + (w - cw) // 2, y + (h - ch) // 2, cw, ch


def on_screen(box, point):
    x, y, w, h = box
    return x + int((point[0] + 0.5) * w / CANVAS_W), y + int((point[1] + 0.5) * h / CANVAS_H)


def drawn_box(png):
    """The part of the screenshot that is not the black around it: x, y, w, h."""
    out = subprocess.run(["convert", png, "-fuzz", "4%", "-trim", "-format", "%w %h %X %Y",
                          "info:"], check=True, capture_output=True, text=True).stdout.split()
    w, h, x, y = (int(v) for v in out)
    return x, y, w, h


def start_window_manager():
    """Openbox, once it manages the screen; its --startup command runs when it does."""
    marker = tempfile.mktemp(prefix="velmora-wm-")
    wm = subprocess.Popen(["openbox", "--startup", "touch " + marker],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 20
    while not os.path.exists(marker):
        if wm.poll() is not None or time.monotonic() > deadline:
            fail("openbox did not start")
        time.sleep(0.05)
    os.remove(marker)
    return wm


def yes_answer(args):
    # "Ano" on a screen larger than the canvas: with a window manager the window goes full screen
    # and the switch reports success; without one the window keeps its size and the switch reports
    # a refusal. Either way the whole canvas is drawn where the window really is, and "Konec" on
    # Menu ends the program.
    wm = start_window_manager() if args.window_manager == "openbox" else None
    # The trace carries the display's own answer to the request: 0 applied, -1 refused.
    expected = "0" if wm else "-1"
    shot_name = "menu-yes-%s.png" % args.window_manager
    shots = args.artefacts or tempfile.mkdtemp(prefix="velmora-yes-")
    # The exit status is checked: under AddressSanitizer the leak check at exit would make it the
    # desktop libraries' (D-Bus keeps a buffer to the end). Leaks are the valgrind check's business.
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    try:
        with GameRun(args.binary, env) as game:
            game.wait_for(lambda l: time_of(l, "show", "start") is not None, 20)
            time.sleep(0.5)
            click(*on_screen(canvas_box(game_window(game.proc.pid)), YES_ANSWER))
            lines = game.wait_for(lambda l: time_of(l, "unload", "Intro") is not None, 20)
            outcome = [l.split(" ", 1)[1] for l in lines if l.split(" ")[1:2] == ["display"]]
            if outcome != ["display 1024x768 " + expected]:
                fail("the display answered %s, not %s" % (outcome, expected))
            settle(game)
            if stack_of(game.lines()) != ["start", "Hra", "Menu"]:
                fail("stack is %s, not start, Hra, Menu" % stack_of(game.lines()))
            window = game_window(game.proc.pid)
            screen = subprocess.run(["xdotool", "getdisplaygeometry"], check=True,
                                    capture_output=True, text=True).stdout.split()
            full = list(window[2:]) == [int(v) for v in screen]
            if full != (wm is not None):
                fail("the window is %dx%d at %d,%d on a %s screen" % (window[2], window[3],
                                                                    window[0], window[1],
                                                                    "x".join(screen)))
            box = canvas_box(window)
            shot = screenshot(shots, shot_name)
            drawn = drawn_box(shot)
            if any(abs(a - b) > 1 for a, b in zip(drawn, box)):
                fail("the canvas is drawn at %s, not at %s in the window %s" % (drawn, box, window))
            for corner in MENU_CORNERS:
                got = pixel(shot, *on_screen(box, corner))
                want = pixel(os.path.join(args.assets, "Menu", "background.jpg"), *corner)
                if any(abs(a - b) > 8 for a, b in zip(got, want)):
                    fail("Menu's corner %s shows %s, not %s" % (corner, got, want))
            click(*on_screen(box, MENU_QUIT))
            try:
                status = game.proc.wait(timeout=20)
            except subprocess.TimeoutExpired:
                fail("the game did not end after Konec")
            if status != 0 or game.lines()[-1].split(" ", 1)[1] != "end":
                fail("status %d, last trace line %r" % (status, game.lines()[-1]))
        print("ok: %s, %s; canvas %dx%d at %d,%d in the window %dx%d at %d,%d; Konec ended it" %
              (args.window_manager, outcome[0], box[2], box[3], box[0], box[1], window[2],
               window[3], window[0], window[1]))
    finally:
        if wm:
            wm.terminate()
            wm.wait()
        if not args.artefacts:
            shutil.rmtree(shots, ignore_errors=True)


def patched(path, offset, fmt, *values):
    with open(path, "rb") as f:
        data = bytearray(f.read())
    struct.pack_into(fmt, data, offset, *values)
    with open(path, "wb") as f:
        f.write(data)


def bad_data(args):
    # Files that once crashed, hung or ate the machine: a pointer and the icon whose image header
    # claims 30000x60000, a FIFO and /dev/zero as pointers, a cue of 600 MB, and a FIFO as the
    # trace. The game starts, each file is named once, and it stays small.
    data = tempfile.mkdtemp(prefix="velmora-baddata-")
    try:
        shutil.copytree(args.assets, data, dirs_exist_ok=True)
        patched(os.path.join(data, "pointers/screen.cur"), 26, "<ii", 30000, 60000)
        patched(os.path.join(data, "icon/velmora.ico"), 26, "<ii", 30000, 60000)
        for name in ("place", "spell"):
            os.remove(os.path.join(data, "pointers/%s.cur" % name))
        os.mkfifo(os.path.join(data, "pointers/place.cur"))
        os.symlink("/dev/zero", os.path.join(data, "pointers/spell.cur"))
        with open(os.path.join(data, "sound/klik.dat"), "r+b") as f:
            f.truncate(600 * 1000 * 1000)  # a hole: no disk is spent
        bad = ["pointers/screen.cur", "icon/velmora.ico", "pointers/place.cur",
               "pointers/spell.cur", "sound/klik.dat"]
        env = dict(os.environ, VELMORA_DATA_DIR=data, SDL_AUDIODRIVER="dummy")
        with GameRun(args.binary, env) as game:
            answer_and_reach_menu(game, timing=False)  # the click plays the big cue
            settle(game)
            with open("/proc/%d/status" % game.proc.pid) as f:
                rss = [l for l in f if l.startswith("VmHWM")][0].split()[1]
            err = game.stderr()
            if game.proc.poll() is not None:
                fail("the game stopped with status %s" % game.proc.returncode)
        for name in bad:
            named = [l for l in err.splitlines() if os.path.join(data, name) in l]
            if len(named) != 1:
                fail("%s named %d times, not once:\n%s" % (name, len(named), err))
        if int(rss) > 1024 * 1024:
            fail("peak memory %s kB" % rss)
        print("ok: Menu reached, peak memory %s kB, each bad file named once:\n%s" % (rss, err))
    finally:
        shutil.rmtree(data, ignore_errors=True)


def trace_fifo(args):
    # A FIFO nobody reads as the trace file: start-up must not wait for a reader.
    workdir = tempfile.mkdtemp(prefix="velmora-tracefifo-")
    try:
        fifo = os.path.join(workdir, "trace")
        os.mkfifo(fifo)
        env = dict(os.environ, VELMORA_TRACE=fifo)
        err_path = os.path.join(workdir, "stderr.txt")
        with open(err_path, "w") as err_file:
            proc = subprocess.Popen([args.binary], env=env, stderr=err_file)
            try:
                found = ""
                deadline = time.monotonic() + 20
                while not found and time.monotonic() < deadline and proc.poll() is None:
                    time.sleep(0.2)
                    found = subprocess.run(["xdotool", "search", "--name", "^Velmora$"],
                                           capture_output=True, text=True).stdout.strip()
                if not found:
                    fail("no window within 20 s: start-up waits on the FIFO")
            finally:
                proc.terminate()
                proc.wait(timeout=10)
        with open(err_path) as f:
            err = f.read()
        if "cannot write the trace to %s" % fifo not in err:
            fail("the FIFO was not named: %r" % err)
        print("ok: the window came up; " + err.strip())
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def hang_up(args):
    # SIGHUP ends the game as SIGTERM does: through its own end, status 0.
    with GameRun(args.binary, dict(os.environ)) as game:
        game.wait_for(lambda l: time_of(l, "show", "start") is not None, 20)
        game.proc.send_signal(signal.SIGHUP)
        status = game.proc.wait(timeout=10)
        lines = game.lines()
    if status != 0 or lines[-1].split(" ", 1)[1] != "end":
        fail("status %d, last trace line %r" % (status, lines[-1]))
    print("ok: SIGHUP ended the game with status 0 and its trace's end")


def window_killed(args):
    # The X server drops the game's connection (xdotool windowkill, as xkill does): one line of
    # ours and status 1, no Xlib dump.
    with GameRun(args.binary, dict(os.environ)) as game:
        game.wait_for(lambda l: time_of(l, "show", "start") is not None, 20)
        window = shown_window(game.proc.pid)
        time.sleep(0.5)
        subprocess.run(["xdotool", "windowkill", window], check=True)
        status = game.proc.wait(timeout=10)
        err = [l for l in game.stderr().splitlines() if l.strip() and "no sound" not in l]
    if status != 1 or err != ["velmora: lost the connection to the display"]:
        fail("status %d, stderr %r" % (status, err))
    print("ok: status 1 with: " + err[0])


def clipboard(text):
    """Owns the clipboard with `text` until the returned process is ended."""
    proc = subprocess.Popen(["xclip", "-selection", "clipboard", "-loops", "0", "-quiet"],
                            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    proc.stdin.write(text.encode("utf-8"))
    proc.stdin.close()
    time.sleep(0.3)
    return proc


def pasted_name(args):
    # Ctrl+V and Shift+Insert paste into the name box through the same door as typing: the
    # 14-character limit holds for a paste of 500 characters.
    pasted = "Bor\u202eivoj\U0001F451\u200d z\ufeff Lesa"
    pastes = [("ctrl+v", pasted), ("shift+Insert", "Ab" * 250)]
    results = []
    for keys, text in pastes:
        expected = "".join(c for c in text if c not in REFUSED)[:NAME_LIMIT]
        with GameRun(args.binary, dict(os.environ)) as game:
            answer_and_reach_menu(game, timing=False)
            click(*MENU_WARRIOR)
            click(*MENU_NAME)
            settle(game)
            owner = clipboard(text)
            try:
                subprocess.run(["xdotool", "key", keys], check=True)
                settle(game)
            finally:
                owner.terminate()
            in_box = last_text(game.lines(), "Menu.Jmenopostavy") or ""
            if game.proc.poll() is not None:
                fail("the game stopped with status %s" % game.proc.returncode)
        if in_box != expected:
            fail("%s of %d characters left %r in the box, not %r" % (keys, len(text), in_box,
                                                                     expected))
        results.append("%s: %r (%d)" % (keys, in_box, len(in_box)))
    print("ok: " + "; ".join(results))


def window_fits(args):
    # On a small screen the window opens at the largest 4:3 size whose frame fits the usable
    # area (under a panel, when there is one), and it is mapped once: made hidden and shown with
    # its first frame, never put up and taken down again when its renderer remakes it.
    import ctypes
    import re

    def x11(command):
        return subprocess.run(command, check=True, capture_output=True, text=True).stdout

    screen_w, screen_h = (int(v) for v in x11(["xdotool", "getdisplaygeometry"]).split())
    wm = start_window_manager() if args.window_manager == "openbox" else None
    xlib, panel_display = None, None
    if args.panel:
        # A dock along the bottom edge that reserves its height, as a desktop's panel does.
        xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        xlib.XCreateSimpleWindow.restype = ctypes.c_ulong
        xlib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + \
            [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
        xlib.XInternAtom.restype = ctypes.c_ulong
        xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        xlib.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                         ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                         ctypes.c_void_p, ctypes.c_int]
        xlib.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xlib.XMoveWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int]
        xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        panel_display = xlib.XOpenDisplay(None)
        atom = lambda name: xlib.XInternAtom(panel_display, name.encode(), 0)  # noqa: E731
        dock = xlib.XCreateSimpleWindow(panel_display, xlib.XDefaultRootWindow(panel_display), 0,
                                        screen_h - args.panel, screen_w, args.panel, 0, 0, 0)
        kind = (ctypes.c_long * 1)(atom("_NET_WM_WINDOW_TYPE_DOCK"))
        xlib.XChangeProperty(panel_display, dock, atom("_NET_WM_WINDOW_TYPE"), 4, 32, 0, kind, 1)
        strut = (ctypes.c_long * 12)(0, 0, 0, args.panel, 0, 0, 0, 0, 0, 0, 0, screen_w - 1)
        xlib.XChangeProperty(panel_display, dock, atom("_NET_WM_STRUT_PARTIAL"), 6, 32, 0, strut,
                             12)
        xlib.XMapWindow(panel_display, dock)
        # Asked again once managed: a manager places a new window where it likes.
        xlib.XSync(panel_display, 0)
        time.sleep(0.5)
        xlib.XMoveWindow(panel_display, dock, 0, screen_h - args.panel)
        xlib.XSync(panel_display, 0)
    # The usable area as the window manager has it (the whole screen without one).
    usable = (0, 0, screen_w, screen_h)
    deadline = time.monotonic() + 20
    while wm and time.monotonic() < deadline:
        area = re.findall(r"\d+", x11(["xprop", "-root", "_NET_WORKAREA"]))
        if len(area) >= 4:
            usable = tuple(int(v) for v in area[:4])
            if not args.panel or usable[3] == screen_h - args.panel:
                break
        time.sleep(0.1)
    if args.panel and usable[3] != screen_h - args.panel:
        fail("the panel reserved nothing: usable area %s" % (usable,))
    # The top-level windows' comings and goings while the game starts.
    events = tempfile.NamedTemporaryFile(prefix="velmora-xev-", suffix=".txt")
    xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"], stdout=events,
                           stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    try:
        with GameRun(args.binary, dict(os.environ)) as game:
            game.wait_for(lambda l: time_of(l, "show", "start") is not None, 20)
            inner = shown_window(game.proc.pid)
            time.sleep(1.5)  # the window manager has framed and placed it
            tree = x11(["xwininfo", "-children", "-id", inner])
            root = re.search(r"Root window id: (0x[0-9a-f]+)", tree).group(1)
            parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1)
            outer = inner if parent == root else parent
            geo = {}
            for wid, name in ((inner, "inner"), (outer, "frame")):
                info = x11(["xwininfo", "-frame", "-id", wid])
                print("%s:\n%s" % (name, "\n".join(
                    l for l in info.splitlines() if "Absolute" in l or "Width" in l or
                    "Height" in l)))
                fields = dict(l.strip().split(": ", 1) for l in info.splitlines() if ": " in l)
                geo[name] = tuple(int(fields[k]) for k in (
                    "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
            screenshot(args.artefacts, "window-fits-%dx%d-panel%d.png" % (screen_w, screen_h,
                                                                          args.panel))
            xev.terminate()
            xev.wait()
            with open(events.name, encoding="utf-8", errors="replace") as f:
                blocks = [b.strip().splitlines() for b in f.read().split("\n\n") if b.strip()]
    finally:
        if xev.poll() is None:
            xev.terminate()
            xev.wait()
        if wm:
            wm.terminate()
            wm.wait()
        if panel_display:
            xlib.XCloseDisplay(panel_display)
    x, y, w, h = geo["frame"]
    ux, uy, uw, uh = usable
    if x < ux or y < uy or x + w > ux + uw or y + h > uy + uh:
        fail("the window's frame %dx%d at %d,%d leaves the usable area %dx%d at %d,%d" %
             (w, h, x, y, uw, uh, ux, uy))
    _, _, iw, ih = geo["inner"]
    if iw * 3 != ih * 4 or iw > CANVAS_W:
        fail("the window is %dx%d: not 4:3 within the canvas's size" % (iw, ih))
    # The largest that fits: a step larger would not.
    if iw < CANVAS_W and w + 4 <= uw and h + 3 <= uh:
        fail("the window is %dx%d, smaller than its %dx%d room needs" % (iw, ih, uw, uh))
    # Mapped once: the frame (or the bare window) comes up once and never goes away meanwhile.
    # Each xev block: "<Kind> event, ..." then "... window <id>, ...". The game's windows are
    # those of its connection (the ids it was given share their high bits, the X server's client
    # base), a window it made and threw away included; the frames the window manager put them in
    # count as theirs.
    def client_base(wid):
        return wid & ~0x1FFFFF

    def target(block, field="window"):
        found = re.search(r"\b%s (0x[0-9a-f]+)" % field, block[1]) if len(block) > 1 else None
        return int(found.group(1), 16) if found else None

    ours = {wid for wid in (target(b) for b in blocks) if wid is not None and
            client_base(wid) == client_base(int(inner, 0))}
    ours |= {target(b, "parent") for b in blocks
             if b[0].startswith("ReparentNotify") and target(b) in ours}
    comings = [b[0].split()[0] for b in blocks
               if b[0].split()[0] in ("MapNotify", "UnmapNotify") and target(b) in ours]
    if comings != ["MapNotify"]:
        fail("the window was not mapped just once: %s" % comings)
    print("ok: %s on %dx%d, usable %dx%d at %d,%d: window %dx%d, frame %dx%d at %d,%d; mapped once"
          % (args.window_manager, screen_w, screen_h, uw, uh, ux, uy, iw, ih, w, h, x, y))


CHECKS = {"startup": startup, "no-sound": no_sound, "no-display": no_display,
          "bad-pictures": bad_pictures, "typed-name": typed_name, "valgrind": valgrind,
          "yes-answer": yes_answer,
          "bad-data": bad_data, "trace-fifo": trace_fifo, "hang-up": hang_up,
          "window-killed": window_killed, "pasted-name": pasted_name,
          "window-fits": window_fits}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("check", choices=sorted(CHECKS))
    parser.add_argument("--binary", required=True)
    parser.add_argument("--assets", default="")
    parser.add_argument("--artefacts", default="")
    parser.add_argument("--suppressions", default="")
    parser.add_argument("--window-manager", choices=("none", "openbox"), default="none")
    parser.add_argument("--panel", type=int, default=0)
    args = parser.parse_args()
    CHECKS[args.check](args)


if __name__ == "__main__":
    main()
