#include "zvuk.h"

#include "../game.h"

namespace velmora {

void HrajZvuk(Game& game, const std::string& path) {
    game.ui().trace("cue", path);
    if (!game.platform().audio.play(path)) {
        throw ActionFailure(failure::kNoSoundBackEnd, "sound back end unavailable");
    }
}

std::string soundFailureText(const std::string& path, int number) {
    return "Nelze přečíst zvuk ze souboru:" + path + "\n" +
           "Číslo chyby: " + std::to_string(number) + "\n";
}

SoundCover::SoundCover(Game& game, std::string cuePath) : game_(game), path_(std::move(cuePath)) {
    then([&] { HrajZvuk(game_, path_); });
}

void SoundCover::report(int number) {
    const std::string text = soundFailureText(path_, number);
    game_.ui().trace("msgbox", "CHYBA|" + text);
    game_.platform().messages.show("CHYBA", text);
}

} // namespace velmora
