// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_ink.h"

#include <utility>

namespace velmora::testing {

namespace {

// Finds how strongly the letters mark each pixel by drawing the stack twice and subtracting one
// frame from the other. Text colours are saved per screen and control name before the first
// repaint, since both paintings overwrite them.
bool isText(const Control& c) {
    return c.kind == ControlKind::Label || c.kind == ControlKind::TextBox;
}

void paintTexts(const Ui& ui, Rgb colour) {
    for (Screen* s : ui.stack()) {
        for (const Control& c : s->controls()) {
            if (isText(c)) {
                s->setColour(c.name, colour);
            }
        }
    }
}

} // namespace

std::vector<std::uint8_t> textInk(OffscreenCanvas& canvas, const Ui& ui) {
    std::vector<std::pair<Screen*, std::pair<std::string, Rgb>>> own;
    for (Screen* s : ui.stack()) {
        for (const Control& c : s->controls()) {
            if (isText(c)) {
                own.push_back({s, {c.name, c.colour}});
            }
        }
    }
    paintTexts(ui, Rgb{255, 255, 255});
    // The copy keeps the white frame while the same canvas draws the black one.
    const auto white = [&] {
        canvas.draw(ui);
        return canvas.copy();
    }();
    paintTexts(ui, Rgb{0, 0, 0});
    SDL_Surface& black = canvas.draw(ui);
    for (const auto& [s, named] : own) {
        s->setColour(named.first, named.second);
    }

    std::vector<std::uint8_t> ink(static_cast<std::size_t>(black.w * black.h), 0);
    for (int y = 0; y < black.h; ++y) {
        for (int x = 0; x < black.w; ++x) {
            // One colour channel is enough, as both inks are grey. Half-covered over a background
            // of 100, white gives about 178 and black about 50, so the ink is 128.
            const int w = static_cast<int>((pixelAt(*white, x, y) >> 8) & 0xff);
            const int b = static_cast<int>((pixelAt(black, x, y) >> 8) & 0xff);
            ink[static_cast<std::size_t>(y * black.w + x)] =
                static_cast<std::uint8_t>(w > b ? w - b : 0);
        }
    }
    return ink;
}

} // namespace velmora::testing
