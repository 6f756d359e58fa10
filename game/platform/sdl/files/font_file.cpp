// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/files/font_file.h"

#include "platform/sdl/files/byte_reader.h"

#include <cstdint>
#include <string>

namespace velmora::sdl {

namespace {

using Bytes = std::span<const std::byte>;

bool isFaceTag(std::uint32_t tag) {
    return tag == 0x00010000u || tag == 0x4F54544Fu /* OTTO */ || tag == 0x74727565u /* true */;
}

// Anything outside printable ASCII turns into '?', the space included, so a tag stored as "cvt "
// is reported as "cvt?".
std::string tagText(Bytes b, std::size_t at) {
    std::string tag;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto c = static_cast<char>(byteAt(b, at + i));
        tag += c >= 0x21 && c <= 0x7E ? c : '?';
    }
    return tag;
}

// The face whose offset table starts at `at`: every table inside the file.
std::string faceProblem(Bytes b, std::size_t at) {
    // The first test keeps the subtraction from wrapping: in a collection `at` is whatever 32-bit
    // number the file holds.
    if (at > b.size() || b.size() - at < 12) {
        return "cut short before its table directory";
    }
    ByteReader offsetTable(b, at);
    if (!isFaceTag(offsetTable.be32())) {
        return "a face that is no TrueType or OpenType face";
    }
    const std::size_t tables = offsetTable.be16();
    if (tables == 0) {
        return "a face without tables";
    }
    // Dividing what is left avoids multiplying a count from the file: with 44 bytes from `at`, (44
    // - 12) / 16 leaves room for 2 records, so a count of 3 is refused.
    if ((b.size() - at - 12) / 16 < tables) {
        return "cut short inside its table directory";
    }
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = at + 12 + 16 * i;
        ByteReader fields(b, record + 8); // after the tag and the checksum
        // Held in 64 bits so the sum cannot wrap: 0xFFFFFFF0 + 0x20 would come to 0x10 in 32 bits
        // and pass. Offsets count from the start of the file, not from `at`, in a collection too.
        const std::uint64_t offset = fields.be32();
        const std::uint64_t length = fields.be32();
        if (offset + length > b.size()) {
            return "cut short: its " + tagText(b, record) + " table runs to byte " +
                   std::to_string(offset + length) + ", the file has " + std::to_string(b.size());
        }
    }
    return {};
}

// Enough for a single face's fixed fields or for a collection's tag, version and face count, so
// readFontFile can judge the count from this much alone.
constexpr std::size_t kHeader = 12;

bool isCollection(Bytes b) {
    return b.size() >= kHeader && ByteReader(b).be32() == 0x74746366u; // ttcf
}

// A collection's number of faces, from its first 12 bytes.
std::string countProblem(Bytes b) {
    const std::uint32_t faces = ByteReader(b, 8).be32();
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
    if (isFaceTag(ByteReader(bytes).be32())) {
        out.problem = faceProblem(bytes, 0);
        return out;
    }
    if (!isCollection(bytes)) {
        return out; // another format: FreeType knows it or refuses it
    }
    const std::uint32_t faces = ByteReader(bytes, 8).be32();
    // Bounds the count to 1..kMaxCollectionFaces before the loop below relies on it.
    if (out.problem = countProblem(bytes); !out.ok()) {
        return out;
    }
    // Each face has a 4-byte offset after the header. With all of them present, the reader below
    // never runs short and hands out 0 as an offset.
    if ((bytes.size() - 12) / 4 < faces) {
        out.problem = "cut short inside its list of faces";
        return out;
    }
    ByteReader offsets(bytes, 12);
    for (std::size_t i = 0; i < faces; ++i) {
        if (std::string problem = faceProblem(bytes, offsets.be32()); !problem.empty()) {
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
        // A start that could not be read keeps its own reason and its `missing` flag; only a
        // refused count needs a problem set here.
        if (start.ok()) {
            start.problem = countProblem(start.bytes);
        }
        start.bytes.clear();
        return start;
    }
    // This opens the file anew, so checkFontTables checks the count again on the bytes that are
    // kept.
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
