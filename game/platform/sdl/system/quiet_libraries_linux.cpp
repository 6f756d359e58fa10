// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/quiet_libraries.h"

#include <dlfcn.h>
#include <unistd.h>

#include <SDL.h>

#include <cstring>
#include <string_view>

namespace velmora::sdl {

namespace {

// snd_lib_error_handler_t: the file, line, function, error number and a printf format.
using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaHandler = int (*)(AlsaHandler);

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

// XIOErrorHandler, with the Display left opaque.
using IoHandler = int (*)(void*);
using SetIoHandler = IoHandler (*)(IoHandler);

int lostDisplay(void*) {
    // Nothing of Xlib may be called any more, nor anything that allocates: one write, then out.
    // So not report(), which builds its line in memory; the line has no outside text to escape.
    constexpr char kLine[] = "velmora: lost the connection to the display\n";
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, kLine, sizeof kLine - 1);
    ::_exit(1);
}

} // namespace

void silenceAlsaErrors() {
    // Opened (and kept open) here so that SDL's own dlopen of the library finds this instance
    // with the handler set. Without ALSA there is nothing to silence.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) {
        return;
    }
    if (auto set = reinterpret_cast<SetAlsaHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(dropAlsaError);
    }
}

void endQuietlyWhenDisplayIsLost() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "x11") {
        return;
    }
    // SDL has loaded Xlib already; RTLD_NOLOAD takes that very instance and never loads another.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (xlib == nullptr) {
        return;
    }
    if (auto set = reinterpret_cast<SetIoHandler>(dlsym(xlib, "XSetIOErrorHandler"))) {
        set(lostDisplay);
    }
}

} // namespace velmora::sdl
