#include "platform/sdl/app.h"

#include <cstdio>

int main() {
    std::string error;
    auto frontEnd = velmora::sdl::FrontEnd::create(error);
    if (!frontEnd) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    frontEnd->run([](velmora::Game& game) { game.start(); });
    return 0;
}
