// SPDX-License-Identifier: GPL-3.0-or-later
// Random play: a fixed-seed storm of clicks, moves, typing and clock advances on whatever is on
// screen, checking after every event that the hero sheet's rules hold and no screen is left in an
// impossible state. A game that ends is started again.

#include "support/harness.h"

#include "screens/model/utf8.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace velmora::testing {
namespace {

// Drives the whole game with random input: RandomPlayer::step sends one event to the Harness, then
// expectSheetRules and expectScreensSane check the state it left. The loop repeats this 200,000
// times and puts in a fresh Harness when a game has ended, while the player and its generator
// carry on. Because the seed is fixed, the event number in a failure message is enough to find the
// same moment again with the same build.
class RandomPlayer {
  public:
    explicit RandomPlayer(std::uint64_t seed) : rng_(seed) {}

    void step(Harness& h) {
        // The shares are 45% clicks, 25% moves, 5% typing, 2% keys and 23% clock advances.
        const int kind = pick(0, 99);
        if (kind < 45) {
            clickSomething(h);
        } else if (kind < 70) {
            moveSomewhere(h);
        } else if (kind < 75) {
            static const char* const kTyped[] = {
                "Jan", " ", "Žofie", "🐉", "e\xcc\x81", "Velmi dlouhé vložené jméno hrdiny", "\t\n"};
            // The bounds must match the seven entries of kTyped. They include blanks, an emoji, a
            // combining accent and a name of 33 characters, which press on the limit of 14 checked
            // in expectSheetRules.
            h.type(kTyped[pick(0, 6)]);
        } else if (kind < 77) {
            h.key(static_cast<Key>(pick(0, 5)));
        } else {
            // Mostly short steps, sometimes long enough for journeys and regeneration.
            h.advance(pick(0, 9) < 8 ? pick(0, 700) : pick(0, 12'000));
        }
    }

  private:
    // The engine's numbers are fixed by the C++ standard but the distribution's are not, so
    // another standard library may play a different game from the same seed.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // Usually a control of a visible screen (so rare paths get hit), sometimes any point.
    void clickSomething(Harness& h) {
        // The last entry is the top screen. Below, pick(0, 3) / 3 is 0 for 0, 1 and 2 and 1 for 3,
        // so three aimed clicks in four go to the top and the rest one screen lower, if there is
        // one.
        const auto& stack = h.ui().stack();
        if (stack.empty() || pick(0, 9) == 0) {
            h.clickAt(pick(0, 1023), pick(0, 767));
            return;
        }
        // Favour the top screen.
        const Screen* s = stack[stack.size() - 1 -
                                std::min<std::size_t>(static_cast<std::size_t>(pick(0, 3)) / 3,
                                                      stack.size() - 1)];
        std::vector<const Control*> candidates;
        for (const auto& c : s->controls()) {
            if (c.takesMouse() && s->effectivelyVisible(c)) {
                candidates.push_back(&c);
            }
        }
        if (candidates.empty()) {
            h.clickAt(pick(0, 1023), pick(0, 767));
            return;
        }
        const Control* c =
            candidates[static_cast<std::size_t>(pick(0, static_cast<int>(candidates.size()) - 1))];
        const Box b = s->bounds(*c);
        // An empty box would ask pick for a range from 0 to -1, which the distribution does not
        // allow, so this step does nothing.
        if (b.w <= 0 || b.h <= 0) {
            return;
        }
        // The control's bounds count from its screen's corner, while clickAt wants display
        // coordinates, so both offsets are added.
        const Box origin = h.ui().screenBox(*s);
        h.clickAt(origin.x + b.x + pick(0, b.w - 1), origin.y + b.y + pick(0, b.h - 1));
    }

    void moveSomewhere(Harness& h) { h.moveAt(pick(0, 1023), pick(0, 767)); }

    std::mt19937_64 rng_;
};

// An ASSERT leaves only this function, so the caller wraps it in ASSERT_NO_FATAL_FAILURE to stop
// the run at the first broken rule.
void expectSheetRules(Harness& h) {
    if (!h.loaded("Hra")) {
        return;
    }
    HeroSheet s = h.sheet();
    const int victories = s.get(Field::vitestvi);
    ASSERT_TRUE((victories >= 0 && victories <= 11) || victories == 12) << victories;
    // Current health, mana and experience are held to their rules only outside a fight and before
    // a loss; the limits further down apply at any time.
    const bool onTheMap = !h.loaded("boj") && victories != 12;
    if (onTheMap) {
        ASSERT_GE(s.get(Field::zdravi), 1);
        ASSERT_LE(s.get(Field::zdravi), s.get(Field::zdravi2));
        ASSERT_GE(s.get(Field::mana), 0);
        ASSERT_LE(s.get(Field::mana), s.get(Field::mana2));
        // Three victories, for example, must show 1500.
        ASSERT_EQ(s.get(Field::lazkusenosti), 500 * victories);
    }
    ASSERT_GE(s.get(Field::zdravi2), 200);
    ASSERT_LE(s.get(Field::zdravi2), 340);
    ASSERT_GE(s.get(Field::mana2), 20);
    ASSERT_LE(s.get(Field::mana2), 90);
    ASSERT_GE(s.get(Field::opasekzdravi), 0);
    ASSERT_GE(s.get(Field::opasekmana), 0);
    ASSERT_GE(s.get(Field::lalevel), 1);
    ASSERT_LE(s.get(Field::lalevel), 6);
    // The threshold follows from the level: 999 at level 1, 2999 at level 3.
    ASSERT_EQ(s.get(Field::lazkusenosti0), 999 + 1000 * (s.get(Field::lalevel) - 1));
    ASSERT_LE(utf8::length(s.jmeno()), 14u);
}

void expectScreensSane(Harness& h) {
    const auto stack = h.stack();
    ASSERT_FALSE(stack.empty());
    ASSERT_EQ(stack.front(), "start"); // never hidden or unloaded
    for (std::size_t i = 0; i < stack.size(); ++i) {
        ASSERT_TRUE(h.loaded(stack[i]));
        // Each pair is compared once; a screen raised again has to move within the stack, not
        // appear twice.
        for (std::size_t j = i + 1; j < stack.size(); ++j) {
            ASSERT_NE(stack[i], stack[j]);
        }
    }
    if (h.loaded("Menu") || h.loaded("Pribeh")) {
        ASSERT_TRUE(h.loaded("Hra"));
    }
    if (h.loaded("boj") && h.sheet().get(Field::vitestvi) != 12) {
        ASSERT_FALSE(h.ui().isEnabled("Hra"));
    }
}

TEST(RandomPlay, TwoHundredThousandEventsKeepEveryRule) {
    RandomPlayer player(20261213);
    auto h = std::make_unique<Harness>();
    h->start();
    int games = 1;
    for (int event = 0; event < 200'000; ++event) {
        // Tested before the step, so no event goes to a game that is over.
        if (h->ended()) {
            h = std::make_unique<Harness>();
            h->start();
            ++games;
        }
        player.step(*h);
        ASSERT_NO_FATAL_FAILURE(expectSheetRules(*h)) << "event " << event;
        ASSERT_NO_FATAL_FAILURE(expectScreensSane(*h)) << "event " << event;
        ASSERT_TRUE(h->escapedErrors.empty()) << "event " << event;
    }
    // Only noted in the test report; no number of games is required.
    RecordProperty("games", games);
}

} // namespace
} // namespace velmora::testing
