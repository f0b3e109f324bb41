#!/bin/sh
# Installs the Debian packages that building, running and testing the game
# need, and only those that are missing. Run as root.
set -eu

packages="
cmake g++ make pkg-config file dpkg-dev
qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
libqt6sql6-sqlite
qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
libturbojpeg0-dev libjpeg62-turbo-dev
fonts-liberation2 fonts-urw-base35 fonts-noto-cjk
libx11-dev
xvfb xauth xdotool x11-utils openbox
desktop-file-utils appstream groff-base lintian
"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
fi
