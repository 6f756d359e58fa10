// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/files/assets.h"
#include "platform/sdl/system/services.h"

#include "support/temp_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace velmora::sdl {
namespace {

namespace fs = std::filesystem;
using velmora::testing::slurp;
using velmora::testing::TempDir;

// Puts PATH back as it was when the test ends.
struct PathGuard {
    // getenv gives null for an unset variable and a std::string must not be built from null, so an
    // unset PATH is saved as empty text.
    PathGuard() : saved(std::getenv("PATH") ? std::getenv("PATH") : "") {}
    ~PathGuard() { setenv("PATH", saved.c_str(), 1); }
    std::string saved;
};

// Candidates are tried in the order given, and a match ends the search: b wins in the first call
// only because the folder before it does not exist.
TEST(DataDir, TheFirstFolderThatExistsWins) {
    TempDir a, b;
    const fs::path gone = a.path / "not-here";
    EXPECT_EQ(firstExistingDir({gone, b.path, a.path}), b.path);
    EXPECT_EQ(firstExistingDir({a.path, b.path}), a.path);
    // An empty candidate is passed over like a missing folder; it must not be mistaken for the
    // current directory.
    EXPECT_EQ(firstExistingDir({gone, "", a.path}), a.path);
    // With no match the answer is an empty path, which a caller can test for, not the last
    // candidate tried.
    EXPECT_TRUE(firstExistingDir({gone}).empty());
    std::ofstream(a.path / "file") << "x";
    EXPECT_EQ(firstExistingDir({a.path / "file", b.path}), b.path) << "a file is no folder";
}

TEST(DataDir, SoundPathsKeepTheirUtf8Bytes) {
    const Assets assets("/data");
    EXPECT_EQ(assets.file("sound/příběh.dat").string(), "/data/sound/příběh.dat");
    EXPECT_EQ(assets.file("Hra/mapa.jpg").string(), "/data/Hra/mapa.jpg");
}

TEST(Opener, AHostileAddressReachesXdgOpenAsOneArgumentAndRunsNothing) {
    TempDir dir;
    PathGuard guard;
    const fs::path record = dir.path / "args";
    const fs::path fake = dir.path / "xdg-open";
    // Each argument is closed by a zero byte, so an address split in two would show. The script
    // writes to a .part file and renames it, so once the record exists it is complete and the wait
    // below cannot read half of it.
    std::ofstream(fake) << "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" << record.string()
                        << ".part'\nmv '" << record.string() << ".part' '" << record.string()
                        << "'\n";
    fs::permissions(fake, fs::perms::owner_all);
    // The old PATH stays behind the fake's folder because the script itself needs mv.
    setenv("PATH", (dir.path.string() + ":" + guard.saved).c_str(), 1);

    // Quotes, spaces and a semicolon come with three touch commands, each naming its own file, so
    // a leftover file tells which form was run.
    const fs::path pwned = dir.path / "pwned";
    const std::string address = "https://example.com/a b\"c'd; touch " + pwned.string() +
                                " $(touch " + pwned.string() + "2) `touch " + pwned.string() +
                                "3` | cat &";
    SystemOpener opener;
    EXPECT_GT(opener.open(address), 32);
    // The opener never waits, so the fake's record is awaited here.
    for (int i = 0; i < 500 && !fs::exists(record); ++i) {
        // 500 rounds of 10 ms give the script about five seconds before the test gives up.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(record)) << "the fake xdg-open never ran";
    EXPECT_EQ(slurp(record), address + std::string(1, '\0'));
    for (const char* suffix : {"", "2", "3"}) {
        EXPECT_FALSE(fs::exists(pwned.string() + suffix)) << "a shell ran the address";
    }
}

TEST(Opener, NoXdgOpenIsAFailureAtOrBelow32) {
    TempDir empty;
    PathGuard guard;
    // PATH now holds one empty folder, so the lookup has nowhere else to find the program.
    setenv("PATH", empty.path.c_str(), 1);
    SystemOpener opener;
    EXPECT_LE(opener.open("https://example.com"), 32);
}

TEST(Random, DrawsStayInTheHalfOpenUnitRangeAndVary) {
    SystemRandom random;
    std::set<double> seen;
    int low = 0;
    for (int i = 0; i < 2000; ++i) {
        const double r = random.draw();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        seen.insert(r);
        low += r < 0.5 ? 1 : 0;
    }
    // At most 9 of the 2000 draws may repeat an earlier one.
    EXPECT_GT(seen.size(), 1990u) << "draws in quick succession must not repeat";
    // About 1000 draws should fall below one half, with a standard deviation near 22, so a band of
    // 200 either way practically never fails by chance.
    EXPECT_GT(low, 800);
    EXPECT_LT(low, 1200);
}

TEST(Trace, AppendsOneLinePerEffect) {
    TempDir dir;
    const fs::path file = dir.path / "trace.txt";
    // The line already in the file must survive, which shows that opening appends and does not
    // truncate.
    std::ofstream(file) << "earlier run\n";
    {
        auto trace = FileTrace::open(file.c_str());
        ASSERT_NE(trace, nullptr);
        trace->write("0 show start");
        trace->write("12 text Hra.jmeno Žofie");
        // Flushed at once: a test reading the file mid-run sees it.
        EXPECT_EQ(slurp(file), "earlier run\n0 show start\n12 text Hra.jmeno Žofie\n");
    }
    // No file name, whether null or empty, means no trace object at all, so callers must check the
    // pointer before writing.
    EXPECT_EQ(FileTrace::open(nullptr), nullptr);
    EXPECT_EQ(FileTrace::open(""), nullptr);
}

TEST(Clock, CountsMillisecondsFromItsStart) {
    SteadyClock clock;
    const Millis a = clock.now();
    // sleep_for waits at least the time asked but may take longer on a busy machine, so only the
    // lower bound is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const Millis b = clock.now();
    EXPECT_GE(a, 0);
    EXPECT_GE(b - a, 20);
}

} // namespace
} // namespace velmora::sdl
