#pragma once

#include <string>

namespace velmora {

class Game;

// What the desktop's opener is handed for a target: a bare host name gets https:// in front.
std::string addressForOpener(const std::string& target);

// Opens a document or address with the desktop's default handler, without waiting. Above 32 is
// success, 32 or less a failure; no message of its own.
int OtevriOdkaz(Game& game, const std::string& target);

} // namespace velmora
