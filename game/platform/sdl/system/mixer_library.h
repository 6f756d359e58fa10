// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL_mixer.h>

#include <string>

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

// The library, loaded on the first call; null, with the reason, when it cannot be.
const MixerLibrary* mixerLibrary(std::string* problem = nullptr);

// How each platform gets it: loaded by name on Linux (mixer_library_linux.cpp), linked where it
// ships inside the program, on Windows and in the browser (mixer_library_linked.cpp).
struct MixerLoad {
    MixerLibrary functions;
    std::string problem;
    bool ok = false;
};
MixerLoad loadMixerLibrary();

} // namespace velmora::sdl
