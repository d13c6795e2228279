#!/usr/bin/env bash
# Installs the Debian packages the project needs. Idempotent: packages already present are left
# alone and apt is not touched at all.
#
#   install-deps.sh           what building and running need (the main job, scripts/run.sh)
#   install-deps.sh --tests   that, and what the tests and benchmarks add (scripts/test.sh)
set -euo pipefail

# Building the library, the host and the tools (lrelease compiles the Norwegian texts of Qt's
# dialogs, scdoc the manual pages; Qt Charts' CMake files need the OpenGL module's), and
# running them on a desktop (xdg-open opens links).
BUILD_RUN=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-image-formats-plugins
  qt6-charts-dev libqt6charts6 libqt6opengl6-dev
  qt6-qpa-plugins
  libzip-dev zlib1g-dev libpugixml-dev libx11-dev libxft-dev libglib2.0-dev libglib2.0-bin
  fonts-liberation fonts-dejavu fonts-dejavu-core fonts-dejavu-extra
  gsettings-desktop-schemas tzdata file
  libjpeg62-turbo-dev
  qt6-l10n-tools scdoc xdg-utils
  libcurl4-openssl-dev libcurl4 qtkeychain-qt6-dev libqt6keychain1
)
# The tests and benchmarks: GoogleTest and Google Benchmark, a virtual X server and tools to
# drive and photograph it, reference tools the results are compared with, a private CUPS
# queue, the checkers of the desktop file and the Debian package, and strace, which kills a
# program at a chosen system call.
TESTS_BENCH=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev clang-format
  xvfb xauth x11-utils x11-apps xdotool
  dbus dbus-x11 desktop-file-utils lintian man-db
  zip unzip poppler-utils imagemagick libvips-tools
  cups cups-client cups-bsd printer-driver-cups-pdf
  python3 python3-icalendar python3-ephem strace
  clang libclang-rt-14-dev python3-pil
  radicale python3-caldav openssl curl
)

PACKAGES=("${BUILD_RUN[@]}")
case "${1:-}" in
  "") ;;
  --tests) PACKAGES+=("${TESTS_BENCH[@]}") ;;
  *) echo "usage: install-deps.sh [--tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
