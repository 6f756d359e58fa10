// SPDX-License-Identifier: GPL-3.0-or-later
#include "adventure/places.h"

#include "adventure/script.h"
#include "adventure/visit.h"
#include "game.h"
#include "screens/error/notice.h"
#include "state/hero_sheet.h"

#include <array>
#include <string>
#include <string_view>

namespace velmora {

namespace {

// What a revisit answers with: a conversation after a journey, or a notice that nothing is left.
enum class Kind { Forest, Cave, Castle, HomeTown }; // Castle: castles, fortresses, the school

struct Area {
    int x, y, w, h;
};

// Hero-sheet changes given when a first visit's fight starts.
struct Reward {
    std::string_view equipment{}; // picture shown in the equipment panel, if any
    int zdravi2 = 0;
    int utok = 0;
    int opasekzdravi = 0;
    int opasekmana = 0;
    bool axe = false;  // Check1
    bool smrt = false; // Checksmrt
};

struct Place {
    std::string_view name; // tooltip and conversation title
    Kind kind;
    std::string_view hotspot;
    Area hotspotArea;
    std::string_view marker;
    Area markerArea;
    int mogbulAttack;
    int mogbulHealth;
    Reward reward;
};

// Positions are relative to the map picture. Each marker lies inside its hotspot, so clicks on
// the hotspot's rim still reach the hotspot once the marker shows.
// clang-format off
constexpr std::array<Place, 12> kPlaces{{
    // name, kind, hotspot and its area, marker and its area, mogbul attack and health, reward
    {"Les Skřetů válečníků",         Kind::Forest,   "Image1", {228, 148, 69, 53}, "picles",     {230, 150, 65, 46}, 15, 150, {.equipment = "stit3", .zdravi2 = 30}},
    {"Dračí sluj",                   Kind::Cave,     "Image3", {671, 260, 53, 57}, "picjeskine", {680, 267, 43, 44}, 15, 140, {.equipment = "mec3", .utok = 2, .axe = true}},
    {"Les Elfů",                     Kind::Forest,   "les2",   {688, 108, 65, 57}, "picles2",    {691, 110, 59, 54}, 14, 150, {.opasekzdravi = 1, .opasekmana = 1}},
    {"Hrad - Vlčí jáma",             Kind::Castle,   "Image8", {352, 212, 89, 69}, "pichrad5",   {354, 215, 82, 61}, 13, 100, {}},
    {"Zámek - Strážce času",         Kind::Castle,   "hrad3i", {564, 396, 89, 69}, "pichrad3",   {569, 402, 82, 59},  9, 110, {}},
    {"Pevnost - Temný jednorožec",   Kind::Castle,   "Image6", { 16,   0, 93, 53}, "pichrad8",   { 17,   1, 88, 50}, 17, 140, {}},
    {"Pevnost - Kladivo na temné",   Kind::Castle,   "Image9", {308, 480, 73, 77}, "pichrad2",   {313, 485, 65, 69},  8, 100, {.opasekzdravi = 1}},
    {"Hrad - Medvědí doupě",         Kind::Castle,   "Image4", { 44, 564, 81, 65}, "pichrad1",   { 48, 566, 73, 58},  8, 120, {.opasekzdravi = 1}},
    {"Pevnost - Dvouhlavý drak",     Kind::Castle,   "Image5", { 85, 208, 93, 61}, "pichrad7",   { 87, 209, 89, 58}, 15, 130, {.opasekmana = 1}},
    {"Vojenská škola",               Kind::Castle,   "Image2", {556,  20, 73, 57}, "pichrad6",   {557,  25, 71, 50}, 14, 140, {.opasekzdravi = 1, .smrt = true}},
    {"Hrad - Liščí nora",            Kind::Castle,   "Image7", {176, 364, 85, 61}, "pichrad4",   {178, 367, 71, 56}, 10, 110, {}},
    {"Lesní město",                  Kind::HomeTown, "vesnice",{597, 580, 81, 58}, "picvesnice", {603, 585, 67, 50},  0,   0, {}},
}};
// clang-format on

void giveReward(Game& game, const Reward& r) {
    HeroSheet sheet = game.sheet();
    if (!r.equipment.empty()) {
        sheet.showEquipment(r.equipment);
    }
    // Additions go through the labels' text one by one, so the belt counts have no upper limit.
    if (r.zdravi2 != 0) {
        sheet.add(Field::zdravi2, r.zdravi2);
    }
    if (r.utok != 0) {
        sheet.add(Field::utok, r.utok);
    }
    if (r.opasekzdravi != 0) {
        sheet.add(Field::opasekzdravi, r.opasekzdravi);
    }
    if (r.opasekmana != 0) {
        sheet.add(Field::opasekmana, r.opasekmana);
    }
    if (r.axe) {
        sheet.giveAxe();
    }
    if (r.smrt) {
        sheet.setChecksmrt();
    }
}

void firstVisit(Game& game, const Place& place) {
    const auto& pages = script::pagesOf(place.name);
    FirstVisit visit{
        .page = script::withHeroName(pages.first, game.sheet().jmeno()),
        .rewards = [&place](Game& g) { giveReward(g, place.reward); },
        .mogbulAttack = place.mogbulAttack,
        .mogbulHealth = place.mogbulHealth,
        .marker = std::string(place.marker),
    };
    openFight(game, visit);
}

// A visited place again. Liščí nora's page follows the axe flag as it is at this click.
void revisit(Game& game, const Place& place, script::Approach approach) {
    switch (place.kind) {
    case Kind::Forest:
        raiseNotice(game, notices::kForest);
        return;
    case Kind::Cave:
        raiseNotice(game, notices::kCave);
        return;
    case Kind::HomeTown:
        return;
    case Kind::Castle:
        break;
    }
    HeroSheet sheet = game.sheet();
    const auto* page = script::revisitPage(script::pagesOf(place.name), approach, sheet.hasAxe());
    if (page != nullptr) {
        openRevisit(game, script::withHeroName(*page, sheet.jmeno()));
    }
}

// A hotspot tests its own marker: hidden means the place was never visited.
void hotspot_Click(Game& game, Screen& hra, const Place& place) {
    const std::string marker(place.marker);
    if (!hra.isVisible(marker)) {
        firstVisit(game, place);
        return;
    }
    revisit(game, place, script::Approach::Rim);
    // The marker is already showing; this keeps the visit's last step as it always was.
    hra.setVisible(marker, true);
}

void marker_Click(Game& game, const Place& place) {
    revisit(game, place, script::Approach::Marker);
}

void picvesnice_Click(Game& game) {
    raiseNotice(game, notices::kHomeText, notices::kHomeTitle);
}

} // namespace

std::vector<Control> placeControls() {
    std::vector<Control> rows;
    for (const auto& p : kPlaces) {
        const std::string tip(p.name);
        const auto& h = p.hotspotArea;
        rows.push_back(clickArea(std::string(p.hotspot), h.x, h.y, h.w, h.h)
                           .tip(tip)
                           .cursor(Pointer::Place)
                           .in("mapa"));
        const auto& m = p.markerArea;
        const std::string marker(p.marker);
        Control pic = picture(marker, m.x, m.y, m.w, m.h, "Hra/" + marker + ".jpg")
                          .tip(tip)
                          .cursor(Pointer::Place)
                          .in("mapa");
        if (p.kind != Kind::HomeTown) {
            pic = std::move(pic).hidden();
        }
        rows.push_back(std::move(pic));
    }
    return rows;
}

void bindPlaces(Game& game, Screen& hra) {
    for (const auto& p : kPlaces) {
        const std::string marker(p.marker);
        if (p.kind == Kind::HomeTown) {
            // The home town's hotspot has no handler: only its picture answers.
            hra.onClick(marker, [&game] { picvesnice_Click(game); });
            continue;
        }
        hra.onClick(std::string(p.hotspot), [&game, &hra, &p] { hotspot_Click(game, hra, p); });
        hra.onClick(marker, [&game, &p] { marker_Click(game, p); });
    }
}

} // namespace velmora
