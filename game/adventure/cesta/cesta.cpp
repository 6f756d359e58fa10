// SPDX-License-Identifier: GPL-3.0-or-later
#include "adventure/cesta/cesta.h"

#include <string>

#include "game.h"
#include "platform/zvuk.h"

namespace velmora::screens {

namespace {

std::vector<Control> design() {
    std::vector<Control> frames;
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "pic" + std::to_string(i);
        auto frame = picture(name, 0, 0, 1024, 768, "cesta/" + name + ".jpg");
        frame.visible = i == 1;
        frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace

// No background of its own: the frames cover the whole screen at every moment.
cesta::cesta(Game& game)
    : GameScreen(game, "cesta", 1024, 768, "", design(),
                 {{"Timer1", 800, false},
                  {"Timer2", 800, false},
                  {"Timer3", 800, false},
                  {"Timer4", 800, false},
                  {"Timer5", 300, false}}) {
    onTimer("Timer1", &cesta::Timer1_Timer);
    onTimer("Timer2", &cesta::Timer2_Timer);
    onTimer("Timer3", &cesta::Timer3_Timer);
    onTimer("Timer4", &cesta::Timer4_Timer);
    onTimer("Timer5", &cesta::Timer5_Timer);
}

void cesta::Form_Load() {
    startTimer("Timer1");
}

// Each tick shows the next frame and hands over to the next timer, so the chain runs once.
void cesta::nextFrame(int n) {
    const std::string now = std::to_string(n);
    const std::string next = std::to_string(n + 1);
    setVisible("pic" + now, false);
    setVisible("pic" + next, true);
    startTimer("Timer" + next);
    stopTimer("Timer" + now);
}

void cesta::Timer1_Timer() {
    nextFrame(1);
}

void cesta::Timer2_Timer() {
    nextFrame(2);
}

void cesta::Timer3_Timer() {
    nextFrame(3);
}

void cesta::Timer4_Timer() {
    nextFrame(4);
}

// A revisit opens no fight: boj is not loaded then, and the journey ends in silence. Asking never
// loads it.
void cesta::Timer5_Timer() {
    setVisible("pic5", false);
    stopTimer("Timer5");
    if (ui().isVisible("boj")) {
        SoundCover action(game().platform(), "sound/boj.dat");
        action.then([&] { ui().unload("cesta"); });
    } else {
        ui().unload("cesta");
    }
}

void cesta::Form_Unload() {
    stopTimer("Timer1");
}

} // namespace velmora::screens
