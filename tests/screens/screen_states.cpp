// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_states.h"

#include "support/play_steps.h"

#include <algorithm>
#include <deque>

namespace velmora::testing {

namespace {

// A warrior with the sword on the map, as most fights below start.
void warriorOnMap(Harness& h) {
    createHero(h, "Bořek", "valecnik", "mec2");
}

// Opens the fight at Dračí sluj and waits the given time of the journey.
void journeyFor(Harness& h, Millis elapsed) {
    warriorOnMap(h);
    h.click("Hra", "Image3");
    h.advance(elapsed);
}

void fightAtRest(Harness& h) {
    journeyFor(h, kJourney);
}

// The winning route: the places in their order, each fight kicked until won; a level bonus is
// taken whenever offered. Stops with the last fight's conversation open in front of its notice.
void winFights(Harness& h, std::size_t count) {
    h.random.script = std::deque<double>(4000, 0.25);
    warriorOnMap(h);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            takeLevelBonusIfOffered(h);
            closeConversationAndNotice(h);
        }
        healUp(h);
        h.click("Hra", kWinningOrder[i]);
        h.advance(kJourney);
        kickUntilWon(h);
    }
}

// The conversation of a place on the route, just won; a level bonus offered meanwhile is taken,
// so nothing stands in front of the conversation.
void conversationAfterWinning(Harness& h, const std::string& hotspot) {
    const auto& order = kWinningOrder;
    winFights(h, static_cast<std::size_t>(std::find(order.begin(), order.end(), hotspot) -
                                          order.begin()) +
                     1);
    takeLevelBonusIfOffered(h);
}

// Every place won; the last conversation and the victory notice closed, before the watcher's
// next look brings the victory screen.
void allPlacesWon(Harness& h) {
    winFights(h, kWinningOrder.size());
    closeConversationAndNotice(h);
}

void victoryScreen(Harness& h) {
    allPlacesWon(h);
    h.advance(500);
}

void endCredits(Harness& h) {
    victoryScreen(h);
    h.click("win", "Label6");
}

// A mage with the shield kicks at Temný jednorožec until the mogbul kills him.
void deathNotice(Harness& h) {
    createHero(h, "Ota", "Kouzelnik", "stit2");
    h.click("Hra", "Image6");
    h.advance(kJourney);
    for (int kicks = 0; kicks < 100 && !h.visible("error"); ++kicks) {
        h.click("boj", "kop");
        h.advance(kExchange);
    }
}

std::vector<ScreenState> build() {
    std::vector<ScreenState> s;
    s.push_back({"start", [](Harness& h) { h.start(); }});
    s.push_back({"start-hover-ano", [](Harness& h) {
                     h.start();
                     h.move("start", "Label3");
                 }});
    s.push_back({"start-hover-ne", [](Harness& h) {
                     h.start();
                     h.move("start", "Label4");
                 }});
    s.push_back({"intro", [](Harness& h) { h.answerNo(); }});
    s.push_back({"menu", [](Harness& h) { h.toMenu(); }});
    for (const char* cls : {"valecnik", "Kouzelnik", "obchodnik"}) {
        s.push_back({std::string("menu-") + cls, [cls](Harness& h) {
                         h.toMenu();
                         h.click("Menu", cls);
                     }});
    }
    s.push_back({"menu-hover-obchodnik", [](Harness& h) {
                     h.toMenu();
                     h.move("Menu", "obchodnik");
                 }});
    s.push_back({"menu-sword", [](Harness& h) {
                     h.toMenu();
                     h.click("Menu", "mec2");
                 }});
    s.push_back({"menu-shield", [](Harness& h) {
                     h.toMenu();
                     h.click("Menu", "stit2");
                 }});
    s.push_back({"menu-named", [](Harness& h) {
                     h.toMenu();
                     h.click("Menu", "Kouzelnik");
                     h.click("Menu", "stit2");
                     h.click("Menu", "Jmenopostavy");
                     h.type("Přemysl Oráč");
                 }});
    s.push_back({"menu-refused", [](Harness& h) {
                     h.toMenu();
                     h.click("Menu", "Image1");
                 }});
    s.push_back({"menu-credits", [](Harness& h) {
                     h.toMenu();
                     h.click("Menu", "Image2");
                 }});
    s.push_back({"pribeh", [](Harness& h) {
                     h.toMenu();
                     h.click("Menu", "valecnik");
                     h.click("Menu", "Jmenopostavy");
                     h.type("Bořek");
                     h.click("Menu", "mec2");
                     h.click("Menu", "Image1");
                 }});
    s.push_back({"hra", warriorOnMap});
    s.push_back({"hra-shield", [](Harness& h) { createHero(h, "Ota", "Kouzelnik", "stit2"); }});
    for (int frame = 1; frame <= 5; ++frame) {
        s.push_back({"cesta-" + std::to_string(frame),
                     [frame](Harness& h) { journeyFor(h, (frame - 1) * 800); }});
    }
    s.push_back({"boj", fightAtRest});
    s.push_back({"boj-kop", [](Harness& h) {
                     fightAtRest(h);
                     h.click("boj", "kop");
                 }});
    s.push_back({"boj-sek", [](Harness& h) {
                     fightAtRest(h);
                     h.click("boj", "sek");
                 }});
    // The mogbul's answer comes 600 ms after the hero's blow; the draw picks kick or slash.
    s.push_back({"boj-mogbul-kop", [](Harness& h) {
                     fightAtRest(h);
                     h.random.script = {0.25, 0.25};
                     h.click("boj", "kop");
                     h.advance(600);
                 }});
    s.push_back({"boj-mogbul-sek", [](Harness& h) {
                     fightAtRest(h);
                     h.random.script = {0.75, 0.75};
                     h.click("boj", "kop");
                     h.advance(600);
                 }});
    s.push_back({"boj-oslabeni", [](Harness& h) {
                     fightAtRest(h);
                     h.click("boj", "oslabeni");
                 }});
    s.push_back({"boj-hnev", [](Harness& h) {
                     fightAtRest(h);
                     h.click("boj", "hnev");
                 }});
    s.push_back({"boj-death", deathNotice});
    s.push_back({"info-cave", [](Harness& h) { conversationAfterWinning(h, "Image3"); }});
    s.push_back({"victory-notice", [](Harness& h) {
                     winFights(h, 1);
                     h.click("info", "ok");
                 }});
    s.push_back({"oknolevel", [](Harness& h) {
                     winFights(h, 2);
                     h.advance(500);
                 }});
    s.push_back({"info-castle", [](Harness& h) { conversationAfterWinning(h, "Image8"); }});
    s.push_back({"info-liscinora", [](Harness& h) { conversationAfterWinning(h, "Image7"); }});
    s.push_back({"info-forest", [](Harness& h) { conversationAfterWinning(h, "les2"); }});
    s.push_back({"hra-all-places", allPlacesWon});
    s.push_back({"win", victoryScreen});
    s.push_back({"about-end", endCredits});
    s.push_back({"about-end-ok", [](Harness& h) {
                     endCredits(h);
                     h.advance(3800);
                 }});
    return s;
}

} // namespace

const std::vector<ScreenState>& screenStates() {
    static const std::vector<ScreenState> states = build();
    return states;
}

std::string testNameOf(const std::string& stateName) {
    std::string out = stateName;
    for (char& c : out) {
        if (c == '-') {
            c = '_';
        }
    }
    return out;
}

} // namespace velmora::testing
