// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game.h"

namespace velmora::screens {

// The resolution question: the first screen, never closed.
class start final : public GameScreen {
  public:
    explicit start(Game& game);

  private:
    void Label3_Click();
    void Label4_Click();
    void Label3_MouseMove();
    void Label4_MouseMove();
    void Form_MouseMove();
};

} // namespace velmora::screens
