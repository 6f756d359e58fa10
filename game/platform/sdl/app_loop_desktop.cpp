// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/app.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <future>
#include <thread>

namespace velmora::sdl {

void FrontEnd::prepareFirstFrame(int w, int h, const std::function<void()>& makeRenderer) {
    // Setting up the window's renderer mostly waits on the GL driver: the first frame (and with
    // it fontconfig's set-up) is made in memory meanwhile, on another thread, and only handed
    // over and shown once it is there. The game stands still until then.
    auto firstFrame =
        std::async(std::launch::async, [this, w, h] { frameDrawer_->prepare(game_->ui(), w, h); });
    makeRenderer();
    firstFrame.get();
}

void FrontEnd::run() {
    Ui& ui = game_->ui();
    while (afterEvents()) {
        // Sleep until input or the next deadline; with nothing due, until input alone.
        SDL_Event e;
        int got = 0;
        if (const auto remaining = untilNextDeadline(); !remaining) {
            got = SDL_WaitEvent(&e);
        } else {
            // SDL waits in whole milliseconds. A long wait ends just before the deadline and the
            // last stretch is slept precisely, so a tick is not up to a millisecond late; a short
            // one (the notice's 20 ms timer) wakes once, at the deadline or just after it, as an
            // extra wake-up per tick would cost more than that millisecond is worth.
            constexpr auto kPrecise = std::chrono::milliseconds(2);
            constexpr auto kLongWait = std::chrono::milliseconds(50);
            if (*remaining <= SteadyClock::Base::duration::zero()) {
                got = SDL_PollEvent(&e);
            } else if (*remaining <= kPrecise) {
                std::this_thread::sleep_for(*remaining);
                got = SDL_PollEvent(&e);
            } else {
                const auto ms =
                    *remaining >= kLongWait
                        ? std::chrono::floor<std::chrono::milliseconds>(*remaining - kPrecise / 2)
                        : std::chrono::ceil<std::chrono::milliseconds>(*remaining);
                got = SDL_WaitEventTimeout(
                    &e, static_cast<int>(std::min<std::int64_t>(ms.count(), INT_MAX)));
            }
        }
        if (got != 0) {
            handle(e);
            while (!ui.ended() && SDL_PollEvent(&e) != 0) {
                handle(e);
            }
        }
        ui.runDue();
    }
}

} // namespace velmora::sdl
