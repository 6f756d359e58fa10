#pragma once

#include "gobject_ptr.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace glyfotest {

// A picture read the careful way: only a regular file (never waiting on a FIFO or reading a
// device), at most max_bytes of it, and decoded only when the size its header gives is at most
// max_side each way. Null with `problem` set otherwise.
GObjectPtr<GdkPixbuf> load_checked_image(const std::filesystem::path& file, std::size_t max_bytes,
                                         int max_side, std::string& problem);

} // namespace glyfotest
