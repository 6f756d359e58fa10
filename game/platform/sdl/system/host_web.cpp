// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/host.h"

#include <emscripten.h>

namespace velmora::sdl {

namespace {

// clang-format off
EM_JS(int, traceWanted, (), {
    return new URLSearchParams(location.search).has('trace') ? 1 : 0;
});

EM_JS(void, traceLine, (const char* line), {
    const text = UTF8ToString(line);
    if (window.velmoraPage) {
        window.velmoraPage.trace(text);
    } else {
        console.log(text);
    }
});
// clang-format on

// The trace of a page opened with ?trace in its address: the same lines, in the browser's console.
class ConsoleTrace final : public TraceSink {
  public:
    void write(const std::string& line) override { traceLine(line.c_str()); }
};

} // namespace

std::vector<std::filesystem::path> installedDataDirs() {
    // The page unpacks the game's data here before the program starts.
    return {"/velmora"};
}

bool desktopAvailable() {
    return true;
}

DesktopSession desktopSession() {
    return {};
}

void endOnHangUp() {
    // A page has no terminal.
}

void returnLargeBuffersOnFree() {
    // The page's memory only grows; nothing to tune.
}

bool highDensityCanvas() {
    return true;
}

bool windowTakesTitleAndIcon() {
    return false;
}

SystemFace systemSansFace() {
    return {}; // a page reaches no installed face: the game ships its own
}

std::unique_ptr<TraceSink> openTrace() {
    if (traceWanted() == 0) {
        return nullptr;
    }
    return std::make_unique<ConsoleTrace>();
}

} // namespace velmora::sdl
