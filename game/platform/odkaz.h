// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace velmora {

class Opener;

// Opens a document or address with the desktop's default handler, without waiting. Above 32 is
// success, 32 or less a failure; no message of its own.
int OtevriOdkaz(Opener& opener, const std::string& target);

} // namespace velmora
