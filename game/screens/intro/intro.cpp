#include "intro.h"

#include "../../game.h"
#include "../../platform/zvuk.h"

namespace velmora::screens {

Intro::Intro(Game& game)
    : Screen(game, "Intro", 1024, 768, "Intro/background.jpg", {}, {{"Timer1", 4500, false}}) {
    onTimer("Timer1", [this] { Timer1_Timer(); });
}

void Intro::Form_Load() {
    startTimer("Timer1");
    SoundCover action(game(), "sound/intro.dat");
}

void Intro::Timer1_Timer() {
    stopTimer("Timer1");
    ui().unload("Intro");
}

} // namespace velmora::screens
