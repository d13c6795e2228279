#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and benchmark.
# Idempotent: packages already present are left alone and apt is not touched at all.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-image-formats-plugins
  qt6-qpa-plugins
  libzip-dev zlib1g-dev zip unzip libpugixml-dev libx11-dev libxft-dev libglib2.0-dev libglib2.0-bin
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth x11-utils x11-apps xdotool
  gsettings-desktop-schemas desktop-file-utils dbus dbus-x11
  poppler-utils imagemagick libvips-tools
  cups cups-client cups-bsd printer-driver-cups-pdf
  python3 python3-icalendar python3-ephem tzdata
)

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
