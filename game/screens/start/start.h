#pragma once

#include "../model/screen.h"

namespace velmora::screens {

// The resolution question: the first screen, never closed.
class start final : public Screen {
  public:
    explicit start(Game& game);

    void Label3_Click();
    void Label4_Click();
    void Label3_MouseMove();
    void Label4_MouseMove();
    void Form_MouseMove();
};

} // namespace velmora::screens
