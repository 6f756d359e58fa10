// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sdl/files/assets.h"
#include "platform/sdl/handles.h"
#include "screens/model/control.h"

#include <array>

namespace velmora::sdl {

// The game's colour pointers, scaled with the canvas so they keep their size relative to the game.
class Cursors {
  public:
    explicit Cursors(Assets& assets);
    Cursors(const Cursors&) = delete;
    Cursors& operator=(const Cursors&) = delete;

    // Re-creates every pointer for a new canvas scale.
    void setScale(float scale);
    // Shows the pointer for p; None (and any pointer that cannot be loaded) is the system arrow.
    void show(Pointer p);

  private:
    static constexpr std::size_t kCount = 6;
    CursorPtr make(Pointer p);

    Assets& assets_;
    float scale_ = 0.0f;
    std::array<CursorPtr, kCount> cursors_;
    CursorPtr arrow_;
    SDL_Cursor* shown_ = nullptr;
};

} // namespace velmora::sdl
