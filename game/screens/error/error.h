#pragma once

#include "../model/screen.h"

namespace velmora::screens {

class error final : public Screen {
public:
    explicit error(Game& game);
};

} // namespace velmora::screens
