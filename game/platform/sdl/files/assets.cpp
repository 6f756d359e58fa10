// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/files/assets.h"

#include "platform/sdl/system/host.h"
#include "platform/sdl/system/report.h"

#include <cstdlib>
#include <system_error>

#ifndef VELMORA_SOURCE_ASSETS
// Picks the folder the game reads its data from and turns names below it into paths. locateDataDir
// gathers the built-in places and the environment's wish, and chooseDataDir tests them in order
// with isDataDir. The choice prints nothing itself: it returns its notes, which locateDataDir then
// reports. Assets joins UTF-8 names to its root and reports each unusable file once.
#define VELMORA_SOURCE_ASSETS ""
#endif

namespace velmora::sdl {

namespace fs = std::filesystem;

std::string utf8Path(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

fs::path pathFromUtf8(const std::string& text) {
    // The char8_t string tells the path that the bytes are UTF-8; a plain std::string would be
    // read in the system's own narrow encoding, which on Windows may garble accented names.
    return fs::path(std::u8string(text.begin(), text.end()));
}

fs::path firstExistingDir(const std::vector<fs::path>& candidates) {
    for (const auto& dir : candidates) {
        std::error_code ec;
        // With an error code, an unreadable folder counts as absent instead of throwing.
        if (!dir.empty() && fs::is_directory(dir, ec)) {
            return dir;
        }
    }
    return {};
}

bool isDataDir(const fs::path& dir) {
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec)) {
        return false;
    }
    // One known subfolder is enough, so a partly filled data folder is accepted too.
    for (const char* sub :
         {"Hra", "Intro", "Menu", "start", "pointers", "icon", "sound", "fonts"}) {
        if (fs::is_directory(dir / sub, ec)) {
            return true;
        }
    }
    return false;
}

DataDirChoice chooseDataDir(const char* env, const std::vector<fs::path>& builtIn) {
    DataDirChoice choice;
    std::vector<fs::path> looked;
    if (env != nullptr && *env != '\0') {
        if (isDataDir(env)) {
            choice.dir = fs::path(env).lexically_normal();
            choice.found = true;
            return choice;
        }
        std::error_code ec;
        const bool exists = fs::exists(env, ec);
        choice.notes.push_back(std::string("VELMORA_DATA_DIR=") + env +
                               (exists ? " holds none of the game's data" : " does not exist") +
                               "; looking in the built-in places");
        looked.emplace_back(env);
    }
    for (const auto& dir : builtIn) {
        if (isDataDir(dir)) {
            choice.dir = dir.lexically_normal();
            choice.found = true;
            return choice;
        }
        looked.push_back(dir.lexically_normal());
    }
    // The game still runs: every picture is a placeholder, every pointer the system's, every cue
    // silent. That is said here once, not once per file.
    std::string places;
    for (const auto& dir : looked) {
        places += places.empty() ? "" : ", ";
        places += utf8Path(dir);
    }
    choice.notes.push_back("no data folder (looked in " + places +
                           "); playing without pictures, pointers, game fonts and sound");
    // found stays false here, though dir may still name a folder.
    choice.dir = builtIn.empty() ? fs::path() : builtIn.back();
    return choice;
}

DataDirChoice locateDataDir() {
    std::vector<fs::path> builtIn = installedDataDirs();
    // Added last, as the lowest priority and because chooseDataDir falls back to the list's last
    // entry.
    builtIn.emplace_back(VELMORA_SOURCE_ASSETS);
    DataDirChoice choice = chooseDataDir(std::getenv("VELMORA_DATA_DIR"), builtIn);
    for (const std::string& note : choice.notes) {
        report(note);
    }
    return choice;
}

fs::path findDataDir() {
    return locateDataDir().dir;
}

fs::path Assets::file(const std::string& relative) const {
    return root_ / pathFromUtf8(relative);
}

void Assets::report(const std::string& relative, const std::string& why) {
    // present_ is tested first, so without it no name is recorded; insert then succeeds only for a
    // name's first report.
    if (present_ && reported_.insert(relative).second) {
        // The sdl:: is needed, as the member report hides the free function.
        sdl::report("cannot use " + utf8Path(file(relative)) + " (" + why + ")");
    }
}

} // namespace velmora::sdl
