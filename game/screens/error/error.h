// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game.h"

namespace velmora::screens {

// The notice: a title and a text with an Ok. The death title makes it play the death cue and its
// Ok end the game.
class error final : public GameScreen {
  public:
    explicit error(Game& game);

  private:
    void Form_Load() override;
    void Timer1_Timer();
    void ok_Click();
    void ok_MouseMove();
    void text_MouseMove();
    void Form_MouseMove();

    bool isDeathNotice() const;
};

} // namespace velmora::screens
