#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Palvenor
# need, and only those that are missing.
#
#   tools/install-deps.sh [MAJOR...]
#
# MAJOR is the Qt major version to build against, 5 or 6 (see the CMake
# option PALVENOR_QT_MAJOR); several may be given. Without one it is taken
# from the environment variable PALVENOR_QT_MAJOR, or else 5.
set -euo pipefail

majors=("$@")
if [ ${#majors[@]} -eq 0 ]; then
    majors=("${PALVENOR_QT_MAJOR:-5}")
fi

packages=(
    build-essential cmake ninja-build pkg-config lld
    fonts-dejavu-core fonts-wqy-zenhei
    python3 poppler-utils
    xvfb xauth
    clang-14 libclang-rt-14-dev clang-format-14
    desktop-file-utils appstream dpkg-dev file
)
for major in "${majors[@]}"; do
    case "$major" in
    5)
        packages+=(qtbase5-dev qtbase5-dev-tools qttools5-dev-tools libqt5svg5 qttranslations5-l10n)
        ;;
    6)
        # Widgets, Test and PrintSupport, with moc, uic and rcc; lrelease
        # and lupdate for the translations, and Qt's own translations. The ICO
        # image plug-in and the offscreen platform come with libqt6gui6.
        packages+=(qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev)
        ;;
    *)
        echo "install-deps.sh: the Qt major version must be 5 or 6, not '$major'" >&2
        exit 2
        ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
