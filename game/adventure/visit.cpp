// SPDX-License-Identifier: GPL-3.0-or-later
#include "adventure/visit.h"

#include "game.h"

#include <utility>

namespace velmora {

void fillConversation(Game& game, const Conversation& page) {
    Screen& info = game.ui().load("info");
    if (!page.portrait.empty()) {
        info.setVisible(page.portrait, true);
    }
    info.setText("Hrad", page.title);
    const std::pair<const char*, const std::optional<std::string>*> slots[] = {
        {"povidani", &page.povidani}, {"ty1", &page.ty1}, {"on1", &page.on1}, {"ty2", &page.ty2},
        {"on2", &page.on2},           {"ty3", &page.ty3}, {"on3", &page.on3}};
    for (const auto& [slot, text] : slots) {
        if (text->has_value()) {
            info.setText(slot, **text);
        }
    }
}

// The rewards come before the battle screen loads, so they already count in this fight: the
// axe's attack at the first blow, Smrt offered at once.
void openFight(Game& game, const FirstVisit& visit) {
    Ui& ui = game.ui();
    ui.show("info");
    ui.hide("info");
    fillConversation(game, visit.page);
    if (visit.rewards) {
        visit.rewards(game);
    }
    ui.show("boj");
    ui.show("cesta");
    Screen& fight = ui.load("boj");
    fight.setNumber("mogbulutok", visit.mogbulAttack);
    fight.setNumber("mogbulzdravi", visit.mogbulHealth);
    ui.disable("Hra");
    if (!visit.marker.empty()) {
        ui.load("Hra").setVisible(visit.marker, true);
    }
}

void openRevisit(Game& game, const Conversation& page) {
    game.ui().show("info");
    game.ui().show("cesta");
    fillConversation(game, page);
}

} // namespace velmora
