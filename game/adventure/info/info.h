// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game.h"

#include <array>
#include <string_view>

namespace velmora::screens {

// The conversation page of a place: title, narration, up to six lines and one portrait. Its OK
// hands the player back to the map.
class info final : public GameScreen {
  public:
    explicit info(Game& game);
    static constexpr std::array<std::string_view, 8> kPortraits{"mlad1", "mlad2", "mlad3", "mlad4",
                                                                "mlad5", "star1", "star2", "kral"};

  private:
    void ok_Click();
    void ok_MouseMove();
    void Form_MouseMove();
};

} // namespace velmora::screens
