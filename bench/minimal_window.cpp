// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: an SDL program that only keeps a window open, event-driven, with the same
// renderer and canvas set-up as the game.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// Draws one black frame, then sleeps in SDL_WaitEvent and draws again only when the window is
// exposed, until a quit event arrives. With VELMORA_BENCH_FIRST_FRAME set, the time of the first
// frame goes to stderr, and the value "exit" ends the run right there.
int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "minimal: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1024, 768, SDL_WINDOW_RESIZABLE);
    // A null window skips the renderer, so the one check below reports either failure.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "minimal: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, 1024, 768);
    auto frame = [&] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    };
    frame();
    if (const char* bench = std::getenv("VELMORA_BENCH_FIRST_FRAME")) {
        // Read after the first present has returned; 2 s and 5 ns print as 2000000005.
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        std::fprintf(stderr, "velmora-first-frame %lld\n",
                     static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
        if (std::strcmp(bench, "exit") == 0) {
            SDL_DestroyRenderer(renderer);
            SDL_DestroyWindow(window);
            SDL_Quit();
            return 0;
        }
    }
    SDL_Event e;
    // SDL_WaitEvent returns 0 on an error, which ends the loop just as a quit event does.
    while (SDL_WaitEvent(&e) != 0 && e.type != SDL_QUIT) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            frame();
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
