// SPDX-License-Identifier: GPL-3.0-or-later
// The battle screen on the virtual clock: the exchange of blows, the spells, the end of a fight
// and its rewards, the value labels.

#include "screens/error/notice.h"
#include "support/fight_steps.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// These tests drive the battle screen "boj" through the harness, mostly by clicking its controls,
// moving the virtual clock and then reading labels, pictures, timers, sounds and the trace. The
// fight works on its own copies of health and mana, taken from the hero sheet when the screen
// loads and written back when the fight is won, while the attack is read from the sheet at each
// kick or slash. An action strikes at once, and timers then carry the exchange through the pause
// and the mogbul's answer. Values must therefore be put into the sheet before startFight, or into
// the screen's labels after it.
class Fight : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so every test starts with a newly created
    // hero and a clock, trace and random source of its own.
    Fight() { createHero(h); }

    // The sheet comes back by value, yet set() and add() on it change the harness's hero, so it
    // serves as a handle and need not be stored.
    HeroSheet sheet() { return h.sheet(); }
    int value(const std::string& name) { return battle(h, name); }
    // Writes the number on the open battle screen only. The hero sheet keeps its own value, and
    // the screen must already be loaded.
    void set(const std::string& name, int v) { h.screen("boj").setNumber(name, v); }
    // Smrt is left out on purpose: it is offered only when the sheet's flag is set, so it cannot
    // be counted among the actions that return after every exchange.
    bool actionsShown() {
        for (auto a : {"kop", "sek", "hnev", "oslabeni"}) {
            if (!shown(h, "boj", a)) {
                return false;
            }
        }
        return true;
    }
    // The timers run one after another: kopac for the hero's blow, bouchac for the pause before
    // the answer, uklidnovac for the mogbul's blow. None running means that no exchange is under
    // way.
    bool anyTimer() {
        Screen& s = h.screen("boj");
        return s.timerRunning("kopac") || s.timerRunning("bouchac") || s.timerRunning("uklidnovac");
    }
    // Which of the two cues plays is drawn at random, so victories are counted over both files
    // together.
    int victoryCues() {
        return countOf(h.audio.played, "sound/win1.dat") +
               countOf(h.audio.played, "sound/win2.dat");
    }

    Harness h;
};

// Later tests rely on these starting values without setting them, for instance when hnev takes 15
// of the 20 mana and leaves 5. If the hero's setup changes, this test shows it first.
TEST_F(Fight, TheHeroSetUpForTheseTests) {
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra"}));
    EXPECT_EQ(sheet().get(Field::utok), kHeroAttack);
    EXPECT_EQ(sheet().get(Field::zdravi), 200);
    EXPECT_EQ(sheet().get(Field::mana), 20);
}

// Health and mana are set before the fight opens because they are copied at load. The odd values
// 123 and 7 differ from the hero's usual 200 and 20, so a default cannot pass for the copy.
TEST_F(Fight, LoadCopiesHealthAndManaAndDisablesTheMap) {
    sheet().set(Field::zdravi, 123);
    sheet().set(Field::mana, 7);
    startFight(h, 15, 150);
    EXPECT_EQ(h.text("boj", "Bojzdravi"), "123");
    EXPECT_EQ(h.text("boj", "bojmana"), "7");
    EXPECT_EQ(h.text("boj", "mogbulutok"), "15");
    EXPECT_EQ(h.text("boj", "mogbulzdravi"), "150");
    EXPECT_FALSE(h.ui().isEnabled("Hra"));
    EXPECT_FALSE(shown(h, "boj", "smrt"));
    EXPECT_TRUE(visiblePictures(h).empty());
    EXPECT_FALSE(anyTimer());
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "boj"}));
}

// An exchange: hero's blow 400 ms, pause 200 ms, mogbul's blow 400 ms.
TEST_F(Fight, AnExchangeTakesOneSecondFromClickToTheActionsReturn) {
    startFight(h, 15, 150);
    // The mogbul's choice is a random draw, so it is scripted before the click. A draw below 0.5
    // gives the kick.
    h.random.script = {0.25}; // the mogbul kicks
    h.click("boj", "kop");
    EXPECT_FALSE(shown(h, "boj", "kop"));
    EXPECT_FALSE(shown(h, "boj", "sek"));
    EXPECT_FALSE(shown(h, "boj", "hnev"));
    EXPECT_FALSE(shown(h, "boj", "oslabeni"));
    EXPECT_EQ(visiblePictures(h), (std::vector<std::string>{"rytirkop", "mogbulau"}));
    // The damage is taken at the click itself, before any time passes; the timers only govern the
    // pictures and the mogbul's answer.
    EXPECT_EQ(value("mogbulzdravi"), 150 - kHeroAttack);
    EXPECT_TRUE(shown(h, "boj", "Label1")); // headings and values stay

    // Each phase is checked one millisecond before its end and again on it, which pins the length
    // exactly: 399 and 400, 599 and 600, 999 and 1000.
    h.advance(399);
    EXPECT_EQ(visiblePictures(h), (std::vector<std::string>{"rytirkop", "mogbulau"}));
    h.advance(1); // 400: the hero's blow ends
    EXPECT_TRUE(visiblePictures(h).empty());
    EXPECT_TRUE(h.screen("boj").timerRunning("bouchac"));
    EXPECT_EQ(value("Bojzdravi"), 200);
    h.advance(199);
    EXPECT_EQ(value("Bojzdravi"), 200);
    h.advance(1); // 600: the mogbul strikes
    EXPECT_EQ(visiblePictures(h), (std::vector<std::string>{"rytirau", "mogbulkop"}));
    EXPECT_EQ(value("Bojzdravi"), 200 - 15);
    EXPECT_FALSE(shown(h, "boj", "kop"));
    h.advance(399);
    EXPECT_FALSE(shown(h, "boj", "kop"));
    h.advance(1); // 1000: back to the hero's choice
    EXPECT_TRUE(actionsShown());
    EXPECT_FALSE(shown(h, "boj", "smrt"));
    EXPECT_TRUE(visiblePictures(h).empty());
    EXPECT_FALSE(anyTimer());
    EXPECT_EQ(value("Bojzdravi"), 200 - 15);
    EXPECT_EQ(value("mogbulzdravi"), 150 - kHeroAttack);
}

// Each phase's steps, in order, as the trace records them.
TEST_F(Fight, EachPhaseRunsItsStepsInOrder) {
    // The flag is set before the fight so that smrt takes part in the hiding and showing, and its
    // place in the order is checked too.
    sheet().setChecksmrt();
    startFight(h, 4, 100);
    set("Bojzdravi", 12);
    h.random.script = {0.75}; // the mogbul slashes

    std::size_t mark = h.trace.lines.size();
    h.click("boj", "hnev");
    // The numbers change first (mana 20 - 15 = 5, mogbul 100 - 20 = 80), then the actions are
    // hidden, and the spell's pictures come last. The comparison is exact, so an extra or
    // reordered step fails.
    EXPECT_EQ(traceSince(h.trace, mark),
              (std::vector<std::string>{
                  "text boj.bojmana 5", "text boj.mogbulzdravi 80", "visible boj.kop 0",
                  "visible boj.sek 0", "visible boj.hnev 0", "visible boj.oslabeni 0",
                  "visible boj.smrt 0", "visible boj.mogbulau 1", "visible boj.pichnev 1"}));
    mark = h.trace.lines.size();
    h.advance(400); // only the first visible of the hero's and mogbul's pictures goes in step 1
    // The hero stands at 12, below the limit of 15, so his value is the one that turns red.
    EXPECT_EQ(traceSince(h.trace, mark),
              (std::vector<std::string>{"visible boj.mogbulau 0", "visible boj.pichnev 0",
                                        "colour boj.Bojzdravi 255,0,0"}));
    mark = h.trace.lines.size();
    h.advance(200);
    // The mogbul's picture appears before the damage is written, 12 - 4 = 8, and the hero's struck
    // picture follows it.
    EXPECT_EQ(traceSince(h.trace, mark),
              (std::vector<std::string>{"visible boj.mogbulsek 1", "text boj.Bojzdravi 8",
                                        "visible boj.rytirau 1"}));
    mark = h.trace.lines.size();
    h.advance(400);
    EXPECT_EQ(traceSince(h.trace, mark),
              (std::vector<std::string>{"visible boj.mogbulsek 0", "visible boj.kop 1",
                                        "visible boj.sek 1", "visible boj.hnev 1",
                                        "visible boj.oslabeni 1", "visible boj.smrt 1",
                                        "visible boj.rytirau 0"}));

    set("Bojzdravi", 100);
    set("mogbulzdravi", 20);
    h.click("boj", "kop");
    // The mark is taken after the click, so the click's own steps stay out and only the end of the
    // blow is compared.
    mark = h.trace.lines.size();
    h.advance(400); // the hero's picture in step 1, the mogbul's only in step 4
    // The kick leaves the mogbul at 20 - 9 = 11. The hero at 100 is not low, so the red goes to
    // the mogbul, and it is painted between the hiding of the two pictures.
    EXPECT_EQ(traceSince(h.trace, mark),
              (std::vector<std::string>{"visible boj.rytirkop 0", "colour boj.mogbulzdravi 255,0,0",
                                        "visible boj.mogbulau 0"}));
}

// The draws sit at both ends of the range and on either side of 0.5, where the kick gives way to
// the slash. The attack varies between the cases to show that the damage follows it and not the
// kind of blow.
TEST_F(Fight, TheMogbulsBlowTakesExactlyItsAttackWhetherKickOrSlash) {
    struct Case {
        double draw;
        const char* picture;
        int attack;
    };
    for (const Case c : {Case{0.0, "mogbulkop", 8}, Case{0.4999, "mogbulkop", 17},
                         Case{0.5, "mogbulsek", 8}, Case{0.9999, "mogbulsek", 13}}) {
        SCOPED_TRACE(c.draw);
        // Each case gets its own harness, so no health, timer or scripted draw carries over from
        // the case before.
        Harness fresh;
        createHero(fresh);
        startFight(fresh, c.attack, 150);
        fresh.random.script = {c.draw};
        const int before = battle(fresh, "Bojzdravi");
        fresh.click("boj", "sek");
        fresh.advance(600);
        EXPECT_TRUE(shown(fresh, "boj", c.picture));
        EXPECT_EQ(battle(fresh, "Bojzdravi"), before - c.attack);
        // The rest of the exchange runs out to show that the blow is not taken a second time when
        // the pictures go.
        fresh.advance(400);
        EXPECT_EQ(battle(fresh, "Bojzdravi"), before - c.attack);
        EXPECT_TRUE(visiblePictures(fresh).empty());
    }
}

// The attack is not copied at load as health and mana are. The first kick deals 9; the sheet then
// says 31, and later 1, so the mogbul goes 300, 291, 260, 259.
TEST_F(Fight, AKickOrSlashDealsTheAttackOfTheHeroSheetAtThatMoment) {
    startFight(h, 5, 300);
    h.click("boj", "kop");
    EXPECT_EQ(value("mogbulzdravi"), 300 - 9);
    h.advance(500);
    sheet().set(Field::utok, 31); // changed in the middle of an exchange
    h.advance(500);
    h.click("boj", "kop");
    EXPECT_EQ(value("mogbulzdravi"), 300 - 9 - 31);
    h.advance(1000);
    sheet().add(Field::utok, -30);
    h.click("boj", "sek");
    EXPECT_EQ(value("mogbulzdravi"), 300 - 9 - 31 - 1);
    EXPECT_EQ(visiblePictures(h), (std::vector<std::string>{"rytirsek", "mogbulau"}));
}

// Each spell is tried with exactly its cost and with one mana less: 5 for oslabeni, 15 for hnev,
// 50 for smrt. Casting at the exact cost must leave 0.
TEST_F(Fight, ASpellCastsAtItsCostAndNotOneBelow) {
    struct Case {
        const char* spell;
        int mana;
        bool casts;
        int damage;
        std::vector<std::string> pictures;
    };
    const std::vector<Case> cases{
        {"oslabeni", 5, true, 10, {"mogbuloslabeni"}},
        {"oslabeni", 4, false, 0, {}},
        {"hnev", 15, true, 20, {"mogbulau", "pichnev"}},
        {"hnev", 14, false, 0, {}},
        {"smrt", 50, true, 80, {"mogbulau"}},
        {"smrt", 49, false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.spell) + " " + std::to_string(c.mana));
        Harness fresh;
        createHero(fresh);
        // Without the flag smrt would not be offered and its two cases could not be clicked. The
        // mana is set before startFight because the screen copies it on loading.
        fresh.sheet().setChecksmrt();
        fresh.sheet().set(Field::mana, c.mana);
        startFight(fresh, 10, 200);
        fresh.click("boj", c.spell);
        EXPECT_EQ(visiblePictures(fresh), c.pictures);
        Screen& fight = fresh.screen("boj");
        if (c.casts) {
            EXPECT_EQ(battle(fresh, "bojmana"), 0);
            EXPECT_EQ(battle(fresh, "mogbulzdravi"), 200 - c.damage);
            EXPECT_FALSE(fight.isVisible("kop"));
            EXPECT_FALSE(fight.isVisible("smrt"));
            EXPECT_TRUE(fight.timerRunning("kopac"));
            EXPECT_FALSE(fresh.loaded("error"));
            fresh.advance(400); // the blow's end hides every picture the spell showed
            EXPECT_TRUE(visiblePictures(fresh).empty());
        } else {
            // A refused spell changes nothing: mana and the mogbul's health stay, the actions
            // remain on offer and no timer starts, so the hero keeps his turn.
            EXPECT_EQ(battle(fresh, "bojmana"), c.mana);
            EXPECT_EQ(battle(fresh, "mogbulzdravi"), 200);
            EXPECT_EQ(fresh.text("error", "text"), notices::kLowMana);
            EXPECT_EQ(fresh.text("error", "nadpis"), notices::kDefaultTitle);
            EXPECT_TRUE(fight.isVisible("kop"));
            EXPECT_TRUE(fight.isVisible(c.spell));
            EXPECT_FALSE(fight.timerRunning("kopac"));
            fresh.advance(1000); // and the mogbul does not answer
            EXPECT_EQ(battle(fresh, "Bojzdravi"), 200);
        }
    }
}

// With 3 mana both spells are out of reach, as they cost 15 and 5. The second refusal must reuse
// the open notice, so the stack holds "error" once.
TEST_F(Fight, ALowManaClickAgainRaisesTheSameNoticeIntoTheOpenNotice) {
    sheet().set(Field::mana, 3);
    startFight(h, 10, 200);
    h.click("boj", "hnev");
    h.click("boj", "oslabeni");
    EXPECT_EQ(countOf(h.stack(), "error"), 1);
    EXPECT_EQ(h.text("error", "text"), notices::kLowMana);
    EXPECT_EQ(value("bojmana"), 3);
    EXPECT_FALSE(anyTimer());
}

// The flag is looked at when the screen loads and when an exchange ends, not in between. The
// mogbul's 500 health keeps him alive through both kicks.
TEST_F(Fight, SmrtIsOfferedOnlyWhileTheFlagIsSet) {
    startFight(h, 10, 500);
    EXPECT_FALSE(shown(h, "boj", "smrt"));
    h.click("boj", "kop");
    h.advance(1000);
    EXPECT_FALSE(shown(h, "boj", "smrt"));
    sheet().setChecksmrt(); // learned while the screen is open: the next exchange's end offers it
    h.click("boj", "kop");
    EXPECT_FALSE(shown(h, "boj", "smrt"));
    h.advance(1000);
    EXPECT_TRUE(shown(h, "boj", "smrt"));
}

TEST_F(Fight, SmrtIsOfferedFromTheStartWhenLearnedBeforeTheFight) {
    sheet().setChecksmrt();
    startFight(h, 10, 500);
    EXPECT_TRUE(shown(h, "boj", "smrt"));
    h.click("boj", "kop");
    EXPECT_FALSE(shown(h, "boj", "smrt"));
    h.advance(1000);
    EXPECT_TRUE(shown(h, "boj", "smrt"));
}

// Regeneration on the map goes on behind the fight, and is lost when the fight is won.
TEST_F(Fight, VictoryIsFoundByTheEnemyTurnAndTheClosingStepsPayTheRewards) {
    sheet().set(Field::zdravi, 100);
    sheet().set(Field::mana, 10);
    // Experience is noted before the fight so that the reward can be checked as a difference of
    // 500.
    const int experience = sheet().get(Field::lazkusenosti);
    startFight(h, 15, 19);
    // Only the sheet gains from these eight seconds. The fight's copies stay at 100 and 10, which
    // is why the next exchange ends at 100 - 15 = 85.
    h.advance(8000); // the map regenerates meanwhile
    EXPECT_GT(sheet().get(Field::zdravi), 100);
    EXPECT_GT(sheet().get(Field::mana), 10);

    h.click("boj", "kop"); // 19 - 9 = 10
    h.advance(1000);
    EXPECT_EQ(value("Bojzdravi"), 85);
    // The draws are counted after the first exchange, so the mogbul's choice of blow there is not
    // among them.
    const int draws = h.random.draws;
    const std::size_t mark = h.trace.lines.size();
    h.click("boj", "oslabeni"); // 10 - 10 = 0
    EXPECT_EQ(value("mogbulzdravi"), 0);
    EXPECT_EQ(value("bojmana"), 5);
    // The mogbul is at 0 from the click on, but victory is found only when his turn comes, after
    // 400 ms of blow and 200 ms of pause. At 599 the screen must still be there.
    h.advance(599);
    ASSERT_TRUE(h.loaded("boj"));
    EXPECT_FALSE(h.loaded("error"));
    h.advance(1);
    EXPECT_FALSE(h.loaded("boj"));

    const auto since = traceSince(h.trace, mark);
    EXPECT_EQ(countOf(since, "visible boj.mogbulkop 1") +
                  countOf(since, "visible boj.mogbulsek 1") +
                  countOf(since, "visible boj.rytirau 1"),
              0);
    EXPECT_EQ(h.random.draws, draws + 1); // the cue's draw only: the mogbul did not strike
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "error", "info"}));
    EXPECT_EQ(h.text("error", "text"), notices::kVictory);
    EXPECT_EQ(h.text("error", "nadpis"), notices::kDefaultTitle);
    EXPECT_EQ(h.text("info", "Hrad"), "Hrad - Zkušební");
    EXPECT_TRUE(h.ui().isEnabled("Hra"));
    // The fight's 85 and 5 overwrite the higher, regenerated values in the sheet.
    EXPECT_EQ(sheet().get(Field::zdravi), 85);
    EXPECT_EQ(sheet().get(Field::mana), 5);
    EXPECT_EQ(sheet().get(Field::lazkusenosti), experience + 500);
    EXPECT_EQ(sheet().get(Field::vitestvi), 1);
    EXPECT_EQ(victoryCues(), 1);
    EXPECT_EQ(h.audio.played.back().substr(0, 9), "sound/win");
    EXPECT_TRUE(inOrder(since, {"show error", "text error.text " + std::string(notices::kVictory),
                                "show info", "enable Hra", "text Hra.zdravi 85", "text Hra.mana 5",
                                "text Hra.lazkusenosti " + std::to_string(experience + 500),
                                "text Hra.vitestvi 1"}));
    // The cue is the last step of the closing steps; the screen is then discarded.
    ASSERT_GE(since.size(), 2u);
    EXPECT_EQ(since.back(), "unload boj");
    const std::string cue = since[since.size() - 2];
    EXPECT_TRUE(cue == "cue sound/win1.dat" || cue == "cue sound/win2.dat") << cue;
}

// Each mogbul has 5 health, so one kick leaves -4 and the fight is won 600 ms later. The draws are
// not scripted, so the test asks only for at least two of each cue among the six.
TEST_F(Fight, EachWonFightPlaysExactlyOneVictoryCueAndBothOccur) {
    int victories = 0;
    for (int fight = 0; fight < 6; ++fight) {
        startFight(h, 10, 5);
        const std::size_t cuesBefore = h.audio.played.size();
        h.click("boj", "kop");
        h.advance(600);
        ++victories;
        EXPECT_EQ(sheet().get(Field::vitestvi), victories);
        EXPECT_EQ(h.audio.played.size(), cuesBefore + 1);
        // Windows left by one fight are closed before the next begins. Which of them are open
        // depends on whether a level was raised, hence the checks before closing.
        h.click("info", "ok");
        h.advance(500); // the map's watcher may raise a level meanwhile
        if (h.loaded("error")) {
            h.click("error", "ok");
        }
        if (h.loaded("oknolevel")) {
            run(h, [&] { h.ui().unload("oknolevel"); });
        }
    }
    EXPECT_EQ(victoryCues(), 6);
    EXPECT_GE(countOf(h.audio.played, "sound/win1.dat"), 2);
    EXPECT_GE(countOf(h.audio.played, "sound/win2.dat"), 2);
}

// Every action looks for a beaten mogbul before doing its own work. The fight therefore closes
// within the click, with no time advanced and the 15 mana for hnev unspent.
TEST_F(Fight, AFightOpenedWithTheMogbulBelowOneEndsAtTheFirstActionWithoutABlow) {
    startFight(h, 10, 0);
    h.click("boj", "hnev");
    EXPECT_FALSE(h.loaded("boj"));
    EXPECT_EQ(h.text("error", "text"), notices::kVictory);
    EXPECT_EQ(sheet().get(Field::mana), 20); // the spell was never cast
    EXPECT_EQ(sheet().get(Field::vitestvi), 1);
}

// The mogbul's blow takes the hero to 20 - 25 = -5, and health is not held at zero. The exchange
// still ends normally; the defeat is noticed only when an action is clicked.
TEST_F(Fight, DefeatIsFoundByTheNextActionClickAndEveryLaterClickRepeatsIt) {
    sheet().set(Field::zdravi, 20);
    startFight(h, 25, 500);
    h.click("boj", "kop");
    h.advance(1000);
    EXPECT_EQ(value("Bojzdravi"), -5);
    EXPECT_EQ(h.text("boj", "Bojzdravi"), "-5");
    EXPECT_TRUE(actionsShown()); // nothing says so yet
    EXPECT_FALSE(h.loaded("error"));
    EXPECT_FALSE(h.ui().isEnabled("Hra"));

    for (auto action : {"kop", "sek", "oslabeni", "hnev", "kop"}) {
        SCOPED_TRACE(action);
        h.click("boj", action);
        EXPECT_EQ(h.text("error", "nadpis"), notices::kDeathTitle);
        EXPECT_EQ(h.text("error", "text"), notices::kDeathText);
        EXPECT_FALSE(h.ui().isEnabled("Hra"));
        EXPECT_TRUE(h.visible("boj"));
        // The mogbul keeps the 491 left by the first kick: a beaten hero's click deals no damage,
        // spends no mana and starts no timer, so no answer follows either.
        EXPECT_EQ(value("mogbulzdravi"), 500 - 9);
        EXPECT_EQ(value("bojmana"), 20);
        EXPECT_TRUE(actionsShown());
        EXPECT_FALSE(anyTimer());
        h.advance(1000);
        EXPECT_EQ(value("Bojzdravi"), -5);
    }
    EXPECT_EQ(sheet().get(Field::vitestvi), 0);
    EXPECT_EQ(victoryCues(), 0);
}

// An action checks the mogbul before the hero, so victory takes precedence. The hero's 0 is then
// written back to the sheet unchanged.
TEST_F(Fight, WhenBothAreBelowOneTheFightIsWon) {
    sheet().set(Field::zdravi, 0);
    startFight(h, 10, -3);
    h.click("boj", "sek");
    EXPECT_FALSE(h.loaded("boj"));
    EXPECT_EQ(h.text("error", "text"), notices::kVictory);
    EXPECT_NE(h.text("error", "nadpis"), notices::kDeathTitle);
    EXPECT_EQ(sheet().get(Field::vitestvi), 1);
    EXPECT_EQ(sheet().get(Field::zdravi), 0);
}

// The limit lies between 1 and 0: a click at 1 does nothing, while 0 and below end the program.
// The battle screen stays loaded and no victory is counted, as the closing steps do not run.
TEST_F(Fight, AClickOnTheHerosHealthBelowOneEndsTheProgramWithoutClosingSteps) {
    struct Case {
        int health;
        bool ends;
    };
    for (const Case c : {Case{1, false}, Case{0, true}, Case{-7, true}}) {
        SCOPED_TRACE(c.health);
        Harness fresh;
        createHero(fresh);
        startFight(fresh, 10, 100);
        fresh.screen("boj").setNumber("Bojzdravi", c.health);
        fresh.click("boj", "Bojzdravi");
        EXPECT_EQ(fresh.ended(), c.ends);
        EXPECT_TRUE(fresh.loaded("boj"));
        EXPECT_FALSE(fresh.visible("info"));
        EXPECT_EQ(fresh.sheet().get(Field::vitestvi), 0);
        EXPECT_EQ(countOf(fresh.audio.played, "sound/win1.dat") +
                      countOf(fresh.audio.played, "sound/win2.dat"),
                  0);
        if (c.ends) {
            // The notice comes up as it is, then everything stops.
            EXPECT_EQ(fresh.stack().back(), "error");
            EXPECT_EQ(fresh.text("error", "text"), "");
            EXPECT_EQ(withoutTime(fresh.trace.lines.back()), "end");
        } else {
            EXPECT_FALSE(fresh.loaded("error"));
        }
    }
}

// This click wins at once, without waiting for the mogbul's turn. It comes 200 ms into the hero's
// blow, while a timer is still running.
TEST_F(Fight, AClickOnTheMogbulsHealthBelowOneDuringTheBlowWinsWithoutTheVictoryText) {
    startFight(h, 10, 9);
    h.click("boj", "mogbulzdravi"); // 9: nothing
    EXPECT_TRUE(h.loaded("boj"));
    EXPECT_FALSE(h.loaded("error"));
    h.click("boj", "kop"); // 0
    h.advance(200);
    h.click("boj", "mogbulzdravi");
    EXPECT_FALSE(h.loaded("boj"));
    EXPECT_EQ(h.text("error", "text"), "");
    EXPECT_EQ(h.text("error", "nadpis"), notices::kDefaultTitle);
    EXPECT_EQ(h.stack(), (std::vector<std::string>{"start", "Hra", "error", "info"}));
    EXPECT_TRUE(h.ui().isEnabled("Hra"));
    EXPECT_EQ(sheet().get(Field::vitestvi), 1);
    EXPECT_EQ(sheet().get(Field::lazkusenosti), 500);
    EXPECT_EQ(victoryCues(), 1);
    // Had the timers outlived the screen, the mogbul's turn would fall within this second and
    // could count the victory twice.
    h.advance(1000); // the screen's timers went with it
    EXPECT_EQ(sheet().get(Field::vitestvi), 1);
    EXPECT_EQ(victoryCues(), 1);
}

// Black is for values below 20 and red for values below 15, by separate checks at separate
// moments. So 19 turns black, 20 stays bronze, and 16 is low enough for black but not for red.
TEST_F(Fight, AClickOnManaBlackensALowHealthValueUntilAKickPaintsItRed) {
    struct Case {
        int health;
        Rgb colour;
    };
    for (const Case c :
         {Case{19, palette::black}, Case{20, palette::bronze}, Case{-1, palette::black}}) {
        SCOPED_TRACE(c.health);
        Harness fresh;
        createHero(fresh);
        startFight(fresh, 10, 100);
        fresh.screen("boj").setNumber("Bojzdravi", c.health);
        fresh.click("boj", "Label4");
        EXPECT_EQ(fresh.screen("boj").colour("Bojzdravi"), c.colour);
    }
    startFight(h, 10, 100);
    set("Bojzdravi", 16);
    h.click("boj", "Label4");
    h.click("boj", "kop");
    h.advance(400); // 16 is not below 15: the black stays
    EXPECT_EQ(h.screen("boj").colour("Bojzdravi"), palette::black);
    // The mogbul's blow lands in this stretch, 16 - 10 = 6, so the end of the next kick finds the
    // value under 15.
    h.advance(600);
    h.click("boj", "kop");
    h.advance(400); // 6 now
    EXPECT_EQ(h.screen("boj").colour("Bojzdravi"), palette::red);
}

// At the end of the hero's blow at most one value turns red: the hero's first.
TEST_F(Fight, TheBlowsEndPaintsOneValueRed) {
    struct Case {
        int hero;
        int mogbulAfterKick;
        Rgb heroColour;
        Rgb mogbulColour;
    };
    // The pairs go round the limit: 14 turns red and 15 does not. With 14 on both sides only the
    // hero's value is painted, and a mogbul at 0 still turns red because victory is not looked for
    // until 200 ms later.
    const std::vector<Case> cases{
        {14, 100, palette::red, palette::bronze}, {15, 14, palette::bronze, palette::red},
        {14, 14, palette::red, palette::bronze},  {15, 15, palette::bronze, palette::bronze},
        {1, 3, palette::red, palette::bronze},    {200, 0, palette::bronze, palette::red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hero) + " / " + std::to_string(c.mogbulAfterKick));
        Harness fresh;
        createHero(fresh);
        // The kick's damage is added beforehand so that the mogbul stands at the wanted value when
        // the blow ends: 14 + 9 = 23 at the start, 14 after the kick.
        startFight(fresh, 1, c.mogbulAfterKick + kHeroAttack);
        fresh.screen("boj").setNumber("Bojzdravi", c.hero);
        fresh.click("boj", "kop");
        fresh.advance(399);
        EXPECT_EQ(fresh.screen("boj").colour("Bojzdravi"), palette::bronze);
        EXPECT_EQ(fresh.screen("boj").colour("mogbulzdravi"), palette::bronze);
        fresh.advance(1);
        EXPECT_EQ(fresh.screen("boj").colour("Bojzdravi"), c.heroColour);
        EXPECT_EQ(fresh.screen("boj").colour("mogbulzdravi"), c.mogbulColour);
    }
}

// Nothing at the blow's end turns a red value back. The mogbul goes red at 14, is raised to 200
// and has 191 after the next kick, yet keeps his red while the hero, at 30 - 20 = 10, gets his.
TEST_F(Fight, ARedValueStaysRedAndALowHeroKeepsTheMogbulsColour) {
    startFight(h, 20, 14 + kHeroAttack);
    set("Bojzdravi", 30);
    h.click("boj", "kop");
    h.advance(400);
    EXPECT_EQ(h.screen("boj").colour("mogbulzdravi"), palette::red);
    h.advance(600); // the hero is at 10 now
    set("mogbulzdravi", 200);
    h.click("boj", "kop");
    h.advance(400);
    EXPECT_EQ(h.screen("boj").colour("Bojzdravi"), palette::red);
    EXPECT_EQ(h.screen("boj").colour("mogbulzdravi"), palette::red);
}

} // namespace
} // namespace velmora::testing
