#!/usr/bin/env python3
"""End-to-end checks of the Windows release under Wine and an X server: the game from the
unpacked archive, answered "Ne", through the intro to Menu, then a hero, a journey and a won
fight back to the map; Glyfotest's window, its size and title, closed with "Ok". Clicks go
through xdotool; the game is read through its trace."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run_game as rg  # noqa: E402

# Map hotspot of "Pevnost - Kladivo na temné" (Image9, 308, 480, 73 x 77 on the map at 20, 40):
# the weakest mogbul.
MAP_PLACE = (20 + 308 + 36, 40 + 480 + 38)
FIGHT_KICK = ((1024 - 852) // 2 + 767 + 18, (768 - 687) // 2 + 539 + 12)  # boj.kop on the 852x687 boj
INFO_OK = (972 + 20, 736 + 12)               # info.ok, 41 x 25
ERROR_OK = ((1024 - 330) // 2 + 141 + 22, (768 - 213) // 2 + 178 + 15)   # error.ok, 45 x 31
LEVEL_ATTACK = ((1024 - 290) // 2 + 15 + 34, (768 - 242) // 2 + 145 + 33)  # oknolevel.Picture1
GLYFOTEST_OK = (160 + 50, 300 + 15)          # Command1, 101 x 31 in the client area
GLYFOTEST_SIZE = (411, 338)


def xdotool(*args):
    return subprocess.run(["xdotool"] + [str(a) for a in args], check=False,
                          capture_output=True, text=True).stdout


def find_window(title, seconds, proc):
    """The X window Wine made for a top-level window of that title."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        ids = xdotool("search", "--name", "^%s$" % re.escape(title)).split()
        if ids:
            return ids[-1]
        if proc.poll() is not None:
            rg.fail("the program exited with status %s before its window showed" % proc.returncode)
        time.sleep(0.2)
    rg.fail("no window titled %r within %d s" % (title, seconds))


def geometry(window):
    out = xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def unpack(zip_path, work):
    target = os.path.join(work, "release")
    shutil.rmtree(target, ignore_errors=True)
    with zipfile.ZipFile(zip_path) as z:
        z.extractall(target)
    (top,) = os.listdir(target)
    return os.path.join(target, top)


def wine_env():
    env = dict(os.environ)
    env.setdefault("WINEDEBUG", "-all")
    # Wine reads Unix file names in the locale's character set: in plain C it cannot start a
    # program from a folder named in Czech at all.
    env["LC_ALL"] = "C.UTF-8"
    return env


def place_game_window(game):
    """No window manager runs, so Wine's window carries no frame: moved to the screen's corner,
    its client area is the 1024x768 screen the Linux checks click on."""
    window = find_window("Velmora", 30, game.proc)
    xdotool("windowmove", "--sync", window, 0, 0)
    time.sleep(0.3)
    x, y, w, h = geometry(window)
    if (x, y, w, h) != (0, 0, rg.CANVAS_W, rg.CANVAS_H):
        rg.fail("the game window is %dx%d at %d,%d, not the 1024x768 canvas at 0,0" % (w, h, x, y))


def answer_and_reach_menu(game):
    game.wait_for(lambda l: rg.time_of(l, "show", "start") is not None, 60)
    place_game_window(game)
    time.sleep(0.5)
    rg.click(*rg.NO_ANSWER)
    lines = game.wait_for(lambda l: rg.time_of(l, "unload", "Intro") is not None, 30)
    answered = rg.time_of(lines, "load", "Hra")
    closed = rg.time_of(lines, "unload", "Intro")
    if answered is None:
        rg.fail("the click never loaded Hra:\n" + "\n".join(lines))
    # Wine's timers are the host's: the intro's 4.5 s hold as they do on Linux, give or take.
    if not 4500 <= closed - answered <= 4700:
        rg.fail("Intro closed %d ms after the answer, not about 4500" % (closed - answered))
    time.sleep(0.5)
    lines = game.lines()
    if rg.stack_of(lines) != ["start", "Hra", "Menu"]:
        rg.fail("stack is %s, not start, Hra, Menu" % rg.stack_of(lines))
    return lines


def fight_once(game):
    """From the map: the journey to the weakest mogbul, kicks until it falls, then the
    conversation, the victory notice and any level-up window closed again. Fixed pauses, not
    waiting for a quiet trace: after a fight the map's regeneration writes to it all the time."""
    rg.click(*MAP_PLACE)
    game.wait_for(lambda l: rg.time_of(l, "unload", "cesta") is not None, 20)
    time.sleep(0.5)
    for _ in range(60):
        lines = game.lines()
        if rg.time_of(lines, "unload", "boj") is not None:
            break
        if any(l.endswith("error.nadpis Zemřel jste pane") for l in lines):
            rg.fail("the hero died in the first fight")
        rg.click(*FIGHT_KICK)
        time.sleep(1.1)  # one exchange of blows takes 1000 ms
    else:
        rg.fail("the fight did not end:\n" + "\n".join(game.lines()[-30:]))
    lines = game.lines()
    if not any(l.split(" ")[1:3] in (["cue", "sound/win1.dat"], ["cue", "sound/win2.dat"])
               for l in lines):
        rg.fail("no victory sound after the fight")
    time.sleep(0.5)
    rg.click(*INFO_OK)
    game.wait_for(lambda l: rg.stack_of(l)[-1:] == ["error"], 10)
    time.sleep(0.3)
    rg.click(*ERROR_OK)
    game.wait_for(lambda l: "error" not in rg.stack_of(l), 10)
    time.sleep(1.0)  # the map's watcher looks for a level-up every 500 ms
    if rg.stack_of(game.lines())[-1:] == ["oknolevel"]:
        rg.click(*LEVEL_ATTACK)
        game.wait_for(lambda l: "oknolevel" not in rg.stack_of(l), 10)
    time.sleep(0.5)
    return game.lines()


def game_check(args):
    # A Czech player's folder: every file the game opens lies under a name outside ASCII.
    work = tempfile.mkdtemp(prefix="velmora-wine-hráč-", dir=args.work)
    try:
        folder = unpack(args.zip, work)
        exe = os.path.join(folder, "velmora.exe")
        env = wine_env()
        # The Windows game looks for its data only beside itself.
        env.pop("VELMORA_DATA_DIR", None)
        with rg.GameRun(exe, env, prefix=(args.wine,)) as game:
            answer_and_reach_menu(game)
            rg.screenshot(args.artefacts, "wine-menu.png")
            rg.create_hero(game, ["Borek"])
            lines = fight_once(game)
            stack = rg.stack_of(lines)
            if stack[-1:] != ["Hra"]:
                rg.fail("after the fight the stack is %s, not Hra on top" % stack)
            shot = rg.screenshot(args.artefacts, "wine-hra-after-fight.png")
            err = game.stderr()
            missing = [l for l in err.splitlines() if "cannot use" in l or "no face" in l]
            if missing:
                rg.fail("the release misses files:\n" + "\n".join(missing))
            print("ok: velmora.exe under Wine: Menu after the intro, a won fight, back on Hra "
                  "(%d trace lines, screenshot %s)" % (len(lines), shot))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def glyfotest_check(args):
    work = tempfile.mkdtemp(prefix="glyfotest-wine-", dir=args.work)
    try:
        folder = unpack(args.zip, work)
        exe = os.path.join(folder, "Glyfotest.exe")
        proc = subprocess.Popen([args.wine, exe], env=wine_env(), cwd=folder)
        try:
            window = find_window("TEST FONTU", 60, proc)
            time.sleep(1.0)
            x, y, w, h = geometry(window)
            if (w, h) != GLYFOTEST_SIZE:
                rg.fail("the window's client area is %dx%d, not 411x338" % (w, h))
            rg.screenshot(args.artefacts, "wine-glyfotest.png")
            rg.click(x + GLYFOTEST_OK[0], y + GLYFOTEST_OK[1])
            try:
                status = proc.wait(timeout=15)
            except subprocess.TimeoutExpired:
                rg.fail("Glyfotest did not end after Ok")
            if status != 0:
                rg.fail("Glyfotest ended with status %d" % status)
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        print("ok: Glyfotest.exe under Wine: a 411x338 window titled TEST FONTU, closed by Ok")
    finally:
        shutil.rmtree(work, ignore_errors=True)


CHECKS = {"game": game_check, "glyfotest": glyfotest_check}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("check", choices=sorted(CHECKS))
    parser.add_argument("--zip", required=True)
    parser.add_argument("--wine", default="wine")
    parser.add_argument("--work", default=None)
    parser.add_argument("--artefacts", default="")
    args = parser.parse_args()
    if args.work:
        os.makedirs(args.work, exist_ok=True)
    CHECKS[args.check](args)


if __name__ == "__main__":
    main()
