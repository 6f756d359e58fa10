#pragma once

#include "../../screens/model/screen.h"

namespace velmora::screens {

class boj final : public Screen {
public:
    explicit boj(Game& game);
};

} // namespace velmora::screens
