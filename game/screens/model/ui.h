#pragma once

#include "screen.h"
#include "time.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class TextMetrics;
class TraceSink;

// Thrown by Ui::end() to stop the running handler at once; caught where the event started.
struct ProgramEnded {};

enum class Key { Backspace, Delete, Left, Right, Home, End };

inline constexpr int kCanvasWidth = 1024;
inline constexpr int kCanvasHeight = 768;
// How long the pointer must rest on a control before its tooltip shows.
inline constexpr Millis kTooltipDelay = 500;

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

    // Runs f as one event from outside: ends, errors and discarded screens are dealt with here.
    void dispatch(const std::function<void()>& f);

    // Input, in canvas pixels.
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
    // Errors that escaped a handler; tests expect none.
    const std::vector<std::string>& escapedErrors() const { return escapedErrors_; }

    // Used by screens.
    TextMetrics& metrics() { return metrics_; }
    void trace(std::string_view verb, std::string_view args);
    void noteVisibleChange(const Screen& s);
    std::uint64_t nextTimerOrder() { return ++timerOrder_; }

  private:
    struct Due {
        Screen* screen = nullptr;
        std::size_t index = 0;
    };
    std::optional<Due> nextTimer(Millis limit) const;
    void fire(const Due& due);
    void removeFromStack(Screen* s);
    // Runs one edit of the focused text box: its text, caret and most characters.
    void editFocusedBox(const std::function<void(std::u32string&, int&, int)>& edit);
    Screen* visibleScreenAt(int x, int y) const;

    const Clock& clock_;
    TextMetrics& metrics_;
    TraceSink* trace_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, std::unique_ptr<Screen>, std::less<>> loaded_;
    std::vector<std::unique_ptr<Screen>> discarded_; // unloaded during the current event
    std::map<const Screen*, bool> enabled_;
    std::vector<Screen*> stack_;
    Millis now_ = 0;
    bool ended_ = false;
    bool coalescing_ = false;
    int depth_ = 0;
    std::uint64_t timerOrder_ = 0;
    std::uint64_t revision_ = 0;
    std::vector<std::string> escapedErrors_;

    // Hover and tooltip.
    std::string hoverScreen_, hoverControl_;
    Millis restingSince_ = 0;
    int hoverX_ = 0, hoverY_ = 0;
    enum class TipState { Waiting, Shown, Dismissed };
    TipState tip_ = TipState::Waiting;

    // Keyboard focus.
    std::string focusScreen_, focusControl_;
};

} // namespace velmora
