// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pictures, pointers and the icon, decoded only after their file and header have been checked.

#include "platform/sdl/files/assets.h"
#include "platform/sdl/files/checked.h"
#include "platform/sdl/files/cur_file.h"
#include "platform/sdl/files/image_limits.h"
#include "platform/sdl/handles.h"

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

namespace velmora::sdl {

// A surface exactly when ok().
struct LoadedImage : Checked {
    SurfacePtr surface;
    std::string warning; // a surface, but not the whole picture (a file cut short)
};

// A JPEG, GIF or PNG picture of at most maxSide pixels each way.
LoadedImage decodePicture(std::span<const std::byte> bytes, int maxSide = kMaxPictureSide);
LoadedImage loadPicture(const std::filesystem::path& file);

// An .ico or .cur file whose every image passes checkIconDirectory.
LoadedImage decodeIcon(std::span<const std::byte> bytes, IconType type);

// The window icon: icon/velmora.ico, else icon/velmora.png; null, said once, when neither serves.
SurfacePtr loadWindowIcon(Assets& assets);

} // namespace velmora::sdl
