// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own front end put straight into a scene the benchmarks measure:
//   velmora-bench-game [--scene start|map|notice|markers|fight|talk] [--first-frame [exit]]
// The scenes are described in scenes.h. --first-frame prints a CLOCK_MONOTONIC marker on stderr
// when the first frame is presented ("exit" stops the program right after it).

#include "platform/sdl/app.h"
#include "platform/sdl/system/report.h"
#include "scenes.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

namespace {

long long monotonicNanos() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

} // namespace

int main(int argc, char** argv) {
    std::string scene = "start";
    bool firstFrame = false;
    bool exitAfterFirstFrame = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--scene" && i + 1 < argc) {
            scene = argv[++i];
        } else if (arg == "--first-frame") {
            firstFrame = true;
            if (i + 1 < argc && std::string_view(argv[i + 1]) == "exit") {
                exitAfterFirstFrame = true;
                ++i;
            }
        } else {
            std::fprintf(stderr, "velmora-bench-game: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    if (!velmora::bench::isScene(scene)) {
        std::fprintf(stderr, "velmora-bench-game: unknown scene %s\n", scene.c_str());
        return 2;
    }
    auto created = velmora::sdl::FrontEnd::create(
        [&scene](velmora::Game& game) { velmora::bench::enterScene(game, scene); });
    if (!created.ok()) {
        velmora::sdl::report(created.problem);
        return 1;
    }
    velmora::sdl::FrontEnd* frontEnd = created.value.get();
    if (firstFrame) {
        velmora::Game& game = frontEnd->game();
        frontEnd->onFirstFrame([&game, exitAfterFirstFrame] {
            std::fprintf(stderr, "velmora-first-frame %lld\n", monotonicNanos());
            if (exitAfterFirstFrame) {
                game.ui().dispatch([&game] { game.ui().end(); });
            }
        });
    }
    frontEnd->run();
    return 0;
}
