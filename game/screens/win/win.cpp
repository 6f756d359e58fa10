#include "win.h"

namespace velmora::screens {

win::win(Game& game) : Screen(game, "win", 371, 265, "win/background.jpg", {}) {}

} // namespace velmora::screens
