// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gobject_ptr.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace glyfotest {

// A picture read the careful way: only a regular file (never waiting on a FIFO or reading a
// device), at most maxBytes of it, and decoded only when the size its header gives is at most
// maxSide each way. Null with `problem` set otherwise.
GObjectPtr<GdkPixbuf> loadCheckedImage(const std::filesystem::path& file, std::size_t maxBytes,
                                       int maxSide, std::string& problem);

} // namespace glyfotest
