#include "oknolevel.h"

namespace velmora::screens {

oknolevel::oknolevel(Game& game) : Screen(game, "oknolevel", 290, 242, "oknolevel/background.jpg", {}) {}

} // namespace velmora::screens
