// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/model/screen.h"
#include "screens/model/time.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

using LoadedScreens = std::map<std::string, std::unique_ptr<Screen>, std::less<>>;

// Picks the next timer tick among the loaded screens' timers. The timers themselves live on their
// screens; the queue keeps the start order that breaks ties between equal deadlines.
class TimerQueue {
  public:
    struct Due {
        Screen* screen = nullptr;
        std::size_t index = 0;
    };

    // Numbers timer starts: ties fire in the order the timers were started.
    std::uint64_t nextOrder() { return ++order_; }

    // The earliest running timer due by the limit, if any. Watches that have looked since the
    // last activity are left out, here and in earliest().
    static std::optional<Due> next(const LoadedScreens& screens, Millis limit,
                                   std::uint64_t activity);
    // The earliest deadline of any running timer.
    static std::optional<Millis> earliest(const LoadedScreens& screens, std::uint64_t activity);
    // Something ran or changed at the given time: watches that were resting move on along their
    // grid to their first tick at or after it, and will run there.
    static void wakeWatches(const LoadedScreens& screens, Millis at, std::uint64_t activity);
    // Moves a timer about to fire to its next tick and returns the time it was due. A periodic
    // timer's next tick is its due time plus its interval; when coalescing, a timer already more
    // than one interval late fires once and then runs on from the clock's time.
    static Millis rearm(Screen::Timer& t, bool coalescing, Millis clockNow);

  private:
    // A watch that has looked since the last activity: it would find what it found.
    static bool resting(const Screen::Timer& t, std::uint64_t activity);

    std::uint64_t order_ = 0;
};

} // namespace velmora
