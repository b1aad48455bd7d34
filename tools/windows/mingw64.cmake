# Cross-building for 64-bit Windows with MinGW-w64 on Debian, against the Qt that
# tools/windows/build.sh keeps in its cache (pass it as -DLORA_QT_PREFIX=...).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The -posix compilers: the win32 thread model has no std::thread or std::mutex.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(LORA_QT_PREFIX "$ENV{HOME}/.cache/lora-config/qt-5.15.8-mingw64" CACHE PATH
    "The Qt built for MinGW by tools/windows/build.sh")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${LORA_QT_PREFIX})
set(CMAKE_PREFIX_PATH ${LORA_QT_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CTest runs the test programs through Wine.
find_program(LORA_WINE wine)
if(LORA_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${LORA_WINE})
endif()
