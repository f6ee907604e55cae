# shellcheck shell=bash disable=SC2034
# Sourced by the other scripts: what the project needs from Debian, and how to get it.

game_packages=(
    g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins qt6-wayland libxcb1-dev zlib1g-dev
    fonts-cabin fonts-liberation    # the nearest free matches of the windows' fonts
    fonts-dejavu-core fonts-wqy-microhei    # Arabic and Chinese names
)
test_packages=(libgtest-dev libbenchmark-dev xvfb openbox xdotool wmctrl x11-utils x11-apps)

# Installs those of the named packages that are missing. With none missing it asks for no password and no network.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. Going on in the hope that it has its own equivalents of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable third-party source fails the update, but need not fail the installation.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
