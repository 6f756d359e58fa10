// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace velmora::sdl {

// The first folder of the list that exists, or an empty path when none does.
std::filesystem::path firstExistingDir(const std::vector<std::filesystem::path>& candidates);

// A path as UTF-8 text, the form SDL and its libraries take file names in on every system.
std::string utf8Path(const std::filesystem::path& path);
// The path a UTF-8 name stands for. Said so, it reaches Windows intact: a path made straight from
// a std::string goes through the narrow code page there.
std::filesystem::path pathFromUtf8(const std::string& text);

// A folder that holds at least one of the game's data folders (pictures, pointers, sound, ...).
bool isDataDir(const std::filesystem::path& dir);

struct DataDirChoice {
    std::filesystem::path dir; // the first data folder found, else the last built-in place
    bool found = false;
    std::vector<std::string> notes; // one report line per thing the player should know
};

// The chosen folder among `env` (the variable's value, may be null) and the built-in places.
DataDirChoice chooseDataDir(const char* env, const std::vector<std::filesystem::path>& builtIn);

// Where the game's pictures, pointers, icon, sounds and fonts live: $VELMORA_DATA_DIR, then the
// installed game's folder (<program>/../share/velmora or, as Debian keeps games,
// ../share/games/velmora; on Windows the program's own folder), then the source tree's assets
// (when the build keeps that fallback). A variable that names
// no data folder, and no data folder at all, are said once on stderr.
DataDirChoice locateDataDir();
std::filesystem::path findDataDir();

class Assets {
  public:
    // `present` false: there is no data folder at all, which was said once already, so no file's
    // absence is named again.
    explicit Assets(std::filesystem::path root, bool present = true)
        : root_(std::move(root)), present_(present) {}

    const std::filesystem::path& root() const { return root_; }
    bool present() const { return present_; }
    // A path such as "Hra/mapa.jpg" or "sound/příběh.dat" (UTF-8) below the data folder.
    std::filesystem::path file(const std::string& relative) const;
    // Names a file that cannot be used and why, on stderr, once per file.
    void report(const std::string& relative, const std::string& why);

  private:
    std::filesystem::path root_;
    bool present_ = true;
    std::set<std::string> reported_;
};

} // namespace velmora::sdl
