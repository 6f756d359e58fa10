// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game.h"

namespace velmora::screens {

// Character creation: class, name and bonus item.
class Menu final : public GameScreen {
  public:
    explicit Menu(Game& game);

  private:
    void valecnik_Click();
    void Kouzelnik_Click();
    void obchodnik_Click();
    void mec2_Click();
    void stit2_Click();
    void Image1_Click();
    void Image2_Click();
    void Label5_Click();
    void valecnik_MouseMove();
    void Kouzelnik_MouseMove();
    void obchodnik_MouseMove();
    void Label5_MouseMove();
    void Jmenopostavy_MouseMove();
    void Form_MouseMove();

    // Shows one class's portrait and card and hides the other two classes'.
    void chooseClass(std::string_view portrait, std::string_view card);
    void chooseItem(bool sword);
};

} // namespace velmora::screens
