#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end checks of the Windows release under Wine and an X server: the game from the
unpacked archive, answered "Ne", through the intro to Menu, then a hero, a journey and a won
fight back to the map; Glyfotest's window, its size and title, closed with "Ok". Clicks go
through xdotool; the game is read through its trace."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "drivers"))
import velmora_driver as vd  # noqa: E402  places, trace, waits, walks, X helpers

GLYFOTEST_OK = (160 + 50, 300 + 15)          # Command1, 101 x 31 in the client area
GLYFOTEST_SIZE = (411, 338)
GLYFOTEST_LINE = (15, 143, 296, 26)          # Label4, the test line in Lincoln
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"
FONTS_KEY = r"HKCU\Software\Microsoft\Windows NT\CurrentVersion\Fonts"
FACES = (("Lincoln (TrueType)", "Lincoln-Regular.ttf"),
         ("Lincoln Bold (TrueType)", "Lincoln-Bold.ttf"))


def find_window(title, seconds, proc):
    """The X window Wine made for a top-level window of that title."""
    return vd.x_window(proc, seconds, "--name", "^%s$" % re.escape(title))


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


class WineGame(vd.GameRun):
    """The game under Wine: its window is found by its title, and clicked where it lies."""

    origin = (0, 0)

    def ready(self, seconds):
        # No window manager runs, so Wine's window carries no frame, and Wine would not notice
        # the window being moved under it: the clicks go where the game put its canvas, once
        # the window is shown (it is made hidden and shown with its first frame).
        window = find_window("Velmora", seconds, self.proc)
        deadline = time.time() + seconds
        while "IsViewable" not in subprocess.run(["xwininfo", "-id", window], check=True,
                                                 capture_output=True, text=True).stdout:
            if time.time() > deadline:
                vd.fail("the game window was never shown")
            time.sleep(0.1)
        box = vd.window_box(window)
        if box[2:] != (vd.CANVAS_W, vd.CANVAS_H):
            vd.fail("the game window is %dx%d at %d,%d, not the 1024x768 canvas" % (
                box[2], box[3], box[0], box[1]))
        self.origin = box[:2]
        time.sleep(0.5)

    def click(self, x, y):
        vd.click(self.origin[0] + x, self.origin[1] + y)


def reach_menu(game):
    # Wine's timers are the host's: the intro's 4.5 s hold as they do on Linux, give or take.
    return vd.reach_menu(game, seconds=60, intro_ms=(4500, 4700))


def game_check(args):
    # A Czech player's folder: every file the game opens lies under a name outside ASCII.
    work = tempfile.mkdtemp(prefix="velmora-wine-hráč-", dir=args.work)
    try:
        folder = unpack(args.zip, work)
        exe = os.path.join(folder, "velmora.exe")
        env = wine_env()
        # The Windows game looks for its data only beside itself.
        env.pop("VELMORA_DATA_DIR", None)
        with WineGame(exe, env, prefix=(args.wine,)) as game:
            reach_menu(game)
            vd.screenshot(args.artefacts, "wine-menu.png")
            vd.create_hero(game, lambda: vd.type_name(game, ["Borek"]))
            lines = vd.win_first_fight(game)
            stack = vd.stack_of(lines)
            if stack[-1:] != ["Hra"]:
                vd.fail("after the fight the stack is %s, not Hra on top" % stack)
            shot = vd.screenshot(args.artefacts, "wine-hra-after-fight.png")
            err = game.stderr()
            missing = [l for l in err.splitlines() if "cannot use" in l or "no face" in l]
            if missing:
                vd.fail("the release misses files:\n" + "\n".join(missing))
            return ("velmora.exe under Wine: Menu after the intro, a won fight, back on Hra "
                    "(%d trace lines, screenshot %s)" % (len(lines), shot))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def glyfotest(exe, wine, artefacts, shot_name):
    """Opens Glyfotest, takes a picture of its window and closes it with Ok. Returns its client
    area's size, the test line's pixels (Label4, set in Lincoln where it is installed) and its
    exit status."""
    proc = subprocess.Popen([wine, exe], env=wine_env(), cwd=os.path.dirname(exe))
    try:
        window = find_window("TEST FONTU", 60, proc)
        time.sleep(1.0)
        x, y, w, h = vd.window_box(window)
        shot = vd.screenshot(artefacts or tempfile.gettempdir(), shot_name)
        line = vd.pixels(shot, (x + GLYFOTEST_LINE[0], y + GLYFOTEST_LINE[1]) +
                         GLYFOTEST_LINE[2:], "gray")
        vd.click(x + GLYFOTEST_OK[0], y + GLYFOTEST_OK[1])
        try:
            status = proc.wait(timeout=15)
        except subprocess.TimeoutExpired:
            vd.fail("Glyfotest did not end after Ok")
        return (w, h), line, status
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


def glyfotest_check(args):
    work = tempfile.mkdtemp(prefix="glyfotest-wine-", dir=args.work)
    try:
        exe = os.path.join(unpack(args.zip, work), "Glyfotest.exe")
        size, _, status = glyfotest(exe, args.wine, args.artefacts, "wine-glyfotest.png")
        if size != GLYFOTEST_SIZE:
            vd.fail("the window's client area is %dx%d, not 411x338" % size)
        if status != 0:
            vd.fail("Glyfotest ended with status %d" % status)
        return "Glyfotest.exe under Wine: a 411x338 window titled TEST FONTU, closed by Ok"
    finally:
        shutil.rmtree(work, ignore_errors=True)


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
        _, line_missing, _ = glyfotest(os.path.join(release, "Glyfotest.exe"), args.wine,
                                       args.artefacts, "wine-glyfotest-not-installed.png")

        status = subprocess.run([args.wine, args.setup, "/S"], env=wine_env(), timeout=300)
        if status.returncode != 0:
            vd.fail("the installer ended with status %d" % status.returncode)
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
            vd.fail("\n  ".join(["the installation is not right:"] + problems))
        print("ok: /S installed %d files, 2 shortcuts, the programs entry %s %s and Lincoln "
              "for the user" % (len(expected), entry["DisplayName"], entry["DisplayVersion"]))

        env = wine_env()
        env.pop("VELMORA_DATA_DIR", None)
        with WineGame(os.path.join(installed, "velmora.exe"), env, prefix=(args.wine,)) as game:
            reach_menu(game)
            vd.screenshot(args.artefacts, "wine-installed-menu.png")
        print("ok: the installed velmora.exe reached Menu")

        _, line_installed, _ = glyfotest(os.path.join(installed, "Glyfotest.exe"), args.wine,
                                         args.artefacts, "wine-glyfotest-installed.png")
        changed = sum(1 for a, b in zip(line_missing, line_installed) if abs(a - b) > 48)
        if changed < len(line_installed) // 20:
            vd.fail("Glyfotest draws its test line as before the installation (%d of %d "
                    "pixels differ): Lincoln is not installed for it" % (
                        changed, len(line_installed)))
        print("ok: after the installation Glyfotest draws its test line in Lincoln "
              "(%d of %d pixels changed)" % (changed, len(line_installed)))

        status = subprocess.run([args.wine, os.path.join(installed, "Uninstall.exe"), "/S"],
                                env=wine_env(), timeout=120)
        if status.returncode != 0:
            vd.fail("the uninstaller ended with status %d" % status.returncode)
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
            vd.fail("\n  ".join(["the uninstaller left things behind:"] + problems))
        return "/S uninstalled every file, both shortcuts, the programs entry and Lincoln"
    finally:
        shutil.rmtree(work, ignore_errors=True)


def uninstall_check(args):
    """The uninstaller while the game runs: run silently, it removes nothing and ends with error
    level 2. With the game closed it removes everything, the folders the installer made on the
    way to its folder included, and leaves the (empty) folder the user had there before."""
    drive = os.path.join(os.environ["WINEPREFIX"], "drive_c")
    users = os.path.join(drive, "users")
    kept = os.path.join(drive, "Hry")  # the user's own folder
    folder = os.path.join(kept, "Nove", "Velmora")  # Nove and Velmora made by the installer
    windows_folder = r"C:\Hry\Nove\Velmora"
    shutil.rmtree(kept, ignore_errors=True)
    os.makedirs(kept)
    before = {p for p in tree(users) if "Temp" not in p.split(os.sep)}
    try:
        status = subprocess.run([args.wine, args.setup, "/S", "/D=" + windows_folder],
                                env=wine_env(), timeout=300)
        if status.returncode != 0 or not os.path.isfile(os.path.join(folder, "velmora.exe")):
            vd.fail("the installer into %s ended with status %d" % (windows_folder,
                                                                    status.returncode))
        installed = tree(folder)
        uninstaller = os.path.join(folder, "Uninstall.exe")
        env = wine_env()
        env.pop("VELMORA_DATA_DIR", None)
        with WineGame(os.path.join(folder, "velmora.exe"), env, prefix=(args.wine,)) as game:
            game.wait_for(lambda l: vd.time_of(l, "show", "start") is not None, 60,
                          "the resolution dialog")
            # Whoever waits for the uninstaller's error level runs it in place (_?=); the
            # programs' entry starts it as it is, and it goes on from a copy of itself.
            waited = subprocess.run([args.wine, uninstaller, "/S", "_?=" + windows_folder],
                                    env=wine_env(), timeout=120).returncode
            subprocess.run([args.wine, uninstaller, "/S"], env=wine_env(), timeout=120)
            time.sleep(5)
            game.check_alive()
            if waited != 2:
                vd.fail("with the game running the silent uninstaller ended with %d, not 2"
                        % waited)
            if tree(folder) != installed or wine_reg_values(args.wine, UNINSTALL_KEY) is None:
                vd.fail("with the game running the uninstaller removed %s" % sorted(
                    installed - tree(folder))[:5])
        subprocess.run([args.wine, uninstaller, "/S"], env=wine_env(), timeout=120)
        deadline = time.monotonic() + 60
        while os.path.exists(folder) and time.monotonic() < deadline:
            time.sleep(0.5)
        time.sleep(1.0)
        problems = ["left behind: " + p for p in sorted(
            {p for p in tree(users) if "Temp" not in p.split(os.sep)} - before)]
        if os.path.exists(os.path.dirname(folder)):
            problems.append("the folder the installer made is still there: %s" % tree(kept))
        if not os.path.isdir(kept):
            problems.append("the user's own folder Hry was removed")
        if wine_reg_values(args.wine, UNINSTALL_KEY) is not None:
            problems.append("the installed programs' entry is still there")
        if problems:
            vd.fail("\n  ".join(["the uninstaller with the game closed:"] + problems))
        return ("with the game running /S removed nothing (error level 2); closed, it removed "
                "every file, Velmora and Nove, and kept the user's Hry")
    finally:
        shutil.rmtree(kept, ignore_errors=True)


CHECKS = {"game": game_check, "glyfotest": glyfotest_check, "installer": installer_check,
          "uninstall": uninstall_check}


def main():
    parser = vd.command_line(CHECKS)
    parser.add_argument("--zip", required=True)
    parser.add_argument("--setup", default="")
    parser.add_argument("--version", default="")
    parser.add_argument("--wine", default="wine")
    parser.add_argument("--work", default=None)
    args = parser.parse_args()
    if args.work:
        os.makedirs(args.work, exist_ok=True)
    return vd.run_checks("windows", CHECKS, args)


if __name__ == "__main__":
    sys.exit(main())
