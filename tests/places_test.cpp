// SPDX-License-Identifier: GPL-3.0-or-later
// The places of the world map: where they lie, what a first visit gives, and the notices.

#include "support/play_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

struct PlaceRow {
    std::string name;
    std::string hotspot;
    std::string marker;
};

const std::vector<PlaceRow> kPlaces = {
    {"Les Skřetů válečníků", "Image1", "picles"},
    {"Dračí sluj", "Image3", "picjeskine"},
    {"Les Elfů", "les2", "picles2"},
    {"Hrad - Vlčí jáma", "Image8", "pichrad5"},
    {"Zámek - Strážce času", "hrad3i", "pichrad3"},
    {"Pevnost - Temný jednorožec", "Image6", "pichrad8"},
    {"Pevnost - Kladivo na temné", "Image9", "pichrad2"},
    {"Hrad - Medvědí doupě", "Image4", "pichrad1"},
    {"Pevnost - Dvouhlavý drak", "Image5", "pichrad7"},
    {"Vojenská škola", "Image2", "pichrad6"},
    {"Hrad - Liščí nora", "Image7", "pichrad4"},
    {"Lesní město", "vesnice", "picvesnice"},
};

TEST(Places, HotspotsAndMarkersLieOnTheMapWithTheirNamesAndPointer) {
    Harness h;
    h.answerNo();
    Screen& hra = h.screen("Hra");
    const Box map = hra.bounds(hra.control("mapa"));
    for (const auto& p : kPlaces) {
        SCOPED_TRACE(p.name);
        const Control& spot = hra.control(p.hotspot);
        const Control& pic = hra.control(p.marker);
        EXPECT_EQ(spot.kind, ControlKind::ClickArea);
        EXPECT_EQ(pic.kind, ControlKind::Picture);
        EXPECT_EQ(pic.picture, "Hra/" + p.marker + ".jpg");
        for (const Control* c : {&spot, &pic}) {
            EXPECT_EQ(c->parent, "mapa");
            EXPECT_EQ(c->tooltip, p.name);
            EXPECT_EQ(c->pointer, Pointer::Place);
        }
        EXPECT_TRUE(spot.visible);
        EXPECT_EQ(pic.visible, p.marker == "picvesnice");

        // The marker sits inside its hotspot with a rim of 1 to 12 pixels, all on the map.
        const Box s = hra.bounds(spot);
        const Box m = hra.bounds(pic);
        EXPECT_EQ(s.intersect(map).w, s.w);
        EXPECT_EQ(s.intersect(map).h, s.h);
        for (int rim :
             {m.x - s.x, m.y - s.y, (s.x + s.w) - (m.x + m.w), (s.y + s.h) - (m.y + m.h)}) {
            EXPECT_GE(rim, 0);
            EXPECT_LE(rim, 12);
        }
        EXPECT_GE(
            std::max({m.x - s.x, m.y - s.y, (s.x + s.w) - (m.x + m.w), (s.y + s.h) - (m.y + m.h)}),
            1);
    }
    // Positions count from the map picture's corner (20, 40).
    EXPECT_EQ(hra.bounds(hra.control("Image6")).x, 36);
    EXPECT_EQ(hra.bounds(hra.control("Image6")).y, 40);
    EXPECT_EQ(hra.bounds(hra.control("picvesnice")).x, 623);
    EXPECT_EQ(hra.bounds(hra.control("picvesnice")).y, 625);
}

TEST(Places, RestingOnAPlaceShowsItsNameAndThePlacePointer) {
    Harness h;
    createHero(h, "Ota", "valecnik", "mec2");
    for (const auto& p : kPlaces) {
        SCOPED_TRACE(p.name);
        const auto [x, y] = h.pointOf("Hra", p.hotspot);
        h.moveAt(x, y);
        h.advance(600);
        EXPECT_EQ(h.ui().pointerAt(x, y), Pointer::Place);
        const auto tip = h.ui().tooltip();
        ASSERT_TRUE(tip.has_value());
        EXPECT_EQ(tip->text, p.name);
        h.moveToBackground("Hra");
    }
}

// What the first visit of each place gives, all of it before the fight is fought.
struct FirstVisitRow {
    std::string hotspot;
    std::string marker;
    int mogbulAttack;
    int mogbulHealth;
    int zdravi2, utok, opasekzdravi, opasekmana;
    std::string equipment;
    bool axe, smrt;
};

TEST(Places, FirstVisitGivesRewardsAndShowsTheMarkerAsTheFightStarts) {
    const std::vector<FirstVisitRow> rows = {
        {"Image1", "picles", 15, 150, 30, 0, 0, 0, "stit3", false, false},
        {"Image3", "picjeskine", 15, 140, 0, 2, 0, 0, "mec3", true, false},
        {"les2", "picles2", 14, 150, 0, 0, 1, 1, "", false, false},
        {"Image8", "pichrad5", 13, 100, 0, 0, 0, 0, "", false, false},
        {"hrad3i", "pichrad3", 9, 110, 0, 0, 0, 0, "", false, false},
        {"Image6", "pichrad8", 17, 140, 0, 0, 0, 0, "", false, false},
        {"Image9", "pichrad2", 8, 100, 0, 0, 1, 0, "", false, false},
        {"Image4", "pichrad1", 8, 120, 0, 0, 1, 0, "", false, false},
        {"Image5", "pichrad7", 15, 130, 0, 0, 0, 1, "", false, false},
        {"Image2", "pichrad6", 14, 140, 0, 0, 1, 0, "", false, true},
        {"Image7", "pichrad4", 10, 110, 0, 0, 0, 0, "", false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.hotspot);
        Harness h;
        createHero(h, "Ota", "valecnik", "mec2");
        HeroSheet sheet = h.sheet();
        const SheetSnapshot before = snapshot(h);

        h.click("Hra", r.hotspot);

        EXPECT_EQ(sheet.get(Field::zdravi2), before.fields[1] + r.zdravi2);
        EXPECT_EQ(sheet.get(Field::zdravi), before.fields[0]) << "only the maximum grows";
        EXPECT_EQ(sheet.get(Field::utok), before.fields[4] + r.utok);
        EXPECT_EQ(sheet.get(Field::opasekzdravi), before.fields[9] + r.opasekzdravi);
        EXPECT_EQ(sheet.get(Field::opasekmana), before.fields[10] + r.opasekmana);
        EXPECT_EQ(sheet.hasAxe(), r.axe);
        EXPECT_EQ(sheet.checksmrt(), r.smrt);
        for (const char* item : {"mec3", "stit3"}) {
            EXPECT_EQ(sheet.equipmentShown(item), r.equipment == item) << item;
        }
        EXPECT_EQ(sheet.get(Field::vitestvi), 0);

        // The place counts as visited from the click: the marker shows, the map is disabled,
        // the journey covers the fight and the conversation waits hidden.
        EXPECT_TRUE(h.screen("Hra").isVisible(r.marker));
        EXPECT_FALSE(h.ui().isEnabled("Hra"));
        const auto stack = h.stack();
        ASSERT_GE(stack.size(), 3u);
        EXPECT_EQ(stack[stack.size() - 2], "boj");
        EXPECT_EQ(stack.back(), "cesta");
        EXPECT_TRUE(h.loaded("info"));
        EXPECT_FALSE(h.visible("info"));
        EXPECT_EQ(h.screen("boj").number("mogbulutok"), r.mogbulAttack);
        EXPECT_EQ(h.screen("boj").number("mogbulzdravi"), r.mogbulHealth);
        // Smrt is offered in the very fight that teaches it.
        EXPECT_EQ(h.screen("boj").isVisible("smrt"), r.smrt);

        // The first kick already hits with the attack the place gave.
        h.advance(kJourney);
        h.click("boj", "kop");
        EXPECT_EQ(h.screen("boj").number("mogbulzdravi"), r.mogbulHealth - sheet.get(Field::utok));
    }
}

// A place clicked again while its fight is still open cannot be reached: the map is disabled.
TEST(Places, NoOtherPlaceCanBeVisitedDuringAFight) {
    Harness h;
    createHero(h, "Ota", "valecnik", "mec2");
    h.click("Hra", "Image8");
    h.advance(kJourney);
    // Temný jednorožec lies partly beside the battle screen, on the disabled map.
    const auto [x, y] = h.pointOf("Hra", "Image6");
    ASSERT_EQ(h.ui().hitTest(x, y).screen, &h.screen("Hra"));
    h.clickAt(x, y);
    EXPECT_FALSE(h.screen("Hra").isVisible("pichrad8"));
    EXPECT_EQ(h.screen("boj").number("mogbulzdravi"), 100);
}

TEST(Places, HomeTownAnswersOnItsPictureOnly) {
    Harness h;
    createHero(h, "Ota", "valecnik", "mec2");
    const SheetSnapshot before = snapshot(h);

    clickRim(h, "vesnice", "picvesnice");
    EXPECT_FALSE(h.loaded("error"));
    EXPECT_EQ(h.stack().back(), "Hra");

    h.click("Hra", "picvesnice");
    ASSERT_TRUE(h.visible("error"));
    EXPECT_EQ(h.text("error", "nadpis"), "Ne, domů ještě nepůjdu");
    EXPECT_EQ(h.text("error", "text"), "Domů se vrátím teprve až zabiji všechny mogbuly.");
    EXPECT_FALSE(h.loaded("info"));
    EXPECT_FALSE(h.loaded("cesta"));
    EXPECT_TRUE(h.ui().isEnabled("Hra"));
    EXPECT_TRUE(snapshot(h) == before);
}

// A notice that sets only its text keeps the title of the notice that is still open.
TEST(Places, ForestNoticeIntoAnOpenHomeTownNoticeKeepsItsTitle) {
    Harness h;
    createHero(h, "Ota", "valecnik", "mec2");
    h.click("Hra", "Image1");
    winFightAtOnce(h);
    closeConversationAndNotice(h);
    ASSERT_FALSE(h.loaded("error"));

    h.click("Hra", "picvesnice");
    h.click("Hra", "picles");
    EXPECT_EQ(h.text("error", "nadpis"), "Ne, domů ještě nepůjdu");
    EXPECT_EQ(h.text("error", "text"), "Můj pane les už jste prohledal nemá cenu se vracet.");

    // Closed and raised afresh, the forest notice comes with the default title.
    h.click("error", "ok");
    clickRim(h, "Image1", "picles");
    EXPECT_EQ(h.text("error", "nadpis"), "Ó pane, poslechněte si oznámení.");
    EXPECT_EQ(h.text("error", "text"), "Můj pane les už jste prohledal nemá cenu se vracet.");
}

// A revisit's journey ends in silence: no fight waits behind it.
TEST(Places, RevisitJourneyEndsWithoutBattleMusic) {
    Harness h;
    createHero(h, "Ota", "valecnik", "mec2");
    h.click("Hra", "Image9");
    h.advance(kJourney);
    EXPECT_EQ(h.audio.played.back(), "sound/boj.dat");
    h.screen("boj").setNumber("mogbulzdravi", 0);
    h.click("boj", "kop");
    closeConversationAndNotice(h);

    h.audio.played.clear();
    h.click("Hra", "pichrad2");
    h.advance(kJourney);
    EXPECT_EQ(h.stack().back(), "info");
    for (const auto& cue : h.audio.played) {
        EXPECT_NE(cue, "sound/boj.dat");
    }
}

} // namespace
} // namespace velmora::testing
