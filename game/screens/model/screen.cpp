// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/model/screen.h"

#include "screens/model/text_metrics.h"
#include "screens/model/ui.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace velmora {

// Keeps a screen's controls, timers and handlers and finds them by name; asking for a missing
// control or timer throws std::logic_error. The setters share one path: find the control, return
// early if the value is the same, store it, then call changed(), which traces it and tells the Ui.
// Timers are only marked as running and given a due time here; nothing in these methods fires
// them. bounds() and its helpers follow the parent chain to place and clip a control.
Box Box::intersect(const Box& o) const {
    const int left = std::max(x, o.x);
    const int top = std::max(y, o.y);
    const int right = std::min(x + w, o.x + o.w);
    const int bottom = std::min(y + h, o.y + o.h);
    // Boxes that do not overlap get size 0, not a negative one: x from 0 to 10 against 20 to 30
    // gives left 20 and right 10, so the width is max(0, -10) = 0 and contains() fails for any
    // point.
    return Box{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Screen::Screen(Ui& ui, std::string name, int width, int height, std::string background,
               std::vector<Control> design, std::vector<TimerSetup> timers)
    : ui_(ui), name_(std::move(name)), width_(width), height_(height),
      background_(std::move(background)), controls_(std::move(design)) {
    // Only stores the setup: even a timer with runningAtLoad set leaves this constructor with
    // running false.
    for (auto& setup : timers) {
        timers_.push_back(Timer{.setup = std::move(setup)});
    }
}

Screen::~Screen() = default;

const Control& Screen::control(std::string_view name) const {
    for (const auto& c : controls_) {
        if (c.name == name) {
            return c;
        }
    }
    throw std::logic_error("screen " + name_ + " has no control " + std::string(name));
}

bool Screen::hasControl(std::string_view name) const {
    return std::any_of(controls_.begin(), controls_.end(),
                       [&](const Control& c) { return c.name == name; });
}

Control& Screen::mutableControl(std::string_view name) {
    // Casting const away is legal because controls_ itself is not const and this method is called
    // on a non-const screen.
    return const_cast<Control&>(std::as_const(*this).control(name));
}

void Screen::changed(std::string_view verb, const Control& c, const std::string& value) {
    // On a discarded screen the setters still store the new value, but it is neither traced nor
    // reported to the Ui.
    if (discarded_) {
        return;
    }
    ui_.trace().write(verb, name_ + "." + c.name + " " + value);
    ui_.noteVisibleChange(*this);
}

const std::string& Screen::text(std::string_view name) const {
    return control(name).text;
}

void Screen::setText(std::string_view name, std::string text) {
    auto& c = mutableControl(name);
    // Lets handlers set the same value again and again, as on each mouse move, without filling the
    // trace or asking for a redraw.
    if (c.text == text) {
        return;
    }
    c.text = std::move(text);
    // Passes c.text because the parameter has just been moved from.
    changed("text", c, c.text);
}

int Screen::number(std::string_view name) const {
    const auto& t = text(name);
    int value = 0;
    const auto* first = t.data();
    const auto* last = t.data() + t.size();
    // std::from_chars accepts a leading minus but no plus, so "+5" would fail without this skip.
    if (first != last && *first == '+') {
        ++first;
    }
    const auto [end, err] = std::from_chars(first, last, value);
    // Empty text and values too big for int set err, while trailing characters, as in "12 x",
    // leave end short of last.
    if (err != std::errc{} || end != last) {
        throw std::logic_error(name_ + "." + std::string(name) + " holds no number: " + t);
    }
    return value;
}

void Screen::setNumber(std::string_view name, int value) {
    setText(name, std::to_string(value));
}

bool Screen::isVisible(std::string_view name) const {
    return control(name).visible;
}

void Screen::setVisible(std::string_view name, bool visible) {
    auto& c = mutableControl(name);
    if (c.visible == visible) {
        return;
    }
    c.visible = visible;
    changed("visible", c, visible ? "1" : "0");
}

Rgb Screen::colour(std::string_view name) const {
    return control(name).colour;
}

static std::string rgbText(Rgb c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

void Screen::setColour(std::string_view name, Rgb colour) {
    auto& c = mutableControl(name);
    if (c.colour == colour) {
        return;
    }
    c.colour = colour;
    changed("colour", c, rgbText(colour));
}

void Screen::setFillVisible(std::string_view name, bool shown) {
    auto& c = mutableControl(name);
    if (c.fillVisible == shown) {
        return;
    }
    c.fillVisible = shown;
    changed("fill", c, shown ? "1" : "0");
}

void Screen::setBackColour(std::string_view name, Rgb colour) {
    auto& c = mutableControl(name);
    if (c.fill == colour) {
        return;
    }
    c.fill = colour;
    changed("back", c, rgbText(colour));
}

bool Screen::checked(std::string_view name) const {
    return control(name).checked;
}

void Screen::setChecked(std::string_view name, bool checked) {
    auto& c = mutableControl(name);
    if (c.checked == checked) {
        return;
    }
    c.checked = checked;
    changed("check", c, checked ? "1" : "0");
}

Screen::Timer& Screen::timer(std::string_view name) {
    return const_cast<Timer&>(std::as_const(*this).timer(name));
}

const Screen::Timer& Screen::timer(std::string_view name) const {
    for (const auto& t : timers_) {
        if (t.setup.name == name) {
            return t;
        }
    }
    throw std::logic_error("screen " + name_ + " has no timer " + std::string(name));
}

void Screen::startTimer(std::string_view name) {
    auto& t = timer(name);
    if (t.running || discarded_) {
        return;
    }
    t.running = true;
    // The countdown starts afresh: an interval of 4500 started at 1000 is due at 5500, whatever
    // was left when the timer was last stopped.
    t.due = ui_.now() + t.setup.interval;
    t.order = ui_.timers().nextOrder();
    // Forgets the activity a watch saw in an earlier run, so that it cannot count against the
    // first tick of this one.
    t.lookedAt.reset();
}

void Screen::stopTimer(std::string_view name) {
    auto& t = timer(name);
    if (!t.running) {
        return;
    }
    t.running = false;
}

bool Screen::timerRunning(std::string_view name) const {
    return timer(name).running;
}

void Screen::stopAllTimers() {
    for (auto& t : timers_) {
        t.running = false;
    }
}

Box Screen::bounds(const Control& c) const {
    Box box{c.x, c.y, c.w, c.h};
    if (c.kind == ControlKind::Label && c.autoSize) {
        const auto size = ui_.metrics().measure(c.font, c.text);
        box.w = size.w;
        box.h = size.h;
    } else if (c.kind == ControlKind::Line) {
        // The padding gives flat lines an area: from (10, 20) to (50, 20) with width 2 the box is
        // x 8, y 18, 44 wide and 4 high. Taking min and abs lets the end points come in either
        // order.
        const int pad = c.lineWidth;
        box = Box{std::min(c.x, c.x2) - pad, std::min(c.y, c.y2) - pad,
                  std::abs(c.x2 - c.x) + 2 * pad, std::abs(c.y2 - c.y) + 2 * pad};
    }
    Box clip{0, 0, width_, height_};
    if (!c.parent.empty()) {
        // The parent's bounds are already clipped to its own containers, so one intersection
        // covers the whole chain.
        clip = bounds(control(c.parent));
        // The offset uses the parent's unclipped position. For a parent at x -10 and a child at 15
        // the child lands at 5; adding the clipped edge 0 would give 15.
        const auto [px, py] = parentOffset(c);
        box.x += px;
        box.y += py;
    }
    return box.intersect(clip);
}

std::pair<int, int> Screen::parentOffset(const Control& c) const {
    if (c.parent.empty()) {
        return {0, 0};
    }
    // The chain must end in a control without a parent, as nothing else stops the recursion. A
    // parent at (10, 5) inside one at (100, 200) yields (110, 205).
    const Control& p = control(c.parent);
    const auto [px, py] = parentOffset(p);
    return {px + p.x, py + p.y};
}

bool Screen::effectivelyVisible(const Control& c) const {
    if (!c.visible) {
        return false;
    }
    return c.parent.empty() || effectivelyVisible(control(c.parent));
}

static const Screen::Handler*
findHandler(const std::vector<std::pair<std::string, Screen::Handler>>& list,
            std::string_view control) {
    for (const auto& [name, h] : list) {
        if (name == control) {
            // Points into the list itself, so binding another handler can invalidate it when the
            // vector grows.
            return &h;
        }
    }
    return nullptr;
}

const Screen::Handler* Screen::clickHandler(std::string_view control) const {
    return findHandler(clicks_, control);
}

const Screen::Handler* Screen::moveHandler(std::string_view control) const {
    return findHandler(moves_, control);
}

static void bind(std::vector<std::pair<std::string, Screen::Handler>>& list,
                 std::string_view control, Screen::Handler h) {
    for (auto& [name, existing] : list) {
        if (name == control) {
            // A control has one handler per list, and binding again replaces it.
            existing = std::move(h);
            return;
        }
    }
    list.emplace_back(std::string(control), std::move(h));
}

// The lookup is made only for its exception: a misspelt name fails at binding instead of leaving a
// handler that no control can reach.
void Screen::onClick(std::string_view control, Handler h) {
    (void)this->control(control);
    bind(clicks_, control, std::move(h));
}

void Screen::onMouseMove(std::string_view control, Handler h) {
    (void)this->control(control);
    bind(moves_, control, std::move(h));
}

void Screen::onTimer(std::string_view name, Handler h) {
    timer(name).handler = std::move(h);
}

} // namespace velmora
