// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/model/hover.h"
#include "screens/model/screen.h"
#include "screens/model/text_edit.h"
#include "screens/model/time.h"
#include "screens/model/timer_queue.h"
#include "screens/model/trace.h"
#include "screens/model/ui_click_through.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class TextMetrics;

// Thrown by Ui::end() to stop the running handler at once; caught where the event started.
struct ProgramEnded {};

inline constexpr int kCanvasWidth = 1024;
inline constexpr int kCanvasHeight = 768;

// The screen manager: which screens are loaded, their stack, their timers, and where input goes.
// All screens live on one 1024x768 canvas, each centred on it.
class Ui {
  public:
    using Factory = std::function<std::unique_ptr<Screen>()>;

    Ui(const Clock& clock, TextMetrics& metrics, TraceSink* trace);
    ~Ui();
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    void registerScreen(std::string name, Factory make);

    // Screen operations.
    Screen& load(std::string_view name);
    Screen& show(std::string_view name);
    void hide(std::string_view name);
    void unload(std::string_view name);
    bool isLoaded(std::string_view name) const;
    bool isVisible(std::string_view name) const; // never loads
    void enable(std::string_view name);
    void disable(std::string_view name);
    bool isEnabled(std::string_view name) const;
    Screen* find(std::string_view name) const; // the loaded screen, or null
    [[noreturn]] void end();
    bool ended() const { return ended_; }

    // The visible screens, bottom to top.
    const std::vector<Screen*>& stack() const { return stack_; }
    std::vector<std::string> stackNames() const;
    Box screenBox(const Screen& s) const;

    // Time. now() is the time of the event being handled: a timer handler sees its own due time.
    Millis now() const { return now_; }
    // Fires, in time order, every tick due by the clock; then shows a tooltip that became due.
    void runDue();
    // The earliest moment something is due: a timer tick or a tooltip.
    std::optional<Millis> nextDeadline() const;
    // The real loop fires a timer that is more than one interval late only once.
    void setCoalescing(bool on) { coalescing_ = on; }
    TimerQueue& timers() { return timers_; }

    // Runs f as one event from outside: ends, errors and discarded screens are dealt with here.
    void dispatch(const std::function<void()>& f);
    // Failures that escaped a handler. Tests listen to them; the front end reports each as one
    // line.
    std::uint64_t escapedErrorCount() const { return escapedErrors_; }
    void onEscapedError(std::function<void(const std::string&)> listener) {
        errorListener_ = std::move(listener);
    }

    // Input, in canvas pixels. A click is a press and a release over the same control. A press
    // at the resting pointer soon after a click clicks only on the screen that click went to
    // (ui_click_through.h).
    void press(int x, int y);
    void release(int x, int y);
    void click(int x, int y);
    void mouseMove(int x, int y);
    void textInput(std::string_view utf8);
    void key(Key k);

    struct Hit {
        Screen* screen = nullptr;
        const Control* control = nullptr;
    };
    Hit hitTest(int x, int y) const;
    Pointer pointerAt(int x, int y) const;

    struct Tooltip {
        std::string text;
        int x = 0, y = 0; // where the pointer rested
    };
    std::optional<Tooltip> tooltip() const;
    // The text box that takes typed text, if any.
    const Control* focusedTextBox() const;
    const Screen* focusedScreen() const;

    // Bumped by every change that can be seen: the front end redraws only when it moved.
    std::uint64_t revision() const { return revision_; }

    // Used by screens.
    TextMetrics& metrics() { return metrics_; }
    const Trace& trace() const { return trace_; }
    void noteVisibleChange(const Screen& s);

  private:
    void fire(const TimerQueue::Due& due);
    // A handler runs or a control changes outside one: resting watches look again.
    void noteActivity(Millis at);
    void dispatchAt(Millis at, const std::function<void()>& f);
    void removeFromStack(Screen* s);
    Screen* visibleScreenAt(int x, int y) const;
    void clickOn(const Hit& hit);
    // Runs one edit of the focused text box: its text, caret and most characters.
    void editFocusedBox(const std::function<void(std::u32string&, int&, const Control&)>& edit);

    const Clock& clock_;
    TextMetrics& metrics_;
    Millis now_ = 0;
    Trace trace_;
    std::map<std::string, Factory, std::less<>> factories_;
    LoadedScreens loaded_;
    std::vector<std::unique_ptr<Screen>> discarded_; // unloaded during the current event
    std::vector<Screen*> stack_;
    TimerQueue timers_;
    bool ended_ = false;
    bool coalescing_ = false;
    int depth_ = 0;
    std::uint64_t revision_ = 0;
    std::uint64_t activity_ = 0; // handlers run and changes made outside them
    std::uint64_t escapedErrors_ = 0;
    std::function<void(const std::string&)> errorListener_;

    Hover hover_;
    // Where the last press went: a release over the same control clicks it.
    std::string pressScreen_, pressControl_;
    bool pressed_ = false;
    ClickThrough clickThrough_;
    // Keyboard focus.
    std::string focusScreen_, focusControl_;
};

} // namespace velmora
