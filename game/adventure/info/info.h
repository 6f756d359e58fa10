#pragma once

#include "../../screens/model/screen.h"

namespace velmora::screens {

class info final : public Screen {
public:
    explicit info(Game& game);
};

} // namespace velmora::screens
