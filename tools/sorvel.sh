#!/usr/bin/env bash
# Sets up, builds, and then starts Sorvel or runs every check.
#   tools/sorvel.sh run      install what is missing, build, start the window
#   tools/sorvel.sh test     install what is missing, build, run every test (normal build, a
#                            Clang build and a sanitizer build), check the package, the short
#                            fuzzing runs and the format check
#   tools/sorvel.sh package  install what is missing, build for release, check the .deb and
#                            leave it in build/
#   tools/sorvel.sh windows  install what is missing, cross-build the Windows libraries once
#                            (tools/windows/deps.sh), build Sorvel and its tests for Windows
#                            x86-64 in build-windows/, run the tests under Wine, check the
#                            installer, and leave Sorvel-<version>-setup.exe and
#                            Sorvel-<version>-windows.zip in build-windows/
#   tools/sorvel.sh windows-test
#                            the same build and checks, only where the Windows libraries are
#                            built already; never builds them (CI, on any machine)
set -euo pipefail

cd "$(dirname "$0")/.."
mode="${1:-}"
jobs="${SORVEL_JOBS:-$(nproc)}"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-multimedia-dev libgl-dev fonts-dejavu-core fonts-liberation2
  libaubio-dev libsndfile1-dev libavformat-dev libavcodec-dev libswresample-dev libavutil-dev ffmpeg
  libgtest-dev libgmock-dev libbenchmark-dev libicu-dev
  clang libclang-rt-14-dev clang-format
  locales
  dpkg-dev desktop-file-utils appstream shared-mime-info file
  poppler-utils gnumeric librsvg2-bin
  nlohmann-json3-dev libpugixml-dev
)

# The Windows build: the MinGW-w64 cross compiler, what tools/windows/deps.sh needs to build
# Qt and the other libraries from Debian's sources, Debian's Qt tools (moc, rcc, lrelease, qsb)
# and Qt's catalogues for the cross build, Wine for the tests, and what makes and checks the
# installer: NSIS, icotool and wrestool, an X server of its own, xdotool and xprop; FFmpeg's
# command-line tool writes the tests' phone recordings, as in the Linux build.
windows_packages=(
  cmake ninja-build pkg-config binutils file
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  dpkg-dev autoconf automake libtool patch python3
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-shadertools-dev qt6-shader-baker
  qt6-translations-l10n googletest nlohmann-json3-dev fonts-dejavu-core locales
  wine64 nsis icoutils xvfb xdotool x11-utils ffmpeg
)

# Installs the packages named that are not installed yet.
install_missing() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]} == 0)); then
    return
  fi
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [[ "$(id -u)" != 0 ]]; then
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Locales with a decimal comma and other separators, built into the build folder, so the
# tests of reading separators from the environment run without changing the system.
make_test_locales() {
  local dir="$PWD/build/locales"
  mkdir -p "$dir"
  for name in ru_RU de_DE bg_BG; do
    if [[ ! -d "$dir/$name.UTF-8" ]]; then
      localedef -i "$name" -f UTF-8 "$dir/$name.UTF-8" 2>/dev/null || [[ -d "$dir/$name.UTF-8" ]]
    fi
  done
  echo "$dir"
}

configure_and_build() {
  local dir="$1"
  shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
}

# Builds Sorvel, its tests and its installer for Windows in build-windows/ against the libraries
# in $1, runs the tests under Wine and checks the installer; prints what it made and how long
# each part took.
windows_build_and_check() {
  local prefix="$1" start=$SECONDS
  echo "== Windows x86-64 build (MinGW-w64), warnings as errors"
  # RelWithDebInfo as the Linux test build, and what ships is stripped of its debugging
  # information; at Release's -O3 MinGW's GCC 12 warns falsely of overlapping copies in
  # std::string (-Wrestrict, GCC bug 105329), which -Werror turns into a failed build.
  configure_and_build build-windows -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVEL_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/windows/mingw-w64-x86_64.cmake" \
    -DSORVEL_WINDOWS_PREFIX="$prefix"
  cmake --build build-windows --target sorvel_windows_packages
  local built=$SECONDS

  echo "== Windows tests under Wine"
  # ctest runs every test through the build's emulator, tools/windows/wine-run, in a Wine
  # prefix of this build folder's own, so that ending its wineserver ends no one else's tests.
  export SORVEL_WINEPREFIX="${SORVEL_WINEPREFIX:-$PWD/build-windows/wineprefix}"
  local log=build-windows/ctest.log status=0
  # No test takes minutes: one that does hangs, in a dialog or a wait, and is ended.
  # A test that fails is run once more: with many programs starting under Wine at once, a start
  # now and then ends at once with no output (seen about once in five whole runs, a different
  # test each time, every one passing alone). A fault of Sorvel's fails both tries, and the Linux
  # build runs every one of these tests without Wine; the log keeps the first failure.
  LOCPATH="$(make_test_locales)" ctest --test-dir build-windows --output-on-failure -j "$jobs" \
    --timeout 300 --repeat until-pass:2 >"$log" 2>&1 || status=$?
  tools/windows/wine-run --kill
  if ((status != 0)); then
    sed -n '/The following tests FAILED/,$p;/^[0-9]*% tests passed/p' "$log" >&2
    echo "The Windows tests failed; their output is in $log" >&2
    return 1
  fi
  grep -E '^[0-9]+% tests passed|^Total Test time' "$log"
  local tested=$SECONDS

  echo "== Windows installer and zip, installed and started under Wine"
  bash packaging/windows/check-installer.sh build-windows
  local checked=$SECONDS

  local version
  version="$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' build-windows/CMakeCache.txt)"
  local package="build-windows/Sorvel-$version"
  mib() { du -s -B1 --apparent-size "$1" | awk '{ printf "%.1f MiB", $1 / 1048576 }'; }
  echo "Installer: $package-setup.exe, $(mib "$package-setup.exe")"
  echo "Zip:       $package-windows.zip, $(mib "$package-windows.zip")"
  echo "Folder:    $package/, $(mib "$package") in $(find "$package" -type f | wc -l) files"
  echo "Took $((built - start)) s to build, $((tested - built)) s for the tests, $((checked - tested)) s for the installer's checks"
}

case "$mode" in
  run)
    install_missing "${packages[@]}"
    configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
      echo "Built build/ui/sorvel, but there is no display to show its window on." >&2
      exit 1
    fi
    exec build/ui/sorvel
    ;;
  test)
    install_missing "${packages[@]}"
    export QT_QPA_PLATFORM=offscreen

    echo "== Normal build, warnings as errors"
    configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVEL_WERROR=ON
    LOCPATH="$(make_test_locales)" ctest --test-dir build --output-on-failure -j "$jobs"
    # A short run of every benchmark, so that none of them stops working unseen.
    for bench in sorvel_bench sorvel_template_bench sorvel_design_file_bench sorvel_pitch_bench \
      sorvel_language_bench sorvel_tuner_bench; do
      "build/bench/$bench" --benchmark_min_time=0.01 >/dev/null
    done

    echo "== Clang build of everything, the window included, warnings as errors"
    # Debian's Clang 14 rejects some C++ that GCC takes (a structured binding captured by a
    # lambda, say), and the fuzzing build below leaves the window out; this build keeps the
    # whole program portable to both. Unoptimised, so that it costs a few minutes on two cores.
    configure_and_build build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
      -DSORVEL_WERROR=ON
    LOCPATH="$(make_test_locales)" ctest --test-dir build-clang --output-on-failure -j "$jobs"

    echo "== Package: what the .deb installs, where a desktop looks for it"
    bash packaging/check-package.sh build

    echo "== Address and undefined-behaviour sanitizer build"
    configure_and_build build-asan -DCMAKE_BUILD_TYPE=Debug -DSORVEL_WERROR=ON \
      -DSORVEL_SANITIZE=ON -DSORVEL_BUILD_BENCH=OFF
    # The same test locales as the normal build, so the separator tests run here too; glibc
    # keeps a few bytes of its own from finding them, which the suppressions name.
    LOCPATH="$(make_test_locales)" ASAN_OPTIONS=detect_leaks=1 \
      LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp" \
      ctest --test-dir build-asan --output-on-failure -j "$jobs"

    if [[ -x tools/fuzz.sh ]]; then
      echo "== Fuzzing, a short run of each target"
      tools/fuzz.sh short
    fi

    echo "== Format check"
    git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

    echo "== English catalogues: every text of the window's sources, each with its English"
    tools/update-translations --check
    echo "All checks passed."
    ;;
  package)
    install_missing "${packages[@]}"
    # A folder of its own, so that the release build leaves the test build as it was.
    configure_and_build build/package -DCMAKE_BUILD_TYPE=Release \
      -DSORVEL_BUILD_TESTS=OFF -DSORVEL_BUILD_BENCH=OFF
    bash packaging/check-package.sh build/package build
    ;;
  windows)
    install_missing "${windows_packages[@]}"
    # Hours the first time, nothing once every library is stamped as built.
    tools/windows/deps.sh path >/dev/null || tools/windows/deps.sh build >/dev/null
    windows_build_and_check "$(tools/windows/deps.sh path)"
    echo "All Windows checks passed."
    ;;
  windows-test)
    if ! prefix="$(tools/windows/deps.sh path)"; then
      echo "Windows tests skipped: the cross-built Windows libraries are not on this machine" \
        "(bash tools/sorvel.sh windows builds them once)."
      exit 0
    fi
    install_missing "${windows_packages[@]}"
    windows_build_and_check "$prefix"
    echo "All Windows checks passed."
    ;;
  *)
    echo "usage: $0 run|test|package|windows|windows-test" >&2
    exit 2
    ;;
esac
