// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sdl/files/checked.h"

#include <SDL_mixer.h>

namespace velmora::sdl {

// SDL_mixer, loaded when the sound device is first opened rather than at start-up: it brings two
// dozen codec libraries with it, and the first frame should not wait while they are mapped.
struct MixerLibrary {
    int (*openAudio)(int frequency, Uint16 format, int channels, int chunkSize) = nullptr;
    int (*allocateChannels)(int channels) = nullptr;
    int (*haltChannel)(int channel) = nullptr;
    void (*closeAudio)() = nullptr;
    Mix_Chunk* (*loadWavRw)(SDL_RWops* source, int freeSource) = nullptr;
    int (*playChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
    void (*freeChunk)(Mix_Chunk* chunk) = nullptr;
    int (*playing)(int channel) = nullptr;
};

// The library, loaded on the first call, or why it cannot be.
const CheckedValue<MixerLibrary>& mixerLibrary();

// How each platform gets it: loaded by name on Linux (mixer_library_linux.cpp), linked where it
// ships inside the program, on Windows and in the browser (mixer_library_linked.cpp).
CheckedValue<MixerLibrary> loadMixerLibrary();

} // namespace velmora::sdl
