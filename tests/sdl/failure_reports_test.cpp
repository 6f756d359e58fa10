// SPDX-License-Identifier: GPL-3.0-or-later
// Every failure says so once, in the game's own words: a trace that cannot be written, a data
// folder that is not one, no data folder at all, and cues whose header promises too much.

#include "platform/sdl/files/assets.h"
#include "platform/sdl/files/wave_check.h"
#include "platform/sdl/system/report.h"
#include "platform/sdl/system/services.h"

#include "support/occurrences.h"
#include "support/temp_files.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velmora::sdl {
namespace {

namespace fs = std::filesystem;
using velmora::testing::occurrences;
using velmora::testing::TempDir;

TEST(FailureReports, ATraceThatCannotBeWrittenSaysSoOnce) {
    // /dev/full takes the open and fails every write with "No space left on device".
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    FileTrace trace(full, "/dev/full");
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 50; ++i) {
        trace.write("0 show start");
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(trace.failed());
    EXPECT_EQ(occurrences(err, "\n"), 1) << err;
    EXPECT_EQ(occurrences(err, "cannot write the trace to /dev/full (No space left on device)"), 1)
        << err;
}

// Under a file-size limit a write past it raises SIGXFSZ, which would end the game without a word.
TEST(FailureReports, ATraceBeyondTheFileSizeLimitSaysSoOnceAndTheGameGoesOn) {
    TempDir dir;
    const fs::path trace = dir.path / "trace.txt";
    const fs::path err = dir.path / "stderr.txt";
    // The trace a few bytes short of the limit; the line about it stays well below.
    std::ofstream(trace) << std::string(4000, '#');
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::freopen(err.c_str(), "w", stderr);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        auto sink = FileTrace::open(trace.c_str());
        for (int i = 0; sink && i < 50; ++i) {
            sink->write("0 show start");
        }
        std::fflush(stderr);
        _exit(sink && sink->failed() ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(err);
    const std::string said{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(said, "velmora: cannot write the trace to " + trace.string() +
                        " (File too large); no more trace lines\n");
}

TEST(FailureReports, AReportIsOneLineWithoutControls) {
    const struct {
        std::string text;
        std::string printed;
    } cases[] = {
        {"/data/Hra/hra.jpg", "/data/Hra/hra.jpg"},
        {"/tmp/x\nvelmora: forged", "/tmp/x\\nvelmora: forged"},
        {"\x1b[2J\rbell\a\x7f", "\\x1b[2J\\rbell\\x07\\x7f"},
        {"C1 \xc2\x9b"
         "31m",
         "C1 \\u009b31m"},
        {"Příliš žluťoučký kůň", "Příliš žluťoučký kůň"},
        {"broken \xc2 \xff", "broken \xc2 \xff"},
        {std::string("nul\0in", 6), "nul\\x00in"},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        report(c.text);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "velmora: " + c.printed + "\n");
    }
}

TEST(FailureReports, TheDataFolderChoiceSaysWhatItPassedOver) {
    TempDir dir;
    const fs::path data = dir.path / "data";
    fs::create_directories(data / "Hra");
    const fs::path bare = dir.path / "bare";
    fs::create_directories(bare / "something-else");
    const fs::path gone = dir.path / "gone";
    const std::string goneText = gone.string();
    const std::string bareText = bare.string();
    const std::string dataText = data.string();
    struct Case {
        const char* env;
        std::vector<fs::path> builtIn;
        fs::path want;
        bool found;
        std::vector<std::string> notes; // a part of each line, in order
    };
    const Case cases[] = {
        {dataText.c_str(), {gone}, data, true, {}},
        {nullptr, {gone, data}, data, true, {}},
        {"", {data}, data, true, {}},
        {goneText.c_str(), {data}, data, true, {goneText + " does not exist"}},
        {bareText.c_str(), {data}, data, true, {bareText + " holds none of the game's data"}},
        // Nothing anywhere: one line naming every place, not one per file later.
        {nullptr, {gone, bare}, bare, false, {"no data folder (looked in " + goneText}},
        {goneText.c_str(),
         {bare},
         bare,
         false,
         {goneText + " does not exist", "no data folder (looked in " + goneText + ", " + bareText}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.env != nullptr ? c.env : "(unset)");
        const DataDirChoice choice = chooseDataDir(c.env, c.builtIn);
        EXPECT_EQ(choice.dir, c.want.lexically_normal());
        EXPECT_EQ(choice.found, c.found);
        ASSERT_EQ(choice.notes.size(), c.notes.size());
        for (std::size_t i = 0; i < c.notes.size(); ++i) {
            EXPECT_NE(choice.notes[i].find(c.notes[i]), std::string::npos) << choice.notes[i];
        }
    }
}

TEST(FailureReports, WithoutADataFolderNoFileIsNamed) {
    Assets assets("/nonexistent/velmora", false);
    ::testing::internal::CaptureStderr();
    assets.report("Hra/mapa.jpg", "missing");
    assets.report("sound/klik.dat", "missing");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(FailureReports, AFileIsNamedOnceWithItsReason) {
    Assets assets("/data");
    ::testing::internal::CaptureStderr();
    assets.report("pointers/screen.cur", "a pipe, not a file");
    assets.report("pointers/screen.cur", "a pipe, not a file");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "velmora: cannot use /data/pointers/screen.cur (a pipe, not a file)\n");
}

// A RIFF WAVE header: PCM unless told, then a data chunk claiming `claimed` bytes and holding
// `held`.
std::string wave(int format, int channels, int rate, int bits, std::uint32_t claimed,
                 std::size_t held) {
    std::string b = "RIFF0000WAVEfmt ";
    auto put = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) {
            b += static_cast<char>((v >> (8 * i)) & 0xFF);
        }
    };
    put(16, 4);
    put(static_cast<std::uint32_t>(format), 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    put(static_cast<std::uint32_t>(channels * bits / 8), 2);
    put(static_cast<std::uint32_t>(bits), 2);
    b += "data";
    put(claimed, 4);
    b.append(held, '\0');
    return b;
}

// The same cue with a second chunk put in before or after its data chunk.
std::string withChunk(const std::string& cue, const std::string& chunk, bool afterData) {
    const std::size_t data = cue.find("data");
    return afterData ? cue + chunk : cue.substr(0, data) + chunk + cue.substr(data);
}

// The same cue with its data chunk before its format chunk.
std::string dataFirst(const std::string& cue) {
    return cue.substr(0, 12) + cue.substr(36) + cue.substr(12, 24);
}

TEST(FailureReports, ACueIsDecodedOnlyWhenItsHeaderPromisesAShortSound) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem; // empty: accepted
    };
    const std::size_t minute = 22050 * 2 * 60; // 16-bit mono at 22050 Hz
    // The format chunk of a second format, 8 channels of float at 192 kHz, and a second data
    // chunk: a decoder takes the first of each.
    const std::string wide = wave(3, 8, 192000, 32, 0, 0);
    const std::string wideFormat = wide.substr(12, 24);
    const std::string moreData = wide.substr(36, 8);
    // 8-bit mono at 4000 Hz: 720,001 bytes are 180.00025 seconds.
    const std::size_t justOver = 180 * 4000 + 1;
    const Case cases[] = {
        {"a minute, as the game's cues", wave(1, 1, 22050, 16, minute, minute), ""},
        {"a data chunk claiming 4 GB holds a minute", wave(1, 1, 22050, 16, 0xFFFFFFF0u, minute),
         ""},
        {"IMA ADPCM", wave(0x11, 1, 22050, 4, 1000, 1000), ""},
        {"four minutes", wave(1, 1, 22050, 16, minute * 4, minute * 4), "a cue of 240 seconds"},
        {"a quarter millisecond over", wave(1, 1, 4000, 8, justOver, justOver),
         "a cue of 180.001 seconds, at most 180"},
        {"180 seconds exactly", wave(1, 1, 4000, 8, justOver - 1, justOver - 1), ""},
        {"a second format chunk after the first",
         withChunk(wave(1, 1, 4000, 8, 4000, 4000), wideFormat, false), "two format chunks"},
        {"a second data chunk", withChunk(wave(1, 1, 4000, 8, 4000, 4000), moreData, true),
         "two data chunks"},
        {"the format chunk after the data", dataFirst(wave(1, 1, 4000, 8, 4000, 4000)),
         "after its data"},
        // Converted to the device's 44.1 kHz, one byte per second here would be 44100 there.
        {"one sample a second", wave(1, 1, 1, 8, 1000, 1000), "channels at 1 Hz"},
        {"no channels", wave(1, 0, 22050, 16, 1000, 1000), "0 channels"},
        {"an unknown format", wave(0x55, 2, 44100, 16, 1000, 1000), "a WAVE format"},
        {"12-bit PCM", wave(1, 1, 22050, 12, 1000, 1000), "a WAVE format"},
        {"no data chunk", wave(1, 1, 22050, 16, 0, 0).substr(0, 36), "no sound data"},
        {"not RIFF", "OggS and the rest of a Vorbis file", "not a RIFF WAVE"},
        {"empty", "", "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WaveHeader h = readWaveHeader(std::as_bytes(std::span(c.bytes)));
        if (*c.problem == '\0') {
            EXPECT_EQ(h.problem, "");
        } else {
            EXPECT_NE(h.problem.find(c.problem), std::string::npos) << h.problem;
        }
    }
    for (const auto& entry : fs::directory_iterator(fs::path(VELMORA_TEST_ASSETS) / "sound")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(readWaveHeader(std::as_bytes(std::span(bytes))).problem, "") << entry.path();
    }
}

} // namespace
} // namespace velmora::sdl
