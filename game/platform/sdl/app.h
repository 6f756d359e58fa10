// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game.h"
#include "platform/sdl/files/assets.h"
#include "platform/sdl/files/checked.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/render/fonts.h"
#include "platform/sdl/render/renderer.h"
#include "platform/sdl/system/cursors.h"
#include "platform/sdl/system/services.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace velmora::sdl {

// A text box's editing keys, with the SDL key of each. The page's touch keyboard sends a key's
// place in this list (editingKeys in dist/web/velmora-page.js).
inline constexpr std::array<std::pair<SDL_Keycode, Key>, 6> kEditingKeys{{
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
}};

// Initialises SDL (video, and audio when it can) and the image loader; shuts them down again.
class SdlSession {
    struct Token {
        explicit Token() = default;
    };

  public:
    explicit SdlSession(Token) {}
    // The session, or why no window can be opened.
    static CheckedValue<std::unique_ptr<SdlSession>> open();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

  private:
    bool imagesStarted_ = false;
};

// The whole front end: the window, its canvas, the platform services and the game, and the loop
// that sleeps until input or the next timer deadline.
class FrontEnd {
    struct Token {
        explicit Token() = default;
    };

  public:
    explicit FrontEnd(Token) {}
    // Opens the window and starts the game with start, so that its first frame is ready as soon
    // as the window's renderer is; or says why no window can be opened.
    static CheckedValue<std::unique_ptr<FrontEnd>> create(const std::function<void(Game&)>& start);
    ~FrontEnd() { shutDown(); }
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    Game& game() { return *game_; }
    const SteadyClock& clock() const { return clock_; }

    // The loop, until the program ends (app_loop_*.cpp: the desktop's own loop, or the
    // browser's).
    void run();
    // Called once, right after the first frame is presented.
    void onFirstFrame(std::function<void()> f) { firstFrame_ = std::move(f); }

    // What a loop does with the front end, in this order: each event as it comes, then once
    // they are handled, the frame and the pointer, then a sleep until the next deadline.
    void handle(const SDL_Event& e);
    // Draws what changed (the first frame calls the first-frame hook), starts the sound and the
    // pointers once the first frame is out unless they wait for startServices, and shows the
    // pointer for where it is. False, showing nothing, once the game has ended.
    bool afterEvents();
    // How long until the next timer is due (zero or less when it is late); none with nothing due.
    std::optional<SteadyClock::Base::duration> untilNextDeadline() const;
    // The sound device and the pointers, started once the first frame is out (opening the device
    // takes a tenth of a second on some systems, and the pointers are read and decoded from six
    // files) and before the first input can want a cue or leave the arrow. Later calls do nothing.
    void startServices();
    // The sound and pointers wait for startServices rather than start with the first frame: a
    // page fetches the files they read only once the first frame is shown.
    void holdServices() { servicesHeld_ = true; }
    // Ends the game for good: its screens go before the services they hold, and the sound stops
    // with its device. The rest goes with the front end.
    void shutDown();

  private:
    Checked init(const std::function<void(Game&)>& start);
    void relayout();
    void toggleFullscreen();
    void present();
    // Makes the window's renderer with makeRenderer and the first frame in memory, side by side
    // where the platform has threads.
    void prepareFirstFrame(int w, int h, const std::function<void()>& makeRenderer);

    // Gone in the reverse order of this list, each before what it uses; shutDown takes the game
    // and the sound first.
    std::unique_ptr<SdlSession> session_;
    std::unique_ptr<Assets> assets_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TtfMetrics> metrics_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlMessageBox> messages_;
    std::unique_ptr<SdlDisplay> display_;
    SystemOpener opener_;
    SystemRandom random_;
    std::unique_ptr<TraceSink> trace_;
    SteadyClock clock_;
    std::unique_ptr<Renderer> frameDrawer_; // draws the game's frames with renderer_
    std::unique_ptr<Cursors> cursors_;
    std::unique_ptr<Game> game_;

    bool dirty_ = true;
    std::optional<std::uint64_t> drawnRevision_;
    bool firstFramePending_ = true;
    bool servicesStarted_ = false;
    bool servicesHeld_ = false;
    std::function<void()> firstFrame_;
    int mouseX_ = -1;
    int mouseY_ = -1;
};

} // namespace velmora::sdl
