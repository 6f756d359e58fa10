// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velmora {

class Game;

// One conversation page. A slot left as nullopt is "not set": untouched, so it shows nothing
// because every conversation starts from the screen's load state. An empty string empties it.
struct Conversation {
    std::string title; // Hrad: always the place's name
    std::optional<std::string> povidani, ty1, on1, ty2, on2, ty3, on3;
    std::string portrait; // mlad1..mlad5, star1, star2, kral; empty for none
};

// Makes the portrait visible and writes the slots in the order Hrad, povidani, ty1, on1, ty2,
// on2, ty3, on3.
void fillConversation(Game& game, const Conversation& page);

// What a place's first visit needs: its page, its rewards, its mogbul, its marker.
struct FirstVisit {
    Conversation page;
    std::function<void(Game&)> rewards; // may be empty
    int mogbulAttack = 0;
    int mogbulHealth = 0;
    std::string marker; // the map control shown at the end
};

// The first visit in its eight steps: conversation shown, hidden and filled; rewards; the battle
// screen; the journey in front; the mogbul's values; the map disabled; the marker shown.
void openFight(Game& game, const FirstVisit& visit);

// A revisit's conversation: conversation shown, journey in front, page filled.
void openRevisit(Game& game, const Conversation& page);

} // namespace velmora
