#include "cesta.h"

#include "../../game.h"
#include "../../platform/zvuk.h"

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
    : Screen(game, "cesta", 1024, 768, "", design(),
             {{"Timer1", 800, false},
              {"Timer2", 800, false},
              {"Timer3", 800, false},
              {"Timer4", 800, false},
              {"Timer5", 300, false}}) {
    onTimer("Timer1", [this] { Timer1_Timer(); });
    onTimer("Timer2", [this] { Timer2_Timer(); });
    onTimer("Timer3", [this] { Timer3_Timer(); });
    onTimer("Timer4", [this] { Timer4_Timer(); });
    onTimer("Timer5", [this] { Timer5_Timer(); });
}

void cesta::Form_Load() {
    startTimer("Timer1");
}

// Each tick shows the next frame and hands over to the next timer, so the chain runs once.
void cesta::Timer1_Timer() {
    setVisible("pic1", false);
    setVisible("pic2", true);
    startTimer("Timer2");
    stopTimer("Timer1");
}

void cesta::Timer2_Timer() {
    setVisible("pic2", false);
    setVisible("pic3", true);
    startTimer("Timer3");
    stopTimer("Timer2");
}

void cesta::Timer3_Timer() {
    setVisible("pic3", false);
    setVisible("pic4", true);
    startTimer("Timer4");
    stopTimer("Timer3");
}

void cesta::Timer4_Timer() {
    setVisible("pic4", false);
    setVisible("pic5", true);
    startTimer("Timer5");
    stopTimer("Timer4");
}

// A revisit opens no fight: boj is not loaded then, and the journey ends in silence. Asking never
// loads it.
void cesta::Timer5_Timer() {
    setVisible("pic5", false);
    stopTimer("Timer5");
    if (ui().isVisible("boj")) {
        SoundCover action(game(), "sound/boj.dat");
        action.then([&] { ui().unload("cesta"); });
    } else {
        ui().unload("cesta");
    }
}

void cesta::Form_Unload() {
    stopTimer("Timer1");
}

} // namespace velmora::screens
