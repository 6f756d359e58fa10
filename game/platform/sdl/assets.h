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

// Where the game's pictures, pointers, icon, sounds and fonts live: $VELMORA_DATA_DIR, then
// the installed game's folder (<program>/../share/velmora or, as Debian keeps games,
// ../share/games/velmora; on Windows the program's own folder), then the source tree's assets
// (when the build keeps that fallback).
std::filesystem::path findDataDir();

class Assets {
  public:
    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    // A path such as "Hra/mapa.jpg" or "sound/příběh.dat" (UTF-8) below the data folder.
    std::filesystem::path file(const std::string& relative) const;
    // Names a missing or unreadable file on stderr, once per file.
    void reportMissing(const std::string& relative, const std::string& why);

  private:
    std::filesystem::path root_;
    std::set<std::string> reported_;
};

} // namespace velmora::sdl
