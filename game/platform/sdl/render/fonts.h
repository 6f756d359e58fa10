// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"
#include "platform/sdl/files/checked.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/system/font_finder.h"
#include "screens/model/font.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace velmora::sdl {

// The family name fontconfig is asked for: the system face names of the design map to
// fontconfig's generic family, everything else is asked for by its own name.
std::string fontconfigFamily(const Font& font);

// Every face the game draws with, found by the platform's FontFinder and opened once with SDL_ttf.
// The finder sets itself up (fontconfig reads its configuration and caches) when the first face
// is asked for, on whichever thread asks: the game's first frame is made on a thread of its own.
// One thread at a time uses the library.
class FontLibrary {
  public:
    explicit FontLibrary(const std::filesystem::path& appFontDir);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    FontMatch match(const Font& font) const;
    // The opened face at the design's pixel size; null only when no face at all can be opened.
    TTF_Font* get(const Font& font);

    // Where a line sits: its text is drawn `raise` pixels above the label's top and takes
    // `height` pixels. Both come from the letters the game writes, not the face's declared
    // extent, which some faces make far taller to leave room for marks no Czech text uses.
    struct Layout {
        int raise = 0;
        int height = 0;
    };
    Layout layout(const Font& font);

  private:
    struct Entry {
        FontPtr font;
        Layout layout;
    };
    Entry& entry(const Font& font);
    const FontFinder& finder() const;
    std::filesystem::path appFontDir_;
    mutable std::optional<FontFinder> finder_;
    // A face file's bytes, checked and read once and kept for as long as the library: read, not
    // mapped, so a file cut short while the game runs cannot take it down at the next glyph.
    struct FaceBytes : Checked {
        const std::vector<std::byte>* bytes = nullptr;
    };
    FaceBytes bytesOf(const std::string& file);
    std::map<std::string, std::vector<std::byte>> files_;
    using Key = std::tuple<std::string, int, bool>;
    std::map<Key, Entry> fonts_;
    std::set<std::string> substituted_;
};

// Text sizes measured with the very faces the renderer draws with.
class TtfMetrics final : public TextMetrics {
  public:
    explicit TtfMetrics(FontLibrary& fonts) : fonts_(fonts) {}
    TextSize measure(const Font& font, std::string_view text) override;
    bool canDraw(const Font& font, char32_t c) override;

  private:
    FontLibrary& fonts_;
};

} // namespace velmora::sdl
