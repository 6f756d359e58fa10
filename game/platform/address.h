// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace velmora {

// What the desktop's opener is handed for an address: a bare host name gets https:// in front,
// as the original's shell took it for a web address.
std::string addressForOpener(const std::string& target);

} // namespace velmora
