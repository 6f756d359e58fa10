// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/render/step.h"

#include "platform/sdl/render/rects.h"

#include <algorithm>
#include <cmath>

namespace velmora::sdl {

// Measures, shifts, compares and draws single steps. The shape comes from at, except for a quad,
// whose four corners define it, and clip bounds both what reach reports and what play draws.
// sameAs compares field by field, while print folds a step into one number, so equal prints
// suggest equal steps but do not prove it. play leaves its clip set on the target, so a caller
// that draws on afterwards has to reset it.
SDL_Rect Step::reach() const {
    if (kind != Kind::Quad) {
        return intersect(at, clip);
    }
    float x0 = quad[0].x, x1 = quad[0].x, y0 = quad[0].y, y1 = quad[0].y;
    for (const auto& p : quad) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Rounded outwards, with one pixel more at the right and bottom: corners from x 2.3 to 5.2
    // give left 2 and width 6 - 2 + 1 = 5.
    const int left = static_cast<int>(std::floor(x0));
    const int top = static_cast<int>(std::floor(y0));
    const SDL_Rect box{left, top, static_cast<int>(std::ceil(x1)) - left + 1,
                       static_cast<int>(std::ceil(y1)) - top + 1};
    return intersect(box, clip);
}

Step Step::movedBy(int dx, int dy) const {
    Step moved = *this;
    // The clip moves with the shape, so the same part of it stays visible; the copy still points
    // at the same image.
    moved.clip.x += dx;
    moved.clip.y += dy;
    moved.at.x += dx;
    moved.at.y += dy;
    for (auto& p : moved.quad) {
        p.x += static_cast<float>(dx);
        p.y += static_cast<float>(dy);
    }
    return moved;
}

// Source and screen are left out: steps that draw the same thing match whichever control they came
// from.
bool Step::sameAs(const Step& o) const {
    if (kind != o.kind || !sameRect(clip, o.clip) || !sameRect(at, o.at)) {
        return false;
    }
    switch (kind) {
    case Kind::Fill:
        return colour == o.colour;
    case Kind::Picture:
        // Compared by name, so a picture decoded again into another image still matches.
        return picture == o.picture;
    case Kind::Text:
        return image == o.image && image->id == o.image->id;
    case Kind::Quad:
        return colour == o.colour &&
               std::equal(quad.begin(), quad.end(), o.quad.begin(),
                          [](auto& a, auto& b) { return a.x == b.x && a.y == b.y; });
    }
    return false;
}

std::uint64_t Step::print() const {
    std::uint64_t h = 1469598103934665603ULL;
    const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ULL; };
    mix(static_cast<std::uint64_t>(kind));
    for (const SDL_Rect& r : {clip, at}) {
        // The cast to 32 unsigned bits keeps a negative y from spreading its sign over x: x 1 and
        // y -1 pack to 0x1FFFFFFFF.
        mix(static_cast<std::uint64_t>(r.x) << 32 | static_cast<std::uint32_t>(r.y));
        mix(static_cast<std::uint64_t>(r.w) << 32 | static_cast<std::uint32_t>(r.h));
    }
    mix(static_cast<std::uint64_t>(colour.r) << 16 | colour.g << 8 | colour.b);
    mix(std::hash<std::string>{}(picture));
    mix(kind == Kind::Text && image != nullptr ? image->id : 0);
    for (const auto& p : quad) {
        mix(std::hash<float>{}(p.x) ^ std::hash<float>{}(p.y) << 1);
    }
    return h;
}

// Null when the surface or the texture cannot be made; play then fills rectangles straight.
TexturePtr makeWhitePixel(SDL_Renderer* renderer) {
    SurfacePtr pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 24, SDL_PIXELFORMAT_RGB888));
    if (!pixel) {
        return nullptr;
    }
    SDL_FillRect(pixel.get(), nullptr, SDL_MapRGB(pixel->format, 255, 255, 255));
    TexturePtr white(SDL_CreateTextureFromSurface(renderer, pixel.get()));
    if (white) {
        SDL_SetTextureBlendMode(white.get(), SDL_BLENDMODE_NONE);
    }
    return white;
}

void play(const Step& step, SDL_Renderer* target, SDL_Texture* image, SDL_Texture* white) {
    SDL_RenderSetClipRect(target, &step.clip);
    switch (step.kind) {
    case Step::Kind::Fill:
        // A tinted copy of one white pixel: software GL then builds one pipeline fewer for a
        // frame of pictures, which shortens the first frame.
        if (white != nullptr) {
            SDL_SetTextureColorMod(white, step.colour.r, step.colour.g, step.colour.b);
            SDL_RenderCopy(target, white, nullptr, &step.at);
        } else {
            SDL_SetRenderDrawColor(target, step.colour.r, step.colour.g, step.colour.b, 255);
            SDL_RenderFillRect(target, &step.at);
        }
        break;
    case Step::Kind::Picture:
    case Step::Kind::Text:
        SDL_RenderCopy(target, image, nullptr, &step.at);
        break;
    case Step::Kind::Quad: {
        const SDL_Color col{step.colour.r, step.colour.g, step.colour.b, 255};
        std::array<SDL_Vertex, 4> v{};
        for (std::size_t i = 0; i < v.size(); ++i) {
            v[i] = SDL_Vertex{step.quad[i], col, {0.5f, 0.5f}};
        }
        // Triangles 0-1-2 and 0-2-3 share the diagonal 0-2, so the corners must run round the
        // outline in order.
        const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
        // Tinted by its corners' colour, the white pixel again spares a pipeline.
        if (white != nullptr) {
            SDL_SetTextureColorMod(white, 255, 255, 255);
        }
        SDL_RenderGeometry(target, white, v.data(), static_cast<int>(v.size()), indices.data(),
                           static_cast<int>(indices.size()));
        break;
    }
    }
}

} // namespace velmora::sdl
