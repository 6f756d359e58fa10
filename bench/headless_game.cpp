// SPDX-License-Identifier: GPL-3.0-or-later
// A whole winning game on the virtual clock, played through clicks as the full-game test plays
// it: a warrior with the sword kicks his way through all eleven places, takes every level bonus,
// and ends through the victory screen and the credits. Timed over several games.

#include "support/play_steps.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using namespace velmora::testing;

// True when the game was won and ended the way the full-game test expects.
bool playWinningGame() {
    Harness h;
    h.random.script = std::deque<double>(4000, 0.25);
    createHero(h, "Bořivoj", "valecnik", "mec2");
    const auto& order = kWinningOrder;
    for (std::size_t i = 0; i < order.size(); ++i) {
        healUp(h);
        h.click("Hra", order[i]);
        h.advance(kJourney);
        kickUntilWon(h);
        takeLevelBonusIfOffered(h, "Picture1");
        if (i + 1 < order.size()) {
            closeConversationAndNotice(h);
        }
    }
    const bool won = h.sheet().get(Field::vitestvi) == 11;
    h.click("info", "ok");
    for (int waited = 0; !h.visible("win") && waited <= 500; waited += 10) {
        h.advance(10);
    }
    if (!h.visible("win")) {
        return false;
    }
    h.click("win", "Label6");
    h.advance(3800);
    h.click("about", "Label8");
    return won && h.ended();
}

// The baseline: a game that only starts and waits out the intro.
bool startOnly() {
    Harness h;
    h.toMenu();
    return h.visible("Menu");
}

template <class F> std::vector<double> timeRuns(int runs, F run) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = run();
        const auto t1 = std::chrono::steady_clock::now();
        if (!ok) {
            std::fprintf(stderr, "headless-game: the game did not go as planned\n");
            std::exit(1);
        }
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    playWinningGame(); // warm-up
    const auto start = timeRuns(runs, startOnly);
    const auto game = timeRuns(runs, playWinningGame);
    std::printf("start-up to Menu  %.2f ms (median of %d; %.2f..%.2f)\n", start[runs / 2], runs,
                start.front(), start.back());
    std::printf("whole won game    %.2f ms (median of %d; %.2f..%.2f)\n", game[runs / 2], runs,
                game.front(), game.back());
    std::printf("%.2f\n", game[runs / 2]);
    return 0;
}
