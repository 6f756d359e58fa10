// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game.h"

namespace velmora::screens {

// The victory screen after the eleventh freed place: what is left of health and mana, and an OK
// that leads to the credits.
class win final : public GameScreen {
  public:
    explicit win(Game& game);

  private:
    void Form_Load() override;
    void Label6_Click();
    void Label6_MouseMove();
    void Form_MouseMove();
};

} // namespace velmora::screens
