# Installs, with apt-get and only when missing, the Debian packages the game needs to build.
# Sourced by tools/play and tools/test.
# clang-14 and libclang-rt-14-dev build the fuzz targets (libFuzzer); clang-format-14 is the
# format check; SDL2, SDL2_ttf and the DejaVu font draw the window.
brazzo_packages=(g++ make cmake git libsqlite3-dev nlohmann-json3-dev libgtest-dev libgmock-dev
                 libbenchmark-dev clang-14 libclang-rt-14-dev clang-format-14
                 libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core)

brazzo_install_missing() {
  local missing=()
  for p in "${brazzo_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
