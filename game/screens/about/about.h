// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game.h"

namespace velmora::screens {

// The makers' web address, shown on the credits and handed to the opener exactly as shown. It is
// the build's VELMORA_HOMEPAGE (cmake/release.cmake), the one the package and installer carry.
extern const char* const kMakersAddress;
// The author credit under "Zvuk, programing, grafika:".
inline constexpr const char* kAuthorCredit = "Tým Velmora";

// The credits: the story's motto, the makers and their address. After the game is won or lost
// their OK ends the program.
class about final : public GameScreen {
  public:
    explicit about(Game& game);

  private:
    void Form_Load() override;
    void Timer1_Timer();
    void Label8_Click();
    void Label2_Click();
    void Picture2_Click();
    void Label8_MouseMove();
    void Form_MouseMove();
};

} // namespace velmora::screens
