// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives a screen manager the way a player would: clicks and moves at canvas points or at named
// controls (through the same dispatch, so covering, hidden and disabled screens apply), typed
// text, and a virtual clock. Failures that escape a handler fail the test.

#include "screens/model/time.h"
#include "screens/model/ui.h"
#include "support/model_fakes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace velmora::testing {

// How many times an item stands in a list (cues played, screens on the stack, trace lines).
inline int countOf(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

class UiDriver {
  public:
    virtual ~UiDriver() = default;
    virtual Ui& ui() = 0;
    const Ui& ui() const { return const_cast<UiDriver*>(this)->ui(); }
    Millis now() const { return clock.now(); }

    // Input. A named control is hit at the centre of its visible rectangle.
    void clickAt(int x, int y);
    void click(const std::string& screen, const std::string& control);
    void pressAt(int x, int y);
    void releaseAt(int x, int y);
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

    // Reading the screens.
    std::vector<std::string> stack() const { return ui().stackNames(); }
    Screen& screen(const std::string& name);
    bool loaded(const std::string& name) const { return ui().isLoaded(name); }
    bool visible(const std::string& name) const { return ui().isVisible(name); }
    const std::string& text(const std::string& screen, const std::string& control);
    bool ended() const { return ui().ended(); }

    VirtualClock clock;
    FakeMetrics metrics;
    RecordingTrace trace;
    // Failures that escaped a handler, whole; a test that expects one clears them.
    std::vector<std::string> escapedErrors;

  protected:
    // Collects the failures that escape handlers; called by a harness once its Ui exists.
    void listenForErrors();

  private:
    void expectNoEscapedErrors();
};

// The screen model alone, with no game: for tests of screens, timers and input.
class ModelHarness final : public UiDriver {
  public:
    ModelHarness() { listenForErrors(); }
    Ui& ui() override { return ui_; }

  private:
    Ui ui_{clock, metrics, &trace};
};

} // namespace velmora::testing
