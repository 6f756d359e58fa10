// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes.h"

#include "adventure/script.h"
#include "adventure/visit.h"
#include "screens/error/notice.h"
#include "state/hero_sheet.h"

#include <algorithm>

namespace velmora::bench {

namespace {

// Brings a Game into a named scene without a player's clicks. enterScene starts the game, leaves
// it there for "start", and otherwise loads the map in place of the intro and menu, then lays a
// notice, the markers, a fight or a conversation over it. The fight and the conversation share the
// page that longestPage picks.
void showEveryMarker(Game& game) {
    Screen& hra = *game.ui().find("Hra");
    for (const char* marker :
         {"pichrad1", "pichrad2", "pichrad3", "pichrad4", "pichrad5", "pichrad6", "pichrad7",
          "pichrad8", "picjeskine", "picles", "picles2"}) {
        hra.setVisible(marker, true);
    }
    HeroSheet sheet = game.sheet();
    sheet.showEquipment("mec3");
    sheet.showEquipment("stit3");
}

// The first page of the script with the most to read, with its portrait.
Conversation longestPage() {
    const auto& pages = script::allPages();
    const auto size = [](const Conversation& c) {
        // Counts chars, not letters, so an accented UTF-8 letter weighs more than a plain one; a
        // slot without text adds nothing.
        std::size_t n = c.title.size();
        for (const auto* slot : {&c.povidani, &c.ty1, &c.on1, &c.ty2, &c.on2, &c.ty3, &c.on3}) {
            n += slot->value_or("").size();
        }
        return n;
    };
    // Pages are compared before the hero's name is put in, and the first one wins a tie. The
    // result is dereferenced, so the script must hold at least one page.
    const auto it = std::max_element(pages.begin(), pages.end(), [&](auto& a, auto& b) {
        return size(a.first) < size(b.first);
    });
    return script::withHeroName(it->first, "Bořivoj");
}

} // namespace

const std::vector<std::string>& sceneNames() {
    static const std::vector<std::string> names{"start",   "map",   "notice",
                                                "markers", "fight", "talk"};
    return names;
}

bool isScene(const std::string& name) {
    const auto& names = sceneNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The name is not checked here: an unknown one would end on the idle map, exactly as "map" does,
// so callers ask isScene first.
void enterScene(Game& game, const std::string& scene) {
    Ui& ui = game.ui();
    game.start();
    if (scene == "start") {
        return;
    }
    ui.dispatch([&] {
        ui.load("Hra");
        ui.unload("Intro");
        ui.unload("Menu");
        if (scene == "notice") {
            raiseNotice(game, notices::kForest);
        }
        if (scene == "markers" || scene == "fight") {
            showEveryMarker(game);
        }
        if (scene == "fight") {
            // Mid-blow: the journey over, the hero's kick and the mogbul's hurt pose and the
            // spell's flash all showing at once, over the map.
            FirstVisit visit;
            visit.page = longestPage();
            visit.mogbulAttack = 12;
            visit.mogbulHealth = 150;
            openFight(game, visit);
            ui.unload("cesta");
            Screen& fight = *ui.find("boj");
            // Visibility is set directly instead of by a click on an action, so the pose needs no
            // clock to run.
            for (const char* action : {"kop", "sek", "hnev", "oslabeni", "smrt"}) {
                fight.setVisible(action, false);
            }
            for (const char* pose : {"rytirkop", "mogbulau", "pichnev"}) {
                fight.setVisible(pose, true);
            }
        }
        if (scene == "talk") {
            openRevisit(game, longestPage());
            ui.unload("cesta");
        }
    });
}

} // namespace velmora::bench
