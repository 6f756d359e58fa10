// SPDX-License-Identifier: GPL-3.0-or-later
// The journey screen and the opening of a first visit or a revisit.

#include "support/fight_steps.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// Follows the cesta screen from the opening of a visit until it closes by itself and uncovers the
// screen beneath. The fixture makes a hero first, so the tests start from a map that is ready for
// a visit. A first visit puts boj under the journey and plays the battle cue when it closes; a
// revisit puts info there and plays none. The tests move the harness clock by hand and then read
// the window stack, the frames, the cues and the trace.
class Journey : public ::testing::Test {
  protected:
    Journey() { createHero(h); }

    // Joins the names of all frames on show, so two at once would read "pic1pic2" and none would
    // read as empty. Comparing with one name therefore also proves that the other four are hidden.
    std::string frameShown() {
        std::string frame;
        for (auto f : {"pic1", "pic2", "pic3", "pic4", "pic5"}) {
            if (shown(h, "cesta", f)) {
                frame += f;
            }
        }
        return frame;
    }

    Harness h;
};

// A new frame comes every 800 ms, and the fifth stays for only 300. The times below lie on both
// sides of the changes, such as 799 and 800.
TEST_F(Journey, FiveFramesThenItClosesAfter3500MsWithTheBattleCueOnAFirstVisit) {
    const Millis start = h.now();
    openFightNow(h, sampleVisit(12, 100));
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "boj", "cesta"}));
    EXPECT_TRUE(h.loaded("info"));
    EXPECT_FALSE(h.visible("info"));
    struct Step {
        Millis at;
        const char* frame;
    };
    for (const Step s : {Step{0, "pic1"}, Step{799, "pic1"}, Step{800, "pic2"}, Step{1599, "pic2"},
                         Step{1600, "pic3"}, Step{2400, "pic4"}, Step{3199, "pic4"},
                         Step{3200, "pic5"}, Step{3499, "pic5"}}) {
        // advance takes a distance, not a point in time, so the target is turned into what is left
        // to go: from 799 to 800 it moves 1 ms.
        h.advance(start + s.at - h.now());
        EXPECT_EQ(frameShown(), s.frame) << "at " << s.at;
    }
    EXPECT_EQ(countOf(h.audio.played, "sound/boj.dat"), 0);
    // This is the step from 3499 to 3500.
    h.advance(1);
    EXPECT_FALSE(h.loaded("cesta"));
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "boj"}));
    EXPECT_EQ(h.audio.played.back(), "sound/boj.dat");
    EXPECT_EQ(countOf(h.audio.played, "sound/boj.dat"), 1);
    h.advance(5000); // the chain ran once
    EXPECT_EQ(countOf(h.audio.played, "sound/boj.dat"), 1);
}

// On a revisit info is the screen under the journey, where a first visit keeps it loaded but
// hidden.
TEST_F(Journey, ARevisitEndsInSilenceWithTheConversationInFront) {
    Conversation page;
    page.title = "Hrad - Zkušební";
    page.povidani = "Opět vítejte.";
    page.ty1 = "Děkuji.";
    page.portrait = "kral";
    run(h, [&] { openRevisit(h.game(), page); });
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "info", "cesta"}));
    EXPECT_EQ(h.text("info", "ty1"), "Děkuji.");
    EXPECT_TRUE(shown(h, "info", "kral"));
    h.advance(kJourney);
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "info"}));
    EXPECT_FALSE(h.loaded("boj")); // asking never loaded it
    EXPECT_EQ(countOf(h.audio.played, "sound/boj.dat"), 0);
    EXPECT_TRUE(h.ui().isEnabled("Hra"));
}

TEST_F(Journey, ClicksDuringTheJourneyDoNothing) {
    openFightNow(h, sampleVisit(12, 100));
    h.advance(1000);
    // kop lies on boj, beneath the journey. Clicking at its point on the screen tests that the
    // journey takes the click, and the next click goes to the frame itself.
    const auto [x, y] = h.pointOf("boj", "kop");
    h.clickAt(x, y);
    h.click("cesta", "pic2");
    EXPECT_EQ(battle(h, "mogbulzdravi"), 100);
    EXPECT_FALSE(h.screen("boj").timerRunning("kopac"));
    EXPECT_EQ(frameShown(), "pic2");
    // 1000 and 2500 make the full 3500, so the clicks have neither delayed nor hurried the
    // closing.
    h.advance(2500);
    EXPECT_FALSE(h.loaded("cesta"));
}

TEST_F(Journey, AFailingBattleCueIsReportedAndTheJourneyStillCloses) {
    openFightNow(h, sampleVisit(12, 100));
    // Switched off only after the opening, so the single message can come only from the cue at the
    // close.
    h.audio.backEndReachable = false;
    h.advance(kJourney);
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].first, "CHYBA");
    EXPECT_EQ(h.messages.shown[0].second,
              "Nelze přečíst zvuk ze souboru:sound/boj.dat\nČíslo chyby: 48\n");
    EXPECT_FALSE(h.loaded("cesta"));
    EXPECT_EQ(h.stack().back(), "boj");
}

// The eight steps in order; rewards come before the battle screen loads, so they count in it.
TEST_F(Journey, AFirstVisitRunsItsStepsInOrder) {
    FirstVisit v = sampleVisit(13, 140);
    v.marker = "mec3"; // any hidden map picture serves as the marker here
    // Starts as true so that the check fails if the rewards are never called.
    bool fightLoadedAtRewards = true;
    v.rewards = [&](Game& game) {
        fightLoadedAtRewards = game.ui().isLoaded("boj");
        HeroSheet sheet = game.sheet();
        sheet.add(Field::utok, 2);
        sheet.setChecksmrt();
    };
    // The trace already holds the lines from making the hero; the mark leaves them out.
    const std::size_t mark = h.trace.lines.size();
    openFightNow(h, v);
    EXPECT_FALSE(fightLoadedAtRewards);
    const auto lines = traceSince(h.trace, mark);
    EXPECT_TRUE(inOrder(
        lines, {"load info", "show info", "hide info", "visible info.star2 1",
                "text info.Hrad Hrad - Zkušební", "text info.povidani Vyprávění o hradu.",
                "text info.ty1 Zdravím vás.", "text info.on1 Buďte vítán.", "text Hra.utok 11",
                "load boj", "disable Hra", "show boj", "load cesta", "show cesta",
                "text boj.mogbulutok 13", "text boj.mogbulzdravi 140", "visible Hra.mec3 1"}));
    for (auto slot : {"ty2", "on2", "ty3", "on3"}) {
        // An empty text alone would not tell an untouched slot from one written as empty, so the
        // trace is searched as well.
        EXPECT_EQ(h.text("info", slot), "");
        EXPECT_EQ(countOf(lines, std::string("text info.") + slot + " "), 0);
    }
    EXPECT_TRUE(shown(h, "boj", "smrt"));
    EXPECT_TRUE(shown(h, "Hra", "mec3"));
    EXPECT_FALSE(h.ui().isEnabled("Hra"));
    h.advance(kJourney);
    h.click("boj", "kop");
    // The 2 added by the rewards counts in the very first blow.
    EXPECT_EQ(battle(h, "mogbulzdravi"), 140 - kHeroAttack - 2);
}

TEST_F(Journey, AnEmptyTextEmptiesASlotAndAnUnsetOneIsLeftAlone) {
    run(h, [&] {
        // Both slots get an old text first. ty2 is then given as empty and must be cleared, while
        // on3 is not given and must keep its text.
        h.ui().load("info").setText("on3", "staré");
        Conversation page;
        page.title = "Les";
        page.ty2 = "";
        h.ui().load("info").setText("ty2", "staré");
        fillConversation(h.game(), page);
    });
    EXPECT_EQ(h.text("info", "Hrad"), "Les");
    EXPECT_EQ(h.text("info", "ty2"), "");
    EXPECT_EQ(h.text("info", "on3"), "staré");
    for (auto p : {"mlad1", "mlad2", "mlad3", "mlad4", "mlad5", "star1", "star2", "kral"}) {
        EXPECT_FALSE(shown(h, "info", p));
    }
}

} // namespace
} // namespace velmora::testing
