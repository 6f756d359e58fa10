#include "places.h"

namespace velmora {

std::vector<Control> placeControls() { return {}; }

void bindPlaces(Game&, Screen&) {}

} // namespace velmora
