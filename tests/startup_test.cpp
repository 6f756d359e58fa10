// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: from the resolution question to the map, with the stack after each step.

#include "support/harness.h"

#include "screens/model/utf8.h"

#include <algorithm>

#include "support/hover_steps.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

using Stack = std::vector<std::string>;

// The control clicked to answer the resolution question, and whether that answer changes the
// display mode.
struct Answer {
    const char* control;
    bool switchesDisplay;
};

// Named by the answer clicked: printed as bytes, the name would hold an address and padding and
// change between listing the tests and running them.
void PrintTo(const Answer& a, std::ostream* os) {
    *os << a.control;
}

// GoogleTest builds a new fixture for every parameter, so each answer starts from its own harness
// and nothing carries over from the other.
class StartUp : public ::testing::TestWithParam<Answer> {
  protected:
    Harness h;
};

TEST_P(StartUp, EitherAnswerLeadsToTheSameStackAndOnlyTheFirstSwitchesTheDisplay) {
    h.start();
    EXPECT_EQ(h.stack(), Stack{"start"});
    EXPECT_FALSE(h.loaded("Hra"));

    h.click("start", GetParam().control);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(h.stack(), (Stack{"start", "Hra", "Menu", "Intro"}));
    EXPECT_EQ(h.audio.played, (std::vector<std::string>{"sound/klik.dat", "sound/intro.dat"}));
    // Switching takes two display calls, so the count is two or none, never one.
    EXPECT_EQ(h.display.changes.size(), GetParam().switchesDisplay ? 2u : 0u);
    EXPECT_TRUE(h.messages.shown.empty());

    // The intro lasts exactly 4500 ms: after 4499 it is still visible, and one more millisecond
    // unloads it and leaves the menu on top.
    h.advance(4499);
    EXPECT_TRUE(h.visible("Intro"));
    h.advance(1);
    EXPECT_EQ(h.stack(), (Stack{"start", "Hra", "Menu"}));
    EXPECT_FALSE(h.loaded("Intro"));
}

INSTANTIATE_TEST_SUITE_P(Answers, StartUp,
                         ::testing::Values(Answer{"Label3", true}, Answer{"Label4", false}));

TEST(StartUpFlow, TheFirstAnswerAsksForTheCanvasSizeKeepingDepthAndFrequency) {
    Harness h;
    h.start();
    h.click("start", "Label3");
    // This has to stop the test when it fails, since the lines below index both entries.
    ASSERT_EQ(h.display.changes.size(), 2u);
    EXPECT_EQ(h.display.changes[0].first.width, 1024);
    EXPECT_EQ(h.display.changes[0].first.height, 768);
    EXPECT_EQ(h.display.changes[0].first.bitsPerPel, 24); // the template's, kept
    EXPECT_EQ(h.display.changes[0].second, 4);
    EXPECT_EQ(h.display.changes[1].second, 1);
    // The trace shows what the display answered to the request to apply the mode.
    EXPECT_EQ(countOf(h.trace.lines, "0 display 1024x768 0"), 1);
}

TEST(StartUpFlow, ClicksDuringTheIntroDoNothingAndTheMenuIsOnTopAfterIt) {
    Harness h;
    h.answerNo();
    // Counted after the answer, when its click cue and the intro's cue have already played, so any
    // further cue must come from the clicks below.
    const auto cues = h.audio.played.size();
    // Eleven clicks, from x 0 to 970 in steps of 97, sweep the canvas so that no single control's
    // position decides the result.
    for (int x = 0; x < 1024; x += 97) {
        h.clickAt(x, 400);
    }
    EXPECT_EQ(h.audio.played.size(), cues);
    EXPECT_EQ(h.stack(), (Stack{"start", "Hra", "Menu", "Intro"}));
    h.advance(4500);
    EXPECT_EQ(h.stack().back(), "Menu");
}

TEST(StartUpFlow, TheMapsTimersRunFromItsLoadAndChangeNothingOnAFreshSheet) {
    Harness h;
    h.answerNo();
    EXPECT_TRUE(h.screen("Hra").timerRunning("timzdravi"));
    EXPECT_TRUE(h.screen("Hra").timerRunning("Timmana"));
    EXPECT_TRUE(h.screen("Hra").timerRunning("spoustec"));
    // Taken once the map is loaded, so the lines of loading do not count and only what the timers
    // or the intro add later can show.
    const auto traceBefore = h.trace.lines.size();
    // A minute of harness time goes well past the intro's 4500 ms and leaves the map's timers
    // running on an untouched sheet.
    h.advance(60'000);
    // The intro's own unload is all that happened in a minute.
    EXPECT_EQ(h.trace.lines.size(), traceBefore + 1);
    EXPECT_EQ(h.sheet().get(Field::zdravi), 200);
}

TEST(StartUpFlow, TheStoryPlaysItsTuneAndItsArrowLeavesTheMapOverTheStillOpenDialog) {
    Harness h;
    h.toMenu();
    // What a valid start on the character-creation screen does to the stack.
    h.ui().dispatch([&] {
        h.ui().show("Pribeh");
        h.ui().unload("Menu");
    });
    // Only the menu was unloaded; the dialog and the map stay beneath the story in their old
    // order.
    EXPECT_EQ(h.stack(), (Stack{"start", "Hra", "Pribeh"}));
    EXPECT_EQ(h.audio.played.back(), "sound/příběh.dat");

    h.click("Pribeh", "Image1");
    // Closing the story uncovers the map, and the start dialog is still loaded at the bottom of
    // the stack.
    EXPECT_EQ(h.stack(), (Stack{"start", "Hra"}));
    EXPECT_EQ(h.audio.played.back(), "sound/klik.dat");
    EXPECT_FALSE(h.loaded("Pribeh"));
}

TEST(StartUpFlow, TheDialogCanBeAnsweredAgainWithoutLoadingTheMapTwice) {
    Harness h;
    h.answerNo();
    h.advance(4500);
    // Both screens are hidden, not unloaded, which uncovers the start dialog for a second answer
    // while the map stays loaded.
    h.ui().dispatch([&] {
        h.ui().hide("Menu");
        h.ui().hide("Hra");
    });
    h.click("start", "Label3");
    // The first answer changed nothing on the display, so both changes come from this second one.
    EXPECT_EQ(h.display.changes.size(), 2u);
    EXPECT_FALSE(h.visible("Hra")); // loading a loaded screen does nothing
}

TEST(StoryText, ParagraphsHaveTheirLengthsIndentsAndEndings) {
    Harness h;
    h.toMenu();
    h.ui().dispatch([&] { h.ui().show("Pribeh"); });
    struct Expect {
        const char* control;
        // Counted in code points, not bytes: accented Czech letters take more than one byte in
        // UTF-8, so size() would give a larger number.
        std::size_t length;
        const char* begins;
        const char* ends;
    };
    // Leading and trailing spaces are part of the texts. Label3 and Label4 end in spaces after the
    // full stop, so trimming them would break both the lengths and the endings.
    for (const auto& e :
         {Expect{"Label1", 367, "        Tento příběh je z doby dávné", "."},
          Expect{"Label2", 975, "        Hlavní úkol mágů a kouzelníků z Ohnivého kruhu", "."},
          Expect{"Label3", 836, "        Král okamžitě povolal do zbraně", ".        "},
          Expect{"Label4", 199,
                 "        Poté těch 11 mogbulů co zbylo obsadilo posledních 8 "
                 "lidských měst.",
                 ". "}}) {
        const std::string& t = h.text("Pribeh", e.control);
        EXPECT_EQ(utf8::length(t), e.length) << e.control;
        EXPECT_TRUE(t.starts_with(e.begins)) << e.control;
        EXPECT_TRUE(t.ends_with(e.ends)) << e.control;
        EXPECT_FALSE(t.ends_with(std::string(e.ends) + " ")) << e.control;
    }
    EXPECT_EQ(h.text("Pribeh", "nadpis"), "Temná rasa");
}

// One step of a pointer path and which of the two rectangles should be filled once it is taken.
struct Hover {
    const char* over; // a control, or "" for the dialog's background
    bool shape1;
    bool shape2;
};

TEST(StartHover, AnAnswerFillsItsRectangleAndOnlyTheBackgroundClearsThem) {
    Harness h;
    h.start();
    const auto& s = h.screen("start");
    EXPECT_FALSE(s.control("Shape1").fillVisible);
    // The steps build on each other, so their order matters. Label3 fills the first rectangle and
    // Label4 adds the second without clearing the first; Label2 changes nothing and the background
    // clears both. Label4 then fills only its own, which Label1 leaves alone until the background
    // clears it again.
    const Hover path[] = {{"Label3", true, false}, {"Label4", true, true},  {"Label2", true, true},
                          {"", false, false},      {"Label4", false, true}, {"Label1", false, true},
                          {"", false, false}};
    for (const auto& step : path) {
        // The same harness serves the whole path, so each check sees the fills left by earlier
        // steps as well as the effect of this one.
        hoverOver(h, "start", step.over);
        EXPECT_EQ(s.control("Shape1").fillVisible, step.shape1) << step.over;
        EXPECT_EQ(s.control("Shape2").fillVisible, step.shape2) << step.over;
    }
}

} // namespace
} // namespace velmora::testing
