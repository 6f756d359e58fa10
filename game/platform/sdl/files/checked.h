// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How every checked read says how it went. A reader returns a struct that derives from Checked
// and holds its value beside it:
//
//     struct CheckedRead : Checked { std::vector<std::byte> bytes; };
//
// `problem` is empty when the read went well, else a few words on why not, for the one line that
// names the file; `missing` tells a file that is not there at all, which most callers take as
// silence. A check that yields nothing but its verdict returns a plain Checked; what opens or
// loads one thing to keep (the SDL session, the sound library, the front end) returns a
// CheckedValue<T>, the thing in `value` when it went well.

#include <string>

namespace velmora::sdl {

struct Checked {
    std::string problem;
    bool missing = false;

    bool ok() const { return problem.empty(); }
    // Takes over another read's failure, so a reader built on another passes its reason on.
    void failWith(const Checked& other) {
        problem = other.problem;
        missing = other.missing;
    }
};

template <class T> struct CheckedValue : Checked { T value{}; };

} // namespace velmora::sdl
