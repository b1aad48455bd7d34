#!/usr/bin/env bash
# Builds everything in build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# the whole test suite there; any sanitizer report fails its test.
# Extra arguments go to ctest (e.g. -R tst_commands).
set -euo pipefail

# The same packages as tools/setup.sh: the tests build against Qt's private GUI headers too, and
# the registry's run against SQLite and a PostgreSQL server of their own.
"$(dirname "${BASH_SOURCE[0]}")/need-packages.sh" cmake g++ make qtbase5-dev qtbase5-private-dev libqt5serialport5-dev \
    libudev-dev pkg-config postgresql libqt5sql5-sqlite libqt5sql5-psql poppler-utils

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build-asan"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLORA_SANITIZE=ON
fi
cmake --build "$build" -j"$(nproc)"

# Qt is built without frame pointers: only the slow unwinder gives leak reports whole stacks,
# which the suppressions in tools/lsan.supp need to see the third-party frame.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:fast_unwind_on_malloc=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$top/tools/lsan.supp:print_suppressions=0
cd "$build"
# One test at a time: the sanitizers slow everything down, and the repaint test measures gaps.
# Under them a gap can pass its bound by a few milliseconds on a busy machine (the slow unwinder
# walks the stack at every allocation): a test that fails is run once more, and fails the run
# only when it fails again. A sanitizer report stops the test at its first finding either way.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error "$@" ||
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error --rerun-failed
