// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/traced.h"

#include "platform/rozliseni.h"

namespace velmora {

bool TracedAudio::play(const std::string& path) {
    trace_.write("cue", path);
    return inner_.play(path);
}

void TracedMessageBox::show(const std::string& title, const std::string& text) {
    trace_.write("msgbox", title + "|" + text);
    inner_.show(title, text);
}

int TracedDisplay::change(const DisplayMode& mode, int flags) {
    const int result = inner_.change(mode, flags);
    // Storing the mode repeats one that was just applied; only applying it is an effect.
    if (flags == rozliseni::kApplyOnly) {
        trace_.write("display", std::to_string(mode.width) + "x" + std::to_string(mode.height) +
                                    " " + std::to_string(result));
    }
    return result;
}

int TracedOpener::open(const std::string& address) {
    trace_.write("open", address);
    return inner_.open(address);
}

} // namespace velmora
