// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/start/start.h"

#include "game.h"
#include "platform/rozliseni.h"
#include "platform/zvuk.h"

#include <string>

namespace velmora::screens {

namespace {

// Asks whether to switch the resolution and loads the map screen after either answer. Each answer
// is a label over a frame: clicking the label chooses it, and moving the mouse over it lights the
// frame's fill. Moving over the form itself puts both fills out. The yes answer differs from the
// no answer only in the display change that comes before the load.
std::vector<Control> design() {
    using namespace palette;
    const Font title = fonts::lincoln(20.25);
    const Font plain = fonts::screenDefault();
    const Font bold = fonts::sansSerif(8.25, true);
    return {
        label("Label1", 90, 0, "Změna rozlišení", title, black),
        label("Label2", 10, 25,
              "Tato hra je naprogramována pro rozlišení 1024 * 768 * 32. Pokud tohle rozlišení "
              "nemáte můžete si je zde změnit. Pokud si je změníte hra bude v "
              "celoobrazovkovém režimu. Jestliže jsi nejste jisti, anebo nevíte co to je, raději "
              "zvolte možnost ne.",
              plain, black)
            .size(331, 54)
            .wrapping(),
        label("Label6", 10, 75,
              "Barvy by byly nejlepší True color (32 bit), jinak hra bude vypadat opravdu "
              "hrozně.",
              plain, black)
            .size(334, 26)
            .wrapping(),
        label("Label7", 10, 100,
              "Pokud máte vyšší rozlišení není nutné to měnit, hra bude dost dobře hratelná i při "
              "vyšších rozlišeních než 1024*768.",
              bold, black)
            .size(342, 32)
            .wrapping(),
        [] {
            // The fill is set after rect() has built the row, so a lambda called on the spot makes
            // both one entry of the list. setFillVisible later shows or hides this amber by the
            // name "Shape1".
            auto r = rect("Shape1", 29, 133, 286, 36, black, 1);
            r.fill = amber;
            return r;
        }(),
        label("Label3", 33, 135, "Ano, změnit na 1024*768", title, black).size(286, 31),
        [] {
            // The second frame starts at y = 173 and the first ends at 133 + 36 = 169, which
            // leaves a strip of 4 between them.
            auto r = rect("Shape2", 30, 173, 286, 36, black, 1);
            r.fill = amber;
            return r;
        }(),
        label("Label4", 43, 175, "Ne, nechat tohle rozlišení", title, black).size(261, 33),
        label("Label5", 29, 217,
              "Upozornění, hra neumí vrátit původní rozlišení, po skončení hry si je budete muset "
              "nastavit ručně!",
              bold, black)
            .size(291, 31)
            .wrapping(),
    };
}

} // namespace

start::start(Game& game) : GameScreen(game, "start", 350, 249, "start/background.jpg", design()) {
    onClick("Label3", &start::Label3_Click);
    onClick("Label4", &start::Label4_Click);
    // The handlers sit on the labels, not on the shapes, so the label's box decides where an
    // answer lights up.
    onMouseMove("Label3", &start::Label3_MouseMove);
    onMouseMove("Label4", &start::Label4_MouseMove);
    onFormMouseMove(&start::Form_MouseMove);
}

void start::Label3_Click() {
    SoundCover action(game().platform(), "sound/klik.dat");
    // The display change is handed over ahead of the load, so the map comes up after the new mode
    // was asked for. 1024 by 768 is also the size the story screen is built for.
    action.then([&] { ZmenRozliseni(game().platform().display, 1024, 768, -1, -1); });
    action.then([&] { ui().load("Hra"); });
}

void start::Label4_Click() {
    SoundCover action(game().platform(), "sound/klik.dat");
    action.then([&] { ui().load("Hra"); });
}

void start::Label3_MouseMove() {
    // Lights its own frame and leaves the other alone; putting fills out is the job of
    // Form_MouseMove.
    setFillVisible("Shape1", true);
}

void start::Label4_MouseMove() {
    setFillVisible("Shape2", true);
}

void start::Form_MouseMove() {
    // Nothing records which answer was lit, so both are cleared.
    setFillVisible("Shape1", false);
    setFillVisible("Shape2", false);
}

} // namespace velmora::screens
