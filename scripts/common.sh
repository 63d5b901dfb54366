# What the scripts share. Sourcing it moves to the project's root.
set -euo pipefail
caller=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

game_packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev nlohmann-json3-dev libcli11-dev
  librsvg2-dev libjpeg-dev libpugixml-dev fonts-roboto-unhinted
)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool)

say() { printf '\n== %s\n' "$*"; }

# Installs those of the Debian packages that are missing.
need() {
  if ! command -v apt-get >/dev/null; then
    say "There is no apt here. If the build fails, install what Debian calls: $*"
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Builds a preset. Further arguments go to CMake.
build() {
  say "Building ($1)"
  cmake --preset "$@" --log-level=WARNING
  cmake --build --preset "$1"
}
