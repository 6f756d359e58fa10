// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/model/control.h"

#include <vector>

namespace velmora {

class Game;
class Screen;

// The places of the world map: their hotspots and markers as rows of the map screen's table
// (all inside the map picture `mapa`), and the handlers that visit them.
std::vector<Control> placeControls();
void bindPlaces(Game& game, Screen& hra);

} // namespace velmora
