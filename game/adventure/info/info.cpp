#include "info.h"

namespace velmora::screens {

info::info(Game& game) : Screen(game, "info", 1024, 768, "info/background.jpg", {}) {}

} // namespace velmora::screens
