// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/intro/intro.h"

#include "game.h"
#include "platform/zvuk.h"

namespace velmora::screens {

// Plays a sound on load and closes the splash at the timer's first tick; the timer's setup does
// not run it at load, so Form_Load must start it.
Intro::Intro(Game& game)
    : GameScreen(game, "Intro", 1024, 768, "Intro/background.jpg", {}, {{"Timer1", 4500, false}}) {
    onTimer("Timer1", &Intro::Timer1_Timer);
}

void Intro::Form_Load() {
    startTimer("Timer1");
    SoundCover action(game().platform(), "sound/intro.dat");
}

void Intro::Timer1_Timer() {
    stopTimer("Timer1");
    ui().unload("Intro");
}

} // namespace velmora::screens
