// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The narrow seam between the game and the machine. The core calls only these; the SDL front end
// implements them for real and the tests with fakes.

#include "screens/model/text_metrics.h"
#include "screens/model/trace.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

class Audio {
  public:
    virtual ~Audio() = default;
    // Starts a cue and returns at once; a new cue cuts off the one playing. A missing or unreadable
    // file is silence, not a failure. Returns false only when the sound back end itself could not
    // be reached.
    virtual bool play(const std::string& path) = 0;
};

class MessageBox {
  public:
    virtual ~MessageBox() = default;
    // Modal: returns when the player has confirmed it.
    virtual void show(const std::string& title, const std::string& text) = 0;
};

// What the display-mode switch needs of the machine. The record mirrors what the switch fills in.
struct DisplayMode {
    std::int32_t fields = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bitsPerPel = 0;
    std::int32_t frequency = 0;
};

class Display {
  public:
    virtual ~Display() = default;
    // Mode number 0 of the default display, as a template. False when it cannot be read.
    virtual bool readModeTemplate(DisplayMode& mode) = 0;
    // 0 success, 1 restart needed, anything else a refusal.
    virtual int change(const DisplayMode& mode, int flags) = 0;
    // Tells every top-level window of ours that the display changed.
    virtual void announce(std::int32_t depth, std::int32_t packedSize) = 0;
};

class Opener {
  public:
    virtual ~Opener() = default;
    // Hands an address or document, as the game names it, to the desktop's default handler
    // without waiting. Above 32 is success.
    virtual int open(const std::string& address) = 0;
};

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A number r with 0 <= r < 1, the source reseeded from the clock first.
    virtual double draw() = 0;
};

// Every service the core is given, by reference; the owner keeps them alive.
struct Platform {
    Audio& audio;
    MessageBox& messages;
    Display& display;
    Opener& opener;
    TextMetrics& metrics;
    RandomSource& random;
    TraceSink* trace = nullptr; // null: no trace is written
};

} // namespace velmora
