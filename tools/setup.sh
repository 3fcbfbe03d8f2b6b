# Shared by ./play and ./check: installs the Debian packages the game needs and builds it into build/.
# Sourced, not run.

BRISELLA_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache clang-format
  libsdl2-dev libsdl2-mixer-dev libcurl4-openssl-dev
  librsvg2-dev libcairo2-dev libpango1.0-dev libgdk-pixbuf-2.0-dev libglib2.0-dev
  libpugixml-dev nlohmann-json3-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-quicksand fonts-leckerli-one
  xvfb xauth xdotool x11-utils jq desktop-file-utils librsvg2-bin imagemagick
  sox libsox-fmt-all vorbis-tools abcmidi fluidsynth fluid-soundfont-gm
)

brisella_install_packages() {
  local missing=()
  local package
  for package in "${BRISELLA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "Please install these packages (Debian names): ${missing[*]}" >&2
    return 1
  fi
  echo "Installing ${missing[*]}" >&2
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

brisella_build() {
  cmake --preset "${1:-release}" >/dev/null && cmake --build --preset "${1:-release}"
}
