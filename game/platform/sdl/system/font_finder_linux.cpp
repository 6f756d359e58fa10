// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/render/fonts.h"
#include "platform/sdl/system/font_finder.h"
#include "platform/sdl/system/fontconfig_handles.h"

#include "platform/sdl/files/assets.h"
#include "platform/sdl/files/font_file.h"
#include "platform/sdl/system/report.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace velmora::sdl {

std::string fontconfigFamily(const Font& font) {
    if (font.face.empty() || font.face == "MS Sans Serif" || font.face == "MS Shell Dlg") {
        return "sans-serif";
    }
    return font.face;
}

FontFinder::FontFinder(std::filesystem::path appFontDir) : appFontDir_(std::move(appFontDir)) {
    if (FcInit() == FcFalse) {
        throw std::runtime_error("fontconfig could not be initialised");
    }
    registerGameFaces(appFontDir_);
}

void FontFinder::registerGameFaces(const std::filesystem::path& dir) {
    // No folder given: there is no data folder at all, which was said already.
    if (dir.empty()) {
        return;
    }
    // The game's own Lincoln is found without the player installing it. Each file is checked and
    // added by itself: fontconfig passes over a broken face without a word, and the labels would
    // quietly come out in another face.
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const auto ext = entry.path().extension().string();
        if (ext == ".ttf" || ext == ".otf" || ext == ".TTF" || ext == ".OTF") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    bool complained = false;
    for (const auto& file : files) {
        // Its tables and number of faces first: fontconfig reads every face of a collection when
        // it is added, and takes a face cut short for a face without a name.
        Checked usable;
        usable.failWith(readFontFile(file));
        if (usable.ok()) {
            int faces = 0;
            FcPatternPtr face(FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0,
                                              nullptr, &faces));
            if (!face || FcConfigAppFontAddFile(
                             nullptr, reinterpret_cast<const FcChar8*>(file.c_str())) == FcFalse) {
                usable.problem = "not a usable font face";
            }
        }
        if (!usable.ok()) {
            report("cannot use " + utf8Path(file) + " (" + usable.problem + ")");
            complained = true; // that line says why texts may come out in another face
        }
    }
    if (files.empty()) {
        report("no game fonts in " + utf8Path(dir) + ", using the system's faces");
        return;
    }
    // Every game face is in place: a face that still goes missing is news worth a line.
    gameFacesUsable_ = !complained;
}

FontMatch FontFinder::match(const Font& font) const {
    FontMatch m;
    FcPatternPtr pattern(FcPatternCreate());
    if (!pattern) {
        return m;
    }
    const std::string family = fontconfigFamily(font);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, font.pixels());
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    if (family == "sans-serif") {
        // The dialogs' texts were laid out for a narrow bitmap sans; today's sans faces run
        // about a sixth wider, so a semi-condensed cut is preferred where the system has one.
        FcPatternAddInteger(pattern.get(), FC_WIDTH, FC_WIDTH_SEMICONDENSED);
    }
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    FcPatternPtr found(FcFontMatch(nullptr, pattern.get(), &result));
    if (!found) {
        return m;
    }
    FcChar8* file = nullptr;
    if (FcPatternGetString(found.get(), FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
        m.file = reinterpret_cast<const char*>(file);
    }
    FcChar8* name = nullptr;
    if (FcPatternGetString(found.get(), FC_FAMILY, 0, &name) == FcResultMatch && name != nullptr) {
        m.family = reinterpret_cast<const char*>(name);
    }
    int index = 0;
    if (FcPatternGetInteger(found.get(), FC_INDEX, 0, &index) == FcResultMatch) {
        m.index = index;
    }
    FcBool embolden = FcFalse;
    if (FcPatternGetBool(found.get(), FC_EMBOLDEN, 0, &embolden) == FcResultMatch) {
        m.embolden = embolden == FcTrue;
    }
    return m;
}

} // namespace velmora::sdl
