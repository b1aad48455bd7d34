#!/usr/bin/env bash
# Builds the .deb, installs it with apt as a user would (from a folder outside the build tree,
# so that apt resolves its dependencies), checks what it put where, starts the installed tool
# for two seconds and removes the package again. Needs root or sudo; changes the system.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive

if dpkg-query -W -f='${Status}' lora-config 2>/dev/null | grep -q "install ok installed"; then
    echo "lora-config is installed already; remove it first (apt-get remove lora-config)." >&2
    exit 1
fi
# dpkg-shlibdeps works out the package's dependencies.
if ! command -v dpkg-shlibdeps >/dev/null; then
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends dpkg-dev
fi

"$top/tools/setup.sh"

out=$(mktemp -d)
installed=0
cleanup() {
    if ((installed)); then
        "${sudo[@]}" apt-get remove -y -qq lora-config >/dev/null || true
    fi
    rm -rf "$out"
}
trap cleanup EXIT

echo "== cpack"
(cd "$build" && cpack -G DEB -B "$out/cpack") | tail -n 1
# apt reads the file as its own unprivileged user.
cp "$out"/cpack/lora-config_*.deb "$out/"
chmod 755 "$out"
chmod 644 "$out"/lora-config_*.deb
deb=$(basename "$out"/lora-config_*.deb)
dpkg-deb --field "$out/$deb" Package Version Architecture Depends

echo "== apt-get install ./$deb"
cd "$out"
"${sudo[@]}" apt-get install -y -qq "./$deb" | grep -E '^(Setting up|Unpacking) lora-config' || true
installed=1
cd /

echo "== dpkg -L lora-config"
dpkg -L lora-config
for f in /usr/bin/lora-config /usr/share/applications/lora-config.desktop \
    /usr/share/icons/hicolor/64x64/apps/lora-config.png /usr/share/lora-config/zlogo.png \
    /usr/bin/lora-config-cli /usr/bin/lora-config-report-pdf /usr/share/man/man1/lora-config-cli.1 \
    /usr/share/bash-completion/completions/lora-config-cli; do
    [ -f "$f" ] || { echo "missing: $f" >&2; exit 1; }
done
grep -qx 'Path=/usr/share/lora-config' /usr/share/applications/lora-config.desktop
if ldd /usr/bin/lora-config | grep 'not found'; then
    echo "unresolved libraries" >&2
    exit 1
fi

echo "== lora-config-cli --version, without a display"
env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/lora-config-cli --version

echo "== /usr/bin/lora-config -platform offscreen, 2 s, from the menu entry's folder"
rc=0
(cd /usr/share/lora-config && timeout 2 /usr/bin/lora-config -platform offscreen) || rc=$?
if [ "$rc" != 124 ]; then
    echo "lora-config ended early with $rc" >&2
    exit 1
fi
echo "still running after 2 s: ok"

echo "== apt-get remove lora-config"
"${sudo[@]}" apt-get remove -y -qq lora-config | grep -E '^Removing lora-config' || true
installed=0
if [ -e /usr/bin/lora-config ]; then
    echo "/usr/bin/lora-config is still there" >&2
    exit 1
fi
echo "check-deb: ok"
