// SPDX-License-Identifier: GPL-3.0-or-later
// Puts every reference picture on one sheet, in the order a player meets the states, each with
// its name under it.
//
//   velmora-contact-sheet OUT.png [REFERENCES]

#include "drawing_kit.h"
#include "screen_states.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <exception>
#include <filesystem>

using namespace velmora;
using namespace velmora::testing;

namespace {

constexpr int kColumns = 5;
// A third of the canvas in each direction, 341x256 after integer division, so the thumbnails keep
// the screen's shape almost exactly.
constexpr int kThumbW = kCanvasWidth / 3;
constexpr int kThumbH = kCanvasHeight / 3;
constexpr int kCaption = 22;
constexpr int kGap = 8;

// Draws one line of text with its top left corner at the given point. A missing font or a failed
// rendering leaves the caption out and does not stop the sheet.
void caption(SDL_Surface& sheet, const std::string& text, int x, int y) {
    TTF_Font* face = DrawingKit::instance().fonts().get(fonts::screenDefault());
    if (face == nullptr) {
        return;
    }
    sdl::SurfacePtr line(TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{230, 200, 159, 255}));
    if (line) {
        SDL_Rect at{x, y, line->w, line->h};
        SDL_BlitSurface(line.get(), nullptr, &sheet, &at);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: velmora-contact-sheet OUT.png [REFERENCES]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::filesystem::path references = argc > 2
                                                 ? std::filesystem::path(argv[2])
                                                 : std::filesystem::path(VELMORA_SCREEN_REFERENCES);
    try {
        const auto& states = screenStates();
        const int count = static_cast<int>(states.size());
        // Rounds up, so a last row that is only partly filled still gets its space: 11 states give
        // (11 + 4) / 5 = 3 rows.
        const int rows = (count + kColumns - 1) / kColumns;
        sdl::SurfacePtr sheet = newPicture(kGap + kColumns * (kThumbW + kGap),
                                           kGap + rows * (kThumbH + kCaption + kGap));
        SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 40, 32, 26));
        int missing = 0;
        for (int i = 0; i < count; ++i) {
            // Fills row by row. State 7 is in column 2 of row 1, so x = 8 + 2 * 349 = 706 and y =
            // 8 + 286 = 294.
            const int x = kGap + (i % kColumns) * (kThumbW + kGap);
            const int y = kGap + (i / kColumns) * (kThumbH + kCaption + kGap);
            const auto picture = loadPicture(references / (states[i].name + ".jpg"));
            SDL_Rect at{x, y, kThumbW, kThumbH};
            if (picture) {
                // The stretch works directly on pixels and needs both surfaces in one format,
                // which loadPicture and newPicture provide.
                SDL_SoftStretchLinear(picture.get(), nullptr, sheet.get(), &at);
            } else {
                // A reference that cannot be read leaves a dark red box with its name below, so
                // the gap shows on the sheet and in the count.
                ++missing;
                SDL_FillRect(sheet.get(), &at, SDL_MapRGB(sheet->format, 90, 20, 20));
            }
            caption(*sheet, states[i].name, x, y + kThumbH + 2);
        }
        savePicture(*sheet, out);
        std::printf("%s: %d states, %d without a reference\n", out.c_str(), count, missing);
        // The sheet is written even when references are missing; only the exit code then reports
        // failure.
        return missing == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-contact-sheet: %s\n", e.what());
        return 1;
    }
}
