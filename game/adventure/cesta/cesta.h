// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game.h"

namespace velmora::screens {

// The journey: five frames from dawn to noon, 3.5 seconds in all, then it closes itself and, when
// a fight waits beneath, starts the battle music. It takes no input.
class cesta final : public GameScreen {
  public:
    explicit cesta(Game& game);

  private:
    void Form_Load() override;
    void Form_Unload() override;

    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();

    void nextFrame(int n);
};

} // namespace velmora::screens
