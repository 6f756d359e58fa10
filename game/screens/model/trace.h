// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/model/time.h"

#include <string>
#include <string_view>

namespace velmora {

// Where trace lines go: a file in the real game, a list in tests.
class TraceSink {
  public:
    virtual ~TraceSink() = default;
    virtual void write(const std::string& line) = 0;
};

// Formats one trace line per observable effect: "<ms> <verb> <args>", a line feed in the
// arguments written as \n. The time is the game time of the event being handled.
class Trace {
  public:
    Trace(TraceSink* sink, const Millis& now) : sink_(sink), now_(now) {}

    void write(std::string_view verb, std::string_view args) const;

  private:
    TraceSink* sink_; // null: no trace is written
    const Millis& now_;
};

} // namespace velmora
