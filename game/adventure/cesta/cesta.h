#pragma once

#include "../../screens/model/screen.h"

namespace velmora::screens {

// The journey: five frames from dawn to noon, 3.5 seconds in all, then it closes itself and, when
// a fight waits beneath, starts the battle music. It takes no input.
class cesta final : public Screen {
  public:
    explicit cesta(Game& game);
    void Form_Load() override;
    void Form_Unload() override;

    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();

  private:
    void nextFrame(int n);
};

} // namespace velmora::screens
