# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build libraries from Debian's own source packages, of the very
# versions installed here (scripts/build-windows-deps, scripts/build-web-deps).
#
#   debian_versions NAME SRC=DEV-PACKAGE...   fills the associative array NAME with each source
#                                             package's version, read from its installed package
#   debian_sources WORKDIR NAME SRC...        fetches and unpacks each source package under
#                                             WORKDIR/src, through a private apt configuration
#                                             (the system's apt setup is only read); sets
#                                             src_dir
#   debian_unpacked SRC                       prints the unpacked folder of SRC

debian_versions() {
    local -n _versions=$1
    shift
    local pair src dev v
    for pair in "$@"; do
        src=${pair%%=*}
        dev=${pair#*=}
        v=$(dpkg-query -W -f='${source:Version}' "$dev" 2>/dev/null || true)
        if [ -z "$v" ]; then
            echo "$(basename "$0"): $dev is not installed (scripts/install-deps)" >&2
            exit 1
        fi
        _versions["$src"]=$v
    done
}

# deb-src lines for every Debian archive the system installs from, one-line and deb822 files.
_debian_source_list() {
    local list=$1 f types uris suites comps key u s type rest opts uri suite keyfile
    : >"$list"
    _add_src() { # uri suite components [signed-by]
        case "$1" in *debian*) ;; *) return 0 ;; esac
        if [ -n "${4:-}" ]; then
            echo "deb-src [signed-by=$4] $1 $2 $3" >>"$list"
        else
            echo "deb-src $1 $2 $3" >>"$list"
        fi
    }
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        while IFS='|' read -r types uris suites comps key; do
            [[ " $types " == *" deb "* ]] || continue
            for u in $uris; do
                for s in $suites; do _add_src "$u" "$s" "$comps" "$key"; done
            done
        done < <(awk '
            function flush() { if (t != "") print t "|" u "|" s "|" c "|" k; t = u = s = c = k = "" }
            /^[ \t]*$/ { flush(); next }
            /^#/ { next }
            { key = $1; sub(/:$/, "", key); $1 = ""; sub(/^ +/, "") }
            key == "Types" { t = $0 } key == "URIs" { u = $0 } key == "Suites" { s = $0 }
            key == "Components" { c = $0 } key == "Signed-By" { k = $0 }
            END { flush() }' "$f")
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        while read -r type rest; do
            [ "$type" = deb ] || continue
            opts=""
            if [[ "$rest" == \[* ]]; then
                opts=${rest%%]*}
                rest=${rest#*] }
            fi
            read -r uri suite comps <<<"$rest"
            keyfile=$(sed -n 's/.*signed-by=\([^] ]*\).*/\1/p' <<<"$opts")
            _add_src "$uri" "$suite" "$comps" "$keyfile"
        done <"$f"
    done
    if [ ! -s "$list" ]; then
        echo "$(basename "$0"): no Debian archive found in the system's apt sources" >&2
        exit 1
    fi
}

debian_sources() {
    local work=$1
    local -n _wanted=$2
    shift 2
    local apt_dir=$work/apt src dsc
    mkdir -p "$apt_dir"/{state/lists/partial,cache/archives/partial,sources.list.d}
    _debian_source_list "$apt_dir/sources.list"
    local apt_opts=(
        -o "Dir::State=$apt_dir/state"
        -o "Dir::State::status=/var/lib/dpkg/status"
        -o "Dir::Cache=$apt_dir/cache"
        -o "Dir::Etc::SourceList=$apt_dir/sources.list"
        -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
        -o "Debug::NoLocking=1"
        -o "APT::Sandbox::User=$(id -un)"
    )
    echo "$(basename "$0"): fetching sources ($*)" >&2
    apt-get "${apt_opts[@]}" -qq update >&2
    src_dir=$work/src
    mkdir -p "$src_dir"
    for src in "$@"; do
        dsc=$src_dir/${src}_${_wanted[$src]#*:}.dsc
        if [ ! -f "$dsc" ]; then
            (cd "$src_dir" && apt-get "${apt_opts[@]}" -qq source --download-only \
                "$src=${_wanted[$src]}" >&2)
        fi
        if [ ! -d "$src_dir/$src" ]; then
            dpkg-source --no-check -x "$dsc" "$src_dir/$src" >&2
        fi
    done
}

debian_unpacked() {
    echo "$src_dir/$1"
}
