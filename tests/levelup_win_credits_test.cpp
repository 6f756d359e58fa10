// SPDX-License-Identifier: GPL-3.0-or-later
// The level-up window, the victory screen and the credits.

#include "support/screens_steps.h"

#include "screens/about/about.h"

#include "support/hover_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// Past the intro, with a hero made: the map under the story.
void toMap(Harness& h) {
    // Callers rely on this choice of class and item: it starts the hero with utok 9, zdravi 200
    // and mana 20. The click on Image1 closes the story. A failed ASSERT here leaves only this
    // helper, and the calling test goes on.
    h.toMenu();
    submitHeroOnMenu(h, "valecnik", "mec2", "Vít");
    h.click("Pribeh", "Image1");
    ASSERT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra"}));
}

// Lets the map's watcher find enough experience for one level.
void levelUp(Harness& h) {
    // 1000 is past the first threshold of 999. The sheet alone opens nothing; the window comes
    // when the watcher next looks, which the 500 ms allow for.
    h.sheet().add(Field::lazkusenosti, 1000);
    h.advance(500);
}

// One picture of the level-up window, with its tooltip, the field it raises and by how much.
struct Bonus {
    const char* picture;
    const char* tip;
    Field field;
    int added;
};

// GoogleTest finds this through the type's namespace and uses it to name the case in its output,
// in place of a dump of the bytes.
void PrintTo(const Bonus& b, std::ostream* os) {
    *os << b.picture;
}

class LevelBonus : public ::testing::TestWithParam<Bonus> {};

TEST_P(LevelBonus, AddsToItsFieldAndCloses) {
    const Bonus& b = GetParam();
    Harness h;
    toMap(h);
    // The maximum goes down together with the current value, so health is still full and has
    // nothing to regain while the clock runs.
    h.sheet().set(Field::zdravi2, 120);
    h.sheet().set(Field::zdravi, 120);
    levelUp(h);
    ASSERT_EQ(h.stack().back(), "oknolevel");

    // The tooltip shows after the pointer rests on the picture.
    h.move("oknolevel", b.picture);
    h.advance(500);
    ASSERT_TRUE(h.ui().tooltip().has_value());
    EXPECT_EQ(h.ui().tooltip()->text, b.tip);

    // All five are compared, so a bonus that also changed a second field would be caught.
    // Picture3, for one, raises zdravi2 by 20 and must leave zdravi as it was.
    const std::vector<Field> fields{Field::utok, Field::mana2, Field::zdravi2, Field::mana,
                                    Field::zdravi};
    // Read after the level-up and the wait for the tooltip, so that only the click can make a
    // difference.
    std::vector<int> before;
    for (Field f : fields) {
        before.push_back(h.sheet().get(f));
    }
    const auto cues = h.audio.played.size();
    h.click("oknolevel", b.picture);

    EXPECT_FALSE(h.loaded("oknolevel"));
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra"}));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int expected = before[i] + (fields[i] == b.field ? b.added : 0);
        EXPECT_EQ(h.sheet().get(fields[i]), expected) << controlName(fields[i]);
    }
    // Taking a bonus plays no cue, unlike the choices on the menu.
    EXPECT_EQ(h.audio.played.size(), cues);
}

INSTANTIATE_TEST_SUITE_P(ThreePictures, LevelBonus,
                         ::testing::Values(Bonus{"Picture1", "1 k Útoku", Field::utok, 1},
                                           Bonus{"Picture2", "10 k Maně", Field::mana2, 10},
                                           Bonus{"Picture3", "20 ke zdraví", Field::zdravi2, 20}));

TEST(LevelUp, CaptionsAndBackgroundDoNotCloseTheWindow) {
    Harness h;
    toMap(h);
    levelUp(h);
    for (const char* caption : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
        h.click("oknolevel", caption);
    }
    EXPECT_TRUE(h.visible("oknolevel"));
    // 9 is what toMap started with, so no bonus was given.
    EXPECT_EQ(h.sheet().get(Field::utok), 9);
}

// The level goes from 1 to 3, but the second level-up finds the window already open. One click
// then closes it for good, and utok rises from 9 to 10 only.
TEST(LevelUp, TwoLevelUpsWithTheWindowOpenLeaveOneWindowAndOneBonus) {
    Harness h;
    toMap(h);
    levelUp(h);
    levelUp(h);
    EXPECT_EQ(h.sheet().get(Field::lalevel), 3);
    EXPECT_EQ(countOf(h.stack(), "oknolevel"), 1);
    h.click("oknolevel", "Picture1");
    EXPECT_FALSE(h.loaded("oknolevel"));
    EXPECT_EQ(h.sheet().get(Field::utok), 10);
}

// The victory screen, opened by the watcher after the eleventh victory.
TEST(Victory, ShowsWhatIsLeftStopsRegenerationAndDisablesTheMap) {
    Harness h;
    toMap(h);
    // Both values are below their maxima of 200 and 20, so a regeneration that was still running
    // would raise them in the long wait further down. They are set before the victories, because
    // the watcher may open the screen at its next look.
    h.sheet().set(Field::zdravi, 137);
    h.sheet().set(Field::mana, 4);
    h.sheet().set(Field::vitestvi, 11);
    h.advance(500);
    ASSERT_EQ(h.stack().back(), "win");

    Screen& w = h.screen("win");
    EXPECT_EQ(w.text("zbyloziv"), "137");
    EXPECT_EQ(w.text("zbyloman"), "4");
    Screen& hra = h.screen("Hra");
    // The two regeneration timers stop, and so does the watcher, which would otherwise find the
    // eleven victories again.
    EXPECT_FALSE(hra.timerRunning("timzdravi"));
    EXPECT_FALSE(hra.timerRunning("Timmana"));
    EXPECT_FALSE(hra.timerRunning("spoustec"));
    EXPECT_FALSE(h.ui().isEnabled("Hra"));

    // No regeneration any more, and the map takes no clicks.
    h.advance(20000);
    EXPECT_EQ(h.sheet().get(Field::zdravi), 137);
    EXPECT_EQ(h.sheet().get(Field::mana), 4);
    h.click("Hra", "piczdravi");
    // The belt still has its 3, so the click on the disabled map used nothing up.
    EXPECT_EQ(h.sheet().get(Field::opasekzdravi), 3);
}

TEST(Victory, OkShowsTheCreditsWhichEndTheGame) {
    Harness h;
    toMap(h);
    h.sheet().set(Field::vitestvi, 11);
    h.advance(500);
    h.click("win", "Label6");
    EXPECT_FALSE(h.loaded("win"));
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "about"}));
    // The credits are shown before the victory screen is unloaded, so the map is never in front in
    // between.
    EXPECT_GE(traceIndex(h.trace, "unload win"), traceIndex(h.trace, "show about"));

    // The OK of the credits is hidden until 3800 ms have passed, so an earlier click would not
    // reach it.
    h.advance(3800);
    const auto cues = h.audio.played.size();
    h.click("about", "Label8");
    EXPECT_TRUE(h.ended());
    // With eleven victories the OK ends the game without the usual click sound.
    EXPECT_EQ(h.audio.played.size(), cues);
}

TEST(Victory, OkHoverColours) {
    Harness h;
    toMap(h);
    h.sheet().set(Field::vitestvi, 11);
    h.advance(500);
    // Label4 keeps the gold that Label6 brought, and bronze returns only in the rows with an empty
    // name.
    expectHoverColours(h, "win", "Label6",
                       {{"Label6", palette::gold},
                        {"Label4", palette::gold},
                        {"", palette::bronze},
                        {"Label6", palette::gold},
                        {"", palette::bronze}});
}

// The credits.
TEST(Credits, OkStaysHiddenFor3800Milliseconds) {
    Harness h;
    h.toMenu();
    h.click("Menu", "Image2");
    EXPECT_EQ(countOf(h.audio.played, "sound/about.dat"), 1);
    // One millisecond short of the limit; the single step further down completes it.
    h.advance(3799);
    EXPECT_FALSE(h.screen("about").isVisible("Label8"));
    // Its spot takes no click yet.
    const Screen& a = h.screen("about");
    // The control is hidden, so the click is aimed by position: the window's corner, plus the
    // control's place inside it, plus half its size, gives the middle of the OK.
    const Box box = h.ui().screenBox(a);
    const Box ok = a.bounds(a.control("Label8"));
    h.clickAt(box.x + ok.x + ok.w / 2, box.y + ok.y + ok.h / 2);
    EXPECT_TRUE(h.visible("about"));

    h.advance(1);
    EXPECT_TRUE(h.screen("about").isVisible("Label8"));
    h.advance(3800); // it keeps ticking, to no further effect
    EXPECT_TRUE(h.screen("about").isVisible("Label8"));
}

TEST(Credits, ShowingThemAgainWhileOpenRestartsNothing) {
    Harness h;
    h.toMenu();
    h.click("Menu", "Image2");
    h.advance(2000);
    h.click("Menu", "Image2"); // the lettering lies outside the small credits window
    EXPECT_EQ(countOf(h.audio.played, "sound/about.dat"), 1);
    EXPECT_EQ(countOf(h.stack(), "about"), 1);
    // 2000 and 1800 make 3800 counted from the first opening. Had the second click started the
    // wait again, the OK would still be hidden here.
    h.advance(1800);
    EXPECT_TRUE(h.screen("about").isVisible("Label8"));
}

// A number of victories, and whether the OK of the credits then ends the game.
struct CreditsOk {
    int victories;
    bool ends;
};

void PrintTo(const CreditsOk& c, std::ostream* os) {
    *os << "vitestvi " << c.victories;
}

class CreditsOkCase : public ::testing::TestWithParam<CreditsOk> {};

TEST_P(CreditsOkCase, ClosesThenClicksOrEndsWithoutAClick) {
    const CreditsOk& c = GetParam();
    Harness h;
    toMap(h);
    // Only the credits are under test here: the watcher would open the victory screen on 11.
    h.screen("Hra").stopTimer("spoustec");
    h.sheet().set(Field::vitestvi, c.victories);
    h.click("Hra", "Image10");
    h.advance(3800);
    // A copy, since the harness's own list grows with the click and the two are compared
    // afterwards.
    const std::vector<std::string> cuesBefore = h.audio.played;
    ASSERT_EQ(cuesBefore.back(), "sound/about.dat");
    const std::size_t mark = h.trace.lines.size();
    h.click("about", "Label8");

    EXPECT_EQ(h.ended(), c.ends);
    if (c.ends) {
        EXPECT_EQ(h.audio.played, cuesBefore);
        // Here -1 means that the line was not found: the game ends with the credits still loaded.
        EXPECT_EQ(traceIndex(h.trace, "unload about", mark), -1);
        EXPECT_EQ(traceIndex(h.trace, "end", mark), static_cast<int>(mark));
    } else {
        EXPECT_FALSE(h.loaded("about"));
        std::vector<std::string> expected = cuesBefore;
        expected.push_back("sound/klik.dat");
        EXPECT_EQ(h.audio.played, expected);
        // Closed first, then the click.
        const int closed = traceIndex(h.trace, "unload about", mark);
        // A missing line gives -1, which would pass the comparison below, so it is ruled out
        // first.
        ASSERT_GE(closed, 0);
        EXPECT_LT(closed, traceIndex(h.trace, "cue sound/klik.dat", mark));
        EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra"}));
    }
    EXPECT_TRUE(h.messages.shown.empty());
}

// 10 and 11 are the two sides of the limit, and 12 shows that going past it ends the game as well.
INSTANTIATE_TEST_SUITE_P(Victories, CreditsOkCase,
                         ::testing::Values(CreditsOk{0, false}, CreditsOk{5, false},
                                           CreditsOk{10, false}, CreditsOk{11, true},
                                           CreditsOk{12, true}));

TEST(Credits, TheirOwnTuneFailsInSilence) {
    Harness h;
    h.toMenu();
    h.audio.backEndReachable = false;
    h.click("Menu", "Image2");
    EXPECT_TRUE(h.visible("about"));
    // The list holds cues that were asked for, so this one is counted although it could not be
    // played.
    EXPECT_EQ(countOf(h.audio.played, "sound/about.dat"), 1);
    EXPECT_TRUE(h.messages.shown.empty());
    h.advance(3800);
    EXPECT_TRUE(h.screen("about").isVisible("Label8"));
    // The OK's click is covered as usual.
    h.click("about", "Label8");
    EXPECT_FALSE(h.loaded("about"));
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].second,
              "Nelze přečíst zvuk ze souboru:sound/klik.dat\nČíslo chyby: 48\n");
}

TEST(Credits, AddressAndLogoOpenTheMakersAddressEachClick) {
    Harness h;
    h.toMenu();
    h.click("Menu", "Image2");
    // The expected address comes from the same constant as the screen's, so a build with another
    // address passes too. An empty one is refused, as the checks below would then prove little.
    const std::string address = screens::kMakersAddress; // the build's VELMORA_HOMEPAGE
    ASSERT_FALSE(address.empty());
    EXPECT_EQ(h.text("about", "Label2"), address);
    EXPECT_EQ(h.text("about", "Label6"), "Tým Velmora");
    EXPECT_EQ(h.screen("about").control("Label2").pointer, Pointer::Place);
    EXPECT_EQ(h.screen("about").control("Picture2").pointer, Pointer::Place);

    // The same picture is clicked twice in a row to show that an earlier opening does not block
    // the next one.
    for (const char* control : {"Picture2", "Picture2", "Label2"}) {
        h.click("about", control);
    }
    // The game names the address as it stands; the desktop's opener puts https:// in front.
    EXPECT_EQ(h.opener.opened, (std::vector<std::string>{address, address, address}));
    EXPECT_EQ(countOf(traceSince(h.trace), "open " + address), 3);
    EXPECT_TRUE(h.visible("about"));
}

TEST(Credits, AFailingOpenerChangesNothing) {
    Harness h;
    h.toMenu();
    h.click("Menu", "Image2");
    // The opener still records the call but reports a failure, which must not reach the player as
    // a message.
    h.opener.result = 2;
    h.click("about", "Label2");
    EXPECT_EQ(h.opener.opened.size(), 1u);
    EXPECT_TRUE(h.visible("about"));
    EXPECT_TRUE(h.messages.shown.empty());
}

TEST(Credits, OkHoverColours) {
    Harness h;
    h.toMenu();
    h.click("Menu", "Image2");
    // The OK has to be visible before the pointer can rest on it.
    h.advance(3800);
    expectHoverColours(h, "about", "Label8",
                       {{"Label8", palette::amber},
                        {"Label3", palette::amber},
                        {"", palette::gold},
                        {"Label8", palette::amber},
                        {"", palette::gold}});
}

} // namespace
} // namespace velmora::testing
