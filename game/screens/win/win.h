#pragma once

#include "../model/screen.h"

namespace velmora::screens {

class win final : public Screen {
public:
    explicit win(Game& game);
};

} // namespace velmora::screens
