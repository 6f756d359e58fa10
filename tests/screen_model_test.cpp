// SPDX-License-Identifier: GPL-3.0-or-later
// Screen operations and input dispatch of the screen model.

#include "support/probe_screen.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string_view>

namespace velmora::testing {
namespace {

// Drives the screen model through a harness and reads back what it did, either from the harness
// (stack, visibility, text, trace) or from the handler names a probe writes down. Two probe
// screens are registered before each test and none is loaded yet: "probe" at its usual size
// logging to one list, and "small" at 100x100 logging to the other, so events of the two never
// mix. Screen operations go through run, which hands them to the model's dispatch; pointer and key
// input goes through the harness in canvas coordinates.
class ScreenModel : public ::testing::Test {
  protected:
    ScreenModel() {
        registerProbe(h.ui(), log, "probe");
        registerProbe(h.ui(), other, "small", 100, 100);
    }
    void run(const std::function<void()>& f) { h.ui().dispatch(f); }
    // Keeps just the first half of each logged pair, the handler's name, so tests can compare
    // plain lists. Form_Load of the probe is therefore the first entry in any test that shows it.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& e : log.events) {
            out.push_back(e.first);
        }
        return out;
    }
    // The clicks a probe wrote down, in order.
    static std::vector<std::string> clicks(const ProbeLog& probe) {
        std::vector<std::string> out;
        for (const auto& e : probe.events) {
            if (e.first.ends_with("_Click")) {
                out.push_back(e.first);
            }
        }
        return out;
    }
    // Canvas point of a point of the 400x300 probe, which is centred.
    static std::pair<int, int> at(int x, int y) { return {312 + x, 234 + y}; }
    void clickProbe(int x, int y) {
        const auto [cx, cy] = at(x, y);
        h.clickAt(cx, cy);
    }
    void moveProbe(int x, int y) {
        const auto [cx, cy] = at(x, y);
        h.moveAt(cx, cy);
    }

    ModelHarness h;
    ProbeLog log;
    ProbeLog other;
};

TEST_F(ScreenModel, LoadRunsTheLoadHandlerOnceAndLeavesTheScreenHidden) {
    run([&] {
        h.ui().load("probe");
        h.ui().load("probe");
    });
    EXPECT_EQ(events(), std::vector<std::string>{"Form_Load"});
    EXPECT_TRUE(h.loaded("probe"));
    EXPECT_FALSE(h.visible("probe"));
}

// The single Form_Load at the end shows that raising a visible screen does not load it again. The
// load of "small" goes to the other log.
TEST_F(ScreenModel, ShowPutsAScreenOnTopAndShowingAVisibleOneBringsItForward) {
    run([&] {
        h.ui().show("probe");
        h.ui().show("small");
    });
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"probe", "small"}));
    run([&] { h.ui().show("probe"); });
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"small", "probe"}));
    EXPECT_EQ(events(), std::vector<std::string>{"Form_Load"});
}

// Hiding leaves the changed caption in place. Unloading drops it, so the next show loads the
// screen afresh with its design text.
TEST_F(ScreenModel, HideKeepsStateAndUnloadGoesBackToTheDesignState) {
    run([&] {
        auto& s = h.ui().show("probe");
        s.setText("cap", "Změněno");
        h.ui().hide("probe");
    });
    EXPECT_FALSE(h.visible("probe"));
    EXPECT_EQ(h.text("probe", "cap"), "Změněno");
    run([&] {
        h.ui().unload("probe");
        h.ui().show("probe");
    });
    EXPECT_EQ(h.text("probe", "cap"), "Nad obrázkem");
}

TEST_F(ScreenModel, AskingWhetherAScreenIsVisibleNeverLoadsIt) {
    EXPECT_FALSE(h.ui().isVisible("probe"));
    EXPECT_FALSE(h.loaded("probe"));
    EXPECT_TRUE(events().empty());
}

TEST_F(ScreenModel, AHandlerMayUnloadItsOwnScreenAndItsLaterWritesElsewhereStillCount) {
    run([&] {
        h.ui().show("small");
        h.ui().show("probe");
    });
    // The handler removes the screen whose control is being clicked while it is still running,
    // then writes to another screen. Both effects have to survive the end of the click.
    h.ui().find("probe")->onClick("hot", [this] {
        h.ui().unload("probe");
        h.ui().find("small")->setText("cap", "po zavření");
    });
    clickProbe(210, 20);
    EXPECT_FALSE(h.loaded("probe"));
    EXPECT_EQ(h.text("small", "cap"), "po zavření");
}

TEST_F(ScreenModel, ClicksGoToTheTopmostVisibleControlThatTakesTheMouse) {
    run([&] { h.ui().show("probe"); });
    clickProbe(25, 25);   // the caption lies over the picture
    clickProbe(15, 105);  // only the picture there
    clickProbe(210, 20);  // a hidden caption and a see-through frame lie over the hotspot
    // Adds no entry: the expected list ends with the click on the hotspot.
    clickProbe(380, 280); // bare background
    EXPECT_EQ(events(),
              (std::vector<std::string>{"Form_Load", "cap_Click", "pic_Click", "hot_Click"}));
}

// The probe point (210, 20) is canvas (522, 254), above the top edge of "small" at 334, so the
// lower screen is hit although another is on top. The canvas centre (512, 384) lies inside
// "small".
TEST_F(ScreenModel, AScreenAboveTakesThePointAndADisabledScreenSwallowsIt) {
    run([&] {
        h.ui().show("probe");
        h.ui().show("small"); // 100x100 centred: canvas 462..561, 334..433
    });
    const auto [x, y] = at(210, 20);
    EXPECT_EQ(h.ui().hitTest(x, y).screen->name(), "probe");
    EXPECT_EQ(h.ui().hitTest(512, 384).screen->name(), "small");
    run([&] { h.ui().disable("probe"); });
    clickProbe(210, 20);
    moveProbe(380, 280);
    // Neither the click nor the move reached a handler, so the load is still the only entry.
    EXPECT_EQ(events(), std::vector<std::string>{"Form_Load"});
}

TEST_F(ScreenModel, FormMouseMoveFiresOnlyOverTheBareBackground) {
    run([&] { h.ui().show("probe"); });
    moveProbe(25, 25);  // the caption's own handler
    moveProbe(15, 105); // the picture takes the move and has no handler
    moveProbe(195, 75); // the frame is see-through: background beneath
    EXPECT_EQ(events(), (std::vector<std::string>{"Form_Load", "cap_MouseMove", "Form_MouseMove"}));
}

TEST_F(ScreenModel, PointerIsTheControlsOwnElseTheScreens) {
    run([&] { h.ui().show("probe"); });
    const auto [hx, hy] = at(210, 20);
    const auto [bx, by] = at(380, 280);
    EXPECT_EQ(h.ui().pointerAt(hx, hy), Pointer::Place);
    EXPECT_EQ(h.ui().pointerAt(bx, by), Pointer::Screen);
    // The canvas corner lies outside the probe, which begins at (312, 234), so no screen supplies
    // a pointer there.
    EXPECT_EQ(h.ui().pointerAt(0, 0), Pointer::None);
}

TEST_F(ScreenModel, TooltipShowsAfterThePointerRestsHalfASecond) {
    run([&] { h.ui().show("probe"); });
    moveProbe(320, 120);
    // The model reports when it next needs waking. A front end that sleeps until then does not
    // miss the moment the tip is due.
    EXPECT_EQ(h.ui().nextDeadline(), h.now() + kTooltipDelay);
    // Stops one step short of the delay, so that the next single step pins the boundary exactly.
    h.advance(499);
    EXPECT_FALSE(h.ui().tooltip());
    const auto before = h.ui().revision();
    h.advance(1);
    EXPECT_GT(h.ui().revision(), before); // the front end must draw it
    ASSERT_TRUE(h.ui().tooltip());
    EXPECT_EQ(h.ui().tooltip()->text, "Tip");
    moveProbe(380, 280);
    EXPECT_FALSE(h.ui().tooltip());
}

TEST_F(ScreenModel, AClickHidesTheTipUntilThePointerMovesToAnotherControl) {
    run([&] { h.ui().show("probe"); });
    moveProbe(320, 120);
    h.advance(500);
    ASSERT_TRUE(h.ui().tooltip());
    moveProbe(330, 130); // within the same control: the tip stays where it appeared
    ASSERT_TRUE(h.ui().tooltip());
    // The tip keeps the x of the point where the pointer rested, 312 + 320 = 632, and does not
    // follow the move to 642.
    EXPECT_EQ(h.ui().tooltip()->x, 312 + 320);
    clickProbe(330, 130);
    EXPECT_FALSE(h.ui().tooltip());
    h.advance(2000);
    EXPECT_FALSE(h.ui().tooltip());
    // With no deadline left, waiting longer cannot bring the tip back. The pointer has to leave
    // the control and return, as the next moves do.
    EXPECT_FALSE(h.ui().nextDeadline());
    moveProbe(380, 280);
    moveProbe(320, 120);
    h.advance(500);
    EXPECT_TRUE(h.ui().tooltip());
}

// The cover fills the whole 1024x768 canvas. No pointer move follows its show, so the change of
// screens alone has to take the tip away.
TEST_F(ScreenModel, AScreenThatComesUpUnderARestingPointerHidesTheTip) {
    ProbeLog coverLog;
    registerProbe(h.ui(), coverLog, "cover", 1024, 768);
    run([&] { h.ui().show("probe"); });
    moveProbe(320, 120);
    h.advance(500);
    ASSERT_TRUE(h.ui().tooltip());
    run([&] { h.ui().show("cover"); });
    EXPECT_FALSE(h.ui().tooltip());
}

TEST_F(ScreenModel, ADisabledScreenShowsNoTooltipAndTakesNoPointerMoves) {
    run([&] {
        h.ui().show("probe");
        h.ui().disable("probe");
    });
    moveProbe(320, 120); // "tipped"
    EXPECT_FALSE(h.ui().nextDeadline());
    h.advance(2000);
    EXPECT_FALSE(h.ui().tooltip());
    moveProbe(25, 25);  // the caption, whose move handler would write it down
    moveProbe(380, 20); // the bare background
    EXPECT_EQ(events(), std::vector<std::string>{"Form_Load"});
    EXPECT_EQ(h.ui().pointerAt(312 + 320, 234 + 120), Pointer::Screen); // still drawn

    run([&] { h.ui().enable("probe"); });
    // Enabling alone is not relied on to start the wait: a fresh move over the control does, and
    // the tip is due 500 later.
    moveProbe(330, 130);
    h.advance(500);
    EXPECT_TRUE(h.ui().tooltip());
}

// A table case's name for gtest, from what it tries.
std::string caseName(std::string_view what) {
    std::string name;
    for (char ch : what) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

// A click is a press and a release over the same control of the same screen.
struct PressRelease {
    const char* what;
    std::pair<int, int> press, release; // canvas points
    // Clicks expected in each probe's own log. An empty list means the gesture must not count as a
    // click on that screen.
    std::vector<std::string> probeEvents, smallEvents;
};

void PrintTo(const PressRelease& c, std::ostream* os) {
    *os << c.what;
}

// Takes WithParamInterface instead of TestWithParam because the fixture already derives from Test,
// and a second Test base would make it ambiguous.
class PressAndRelease : public ScreenModel, public ::testing::WithParamInterface<PressRelease> {};

// In the table, (522, 254) and (540, 280) are probe points (210, 20) and (228, 46), both on the
// hotspot, so they click. (340, 260) is the probe's caption and (480, 350) is the caption of
// "small": the same control name, but on different screens, so nothing is clicked. The move
// between press and release matches what a real drag sends.
TEST_P(PressAndRelease, ClicksOnlyWhenBothAreOverTheSameControl) {
    run([&] {
        h.ui().show("probe");
        h.ui().show("small");
    });
    const auto& c = GetParam();
    h.pressAt(c.press.first, c.press.second);
    h.moveAt(c.release.first, c.release.second);
    h.releaseAt(c.release.first, c.release.second);
    EXPECT_EQ(clicks(log), c.probeEvents);
    EXPECT_EQ(clicks(other), c.smallEvents);
}

// The probe is centred at (312, 234); the 100x100 "small" above it at (462, 334).
INSTANTIATE_TEST_SUITE_P(
    Table, PressAndRelease,
    ::testing::Values(
        PressRelease{"same control", {522, 254}, {540, 280}, {"hot_Click"}, {}},
        PressRelease{"another control", {522, 254}, {340, 260}, {}, {}},
        PressRelease{"from the background onto a control", {700, 480}, {522, 254}, {}, {}},
        PressRelease{"onto the same control of another screen", {340, 260}, {480, 350}, {}, {}},
        PressRelease{"released outside the window", {522, 254}, {-5, 254}, {}, {}},
        PressRelease{"on the screen above", {475, 346}, {478, 349}, {}, {"pic_Click"}}),
    [](const auto& info) { return caseName(info.param.what); });

TEST_F(ScreenModel, ATimerTickThatChangesNothingCostsNoRedraw) {
    run([&] {
        h.ui().show("probe");
        h.ui().find("probe")->startTimer("a");
    });
    const auto before = h.ui().revision();
    h.advance(1000);
    EXPECT_EQ(h.ui().revision(), before);
    // A real change must still raise the revision. Without this check the test would also pass if
    // the number never moved at all.
    run([&] { h.ui().find("probe")->setText("cap", "jiný"); });
    EXPECT_GT(h.ui().revision(), before);
}

struct Typing {
    const char* what;
    std::string typed;
    std::string expected;
};

// Named by what they try: the typed bytes hold control characters and broken UTF-8.
void PrintTo(const Typing& t, std::ostream* os) {
    *os << t.what;
}

class TextBoxTyping : public ScreenModel, public ::testing::WithParamInterface<Typing> {};

// The click puts the focus in the box, without which typed text is ignored. The result is read
// back from the control, so the limit and the filtering are checked together.
TEST_P(TextBoxTyping, KeepsAtMostFourteenCharactersAndNoControlCharacters) {
    run([&] { h.ui().show("probe"); });
    clickProbe(50, 260);
    h.type(GetParam().typed);
    EXPECT_EQ(h.text("probe", "box"), GetParam().expected);
}

// The limit counts code points, not bytes: "Žluťoučký kůň" is 13 characters in 19 bytes and stays
// whole, while "Příliš dlouhé " is cut at 14 with its trailing space kept. A combining accent
// counts on its own and is not merged with its letter. The literals are split after \x7f and \x81
// because a following d or e would be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Names, TextBoxTyping,
    ::testing::Values(Typing{"Czech letters", "Žluťoučký kůň", "Žluťoučký kůň"},
                      Typing{"too long", "Příliš dlouhé jméno hrdiny", "Příliš dlouhé "},
                      Typing{"control characters",
                             "a\tb\nc\x7f"
                             "d",
                             "abcd"},
                      Typing{"spaces only", "   ", "   "},
                      Typing{"characters outside the BMP", "🐉🐉🐉🐉🐉🐉🐉🐉🐉🐉🐉🐉🐉🐉🐉🐉", "🐉🐉🐉🐉🐉🐉🐉🐉🐉🐉🐉🐉🐉🐉"},
                      Typing{"combining accents",
                             "e\xcc\x81"
                             "e\xcc\x81",
                             "e\xcc\x81"
                             "e\xcc\x81"},
                      Typing{"broken UTF-8", "ok\xff\xfe", "ok"}));

// Traced: "Ďábel" loses its first letter to Home and Delete, giving "ábel". End and Left put the
// caret before the l, Backspace takes the e, and typing E there gives "ábEl". Deleting Ď and
// stepping past letters work in characters, although Ď and á take two bytes each.
TEST_F(ScreenModel, TextBoxEditingKeys) {
    run([&] { h.ui().show("probe"); });
    h.type("nic"); // no focus yet: nothing happens
    EXPECT_EQ(h.text("probe", "box"), "");
    clickProbe(50, 260);
    h.type("Ďábel");
    h.key(Key::Home);
    h.key(Key::Delete);
    h.key(Key::End);
    h.key(Key::Left);
    h.key(Key::Backspace);
    h.type("E");
    EXPECT_EQ(h.text("probe", "box"), "ábEl");
}

TEST_F(ScreenModel, TraceWritesOneLinePerEffectWithLineFeedsEscaped) {
    // A fixed clock makes the number that starts each trace line predictable.
    h.clock.set(7);
    run([&] {
        auto& s = h.ui().show("probe");
        s.setText("cap", "a\nb");
        s.setText("cap", "a\nb"); // no change, no line
        s.setVisible("pic", false);
        s.setColour("cap", palette::amber);
    });
    // Showing a screen that is not loaded writes its load first and then the show. The repeated
    // text leaves no line, and the line feed appears as a backslash and an n, so each effect stays
    // on one line.
    EXPECT_EQ(h.trace.lines,
              (std::vector<std::string>{"7 load probe", "7 show probe", "7 text probe.cap a\\nb",
                                        "7 visible probe.pic 0", "7 colour probe.cap 202,141,60"}));
}

} // namespace
} // namespace velmora::testing
