#pragma once

#include "../../screens/model/screen.h"

namespace velmora::screens {

class cesta final : public Screen {
public:
    explicit cesta(Game& game);
};

} // namespace velmora::screens
