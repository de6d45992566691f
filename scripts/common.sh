# Shared by the scripts. Everything here speaks on standard error and leaves standard input alone.

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

# need PACKAGE...: installs what is missing of these and of the build tools, or names it and stops.
need() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; going on as if these were installed: g++ make cmake $*"
        return
    fi
    for package in g++ make cmake "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing the missing Debian packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source fails the update, but need not fail the installation.
    "${as_root[@]}" apt-get update -qq || true
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}"; then
        echo "Could not install them. As root, run: apt-get install ${missing[*]}"
        exit 1
    fi
} </dev/null >&2

# build PRESET: builds it in out/PRESET, and shows the build's output only if it fails.
build() {
    local out=$root/out/$1
    [[ -d $out ]] || echo "Building in $out"
    mkdir -p "$out"
    if ! { cmake -S "$root" --preset "$1" && cmake --build "$out" --parallel "$(nproc)"; } \
        >"$out/build.log" 2>&1; then
        cat "$out/build.log"
        exit 1
    fi
} </dev/null >&2

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$root/out/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error \
        "${@:2}"
}
