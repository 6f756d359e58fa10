// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/mixer_library.h"

#include <SDL_loadso.h>

namespace velmora::sdl {

namespace {

// The first function that is not there names the problem.
template <class F> void find(void* library, const char* name, F& slot, std::string& problem) {
    slot = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    if (slot == nullptr && problem.empty()) {
        problem = SDL_GetError();
    }
}

} // namespace

CheckedValue<MixerLibrary> loadMixerLibrary() {
    CheckedValue<MixerLibrary> out;
    // Kept loaded for the life of the program: the sound device's thread runs its code.
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (library == nullptr) {
        out.problem = SDL_GetError();
        return out;
    }
    MixerLibrary& f = out.value;
    std::string& p = out.problem;
    find(library, "Mix_OpenAudio", f.openAudio, p);
    find(library, "Mix_AllocateChannels", f.allocateChannels, p);
    find(library, "Mix_HaltChannel", f.haltChannel, p);
    find(library, "Mix_CloseAudio", f.closeAudio, p);
    find(library, "Mix_LoadWAV_RW", f.loadWavRw, p);
    find(library, "Mix_PlayChannelTimed", f.playChannelTimed, p);
    find(library, "Mix_FreeChunk", f.freeChunk, p);
    find(library, "Mix_Playing", f.playing, p);
    return out;
}

} // namespace velmora::sdl
