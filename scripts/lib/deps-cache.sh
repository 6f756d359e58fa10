# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build the cross builds' libraries (scripts/build-windows-deps,
# scripts/build-web-deps). Their result is cached under
# ${XDG_CACHE_HOME:-~/.cache}/velmora/KIND/<key>, the key made of the versions built and a hash
# of the recipe, so that a second run takes seconds.
#
#   deps_cache_open KIND VERSIONS SRC... [-- FILE...]
#       VERSIONS names the associative array of each SRC's version. The recipe is the calling
#       script, the helpers both recipes share (this file, debian-sources.sh, sdl-libraries.sh)
#       and each FILE. Sets deps_cache to the cache folder; when it holds a finished build,
#       prints it and exits.
#   deps_cache_store PREFIX
#       lists the versions in PREFIX/VERSIONS, moves PREFIX into deps_cache in one step and
#       prints it

_deps_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

deps_cache_open() {
    local kind=$1
    local -n _pinned=$2
    shift 2
    local srcs=() src versions_hash recipe_hash
    local recipe=("$0" "$_deps_lib/debian-sources.sh" "$_deps_lib/deps-cache.sh"
        "$_deps_lib/sdl-libraries.sh")
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        srcs+=("$1")
        shift
    done
    [ $# -eq 0 ] || shift
    recipe+=("$@")
    _deps_versions=$(for src in "${srcs[@]}"; do printf '%s %s\n' "$src" "${_pinned[$src]}"; done)
    versions_hash=$(printf '%s\n' "$_deps_versions" | sha256sum | cut -c1-12)
    recipe_hash=$(cat "${recipe[@]}" | sha256sum | cut -c1-12)
    deps_cache=${XDG_CACHE_HOME:-$HOME/.cache}/velmora/$kind/$versions_hash-$recipe_hash
    if [ -f "$deps_cache/.complete" ]; then
        echo "$(basename "$0"): cached in $deps_cache" >&2
        echo "$deps_cache"
        exit 0
    fi
}

deps_cache_store() {
    local prefix=$1
    printf '%s\n' "$_deps_versions" >"$prefix/VERSIONS"
    mkdir -p "$(dirname "$deps_cache")"
    rm -rf "$deps_cache.tmp"
    cp -a "$prefix" "$deps_cache.tmp"
    touch "$deps_cache.tmp/.complete"
    rm -rf "$deps_cache"
    mv "$deps_cache.tmp" "$deps_cache"
    echo "$(basename "$0"): built into $deps_cache" >&2
    echo "$deps_cache"
}
