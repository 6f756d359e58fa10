// SPDX-License-Identifier: GPL-3.0-or-later
// A press at the resting pointer soon after a click clicks only on the screen that click went to:
// a player clicking through a dialog must not click what its closing uncovered.

#include "support/ui_driver.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

using Log = std::vector<std::string>;

// The full-canvas map, with "konec" where the dialog's OK lies above it.
class Map final : public Screen {
  public:
    Map(Ui& ui, Log& log)
        : Screen(ui, "map", kCanvasWidth, kCanvasHeight, "",
                 {clickArea("konec", 400, 300, 200, 100)}) {
        onClick("konec", [&log] { log.push_back("konec"); });
    }
};

// A 300x200 dialog centred at (362, 284): OK closes it, "kop" keeps it.
class Dialog final : public Screen {
  public:
    Dialog(Ui& manager, Log& log)
        : Screen(manager, "dialog", 300, 200, "",
                 {clickArea("ok", 100, 80, 100, 40), clickArea("kop", 10, 150, 60, 40)}) {
        onClick("ok", [this, &log] {
            log.push_back("ok");
            ui().unload("dialog");
        });
        onClick("kop", [&log] { log.push_back("kop"); });
    }
};

constexpr std::pair<int, int> kOk{512, 384};  // on OK, and on "konec" beneath it
constexpr std::pair<int, int> kKop{402, 454}; // on "kop", the map's bare background beneath

struct Step {
    enum Kind { Click, Move, Wait } kind;
    int x = 0, y = 0;
    Millis ms = 0;
};
Step clickAt(std::pair<int, int> p, int dx = 0, int dy = 0) {
    return {Step::Click, p.first + dx, p.second + dy};
}
Step moveTo(std::pair<int, int> p, int dx = 0, int dy = 0) {
    return {Step::Move, p.first + dx, p.second + dy};
}
Step wait(Millis ms) {
    return {Step::Wait, 0, 0, ms};
}

struct Case {
    const char* what;
    std::vector<Step> steps;
    Log clicked;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

class ClickThrough : public ::testing::TestWithParam<Case> {
  protected:
    ClickThrough() {
        h.ui().registerScreen("map", [this] { return std::make_unique<Map>(h.ui(), log); });
        h.ui().registerScreen("dialog", [this] { return std::make_unique<Dialog>(h.ui(), log); });
        h.ui().dispatch([&] {
            h.ui().show("map");
            h.ui().show("dialog");
        });
    }
    ModelHarness h;
    Log log;
};

TEST_P(ClickThrough, APressAtTheRestingPointerClicksOnlyTheScreenOfTheLastClick) {
    for (const Step& s : GetParam().steps) {
        switch (s.kind) {
        case Step::Click:
            h.clickAt(s.x, s.y);
            break;
        case Step::Move:
            h.moveAt(s.x, s.y);
            break;
        case Step::Wait:
            h.advance(s.ms);
            break;
        }
    }
    EXPECT_EQ(log, GetParam().clicked);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClickThrough,
    ::testing::Values(
        Case{"a double click through OK", {clickAt(kOk), clickAt(kOk)}, {"ok"}},
        Case{"clicking through 0.8 s later", {clickAt(kOk), wait(800), clickAt(kOk)}, {"ok"}},
        Case{"a hand resting 4 px off", {clickAt(kOk), wait(800), clickAt(kOk, 4, -4)}, {"ok"}},
        Case{"still 1.5 s later", {clickAt(kOk), wait(1500), clickAt(kOk)}, {"ok"}},
        Case{"a third quick press",
             {clickAt(kOk), wait(400), clickAt(kOk), wait(400), clickAt(kOk)},
             {"ok"}},
        Case{"the pointer moving within the slack",
             {clickAt(kOk), moveTo(kOk, -3, 2), wait(800), moveTo(kOk, 4, 0), clickAt(kOk, 4, 0)},
             {"ok"}},
        Case{"5 px off is aimed", {clickAt(kOk), wait(800), clickAt(kOk, 5, 0)}, {"ok", "konec"}},
        Case{"1.6 s later", {clickAt(kOk), wait(1600), clickAt(kOk)}, {"ok", "konec"}},
        // The time runs from the last click that counted, not from a stray press.
        Case{"a stray press, then 0.8 s more",
             {clickAt(kOk), wait(800), clickAt(kOk), wait(800), clickAt(kOk)},
             {"ok", "konec"}},
        // Who moved away and came back has seen the new screen and aims at it.
        Case{"the pointer moved away and back",
             {clickAt(kOk), moveTo(kOk, 0, 40), moveTo(kOk), clickAt(kOk)},
             {"ok", "konec"}},
        // The fight's "Kop": the same screen clicked quickly keeps clicking.
        Case{"the same screen twice quickly",
             {clickAt(kKop), wait(300), clickAt(kKop)},
             {"kop", "kop"}},
        Case{"a double click on one screen", {clickAt(kKop), clickAt(kKop)}, {"kop", "kop"}},
        Case{"another spot at once",
             {clickAt(kKop), clickAt(kOk), clickAt({450, 320})},
             {"kop", "ok", "konec"}}),
    [](const auto& info) {
        std::string name;
        for (char ch : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

} // namespace
} // namespace velmora::testing
