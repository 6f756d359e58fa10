// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <windows.h>

int main() {
    glyfotest::win32::Form1 form(GetModuleHandleW(nullptr));
    if (!form.created()) {
        return 1;
    }
    form.show(SW_SHOWNORMAL);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The dialog keys: Enter presses Ok, Tab moves focus.
        if (!IsDialogMessageW(GetActiveWindow(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
