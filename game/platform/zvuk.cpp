// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/zvuk.h"

#include "platform/platform.h"

namespace velmora {

// Plays a cue and turns a false result into an ActionFailure, which SoundCover catches and shows
// as a message box before the action goes on.
void HrajZvuk(Audio& audio, const std::string& path) {
    if (!audio.play(path)) {
        throw ActionFailure(failure::kNoSoundBackEnd, "sound back end unavailable");
    }
}

std::string soundFailureText(const std::string& path, int number) {
    return "Nelze přečíst zvuk ze souboru:" + path + "\n" +
           "Číslo chyby: " + std::to_string(number) + "\n";
}

SoundCover::SoundCover(Platform& platform, std::string cuePath)
    : platform_(platform), path_(std::move(cuePath)) {
    // path_ is already set here, so a failed cue can be named by report().
    then([&] { HrajZvuk(platform_.audio, path_); });
}

void SoundCover::report(int number) {
    platform_.messages.show("CHYBA", soundFailureText(path_, number));
}

} // namespace velmora
