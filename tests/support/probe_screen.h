// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A screen made for tests of the screen model itself: two timers and a watch, a few controls of
// every kind and handlers that write down what happened.

#include "screens/model/screen.h"
#include "screens/model/ui.h"

#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {

// Gives tests a screen with known geometry whose handlers write to a log the test owns.
// registerProbe stores a factory with the Ui; the factory builds a Probe, and its clicks, moves,
// timers, load and unload then append a name and the time to the shared log. Because the log lives
// outside the screen, entries survive the screen's unloading, and several probes can interleave in
// one list.
struct ProbeLog {
    std::vector<std::pair<std::string, Millis>> events; // what fired, and the "now" it saw
};

class Probe final : public Screen {
  public:
    // Controls keep their coordinates whatever w and h are: tipped ends at x 300 + 50 = 350 and
    // box at y 250 + 26 = 276, so a smaller screen leaves them partly or wholly outside. cap
    // starts inside pic, and hiddenCap starts at the same corner as hot, which gives overlapping
    // targets to test.
    Probe(Ui& manager, ProbeLog& log, std::string name = "probe", int w = 400, int h = 300)
        : Screen(
              manager, name, w, h, "",
              {
                  picture("pic", 10, 10, 100, 100, ""),
                  label("cap", 20, 20, "Nad obrázkem", fonts::lincoln(18), palette::gold),
                  clickArea("hot", 200, 10, 50, 50).cursor(Pointer::Place),
                  rect("frame", 190, 0, 80, 80, palette::black, 1),
                  label("hiddenCap", 200, 10, "skrytý", fonts::lincoln(18), palette::gold).hidden(),
                  label("silent", 300, 200, "Tichý", fonts::lincoln(18), palette::gold)
                      .tip("Nápověda"),
                  clickArea("tipped", 300, 100, 50, 50).tip("Tip"),
                  textBox("box", 10, 250, 200, 26, fonts::lincoln(15.75), palette::ink,
                          palette::cream, 14),
              },
              {{"a", 100, false}, {"b", 100, false}, {.name = "w", .interval = 20, .watch = true}}),
          log_(log) {
        // Called now with a name, it returns the handler to run later. The name is copied into
        // that handler, while now() is read only when it fires.
        const auto record = [this](std::string what) {
            return [this, what] { log_.events.emplace_back(what, ui().now()); };
        };
        onClick("pic", record("pic_Click"));
        onClick("cap", record("cap_Click"));
        onClick("hot", record("hot_Click"));
        onMouseMove("cap", record("cap_MouseMove"));
        onFormMouseMove(record("Form_MouseMove"));
        onTimer("a", record("a_Timer"));
        onTimer("b", record("b_Timer"));
        onTimer("w", record("w_Timer"));
    }
    void Form_Load() override { log_.events.emplace_back("Form_Load", ui().now()); }
    void Form_Unload() override { log_.events.emplace_back("Form_Unload", ui().now()); }

    using Screen::ui;

  private:
    ProbeLog& log_;
};

inline void registerProbe(Ui& ui, ProbeLog& log, const std::string& name = "probe", int w = 400,
                          int h = 300) {
    // ui and log are captured by reference and must outlive the registration; name and size are
    // copied.
    ui.registerScreen(
        name, [&ui, &log, name, w, h] { return std::make_unique<Probe>(ui, log, name, w, h); });
}

} // namespace velmora::testing
