#include "platform/sdl/system/mixer_library.h"

#include <SDL_loadso.h>

namespace velmora::sdl {

namespace {

struct Loaded {
    MixerLibrary functions;
    std::string problem;
    bool ok = false;
};

// Linked as usual where it ships inside the program: Windows and the browser.
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
Loaded load() {
    Loaded out;
    out.functions =
        MixerLibrary{&Mix_OpenAudio,  &Mix_AllocateChannels, &Mix_HaltChannel, &Mix_CloseAudio,
                     &Mix_LoadWAV_RW, &Mix_PlayChannelTimed, &Mix_FreeChunk,   &Mix_Playing};
    out.ok = true;
    return out;
}
#else
template <class F> bool find(void* library, const char* name, F& slot, std::string& problem) {
    slot = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    if (slot == nullptr && problem.empty()) {
        problem = SDL_GetError();
    }
    return slot != nullptr;
}

Loaded load() {
    Loaded out;
    // Kept loaded for the life of the program: the sound device's thread runs its code.
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (library == nullptr) {
        out.problem = SDL_GetError();
        return out;
    }
    MixerLibrary& f = out.functions;
    std::string& p = out.problem;
    out.ok = find(library, "Mix_OpenAudio", f.openAudio, p) &
             find(library, "Mix_AllocateChannels", f.allocateChannels, p) &
             find(library, "Mix_HaltChannel", f.haltChannel, p) &
             find(library, "Mix_CloseAudio", f.closeAudio, p) &
             find(library, "Mix_LoadWAV_RW", f.loadWavRw, p) &
             find(library, "Mix_PlayChannelTimed", f.playChannelTimed, p) &
             find(library, "Mix_FreeChunk", f.freeChunk, p) &
             find(library, "Mix_Playing", f.playing, p);
    return out;
}
#endif

} // namespace

const MixerLibrary* mixerLibrary(std::string* problem) {
    static const Loaded loaded = load();
    if (!loaded.ok && problem != nullptr) {
        *problem = loaded.problem;
    }
    return loaded.ok ? &loaded.functions : nullptr;
}

} // namespace velmora::sdl
