// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/quiet_libraries.h"

// Windows and the browser: neither ALSA nor Xlib exists there, so there is nothing to quieten.
namespace velmora::sdl {
void silenceAlsaErrors() {}
void endQuietlyWhenDisplayIsLost() {}
} // namespace velmora::sdl
