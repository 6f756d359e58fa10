// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/cursors.h"

#include "platform/sdl/files/checked_file.h"
#include "platform/sdl/files/cur_file.h"
#include "platform/sdl/files/image_loader.h"

#include <algorithm>
#include <cmath>

namespace velmora::sdl {

namespace {

// None has no file, so its slot in cursors_ stays empty and show() falls back to the arrow.
const char* fileOf(Pointer p) {
    switch (p) {
    case Pointer::Screen:
        return "pointers/screen.cur";
    case Pointer::Place:
        return "pointers/place.cur";
    case Pointer::Spell:
        return "pointers/spell.cur";
    case Pointer::Weapon:
        return "pointers/weapon.cur";
    case Pointer::Potion:
        return "pointers/potion.cur";
    case Pointer::None:
        break;
    }
    return nullptr;
}

} // namespace

Cursors::Cursors(Assets& assets)
    : assets_(assets), arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)) {}

// Until the first accepted scale every slot is empty and show() can only give the arrow. Changes
// under 0.001 are ignored, which spares reloading all the files.
void Cursors::setScale(float scale) {
    if (scale <= 0.0f || std::fabs(scale - scale_) < 0.001f) {
        return;
    }
    scale_ = scale;
    SDL_SetCursor(arrow_.get()); // the old pointers are freed below: none of them may be shown
    // Kept in step with SDL, or show() would compare against a freed cursor. The arrow stays up
    // until the next show().
    shown_ = arrow_.get();
    for (std::size_t i = 0; i < kCount; ++i) {
        cursors_[i] = make(static_cast<Pointer>(i));
    }
}

// An empty result is a normal outcome here, and show() covers it with the arrow.
CursorPtr Cursors::make(Pointer p) {
    const char* name = fileOf(p);
    if (name == nullptr) {
        return nullptr;
    }
    const CheckedRead file = readChecked(assets_.file(name), FileKind::Pointer);
    if (!file.ok()) {
        assets_.report(name, file.problem);
        return nullptr;
    }
    // The header supplies the hot spot and the size it refers to, the decoded image supplies the
    // pixels.
    const auto header = parseCurHeader(file.bytes);
    LoadedImage image = decodeIcon(file.bytes, IconType::Cursor);
    if (!header || !image.surface) {
        assets_.report(name, header ? image.problem : "not a pointer file");
        return nullptr;
    }
    // The stretch below needs source and target in the same 32-bit format.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(image.surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        return nullptr;
    }
    // A 32-pixel image at scale 1.5 becomes 48; a tiny scale still leaves one pixel.
    const int w = std::max(1, static_cast<int>(std::lround(argb->w * scale_)));
    const int h = std::max(1, static_cast<int>(std::lround(argb->h * scale_)));
    SurfacePtr scaled;
    if (w == argb->w && h == argb->h) {
        scaled = std::move(argb);
    } else {
        scaled.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!scaled || SDL_SoftStretchLinear(argb.get(), nullptr, scaled.get(), nullptr) != 0) {
            return nullptr;
        }
    }
    const double sx = static_cast<double>(scaled->w) / header->width;
    const double sy = static_cast<double>(scaled->h) / header->height;
    // SDL refuses a hot spot outside the image, and rounding can reach the edge: hotX 31 of 32 at
    // scale 0.5 gives 15.5, rounded to 16, held at 15.
    const int hx = std::min(scaled->w - 1, static_cast<int>(std::lround(header->hotX * sx)));
    const int hy = std::min(scaled->h - 1, static_cast<int>(std::lround(header->hotY * sy)));
    return CursorPtr(SDL_CreateColorCursor(scaled.get(), hx, hy));
}

void Cursors::show(Pointer p) {
    SDL_Cursor* want = cursors_[static_cast<std::size_t>(p)].get();
    if (want == nullptr) {
        want = arrow_.get();
    }
    // Repeated calls with the same pointer cost nothing; want is null only when the arrow itself
    // could not be created.
    if (want != shown_ && want != nullptr) {
        SDL_SetCursor(want);
        shown_ = want;
    }
}

} // namespace velmora::sdl
