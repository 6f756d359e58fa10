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

  private:
    std::filesystem::path appFontDir_;
};

} // namespace velmora::sdl
