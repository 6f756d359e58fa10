// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fake platform services: they record what the game asked of them and fail on request.

#include "platform/platform.h"
#include "support/model_fakes.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {

// Records what the code under test asks of sound, message boxes, display, link opening and
// randomness, without touching a real device. Calls append their arguments to public vectors or
// raise a counter, and a test reads these afterwards. The answers come from public fields the test
// may change at any point before the call. Nothing here clears a record, so a test that wants only
// the later calls compares sizes or clears the vector itself.
class FakeAudio final : public Audio {
  public:
    bool play(const std::string& path) override {
        played.push_back(path);
        // A failed play is still recorded, so played lists requests, not successes.
        return backEndReachable;
    }
    std::vector<std::string> played;
    bool backEndReachable = true;
};

class FakeMessageBox final : public MessageBox {
  public:
    void show(const std::string& title, const std::string& text) override {
        shown.emplace_back(title, text);
    }
    std::vector<std::pair<std::string, std::string>> shown;
};

class FakeDisplay final : public Display {
  public:
    bool readModeTemplate(DisplayMode& mode) override {
        // Counted before the check, so failed reads count too; a failed read leaves mode
        // untouched.
        ++reads;
        if (!templateReadable) {
            return false;
        }
        mode = templateMode;
        return true;
    }
    int change(const DisplayMode& mode, int flags) override {
        // Thrown before recording, so a refused change leaves no entry in changes.
        if (throwOnChange) {
            throw std::runtime_error("display refused to talk");
        }
        changes.emplace_back(mode, flags);
        return changeResult;
    }
    void announce(std::int32_t depth, std::int32_t packed) override {
        announcements.emplace_back(depth, packed);
    }
    DisplayMode templateMode{0, 800, 600, 24, 75};
    bool templateReadable = true;
    bool throwOnChange = false;
    int changeResult = 0;
    int reads = 0;
    std::vector<std::pair<DisplayMode, int>> changes;
    std::vector<std::pair<std::int32_t, std::int32_t>> announcements;
};

class FakeOpener final : public Opener {
  public:
    int open(const std::string& address) override {
        opened.push_back(address);
        return result;
    }
    std::vector<std::string> opened;
    int result = 42;
};

// Draws from a script when one is given, else alternates 0.25 and 0.75.
class FakeRandom final : public RandomSource {
  public:
    double draw() override {
        ++draws;
        if (!script.empty()) {
            const double r = script.front();
            script.pop_front();
            return r;
        }
        // Flipped before use, so the first unscripted draw gives 0.25 and the next 0.75. Scripted
        // draws leave flip alone.
        flip = !flip;
        return flip ? 0.25 : 0.75;
    }
    std::deque<double> script;
    int draws = 0;
    bool flip = false;
};

} // namespace velmora::testing
