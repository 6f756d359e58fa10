#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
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
GLYFOTEST_LINE = (15, 143, 296, 26)          # Label4, the test line in Lincoln
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"
FONTS_KEY = r"HKCU\Software\Microsoft\Windows NT\CurrentVersion\Fonts"
FACES = (("Lincoln (TrueType)", "Lincoln-Regular.ttf"),
         ("Lincoln Bold (TrueType)", "Lincoln-Bold.ttf"))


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


def glyfotest_test_line(exe, wine, artefacts, shot_name):
    """Opens Glyfotest, takes a picture of its window and closes it; returns the test line's
    pixels (Label4, set in Lincoln where it is installed)."""
    proc = subprocess.Popen([wine, exe], env=wine_env(), cwd=os.path.dirname(exe))
    try:
        window = find_window("TEST FONTU", 60, proc)
        time.sleep(1.0)
        x, y, w, h = geometry(window)
        shot = rg.screenshot(artefacts or tempfile.gettempdir(), shot_name)
        crop = subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (
            GLYFOTEST_LINE[2], GLYFOTEST_LINE[3], x + GLYFOTEST_LINE[0], y + GLYFOTEST_LINE[1]),
            "+repage", "-colorspace", "gray", "-depth", "8", "gray:-"],
            capture_output=True, check=True).stdout
        rg.click(x + GLYFOTEST_OK[0], y + GLYFOTEST_OK[1])
        proc.wait(timeout=15)
        return crop
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


def wine_reg_values(wine, key):
    """The values of a registry key as {name: data}, or None when the key does not exist."""
    out = subprocess.run([wine, "reg", "query", key], env=wine_env(), capture_output=True,
                         text=True, errors="replace")
    if out.returncode != 0:
        return None
    values = {}
    for line in out.stdout.splitlines():
        parts = re.split(r"\s{2,}|\t", line.strip(), maxsplit=2)
        if len(parts) == 3 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2]
    return values


def tree(folder):
    """Every file and folder below a folder, as relative paths."""
    found = set()
    for parent, dirs, files in os.walk(folder):
        for name in dirs + files:
            found.add(os.path.relpath(os.path.join(parent, name), folder))
    return found


def installer_check(args):
    """The installer run silently (/S) for the current user: every file of the release in the
    user's programs folder, two Start-menu shortcuts, the entry among installed programs, Lincoln
    installed for the user; the game started from there reaches Menu, and Glyfotest then draws
    its test line in Lincoln. The silent uninstaller then takes every one of them away again."""
    prefix = os.environ["WINEPREFIX"]
    users = os.path.join(prefix, "drive_c", "users")
    # Temporary files (the uninstaller runs from a copy there) may come and go.
    before = {p for p in tree(users) if "Temp" not in p.split(os.sep)}
    work = tempfile.mkdtemp(prefix="installer-wine-", dir=args.work)
    try:
        release = unpack(args.zip, work)
        line_missing = glyfotest_test_line(os.path.join(release, "Glyfotest.exe"), args.wine,
                                           args.artefacts, "wine-glyfotest-not-installed.png")

        status = subprocess.run([args.wine, args.setup, "/S"], env=wine_env(), timeout=300)
        if status.returncode != 0:
            rg.fail("the installer ended with status %d" % status.returncode)
        (user,) = [u for u in os.listdir(users) if u != "Public"]
        home = os.path.join(users, user)
        installed = os.path.join(home, "AppData", "Local", "Programs", "Velmora")
        menu = os.path.join(home, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                            "Programs", "Velmora")
        fonts = os.path.join(home, "AppData", "Local", "Microsoft", "Windows", "Fonts")

        problems = []
        expected = tree(release) | {"Uninstall.exe"}
        if tree(installed) != expected:
            problems.append("installed files differ from the release: missing %s, extra %s" % (
                sorted(expected - tree(installed))[:5], sorted(tree(installed) - expected)[:5]))
        for rel in sorted(tree(release)):
            a, b = os.path.join(release, rel), os.path.join(installed, rel)
            if os.path.isfile(a) and (not os.path.isfile(b) or open(a, "rb").read() !=
                                      open(b, "rb").read()):
                problems.append("installed %s is not the release's" % rel)
        for link, target in (("Velmora.lnk", "velmora.exe"), ("Glyfotest.lnk", "Glyfotest.exe")):
            path = os.path.join(menu, link)
            if not os.path.isfile(path):
                problems.append("no Start-menu shortcut %s" % link)
            elif target.encode("utf-16-le") not in open(path, "rb").read() and \
                    target.encode() not in open(path, "rb").read():
                problems.append("the shortcut %s does not start %s" % (link, target))
        entry = wine_reg_values(args.wine, UNINSTALL_KEY) or {}
        for name, want in (("DisplayName", "Velmora"), ("DisplayVersion", args.version),
                           ("Publisher", "Velmora developers")):
            if entry.get(name) != want:
                problems.append("installed programs: %s is %r, not %r" % (
                    name, entry.get(name), want))
        if "Uninstall.exe" not in entry.get("UninstallString", ""):
            problems.append("installed programs: no UninstallString (%s)" % entry)
        faces = wine_reg_values(args.wine, FONTS_KEY) or {}
        for value, file in FACES:
            if faces.get(value, "").lower() != ("%s\\%s" % (
                    "C:\\users\\%s\\AppData\\Local\\Microsoft\\Windows\\Fonts" % user,
                    file)).lower():
                problems.append("Lincoln not registered for the user: %s = %r" % (
                    value, faces.get(value)))
            if not os.path.isfile(os.path.join(fonts, file)):
                problems.append("no %s among the user's fonts" % file)
        if problems:
            rg.fail("\n  ".join(["the installation is not right:"] + problems))
        print("ok: /S installed %d files, 2 shortcuts, the programs entry %s %s and Lincoln "
              "for the user" % (len(expected), entry["DisplayName"], entry["DisplayVersion"]))

        env = wine_env()
        env.pop("VELMORA_DATA_DIR", None)
        with rg.GameRun(os.path.join(installed, "velmora.exe"), env, prefix=(args.wine,)) as game:
            answer_and_reach_menu(game)
            rg.screenshot(args.artefacts, "wine-installed-menu.png")
        print("ok: the installed velmora.exe reached Menu")

        line_installed = glyfotest_test_line(os.path.join(installed, "Glyfotest.exe"), args.wine,
                                             args.artefacts, "wine-glyfotest-installed.png")
        changed = sum(1 for a, b in zip(line_missing, line_installed) if abs(a - b) > 48)
        if changed < len(line_installed) // 20:
            rg.fail("Glyfotest draws its test line as before the installation (%d of %d "
                    "pixels differ): Lincoln is not installed for it" % (
                        changed, len(line_installed)))
        print("ok: after the installation Glyfotest draws its test line in Lincoln "
              "(%d of %d pixels changed)" % (changed, len(line_installed)))

        status = subprocess.run([args.wine, os.path.join(installed, "Uninstall.exe"), "/S"],
                                env=wine_env(), timeout=120)
        if status.returncode != 0:
            rg.fail("the uninstaller ended with status %d" % status.returncode)
        # The uninstaller goes on from its copy in the temporary folder, so that it can remove
        # itself: its work is waited for.
        deadline = time.monotonic() + 60
        while os.path.exists(installed) and time.monotonic() < deadline:
            time.sleep(0.5)
        time.sleep(1.0)
        after = {p for p in tree(users) if "Temp" not in p.split(os.sep)}
        left = sorted(after - before)
        problems = ["left behind: " + p for p in left]
        if wine_reg_values(args.wine, UNINSTALL_KEY) is not None:
            problems.append("the installed programs' entry is still there")
        faces = wine_reg_values(args.wine, FONTS_KEY) or {}
        problems += ["the face %s is still registered" % v for v, _ in FACES if v in faces]
        if problems:
            rg.fail("\n  ".join(["the uninstaller left things behind:"] + problems))
        print("ok: /S uninstalled every file, both shortcuts, the programs entry and Lincoln")
    finally:
        shutil.rmtree(work, ignore_errors=True)


CHECKS = {"game": game_check, "glyfotest": glyfotest_check, "installer": installer_check}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("check", choices=sorted(CHECKS))
    parser.add_argument("--zip", required=True)
    parser.add_argument("--setup", default="")
    parser.add_argument("--version", default="")
    parser.add_argument("--wine", default="wine")
    parser.add_argument("--work", default=None)
    parser.add_argument("--artefacts", default="")
    args = parser.parse_args()
    if args.work:
        os.makedirs(args.work, exist_ok=True)
    CHECKS[args.check](args)


if __name__ == "__main__":
    main()
