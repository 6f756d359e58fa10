// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading the trace a test recorded: lines without their time stamps, where a line stands, and
// whether lines came in a given order.

#include "support/model_fakes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace velmora::testing {

// A trace line without its "<ms> " time stamp.
inline std::string withoutTime(const std::string& line) {
    const auto space = line.find(' ');
    return space == std::string::npos ? line : line.substr(space + 1);
}

// The trace lines written from the given line on, without their time stamps.
inline std::vector<std::string> traceSince(const RecordingTrace& trace, std::size_t from = 0) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < trace.lines.size(); ++i) {
        out.push_back(withoutTime(trace.lines[i]));
    }
    return out;
}

// The position of the first line "<ms> <what>" at or after from, or -1.
inline int traceIndex(const RecordingTrace& trace, const std::string& what, std::size_t from = 0) {
    for (std::size_t i = from; i < trace.lines.size(); ++i) {
        if (withoutTime(trace.lines[i]) == what) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Whether the wanted lines appear in this order (other lines may lie between them).
inline bool inOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    auto it = lines.begin();
    for (const auto& w : wanted) {
        it = std::find(it, lines.end(), w);
        if (it == lines.end()) {
            return false;
        }
        ++it;
    }
    return true;
}

} // namespace velmora::testing
