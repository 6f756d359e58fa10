#pragma once

// Drives the headless game the way a player would: clicks and moves at canvas points or at named
// controls (through the same dispatch, so covering, hidden and disabled screens apply), typed
// text, and a virtual clock.

#include "fakes.h"
#include "game/game.h"
#include "game/screens/model/time.h"
#include "game/state/hero_sheet.h"

#include <algorithm>
#include <string>
#include <vector>

namespace velmora::testing {

// How many times an item stands in a list (cues played, screens on the stack, trace lines).
inline int countOf(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

class Harness {
  public:
    Harness();
    // The same fakes, but texts measured by the given metrics: for drawing with the real faces.
    explicit Harness(TextMetrics& textMetrics);

    Game& game() { return game_; }
    Ui& ui() { return game_.ui(); }
    Millis now() const { return clock.now(); }

    // Shows the first screen.
    void start();

    // Input. A named control is hit at the centre of its visible rectangle.
    void clickAt(int x, int y);
    void click(const std::string& screen, const std::string& control);
    void moveAt(int x, int y);
    void move(const std::string& screen, const std::string& control);
    // Moves over a point of the screen's own background: a point no control takes.
    void moveToBackground(const std::string& screen);
    void type(const std::string& utf8);
    void key(Key k);

    // Runs the clock forward; every tick due on the way fires at its own time.
    void advance(Millis ms);

    // The canvas point at the centre of a control, or fails the test.
    std::pair<int, int> pointOf(const std::string& screen, const std::string& control);

    // Reading the game.
    std::vector<std::string> stack() const { return game_.ui().stackNames(); }
    Screen& screen(const std::string& name);
    bool loaded(const std::string& name) const { return game_.ui().isLoaded(name); }
    bool visible(const std::string& name) const { return game_.ui().isVisible(name); }
    const std::string& text(const std::string& screen, const std::string& control);
    HeroSheet sheet() { return game_.sheet(); }
    bool ended() const { return game_.ui().ended(); }

    // Start-up shortcuts: answer the resolution dialog with "no"; then wait out the intro.
    void answerNo();
    void toMenu();

    VirtualClock clock;
    FakeAudio audio;
    FakeMessageBox messages;
    FakeDisplay display;
    FakeOpener opener;
    FakeMetrics metrics;
    FakeRandom random;
    RecordingTrace trace;

  private:
    void expectNoEscapedErrors();
    Game game_;
};

} // namespace velmora::testing
