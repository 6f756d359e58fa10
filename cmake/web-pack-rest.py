#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs the game's data that its first screen does not read into one file for the page to fetch
beside the program: OUT.data (the files one after another) and OUT.json (each file's place in the
game's file system and its bytes' start and end), in a fixed order, so the same tree gives the
same bytes.

    web-pack-rest.py ASSETS OUT SKIPPED_FOLDER...
"""

import json
import os
import sys


def main():
    assets, out, skipped = sys.argv[1], sys.argv[2], set(sys.argv[3:])
    files = []
    for folder, dirs, names in os.walk(assets):
        rel = os.path.relpath(folder, assets)
        if rel == ".":
            dirs[:] = [d for d in dirs if d not in skipped]
        for name in names:
            if not name.endswith(".md") and rel != ".":
                files.append(os.path.join(rel, name))
    files.sort()
    listing, offset = [], 0
    with open(out + ".data", "wb") as data:
        for rel in files:
            with open(os.path.join(assets, rel), "rb") as f:
                bytes_ = f.read()
            data.write(bytes_)
            listing.append({"name": "/velmora/" + rel.replace(os.sep, "/"), "start": offset,
                            "end": offset + len(bytes_)})
            offset += len(bytes_)
    with open(out + ".json", "w", encoding="utf-8") as f:
        json.dump(listing, f, separators=(",", ":"), ensure_ascii=False)


if __name__ == "__main__":
    main()
