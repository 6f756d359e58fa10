// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/files/assets.h"
#include "platform/sdl/system/font_finder.h"
#include "platform/sdl/system/host.h"

#include <system_error>

namespace velmora::sdl {

namespace fs = std::filesystem;

namespace {

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

FontMatch found(const fs::path& file, std::string family, bool embolden) {
    return FontMatch{utf8Path(file), 0, embolden, std::move(family)};
}

} // namespace

FontFinder::FontFinder(std::filesystem::path appFontDir) : appFontDir_(std::move(appFontDir)) {}

FontMatch FontFinder::match(const Font& font) const {
    // The game's own Lincoln by path, so it looks right whether the player installed it or not.
    if (font.face == "Lincoln") {
        const fs::path bold = appFontDir_ / "Lincoln-Bold.ttf";
        const fs::path regular = appFontDir_ / "Lincoln-Regular.ttf";
        if (font.bold && isFile(bold)) {
            return found(bold, "Lincoln", false);
        }
        if (isFile(regular)) {
            return found(regular, "Lincoln", font.bold);
        }
    }
    // Everything else, and a Lincoln that is gone, is drawn in the system's sans face where it
    // has one (it has no bold cut of its own).
    const SystemFace system = systemSansFace();
    if (!system.file.empty() && isFile(system.file)) {
        return found(system.file, system.family, font.bold);
    }
    // Without it the free sans face shipped beside the game.
    const fs::path shippedBold = appFontDir_ / "DejaVuSansCondensed-Bold.ttf";
    const fs::path shipped = appFontDir_ / "DejaVuSansCondensed.ttf";
    if (font.bold && isFile(shippedBold)) {
        return found(shippedBold, "DejaVu Sans", false);
    }
    if (isFile(shipped)) {
        return found(shipped, "DejaVu Sans", font.bold);
    }
    return {};
}

} // namespace velmora::sdl
