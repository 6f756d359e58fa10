// A file read in place: its exact bytes while the mapping lives, and a reason instead of a
// mapping when there is nothing to map.

#include "platform/sdl/system/host.h"

#include "support/temp_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace velmora::sdl {
namespace {

namespace fs = std::filesystem;

TEST(MappedFile, HoldsTheFileBytesEvenAfterTheFileIsGone) {
    testing::TempDir tmp;
    std::string bytes(70000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 7 + 3);
    }
    const fs::path file = tmp.path / "face.ttf";
    testing::spit(file, bytes);
    const MappedFile::Opened opened = MappedFile::open(file);
    ASSERT_TRUE(opened.ok()) << opened.problem;
    const auto& mapped = opened.file;
    fs::remove(file);
    ASSERT_EQ(mapped->bytes().size(), bytes.size());
    EXPECT_EQ(std::memcmp(mapped->bytes().data(), bytes.data(), bytes.size()), 0);
}

TEST(MappedFile, NothingToMapIsAReason) {
    testing::TempDir tmp;
    testing::spit(tmp.path / "empty.ttf", "");
    fs::create_directories(tmp.path / "folder.ttf");
    for (const char* name : {"empty.ttf", "folder.ttf", "missing.ttf"}) {
        SCOPED_TRACE(name);
        const MappedFile::Opened opened = MappedFile::open(tmp.path / name);
        EXPECT_EQ(opened.file, nullptr);
        EXPECT_FALSE(opened.ok());
    }
}

} // namespace
} // namespace velmora::sdl
