// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game.h"

namespace velmora::screens {

// The world map. It holds the hero sheet, the places and the upkeep timers, and stays loaded from
// the answer on the resolution dialog to the end of the program.
class Hra final : public GameScreen {
  public:
    explicit Hra(Game& game);

  private:
    void Form_Load() override;

    // Upkeep.
    void timzdravi_Timer();
    void timzdravi2_Timer();
    void Timmana_Timer();
    void Timmana2_Timer();
    void spoustec_Timer();
    void piczdravi_Click();
    void picmana_Click();
    void Label1_Click();
    void Label1_MouseMove();
    void Form_MouseMove();
    void Image10_Click();
};

} // namespace velmora::screens
