# Shared by the scripts beside it: source it, then call `install_missing` and `build`.

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${HENVALE_JOBS:-$(nproc)}"

game_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libbox2d-dev libopenal-dev libstb-dev libssl-dev nlohmann-json3-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    librsvg2-bin fonts-dosis libegl1 libgl1 libgl1-mesa-dri
)

# install_missing PACKAGE...: installs those that are not there yet, through sudo when not root.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Please install its equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ "$(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null)" =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: with warnings as errors when CI is set.
build() {
    local preset="$1" werror=OFF
    shift
    [[ -z "${CI:-}" ]] || werror=ON
    (
        cd "$root"
        cmake --preset "$preset" --log-level=WARNING -DHENVALE_WERROR="$werror"
        cmake --build --preset "$preset" --parallel "$jobs" --target "${@:-all}"
    )
}
