#include "cesta.h"

namespace velmora::screens {

cesta::cesta(Game& game) : Screen(game, "cesta", 1024, 768, "cesta/background.jpg", {}) {}

} // namespace velmora::screens
