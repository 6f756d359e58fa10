# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared pieces of the benchmark scripts: finding the build, a virtual X server, child runs."""

import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def build_dir():
    """$VELMORA_BUILD, else the first build folder of the tree that holds the game."""
    env = os.environ.get("VELMORA_BUILD")
    candidates = [env] if env else [os.path.join(ROOT, d) for d in ("build", "build-sdl")]
    for d in candidates:
        if d and os.path.exists(os.path.join(d, "bin", "velmora")) and os.path.exists(
                os.path.join(d, "bin", "velmora-bench-minimal")):
            return d
    sys.exit("bench: no build with bin/velmora and the bench programs; set VELMORA_BUILD")


def jobs():
    """How many jobs a build takes at once: the answer of scripts/lib/jobs."""
    return subprocess.run([os.path.join(ROOT, "scripts", "lib", "jobs")], check=True,
                          stdout=subprocess.PIPE, text=True).stdout.strip()


def binary(name):
    return os.path.join(build_dir(), "bin", name)


def under_xvfb():
    """Re-runs this script under xvfb-run when there is no X server of its own choosing."""
    if os.environ.get("VELMORA_BENCH_IN_XVFB") or os.environ.get("VELMORA_BENCH_USE_DISPLAY"):
        return
    if shutil.which("xvfb-run") is None:
        sys.exit("bench: xvfb-run is needed (Debian package xvfb)")
    env = dict(os.environ, VELMORA_BENCH_IN_XVFB="1")
    cmd = ["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", sys.executable] + sys.argv
    sys.exit(subprocess.call(cmd, env=env))


def quiet_env(**extra):
    env = dict(os.environ)
    env.pop("VELMORA_TRACE", None)
    env.update(extra)
    return env
