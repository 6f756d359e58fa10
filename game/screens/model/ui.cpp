// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/model/ui.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

// Keeps the loaded screens and the stack of visible ones, and runs each outside event or timer
// tick through dispatchAt(), which sets the event's time, catches what the handler throws and
// frees unloaded screens once the outermost event is over. runDue() feeds it the due ticks one by
// one. Two counters tell others what happened: revision_ asks for a redraw, and activity_ sets
// resting watches looking again. The trace holds a reference to now_, so its lines follow the time
// of the event being handled.
Ui::Ui(const Clock& clock, TextMetrics& metrics, TraceSink* trace)
    : clock_(clock), metrics_(metrics), now_(clock.now()), trace_(trace, now_) {}

Ui::~Ui() = default;

void Ui::registerScreen(std::string name, Factory make) {
    factories_[std::move(name)] = std::move(make);
}

void Ui::noteVisibleChange(const Screen& s) {
    // Inside an event dispatchAt() has already counted the activity; only a change made from
    // outside has to count itself.
    if (depth_ == 0) {
        noteActivity(clock_.now());
    }
    // A change on a screen that is not in the stack cannot be seen, so it asks for no redraw.
    if (std::find(stack_.begin(), stack_.end(), &s) != stack_.end()) {
        ++revision_;
    }
}

Screen* Ui::find(std::string_view name) const {
    const auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.get();
}

bool Ui::isLoaded(std::string_view name) const {
    return find(name) != nullptr;
}

Screen& Ui::load(std::string_view name) {
    if (Screen* s = find(name)) {
        return *s;
    }
    const auto f = factories_.find(name);
    if (f == factories_.end()) {
        throw std::logic_error("no screen named " + std::string(name));
    }
    auto made = f->second();
    Screen& s = *made;
    // Entered before the load handler runs, so a handler that asks for this screen by name finds
    // this object instead of making a second one.
    loaded_.emplace(std::string(name), std::move(made));
    trace_.write("load", name);
    // Started before Form_Load(), which can therefore stop or change these timers.
    for (auto& t : s.timers()) {
        if (t.setup.runningAtLoad) {
            s.startTimer(t.setup.name);
        }
    }
    s.Form_Load();
    // Still a valid reference if the load handler unloaded the screen during an event, because
    // unload() keeps the object in discarded_.
    return s;
}

Screen& Ui::show(std::string_view name) {
    Screen& s = load(name);
    if (s.discarded()) {
        return s; // its own load handler unloaded it again
    }
    // A screen that is already visible moves to the top instead of standing in the stack twice.
    removeFromStack(&s);
    stack_.push_back(&s);
    ++revision_;
    trace_.write("show", name);
    return s;
}

void Ui::hide(std::string_view name) {
    Screen* s = find(name);
    if (s == nullptr || !isVisible(name)) {
        return;
    }
    removeFromStack(s);
    ++revision_;
    trace_.write("hide", name);
}

void Ui::removeFromStack(Screen* s) {
    stack_.erase(std::remove(stack_.begin(), stack_.end(), s), stack_.end());
}

void Ui::unload(std::string_view name) {
    const auto it = loaded_.find(name);
    if (it == loaded_.end()) {
        return;
    }
    Screen* s = it->second.get();
    s->Form_Unload();
    // The unload handler may itself have unloaded the screen.
    const auto again = loaded_.find(name);
    // The pointer is compared too: the handler may have unloaded this screen and loaded a new one
    // under the same name, which must stay.
    if (again == loaded_.end() || again->second.get() != s) {
        return;
    }
    s->stopAllTimers();
    removeFromStack(s);
    // Focus is kept by name, so without this a screen loaded later under the same name would
    // inherit it.
    if (focusScreen_ == name) {
        focusScreen_.clear();
        focusControl_.clear();
    }
    s->markDiscarded();
    // A handler of this screen may still be running: keep the object until the event is over.
    discarded_.push_back(std::move(again->second));
    loaded_.erase(again);
    ++revision_;
    trace_.write("unload", name);
}

bool Ui::isVisible(std::string_view name) const {
    const Screen* s = find(name);
    return s != nullptr && std::find(stack_.begin(), stack_.end(), s) != stack_.end();
}

void Ui::enable(std::string_view name) {
    Screen* s = find(name);
    if (s == nullptr || s->enabled()) {
        return;
    }
    s->setEnabled(true);
    trace_.write("enable", name);
}

void Ui::disable(std::string_view name) {
    Screen* s = find(name);
    if (s == nullptr || !s->enabled()) {
        return;
    }
    s->setEnabled(false);
    trace_.write("disable", name);
}

bool Ui::isEnabled(std::string_view name) const {
    const Screen* s = find(name);
    return s != nullptr && s->enabled();
}

// The first call stops the timers and writes the trace; each call throws, so it belongs in a
// handler run by dispatchAt(), which catches ProgramEnded.
void Ui::end() {
    if (!ended_) {
        ended_ = true;
        for (auto& [name, s] : loaded_) {
            s->stopAllTimers();
        }
        trace_.write("end", "");
        ++revision_;
    }
    throw ProgramEnded{};
}

std::vector<std::string> Ui::stackNames() const {
    std::vector<std::string> names;
    for (const Screen* s : stack_) {
        names.push_back(s->name());
    }
    return names;
}

// An 800x600 screen gets its corner at (112, 84). A screen larger than the canvas gets a negative
// corner.
Box Ui::screenBox(const Screen& s) const {
    return Box{(kCanvasWidth - s.width()) / 2, (kCanvasHeight - s.height()) / 2, s.width(),
               s.height()};
}

void Ui::noteActivity(Millis at) {
    // Must come before the count goes up, since resting watches are known by the old count.
    TimerQueue::wakeWatches(loaded_, at, activity_);
    ++activity_;
}

void Ui::dispatch(const std::function<void()>& f) {
    dispatchAt(clock_.now(), f);
}

void Ui::dispatchAt(Millis at, const std::function<void()>& f) {
    if (ended_) {
        return;
    }
    // A nested event keeps the time and the activity count of the outermost one.
    if (depth_ == 0) {
        now_ = at;
        noteActivity(at);
    }
    ++depth_;
    try {
        f();
    } catch (const ProgramEnded&) {
    } catch (const std::exception& e) {
        // A failure that no sound-failure message covers: the event is dropped, the game goes on.
        ++escapedErrors_;
        if (errorListener_) {
            errorListener_(e.what());
        }
    }
    --depth_;
    if (depth_ == 0) {
        // Not before the outermost event ends: a handler of a discarded screen may still be
        // further up the call stack.
        discarded_.clear();
    }
}

void Ui::fire(const TimerQueue::Due& due) {
    auto& t = due.screen->timers()[due.index];
    // Re-armed before the handler runs, so a handler that stops or restarts its own timer wins.
    now_ = TimerQueue::rearm(t, coalescing_, clock_.now());
    if (t.handler) {
        t.handler();
    }
    // Marked after the handler with the count of this event, so the watch rests until the next
    // outermost event or outside change. The timer can still be reached if its handler unloaded
    // the screen, as discarded_ holds that until the event ends.
    if (t.setup.watch) {
        t.lookedAt = activity_;
    }
}

void Ui::runDue() {
    if (ended_) {
        return;
    }
    for (;;) {
        // Looked up afresh after each tick, because the handler may have started, stopped or
        // unloaded timers.
        const auto due = TimerQueue::next(loaded_, clock_.now(), activity_);
        if (!due || ended_) {
            break;
        }
        // Each tick runs at its own due time: with the clock at 1000 and ticks due at 400 and 700,
        // the handlers see 400 and then 700.
        dispatchAt(due->screen->timers()[due->index].due, [&] { fire(*due); });
    }
    if (ended_) {
        return;
    }
    // Brings the time forward from the last tick's due time, so the tooltip is measured against
    // the clock.
    now_ = clock_.now();
    if (hover_.dueBy(now_)) {
        hover_.showTip();
        // The tip may be due and yet not visible, for instance under another screen; then nothing
        // needs redrawing.
        if (tooltip()) {
            ++revision_;
        }
    }
}

std::optional<Millis> Ui::nextDeadline() const {
    if (ended_) {
        return std::nullopt;
    }
    std::optional<Millis> best = TimerQueue::earliest(loaded_, activity_);
    if (const auto at = hover_.waitingUntil()) {
        const Screen* s = find(hover_.screen());
        // A tip that could not show, because its screen is gone or disabled or its text is empty,
        // must not set a deadline.
        if (s != nullptr && s->enabled() && s->hasControl(hover_.control()) &&
            !s->control(hover_.control()).tooltip.empty() && (!best || *at < *best)) {
            best = at;
        }
    }
    return best;
}

} // namespace velmora
