#include "platform/sdl/services.h"

#include "platform/sdl/fullscreen.h"
#include "screens/model/ui.h"

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

namespace velmora::sdl {

SdlAudio::SdlAudio(Assets& assets) : assets_(assets) {}

void SdlAudio::open() {
    if (tried_) {
        return;
    }
    tried_ = true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "velmora: no sound (%s)\n", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        std::fprintf(stderr, "velmora: no sound (%s)\n", Mix_GetError());
        // Left running, the subsystem keeps a thread that looks for new devices every second.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(1);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        current_.reset();
        Mix_CloseAudio();
    }
}

bool SdlAudio::play(const std::string& path) {
    open();
    // No device, a missing file or a bad one: silence, and the game goes on as if it played.
    if (!open_) {
        return true;
    }
    const auto file = assets_.file(path);
    // Loaded by content, not by name: the cue files are RIFF WAVE under a .dat extension.
    ChunkPtr next(Mix_LoadWAV_RW(SDL_RWFromFile(utf8Path(file).c_str(), "rb"), 1));
    // The playing cue stops first, and only a stopped chunk is freed.
    Mix_HaltChannel(0);
    current_.reset();
    if (!next) {
        assets_.reportMissing(path, Mix_GetError());
        return true;
    }
    if (Mix_PlayChannel(0, next.get(), 0) < 0) {
        return true;
    }
    current_ = std::move(next);
    return true;
}

void SdlMessageBox::show(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(0, title.c_str(), text.c_str(), owner_) != 0) {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    }
}

bool SdlDisplay::readModeTemplate(DisplayMode& mode) {
    SDL_DisplayMode first{};
    const int display = window_ != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    if (SDL_GetDisplayMode(display, 0, &first) != 0) {
        return false;
    }
    mode.fields = 0;
    mode.width = first.w;
    mode.height = first.h;
    mode.bitsPerPel = static_cast<std::int32_t>(SDL_BITSPERPIXEL(first.format));
    mode.frequency = first.refresh_rate;
    return true;
}

int SdlDisplay::change(const DisplayMode& mode, int flags) {
    constexpr int kSuccessful = 0;
    constexpr int kFailed = -1;
    constexpr int kBadMode = -2;
    constexpr int kApplyOnly = 4;
    // The canvas is what is 1024x768: any other size is a mode we cannot give.
    if (mode.width != kCanvasWidth || mode.height != kCanvasHeight) {
        return kBadMode;
    }
    if ((flags & kApplyOnly) != 0) {
        if (window_ == nullptr) {
            return kFailed;
        }
        // Success only when the window really went full screen; a refusal leaves it a window.
        const bool full = enterDesktopFullscreen(window_);
        if (relayout_) {
            relayout_();
        }
        return full ? kSuccessful : kFailed;
    }
    // "Store it in the settings": nothing of the desktop is stored or changed.
    return kSuccessful;
}

void SdlDisplay::announce(std::int32_t, std::int32_t) {
    if (relayout_) {
        relayout_();
    }
}

double SystemRandom::draw() {
    const auto ns = std::chrono::steady_clock::now().time_since_epoch().count();
    std::mt19937_64 engine(static_cast<std::uint64_t>(ns) ^ (++counter_ * 0x9E3779B97F4A7C15ULL));
    // 53 random bits: exactly representable, never 1.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

std::unique_ptr<FileTrace> FileTrace::open(const char* path) {
    if (path == nullptr || *path == '\0') {
        return nullptr;
    }
    std::FILE* f = std::fopen(path, "a");
    if (f == nullptr) {
        std::fprintf(stderr, "velmora: cannot write the trace to %s\n", path);
        return nullptr;
    }
    return std::make_unique<FileTrace>(f);
}

void FileTrace::write(const std::string& line) {
    std::fputs(line.c_str(), file_.get());
    std::fputc('\n', file_.get());
    // Flushed per line, so a test or a crash report sees everything up to the last effect.
    std::fflush(file_.get());
}

} // namespace velmora::sdl
