#!/usr/bin/env python3
"""End-to-end checks of the real game binary: run under xvfb-run, clicked with xdotool, read
through the trace that VELMORA_TRACE writes."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

CANVAS_W, CANVAS_H = 1024, 768
START_W, START_H = 350, 249
# start.Label4, "Ne, nechat tohle rozlišení": 43, 175, 261 x 33 on the dialog.
NO_ANSWER = ((CANVAS_W - START_W) // 2 + 43 + 130, (CANVAS_H - START_H) // 2 + 175 + 16)


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def read_trace(path):
    try:
        with open(path, encoding="utf-8") as f:
            return [line.rstrip("\n") for line in f]
    except FileNotFoundError:
        return []


def wait_for(path, predicate, seconds, proc):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        lines = read_trace(path)
        if predicate(lines):
            return lines
        if proc.poll() is not None:
            fail("the game exited early with status %s" % proc.returncode)
        time.sleep(0.05)
    fail("timed out; trace so far:\n" + "\n".join(read_trace(path)))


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


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.1)
    subprocess.run(["xdotool", "click", "1"], check=True)


def run_to_menu(binary, env, artefacts, shot_name):
    """Starts the game, answers "no" on the resolution dialog and waits for the intro to close."""
    workdir = tempfile.mkdtemp(prefix="velmora-e2e-")
    trace = os.path.join(workdir, "trace.txt")
    env = dict(env, VELMORA_TRACE=trace)
    proc = subprocess.Popen([binary], env=env, stderr=subprocess.PIPE, text=True)
    try:
        wait_for(trace, lambda l: time_of(l, "show", "start") is not None, 15, proc)
        time.sleep(0.5)  # the first frame is up and the window takes input
        click(*NO_ANSWER)
        lines = wait_for(trace, lambda l: time_of(l, "unload", "Intro") is not None, 20, proc)
        answered = time_of(lines, "load", "Hra")
        closed = time_of(lines, "unload", "Intro")
        if answered is None:
            fail("the click never loaded Hra:\n" + "\n".join(lines))
        if not 4500 <= closed - answered <= 4600:
            fail("Intro closed %d ms after the answer, not about 4500" % (closed - answered))
        time.sleep(0.5)
        lines = read_trace(trace)
        if stack_of(lines) != ["start", "Hra", "Menu"]:
            fail("stack is %s, not start, Hra, Menu" % stack_of(lines))
        if artefacts:
            os.makedirs(artefacts, exist_ok=True)
            subprocess.run(["import", "-window", "root", os.path.join(artefacts, shot_name)],
                           check=False)
        return lines
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
        shutil.rmtree(workdir, ignore_errors=True)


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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("check", choices=["startup", "no-sound", "no-display"])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--assets", default="")
    parser.add_argument("--artefacts", default="")
    args = parser.parse_args()
    {"startup": startup, "no-sound": no_sound, "no-display": no_display}[args.check](args)


if __name__ == "__main__":
    main()
