// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/app.h"

#include <cstdio>

int main() {
    std::string error;
    auto frontEnd =
        velmora::sdl::FrontEnd::create([](velmora::Game& game) { game.start(); }, error);
    if (!frontEnd) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    frontEnd->run();
    return 0;
}
