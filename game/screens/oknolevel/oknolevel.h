// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game.h"

namespace velmora::screens {

// The level-up window: one of three bonuses, and choosing one is the only way to close it.
class oknolevel final : public GameScreen {
  public:
    explicit oknolevel(Game& game);

  private:
    void Picture1_Click();
    void Picture2_Click();
    void Picture3_Click();
};

} // namespace velmora::screens
