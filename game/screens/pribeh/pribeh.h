// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game.h"

#include <string_view>

namespace velmora::screens {

// The story: four paragraphs on a scroll; the arrow leads to the map.
class Pribeh final : public GameScreen {
  public:
    explicit Pribeh(Game& game);

  private:
    void Form_Load() override;
    void Image1_Click();
};

// The four paragraphs, in reading order.
extern const std::string_view kStory[4];

} // namespace velmora::screens
