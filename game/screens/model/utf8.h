// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace velmora::utf8 {

// Code points of a UTF-8 text; malformed bytes are dropped.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
// Number of code points.
std::size_t length(std::string_view text);

} // namespace velmora::utf8
