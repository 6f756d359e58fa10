// SPDX-License-Identifier: GPL-3.0-or-later
// The sound-failure message: armed right before an action's cue, covering the cue and every later
// step of that action, never the steps before it.

#include "support/harness.h"
#include "support/probe_screen.h"

#include "platform/zvuk.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

using Box = std::pair<std::string, std::string>;

// The file name follows the colon with no space, and the text ends in a line feed; both belong to
// the expected message.
TEST(SoundFailure, MessageTextIsExact) {
    EXPECT_EQ(soundFailureText("sound/klik.dat", 48),
              "Nelze přečíst zvuk ze souboru:sound/klik.dat\nČíslo chyby: 48\n");
}

// With the audio back end unreachable both the click cue and the intro cue fail. Each gives its
// own box, and the steps after the failed cue still run.
TEST(SoundFailure, AFailingCueIsReportedAndTheActionStillSwitchesTheDisplayAndLoadsTheMap) {
    Harness h;
    h.start();
    // Set after the start and before the click, so the first cue to fail is the one belonging to
    // the answer.
    h.audio.backEndReachable = false;
    h.click("start", "Label3");
    ASSERT_FALSE(h.messages.shown.empty());
    EXPECT_EQ(h.messages.shown.front(),
              (Box{"CHYBA", "Nelze přečíst zvuk ze souboru:sound/klik.dat\nČíslo chyby: 48\n"}));
    EXPECT_EQ(h.display.changes.size(), 2u);
    EXPECT_TRUE(h.loaded("Hra"));
    // The intro's own cue fails too, under its own message.
    EXPECT_EQ(h.messages.shown.size(), 2u);
    EXPECT_EQ(h.messages.shown.back().second,
              "Nelze přečíst zvuk ze souboru:sound/intro.dat\nČíslo chyby: 48\n");
}

// Here the cue itself plays and the display change throws. The box still names the cue's file,
// with number 5 in place of the 48 of a cue that cannot be played.
TEST(SoundFailure, AFailingLaterStepIsReportedUnderTheCuesNameAndTheNextStepRuns) {
    Harness h;
    h.start();
    h.display.throwOnChange = true;
    h.click("start", "Label3");
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown.front(),
              (Box{"CHYBA", "Nelze přečíst zvuk ze souboru:sound/klik.dat\nČíslo chyby: 5\n"}));
    // The full stack proves that the throwing step was left behind and the map, menu and intro
    // were still brought up.
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "Menu", "Intro"}));
    // The trace keeps one line per effect, so the line feeds of the message appear in it as a
    // backslash and an n.
    EXPECT_NE(std::find(h.trace.lines.begin(), h.trace.lines.end(),
                        "0 msgbox CHYBA|Nelze přečíst zvuk ze souboru:sound/klik.dat\\nČíslo "
                        "chyby: 5\\n"),
              h.trace.lines.end());
}

// The cover protects only from its construction onwards. An error thrown earlier in the same
// handler leaves the handler, so neither the cue nor the step after it happens and no box is
// shown.
TEST(SoundFailure, AFailureBeforeTheCueIsNotCovered) {
    Harness h;
    ProbeLog log;
    registerProbe(h.ui(), log);
    bool after = false;
    h.ui().dispatch([&] {
        h.ui().show("probe");
        h.ui().find("probe")->onClick("hot", [&] {
            h.ui().find("probe")->setText("nonexistent", "x"); // fails before the cue
            SoundCover action(h.game().platform(), "sound/klik.dat");
            action.then([&] { after = true; });
        });
    });
    // The point 522, 254 has to fall on the control hot, or the handler would never run and the
    // checks on what did not happen would prove nothing.
    h.ui().click(312 + 210, 234 + 20);
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_TRUE(h.audio.played.empty());
    EXPECT_FALSE(after);
    EXPECT_EQ(h.escapedErrors.size(), 1u); // dropped with a line on stderr
    EXPECT_EQ(h.ui().escapedErrorCount(), 1u);
    h.escapedErrors.clear();
}

// The intro has to run out and the menu be unloaded before the map's own control can be clicked.
// Ending the program then stops the action after its cue has played, and must not be reported as a
// failing step.
TEST(SoundFailure, EndingTheProgramInsideACoveredActionIsNoFailure) {
    Harness h;
    h.answerNo();
    h.advance(4500);
    h.ui().dispatch([&] { h.ui().unload("Menu"); });
    h.click("Hra", "Label1");
    EXPECT_TRUE(h.ended());
    EXPECT_TRUE(h.messages.shown.empty());
    EXPECT_EQ(h.audio.played.back(), "sound/klik.dat");
}

// The counterpart to the failing cases: with nothing set to fail, the same path to the menu raises
// no box.
TEST(SoundFailure, AWholeStartUpWithWorkingSoundShowsNoBox) {
    Harness h;
    h.toMenu();
    EXPECT_TRUE(h.messages.shown.empty());
}

} // namespace
} // namespace velmora::testing
