# SPDX-License-Identifier: GPL-3.0-or-later
"""What the web benchmarks share: the release folder and the minimal page, each served on
127.0.0.1, and headless Chromium as the browser test drives it."""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import run_web  # noqa: E402,F401  served(), chromium(), Page

served = run_web.served
chromium = run_web.chromium


def version():
    return subprocess.run([os.path.join(ROOT, "scripts", "lib", "version")], check=True,
                          stdout=subprocess.PIPE, text=True).stdout.strip()


def web_build():
    return os.path.realpath(os.environ.get("VELMORA_WEB_BUILD", os.path.join(ROOT, "build-web")))


def build():
    subprocess.run([os.path.join(ROOT, "scripts", "build-web"),
                    os.path.join(web_build(), "out")], check=True, stdout=sys.stderr)


def web_dir():
    """The folder named by VELMORA_WEB_DIR, else the one scripts/build-web writes."""
    if os.environ.get("VELMORA_WEB_DIR"):
        return os.environ["VELMORA_WEB_DIR"]
    build()
    return os.path.join(web_build(), "out", "velmora-%s-web" % version())


def minimal_dir():
    """The bare SDL page built beside the release by scripts/build-web."""
    folder = os.path.join(web_build(), "minimal")
    if not os.path.isfile(os.path.join(folder, "index.html")):
        build()
    return folder
