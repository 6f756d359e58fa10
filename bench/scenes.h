// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Scenes the benchmarks put the game into straight away, skipping the start-up dialogs.

#include "game.h"

#include <string>
#include <vector>

namespace velmora::bench {

// "start" (the game as it starts), "map" (the map, idle), "notice" (the map with a notice open),
// "markers" (the map with every place visited and the best equipment), "fight" (a blow being
// struck over that map), "talk" (the longest conversation of the script, with its portrait).
const std::vector<std::string>& sceneNames();
bool isScene(const std::string& name);
void enterScene(Game& game, const std::string& scene);

} // namespace velmora::bench
