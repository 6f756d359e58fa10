# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the cross builds (web, Windows), whose libraries come from a cache keyed by recipe.
#
#   build_against BUILD PREFIX    starts the CMake build folder BUILD over when it was made
#                                 against other libraries than PREFIX's, and notes PREFIX in it
#
# CMake's cache keeps the places it first found the libraries in: a new recipe or version would
# otherwise still link the old ones.
build_against() {
    local build=$1 prefix=$2
    if [ "$(cat "$build/velmora-deps" 2>/dev/null)" != "$prefix" ]; then
        rm -rf "$build"
    fi
    mkdir -p "$build"
    echo "$prefix" >"$build/velmora-deps"
}
