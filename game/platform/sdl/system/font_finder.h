// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/model/font.h"

#include <filesystem>
#include <string>

namespace velmora::sdl {

// The face file chosen for a font.
struct FontMatch {
    std::string file; // UTF-8
    int index = 0;
    bool embolden = false; // no bold face exists: a synthetic bold is asked for
    std::string family;
};

// Finds the file to draw a font with: through fontconfig on Linux, by known file names on
// Windows. The game's own faces in `appFontDir` are always found, installed or not.
class FontFinder {
  public:
    explicit FontFinder(std::filesystem::path appFontDir);
    FontMatch match(const Font& font) const;
    // Whether every face file of the game's own was usable, so a face still missing is news.
    bool gameFacesUsable() const { return gameFacesUsable_; }

  private:
    void registerGameFaces(const std::filesystem::path& dir);

    std::filesystem::path appFontDir_;
    bool gameFacesUsable_ = false;
};

} // namespace velmora::sdl
