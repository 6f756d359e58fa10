// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/app.h"
#include "platform/sdl/system/report.h"

// Builds the front end, which starts the game during setup, then runs it; a failed setup is
// reported and exits with 1.
int main() {
    auto frontEnd = velmora::sdl::FrontEnd::create([](velmora::Game& game) { game.start(); });
    if (!frontEnd.ok()) {
        velmora::sdl::report(frontEnd.problem);
        return 1;
    }
    frontEnd.value->run();
    return 0;
}
