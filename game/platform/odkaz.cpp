#include "odkaz.h"

#include "../game.h"

namespace velmora {

std::string addressForOpener(const std::string& target) {
    if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0 ||
        target.empty() || target.front() == '/') {
        return target;
    }
    return "https://" + target;
}

int OtevriOdkaz(Game& game, const std::string& target) {
    game.ui().trace("open", target);
    return game.platform().opener.open(addressForOpener(target));
}

} // namespace velmora
