// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/mixer_library.h"

namespace velmora::sdl {

const MixerLibrary* mixerLibrary(std::string* problem) {
    static const MixerLoad loaded = loadMixerLibrary();
    if (!loaded.ok && problem != nullptr) {
        *problem = loaded.problem;
    }
    return loaded.ok ? &loaded.functions : nullptr;
}

} // namespace velmora::sdl
