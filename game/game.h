#pragma once

#include "platform/platform.h"
#include "screens/model/ui.h"

#include <string_view>

namespace velmora {

class HeroSheet;

// The whole game: the screen manager with every screen registered, and the platform services.
// Tests build it with fakes and a virtual clock; the front end with SDL and the real clock.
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

    // A screen by name, loaded first if it is not (as touching a closed window's control would).
    template <class T> T& screen(std::string_view name) { return dynamic_cast<T&>(ui_.load(name)); }
    // The hero sheet on the map screen.
    HeroSheet sheet();

  private:
    Platform platform_;
    Ui ui_;
};

} // namespace velmora
