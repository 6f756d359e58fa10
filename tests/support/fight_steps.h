// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shortcuts for tests of fights, journeys and conversations: a hero on the map made through the
// real creation screens, and a first visit opened the way a place opens it.

#include "adventure/visit.h"
#include "support/harness.h"
#include "support/play_steps.h"
#include "support/trace_steps.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace velmora::testing {

// A warrior with the sword: health 200/200, mana 20/20, attack 6 + 1 + 2 = 9.
inline void createHero(Harness& h) {
    createHero(h, "Bořek", "valecnik", "mec2");
}

inline constexpr int kHeroAttack = 9;

inline FirstVisit sampleVisit(int mogbulAttack, int mogbulHealth) {
    FirstVisit v;
    v.page.title = "Hrad - Zkušební";
    v.page.povidani = "Vyprávění o hradu.";
    v.page.ty1 = "Zdravím vás.";
    v.page.on1 = "Buďte vítán.";
    v.page.portrait = "star2";
    v.mogbulAttack = mogbulAttack;
    v.mogbulHealth = mogbulHealth;
    return v;
}

inline void run(Harness& h, const std::function<void()>& f) {
    h.ui().dispatch(f);
}

inline void openFightNow(Harness& h, const FirstVisit& visit) {
    run(h, [&] { openFight(h.game(), visit); });
}

// Opens the fight and waits out the journey: the hero's choice, battle music playing.
inline void startFight(Harness& h, int mogbulAttack, int mogbulHealth) {
    openFightNow(h, sampleVisit(mogbulAttack, mogbulHealth));
    h.advance(kJourney);
}

inline int battle(Harness& h, const std::string& value) {
    return h.screen("boj").number(value);
}

inline bool shown(Harness& h, const std::string& screen, const std::string& control) {
    return h.screen(screen).isVisible(control);
}

inline const std::vector<std::string>& battlePictures() {
    static const std::vector<std::string> pictures{"rytirkop",  "rytirsek",       "rytirau",
                                                   "mogbulau",  "mogbuloslabeni", "mogbulkop",
                                                   "mogbulsek", "pichnev"};
    return pictures;
}

inline std::vector<std::string> visiblePictures(Harness& h) {
    std::vector<std::string> out;
    for (const auto& p : battlePictures()) {
        if (shown(h, "boj", p)) {
            out.push_back(p);
        }
    }
    return out;
}

} // namespace velmora::testing
