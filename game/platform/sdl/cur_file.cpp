#include "platform/sdl/cur_file.h"

#include <cstdint>

namespace velmora::sdl {

namespace {

int u8(std::span<const std::byte> b, std::size_t at) {
    return std::to_integer<int>(b[at]);
}

int u16(std::span<const std::byte> b, std::size_t at) {
    return u8(b, at) | (u8(b, at + 1) << 8);
}

std::uint32_t u32(std::span<const std::byte> b, std::size_t at) {
    return static_cast<std::uint32_t>(u16(b, at)) |
           (static_cast<std::uint32_t>(u16(b, at + 2)) << 16);
}

} // namespace

std::optional<CurHeader> parseCurHeader(std::span<const std::byte> bytes) {
    // ICONDIR (6 bytes) then the first ICONDIRENTRY (16 bytes).
    constexpr std::size_t kDir = 6;
    constexpr std::size_t kEntry = 16;
    if (bytes.size() < kDir + kEntry) {
        return std::nullopt;
    }
    const int reserved = u16(bytes, 0);
    const int type = u16(bytes, 2);
    const int count = u16(bytes, 4);
    if (reserved != 0 || type != 2 || count < 1) {
        return std::nullopt;
    }
    CurHeader h;
    // A stored width or height of 0 means 256.
    h.width = u8(bytes, kDir) == 0 ? 256 : u8(bytes, kDir);
    h.height = u8(bytes, kDir + 1) == 0 ? 256 : u8(bytes, kDir + 1);
    h.hotX = u16(bytes, kDir + 4);
    h.hotY = u16(bytes, kDir + 6);
    const std::uint32_t size = u32(bytes, kDir + 8);
    const std::uint32_t offset = u32(bytes, kDir + 12);
    if (offset < kDir + kEntry * static_cast<std::uint32_t>(count) || offset > bytes.size() ||
        size > bytes.size() - offset) {
        return std::nullopt;
    }
    // A hot spot beyond the image would make SDL refuse the cursor; keep it on the last pixel.
    h.hotX = h.hotX < h.width ? h.hotX : h.width - 1;
    h.hotY = h.hotY < h.height ? h.hotY : h.height - 1;
    return h;
}

} // namespace velmora::sdl
