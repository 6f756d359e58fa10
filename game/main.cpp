#include "platform/sdl/app.h"

#include <cstdio>
#include <cstdlib>

int main() {
    std::string error;
    auto frontEnd = velmora::sdl::FrontEnd::create(error);
    if (!frontEnd) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // A benchmark may ask for a scene straight away instead of the start-up dialog.
    const char* scene = std::getenv("VELMORA_BENCH_SCENE");
    frontEnd->run([scene](velmora::Game& game) {
        if (scene != nullptr && *scene != '\0') {
            velmora::sdl::enterBenchScene(game, scene);
        } else {
            game.start();
        }
    });
    return 0;
}
