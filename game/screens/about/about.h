#pragma once

#include "../model/screen.h"

namespace velmora::screens {

class about final : public Screen {
public:
    explicit about(Game& game);
};

} // namespace velmora::screens
