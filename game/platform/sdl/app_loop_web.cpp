// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/app.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velmora::sdl {

namespace {

// clang-format off
EM_JS(void, pageFirstFrame, (), {
    if (window.velmoraPage) {
        window.velmoraPage.firstFrame();
    }
});

EM_JS(void, pageEnded, (), {
    if (window.velmoraPage) {
        window.velmoraPage.ended();
    }
});

// The hidden text field that brings up a touch device's keyboard; focused only from within a
// touch, as browsers show the keyboard for a focus the player asked for.
EM_JS(void, pageKeyboard, (int wanted), {
    const field = document.getElementById('keyboard');
    if (!field) {
        return;
    }
    if (wanted) {
        field.focus({preventScroll : true});
    } else if (document.activeElement === field) {
        field.blur();
    }
});
// clang-format on

// Input that needs the rest of the data: pointer, keys, text, fingers. The window's own events
// (a new size, the pointer leaving) are taken at once.
bool waitsForData(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return true;
    default:
        return false;
    }
}

} // namespace

// The browser owns the loop: input is handled inside the page's own event handlers, as it comes
// (so a click may still ask for full screen or a new tab), and a timeout wakes the game at its
// next deadline. Nothing runs and nothing is drawn while nothing changes.
class BrowserLoop {
  public:
    explicit BrowserLoop(FrontEnd& fe) : fe_(fe) {}

    void start() {
        // Added after the renderer's own watch, so mouse points arrive in canvas pixels.
        SDL_AddEventWatch(&BrowserLoop::watch, this);
        settle();
    }

    // Text and editing keys from the page's field (a touch keyboard).
    void text(const char* utf8) {
        if (ended_) {
            return;
        }
        if (!dataIn_) {
            held_.emplace_back(std::string(utf8));
            return;
        }
        fe_.game().ui().textInput(utf8);
        afterInput();
    }

    void key(Key k) {
        if (ended_) {
            return;
        }
        if (!dataIn_) {
            held_.emplace_back(k);
            return;
        }
        fe_.game().ui().key(k);
        afterInput();
    }

    // The rest of the data is in: the sound and pointers start (the first frame is out by now),
    // and what the player did meanwhile is taken in the order it came.
    void dataIn() {
        dataIn_ = true;
        if (ended_) {
            return;
        }
        fe_.startServices();
        std::vector<Held> held;
        held.swap(held_);
        for (const Held& h : held) {
            if (const auto* e = std::get_if<SDL_Event>(&h)) {
                arrived(*e);
            } else if (const auto* typed = std::get_if<std::string>(&h)) {
                text(typed->c_str());
            } else {
                key(std::get<Key>(h));
            }
        }
        afterInput();
    }

  private:
    static int watch(void* self, SDL_Event* e) {
        static_cast<BrowserLoop*>(self)->arrived(*e);
        return 0;
    }

    void arrived(const SDL_Event& e) {
        if (ended_) {
            return;
        }
        if (!dataIn_ && waitsForData(e)) {
            held_.emplace_back(e);
            return;
        }
        if (e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEBUTTONDOWN) {
            touched_ = e.button.which == SDL_TOUCH_MOUSEID;
        }
        // An event raised while one is handled (a full-screen change, say) waits its turn.
        deferred_.push_back(e);
        if (handling_) {
            return;
        }
        handling_ = true;
        for (std::size_t i = 0; i < deferred_.size() && !fe_.game().ui().ended(); ++i) {
            const SDL_Event next = deferred_[i]; // handling may add to the list
            deliver(next);
        }
        deferred_.clear();
        handling_ = false;
        afterInput();
    }

    // A finger's press waits for its release: a tap is a click (press and release on the same
    // spot), while a finger held still lets the control's tooltip show, as a resting pointer
    // does, and lifting it then clicks nothing.
    void deliver(const SDL_Event& e) {
        const bool finger = (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) &&
                            e.button.which == SDL_TOUCH_MOUSEID &&
                            e.button.button == SDL_BUTTON_LEFT;
        if (!finger) {
            fe_.handle(e);
            return;
        }
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            fingerDown_ = e;
            return;
        }
        if (fingerDown_ && !fe_.game().ui().tooltip()) {
            fe_.handle(*fingerDown_);
            fe_.handle(e);
        }
        fingerDown_.reset();
    }

    void afterInput() {
        fe_.game().ui().runDue();
        settle();
    }

    static void wake(void* self) {
        auto* loop = static_cast<BrowserLoop*>(self);
        loop->timeout_ = 0;
        if (!loop->dataIn_) {
            return; // the timers run on once the data is in
        }
        loop->afterInput();
    }

    // Draws what changed, then sleeps until the next deadline, or until input alone.
    void settle() {
        // Every event was handled as it came; the queue only keeps copies.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (!fe_.afterEvents()) {
            finish();
            return;
        }
        const bool typing = fe_.game().ui().focusedTextBox() != nullptr;
        if (typing != keyboard_ && (touched_ || !typing)) {
            keyboard_ = typing;
            pageKeyboard(typing ? 1 : 0);
        }

        if (timeout_ != 0) {
            emscripten_clear_timeout(timeout_);
            timeout_ = 0;
        }
        if (const auto remaining = fe_.untilNextDeadline()) {
            const double ms = std::chrono::duration<double, std::milli>(*remaining).count();
            timeout_ = emscripten_set_timeout(&BrowserLoop::wake, std::max(0.0, ms), this);
        }
    }

    void finish() {
        ended_ = true;
        if (timeout_ != 0) {
            emscripten_clear_timeout(timeout_);
            timeout_ = 0;
        }
        SDL_DelEventWatch(&BrowserLoop::watch, this);
        if (keyboard_) {
            pageKeyboard(0);
        }
        fe_.shutDown();
        pageEnded();
    }

    FrontEnd& fe_;
    std::vector<SDL_Event> deferred_;
    // Set once the page has unpacked the data the first screen does not read, which it fetches
    // only once the first frame is shown; until then the game holds the player's input (here),
    // its timers and its sound and pointers, which would read it.
    bool dataIn_ = false;
    using Held = std::variant<SDL_Event, std::string, Key>;
    std::vector<Held> held_; // input that came before the rest of the data, in order
    std::optional<SDL_Event> fingerDown_;
    bool handling_ = false;
    bool ended_ = false;
    bool touched_ = false;
    bool keyboard_ = false;
    long timeout_ = 0;
};

namespace {
BrowserLoop* page = nullptr; // the page's one game, for the text field's calls
} // namespace

void FrontEnd::prepareFirstFrame(int w, int h, const std::function<void()>& makeRenderer) {
    // No threads in a page that any static host can serve: one after the other.
    makeRenderer();
    frameDrawer_->prepare(game_->ui(), w, h);
}

void FrontEnd::run() {
    // The sound and pointers read files the page fetches once the first frame is shown.
    holdServices();
    onFirstFrame([before = std::move(firstFrame_)] {
        if (before) {
            before();
        }
        pageFirstFrame();
    });
    static BrowserLoop loop(*this);
    page = &loop;
    loop.start();
    // main returns to the browser, which calls back on input and at deadlines; the front end
    // stays alive as long as the page does.
    emscripten_exit_with_live_runtime();
}

} // namespace velmora::sdl

// Called by the page's hidden text field: what a touch keyboard typed, and its editing keys.
extern "C" {

EMSCRIPTEN_KEEPALIVE void velmora_web_text(const char* utf8) {
    if (velmora::sdl::page != nullptr && utf8 != nullptr) {
        velmora::sdl::page->text(utf8);
    }
}

// Called by the page once it has unpacked the rest of the game's data.
EMSCRIPTEN_KEEPALIVE void velmora_web_data_ready() {
    if (velmora::sdl::page != nullptr) {
        velmora::sdl::page->dataIn();
    }
}

// An editing key, by its place in kEditingKeys.
EMSCRIPTEN_KEEPALIVE void velmora_web_key(int code) {
    using velmora::sdl::kEditingKeys;
    if (velmora::sdl::page != nullptr && code >= 0 &&
        static_cast<std::size_t>(code) < kEditingKeys.size()) {
        velmora::sdl::page->key(kEditingKeys[static_cast<std::size_t>(code)].second);
    }
}
}
