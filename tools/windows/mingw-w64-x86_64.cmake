# CMake toolchain for building Sorvel (and its Qt) for Windows x86-64 on Debian with MinGW-w64,
# posix thread model (std::thread and std::mutex need it).
#
#   cmake -S . -B build-windows \
#     -DCMAKE_TOOLCHAIN_FILE=tools/windows/mingw-w64-x86_64.cmake \
#     -DSORVEL_WINDOWS_PREFIX="$(tools/windows/deps.sh path)"
#
# SORVEL_WINDOWS_PREFIX is the folder deps.sh built Qt, ICU, aubio, libsndfile, GoogleTest and
# nlohmann_json into. It may also come from the environment; when neither is given, deps.sh is
# asked for the finished prefix. Test executables run through tools/windows/wine-run, in the build
# folder's own Wine prefix, BUILD/wineprefix, unless SORVEL_WINEPREFIX names another.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_sorvel_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_sorvel_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_sorvel_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_sorvel_triple}-windres)
set(CMAKE_AR ${_sorvel_triple}-gcc-ar-posix CACHE FILEPATH "archiver")
set(CMAKE_RANLIB ${_sorvel_triple}-gcc-ranlib-posix CACHE FILEPATH "ranlib")

# The prefix: a -D cache entry wins, then the environment, then whatever deps.sh has finished.
# It is written back to the environment so the try_compile projects CMake starts (which read
# this file again, without the cache) find the same prefix.
if(NOT SORVEL_WINDOWS_PREFIX AND DEFINED ENV{SORVEL_WINDOWS_PREFIX})
  set(SORVEL_WINDOWS_PREFIX "$ENV{SORVEL_WINDOWS_PREFIX}")
endif()
if(NOT SORVEL_WINDOWS_PREFIX)
  execute_process(
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/deps.sh" path
    OUTPUT_VARIABLE _sorvel_prefix
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE _sorvel_prefix_rc
    ERROR_QUIET)
  if(_sorvel_prefix_rc EQUAL 0 AND _sorvel_prefix)
    set(SORVEL_WINDOWS_PREFIX "${_sorvel_prefix}")
  endif()
endif()
set(SORVEL_WINDOWS_PREFIX "${SORVEL_WINDOWS_PREFIX}"
    CACHE PATH "Folder with the Windows builds of Qt and the other libraries (tools/windows/deps.sh path)")
if(SORVEL_WINDOWS_PREFIX)
  set(ENV{SORVEL_WINDOWS_PREFIX} "${SORVEL_WINDOWS_PREFIX}")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SORVEL_WINDOWS_PREFIX)

# Libraries, headers and CMake packages come only from the prefix and the MinGW sysroot, never
# from the Linux system; programs (moc, rcc, uic, lrelease, pkg-config) only from the host.
set(CMAKE_FIND_ROOT_PATH ${SORVEL_WINDOWS_PREFIX} /usr/${_sorvel_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(SORVEL_WINDOWS_PREFIX)
  list(PREPEND CMAKE_PREFIX_PATH "${SORVEL_WINDOWS_PREFIX}")
  set(ICU_ROOT "${SORVEL_WINDOWS_PREFIX}" CACHE PATH "ICU for Windows (static)")
endif()

# Qt's host tools (moc, rcc, uic, lrelease, qsb) are Debian's own Qt 6.4.2 for Linux.
set(QT_HOST_PATH "/usr" CACHE PATH "Host Qt")
set(QT_HOST_PATH_CMAKE_DIR "/usr/lib/x86_64-linux-gnu/cmake" CACHE PATH "Host Qt's CMake packages")

# pkg-config (aubio.pc, sndfile.pc) reads only the prefix's .pc files.
if(SORVEL_WINDOWS_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} "${SORVEL_WINDOWS_PREFIX}/lib/pkgconfig:${SORVEL_WINDOWS_PREFIX}/share/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()

# Test executables, gtest_discover_tests' --gtest_list_tests among them, and the tools the build
# runs (the design files' icon) run under Wine, in a Wine prefix of this build folder's own
# unless SORVEL_WINEPREFIX names another when they run: a ctest started by hand in one build
# folder then never ends the wineserver of another's tests. A folder configured when the
# emulator was plain wine-run, with the shared prefix, is brought over to its own.
set(_sorvel_emulator "${CMAKE_CURRENT_LIST_DIR}/wine-run" --default-prefix "${CMAKE_BINARY_DIR}/wineprefix")
if(DEFINED CACHE{CMAKE_CROSSCOMPILING_EMULATOR}
   AND "$CACHE{CMAKE_CROSSCOMPILING_EMULATOR}" STREQUAL "${CMAKE_CURRENT_LIST_DIR}/wine-run")
  unset(CMAKE_CROSSCOMPILING_EMULATOR CACHE)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR "${_sorvel_emulator}" CACHE STRING "Runs Windows programs")
