// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the file checks read the numbers and tags of a header from untrusted bytes. Nothing here
// reads outside the span, however short the file is.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora::sdl {

// The byte at `at`, 0 past the end.
inline std::uint8_t byteAt(std::span<const std::byte> bytes, std::size_t at) {
    return at < bytes.size() ? std::to_integer<std::uint8_t>(bytes[at]) : 0;
}

// Whether the bytes from `at` are those of `text` (a tag or a signature); false when the file
// ends first.
inline bool matchesAt(std::span<const std::byte> bytes, std::size_t at, std::string_view text) {
    if (at > bytes.size() || bytes.size() - at < text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (byteAt(bytes, at + i) != static_cast<unsigned char>(text[i])) {
            return false;
        }
    }
    return true;
}

// Reads the fields of a header one after another from `at`. A field that runs past the end reads
// as 0 and leaves the reader short, as does every field after it, so a header can be read whole
// and its length checked once.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::byte> bytes, std::size_t at = 0)
        : bytes_(bytes), at_(at) {}

    std::uint8_t u8() { return static_cast<std::uint8_t>(read(1, Order::Little)); }
    std::uint16_t le16() { return static_cast<std::uint16_t>(read(2, Order::Little)); }
    std::uint16_t be16() { return static_cast<std::uint16_t>(read(2, Order::Big)); }
    std::uint32_t le32() { return read(4, Order::Little); }
    std::uint32_t be32() { return read(4, Order::Big); }

    // Passes over fields the check does not need.
    void skip(std::size_t n) { take(n); }

    // Every field so far lay inside the bytes.
    bool whole() const { return whole_; }

  private:
    enum class Order { Little, Big };

    // Moves on by n bytes; false, from then on, when they are not all there.
    bool take(std::size_t n) {
        whole_ = whole_ && at_ <= bytes_.size() && bytes_.size() - at_ >= n;
        if (whole_) {
            at_ += n;
        }
        return whole_;
    }

    std::uint32_t read(std::size_t n, Order order) {
        const std::size_t start = at_;
        if (!take(n)) {
            return 0;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t k = order == Order::Big ? i : n - 1 - i;
            value = (value << 8) | byteAt(bytes_, start + k);
        }
        return value;
    }

    std::span<const std::byte> bytes_;
    std::size_t at_;
    bool whole_ = true;
};

} // namespace velmora::sdl
