// SPDX-License-Identifier: GPL-3.0-or-later
// Broken cue files and a machine without sound: every cue the game cannot play is silence, the
// game is told it played, and each bad file is named once on stderr.

#include "platform/sdl/files/assets.h"
#include "platform/sdl/system/services.h"

#include "support/occurrences.h"
#include "support/temp_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace velmora::sdl {
namespace {

namespace fs = std::filesystem;
using velmora::testing::occurrences;
using velmora::testing::slurp;
using velmora::testing::spit;
using velmora::testing::TempDir;

// A sound folder holding one good, long cue (long enough to still be playing when asked) and
// the broken files beside it.
struct SoundFolder {
    SoundFolder() {
        fs::create_directories(dir.path / "sound");
        const std::string good = slurp(fs::path(VELMORA_TEST_ASSETS) / "sound" / "about.dat");
        EXPECT_GT(good.size(), 100'000u);
        spit(dir.path / "sound" / "good.dat", good);
        spit(dir.path / "sound" / "empty.dat", "");
        spit(dir.path / "sound" / "header-cut.dat", good.substr(0, 30));
        spit(dir.path / "sound" / "riff-only.dat", good.substr(0, 12));
        spit(dir.path / "sound" / "text.dat", "this is not a sound at all\n");
        spit(dir.path / "sound" / "picture.dat",
             slurp(fs::path(VELMORA_TEST_ASSETS) / "Hra" / "picmana.jpg"));
        spit(dir.path / "sound" / "riff-avi.dat",
             std::string("RIFF\x14\0\0\0AVI LIST", 16) + std::string(8, '\0'));
    }
    TempDir dir;
};

// Each test brings SDL up and takes it down again, with the audio driver it asks for.
struct SdlAudioDriver {
    explicit SdlAudioDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        SDL_Init(0);
    }
    ~SdlAudioDriver() { SDL_Quit(); }
};

const char* const kBadCues[] = {"sound/empty.dat",  "sound/header-cut.dat", "sound/riff-only.dat",
                                "sound/text.dat",   "sound/picture.dat",    "sound/riff-avi.dat",
                                "sound/missing.dat"};

TEST(SoundFaults, ABadCueIsSilenceAndTheNextGoodOnePlays) {
    SdlAudioDriver driver("dummy");
    SoundFolder folder;
    Assets assets(folder.dir.path);
    ::testing::internal::CaptureStderr();
    {
        SdlAudio audio(assets);
        audio.open();
        ASSERT_TRUE(audio.deviceOpen()) << "the dummy driver must open";
        for (const char* bad : kBadCues) {
            SCOPED_TRACE(bad);
            ASSERT_TRUE(audio.play("sound/good.dat"));
            EXPECT_EQ(Mix_Playing(0), 1) << "the good cue plays";
            // A bad cue still cuts off the one playing, as any new cue does, and is silence.
            EXPECT_TRUE(audio.play(bad));
            EXPECT_EQ(Mix_Playing(0), 0);
            // The same bad cue again: still silence, still no failure.
            EXPECT_TRUE(audio.play(bad));
            EXPECT_EQ(Mix_Playing(0), 0);
        }
        EXPECT_TRUE(audio.play("sound/good.dat"));
        EXPECT_EQ(Mix_Playing(0), 1) << "the game's sound goes on after every bad file";
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    for (const char* bad : kBadCues) {
        const std::string name = (folder.dir.path / bad).string();
        EXPECT_EQ(occurrences(err, name + " "), 1) << bad << " must be named once in:\n" << err;
    }
    EXPECT_EQ(occurrences(err, "good.dat"), 0) << err;
}

// A cue cut off inside its samples is no broken header: whatever SDL makes of it, the call
// succeeds and a later cue still plays.
TEST(SoundFaults, ACueCutInsideItsSamplesNeverFails) {
    SdlAudioDriver driver("dummy");
    SoundFolder folder;
    const std::string good = slurp(folder.dir.path / "sound" / "good.dat");
    spit(folder.dir.path / "sound" / "half.dat", good.substr(0, good.size() / 2 + 1));
    spit(folder.dir.path / "sound" / "odd.dat", good.substr(0, 47));
    Assets assets(folder.dir.path);
    SdlAudio audio(assets);
    audio.open();
    ASSERT_TRUE(audio.deviceOpen());
    for (const char* cut : {"sound/half.dat", "sound/odd.dat"}) {
        SCOPED_TRACE(cut);
        EXPECT_TRUE(audio.play(cut));
        EXPECT_TRUE(audio.play("sound/good.dat"));
        EXPECT_EQ(Mix_Playing(0), 1);
    }
}

TEST(SoundFaults, NoAudioDeviceAtAllIsSilenceForEveryCue) {
    SdlAudioDriver driver("velmora-no-such-driver");
    SoundFolder folder;
    Assets assets(folder.dir.path);
    ::testing::internal::CaptureStderr();
    {
        SdlAudio audio(assets);
        audio.open();
        EXPECT_FALSE(audio.deviceOpen());
        EXPECT_TRUE(audio.play("sound/good.dat"));
        for (const char* bad : kBadCues) {
            EXPECT_TRUE(audio.play(bad)) << bad;
        }
        EXPECT_TRUE(audio.play("sound/good.dat"));
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    // One line says why there is no sound; the files are never looked at.
    EXPECT_EQ(occurrences(err, "velmora: no sound"), 1) << err;
    EXPECT_EQ(occurrences(err, "\n"), 1) << err;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no audio thread is left polling for devices";
}

} // namespace
} // namespace velmora::sdl
