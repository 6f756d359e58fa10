#include "boj.h"

namespace velmora::screens {

boj::boj(Game& game) : Screen(game, "boj", 852, 687, "boj/background.jpg", {}) {}

} // namespace velmora::screens
