#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing K4410 need, if any is missing.
set -euo pipefail

packages=(
  cmake g++ ninja-build clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-serialport-dev libqt6sql6-sqlite sqlite3 libsqlite3-dev libqcustomplot-dev
  libjpeg-dev libxlsxwriter-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-arphic-gbsn00lp fonts-liberation2
  xvfb imagemagick poppler-utils socat
  python3-xlrd
  clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
