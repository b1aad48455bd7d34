#!/usr/bin/env bash
# The Windows build under Wine: the engine's test executables through CTest, the command-line
# tool from the unpacked ZIP against a registry the Linux build made, the installer, and the
# window under Xvfb (screenshots into docs/). Run tools/windows/build.sh first.
#
#   tools/windows/test.sh            everything
#   LORA_NO_SCREENSHOTS=1 ...        leave docs/ alone (CI)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$here/qt-recipe.sh"
qt_prefix=${LORA_QT_CACHE:-$HOME/.cache/lora-config/qt-$QT_VERSION-mingw64}
build=${LORA_WIN_BUILD:-$root/build-windows}
jobs=${LORA_JOBS:-2}
version=$(sed -n 's/^project(lora-config VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
zip=$root/dist/lora-config-$version-windows-x64.zip
setup=$root/dist/lora-config-$version-setup.exe
work=$build/wine-test
runtime=/usr/lib/gcc/$QT_TRIPLET/12-posix

[ -f "$zip" ] && [ -f "$setup" ] || { echo "no $zip: run tools/windows/build.sh first" >&2; exit 1; }

failures=0
pass() { printf 'PASS  %s\n' "$*"; }
fail() {
    printf 'FAIL  %s\n' "$*"
    failures=$((failures + 1))
}
check() { # description command...
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

# Wine in a prefix of its own, quiet, without the Mono and Gecko installers; an X server for
# the windows Wine makes (the PDF writer's hidden ones too).
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
xvfb_pid=
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
mkdir -p "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
winpath() { winepath -w "$1" 2>/dev/null; }

# 1. The engine's tests, built for Windows, through CTest with Wine as the emulator; the Qt and
#    MinGW DLLs come from the cache and the compiler.
nice -n 19 cmake --build "$build" -j"$jobs" >"$build/tests-build.log" 2>&1 \
    || { grep -B2 -A8 -m5 error "$build/tests-build.log"; exit 1; }
export WINEPATH="$(winpath "$qt_prefix/bin");$(winpath "$runtime");$(winpath "/usr/$QT_TRIPLET/lib")"
if (cd "$build" && ctest --output-on-failure -j"$jobs" >"$build/ctest.log" 2>&1); then
    pass "Windows tests under Wine: $(grep -o '[0-9]* tests passed.*' "$build/ctest.log" | head -1)"
else
    fail "Windows tests under Wine"
    grep -E 'Failed|FAIL!' "$build/ctest.log" || true
fi
grep -E '^ *[0-9]+/[0-9]+ Test' "$build/ctest.log" | sed 's/^/      /'
unset WINEPATH

# 2. The tool from the unpacked ZIP: nothing but what the ZIP holds.
rm -rf "$work"
mkdir -p "$work"
unzip -q "$zip" -d "$work"
app=$work/lora-config-$version
cli() { (cd "$app" && wine lora-config-cli.exe "$@" 2>"$work/stderr" | tr -d '\r'); }
status() { (cd "$app" && wine lora-config-cli.exe "$@" >"$work/stdout" 2>"$work/stderr"); }

subsystem() { x86_64-w64-mingw32-objdump -p "$app/$1" | sed -n 's/^Subsystem\s*//p'; }
check "lora-config.exe is a GUI program (no console)" grep -q 'Windows GUI' <(subsystem lora-config.exe)
check "lora-config-cli.exe is a console program" grep -q 'Windows CUI' <(subsystem lora-config-cli.exe)
check "--version says lora-config-cli $version" \
    test "$(cli --version)" = "lora-config-cli $version"
check "--help lists the commands" grep -q 'report' <(cli --help)
check "ports answers (exit 0)" status ports

# A registry made by the Linux build: three units a station wrote.
linux=$root/build
if [ ! -x "$linux/tests/registryworker" ]; then
    cmake -S "$root" -B "$linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    nice -n 10 cmake --build "$linux" -j"$jobs" --target registryworker lora-config-cli \
        lora-config-report-pdf >/dev/null
fi
registry=$work/site/registry.sqlite
mkdir -p "$work/site"
"$linux/tests/registryworker" allocate "$registry" 0001 3 station-a >/dev/null
winreg=$(winpath "$registry") # Z:\...\registry.sqlite: drive letter and backslashes
"$linux/lora-config-cli" export --network 0001 --registry "$registry" >"$work/linux.csv"
cli export --network 0001 --registry "$winreg" >"$work/windows.csv"
check "export of a Linux registry (drive letter, backslashes) matches the Linux tool's" \
    cmp -s <(tr -d '\r' <"$work/linux.csv") "$work/windows.csv"
check "export holds the three units" test "$(grep -c 'station-a-' "$work/windows.csv")" -ge 3

cli report --network 0001 --registry "$winreg" --html "$(winpath "$work/report.html")" \
    --pdf "$(winpath "$work/report.pdf")" >/dev/null
check "report writes HTML naming the units" grep -q 'station-a-2' "$work/report.html"
check "report writes a PDF naming the units" grep -q 'station-a-2' <(pdftotext "$work/report.pdf" - 2>/dev/null)

set +e
status export --registry postgresql://registry.example/site
code=$?
set -e
check "a PostgreSQL location: exit 8, said plainly" \
    test "$code" = 8 -a -n "$(grep 'has no PostgreSQL support' "$work/stderr")"

set +e
status read --json --port '\\.\COM10' --port com10
code=$?
set -e
check "\\\\.\\COM10 and com10 are one port, COM10 (exit 3: no such port here)" \
    test "$code" = 3 -a "$(grep -o '"port": *"[^"]*"' "$work/stdout" | sort -u)" = '"port": "COM10"'

# 3. The installer: silent, per user; the tool runs from where it went; the uninstaller
#    removes it and its Start-menu entry.
wine "$setup" /S /CurrentUser >/dev/null 2>&1 || true
installed=$(winepath -u "$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')")/Programs/lora-config
menu=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')")/Microsoft/Windows/Start\ Menu/Programs/lora-config
check "the installer puts the programs in the user's Programs folder" \
    test -f "$installed/lora-config.exe" -a -f "$installed/platforms/qwindows.dll" -a ! -e "$installed/lora-config.ini"
check "and a Start-menu entry" test -f "$menu/lora-config.lnk"
check "the installed tool runs" \
    test "$( (cd "$installed" && wine lora-config-cli.exe --version 2>/dev/null) | tr -d '\r')" = "lora-config-cli $version"
wine "$installed/Uninstall.exe" /S /CurrentUser _?="$(winpath "$installed")" >/dev/null 2>&1 || true
check "the uninstaller removes the programs and the entry" \
    test ! -e "$installed/lora-config.exe" -a ! -e "$menu/lora-config.lnk"

# 4. The window: titled as on Linux; screenshots of the main window and the Commissioning page.
(cd "$app" && exec wine lora-config.exe >/dev/null 2>&1) &
title='    QORM-Tarn-5                                 v1.0'
window=
for _ in $(seq 60); do
    window=$(xdotool search --name '^    QORM-Tarn-5 +v1\.0$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 1
done
check "the window opens, titled as on Linux" test -n "$window" -a "$(xdotool getwindowname "$window" 2>/dev/null)" = "$title"
if [ -n "$window" ] && [ -z "${LORA_NO_SCREENSHOTS:-}" ]; then
    sleep 3
    import -window "$window" "$root/docs/windows-main.png"
    # The Commissioning tab (below the title bar Wine draws without a window manager).
    xdotool mousemove --window "$window" 640 236 click 1
    sleep 2
    import -window "$window" "$root/docs/windows-commissioning.png"
    pass "screenshots: docs/windows-main.png, docs/windows-commissioning.png"
fi
wineserver -k 2>/dev/null || true

echo
if [ "$failures" -eq 0 ]; then
    echo "Windows build under Wine: all checks passed"
else
    echo "Windows build under Wine: $failures check(s) failed"
    exit 1
fi
