#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks of the Debian package that scripts/make-package writes: what it holds, what a
distribution's tools say about it, and that the game runs from an unpacked copy."""

import argparse
import gzip
import io
import os
import re
import shutil
import struct
import subprocess
import sys
import tarfile
import tempfile
import time

# The drivers' helpers are imported from the source tree; leave no bytecode there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "drivers"))
import velmora_driver as vd  # noqa: E402  (the e2e tests' way of starting and reading the game)

ICON_SIZES = (48, 64, 128, 256, 512)
REQUIRED = [
    "usr/games/velmora",
    "usr/games/Glyfotest",
    "usr/share/applications/velmora.desktop",
    "usr/share/applications/glyfotest.desktop",
    "usr/share/metainfo/io.github.velmora.Velmora.metainfo.xml",
    "usr/share/doc/velmora/copyright",
    "usr/share/doc/velmora/OFL.txt",
    "usr/share/doc/velmora/changelog.gz",
    "usr/share/man/man6/velmora.6.gz",
    "usr/share/man/man6/Glyfotest.6.gz",
] + ["usr/share/icons/hicolor/%dx%d/apps/velmora.png" % (s, s) for s in ICON_SIZES]
DATA = "usr/share/games/velmora"
# Source assets that are installed elsewhere or not at all.
NOT_DATA = re.compile(r"(\.md$|^fonts/OFL\.txt$|^icon/velmora-\d+\.png$)")
# Packages only a build or a test needs; none may be a runtime dependency.
BUILD_ONLY = re.compile(r"(-dev\b|^(googletest|xvfb|xdotool|valgrind|lintian|cmake|ninja-build|"
                        r"build-essential|imagemagick|clang-format|python3)$)")


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw)


class Unpacked:
    """The package unpacked into a scratch root with dpkg-deb -x."""

    def __init__(self, deb):
        if not os.path.isfile(deb):
            fail("no package at %s" % deb)
        self.root = tempfile.mkdtemp(prefix="velmora-deb-")
        subprocess.run(["dpkg-deb", "-x", deb, self.root], check=True)

    def path(self, relative):
        return os.path.join(self.root, relative)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.root, ignore_errors=True)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def member_paths(deb):
    tar = subprocess.run(["dpkg-deb", "--fsys-tarfile", deb], capture_output=True, check=True)
    with tarfile.open(fileobj=io.BytesIO(tar.stdout)) as archive:
        return archive.getnames()


def copyright_stanzas(text):
    """The paragraphs of a machine-readable copyright file as dicts of their fields' first
    lines."""
    stanzas = []
    for block in re.split(r"\n\s*\n", text):
        fields = {}
        for line in block.splitlines():
            m = re.match(r"([A-Za-z-]+):\s*(.*)", line)
            if m and not line.startswith(" "):
                fields[m.group(1)] = m.group(2).strip()
        if fields:
            stanzas.append(fields)
    return stanzas


def licence_problems(pkg, version):
    """The licence as every document of the package states it, and the version as it reached
    the manual pages and the AppStream data."""
    problems = []
    with open(pkg.path("usr/share/doc/velmora/copyright"), encoding="utf-8") as f:
        stanzas = copyright_stanzas(f.read())
    by_files = {s["Files"]: s.get("License") for s in stanzas if "Files" in s}
    if by_files.get("*") != "GPL-3+":
        problems.append("copyright: Files: * is under %r, not GPL-3+" % by_files.get("*"))
    lincoln = [lic for files, lic in by_files.items() if "Lincoln-Regular.ttf" in files]
    if lincoln != ["OFL-1.1"]:
        problems.append("copyright: Lincoln is under %s, not OFL-1.1" % lincoln)
    texts = {s["License"] for s in stanzas if "License" in s and "Files" not in s}
    for lic in set(by_files.values()) - texts:
        problems.append("copyright: no paragraph with the text of %s" % lic)
    with open(pkg.path("usr/share/metainfo/io.github.velmora.Velmora.metainfo.xml"),
              encoding="utf-8") as f:
        metainfo = f.read()
    if "<project_license>GPL-3.0-or-later AND OFL-1.1</project_license>" not in metainfo:
        problems.append("the AppStream data does not say GPL-3.0-or-later AND OFL-1.1")
    if not re.search(r'<release version="%s" date="\d{4}-\d\d-\d\d"/>' % re.escape(version),
                     metainfo):
        problems.append("the AppStream data has no <release> of version %s" % version)
    for page in ("velmora.6.gz", "Glyfotest.6.gz"):
        with gzip.open(pkg.path("usr/share/man/man6/" + page), "rt") as f:
            head = f.readline()
        if '"Velmora %s"' % version not in head:
            problems.append("%s is not of version %s: %s" % (page, version, head.strip()))
    return problems


def contents(args):
    problems = []
    for name in member_paths(args.deb):
        clean = os.path.normpath(name)
        if clean not in (".", "usr") and not clean.startswith("usr/"):
            problems.append("outside /usr: /" + clean)
    with Unpacked(args.deb) as pkg:
        for rel in REQUIRED:
            if not os.path.isfile(pkg.path(rel)):
                problems.append("missing /" + rel)
        for size in ICON_SIZES:
            rel = "usr/share/icons/hicolor/%dx%d/apps/velmora.png" % (size, size)
            if os.path.isfile(pkg.path(rel)) and png_size(pkg.path(rel)) != (size, size):
                problems.append("/%s is %s, not a %d px PNG" % (rel, png_size(pkg.path(rel)), size))

        # Every shipped asset is there byte for byte, and nothing else is in the data folder.
        expected = set()
        for folder, _, files in os.walk(args.assets):
            for f in files:
                rel = os.path.relpath(os.path.join(folder, f), args.assets)
                if not NOT_DATA.search(rel):
                    expected.add(rel)
        shipped = set()
        for folder, _, files in os.walk(pkg.path(DATA)):
            for f in files:
                shipped.add(os.path.relpath(os.path.join(folder, f), pkg.path(DATA)))
        for rel in sorted(expected - shipped):
            problems.append("asset not packaged: " + rel)
        for rel in sorted(shipped - expected):
            problems.append("unexpected file in /%s: %s" % (DATA, rel))
        for rel in sorted(expected & shipped):
            with open(os.path.join(args.assets, rel), "rb") as a, \
                    open(os.path.join(pkg.path(DATA), rel), "rb") as b:
                if a.read() != b.read():
                    problems.append("packaged %s differs from assets/%s" % (rel, rel))

        # Nothing from the build tree: no path of this checkout in any file.
        needles = [os.path.realpath(d).encode() for d in (args.source, args.build) if d]
        for folder, _, files in os.walk(pkg.root):
            for f in files:
                full = os.path.join(folder, f)
                if f.endswith((".o", ".a", ".cmake")) or f in ("CMakeCache.txt", "Makefile"):
                    problems.append("build file packaged: " + os.path.relpath(full, pkg.root))
                with open(full, "rb") as fh:
                    data = fh.read()
                for needle in needles:
                    if needle in data:
                        problems.append("/%s holds the path %s" % (
                            os.path.relpath(full, pkg.root), needle.decode()))

        with open(pkg.path("usr/share/doc/velmora/copyright"), encoding="utf-8") as f:
            copyright_head = f.readline()
        if not copyright_head.startswith(
                "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"):
            problems.append("copyright is not machine-readable: " + copyright_head.strip())
        with gzip.open(pkg.path("usr/share/doc/velmora/changelog.gz"), "rt") as f:
            top = f.readline()
        problems += licence_problems(pkg, args.version)

    fields = {}
    for key in ("Package", "Version", "Section", "Architecture", "Depends", "Maintainer"):
        fields[key] = run(["dpkg-deb", "-f", args.deb, key]).stdout.strip()
    if fields["Package"] != "velmora" or fields["Section"] != "games":
        problems.append("control says Package %(Package)s, Section %(Section)s" % fields)
    if not fields["Maintainer"].startswith("Velmora developers <"):
        problems.append("the maintainer is %s, not Velmora developers" % fields["Maintainer"])
    if fields["Version"] != args.version:
        problems.append("package version %s, project version %s" % (fields["Version"], args.version))
    if not top.startswith("velmora (%s) " % args.version):
        problems.append("the changelog's latest entry is not %s: %s" % (args.version, top.strip()))
    expected_name = "velmora_%s_%s.deb" % (args.version, fields["Architecture"])
    if os.path.basename(args.deb) != expected_name:
        problems.append("package file is %s, not %s" % (os.path.basename(args.deb), expected_name))
    depends = [d.strip().split(" ")[0] for d in fields["Depends"].split(",") if d.strip()]
    for library in ("libsdl2-2.0-0", "libsdl2-ttf-2.0-0", "libsdl2-mixer-2.0-0",
                    "libsdl2-image-2.0-0", "libfontconfig1", "libgtk-3-0"):
        if library not in depends:
            problems.append("Depends lacks %s: %s" % (library, fields["Depends"]))
    for dep in depends:
        if BUILD_ONLY.search(dep):
            problems.append("build or test package among the dependencies: " + dep)

    if problems:
        fail("\n  ".join(["the package is not right:"] + problems))
    print("ok: everything under /usr, %d assets byte for byte, no build path, Depends: %s"
          % (len(expected), fields["Depends"]))


def lintian(args):
    result = run(["lintian", "--fail-on", "error,warning", "--display-info", args.deb])
    output = "\n".join(l for l in (result.stdout + result.stderr).splitlines()
                       if "root privileges" not in l)
    print(output)
    if result.returncode != 0:
        fail("lintian reports errors or warnings")
    print("ok: no lintian error or warning")


def desktop(args):
    with Unpacked(args.deb) as pkg:
        folder = pkg.path("usr/share/applications")
        files = sorted(os.listdir(folder))
        for name in files:
            result = run(["desktop-file-validate", os.path.join(folder, name)])
            if result.returncode != 0 or result.stdout.strip() or result.stderr.strip():
                fail("desktop-file-validate %s:\n%s%s" % (name, result.stdout, result.stderr))
    print("ok: desktop-file-validate clean on " + ", ".join(files))


def metainfo(args):
    with Unpacked(args.deb) as pkg:
        folder = pkg.path("usr/share/metainfo")
        files = sorted(os.listdir(folder))
        for name in files:
            result = run(["appstreamcli", "validate", "--no-net", "--strict",
                          os.path.join(folder, name)])
            print(result.stdout.strip())
            if result.returncode != 0:
                fail("appstreamcli validate %s:\n%s%s" % (name, result.stdout, result.stderr))
    print("ok: appstreamcli validate clean on " + ", ".join(files))


def desktop_exec(pkg, desktop_file):
    with open(pkg.path("usr/share/applications/" + desktop_file), encoding="utf-8") as f:
        for line in f:
            if line.startswith("Exec="):
                return line[len("Exec="):].split()[0]
    fail(desktop_file + " has no Exec line")


def resolve_in(pkg, command):
    """The program a launcher would start, looked up on a PATH that has the scratch root's
    /usr/games and /usr/bin in front."""
    path = os.pathsep.join([pkg.path("usr/games"), pkg.path("usr/bin"), os.environ["PATH"]])
    found = shutil.which(command, path=path)
    if found is None or not os.path.realpath(found).startswith(os.path.realpath(pkg.root) + os.sep):
        fail("%s does not start a program of the package (found %s)" % (command, found))
    return found


def runs(args):
    with Unpacked(args.deb) as pkg:
        env = {k: v for k, v in os.environ.items() if not k.startswith("VELMORA_")}
        binary = resolve_in(pkg, desktop_exec(pkg, "velmora.desktop"))
        # The game is started from a neutral folder; it must find its data from its own place.
        os.chdir(pkg.root)
        with vd.GameRun(binary, env) as game:
            vd.reach_menu(game)
            shot = vd.screenshot(args.artefacts, "package-menu.png")
            errors = game.stderr()
        if "cannot use" in errors:
            fail("the packaged game did not find its data:\n" + errors)
        if shot:
            # A picture of Menu, not the placeholder that stands in for a missing one.
            x, y = vd.PLACEHOLDER_POINTS[0]
            if vd.pixel(shot, x, y) == vd.PLACEHOLDER_FILL:
                fail("Menu shows placeholders instead of its pictures (%s)" % shot)
        print("ok: %s from the desktop file reached Menu with its pictures" % binary)

        glyfotest(pkg, env, args.artefacts)


def glyfotest(pkg, env, artefacts):
    binary = resolve_in(pkg, desktop_exec(pkg, "glyfotest.desktop"))
    workdir = tempfile.mkdtemp(prefix="velmora-glyfotest-")
    # The pointer away from the form, so that no tooltip covers it.
    subprocess.run(["xdotool", "mousemove", "1020", "760"], check=True)
    proc = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        found = run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "TEST FONTU"],
                    timeout=20)
        window = found.stdout.split()[0] if found.stdout.split() else None
        if window is None:
            fail("Glyfotest showed no window")
        time.sleep(0.5)
        shot = os.path.join(artefacts or workdir, "package-glyfotest.png")
        os.makedirs(os.path.dirname(shot), exist_ok=True)
        subprocess.run(["import", "-window", window, shot], check=True)
        # The first sample (10, 210 on the form, 192 x 55) is a picture, not an empty box; the
        # strip checked lies below where a tooltip of the line above may open.
        spread = run(["convert", shot, "-crop", "150x28+30+230", "-format",
                      "%[fx:standard_deviation]", "info:"]).stdout.strip()
        if not spread or float(spread) < 0.01:
            fail("Glyfotest shows no sample picture (spread %s, %s)" % (spread, shot))
    finally:
        proc.terminate()
        _, err = proc.communicate(timeout=10)
        shutil.rmtree(workdir, ignore_errors=True)
    if err.strip():
        fail("Glyfotest wrote:\n" + err.decode("utf-8", "replace"))
    print("ok: %s from the desktop file shows its sample pictures" % binary)


CHECKS = {"contents": contents, "lintian": lintian, "desktop": desktop, "metainfo": metainfo,
          "runs": runs}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("check", choices=sorted(CHECKS))
    parser.add_argument("--deb", required=True)
    parser.add_argument("--source", default="")
    parser.add_argument("--build", default="")
    parser.add_argument("--assets", default="")
    parser.add_argument("--version", default="")
    parser.add_argument("--artefacts", default="")
    args = parser.parse_args()
    CHECKS[args.check](args)


if __name__ == "__main__":
    main()
