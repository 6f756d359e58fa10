// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/model/control.h"
#include "screens/model/time.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

class Ui;

struct TimerSetup {
    std::string name;
    Millis interval = 0;
    bool runningAtLoad = false;
    // A watch only reads the screens' controls: a tick after which nothing ran and nothing
    // changed would find what the last one found, so such ticks are skipped and wake nobody. The
    // ticks that do run keep the timer's grid.
    bool watch = false;
};

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    Box intersect(const Box& o) const;
};

// A window of fixed design size: its controls, its timers and its handlers. A concrete screen
// passes its design table to this constructor and binds its handlers there; loading a screen
// creates a fresh object, so every load starts from the design state.
class Screen {
  public:
    using Handler = std::function<void()>;

    Screen(Ui& ui, std::string name, int width, int height, std::string background,
           std::vector<Control> design, std::vector<TimerSetup> timers = {});
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    virtual void Form_Load() {}
    virtual void Form_Unload() {}

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& background() const { return background_; }
    Pointer pointer() const { return Pointer::Screen; }

    // Controls, by the names of the design table. An unknown name is a programming error.
    const std::vector<Control>& controls() const { return controls_; }
    const Control& control(std::string_view name) const;
    bool hasControl(std::string_view name) const;

    const std::string& text(std::string_view name) const;
    void setText(std::string_view name, std::string text);
    // Numeric labels hold their value as decimal text; these read and write it as a number.
    int number(std::string_view name) const;
    void setNumber(std::string_view name, int value);
    void addNumber(std::string_view name, int delta) { setNumber(name, number(name) + delta); }

    bool isVisible(std::string_view name) const;
    void setVisible(std::string_view name, bool visible);
    Rgb colour(std::string_view name) const;
    void setColour(std::string_view name, Rgb colour);
    void setFillVisible(std::string_view name, bool shown);
    void setBackColour(std::string_view name, Rgb colour);
    bool checked(std::string_view name) const;
    void setChecked(std::string_view name, bool checked);

    // Timers, by name. Starting a running timer keeps its countdown.
    void startTimer(std::string_view name);
    void stopTimer(std::string_view name);
    bool timerRunning(std::string_view name) const;

    // The control's rectangle in screen pixels, clipped to its containers.
    Box bounds(const Control& c) const;
    // Whether the control and every container it sits in are visible.
    bool effectivelyVisible(const Control& c) const;

    // A disabled screen stays visible in its place and ignores the mouse; its timers run on.
    bool enabled() const { return enabled_; }

    // Handler binding, done by a screen's constructor (or a module that owns part of a screen).
    void onClick(std::string_view control, Handler h);
    void onMouseMove(std::string_view control, Handler h);
    void onFormMouseMove(Handler h) { formMove_ = std::move(h); }
    void onTimer(std::string_view timer, Handler h);

    // The same for a screen's own member handlers, which may stay private:
    // onClick("kop", &boj::kop_Click).
    template <class S> void onClick(std::string_view control, void (S::*h)()) {
        onClick(control, member(h));
    }
    template <class S> void onMouseMove(std::string_view control, void (S::*h)()) {
        onMouseMove(control, member(h));
    }
    template <class S> void onFormMouseMove(void (S::*h)()) { onFormMouseMove(member(h)); }
    template <class S> void onTimer(std::string_view timer, void (S::*h)()) {
        onTimer(timer, member(h));
    }

    // The absolute position, in screen pixels, that the control's own x and y are measured from.
    std::pair<int, int> parentOffset(const Control& c) const;

  protected:
    Ui& ui() { return ui_; }

  private:
    // The screen manager's side: what Ui and its timer queue use to run a screen. Private, so a
    // screen writes its controls only through the setters above, which trace and redraw.
    friend class Ui;
    friend class TimerQueue;
    struct Timer {
        TimerSetup setup;
        Handler handler{};
        bool running = false;
        Millis due = 0;
        std::uint64_t order = 0;                 // when it was started: ties fire in this order
        std::optional<std::uint64_t> lookedAt{}; // a watch: the Ui's activity when it last ran
    };
    std::vector<Timer>& timers() { return timers_; }
    const Handler* clickHandler(std::string_view control) const;
    const Handler* moveHandler(std::string_view control) const;
    const Handler* formMoveHandler() const { return formMove_ ? &formMove_ : nullptr; }
    void stopAllTimers();
    void markDiscarded() { discarded_ = true; }
    void setEnabled(bool on) { enabled_ = on; }
    bool discarded() const { return discarded_; }
    // The text box's caret and text as typed: the manager edits them and traces the text.
    Control& editableControl(std::string_view name) { return mutableControl(name); }

    template <class S> Handler member(void (S::*h)()) {
        S* self = static_cast<S*>(this);
        return [self, h] { (self->*h)(); };
    }
    Control& mutableControl(std::string_view name);
    Timer& timer(std::string_view name);
    const Timer& timer(std::string_view name) const;
    void changed(std::string_view verb, const Control& c, const std::string& value);

    Ui& ui_;
    std::string name_;
    int width_;
    int height_;
    std::string background_;
    std::vector<Control> controls_;
    std::vector<Timer> timers_;
    std::vector<std::pair<std::string, Handler>> clicks_;
    std::vector<std::pair<std::string, Handler>> moves_;
    Handler formMove_;
    bool discarded_ = false;
    bool enabled_ = true;
};

} // namespace velmora
