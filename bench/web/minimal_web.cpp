// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' baseline page: a bare SDL window on the same canvas, built with the same
// toolchain, drawing every animation frame as browser games usually do.
#include <SDL.h>
#include <emscripten.h>

namespace {

SDL_Renderer* renderer = nullptr;
bool first = true;

EM_JS(void, markFirstFrame, (), { window.velmoraFirstFrame = performance.now(); });

void frame() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
    }
    SDL_SetRenderDrawColor(renderer, 27, 18, 8, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (first) {
        first = false;
        markFirstFrame();
    }
}

} // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1024, 768, SDL_WINDOW_RESIZABLE);
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) {
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, 1024, 768);
    emscripten_set_main_loop(frame, 0, 1);
    return 0;
}
