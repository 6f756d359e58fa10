// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/render/fonts.h"

#include "platform/sdl/files/assets.h"
#include "platform/sdl/files/font_file.h"
#include "platform/sdl/system/report.h"

#include <strings.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace velmora::sdl {

namespace {

// The family a font asks for, the dialogs' bitmap sans standing for any sans face.
std::string askedFamily(const Font& font) {
    if (font.face.empty() || font.face == "MS Sans Serif" || font.face == "MS Shell Dlg") {
        return "sans-serif";
    }
    return font.face;
}

} // namespace

FontLibrary::FontLibrary(const std::filesystem::path& appFontDir) : appFontDir_(appFontDir) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    fonts_.clear();
    TTF_Quit();
}

const FontFinder& FontLibrary::finder() const {
    if (!finder_) {
        finder_.emplace(appFontDir_);
    }
    return *finder_;
}

FontMatch FontLibrary::match(const Font& font) const {
    return finder().match(font);
}

namespace {

// The tallest and deepest letters the game's Czech texts use.
constexpr char32_t kTall[] = U"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽÄÖÜbdfhklťď|()[]0123456789";
constexpr char32_t kDeep[] = U"gjpqyýÿ,;()[]0123456789";

FontLibrary::Layout inkLayout(TTF_Font* face) {
    const int ascent = TTF_FontAscent(face);
    const int descent = -TTF_FontDescent(face);
    int top = 0;
    int bottom = 0;
    for (const char32_t* p = kTall; *p != 0; ++p) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphIsProvided32(face, *p) != 0 &&
            TTF_GlyphMetrics32(face, *p, &minx, &maxx, &miny, &maxy, &advance) == 0) {
            top = std::max(top, maxy);
        }
    }
    for (const char32_t* p = kDeep; *p != 0; ++p) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphIsProvided32(face, *p) != 0 &&
            TTF_GlyphMetrics32(face, *p, &minx, &maxx, &miny, &maxy, &advance) == 0) {
            bottom = std::max(bottom, -miny);
        }
    }
    // A pixel of air above and below, as a face's own leading would give; never more than the
    // face declares.
    const int inkAscent = std::min(ascent, top + 1);
    const int inkDescent = std::min(descent, bottom + 1);
    if (top == 0) {
        return FontLibrary::Layout{0, TTF_FontHeight(face)};
    }
    return FontLibrary::Layout{ascent - inkAscent, inkAscent + inkDescent};
}

} // namespace

FontLibrary::Entry& FontLibrary::entry(const Font& font) {
    Key key{font.face, font.pixels(), font.bold};
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    const FontMatch m = match(font);
    Entry e;
    // A face the game asked for by name and did not get: said once, since the texts were laid
    // out for it and may be cut in another.
    const std::string family = askedFamily(font);
    // Every game face is in place: a face that still goes missing is news worth a line.
    if (finder().gameFacesUsable() && family != "sans-serif" && !m.family.empty() &&
        strcasecmp(m.family.c_str(), family.c_str()) != 0 && substituted_.insert(family).second) {
        report("no " + family + " face, drawing its texts in " + m.family);
    }
    FaceBytes face;
    if (!m.file.empty()) {
        face = bytesOf(m.file);
    }
    if (const std::vector<std::byte>* bytes = face.bytes; bytes != nullptr) {
        // From memory: a glyph is read without a seek and a read of the file each. SDL_ttf takes
        // points at 72 dpi, so the pixel size goes in as it is.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        e.font.reset(rw != nullptr ? TTF_OpenFontIndexRW(rw, 1, font.pixels(), m.index) : nullptr);
    }
    if (!e.font) {
        const std::string why = m.file.empty() ? "fontconfig found nothing"
                                : face.ok()    ? TTF_GetError()
                                               : m.file + ": " + face.problem;
        report("no face for " + font.face + " " + std::to_string(font.pixels()) + " px: " + why);
        e.layout = Layout{0, font.pixels()};
    } else {
        // Small print (8 to 11 px) reads evenly only with letters at fractional places: whole
        // pixel advances and whole pixel glyph positions opened gaps inside words ("toh le").
        // Light hinting still snaps the lines of each letter to whole rows; kerning where the
        // face has it.
        TTF_SetFontHinting(e.font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
        TTF_SetFontKerning(e.font.get(), 1);
        if (m.embolden) {
            TTF_SetFontStyle(e.font.get(), TTF_STYLE_BOLD);
        }
        e.layout = inkLayout(e.font.get());
    }
    return fonts_.emplace(std::move(key), std::move(e)).first->second;
}

FontLibrary::FaceBytes FontLibrary::bytesOf(const std::string& file) {
    FaceBytes out;
    if (const auto it = files_.find(file); it != files_.end()) {
        out.bytes = &it->second;
        return out;
    }
    // Checked once, when first read: every size of the face then reads the same bytes.
    CheckedRead read = readFontFile(pathFromUtf8(file));
    if (!read.ok()) {
        out.failWith(read);
        return out;
    }
    out.bytes = &files_.emplace(file, std::move(read.bytes)).first->second;
    return out;
}

TTF_Font* FontLibrary::get(const Font& font) {
    return entry(font).font.get();
}

FontLibrary::Layout FontLibrary::layout(const Font& font) {
    return entry(font).layout;
}

TextSize TtfMetrics::measure(const Font& font, std::string_view text) {
    TTF_Font* face = fonts_.get(font);
    if (face == nullptr) {
        return TextSize{0, font.pixels()};
    }
    TextSize size{0, fonts_.layout(font).height};
    if (!text.empty()) {
        const std::string copy(text);
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(face, copy.c_str(), &w, &h) == 0) {
            size.w = w;
        }
    }
    return size;
}

bool TtfMetrics::canDraw(const Font& font, char32_t c) {
    TTF_Font* face = fonts_.get(font);
    // SDL_ttf looks glyphs up by 32-bit code point; a face draws nothing it does not provide.
    return face != nullptr && c <= 0x10FFFF && TTF_GlyphIsProvided32(face, c) != 0;
}

} // namespace velmora::sdl

namespace velmora::sdl {} // namespace velmora::sdl
