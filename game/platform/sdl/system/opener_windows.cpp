// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/services.h"

#include "platform/address.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace velmora::sdl {

namespace {

std::wstring wide(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

} // namespace

int SystemOpener::open(const std::string& address) {
    // The address is the document to open with its default handler: no verb, no parameters, so
    // nothing in it can become part of a command line.
    const std::wstring document = wide(addressForOpener(address));
    const HINSTANCE result =
        ShellExecuteW(nullptr, nullptr, document.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // Above 32 is success, as the shell reports it.
    return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

} // namespace velmora::sdl
