// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/services.h"

#include "platform/address.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>
#include <vector>

extern char** environ;

namespace velmora::sdl {

int SystemOpener::open(const std::string& address) {
    // The address is one argument of the vector: no shell ever sees it.
    std::string program = "xdg-open";
    std::string argument = addressForOpener(address);
    std::vector<char*> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (err != 0) {
        // Above 32 is success; these mirror "file not found", "out of memory" and "no handler".
        return err == ENOENT ? 2 : err == ENOMEM ? 8 : 31;
    }
    // The opener may outlive the click by minutes: a helper thread reaps it, the game never waits.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return 42;
}

} // namespace velmora::sdl
