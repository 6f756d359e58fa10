// SPDX-License-Identifier: GPL-3.0-or-later
// Word wrap on any text and any width: it ends, and no line it makes is wider than the width
// unless it is a single letter. Spaces at either end are not counted: the text's leading spaces
// indent its first line and its trailing ones stay on the last, by design.

#include "platform/sdl/render/word_wrap.h"
#include "screens/model/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    if (size < 1) {
        return 0;
    }
    const int width = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    // Every letter 7 pixels wide, as a fixed-pitch face would be.
    const auto measure = [](std::string_view line) {
        return static_cast<int>(utf8::length(line)) * 7;
    };
    for (std::string_view line : sdl::wrapWords(text, width, measure)) {
        while (!line.empty() && line.back() == ' ') {
            line.remove_suffix(1);
        }
        while (!line.empty() && line.front() == ' ') {
            line.remove_prefix(1);
        }
        if (measure(line) > width && utf8::length(line) > 1) {
            std::abort();
        }
    }
    return 0;
}
