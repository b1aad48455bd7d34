#!/usr/bin/env bash
# The Windows build, made on Debian: lora-config.exe, lora-config-cli.exe and the PDF companion,
# cross-built with MinGW-w64 against a minimal Qt 5.15.8 that is built once into a cache
# folder, then packed as a portable ZIP and an NSIS installer in dist/.
#
#   tools/windows/build.sh            everything (the Qt cache is built when missing: ~40 min)
#   tools/windows/build.sh qt         only the Qt cache
#   tools/windows/build.sh check-qt   exit 0 when the Qt cache is there and matches its recipe
#
# LORA_QT_CACHE overrides the cache folder; LORA_WIN_BUILD the project's build folder;
# LORA_NO_APT=1 skips the package check.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=tools/windows/qt-recipe.sh
source "$here/qt-recipe.sh"

qt_prefix=${LORA_QT_CACHE:-$HOME/.cache/lora-config/qt-$QT_VERSION-mingw64}
qt_work=$(dirname "$qt_prefix")/qt-$QT_VERSION-mingw64-work
recipe=$(sha256sum "$here/qt-recipe.sh" | cut -d' ' -f1)
build=${LORA_WIN_BUILD:-$root/build-windows}
dist=$root/dist
jobs=${LORA_JOBS:-2}
# Qt Serial Port's source is not in the package archive: it is kept beside the project.
# (../shared/vendor from the main checkout, which a worktree finds through git).
find_qtserialport() {
    local d
    for d in "$root/.." "$(git -C "$root" rev-parse --path-format=absolute --git-common-dir 2>/dev/null)/../.."; do
        if [ -f "$d/shared/vendor/qtserialport-$QT_VERSION.tar.xz" ]; then
            echo "$d/shared/vendor/qtserialport-$QT_VERSION.tar.xz"
            return 0
        fi
    done
    echo "qtserialport-$QT_VERSION.tar.xz not found: set LORA_QTSERIALPORT_TAR" >&2
    return 1
}

log() { printf '== %s\n' "$*" >&2; }

# Each step's time goes to the log and to $times (in the Qt cache for the Qt steps).
step() { # name command...
    local name=$1 start
    shift
    start=$(date +%s)
    log "$name"
    "$@"
    printf '%-28s %5d s\n' "$name" $(($(date +%s) - start)) | tee -a "$times" >&2
}

qt_cache_ok() {
    [ -f "$qt_prefix/.recipe" ] && [ "$(cat "$qt_prefix/.recipe")" = "$recipe" ] \
        && [ -x "$qt_prefix/bin/qmake" ] && [ -f "$qt_prefix/bin/Qt5SerialPort.dll" ]
}

packages=(g++-mingw-w64-x86-64 mingw-w64-tools binutils-mingw-w64-x86-64 wine64 wine xvfb
    imagemagick xdotool x11-utils poppler-utils zip unzip tcl perl python3 nsis dpkg-dev cmake
    ccache qtbase5-dev libqt5serialport5-dev libqt5sql5-sqlite libudev-dev qttools5-dev-tools
    qttranslations5-l10n)

install_packages() {
    [ -n "${LORA_NO_APT:-}" ] && return 0
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}

# apt-get source needs deb-src lines beside the deb ones.
enable_deb_src() {
    [ -n "$(apt-cache showsrc qtbase-opensource-src 2>/dev/null)" ] && return 0
    local sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        $sudo sed -i 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources
    else
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
            | $sudo tee /etc/apt/sources.list.d/lora-config-src.list >/dev/null
    fi
    $sudo apt-get update -q
}

build_qt() {
    if qt_cache_ok; then
        log "Qt $QT_VERSION for MinGW: cached in $qt_prefix"
        return 0
    fi
    rm -rf "$qt_prefix"
    mkdir -p "$(dirname "$qt_prefix")"
    qt_log=$(dirname "$qt_prefix")/qt-$QT_VERSION-mingw64-build.log
    times=$(dirname "$qt_prefix")/qt-$QT_VERSION-mingw64-times.txt
    : >"$qt_log"
    : >"$times"
    log "building Qt $QT_VERSION for MinGW into $qt_prefix (log: $qt_log)"
    step "qt: sources" qt_sources
    step "qt: configure" qt_configure
    step "qt: make" qt_make
    step "qt: install" qt_install
    step "qt: serial port" qt_serialport
    cp "$qt_log" "$times" "$qt_prefix/"
    echo "$recipe" >"$qt_prefix/.recipe"
    rm -rf "$qt_work"
}

version=$(sed -n 's/^project(lora-config VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
stage=$build/stage/lora-config-$version
runtime=/usr/lib/gcc/$QT_TRIPLET/12-posix

configure_project() {
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/mingw64.cmake" \
        -DLORA_QT_PREFIX="$qt_prefix" -DCMAKE_BUILD_TYPE=Release -DLORA_NO_POSTGRES=ON \
        "${launcher[@]}" >"$build.log" 2>&1 || { tail -30 "$build.log" >&2; return 1; }
}

build_project() {
    nice -n 19 cmake --build "$build" -j"$jobs" \
        --target lora-config lora-config-cli lora-config-report-pdf >>"$build.log" 2>&1 \
        || { grep -B2 -A8 -m5 'error' "$build.log" >&2; return 1; }
}

# The programs with what Windows needs to run them: the Qt DLLs and plugins, the MinGW runtime,
# the icon the window reads from its folder, the README as text and the licences.
stage_files() {
    rm -rf "$build/stage"
    mkdir -p "$stage"/{platforms,styles,sqldrivers,imageformats,licences}
    cp "$build"/lora-config.exe "$build"/lora-config-cli.exe "$build"/lora-config-report-pdf.exe \
        "$stage/"
    local m
    for m in Core Gui Widgets Sql SerialPort; do cp "$qt_prefix/bin/Qt5$m.dll" "$stage/"; done
    cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
    cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
    cp "$qt_prefix/plugins/sqldrivers/qsqlite.dll" "$stage/sqldrivers/"
    cp "$qt_prefix"/plugins/imageformats/{qico,qgif}.dll "$stage/imageformats/"
    cp "$runtime/libstdc++-6.dll" "$runtime/libgcc_s_seh-1.dll" \
        "/usr/$QT_TRIPLET/lib/libwinpthread-1.dll" "$stage/"
    cp "$root/resources/zlogo.png" "$stage/"
    # Qt's own words (dialogs, buttons, the command-line parser) in each language the tool
    # speaks; the tool's catalogues are built into the programs. The minimal Qt build has no
    # qttranslations: the build machine's files are of the same release.
    mkdir -p "$stage/translations"
    local lang qm
    for lang in de fr es it pl; do
        qm="$qt_prefix/translations/qtbase_$lang.qm"
        [ -f "$qm" ] || qm="/usr/share/qt5/translations/qtbase_$lang.qm"
        cp "$qm" "$stage/translations/"
    done
    x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll
    # Text for Notepad: CRLF line ends.
    sed 's/$/\r/' "$root/README.md" >"$stage/README.txt"
    sed 's/$/\r/' "$here/licences.txt" >"$stage/licences/README.txt"
    cp /usr/share/common-licenses/LGPL-3 "$stage/licences/LGPL-3.txt"
    cp /usr/share/common-licenses/GPL-3 "$stage/licences/GPL-3.txt"
    cp /usr/share/doc/libqt5core5a/copyright "$stage/licences/Qt-copyright.txt"
    cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/MinGW-w64-copyright.txt"
    cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/GCC-runtime-copyright.txt"
}

# Every DLL a program or plugin imports is in the folder or comes with Windows.
check_imports() {
    local system='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|ws2_32|msvcrt|comdlg32|winmm|imm32|uxtheme|dwmapi|version|setupapi|mpr|userenv|netapi32|wtsapi32|shlwapi|crypt32|bcrypt|winspool\.drv|comctl32|dwrite|d3d9|d3d11|dxgi|api-ms-win-.*|cfgmgr32|ntdll|secur32|iphlpapi|dnsapi|rpcrt4|powrprof|authz)(\.dll)?$'
    local bad=0 file dll
    while read -r file; do
        for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
            if ! ls "$stage" | grep -qix "$dll" && ! echo "$dll" | grep -qiE "$system"; then
                echo "${file#$stage/} imports $dll, which is neither in the folder nor Windows'" >&2
                bad=1
            fi
        done
    done < <(find "$stage" -name '*.exe' -o -name '*.dll')
    return $bad
}

make_zip() {
    mkdir -p "$dist"
    local zip=$dist/lora-config-$version-windows-x64.zip
    rm -f "$zip"
    # The file that keeps an unpacked copy's settings beside its programs.
    printf '[General]\r\n' >"$stage/lora-config.ini"
    (cd "$build/stage" && zip -q -9 -r "$zip" "lora-config-$version")
    rm "$stage/lora-config.ini"
    log "$(du -h "$zip" | cut -f1) $zip ($(du -sh "$stage" | cut -f1) unpacked)"
}

make_installer() {
    mkdir -p "$dist"
    local files=$build/installer-files.nsh
    # What the uninstaller removes: what was installed, nothing else in the folder.
    (cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort \
        | sed 's/^/  Delete "$INSTDIR\\/; s/$/"/'
     cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | sort -r \
        | sed 's/^/  RMDir "$INSTDIR\\/; s/$/"/') >"$files"
    makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" \
        -DOUTFILE="$dist/lora-config-$version-setup.exe" "$here/installer.nsi" >"$build/nsis.log" \
        || { cat "$build/nsis.log" >&2; return 1; }
    log "$(du -h "$dist/lora-config-$version-setup.exe" | cut -f1) $dist/lora-config-$version-setup.exe"
}

case ${1:-all} in
check-qt)
    if qt_cache_ok; then
        echo "Qt $QT_VERSION for MinGW: $qt_prefix matches its recipe"
        exit 0
    fi
    if [ -d "$qt_prefix" ]; then
        echo "Qt $QT_VERSION for MinGW: $qt_prefix is incomplete or from another recipe"
    else
        echo "Qt $QT_VERSION for MinGW: no $qt_prefix"
    fi
    exit 1
    ;;
qt)
    times=/dev/null
    install_packages
    build_qt
    ;;
all)
    times=/dev/null
    install_packages
    build_qt
    times=$build-times.txt
    mkdir -p "$build"
    : >"$times"
    step "project: configure" configure_project
    step "project: build" build_project
    step "package: stage and strip" stage_files
    step "package: check imports" check_imports
    step "package: zip" make_zip
    step "package: installer" make_installer
    ;;
*)
    echo "usage: $0 [all|qt|check-qt]" >&2
    exit 2
    ;;
esac
