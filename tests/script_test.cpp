// SPDX-License-Identifier: GPL-3.0-or-later
// The conversation script as data: which slots a page sets, which it leaves alone, and how the
// hero's name goes in.

#include "adventure/script.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::script {
namespace {

using Slots = std::vector<const std::optional<std::string>*>;

// Checks the script's page tables, the choice of a revisit page and the filling in of the hero's
// name. The tests fetch pages by place name through pagesOf, then compare titles, portraits and
// texts. Slot checks go through one list of pointers to a page's seven optional texts, which keeps
// an unset slot distinct from an empty one. Those pointers lead into the conversation passed in,
// so it must outlive the list.
Slots slotsOf(const Conversation& c) {
    return {&c.povidani, &c.ty1, &c.on1, &c.ty2, &c.on2, &c.ty3, &c.on3};
}

// Counts a slot that holds an empty string as set: seven empty texts give 7, seven unset ones give
// 0.
int setCount(const Conversation& c) {
    int n = 0;
    for (const auto* s : slotsOf(c)) {
        n += s->has_value() ? 1 : 0;
    }
    return n;
}

TEST(Script, EveryPlaceHasItsPagesTitledWithItsName) {
    const std::vector<std::string> places = {"Les Skřetů válečníků",
                                             "Dračí sluj",
                                             "Les Elfů",
                                             "Hrad - Vlčí jáma",
                                             "Zámek - Strážce času",
                                             "Pevnost - Temný jednorožec",
                                             "Pevnost - Kladivo na temné",
                                             "Hrad - Medvědí doupě",
                                             "Pevnost - Dvouhlavý drak",
                                             "Vojenská škola",
                                             "Hrad - Liščí nora"};
    // Equal sizes, together with a successful lookup of each distinct name below, leave no room
    // for a place that the list lacks.
    EXPECT_EQ(allPages().size(), places.size());
    for (const auto& name : places) {
        SCOPED_TRACE(name);
        const PlacePages& p = pagesOf(name);
        EXPECT_EQ(p.first.title, name);
        // Revisit pages are optional, so an absent one is passed over. One that exists must carry
        // the same title and portrait as the first visit.
        for (const auto* page : {&p.revisit, &p.rimRevisit, &p.revisitWithAxe}) {
            if (*page) {
                EXPECT_EQ((*page)->title, name);
                EXPECT_EQ((*page)->portrait, p.first.portrait);
            }
        }
    }
    // An unknown place must throw, because pagesOf returns a reference and has no empty result to
    // give.
    EXPECT_THROW(pagesOf("Lesní město"), std::logic_error);
}

// A forest or the cave sets the narration and the first line only; every other page sets all
// seven, empty ones included.
TEST(Script, NotSetSlotsDifferFromEmptyOnes) {
    for (const auto& p : allPages()) {
        SCOPED_TRACE(std::string(p.place));
        // The missing revisit page is what tells the two groups apart, so this test also ties that
        // absence to having two slots and no portrait.
        const bool searched = !p.revisit.has_value();
        if (searched) {
            EXPECT_EQ(setCount(p.first), 2);
            EXPECT_TRUE(p.first.povidani && p.first.ty1);
            EXPECT_TRUE(p.first.portrait.empty());
        } else {
            EXPECT_EQ(setCount(p.first), 7);
            EXPECT_FALSE(p.first.portrait.empty());
            EXPECT_EQ(setCount(*p.revisit), 7);
        }
    }
    // Comparing with an optional that holds an empty string fails for an unset slot, which a plain
    // check for no text would let through.
    EXPECT_EQ(pagesOf("Pevnost - Temný jednorožec").revisit->on3, std::optional<std::string>(""));
    EXPECT_EQ(pagesOf("Pevnost - Dvouhlavý drak").first.on2, std::optional<std::string>(""));
}

TEST(Script, RevisitPageFollowsTheApproachAndTheAxe) {
    struct Row {
        const char* place;
        Approach approach;
        bool axe;
        const char* ty1; // nullptr: the place answers with a notice
    };
    // The rows separate the two inputs: at Medvědí doupě the approach changes the line and the axe
    // makes no difference at the rim, while at Liščí nora the axe changes it and the approach does
    // not.
    const Row rows[] = {
        {"Hrad - Medvědí doupě", Approach::Marker, false, "Mohli byste mě prosím ošetřit?"},
        {"Hrad - Medvědí doupě", Approach::Rim, false, "Mohli byste mě dát elixír?"},
        {"Hrad - Medvědí doupě", Approach::Rim, true, "Mohli byste mě dát elixír?"},
        {"Hrad - Liščí nora", Approach::Marker, false, "Slibuji, že ho najdu."},
        {"Hrad - Liščí nora", Approach::Rim, false, "Slibuji, že ho najdu."},
        {"Hrad - Liščí nora", Approach::Marker, true, "Bohužel ne, on zemřel na mor."},
        {"Hrad - Liščí nora", Approach::Rim, true, "Bohužel ne, on zemřel na mor."},
        {"Pevnost - Kladivo na temné", Approach::Rim, true, "Ano zase já chlapče."},
        {"Les Elfů", Approach::Marker, false, nullptr},
        {"Dračí sluj", Approach::Rim, true, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.place) + (r.approach == Approach::Rim ? " rim" : " marker") +
                     (r.axe ? " axe" : ""));
        const Conversation* page = revisitPage(pagesOf(r.place), r.approach, r.axe);
        if (r.ty1 == nullptr) {
            EXPECT_EQ(page, nullptr);
        } else {
            // The assertion ends the test on a null page, before the next line dereferences it.
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->ty1, std::optional<std::string>(r.ty1));
        }
    }
}

TEST(Script, HeroNameGoesInUnchangedWhereTheScriptAsks) {
    struct Row {
        const char* place;
        bool first;
        const char* name;
        const char* ty1;
    };
    // Accents, outer spaces and an empty name must all come through untouched, whether the name
    // fills the whole line or only ends it.
    const Row rows[] = {
        {"Hrad - Vlčí jáma", true, "Ota", "Ota"},
        {"Vojenská škola", true, "Šťastný Jiří X", "Šťastný Jiří X"},
        {"Zámek - Strážce času", false, " a ", " a "},
        {"Pevnost - Temný jednorožec", true, "Ota", "Děkuji, jak se jmenujete, já jsem Ota"},
        {"Pevnost - Temný jednorožec", true, "", "Děkuji, jak se jmenujete, já jsem "},
        // A name that looks like the placeholder is still just a name.
        {"Hrad - Vlčí jáma", true, "{jméno}{jméno}", "{jméno}{jméno}"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.place);
        const PlacePages& p = pagesOf(r.place);
        // A row with first set to false needs a place that has a revisit page, since the optional
        // is dereferenced unchecked. The result is kept in a local because slotsOf points into it.
        const Conversation page = withHeroName(r.first ? p.first : *p.revisit, r.name);
        EXPECT_EQ(page.ty1, std::optional<std::string>(r.ty1));
        for (const auto* slot : slotsOf(page)) {
            // No placeholder may remain in any set slot, not just ty1. Names that contain the
            // placeholder themselves are exempt, since there it rightly stays in the text.
            if (*slot && std::string(r.name).find(kHeroName) == std::string::npos) {
                EXPECT_EQ((*slot)->find(kHeroName), std::string::npos);
            }
        }
    }
    // Pages without the name come out as they went in, unset slots included.
    const Conversation forest = withHeroName(pagesOf("Les Elfů").first, "Ota");
    // Turning unset slots into empty strings during the substitution would raise this count from 2
    // to 7.
    EXPECT_EQ(setCount(forest), 2);
}

} // namespace
} // namespace velmora::script
