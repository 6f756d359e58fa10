// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/about/about.h"

#include "game.h"
#include "platform/odkaz.h"
#include "platform/zvuk.h"
#include "state/hero_sheet.h"

namespace velmora::screens {

#ifndef VELMORA_HOMEPAGE
#error "VELMORA_HOMEPAGE, the makers' address, comes from the build (cmake/release.cmake)"
#endif
// Builds the credits and runs their few events. design() lays out the controls, the constructor
// ties handlers to them by name, and loading starts the timer that reveals the OK. That OK closes
// the screen and, once the game is decided, ends the program as well. The address label and the
// lower picture both hand this address to the opener.
const char* const kMakersAddress = VELMORA_HOMEPAGE;

namespace {

// The names given here are the keys the constructor and the handlers use, so a renamed control has
// to be renamed there too. Label8, the OK, starts hidden and cannot be seen until Timer1_Timer
// shows it.
std::vector<Control> design() {
    using namespace palette;
    const auto L = [](double pt) { return fonts::lincoln(pt); };
    return {
        picture("Picture1", 5, 5, 127, 324, "about/Picture1.jpg"),
        label("Label4", 140, 5, "O hře", L(20.25), gold),
        label("Label3", 141, 37,
              "Hej člověče, poslouchej příběh z dávných časů, kdy magie vládla světu a hrdinové "
              "se prokazovali činy a ne majetkem. Z dob, kdy Temné rase se zachtělo vlády "
              "světové. Kdy hrdina neznámý zachránil život náš. Ten hrdina jsi ty…",
              L(18), gold)
            .size(231, 264)
            .wrapping(),
        line("Line1", 139, 309, 368, 309, bronze, 2),
        label("Label5", 145, 315, "Zvuk, programing, grafika:", L(15.75), gold),
        label("Label1", 30, 328, "Vrobilo :", L(15.75), gold),
        label("Label6", 145, 340, kAuthorCredit, L(18), gold).size(226, 29),
        picture("Picture2", 5, 350, 128, 56, "about/Picture2.jpg").cursor(Pointer::Place),
        label("Label8", 220, 385, "OK", L(26.25), gold).size(56, 36).hidden(),
        label("Label2", 5, 406, kMakersAddress, fonts::screenDefault(), black)
            .size(126, 16)
            .cursor(Pointer::Place),
        rect("Shape1", 5, 431, 370, 21, black, 1),
        label("Label7", 7, 435,
              "Děkujeme, že jste si zahráli naši hru a doufáme, že se vám líbila.",
              fonts::sansSerif(8.25, true), black)
            .size(371, 16),
    };
}

} // namespace

about::about(Game& game)
    : GameScreen(game, "about", 380, 464, "about/background.jpg", design(),
                 {{"Timer1", 3800, false}}) {
    onTimer("Timer1", &about::Timer1_Timer);
    onClick("Label8", &about::Label8_Click);
    onClick("Label2", &about::Label2_Click);
    onClick("Picture2", &about::Picture2_Click);
    onMouseMove("Label8", &about::Label8_MouseMove);
    onFormMouseMove(&about::Form_MouseMove);
}

// The credits' own tune is the one cue whose failure is never reported.
void about::Form_Load() {
    // Started ahead of the cue, so the OK's appearance does not depend on how the cue goes.
    startTimer("Timer1");
    // HrajZvuk is called directly because SoundCover would put up its box on failure. Only
    // ActionFailure is swallowed; another exception leaves Form_Load.
    try {
        HrajZvuk(game().platform().audio, "sound/about.dat");
    } catch (const ActionFailure&) {
    }
}

// Keeps ticking after the OK shows, to no further effect.
void about::Timer1_Timer() {
    setVisible("Label8", true);
}

void about::Label8_Click() {
    const int victories = game().sheet().get(Field::vitestvi);
    // 11 is the count at which the map's spoustec_Timer shows the win screen, and 12 is what the
    // death notice's Ok stores. With 5, for example, only the credits close.
    if (victories == 11 || victories == 12) {
        ui().end();
    }
    ui().unload("about");
    // The constructor plays the cue. The unload stands before it and so is not covered by the
    // failure message.
    SoundCover action(game().platform(), "sound/klik.dat");
}

// Both ignore the opener's result: a missing browser leaves the credits as they are.
void about::Label2_Click() {
    OtevriOdkaz(game().platform().opener, kMakersAddress);
}

void about::Picture2_Click() {
    OtevriOdkaz(game().platform().opener, kMakersAddress);
}

void about::Label8_MouseMove() {
    setColour("Label8", palette::amber);
}

// Undoes the amber of Label8_MouseMove once the pointer moves over the form again.
void about::Form_MouseMove() {
    setColour("Label8", palette::gold);
}

} // namespace velmora::screens
