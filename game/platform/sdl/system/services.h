// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real platform services behind the core's interfaces.

#include "platform/platform.h"
#include "platform/sdl/files/assets.h"
#include "platform/sdl/handles.h"
#include "screens/model/time.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace velmora::sdl {

struct MixerLibrary;

// Milliseconds since the program started, from the monotonic clock.
class SteadyClock final : public Clock {
  public:
    using Base = std::chrono::steady_clock;
    SteadyClock() : start_(Base::now()) {}
    Millis now() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Base::now() - start_).count();
    }
    Base::time_point start() const { return start_; }

  private:
    Base::time_point start_;
};

// Cues through SDL_mixer, every one on channel 0 so that a new cue halts the one playing.
class SdlAudio final : public Audio {
  public:
    explicit SdlAudio(Assets& assets);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool play(const std::string& path) override;
    // Opens the audio device, once; the first cue does it if nobody did before.
    void open();
    bool deviceOpen() const { return mixer_ != nullptr; }

  private:
    Assets& assets_;
    bool tried_ = false;
    const MixerLibrary* mixer_ = nullptr; // set once the device is open
    ChunkPtr current_;
};

class SdlMessageBox final : public MessageBox {
  public:
    explicit SdlMessageBox(SDL_Window* owner) : owner_(owner) {}
    void show(const std::string& title, const std::string& text) override;

  private:
    SDL_Window* owner_;
};

// "Switching to 1024x768" is the game window in desktop fullscreen with the canvas scaled: the
// desktop's real mode is never touched and nothing is stored. A window system that does not give
// the window the whole display (an X server without a window manager) is a refusal.
class SdlDisplay final : public Display {
  public:
    SdlDisplay(SDL_Window* window, std::function<void()> relayout)
        : window_(window), relayout_(std::move(relayout)) {}
    bool readModeTemplate(DisplayMode& mode) override;
    int change(const DisplayMode& mode, int flags) override;
    void announce(std::int32_t depth, std::int32_t packedSize) override;

  private:
    SDL_Window* window_;
    std::function<void()> relayout_;
};

// Opens the game's web address with what the system offers, never through a shell and never
// waiting for it: xdg-open on Linux (opener_linux.cpp), the shell's document opening on Windows
// (opener_windows.cpp), a new tab that cannot reach back into the game's page in a browser
// (opener_web.cpp).
class SystemOpener final : public Opener {
  public:
    int open(const std::string& address) override;
};

// Uniform in [0, 1), reseeded from the clock before every draw.
class SystemRandom final : public RandomSource {
  public:
    double draw() override;

  private:
    std::uint64_t counter_ = 0;
};

// Appends each trace line to a file.
class FileTrace final : public TraceSink {
  public:
    // Null when the file cannot be opened.
    static std::unique_ptr<FileTrace> open(const char* path);
    // `name` is what a failure names.
    FileTrace(std::FILE* f, std::string name) : file_(f), path_(std::move(name)) {}
    void write(const std::string& line) override;
    bool failed() const { return failed_; }

  private:
    std::unique_ptr<std::FILE, Deleter<std::fclose>> file_;
    std::string path_;
    bool failed_ = false;
};

} // namespace velmora::sdl
