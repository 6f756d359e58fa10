// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game.h"

namespace velmora::screens {

// The title splash: 4.5 seconds with its fanfare, then it closes itself.
class Intro final : public GameScreen {
  public:
    explicit Intro(Game& game);

  private:
    void Form_Load() override;
    void Timer1_Timer();
};

} // namespace velmora::screens
