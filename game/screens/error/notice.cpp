// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/error/notice.h"

#include "game.h"

namespace velmora {

// Shows the error screen and fills it; show() comes first because it returns the screen the texts
// are written to.
void raiseNotice(Game& game, const std::string& text, const std::optional<std::string>& title) {
    Screen& notice = game.ui().show("error");
    if (title) {
        notice.setText("nadpis", *title);
    }
    notice.setText("text", text);
}

} // namespace velmora
