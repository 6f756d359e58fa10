// SPDX-License-Identifier: GPL-3.0-or-later
// The map's upkeep between the player's actions: regeneration, the level and victory watcher,
// the belt potions, quitting and the credits.

#include "game.h"
#include "platform/zvuk.h"
#include "screens/hra/hra.h"
#include "state/hero_sheet.h"

namespace velmora::screens {

// Regeneration compares for equality, not by size: the chain rests only when the values meet.
void Hra::timzdravi_Timer() {
    HeroSheet sheet(*this);
    if (sheet.get(Field::zdravi) != sheet.get(Field::zdravi2)) {
        sheet.add(Field::zdravi, 1);
        startTimer("timzdravi2");
    }
    // Stopped on both paths. After a gain timzdravi2 starts it again; at rest, spoustec_Timer
    // does.
    stopTimer("timzdravi");
}

void Hra::timzdravi2_Timer() {
    startTimer("timzdravi");
    stopTimer("timzdravi2");
}

void Hra::Timmana_Timer() {
    HeroSheet sheet(*this);
    if (sheet.get(Field::mana) != sheet.get(Field::mana2)) {
        sheet.add(Field::mana, 1);
        startTimer("Timmana2");
    }
    stopTimer("Timmana");
}

void Hra::Timmana2_Timer() {
    startTimer("Timmana");
    stopTimer("Timmana2");
}

void Hra::spoustec_Timer() {
    HeroSheet sheet(*this);
    const int threshold = sheet.threshold();
    // Wakes both chains on each tick, so a wound or a raised maximum is noticed without the code
    // that caused it starting a timer.
    startTimer("Timmana");
    startTimer("timzdravi");
    // With a threshold of 999, 999 points are not enough, while 1000 raise the level and store
    // 1999. One tick gives one level at most; a larger surplus waits for later ticks.
    if (sheet.get(Field::lazkusenosti) > threshold) {
        sheet.add(Field::lalevel, 1);
        ui().show("oknolevel");
        sheet.set(Field::lazkusenosti0, threshold + 1000);
    }
    // The win screen waits while info is visible. Stopping the timer keeps it from opening again,
    // and also ends the level check and the wake-ups above.
    if (sheet.get(Field::vitestvi) == 11 && !ui().isVisible("info")) {
        ui().show("win");
        stopTimer("spoustec");
    }
}

void Hra::piczdravi_Click() {
    HeroSheet sheet(*this);
    if (sheet.get(Field::opasekzdravi) == 0 ||
        sheet.get(Field::zdravi) == sheet.get(Field::zdravi2)) {
        return;
    }
    // One potion fills up whatever is lacking: 40 of 200 becomes 200.
    sheet.set(Field::zdravi, sheet.get(Field::zdravi2));
    sheet.add(Field::opasekzdravi, -1);
}

void Hra::picmana_Click() {
    HeroSheet sheet(*this);
    // An empty belt or full mana returns early, so no potion is spent for nothing.
    if (sheet.get(Field::opasekmana) == 0 || sheet.get(Field::mana) == sheet.get(Field::mana2)) {
        return;
    }
    sheet.set(Field::mana, sheet.get(Field::mana2));
    sheet.add(Field::opasekmana, -1);
}

void Hra::Label1_Click() {
    SoundCover action(game().platform(), "sound/klik.dat");
    // The cue has been tried by now, so a failure shows its box before the program ends.
    action.then([&] { ui().end(); });
}

void Hra::Label1_MouseMove() {
    setColour("Label1", palette::umber);
}

void Hra::Form_MouseMove() {
    setColour("Label1", palette::bronze);
}

void Hra::Image10_Click() {
    ui().show("about");
}

} // namespace velmora::screens
