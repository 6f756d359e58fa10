#pragma once

#include "../model/screen.h"

namespace velmora::screens {

// The notice: a title and a text with an Ok. The death title makes it play the death cue and its
// Ok end the game.
class error final : public Screen {
  public:
    explicit error(Game& game);

    void Form_Load() override;
    void Timer1_Timer();
    void ok_Click();
    void ok_MouseMove();
    void text_MouseMove();
    void Form_MouseMove();

  private:
    bool isDeathNotice() const;
};

} // namespace velmora::screens
