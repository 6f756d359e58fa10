#include "about.h"

namespace velmora::screens {

about::about(Game& game) : Screen(game, "about", 380, 464, "about/background.jpg", {}) {}

} // namespace velmora::screens
