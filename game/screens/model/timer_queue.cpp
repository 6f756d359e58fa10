// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/model/timer_queue.h"

namespace velmora {

// Chooses the next tick by scanning the timers of all loaded screens on each call, so a handler
// may start, stop or unload timers between calls. The caller takes a timer from next(), moves its
// deadline with rearm() and asks again. A watch rests while its lookedAt equals the activity count
// passed in. wakeWatches() therefore needs the count from before it is raised, as a raised count
// no longer marks those watches as resting.
bool TimerQueue::resting(const Screen::Timer& t, std::uint64_t activity) {
    return t.setup.watch && t.lookedAt == activity;
}

std::optional<TimerQueue::Due> TimerQueue::next(const LoadedScreens& screens, Millis limit,
                                                std::uint64_t activity) {
    std::optional<Due> best;
    const Screen::Timer* bestTimer = nullptr;
    for (const auto& [name, s] : screens) {
        const auto& timers = s->timers();
        for (std::size_t i = 0; i < timers.size(); ++i) {
            const auto& t = timers[i];
            if (!t.running || t.due > limit || resting(t, activity)) {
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

std::optional<Millis> TimerQueue::earliest(const LoadedScreens& screens, std::uint64_t activity) {
    std::optional<Millis> best;
    for (const auto& [name, s] : screens) {
        for (const auto& t : s->timers()) {
            if (t.running && !resting(t, activity) && (!best || t.due < *best)) {
                best = t.due;
            }
        }
    }
    return best;
}

void TimerQueue::wakeWatches(const LoadedScreens& screens, Millis at, std::uint64_t activity) {
    for (const auto& [name, s] : screens) {
        for (auto& t : s->timers()) {
            // The interval test also keeps the division below from dividing by zero.
            if (t.running && resting(t, activity) && t.due < at && t.setup.interval > 0) {
                // Rounds the wait up to whole intervals: due 100, interval 50 and time 220 give
                // (120 + 49) / 50 = 3 intervals, so the watch is next due at 250.
                t.due += (at - t.due + t.setup.interval - 1) / t.setup.interval * t.setup.interval;
            }
        }
    }
}

Millis TimerQueue::rearm(Screen::Timer& t, bool coalescing, Millis clockNow) {
    const Millis dueAt = t.due;
    Millis next = dueAt + t.setup.interval;
    // With due 1000, interval 100 and clock 1350, coalescing moves the timer to 1450; otherwise it
    // moves to 1100 and the missed ticks still follow.
    if (coalescing && next <= clockNow) {
        next = clockNow + t.setup.interval;
    }
    t.due = next;
    return dueAt;
}

} // namespace velmora
