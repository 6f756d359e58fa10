// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/mixer_library.h"

namespace velmora::sdl {

// Keeps the first load's result in a function-local static, so even a failure is never retried.
const CheckedValue<MixerLibrary>& mixerLibrary() {
    static const CheckedValue<MixerLibrary> loaded = loadMixerLibrary();
    return loaded;
}

} // namespace velmora::sdl
