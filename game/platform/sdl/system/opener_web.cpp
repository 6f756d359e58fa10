// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/services.h"

#include "platform/address.h"

#include <emscripten.h>

namespace velmora::sdl {

namespace {

// A new tab that cannot reach back into the game's page, never the game's own tab.
// clang-format off
EM_JS(int, openTab, (const char* address), {
    window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer');
    return 1;
});
// clang-format on

} // namespace

int SystemOpener::open(const std::string& address) {
    openTab(addressForOpener(address).c_str());
    // With noopener the browser tells nothing back; a blocked tab is the browser's to report.
    return 42;
}

} // namespace velmora::sdl
