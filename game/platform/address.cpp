// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/address.h"

namespace velmora {

// Leaves an empty target, an absolute path, a leading mailto: or anything containing ://
// unchanged; the rest gets the prefix.
std::string addressForOpener(const std::string& target) {
    if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0 ||
        target.empty() || target.front() == '/') {
        return target;
    }
    return "https://" + target;
}

} // namespace velmora
