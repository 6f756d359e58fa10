// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole game, headless: fake platform services, a virtual clock, and the driver's clicks,
// moves and typing.

#include "game.h"
#include "state/hero_sheet.h"
#include "support/fakes.h"
#include "support/ui_driver.h"

namespace velmora::testing {

class Harness final : public UiDriver {
  public:
    Harness();
    // The same fakes, but texts measured by the given metrics: for drawing with the real faces.
    explicit Harness(TextMetrics& textMetrics);

    Game& game() { return game_; }
    Ui& ui() override { return game_.ui(); }
    using UiDriver::ui;

    // Shows the first screen.
    void start();
    HeroSheet sheet() { return game_.sheet(); }

    // Start-up shortcuts: answer the resolution dialog with "no"; then wait out the intro.
    void answerNo();
    void toMenu();

    FakeAudio audio;
    FakeMessageBox messages;
    FakeDisplay display;
    FakeOpener opener;
    FakeRandom random;

  private:
    Game game_;
};

} // namespace velmora::testing
