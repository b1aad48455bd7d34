# The minimal Qt 5.15.8 for x86_64-w64-mingw32 that the Windows build links: qtbase (Core, Gui,
# Widgets, Sql with SQLite, Test, the Windows platform and style plugins) and Qt Serial Port.
# Sourced by build.sh. The cache's stamp is this file's checksum: any change here rebuilds Qt.

QT_VERSION=5.15.8
QT_TRIPLET=x86_64-w64-mingw32

# What configure is given. Test stays on: the engine's tests run as .exe under Wine.
QT_CONFIGURE_OPTIONS=(
    -xplatform win32-g++ -device-option CROSS_COMPILE=${QT_TRIPLET}-
    -opensource -confirm-license -release -shared -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-pkg-config
    -no-feature-network -no-feature-xml -no-feature-concurrent
    -sql-sqlite -qt-sqlite -no-sql-odbc -no-sql-psql -no-sql-mysql -no-sql-ibase -no-sql-oci
    -no-sql-db2 -no-sql-sqlite2 -no-sql-tds
    -qt-zlib -qt-libpng -no-libjpeg -qt-pcre -qt-harfbuzz -no-freetype -no-fontconfig
    -no-direct2d -make libs -make tools
)

# Debian's backports of upstream fixes (the security fixes among them) go in; its own patches
# are for Linux and are left out.
qt_debian_fixes() { # qtbase-src debian-folder
    local p
    for p in $(sed -n '1,/^# Debian specific/p' "$2/patches/series" | grep -v '^#'); do
        patch -d "$1" -p1 -s <"$2/patches/$p"
    done
}

# GCC's MinGW default is the win32 thread model, without std::thread or std::mutex.
qt_posix_compilers() { # qtbase-src
    sed -i 's/= \$\${CROSS_COMPILE}\(gcc\|g++\)$/= $${CROSS_COMPILE}\1-posix/' \
        "$1/mkspecs/win32-g++/qmake.conf"
    grep -q 'CROSS_COMPILE}g++-posix' "$1/mkspecs/win32-g++/qmake.conf"
}

# The Debian source has no bundled SQLite: its amalgamation is built from Debian's sqlite3 source.
qt_add_sqlite() { # qtbase-src sqlite-src
    local dest=$1/src/3rdparty/sqlite
    mkdir -p "$dest"
    (cd "$2" && ./configure >/dev/null && make sqlite3.c >/dev/null)
    cp "$2/sqlite3.c" "$2/sqlite3.h" "$2/src/sqlite3ext.h" "$dest/"
}

# Nor the Wintab headers that tablet input needs: the Windows platform plugin is built without
# Wintab tablets (pen input through WM_POINTER stays).
qt_drop_wintab() { # qtbase-src
    local dir=$1/src/plugins/platforms/windows
    [ -e "$1/src/3rdparty/wintab/wintab.h" ] && return 0
    perl -0pi -e 's/qtConfig\(tabletevent\) \{\n    INCLUDEPATH \+= \$\$QT_SOURCE_TREE\/src\/3rdparty\/wintab/DEFINES += LORA_NO_WINTAB\nfalse {\n    INCLUDEPATH += \$\$QT_SOURCE_TREE\/src\/3rdparty\/wintab/' \
        "$dir/windows.pri"
    grep -q LORA_NO_WINTAB "$dir/windows.pri"
    sed -i 's/^#if QT_CONFIG(tabletevent)$/#if QT_CONFIG(tabletevent) \&\& !defined(LORA_NO_WINTAB)/' \
        "$dir/qwindowscontext.cpp"
    [ "$(grep -c LORA_NO_WINTAB "$dir/qwindowscontext.cpp")" -eq 7 ]
}

# The steps, run by build.sh with $qt_work (sources and build), $qt_prefix (the cache), $qt_log
# and $jobs set.
qt_sources() {
    enable_deb_src
    rm -rf "$qt_work"
    mkdir -p "$qt_work/dl" "$qt_work/debian" "$qt_work/sqlite" "$qt_work/serialport"
    (cd "$qt_work/dl" && apt-get source -q --download-only qtbase-opensource-src sqlite3)
    tar -C "$qt_work" -xf "$qt_work"/dl/qtbase-opensource-src_$QT_VERSION*.orig.tar.*
    mv "$qt_work/qtbase-everywhere-src-$QT_VERSION" "$qt_work/qtbase"
    tar -C "$qt_work/debian" --strip-components=1 \
        -xf "$qt_work"/dl/qtbase-opensource-src_$QT_VERSION*.debian.tar.*
    tar -C "$qt_work/sqlite" --strip-components=1 \
        -xf "$(ls "$qt_work"/dl/sqlite3_*.orig.tar.* | grep -v -- -www)"
    tar -C "$qt_work/serialport" --strip-components=1 \
        -xf "${LORA_QTSERIALPORT_TAR:-$(find_qtserialport)}"
    qt_debian_fixes "$qt_work/qtbase" "$qt_work/debian"
    qt_posix_compilers "$qt_work/qtbase"
    qt_add_sqlite "$qt_work/qtbase" "$qt_work/sqlite"
    qt_drop_wintab "$qt_work/qtbase"
}

qt_configure() {
    mkdir -p "$qt_work/build"
    (cd "$qt_work/build" && nice -n 19 ../qtbase/configure -prefix "$qt_prefix" \
        "${QT_CONFIGURE_OPTIONS[@]}") >>"$qt_log" 2>&1
}

# One make only: a second top-level make re-runs configure and recompiles everything.
qt_make() {
    (cd "$qt_work/build" && nice -n 19 make -j"$jobs") >>"$qt_log" 2>&1
}

qt_install() {
    (cd "$qt_work/build" && make -o Makefile install) >>"$qt_log" 2>&1
}

# Built beside its source, not in a folder inside it: qmake then gets the pkg-config path wrong.
qt_serialport() {
    local src=$qt_work/serialport
    (cd "$src" && perl "$qt_prefix/bin/syncqt.pl" -module QtSerialPort -version "$QT_VERSION" \
        -outdir "$src" "$src" && mkdir -p "$qt_work/serialport-build" \
        && cd "$qt_work/serialport-build" && "$qt_prefix/bin/qmake" "$src" \
        && nice -n 19 make -j"$jobs" && make install) >>"$qt_log" 2>&1
}
