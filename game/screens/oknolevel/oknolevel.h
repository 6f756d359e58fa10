#pragma once

#include "../model/screen.h"

namespace velmora::screens {

class oknolevel final : public Screen {
public:
    explicit oknolevel(Game& game);
};

} // namespace velmora::screens
