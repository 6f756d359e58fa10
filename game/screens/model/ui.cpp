#include "ui.h"

#include "../../platform/platform.h"
#include "utf8.h"

#include <algorithm>
#include <iostream>
#include <new>
#include <stdexcept>

namespace velmora {

Ui::Ui(const Clock& clock, TextMetrics& metrics, TraceSink* trace)
    : clock_(clock), metrics_(metrics), trace_(trace), now_(clock.now()) {}

Ui::~Ui() = default;

void Ui::registerScreen(std::string name, Factory make) {
    factories_[std::move(name)] = std::move(make);
}

void Ui::trace(std::string_view verb, std::string_view args) {
    if (trace_ == nullptr) {
        return;
    }
    std::string line = std::to_string(now_) + " " + std::string(verb);
    if (!args.empty()) {
        line += ' ';
        for (char c : args) {
            if (c == '\n') {
                line += "\\n";
            } else {
                line += c;
            }
        }
    }
    trace_->write(line);
}

void Ui::noteVisibleChange(const Screen& s) {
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
    loaded_.emplace(std::string(name), std::move(made));
    enabled_[&s] = true;
    trace("load", name);
    for (auto& t : s.timers()) {
        if (t.setup.runningAtLoad) {
            s.startTimer(t.setup.name);
        }
    }
    s.Form_Load();
    return s;
}

Screen& Ui::show(std::string_view name) {
    Screen& s = load(name);
    if (s.discarded()) {
        return s; // its own load handler unloaded it again
    }
    removeFromStack(&s);
    stack_.push_back(&s);
    ++revision_;
    trace("show", name);
    return s;
}

void Ui::hide(std::string_view name) {
    Screen* s = find(name);
    if (s == nullptr || !isVisible(name)) {
        return;
    }
    removeFromStack(s);
    ++revision_;
    trace("hide", name);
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
    if (again == loaded_.end() || again->second.get() != s) {
        return;
    }
    s->stopAllTimers();
    removeFromStack(s);
    enabled_.erase(s);
    if (focusScreen_ == name) {
        focusScreen_.clear();
        focusControl_.clear();
    }
    s->markDiscarded();
    // A handler of this screen may still be running: keep the object until the event is over.
    discarded_.push_back(std::move(again->second));
    loaded_.erase(again);
    ++revision_;
    trace("unload", name);
}

bool Ui::isVisible(std::string_view name) const {
    const Screen* s = find(name);
    return s != nullptr && std::find(stack_.begin(), stack_.end(), s) != stack_.end();
}

void Ui::enable(std::string_view name) {
    Screen* s = find(name);
    if (s == nullptr || enabled_[s]) {
        return;
    }
    enabled_[s] = true;
    trace("enable", name);
}

void Ui::disable(std::string_view name) {
    Screen* s = find(name);
    if (s == nullptr || !enabled_[s]) {
        return;
    }
    enabled_[s] = false;
    trace("disable", name);
}

bool Ui::isEnabled(std::string_view name) const {
    const Screen* s = find(name);
    if (s == nullptr) {
        return false;
    }
    const auto it = enabled_.find(s);
    return it != enabled_.end() && it->second;
}

void Ui::end() {
    if (!ended_) {
        ended_ = true;
        for (auto& [name, s] : loaded_) {
            s->stopAllTimers();
        }
        trace("end", "");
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

Box Ui::screenBox(const Screen& s) const {
    return Box{(kCanvasWidth - s.width()) / 2, (kCanvasHeight - s.height()) / 2, s.width(),
               s.height()};
}

void Ui::dispatch(const std::function<void()>& f) {
    if (ended_) {
        return;
    }
    if (depth_ == 0) {
        now_ = clock_.now();
    }
    ++depth_;
    try {
        f();
    } catch (const ProgramEnded&) {
    } catch (const std::exception& e) {
        // A failure that no sound-failure message covers: the event is dropped, the game goes on.
        escapedErrors_.emplace_back(e.what());
        std::cerr << "velmora: " << e.what() << '\n';
    }
    --depth_;
    if (depth_ == 0) {
        discarded_.clear();
    }
}

std::optional<Ui::Due> Ui::nextTimer(Millis limit) const {
    std::optional<Due> best;
    const Screen::Timer* bestTimer = nullptr;
    for (const auto& [name, s] : loaded_) {
        auto& timers = s->timers();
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

void Ui::fire(const Due& due) {
    auto& t = due.screen->timers()[due.index];
    const auto generation = t.generation;
    const Millis dueAt = t.due;
    now_ = dueAt;
    // Re-arm before the handler runs, so a handler that stops or restarts its own timer wins.
    Millis next = dueAt + t.setup.interval;
    if (coalescing_ && next <= clock_.now()) {
        next = clock_.now() + t.setup.interval;
    }
    t.due = next;
    (void)generation;
    if (t.handler) {
        t.handler();
    }
}

void Ui::runDue() {
    if (ended_) {
        return;
    }
    for (;;) {
        const auto due = nextTimer(clock_.now());
        if (!due || ended_) {
            break;
        }
        dispatch([&] { fire(*due); });
    }
    if (ended_) {
        return;
    }
    now_ = clock_.now();
    if (tip_ == TipState::Waiting && !hoverControl_.empty() &&
        now_ >= restingSince_ + kTooltipDelay) {
        tip_ = TipState::Shown;
        if (tooltip()) {
            ++revision_;
        }
    }
}

std::optional<Millis> Ui::nextDeadline() const {
    if (ended_) {
        return std::nullopt;
    }
    std::optional<Millis> best;
    for (const auto& [name, s] : loaded_) {
        for (const auto& t : s->timers()) {
            if (t.running && (!best || t.due < *best)) {
                best = t.due;
            }
        }
    }
    if (tip_ == TipState::Waiting && !hoverControl_.empty()) {
        const Screen* s = find(hoverScreen_);
        if (s != nullptr && s->hasControl(hoverControl_) &&
            !s->control(hoverControl_).tooltip.empty()) {
            const Millis at = restingSince_ + kTooltipDelay;
            if (!best || at < *best) {
                best = at;
            }
        }
    }
    return best;
}

Screen* Ui::visibleScreenAt(int x, int y) const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if (screenBox(**it).contains(x, y)) {
            return *it;
        }
    }
    return nullptr;
}

Ui::Hit Ui::hitTest(int x, int y) const {
    Hit hit;
    hit.screen = visibleScreenAt(x, y);
    if (hit.screen == nullptr) {
        return hit;
    }
    const Box origin = screenBox(*hit.screen);
    const int sx = x - origin.x;
    const int sy = y - origin.y;
    const auto& controls = hit.screen->controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if (it->takesMouse() && hit.screen->effectivelyVisible(*it) &&
            hit.screen->bounds(*it).contains(sx, sy)) {
            hit.control = &*it;
            break;
        }
    }
    return hit;
}

Pointer Ui::pointerAt(int x, int y) const {
    const Hit hit = hitTest(x, y);
    if (hit.screen == nullptr) {
        return Pointer::None;
    }
    if (hit.control != nullptr && hit.control->pointer != Pointer::None) {
        return hit.control->pointer;
    }
    return hit.screen->pointer();
}

void Ui::click(int x, int y) {
    dispatch([&] {
        if (tooltip()) {
            ++revision_;
        }
        tip_ = TipState::Dismissed; // until the pointer moves to another control
        const Hit hit = hitTest(x, y);
        if (hit.screen == nullptr || !isEnabled(hit.screen->name()) || hit.control == nullptr) {
            return;
        }
        Screen& s = *hit.screen;
        if (hit.control->kind == ControlKind::TextBox) {
            focusScreen_ = s.name();
            focusControl_ = hit.control->name;
            s.editableControl(hit.control->name).caret =
                static_cast<int>(utf8::length(hit.control->text));
            ++revision_;
        }
        if (const auto* h = s.clickHandler(hit.control->name)) {
            const auto handler = *h; // the screen may be discarded while it runs
            handler();
        }
    });
}

void Ui::mouseMove(int x, int y) {
    dispatch([&] {
        const Hit hit = hitTest(x, y);
        const std::string screenName = hit.screen ? hit.screen->name() : std::string();
        const std::string controlName = hit.control ? hit.control->name : std::string();
        if (screenName != hoverScreen_ || controlName != hoverControl_) {
            if (tooltip()) {
                ++revision_;
            }
            hoverScreen_ = screenName;
            hoverControl_ = controlName;
            tip_ = TipState::Waiting;
        }
        if (tip_ == TipState::Waiting) {
            // Still moving: the rest starts again here. A tip once shown stays where it appeared.
            restingSince_ = now_;
            hoverX_ = x;
            hoverY_ = y;
        }
        if (hit.screen == nullptr || !isEnabled(screenName)) {
            return;
        }
        const Screen::Handler* h =
            hit.control ? hit.screen->moveHandler(controlName) : hit.screen->formMoveHandler();
        if (h != nullptr) {
            const auto handler = *h;
            handler();
        }
    });
}

std::optional<Ui::Tooltip> Ui::tooltip() const {
    if (tip_ != TipState::Shown || hoverControl_.empty()) {
        return std::nullopt;
    }
    const Screen* s = find(hoverScreen_);
    if (s == nullptr || !isVisible(hoverScreen_) || !s->hasControl(hoverControl_)) {
        return std::nullopt;
    }
    const Control& c = s->control(hoverControl_);
    if (c.tooltip.empty() || !s->effectivelyVisible(c)) {
        return std::nullopt;
    }
    // A screen that came up under the resting pointer covers the tip too.
    const Hit hit = hitTest(hoverX_, hoverY_);
    if (hit.screen != s || hit.control != &c) {
        return std::nullopt;
    }
    return Tooltip{c.tooltip, hoverX_, hoverY_};
}

const Control* Ui::focusedTextBox() const {
    const Screen* s = focusedScreen();
    return s == nullptr ? nullptr : &s->control(focusControl_);
}

const Screen* Ui::focusedScreen() const {
    if (focusControl_.empty()) {
        return nullptr;
    }
    const Screen* s = find(focusScreen_);
    if (s == nullptr || !isVisible(focusScreen_) || !isEnabled(focusScreen_) ||
        !s->effectivelyVisible(s->control(focusControl_))) {
        return nullptr;
    }
    return s;
}

void Ui::editFocusedBox(const std::function<void(std::u32string&, int&, int)>& edit) {
    dispatch([&] {
        Screen* s = const_cast<Screen*>(focusedScreen());
        if (s == nullptr) {
            return;
        }
        Control& box = s->editableControl(focusControl_);
        auto text = utf8::decode(box.text);
        int caret = std::clamp(box.caret, 0, static_cast<int>(text.size()));
        edit(text, caret, box.maxLength);
        box.caret = caret;
        s->setText(focusControl_, utf8::encode(text));
        ++revision_;
    });
}

void Ui::textInput(std::string_view typed) {
    editFocusedBox([&](std::u32string& text, int& caret, int maxLength) {
        for (char32_t cp : utf8::decode(typed)) {
            if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
                continue; // control characters never enter the box
            }
            if (maxLength > 0 && static_cast<int>(text.size()) >= maxLength) {
                break;
            }
            text.insert(text.begin() + caret, cp);
            ++caret;
        }
    });
}

void Ui::key(Key k) {
    editFocusedBox([&](std::u32string& text, int& caret, int) {
        const int n = static_cast<int>(text.size());
        switch (k) {
        case Key::Backspace:
            if (caret > 0) {
                text.erase(text.begin() + caret - 1);
                --caret;
            }
            break;
        case Key::Delete:
            if (caret < n) {
                text.erase(text.begin() + caret);
            }
            break;
        case Key::Left:
            caret = std::max(0, caret - 1);
            break;
        case Key::Right:
            caret = std::min(n, caret + 1);
            break;
        case Key::Home:
            caret = 0;
            break;
        case Key::End:
            caret = n;
            break;
        }
    });
}

} // namespace velmora
