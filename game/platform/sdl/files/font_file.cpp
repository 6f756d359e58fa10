// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/files/font_file.h"

#include <cstdint>
#include <string>

namespace velmora::sdl {

namespace {

using Bytes = std::span<const std::byte>;

std::uint32_t be(Bytes b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) {
        v = (v << 8) | std::to_integer<std::uint32_t>(b[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

bool isFaceTag(std::uint32_t tag) {
    return tag == 0x00010000u || tag == 0x4F54544Fu /* OTTO */ || tag == 0x74727565u /* true */;
}

std::string tagText(Bytes b, std::size_t at) {
    std::string tag;
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = std::to_integer<char>(b[at + i]);
        tag += c >= 0x21 && c <= 0x7E ? c : '?';
    }
    return tag;
}

// The face whose offset table starts at `at`: every table inside the file.
std::string faceProblem(Bytes b, std::size_t at) {
    if (at > b.size() || b.size() - at < 12) {
        return "cut short before its table directory";
    }
    if (!isFaceTag(be(b, at, 4))) {
        return "a face that is no TrueType or OpenType face";
    }
    const std::size_t tables = be(b, at + 4, 2);
    if (tables == 0) {
        return "a face without tables";
    }
    if ((b.size() - at - 12) / 16 < tables) {
        return "cut short inside its table directory";
    }
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = at + 12 + 16 * i;
        const std::uint64_t offset = be(b, record + 8, 4);
        const std::uint64_t length = be(b, record + 12, 4);
        if (offset + length > b.size()) {
            return "cut short: its " + tagText(b, record) + " table runs to byte " +
                   std::to_string(offset + length) + ", the file has " + std::to_string(b.size());
        }
    }
    return {};
}

constexpr std::size_t kHeader = 12;

bool isCollection(Bytes b) {
    return b.size() >= kHeader && be(b, 0, 4) == 0x74746366u; // ttcf
}

// A collection's number of faces, from its first 12 bytes.
std::string countProblem(Bytes b) {
    const std::uint32_t faces = be(b, 8, 4);
    if (faces == 0 || faces > kMaxCollectionFaces) {
        return "a collection of " + std::to_string(faces) + " faces, at most " +
               std::to_string(kMaxCollectionFaces);
    }
    return {};
}

} // namespace

Checked checkFontTables(std::span<const std::byte> bytes) {
    Checked out;
    if (bytes.size() < kHeader) {
        out.problem = bytes.empty() ? "empty" : "too short for a font";
        return out;
    }
    if (isFaceTag(be(bytes, 0, 4))) {
        out.problem = faceProblem(bytes, 0);
        return out;
    }
    if (!isCollection(bytes)) {
        return out; // another format: FreeType knows it or refuses it
    }
    const std::uint32_t faces = be(bytes, 8, 4);
    if (out.problem = countProblem(bytes); !out.ok()) {
        return out;
    }
    if ((bytes.size() - 12) / 4 < faces) {
        out.problem = "cut short inside its list of faces";
        return out;
    }
    for (std::size_t i = 0; i < faces; ++i) {
        if (std::string problem = faceProblem(bytes, be(bytes, 12 + 4 * i, 4)); !problem.empty()) {
            out.problem = "face " + std::to_string(i) + ": " + problem;
            return out;
        }
    }
    return out;
}

CheckedRead readFontFile(const std::filesystem::path& path) {
    // A collection of many faces is refused by its count, before tens of megabytes are read.
    if (CheckedRead start = readStart(path, FileKind::Font, kHeader);
        !start.ok() || (isCollection(start.bytes) && !countProblem(start.bytes).empty())) {
        if (start.ok()) {
            start.problem = countProblem(start.bytes);
        }
        start.bytes.clear();
        return start;
    }
    CheckedRead read = readChecked(path, FileKind::Font);
    if (read.ok()) {
        if (const Checked tables = checkFontTables(read.bytes); !tables.ok()) {
            read.failWith(tables);
            read.bytes.clear();
        }
    }
    return read;
}

} // namespace velmora::sdl
