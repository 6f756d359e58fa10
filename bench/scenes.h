#pragma once

// Scenes the benchmarks put the game into straight away, skipping the start-up dialogs.

#include "game.h"

#include <string>

namespace velmora::bench {

// "start" (the game as it starts), "map" (the map, idle), "notice" (the map with a notice open),
// "markers" (the map with every place visited and the best equipment).
bool isScene(const std::string& name);
void enterScene(Game& game, const std::string& scene);

} // namespace velmora::bench
