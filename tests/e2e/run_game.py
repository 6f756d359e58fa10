#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end checks of the real game binary: run under xvfb-run, clicked with xdotool, read
through the trace that VELMORA_TRACE writes."""

import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "drivers"))
import velmora_driver as vd  # noqa: E402  places, trace, waits, walks, X helpers

# Points a few pixels in from Menu's four corners: bare background there, dark brown, never the
# letterbox's black.
MENU_CORNERS = ((4, 4), (vd.CANVAS_W - 5, 4), (4, vd.CANVAS_H - 5),
                (vd.CANVAS_W - 5, vd.CANVAS_H - 5))
# Pictures broken on purpose: the two at vd.PLACEHOLDER_POINTS.
BROKEN_MISSING = "Menu/picvalecnik.jpg"
BROKEN_GARBAGE = "Menu/biovalecnik.jpg"
NAME_LIMIT = 14
# The intro holds 4500 ms after the answer.
INTRO_MS = (4500, 4600)


def still_running(game):
    if game.proc.poll() is not None:
        vd.fail("the game stopped with status %s" % game.proc.returncode)


def run_to_menu(binary, env, artefacts, shot_name):
    """Starts the game, answers "no" on the resolution dialog and waits for the intro to close."""
    with vd.GameRun(binary, env) as game:
        lines = vd.reach_menu(game, intro_ms=INTRO_MS)
        vd.screenshot(artefacts, shot_name)
        return lines


def startup(args):
    lines = run_to_menu(args.binary, dict(os.environ), args.artefacts, "menu.png")
    return "Intro closed 4500 ms after the answer, Menu on top (%d trace lines)" % len(lines)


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
        boxes = vd.events(lines, "msgbox")
        if boxes:
            vd.fail("a message box came up without sound: %s" % boxes)
        return "no sound folder, Menu reached, no message box"
    finally:
        shutil.rmtree(data, ignore_errors=True)


def no_display(args):
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("SDL_VIDEODRIVER", None)
    proc = subprocess.run([args.binary], env=env, capture_output=True, text=True, timeout=20)
    if proc.returncode != 1:
        vd.fail("exit status %d, not 1" % proc.returncode)
    err = [l for l in proc.stderr.splitlines() if l.strip()]
    if len(err) != 1:
        vd.fail("stderr has %d lines, not one: %r" % (len(err), proc.stderr))
    return "exit 1 with: " + err[0]


def name_in_box(game):
    return vd.last_text(game.lines(), vd.NAME_BOX)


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
        with vd.GameRun(args.binary, env) as game:
            vd.reach_menu(game, intro_ms=INTRO_MS)
            # Hovering the class labels recolours them: Menu is drawn again several times.
            for _ in range(3):
                for point in (vd.MENU_WARRIOR, (240, 55), (240, 88), (600, 40)):
                    vd.xdotool("mousemove", *point)
                    time.sleep(0.15)
            game.settle()
            shot = vd.screenshot(shots, "menu-bad-pictures.png")
            err = game.stderr()
            still_running(game)
        for broken in (BROKEN_MISSING, BROKEN_GARBAGE):
            named = len([l for l in err.splitlines() if os.path.join(data, broken) in l])
            if named != 1:
                vd.fail("%s named %d times on stderr, not once:\n%s" % (broken, named, err))
        others = [l for l in err.splitlines() if "cannot use" in l and
                  BROKEN_MISSING not in l and BROKEN_GARBAGE not in l]
        if others:
            vd.fail("other files were named: %s" % others)
        for x, y in vd.PLACEHOLDER_POINTS:
            got = vd.pixel(shot, x, y)
            if got != vd.PLACEHOLDER_FILL:
                vd.fail("pixel %d,%d is %s, not the placeholder's %s" % (x, y, got,
                                                                        vd.PLACEHOLDER_FILL))
        return "Menu reached with placeholders; each bad picture named once"
    finally:
        shutil.rmtree(data, ignore_errors=True)


def typed_name(args):
    # Emoji, a bidi override and a burst far longer than the box takes, through the real window:
    # the emoji and the override never enter the box, and only the start of the burst fits.
    typed = ["\u017d", "ofie", "\U0001F451", "e", "\u202e", "\U0001F409",
             " a velmi dlouhe vlozene jmeno, ktere se do policka nevejde"]
    kept = "".join(piece for piece in typed if piece not in vd.NAME_REFUSED)
    expected = kept[:NAME_LIMIT]  # Python strings index code points
    with vd.GameRun(args.binary, dict(os.environ)) as game:
        vd.reach_menu(game, intro_ms=INTRO_MS)
        in_box = vd.create_hero(game, lambda: vd.type_name(game, typed))
        game.settle()
        lines = game.lines()
        on_map = vd.last_text(lines, "Hra.jmeno")
        vd.screenshot(args.artefacts, "map-typed-name.png")
        still_running(game)
    if on_map is None:
        vd.fail("the map never showed a name:\n" + "\n".join(lines))
    if len(on_map) > NAME_LIMIT:
        vd.fail("the map shows %d code points: %r" % (len(on_map), on_map))
    if on_map != in_box:
        vd.fail("the map shows %r, the box held %r" % (on_map, in_box))
    if on_map != expected:
        vd.fail("the map shows %r, not the first %d code points %r" % (on_map, NAME_LIMIT,
                                                                        expected))
    return "the map shows %r (%d code points)" % (on_map, len(on_map))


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
    try:
        with vd.GameRun(args.binary, dict(os.environ), prefix) as game:
            # Everything is many times slower under memcheck: generous waits, and the first
            # click is repeated until the dialog takes it.
            game.wait_for(lambda l: vd.time_of(l, "show", "start") is not None, 120,
                          "the resolution dialog")
            for _ in range(10):
                time.sleep(3)
                vd.click(*vd.NO_ANSWER)
                if vd.poll(lambda: game.holds(lambda l: vd.time_of(l, "load", "Hra") is not None),
                           15):
                    break
            game.wait_for(lambda l: vd.time_of(l, "unload", "Intro") is not None, 60,
                          "the intro's end")
            game.settle(2)
            vd.create_hero(game, lambda: vd.type_name(game, ["Borivoj"]), seconds=60)
            game.settle(2)
            vd.click(*vd.MAP_QUIT)
            status = game.wait_exit(90, "Konec")
            lines = game.lines()
        with open(log, encoding="utf-8", errors="replace") as f:
            report = f.read()
        if args.artefacts:
            os.makedirs(args.artefacts, exist_ok=True)
            shutil.copy(log, os.path.join(args.artefacts, "valgrind.txt"))
        if not vd.ended(lines):
            vd.fail("the trace does not end with the program's end:\n" + "\n".join(lines[-5:]))
        if status != 0:
            vd.fail("exit status %d under valgrind:\n%s" % (status, report))
        summary = [l for l in report.splitlines() if "ERROR SUMMARY" in l or "definitely" in l]
        return "clean under valgrind: " + " / ".join(l.split("== ", 1)[-1] for l in summary)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def canvas_box(window):
    """Where the 1024x768 canvas must be, scaled and centred in the window: x, y, w, h."""
    x, y, w, h = window
    scale = min(w / vd.CANVAS_W, h / vd.CANVAS_H)
    cw, ch = int(vd.CANVAS_W * scale), int(vd.CANVAS_H * scale)
    return x + (w - cw) // 2, y + (h - ch) // 2, cw, ch


def on_screen(box, point):
    x, y, w, h = box
    return x + int((point[0] + 0.5) * w / vd.CANVAS_W), y + int((point[1] + 0.5) * h / vd.CANVAS_H)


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
    def started():
        if wm.poll() is not None:
            vd.fail("openbox ended with status %s" % wm.returncode)
        return os.path.exists(marker)

    if not vd.poll(started, 20):
        vd.fail("openbox did not start")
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
        with vd.GameRun(args.binary, env) as game:
            def in_window(x, y):
                """The dialog sits on the canvas scaled into the window: clicked where it is."""
                vd.click(*on_screen(canvas_box(vd.window_box(game.window())), (x, y)))

            lines = vd.reach_menu(game, vd.YES_ANSWER, click=in_window)
            outcome = vd.events(lines, "display")
            if outcome != ["display 1024x768 " + expected]:
                vd.fail("the display answered %s, not %s" % (outcome, expected))
            window = vd.window_box(game.window())
            screen = vd.xdotool("getdisplaygeometry").split()
            full = list(window[2:]) == [int(v) for v in screen]
            if full != (wm is not None):
                vd.fail("the window is %dx%d at %d,%d on a %s screen" % (
                    window[2], window[3], window[0], window[1], "x".join(screen)))
            box = canvas_box(window)
            shot = vd.screenshot(shots, shot_name)
            drawn = drawn_box(shot)
            if any(abs(a - b) > 1 for a, b in zip(drawn, box)):
                vd.fail("the canvas is drawn at %s, not at %s in the window %s" % (drawn, box,
                                                                                  window))
            for corner in MENU_CORNERS:
                got = vd.pixel(shot, *on_screen(box, corner))
                want = vd.pixel(os.path.join(args.assets, "Menu", "background.jpg"), *corner)
                if any(abs(a - b) > 8 for a, b in zip(got, want)):
                    vd.fail("Menu's corner %s shows %s, not %s" % (corner, got, want))
            vd.click(*on_screen(box, vd.MENU_QUIT))
            status = game.wait_exit(20, "Konec")
            if status != 0 or not vd.ended(game.lines()):
                vd.fail("status %d, last trace line %r" % (status, game.lines()[-1:]))
        return ("%s, %s; canvas %dx%d at %d,%d in the window %dx%d at %d,%d; Konec ended it" %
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
        with vd.GameRun(args.binary, env) as game:
            vd.reach_menu(game)  # no timing: the click plays the big cue
            game.settle()
            with open("/proc/%d/status" % game.proc.pid) as f:
                rss = [l for l in f if l.startswith("VmHWM")][0].split()[1]
            err = game.stderr()
            still_running(game)
        for name in bad:
            named = [l for l in err.splitlines() if os.path.join(data, name) in l]
            if len(named) != 1:
                vd.fail("%s named %d times, not once:\n%s" % (name, len(named), err))
        if int(rss) > 1024 * 1024:
            vd.fail("peak memory %s kB" % rss)
        return "Menu reached, peak memory %s kB, each bad file named once:\n%s" % (rss, err)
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
                vd.x_window(proc, 20, "--name", "^Velmora$")
            finally:
                proc.terminate()
                proc.wait(timeout=10)
        with open(err_path) as f:
            err = f.read()
        if "cannot write the trace to %s" % fifo not in err:
            vd.fail("the FIFO was not named: %r" % err)
        return "the window came up; " + err.strip()
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def hang_up(args):
    # SIGHUP ends the game as SIGTERM does: through its own end, status 0.
    with vd.GameRun(args.binary, dict(os.environ)) as game:
        game.wait_for(lambda l: vd.time_of(l, "show", "start") is not None, 20,
                      "the resolution dialog")
        game.proc.send_signal(signal.SIGHUP)
        status = game.wait_exit(10, "SIGHUP")
        lines = game.lines()
    if status != 0 or not vd.ended(lines):
        vd.fail("status %d, last trace line %r" % (status, lines[-1:]))
    return "SIGHUP ended the game with status 0 and its trace's end"


def window_killed(args):
    # The X server drops the game's connection (xdotool windowkill, as xkill does): one line of
    # ours and status 1, no Xlib dump.
    with vd.GameRun(args.binary, dict(os.environ)) as game:
        game.wait_for(lambda l: vd.time_of(l, "show", "start") is not None, 20,
                      "the resolution dialog")
        window = game.window()
        time.sleep(0.5)
        vd.xdotool("windowkill", window)
        status = game.wait_exit(10, "the window was killed")
        err = [l for l in game.stderr().splitlines() if l.strip() and "no sound" not in l]
    if status != 1 or err != ["velmora: lost the connection to the display"]:
        vd.fail("status %d, stderr %r" % (status, err))
    return "status 1 with: " + err[0]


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
        expected = "".join(c for c in text if c not in vd.NAME_REFUSED)[:NAME_LIMIT]
        with vd.GameRun(args.binary, dict(os.environ)) as game:
            vd.reach_menu(game)
            vd.click(*vd.MENU_WARRIOR)
            vd.click(*vd.MENU_NAME)
            game.settle()
            owner = clipboard(text)
            try:
                vd.xdotool("key", keys)
                game.settle()
            finally:
                owner.terminate()
            in_box = name_in_box(game) or ""
            still_running(game)
        if in_box != expected:
            vd.fail("%s of %d characters left %r in the box, not %r" % (keys, len(text), in_box,
                                                                        expected))
        results.append("%s: %r (%d)" % (keys, in_box, len(in_box)))
    return "; ".join(results)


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
        vd.fail("the panel reserved nothing: usable area %s" % (usable,))
    # The top-level windows' comings and goings while the game starts.
    events = tempfile.NamedTemporaryFile(prefix="velmora-xev-", suffix=".txt")
    xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"], stdout=events,
                           stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    try:
        with vd.GameRun(args.binary, dict(os.environ)) as game:
            game.wait_for(lambda l: vd.time_of(l, "show", "start") is not None, 20,
                          "the resolution dialog")
            inner = game.window()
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
            vd.screenshot(args.artefacts, "window-fits-%dx%d-panel%d.png" % (screen_w, screen_h,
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
        vd.fail("the window's frame %dx%d at %d,%d leaves the usable area %dx%d at %d,%d" %
             (w, h, x, y, uw, uh, ux, uy))
    _, _, iw, ih = geo["inner"]
    if iw * 3 != ih * 4 or iw > vd.CANVAS_W:
        vd.fail("the window is %dx%d: not 4:3 within the canvas's size" % (iw, ih))
    # The largest that fits: a step larger would not.
    if iw < vd.CANVAS_W and w + 4 <= uw and h + 3 <= uh:
        vd.fail("the window is %dx%d, smaller than its %dx%d room needs" % (iw, ih, uw, uh))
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
        vd.fail("the window was not mapped just once: %s" % comings)
    return ("%s on %dx%d, usable %dx%d at %d,%d: window %dx%d, frame %dx%d at %d,%d; mapped once"
            % (args.window_manager, screen_w, screen_h, uw, uh, ux, uy, iw, ih, w, h, x, y))


def click_through(args):
    # The map's "Konec" lies under the conversation's OK. A player clicking through presses again
    # at the same spot 0.8 s after OK closed a conversation: the game goes on. A click a second
    # later is the player's own and ends it. A conversation that leaves the map in front is a
    # freed castle visited again, so one fight is won first.
    with vd.GameRun(args.binary, dict(os.environ, SDL_AUDIODRIVER="dummy")) as game:
        vd.reach_menu(game)
        vd.create_hero(game, lambda: vd.type_name(game, ["Borek"]))
        vd.win_first_fight(game)
        mark = len(game.lines())
        game.click(*vd.MAP_PLACE)
        lines = game.wait_for(lambda l: vd.time_of(l[mark:], "unload", "cesta") is not None, 20,
                              "the journey's end")
        if vd.stack_of(lines)[-1:] != ["info"]:
            vd.fail("the visit left %s on top, not the conversation" % vd.stack_of(lines))
        time.sleep(0.5)
        mark = len(game.lines())
        game.click(*vd.INFO_OK)
        lines = game.wait_for(lambda l: vd.time_of(l[mark:], "unload", "info") is not None, 10,
                              "the conversation closed")
        closed = time.monotonic()
        if vd.stack_of(lines)[-1:] != ["Hra"]:
            vd.fail("OK left %s on top, not the map" % vd.stack_of(lines))
        time.sleep(0.8)
        vd.xdotool("click", 1)  # the pointer has not moved
        again = time.monotonic() - closed
        time.sleep(0.5)
        if game.proc.poll() is not None or vd.ended(game.lines()):
            vd.fail("a second click %.2f s after OK, at the same spot, ended the game" % again)
        vd.screenshot(args.artefacts, "map-after-click-through.png")
        time.sleep(0.5)
        vd.xdotool("click", 1)
        later = time.monotonic() - closed
        status = game.wait_exit(20, "a click on Konec %.2f s after OK" % later)
        lines = game.lines()
        if status != 0 or not vd.ended(lines):
            vd.fail("status %d, last trace line %r" % (status, lines[-1]))
    return ("a second click %.2f s after the conversation's OK clicked nothing; Konec %.2f s "
            "after it ended the game" % (again, later))

CHECKS = {"startup": startup, "no-sound": no_sound, "no-display": no_display,
          "bad-pictures": bad_pictures, "typed-name": typed_name, "valgrind": valgrind,
          "yes-answer": yes_answer, "bad-data": bad_data, "trace-fifo": trace_fifo,
          "hang-up": hang_up, "window-killed": window_killed, "pasted-name": pasted_name,
          "window-fits": window_fits, "click-through": click_through}


def main():
    parser = vd.command_line(CHECKS)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--assets", default="")
    parser.add_argument("--suppressions", default="")
    parser.add_argument("--window-manager", choices=("none", "openbox"), default="none")
    parser.add_argument("--panel", type=int, default=0)
    return vd.run_checks("e2e", CHECKS, parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
