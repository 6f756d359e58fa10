// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Owning handles for fontconfig, which only the Linux build uses.

#include "platform/sdl/handles.h"

#include <fontconfig/fontconfig.h>

namespace velmora::sdl {

using FcPatternPtr = std::unique_ptr<FcPattern, Deleter<FcPatternDestroy>>;
using FcConfigPtr = std::unique_ptr<FcConfig, Deleter<FcConfigDestroy>>;

} // namespace velmora::sdl
