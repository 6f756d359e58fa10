// SPDX-License-Identifier: GPL-3.0-or-later
// The UTF-8 decoder, on any bytes (typed and pasted text arrive as UTF-8): what it decodes
// encodes back to text that decodes to the same code points.

#include "screens/model/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::u32string code = utf8::decode(text);
    if (code.size() > size || utf8::length(text) != code.size()) {
        std::abort();
    }
    const std::string again = utf8::encode(code);
    if (utf8::decode(again) != code) {
        std::abort();
    }
    return 0;
}
