// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/services.h"

#include "platform/sdl/files/checked_file.h"
#include "platform/sdl/files/wave_check.h"
#include "platform/sdl/system/fullscreen.h"
#include "platform/sdl/system/mixer_library.h"
#include "platform/sdl/system/quiet_libraries.h"
#include "platform/sdl/system/report.h"
#include "screens/model/ui.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

namespace velmora::sdl {

void ChunkFree::operator()(Mix_Chunk* chunk) const {
    if (chunk != nullptr) {
        if (const CheckedValue<MixerLibrary>& mixer = mixerLibrary(); mixer.ok()) {
            mixer.value.freeChunk(chunk);
        }
    }
}

SdlAudio::SdlAudio(Assets& assets) : assets_(assets) {}

void SdlAudio::open() {
    if (tried_) {
        return;
    }
    tried_ = true;
    silenceAlsaErrors();
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        report(std::string("no sound (") + SDL_GetError() + ")");
        return;
    }
    const CheckedValue<MixerLibrary>& mixer = mixerLibrary();
    if (!mixer.ok()) {
        report("no sound (SDL_mixer: " + mixer.problem + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    if (mixer.value.openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        report(std::string("no sound (") + Mix_GetError() + ")");
        // Left running, the subsystem keeps a thread that looks for new devices every second.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mixer.value.allocateChannels(1);
    mixer_ = &mixer.value;
}

SdlAudio::~SdlAudio() {
    if (mixer_ != nullptr) {
        mixer_->haltChannel(-1);
        current_.reset();
        mixer_->closeAudio();
    }
}

bool SdlAudio::play(const std::string& path) {
    open();
    // No device, a missing file or a bad one: silence, and the game goes on as if it played.
    if (mixer_ == nullptr) {
        return true;
    }
    // Read whole, but only a regular file of a sound's size whose header promises a short cue:
    // the mixer converts the whole cue to the device's format in memory.
    const CheckedRead file = readChecked(assets_.file(path), FileKind::Sound);
    std::string problem = file.problem;
    if (file.ok()) {
        problem = readWaveHeader(file.bytes).problem;
    }
    ChunkPtr next;
    if (problem.empty()) {
        // Decoded by content, not by name: the cue files are RIFF WAVE under a .dat extension.
        // The chunk keeps its own converted copy, so the bytes may go afterwards.
        next.reset(mixer_->loadWavRw(
            SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())), 1));
        if (!next) {
            problem = std::string("cannot be decoded: ") + Mix_GetError();
        }
    }
    // The playing cue stops first, and only a stopped chunk is freed.
    mixer_->haltChannel(0);
    current_.reset();
    if (!next) {
        assets_.report(path, problem);
        return true;
    }
    if (mixer_->playChannelTimed(0, next.get(), 0, -1) < 0) {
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
#ifdef SIGXFSZ
    // Past the file-size limit (ulimit -f) a write then fails as on a full disk, said once below,
    // instead of the signal ending the game without a word.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    OpenedFile opened = openForAppend(path);
    std::FILE* f = opened.ok() ? fdopen(opened.fd.get(), "a") : nullptr;
    if (f == nullptr) {
        report(std::string("cannot write the trace to ") + path + " (" +
               (opened.ok() ? std::strerror(errno) : opened.problem) + ")");
        return nullptr;
    }
    opened.fd.release(); // the stream owns it now
    return std::make_unique<FileTrace>(f, path);
}

void FileTrace::write(const std::string& line) {
    if (failed_) {
        return;
    }
    std::fputs(line.c_str(), file_.get());
    std::fputc('\n', file_.get());
    // Flushed per line, so a test or a crash report sees everything up to the last effect.
    if (std::fflush(file_.get()) != 0 || std::ferror(file_.get()) != 0) {
        // Said once; the game goes on without its trace rather than losing lines silently.
        failed_ = true;
        report("cannot write the trace to " + path_ + " (" + std::strerror(errno) +
               "); no more trace lines");
    }
}

} // namespace velmora::sdl
