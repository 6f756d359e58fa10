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

    // The earliest running timer due by the limit, if any.
    static std::optional<Due> next(const LoadedScreens& screens, Millis limit);
    // The earliest deadline of any running timer.
    static std::optional<Millis> earliest(const LoadedScreens& screens);
    // Moves a timer about to fire to its next tick and returns the time it was due. A periodic
    // timer's next tick is its due time plus its interval; when coalescing, a timer already more
    // than one interval late fires once and then runs on from the clock's time.
    static Millis rearm(Screen::Timer& t, bool coalescing, Millis clockNow);

  private:
    std::uint64_t order_ = 0;
};

} // namespace velmora
