#include "data_dir.h"

#include <cstdlib>
#include <system_error>

#ifndef GLYFOTEST_SOURCE_ASSETS
#define GLYFOTEST_SOURCE_ASSETS ""
#endif

namespace glyfotest {

namespace {

bool is_dir(const std::filesystem::path& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

} // namespace

std::optional<std::filesystem::path> find_data_dir(const char* env_value,
                                                   const std::filesystem::path& executable,
                                                   const std::filesystem::path& source_assets) {
    if (env_value != nullptr && is_dir(env_value)) {
        return std::filesystem::path(env_value);
    }
    if (!executable.empty()) {
        auto installed = executable.parent_path() / ".." / "share" / "velmora";
        if (is_dir(installed)) {
            return installed.lexically_normal();
        }
    }
    if (is_dir(source_assets)) {
        return source_assets;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> find_data_dir() {
    std::error_code ec;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        executable.clear();
    }
    return find_data_dir(std::getenv("VELMORA_DATA_DIR"), executable, GLYFOTEST_SOURCE_ASSETS);
}

} // namespace glyfotest
