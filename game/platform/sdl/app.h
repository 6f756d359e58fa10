// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game.h"
#include "platform/sdl/files/assets.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/render/fonts.h"
#include "platform/sdl/render/renderer.h"
#include "platform/sdl/system/cursors.h"
#include "platform/sdl/system/services.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora::sdl {

// Initialises SDL (video, and audio when it can) and the image loader; shuts them down again.
class SdlSession {
  public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

  private:
    bool ok_ = false;
    std::string error_;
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
    // as the window's renderer is. Null, with a one-line reason, when no window can be opened.
    static std::unique_ptr<FrontEnd> create(const std::function<void(Game&)>& start,
                                            std::string& error);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    Game& game() { return *game_; }
    const SteadyClock& clock() const { return clock_; }

    // The loop, until the program ends (app_loop_*.cpp: the desktop's own loop, or the
    // browser's).
    void run();
    // Called once, right after the first frame is presented.
    void onFirstFrame(std::function<void()> f) { firstFrame_ = std::move(f); }

  private:
    friend class Loop; // the browser's loop (app_loop_web.cpp)

    bool init(const std::function<void(Game&)>& start, std::string& error);
    void handle(const SDL_Event& e);
    void relayout();
    void toggleFullscreen();
    void present();
    // The sound device and the pointers, started once the first frame is out (opening the device
    // takes a tenth of a second on some systems, and the pointers are read and decoded from six
    // files) and before the first input can want a cue or leave the arrow. Later calls do nothing.
    void startServices();
    // Makes the window's renderer with makeRenderer and the first frame in memory, side by side
    // where the platform has threads.
    void prepareFirstFrame(int w, int h, const std::function<void()>& makeRenderer);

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
    std::unique_ptr<Renderer> painter_;
    std::unique_ptr<Cursors> cursors_;
    std::unique_ptr<Game> game_;

    bool dirty_ = true;
    std::optional<std::uint64_t> drawnRevision_;
    bool firstFramePending_ = true;
    bool servicesStarted_ = false;
    std::function<void()> firstFrame_;
    int mouseX_ = -1;
    int mouseY_ = -1;
};

} // namespace velmora::sdl
