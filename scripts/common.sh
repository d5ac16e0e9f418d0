# Shared by play and test. Progress goes to standard error.

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

step() {
    printf '==> %s\n' "$*" >&2
}

# Prints the packages in the given sections of packages.txt.
packages_in() {
    awk -v wanted=" $* " '
        /^\[/ { on = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        on && /^[^#]/ { print $1 }' "$root/scripts/packages.txt"
}

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        step "This is not Debian: see to the packages in scripts/packages.txt yourself"
        return
    fi
    local package missing=() as_root=()
    for package in $(packages_in "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    step "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [CMAKE OPTION...]
configure() {
    step "Building in build/$1"
    cmake -S "$root" --log-level=WARNING --preset "$@" >&2
}

# build PRESET [TARGET...]
build() {
    cmake --build "$root/build/$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" -- "${@:2}" >&2
}
