// SPDX-License-Identifier: GPL-3.0-or-later
// The notice screen: titles, the death cue, its Ok and the hover colour.

#include "support/screens_steps.h"

#include "support/hover_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// Each test builds its own Harness, walks to the menu and calls raise() with a body text and, if
// wanted, a title; the screen "error" shows them in its controls "text" and "nadpis". The title
// steers what follows: while it is the death title, a tick of Timer1 plays the cue and stops the
// timer, and Ok sets vitestvi to 12 and opens "about". A raise without a title leaves "nadpis" as
// it stands, so the result depends on whether the notice was already open. Simulated time passes
// through h.advance, which is why the cue is looked for only after an advance.
const std::string kDefaultTitle = "Ó pane, poslechněte si oznámení.";
const std::string kDeathTitle = "Zemřel jste pane";
const std::string kDeathText = "Ubohý pane můj, temnota a nenávist pohltila vaši duši. Už nikdy "
                               "více mrtvých nepřátel, sbohem pane.";
const std::string kHomeTitle = "Ne, domů ještě nepůjdu";
const std::string kHomeText = "Domů se vrátím teprve až zabiji všechny mogbuly.";
const std::string kVictoryText = "Ó pane můj, vaše odvaha bude navěky zapsána do našich kronik, "
                                 "opět jste porazil temnotu.";
const std::string kDied = "sound/died.dat";

TEST(Notice, FreshNoticeHasTheDefaultTitleAndTheRaisedText) {
    Harness h;
    h.toMenu();
    raise(h, kVictoryText);
    EXPECT_EQ(h.stack().back(), "error");
    EXPECT_EQ(h.text("error", "nadpis"), kDefaultTitle);
    EXPECT_EQ(h.text("error", "text"), kVictoryText);
    EXPECT_TRUE(h.screen("error").timerRunning("Timer1"));
}

TEST(Notice, ClosedAndReopenedStartsFromTheDefaultTitle) {
    Harness h;
    h.toMenu();
    raise(h, kHomeText, kHomeTitle);
    // Ok unloads the notice instead of hiding it. The next raise therefore loads a new one, and
    // kHomeTitle is gone with the old.
    h.click("error", "ok");
    EXPECT_FALSE(h.loaded("error"));
    raise(h, kVictoryText);
    EXPECT_EQ(h.text("error", "nadpis"), kDefaultTitle);
}

TEST(Notice, RaisedIntoAnOpenOneKeepsTheOldTitleAndComesToTheFront) {
    Harness h;
    h.toMenu();
    raise(h, kHomeText, kHomeTitle);
    h.click("Menu", "Image2"); // the credits above the notice
    ASSERT_EQ(h.stack().back(), "about");
    raise(h, kVictoryText);
    // Comparing the whole stack shows that the open notice was moved, not doubled: "error" lay
    // below "about" before and now appears once, at the end.
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "Menu", "about", "error"}));
    EXPECT_EQ(h.text("error", "nadpis"), kHomeTitle);
    EXPECT_EQ(h.text("error", "text"), kVictoryText);
}

// The death cue: played by the 20 ms timer, so within 20 ms of the title being written, and once
// per opening of the notice however often the title is written again.
struct DeathCase {
    const char* what;
    // Without a value, the death raise itself loads the notice.
    std::optional<std::string> openFirst; // title of a notice open before the death is written
    // Milliseconds; read only when openFirst has a value.
    Millis openFor;                       // how long it was open before
};

// GoogleTest finds this overload through the namespace of DeathCase, so the two must stay in the
// same namespace.
void PrintTo(const DeathCase& c, std::ostream* os) {
    *os << c.what;
}

class DeathCue : public ::testing::TestWithParam<DeathCase> {};

TEST_P(DeathCue, PlaysOnceWithinTwentyMilliseconds) {
    const DeathCase& c = GetParam();
    Harness h;
    h.toMenu();
    if (c.openFirst) {
        raise(h, kHomeText, *c.openFirst);
        h.advance(c.openFor);
    }
    // The baseline: an earlier title, however long it stood, must not have played the cue, or the
    // count of 1 below would prove nothing.
    EXPECT_EQ(countOf(h.audio.played, kDied), 0);
    raise(h, kDeathText, kDeathTitle);
    // One full timer period, so a tick falls inside it at whatever point of the period the title
    // was written.
    h.advance(20);
    EXPECT_EQ(countOf(h.audio.played, kDied), 1);
    // The stopped timer is what limits the cue to one per opening, since writing the title again
    // does not start it.
    EXPECT_FALSE(h.screen("error").timerRunning("Timer1"));

    // Written again into the open death notice: nothing more.
    raise(h, kDeathText, kDeathTitle);
    // Room for 50 ticks, so a timer started again by the second raise would show up as a second
    // cue.
    h.advance(1000);
    EXPECT_EQ(countOf(h.audio.played, kDied), 1);
    EXPECT_EQ(countOf(h.stack(), "error"), 1);
    EXPECT_TRUE(h.messages.shown.empty());
}

// 1007 ms is 50 periods of 20 ms plus 7, so the death title arrives between two ticks and the next
// one comes 13 ms later, still within the 20 ms allowed. The 60000 ms case shows that a timer with
// 3000 ticks behind it still reacts.
INSTANTIATE_TEST_SUITE_P(Openings, DeathCue,
                         ::testing::Values(DeathCase{"fresh", std::nullopt, 0},
                                           DeathCase{"into default notice", kDefaultTitle, 0},
                                           DeathCase{"into home notice mid-tick", kHomeTitle, 1007},
                                           DeathCase{"into notice open a long time", kHomeTitle,
                                                     60000}));

TEST(Notice, OtherTitlesNeverPlayTheDeathCueAndKeepTicking) {
    Harness h;
    h.toMenu();
    raise(h, kHomeText, kHomeTitle);
    h.advance(5000);
    EXPECT_EQ(countOf(h.audio.played, kDied), 0);
    EXPECT_TRUE(h.screen("error").timerRunning("Timer1"));
}

TEST(Notice, DeathNoticeAfterItsOkOpensAfreshAndPlaysAgain) {
    Harness h;
    h.toMenu();
    raise(h, kDeathText, kDeathTitle);
    h.advance(20);
    h.click("error", "ok");
    EXPECT_FALSE(h.loaded("error"));
    ASSERT_TRUE(h.visible("about"));
    // These 500 ms and the 20 ms after the second raise both count towards the 3800 ms checked at
    // the end.
    h.advance(500);

    raise(h, kDeathText, kDeathTitle);
    h.advance(20);
    EXPECT_EQ(countOf(h.audio.played, kDied), 2);
    // Its Ok brings the credits already open to the front, without loading them again.
    h.click("error", "ok");
    EXPECT_EQ(h.stack().back(), "about");
    EXPECT_EQ(countOf(h.stack(), "about"), 1);
    EXPECT_EQ(countOf(h.audio.played, "sound/about.dat"), 1);
    // Their OK still shows 3800 ms after the first opening, not after the second Ok.
    h.advance(3800 - 500 - 20);
    EXPECT_TRUE(h.screen("about").isVisible("Label8"));
}

TEST(Notice, DeathCueFailureIsReportedOnceAndTheTimerStops) {
    Harness h;
    h.toMenu();
    h.audio.backEndReachable = false;
    raise(h, kDeathText, kDeathTitle);
    // Ten timer periods: a timer that tried again after the failure would leave more than one
    // message.
    h.advance(200);
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0],
              (std::pair<std::string, std::string>{
                  "CHYBA", "Nelze přečíst zvuk ze souboru:sound/died.dat\nČíslo chyby: 48\n"}));
    EXPECT_FALSE(h.screen("error").timerRunning("Timer1"));
}

// Ok: only the whole death title marks the game lost and opens the credits.
struct OkCase {
    std::string title;
    bool death;
};

void PrintTo(const OkCase& c, std::ostream* os) {
    *os << "title '" << c.title << "'";
}

class NoticeOk : public ::testing::TestWithParam<OkCase> {};

TEST_P(NoticeOk, ClosesAndOnDeathMarksTheGameLost) {
    const OkCase& c = GetParam();
    Harness h;
    h.toMenu();
    // Neither 0 nor 12, so an untouched count can be told from one that was reset or marked lost.
    h.sheet().set(Field::vitestvi, 4);
    // The death text goes with each title, harmless ones too, which shows that Ok decides by the
    // title and not by the body.
    raise(h, kDeathText, c.title);
    h.click("error", "ok");
    EXPECT_FALSE(h.loaded("error"));
    EXPECT_EQ(h.sheet().get(Field::vitestvi), c.death ? 12 : 4);
    EXPECT_EQ(h.loaded("about"), c.death);
    if (c.death) {
        EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "Menu", "about"}));
    } else {
        EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "Menu"}));
    }
}

// The last three titles are near misses: a trailing space, a small first letter and a mere
// beginning. They pin an exact, case-sensitive comparison of the whole string.
INSTANTIATE_TEST_SUITE_P(Titles, NoticeOk,
                         ::testing::Values(OkCase{"Zemřel jste pane", true},
                                           OkCase{"Ó pane, poslechněte si oznámení.", false},
                                           OkCase{"Ne, domů ještě nepůjdu", false},
                                           OkCase{"Zemřel jste pane ", false},
                                           OkCase{"zemřel jste pane", false},
                                           OkCase{"Zemřel jste", false}));

TEST(Notice, OkFromTheMissingNameNoticeOnlyCloses) {
    Harness h;
    h.toMenu();
    // No name has been typed, so the game raises this notice itself instead of the test calling
    // raise(). Menu stays on the stack afterwards.
    h.click("Menu", "Image1");
    h.click("error", "ok");
    EXPECT_FALSE(h.loaded("error"));
    EXPECT_FALSE(h.loaded("about"));
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "Menu"}));
}

TEST(Notice, TextKeepsItsWrappingFrame) {
    Harness h;
    h.toMenu();
    raise(h, kDeathText, kDeathTitle);
    const Control& text = h.screen("error").control("text");
    EXPECT_TRUE(text.wrap);
    // With automatic sizing the frame could follow the long death text; switched off, it keeps 316
    // by 151 and the text wraps inside.
    EXPECT_FALSE(text.autoSize);
    EXPECT_EQ(std::make_pair(text.w, text.h), std::make_pair(316, 151));
}

// Hover on Ok: bronze over it; gold again over the background or the text; the title does nothing.
TEST(Notice, OkHoverColours) {
    Harness h;
    h.toMenu();
    raise(h, kVictoryText);
    // The rows run in order and each starts from the colour the last one left. "nadpis" comes once
    // after bronze and once after gold, because only both together show that the title keeps the
    // colour instead of setting one.
    expectHoverColours(h, "error", "ok",
                       {{"ok", palette::bronze},
                        {"text", palette::gold},
                        {"ok", palette::bronze},
                        {"", palette::gold},
                        {"ok", palette::bronze},
                        {"nadpis", palette::bronze},
                        {"", palette::gold},
                        {"nadpis", palette::gold}});
}

} // namespace
} // namespace velmora::testing
