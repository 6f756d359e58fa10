// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/error/error.h"

#include "game.h"
#include "platform/zvuk.h"
#include "screens/error/notice.h"
#include "state/hero_sheet.h"

namespace velmora::screens {

namespace {

std::vector<Control> design() {
    using namespace palette;
    return {
        label("nadpis", 12, 5, notices::kDefaultTitle, fonts::lincoln(18), gold).size(305, 29),
        label("text", 7, 35, "", fonts::lincoln(18), bronze).size(316, 151).wrapping(),
        label("ok", 141, 178, "Ok", fonts::lincoln(24), gold).size(45, 31),
    };
}

} // namespace

error::error(Game& game)
    : GameScreen(game, "error", 330, 213, "error/background.jpg", design(),
                 {{.name = "Timer1", .interval = 20, .watch = true}}) {
    onTimer("Timer1", &error::Timer1_Timer);
    onClick("ok", &error::ok_Click);
    onMouseMove("ok", &error::ok_MouseMove);
    onMouseMove("text", &error::text_MouseMove);
    onFormMouseMove(&error::Form_MouseMove);
}

// The whole title is compared: that is how a death notice is told from every other.
bool error::isDeathNotice() const {
    return text("nadpis") == notices::kDeathTitle;
}

void error::Form_Load() {
    startTimer("Timer1");
}

// The timer watches the title, so the death cue also plays when the death title is written into a
// notice that was already open; stopping afterwards makes it once per opening.
void error::Timer1_Timer() {
    if (!isDeathNotice()) {
        return;
    }
    SoundCover action(game().platform(), "sound/died.dat");
    action.then([&] { stopTimer("Timer1"); });
}

void error::ok_Click() {
    if (isDeathNotice()) {
        game().sheet().set(Field::vitestvi, 12);
        ui().show("about");
    }
    ui().unload("error");
}

void error::ok_MouseMove() {
    setColour("ok", palette::bronze);
}

void error::text_MouseMove() {
    setColour("ok", palette::gold);
}

void error::Form_MouseMove() {
    setColour("ok", palette::gold);
}

} // namespace velmora::screens
