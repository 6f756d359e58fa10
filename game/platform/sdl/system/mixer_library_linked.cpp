// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/mixer_library.h"

namespace velmora::sdl {

// Linked as usual where it ships inside the program: Windows and the browser.
CheckedValue<MixerLibrary> loadMixerLibrary() {
    CheckedValue<MixerLibrary> out;
    out.value =
        MixerLibrary{&Mix_OpenAudio,  &Mix_AllocateChannels, &Mix_HaltChannel, &Mix_CloseAudio,
                     &Mix_LoadWAV_RW, &Mix_PlayChannelTimed, &Mix_FreeChunk,   &Mix_Playing};
    return out;
}

} // namespace velmora::sdl
