// SPDX-License-Identifier: GPL-3.0-or-later
// The map's upkeep: regeneration with its relay cadence, the belt potions at their edges, and the
// level watcher.

#include "support/play_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// The game times at which the trace shows a control of the map taking a new text.
std::vector<std::pair<Millis, int>> changesOf(const Harness& h, const std::string& control,
                                              std::size_t fromLine) {
    std::vector<std::pair<Millis, int>> out;
    const std::string key = " text Hra." + control + " ";
    for (std::size_t i = fromLine; i < h.trace.lines.size(); ++i) {
        const std::string& line = h.trace.lines[i];
        const auto at = line.find(key);
        if (at == std::string::npos) {
            continue;
        }
        out.emplace_back(std::stoll(line.substr(0, at)), std::stoi(line.substr(at + key.size())));
    }
    return out;
}

struct RegenRow {
    Field current;
    Field maximum;
    std::string control;
    Millis relay; // the short timer that restarts the step timer
};

// 150 of 200: fifty steps of one point, each 4000 ms plus the relay (a watcher tick inside the
// relay may bring one forward), then the value rests at the maximum.
TEST(Upkeep, RegenerationClimbsOnePointPerStepAndStopsAtTheMaximum) {
    const RegenRow rows[] = {
        {Field::zdravi, Field::zdravi2, "zdravi", 60},
        {Field::mana, Field::mana2, "mana", 50},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.control);
        Harness h;
        createHero(h, "Ota", "valecnik", "mec2");
        HeroSheet sheet = h.sheet();
        sheet.set(r.maximum, 200);
        sheet.set(r.current, 150);
        const Millis start = h.now();
        const std::size_t from = h.trace.lines.size();

        h.advance(60 * 4060);

        const auto steps = changesOf(h, r.control, from);
        ASSERT_EQ(steps.size(), 50u);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].second, 151 + static_cast<int>(i));
        }
        // The first step waits for the running step timer, or for the watcher to restart it.
        EXPECT_LE(steps.front().first - start, 4500);
        for (std::size_t i = 1; i < steps.size(); ++i) {
            const Millis gap = steps[i].first - steps[i - 1].first;
            EXPECT_GE(gap, 4000) << "step " << i;
            EXPECT_LE(gap, 4000 + r.relay) << "step " << i;
        }
        const Millis total = steps.back().first - start;
        EXPECT_GE(total, 49 * 4000);
        EXPECT_LE(total, 4500 + 49 * (4000 + r.relay));
        EXPECT_EQ(sheet.get(r.current), 200);
    }
}

// A raised maximum leaves the current value where it is; regeneration closes the gap.
TEST(Upkeep, RaisedMaximumIsCaughtUpByRegeneration) {
    Harness h;
    createHero(h, "Ota", "valecnik", "mec2");
    HeroSheet sheet = h.sheet();
    sheet.add(Field::zdravi2, 20);
    EXPECT_EQ(sheet.get(Field::zdravi), 200);
    h.advance(21 * 4060 + 4500);
    EXPECT_EQ(sheet.get(Field::zdravi), 220);
    h.advance(30000);
    EXPECT_EQ(sheet.get(Field::zdravi), 220);
}

struct PotionRow {
    const char* what;
    Field current, maximum, belt;
    const char* click; // the potion picture or its count: both drink
    int before, max, count;
    int after, countAfter;
};

TEST(Upkeep, PotionsAtTheirEdges) {
    const PotionRow rows[] = {
        {"full health", Field::zdravi, Field::zdravi2, Field::opasekzdravi, "piczdravi", 200, 200,
         3, 200, 3},
        {"no health potion", Field::zdravi, Field::zdravi2, Field::opasekzdravi, "opasekzdravi",
         150, 200, 0, 150, 0},
        {"one point missing", Field::zdravi, Field::zdravi2, Field::opasekzdravi, "piczdravi", 199,
         200, 3, 200, 2},
        {"the last health potion", Field::zdravi, Field::zdravi2, Field::opasekzdravi,
         "opasekzdravi", 1, 240, 1, 240, 0},
        {"full mana", Field::mana, Field::mana2, Field::opasekmana, "opasekmana", 40, 40, 3, 40, 3},
        {"no mana potion", Field::mana, Field::mana2, Field::opasekmana, "picmana", 39, 40, 0, 39,
         0},
        {"empty mana", Field::mana, Field::mana2, Field::opasekmana, "picmana", 0, 40, 5, 40, 4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Harness h;
        createHero(h, "Ota", "valecnik", "mec2");
        HeroSheet sheet = h.sheet();
        sheet.set(r.maximum, r.max);
        sheet.set(r.current, r.before);
        sheet.set(r.belt, r.count);
        const auto cues = h.audio.played.size();

        h.click("Hra", r.click);

        EXPECT_EQ(sheet.get(r.current), r.after);
        EXPECT_EQ(sheet.get(r.maximum), r.max);
        EXPECT_EQ(sheet.get(r.belt), r.countAfter);
        EXPECT_EQ(h.audio.played.size(), cues) << "a potion makes no sound";
        EXPECT_TRUE(h.messages.shown.empty());
        EXPECT_FALSE(h.loaded("error"));
    }
}

// Under a fight the belt cannot be reached.
TEST(Upkeep, PotionsDoNothingWhileAFightCoversTheMap) {
    Harness h;
    createHero(h, "Ota", "valecnik", "mec2");
    HeroSheet sheet = h.sheet();
    sheet.set(Field::zdravi, 100);
    h.click("Hra", "Image8");
    h.advance(kJourney);
    const auto [x, y] = h.pointOf("Hra", "piczdravi");
    h.clickAt(x, y);
    EXPECT_EQ(sheet.get(Field::opasekzdravi), 3);
}

struct WatcherRow {
    const char* what;
    int experience, threshold, level;
    int levelAfter, thresholdAfter;
    bool window;
};

// At most one level per tick, and only when experience exceeds the threshold.
TEST(Upkeep, WatcherRaisesTheLevelWithinHalfASecond) {
    const WatcherRow rows[] = {
        {"at the threshold", 999, 999, 1, 1, 999, false},
        {"one past it", 1000, 999, 1, 2, 1999, true},
        {"between levels", 1500, 1999, 2, 2, 1999, false},
        {"last level", 5000, 4999, 5, 6, 5999, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Harness h;
        createHero(h, "Ota", "valecnik", "mec2");
        HeroSheet sheet = h.sheet();
        sheet.set(Field::lazkusenosti, r.experience);
        sheet.set(Field::lazkusenosti0, r.threshold);
        sheet.set(Field::lalevel, r.level);
        h.advance(500);
        EXPECT_EQ(sheet.get(Field::lalevel), r.levelAfter);
        EXPECT_EQ(sheet.get(Field::lazkusenosti0), r.thresholdAfter);
        EXPECT_EQ(h.visible("oknolevel"), r.window);
    }
}

// Two levels behind: one per tick, and the open window stays the only one.
TEST(Upkeep, TwoLevelsOwedComeOnePerTickUnderOneWindow) {
    Harness h;
    createHero(h, "Ota", "valecnik", "mec2");
    HeroSheet sheet = h.sheet();
    sheet.set(Field::lazkusenosti, 2000);
    h.advance(500);
    EXPECT_EQ(sheet.get(Field::lalevel), 2);
    h.advance(500);
    EXPECT_EQ(sheet.get(Field::lalevel), 3);
    EXPECT_EQ(sheet.get(Field::lazkusenosti0), 2999);
    h.click("oknolevel", "Picture1");
    EXPECT_FALSE(h.loaded("oknolevel"));
    EXPECT_EQ(sheet.get(Field::utok), 10);
}

} // namespace
} // namespace velmora::testing
