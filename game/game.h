// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"
#include "platform/traced.h"
#include "screens/model/ui.h"

namespace velmora {

class HeroSheet;

// The whole game: the screen manager with every screen registered, and the platform services,
// wrapped so that what they do outside the game is traced. Tests build it with fakes and a
// virtual clock; the front end with SDL and the real clock.
class Game {
  public:
    Game(const Clock& clock, Platform platform);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Shows the first screen.
    void start();

    Ui& ui() { return ui_; }
    const Ui& ui() const { return ui_; }
    Platform& platform() { return platform_; }

    // The hero sheet on the map screen, which is loaded at start-up and stays loaded until the
    // program ends. Loads nothing: before the map is loaded this is a programming error.
    HeroSheet sheet();

  private:
    Ui ui_;
    TracedAudio audio_;
    TracedMessageBox messages_;
    TracedDisplay display_;
    TracedOpener opener_;
    Platform platform_;
};

// A screen of the game: a screen of the model that also reaches the game it belongs to.
class GameScreen : public Screen {
  public:
    GameScreen(Game& game, std::string name, int width, int height, std::string background,
               std::vector<Control> design, std::vector<TimerSetup> timers = {})
        : Screen(game.ui(), std::move(name), width, height, std::move(background),
                 std::move(design), std::move(timers)),
          game_(game) {}

  protected:
    Game& game() { return game_; }

  private:
    Game& game_;
};

} // namespace velmora
