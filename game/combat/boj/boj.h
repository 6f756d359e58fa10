// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game.h"

#include <initializer_list>
#include <string_view>

namespace velmora::screens {

// The battle: the hero's five actions, the three value labels and the timed exchange of blows.
// Which of the three timers runs is the whole state of an exchange.
class boj final : public GameScreen {
  public:
    explicit boj(Game& game);

  private:
    void Form_Load() override;
    void Form_Unload() override;

    // The hero's actions.
    void kop_Click();
    void sek_Click();
    void oslabeni_Click();
    void hnev_Click();
    void smrt_Click();

    // The value labels.
    void Bojzdravi_Click();
    void mogbulzdravi_Click();
    void Label4_Click();

    // The exchange of blows.
    void kopac_Timer();
    void bouchac_Timer();
    void uklidnovac_Timer();

    // Opens every action and every enemy turn. True when the fight ended here (won or lost); the
    // caller then does nothing more.
    bool fightIsOver();
    void blow(std::initializer_list<std::string_view> pictures);
    void cast(int manaCost, int damage, std::initializer_list<std::string_view> pictures);
};

} // namespace velmora::screens
