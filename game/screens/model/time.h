// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace velmora {

// Game time in whole milliseconds since the program started.
using Millis = std::int64_t;

// The only source of "now" for the core. The front end gives a real clock, tests a virtual one.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual Millis now() const = 0;
};

// A clock that moves only when told to: thousands of game-seconds run in milliseconds.
class VirtualClock final : public Clock {
  public:
    Millis now() const override { return now_; }
    void advance(Millis ms) { now_ += ms; }
    void set(Millis t) { now_ = t; }

  private:
    Millis now_ = 0;
};

} // namespace velmora
