#include "screens/model/timer_queue.h"

namespace velmora {

std::optional<TimerQueue::Due> TimerQueue::next(const LoadedScreens& screens, Millis limit) {
    std::optional<Due> best;
    const Screen::Timer* bestTimer = nullptr;
    for (const auto& [name, s] : screens) {
        const auto& timers = s->timers();
        for (std::size_t i = 0; i < timers.size(); ++i) {
            const auto& t = timers[i];
            if (!t.running || t.due > limit) {
                continue;
            }
            if (bestTimer == nullptr || t.due < bestTimer->due ||
                (t.due == bestTimer->due && t.order < bestTimer->order)) {
                bestTimer = &t;
                best = Due{s.get(), i};
            }
        }
    }
    return best;
}

std::optional<Millis> TimerQueue::earliest(const LoadedScreens& screens) {
    std::optional<Millis> best;
    for (const auto& [name, s] : screens) {
        for (const auto& t : s->timers()) {
            if (t.running && (!best || t.due < *best)) {
                best = t.due;
            }
        }
    }
    return best;
}

Millis TimerQueue::rearm(Screen::Timer& t, bool coalescing, Millis clockNow) {
    const Millis dueAt = t.due;
    Millis next = dueAt + t.setup.interval;
    if (coalescing && next <= clockNow) {
        next = clockNow + t.setup.interval;
    }
    t.due = next;
    return dueAt;
}

} // namespace velmora
