#include "error.h"

namespace velmora::screens {

error::error(Game& game) : Screen(game, "error", 330, 213, "error/background.jpg", {}) {}

} // namespace velmora::screens
