# Shared by the scripts: installs what a fresh Debian machine lacks and configures a build.

ORVANE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-webengine-dev qt6-webchannel-dev libqt6webenginecore6-bin
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
)

orvane_root() { cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd; }

orvane_install_packages() {
  local missing=()
  for package in "${ORVANE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# Qt WebEngine without a display (and as root, as on CI): no sandbox, no GPU.
orvane_headless_web_engine() {
  export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:+$QTWEBENGINE_CHROMIUM_FLAGS }--no-sandbox --disable-gpu"
}

# orvane_build DIR [cmake options...]
orvane_build() {
  local dir=$1
  shift
  cmake -S "$(orvane_root)" -B "$dir" -G Ninja "$@"
  ninja -C "$dir" -j"$(nproc)"
}
