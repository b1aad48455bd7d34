#!/usr/bin/env bash
# Shared by ./run and ./test: installs the Debian packages that are missing, then configures
# and builds in build/. Quick when nothing changed.
set -euo pipefail

"$(dirname "${BASH_SOURCE[0]}")/need-packages.sh" cmake g++ make qtbase5-dev qtbase5-private-dev libqt5serialport5-dev \
    libudev-dev pkg-config postgresql libqt5sql5-sqlite libqt5sql5-psql poppler-utils \
    qttools5-dev qttools5-dev-tools qttranslations5-l10n

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j"$(nproc)"
