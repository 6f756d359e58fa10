// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Playing steps on top of the harness: making a hero, travelling to places, fighting, closing
// what a visit opens. Everything goes through real clicks; the few shortcuts that set a value
// directly say so in their names.

#include "support/harness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace velmora::testing {

inline constexpr Millis kJourney = 3500;
inline constexpr Millis kExchange = 1000;

// From the first screen to the map with a hero made on the character-creation screen.
// classLabel: "valecnik", "Kouzelnik" or "obchodnik"; item: "mec2" (sword) or "stit2" (shield).
inline void createHero(Harness& h, const std::string& name, const std::string& classLabel,
                       const std::string& item) {
    h.toMenu();
    h.click("Menu", classLabel);
    h.click("Menu", "Jmenopostavy");
    h.type(name);
    h.click("Menu", item);
    h.click("Menu", "Image1");
    ASSERT_TRUE(h.visible("Pribeh")) << "the hero was not accepted";
    h.click("Pribeh", "Image1");
    ASSERT_EQ(h.stack().back(), "Hra");
}

// Everything on the hero sheet, to compare before and after an action.
struct SheetSnapshot {
    std::vector<int> fields;
    std::string name;
    bool axe = false, smrt = false;
    std::vector<bool> equipment;
    friend bool operator==(const SheetSnapshot&, const SheetSnapshot&) = default;
    // The same without current health and mana, which the map regenerates on its own.
    SheetSnapshot withoutRegeneration() const {
        SheetSnapshot s = *this;
        s.fields[0] = s.fields[2] = 0;
        return s;
    }
};

inline SheetSnapshot snapshot(Harness& h) {
    HeroSheet s = h.sheet();
    SheetSnapshot out;
    for (Field f : {Field::zdravi, Field::zdravi2, Field::mana, Field::mana2, Field::utok,
                    Field::lalevel, Field::lazkusenosti, Field::lazkusenosti0, Field::vitestvi,
                    Field::opasekzdravi, Field::opasekmana}) {
        out.fields.push_back(s.get(f));
    }
    out.name = s.jmeno();
    out.axe = s.hasAxe();
    out.smrt = s.checksmrt();
    for (const char* p : {"mec", "mec2", "mec3", "stit", "stit2", "stit3"}) {
        out.equipment.push_back(s.equipmentShown(p));
    }
    return out;
}

// A canvas point inside the hotspot but outside its marker: on the widest side of the rim.
inline std::pair<int, int> rimPoint(Harness& h, const std::string& hotspot,
                                    const std::string& marker) {
    Screen& hra = h.screen("Hra");
    const Box origin = h.ui().screenBox(hra);
    const Box spot = hra.bounds(hra.control(hotspot));
    const Box pic = hra.bounds(hra.control(marker));
    const int left = pic.x - spot.x;
    const int right = (spot.x + spot.w) - (pic.x + pic.w);
    const int top = pic.y - spot.y;
    const int bottom = (spot.y + spot.h) - (pic.y + pic.h);
    int x = spot.x + spot.w / 2;
    int y = spot.y + spot.h / 2;
    const int widest = std::max({left, right, top, bottom});
    if (widest == left) {
        x = spot.x + left / 2;
    } else if (widest == right) {
        x = pic.x + pic.w + right / 2;
    } else if (widest == top) {
        y = spot.y + top / 2;
    } else {
        y = pic.y + pic.h + bottom / 2;
    }
    return {origin.x + x, origin.y + y};
}

inline void clickRim(Harness& h, const std::string& hotspot, const std::string& marker) {
    const auto [x, y] = rimPoint(h, hotspot, marker);
    h.clickAt(x, y);
}

// The order lets a warrior with the sword who always takes the attack bonus win every fight by
// kicking alone: the axe first, the strongest mogbul last.
inline const std::vector<std::string> kWinningOrder = {"Image3", "hrad3i", "Image9", "Image4",
                                                       "Image7", "Image8", "Image2", "Image5",
                                                       "les2",   "Image1", "Image6"};

// Before a fight the hero drinks a health potion if one is left, or else rests on the map until
// regeneration has filled him up.
inline void healUp(Harness& h) {
    HeroSheet sheet = h.sheet();
    if (sheet.get(Field::zdravi) == sheet.get(Field::zdravi2)) {
        return;
    }
    if (sheet.get(Field::opasekzdravi) > 0) {
        h.click("Hra", "piczdravi");
        return;
    }
    for (int waited = 0; sheet.get(Field::zdravi) < sheet.get(Field::zdravi2); waited += 1000) {
        ASSERT_LT(waited, 2'000'000) << "regeneration stalled";
        h.advance(1000);
    }
}

// Kicks until the battle screen closes; returns the number of kicks. The fight must be one the
// hero wins: a defeat stops here with a failure.
inline int kickUntilWon(Harness& h) {
    int kicks = 0;
    while (h.loaded("boj")) {
        if (h.visible("error") && h.text("error", "nadpis") == "Zemřel jste pane") {
            ADD_FAILURE() << "the hero died after " << kicks << " kicks";
            return kicks;
        }
        if (kicks > 200) {
            ADD_FAILURE() << "the fight does not end";
            return kicks;
        }
        h.click("boj", "kop");
        ++kicks;
        h.advance(kExchange);
    }
    return kicks;
}

// Shortcut for tests that are not about the fight: the mogbul is left with no health, so the
// first kick after the journey wins.
inline void winFightAtOnce(Harness& h) {
    h.advance(kJourney);
    h.screen("boj").setNumber("mogbulzdravi", 0);
    h.click("boj", "kop");
}

// The watcher offers a level bonus within 500 ms of a won fight; takes the one given, if offered.
inline bool takeLevelBonusIfOffered(Harness& h, const std::string& bonus = "Picture1") {
    h.advance(500);
    if (!h.visible("oknolevel")) {
        return false;
    }
    h.click("oknolevel", bonus);
    return true;
}

// Closes the conversation and then the notice that waits behind it, if any.
inline void closeConversationAndNotice(Harness& h) {
    h.click("info", "ok");
    if (h.visible("error")) {
        h.click("error", "ok");
    }
}

} // namespace velmora::testing
