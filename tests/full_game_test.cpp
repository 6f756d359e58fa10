// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games on the virtual clock, played through clicks only: one won, one lost.

#include "support/play_steps.h"
#include "support/trace_steps.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

const std::string kDeathTitle = "Zemřel jste pane";

void expectEnded(Harness& h) {
    EXPECT_TRUE(h.ended());
    ASSERT_FALSE(h.trace.lines.empty());
    EXPECT_EQ(withoutTime(h.trace.lines.back()), "end");
}

TEST(FullGame, WonByKickingThroughAllElevenPlaces) {
    Harness h;
    h.random.script = std::deque<double>(4000, 0.25); // every mogbul kicks; the first fanfare
    createHero(h, "Bořivoj", "valecnik", "mec2");
    HeroSheet sheet = h.sheet();
    ASSERT_EQ(sheet.get(Field::utok), 9);

    const auto& order = kWinningOrder;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int victories = static_cast<int>(i) + 1;
        SCOPED_TRACE(order[i]);
        healUp(h);
        ASSERT_EQ(h.stack().back(), "Hra");

        h.click("Hra", order[i]);
        ASSERT_EQ(h.stack().back(), "cesta");
        h.advance(kJourney);
        ASSERT_EQ(h.stack().back(), "boj");
        EXPECT_EQ(h.audio.played.back(), "sound/boj.dat");

        kickUntilWon(h);
        ASSERT_FALSE(h.loaded("boj"));
        ASSERT_TRUE(h.visible("info"));
        EXPECT_EQ(sheet.get(Field::vitestvi), victories);
        EXPECT_EQ(sheet.get(Field::lazkusenosti), 500 * victories);
        EXPECT_EQ(h.audio.played.back(), "sound/win1.dat");

        // Levels 2 to 6 after the 2nd, 4th, 6th, 8th and 10th victory.
        const bool levelUp = takeLevelBonusIfOffered(h, "Picture1");
        EXPECT_EQ(levelUp, victories % 2 == 0 && victories <= 10);
        EXPECT_EQ(sheet.get(Field::lalevel), 1 + std::min(victories, 10) / 2);

        if (victories < 11) {
            closeConversationAndNotice(h);
        }
    }
    EXPECT_EQ(sheet.get(Field::vitestvi), 11);
    EXPECT_EQ(sheet.get(Field::utok), 9 + 2 + 5);

    // The victory screen waits for the last conversation to be closed...
    h.advance(3000);
    EXPECT_FALSE(h.loaded("win"));
    h.click("info", "ok");
    // ...and then comes within half a second.
    const Millis closed = h.now();
    while (!h.visible("win") && h.now() - closed <= 500) {
        h.advance(10);
    }
    ASSERT_TRUE(h.visible("win"));
    EXPECT_LE(h.now() - closed, 500);
    EXPECT_FALSE(h.ui().isEnabled("Hra"));

    h.click("win", "Label6");
    ASSERT_TRUE(h.visible("about"));
    EXPECT_FALSE(h.loaded("win"));
    h.advance(3800);
    h.click("about", "Label8");
    expectEnded(h);
}

// A mage with the shield against Temný jednorožec, kicking only: the mogbul wins.
TEST(FullGame, LostAtTheFirstFightEndsThroughTheCredits) {
    Harness h;
    createHero(h, "Ota", "Kouzelnik", "stit2");
    HeroSheet sheet = h.sheet();
    h.click("Hra", "Image6");
    h.advance(kJourney);

    int kicks = 0;
    while (!(h.visible("error") && h.text("error", "nadpis") == kDeathTitle)) {
        ASSERT_TRUE(h.loaded("boj")) << "the hero won";
        ASSERT_LT(++kicks, 100);
        h.click("boj", "kop");
        h.advance(kExchange);
    }
    EXPECT_EQ(h.text("error", "text"), "Ubohý pane můj, temnota a nenávist pohltila vaši duši. "
                                       "Už nikdy více mrtvých nepřátel, sbohem pane.");
    h.advance(20);
    EXPECT_EQ(h.audio.played.back(), "sound/died.dat");
    EXPECT_FALSE(h.ui().isEnabled("Hra"));
    // The place was taken as visited when the fight began.
    EXPECT_TRUE(h.screen("Hra").isVisible("pichrad8"));
    EXPECT_EQ(sheet.get(Field::vitestvi), 0);

    h.click("error", "ok");
    EXPECT_EQ(sheet.get(Field::vitestvi), 12);
    ASSERT_TRUE(h.visible("about"));
    h.advance(10'000);
    EXPECT_FALSE(h.loaded("win")) << "a lost game never shows the victory screen";
    h.click("about", "Label8");
    expectEnded(h);
}

// The watcher opens the level-up window over the conversation; a player who closes the
// conversation first still finds the window on top of the map and gets the bonus, after the 2nd
// victory and after the 10th, the last level-up of the game.
TEST(FullGame, ALevelUpWindowLeftOpenComesBackOverTheMap) {
    Harness h;
    h.random.script = std::deque<double>(4000, 0.25);
    createHero(h, "Bořivoj", "valecnik", "mec2");
    HeroSheet sheet = h.sheet();
    for (std::size_t i = 0; i < 10; ++i) {
        const int victories = static_cast<int>(i) + 1;
        SCOPED_TRACE(kWinningOrder[i]);
        healUp(h);
        h.click("Hra", kWinningOrder[i]);
        h.advance(kJourney);
        kickUntilWon(h);
        h.advance(500);
        if (victories % 2 == 1) {
            closeConversationAndNotice(h);
            continue;
        }
        ASSERT_TRUE(h.visible("oknolevel"));
        const int attack = sheet.get(Field::utok);
        h.click("info", "ok");
        EXPECT_EQ(h.stack().back(), "oknolevel");
        h.click("oknolevel", "Picture1");
        EXPECT_FALSE(h.loaded("oknolevel"));
        EXPECT_EQ(sheet.get(Field::utok), attack + 1);
        EXPECT_EQ(sheet.get(Field::lalevel), 1 + victories / 2);
        if (h.visible("error")) {
            h.click("error", "ok");
        }
    }
}

} // namespace
} // namespace velmora::testing
