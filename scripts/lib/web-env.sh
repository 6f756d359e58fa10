# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the web build's scripts: Debian's emscripten as these machines need it.
# Debian's node does not search Debian's module folder, where emscripten's acorn lives.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
web_env_check() {
    if ! command -v emcc >/dev/null 2>&1; then
        echo "$(basename "$0"): emcc is missing (scripts/install-deps web)" >&2
        exit 1
    fi
}
