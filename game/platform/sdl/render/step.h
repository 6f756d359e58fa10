// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a frame is made of: images (pictures and texts, decoded when drawn) and drawing steps in
// output pixels, played on the window's renderer or composed into the layer.

#include "platform/sdl/handles.h"
#include "screens/model/colour.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace velmora {
class Screen;
}

namespace velmora::sdl {

// A picture or a rendered text. Its pixels last one frame; its texture stays on the window's
// renderer only while the window draws it.
struct Image {
    std::function<SurfacePtr()> make; // decodes or renders it (again)
    SurfacePtr pixels;                // only during the frame that made them
    TexturePtr texture;               // on the window's renderer, while drawn there
    int w = 0;
    int h = 0;
    int designW = 0;      // a text's width at the canvas's size: its box never grows past it
    std::uint64_t id = 0; // tells renderings apart when one is freed and another made
    std::uint64_t usedInFrame = 0;
};

// One drawing operation of a frame, in output pixels.
struct Step {
    enum class Kind { Fill, Picture, Text, Quad };
    Kind kind = Kind::Fill;
    SDL_Rect clip{};
    SDL_Rect at{};
    Rgb colour{};
    Image* image = nullptr;
    std::string picture; // what a picture step shows, for telling two layers apart
    std::array<SDL_FPoint, 4> quad{};
    const void* source = nullptr; // the control (or screen) it draws; null for the canvas
    const Screen* screen = nullptr;

    SDL_Rect reach() const; // the output pixels the step can touch
    Step movedBy(int dx, int dy) const;
    bool sameAs(const Step& o) const;
    std::uint64_t print() const;
};

// Plays a step on a renderer: `image` is the texture of its image, `white` a white pixel that
// fills are tinted copies of (null: fill rectangles straight).
void play(const Step& step, SDL_Renderer* target, SDL_Texture* image, SDL_Texture* white);
TexturePtr makeWhitePixel(SDL_Renderer* renderer);

} // namespace velmora::sdl
