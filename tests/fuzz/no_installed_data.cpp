// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets read bytes they are given, never an installed game's data: the data folder
// lookup they link (through the asset paths) finds no installed folder, without the host's
// services behind it.

#include "platform/sdl/system/host.h"

namespace velmora::sdl {

std::vector<std::filesystem::path> installedDataDirs() {
    return {};
}

} // namespace velmora::sdl
