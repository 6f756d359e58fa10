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
    std::string problem;
    const auto mapped = MappedFile::open(file, problem);
    ASSERT_NE(mapped, nullptr) << problem;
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
        std::string problem;
        EXPECT_EQ(MappedFile::open(tmp.path / name, problem), nullptr);
        EXPECT_FALSE(problem.empty());
    }
}

} // namespace
} // namespace velmora::sdl
