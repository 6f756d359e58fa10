// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/model/trace.h"

namespace velmora {

// Puts the current game time, the verb and any arguments on one line for the sink; now_ is a
// reference, so each line carries its owner's time at that moment.
void Trace::write(std::string_view verb, std::string_view args) const {
    if (sink_ == nullptr) {
        return;
    }
    std::string line = std::to_string(now_) + " " + std::string(verb);
    if (!args.empty()) {
        line += ' ';
        for (char c : args) {
            if (c == '\n') {
                line += "\\n";
            } else {
                line += c;
            }
        }
    }
    sink_->write(line);
}

} // namespace velmora
