// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-assetgen: regenerates every picture, pointer, the icon and the sounds of the game.
//
//   velmora-assetgen --assets <dir> [--fonts <dir>] [--dejavu <dir>] [--sheet <png>]
//                    [--preview <dir>] [--frame-masks <dir>]
//
// --fonts is where Lincoln-Regular.ttf and Lincoln-Bold.ttf are read from (default
// <assets>/fonts); --dejavu where the DejaVu faces are. --frame-masks writes, for every picture
// with drawn frames, <dir>/<picture path>.png: opaque white on every frame pixel, transparent
// elsewhere, for checking that no text of the game lands on a frame.
//
// The same inputs always give the same bytes: no clock, no unseeded randomness, fonts read
// from files.
#include "art.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    std::filesystem::path assets;
    std::filesystem::path fontDir;
    std::filesystem::path dejavu = "/usr/share/fonts/truetype/dejavu";
    std::filesystem::path sheet;
    std::filesystem::path preview;
    std::filesystem::path masks;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view key = argv[i];
        if (key == "--assets") {
            assets = argv[i + 1];
        } else if (key == "--fonts") {
            fontDir = argv[i + 1];
        } else if (key == "--dejavu") {
            dejavu = argv[i + 1];
        } else if (key == "--sheet") {
            sheet = argv[i + 1];
        } else if (key == "--preview") {
            preview = argv[i + 1];
        } else if (key == "--frame-masks") {
            masks = argv[i + 1];
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (assets.empty()) {
        std::fprintf(stderr,
                     "usage: velmora-assetgen --assets <dir> [--fonts <dir>] [--dejavu <dir>] "
                     "[--sheet <png>] [--preview <dir>] [--frame-masks <dir>]\n");
        return 2;
    }
    try {
        if (fontDir.empty()) {
            fontDir = assets / "fonts";
        }
        assetgen::Fonts fonts(fontDir, dejavu);
        std::printf("lettering face: %s\n", fonts.letteringName().c_str());
        assetgen::Output out(assets);
        if (!masks.empty()) {
            out.setMaskDir(masks);
        }
        assetgen::Job job{fonts, out};
        assetgen::makeMap(job);
        assetgen::makeFight(job);
        assetgen::makePeople(job);
        assetgen::makeItems(job);
        assetgen::makeScreens(job);
        assetgen::makePointers(job);
        assetgen::makeSounds(job);
        if (!sheet.empty()) {
            std::filesystem::create_directories(sheet.parent_path());
            assetgen::writePng(assetgen::contactSheet(out.pictures(), fonts), sheet);
        }
        if (!preview.empty()) {
            assetgen::makePreviews(job, preview);
        }
        std::printf("%zu pictures written under %s\n", out.pictures().size(),
                    assets.string().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
