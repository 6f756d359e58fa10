#pragma once

#include "../model/screen.h"

namespace velmora::screens {

// Character creation: class, name and bonus item.
class Menu final : public Screen {
public:
    explicit Menu(Game& game);
};

} // namespace velmora::screens
