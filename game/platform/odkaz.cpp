// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/odkaz.h"

#include "platform/platform.h"

namespace velmora {

// Passes the target on unchanged and returns the opener's own code.
int OtevriOdkaz(Opener& opener, const std::string& target) {
    return opener.open(target);
}

} // namespace velmora
