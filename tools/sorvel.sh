#!/usr/bin/env bash
# Sets up, builds, and then starts Sorvel or runs every check.
#   tools/sorvel.sh run      install what is missing, build, start the window
#   tools/sorvel.sh test     install what is missing, build, run every test (normal build, a
#                            Clang build and a sanitizer build), check the package, the short
#                            fuzzing runs and the format check
#   tools/sorvel.sh package  install what is missing, build for release, check the .deb and
#                            leave it in build/
set -euo pipefail

cd "$(dirname "$0")/.."
mode="${1:-}"
jobs="$(nproc)"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-multimedia-dev libgl-dev fonts-dejavu-core fonts-liberation2
  libaubio-dev libsndfile1-dev
  libgtest-dev libgmock-dev libbenchmark-dev libicu-dev
  clang libclang-rt-14-dev clang-format
  locales
  dpkg-dev desktop-file-utils appstream shared-mime-info file
  poppler-utils gnumeric librsvg2-bin
  nlohmann-json3-dev libpugixml-dev
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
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

case "$mode" in
  run)
    install_missing
    configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
      echo "Built build/ui/sorvel, but there is no display to show its window on." >&2
      exit 1
    fi
    exec build/ui/sorvel
    ;;
  test)
    install_missing
    export QT_QPA_PLATFORM=offscreen

    echo "== Normal build, warnings as errors"
    configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVEL_WERROR=ON
    LOCPATH="$(make_test_locales)" ctest --test-dir build --output-on-failure -j "$jobs"
    # A short run of every benchmark, so that none of them stops working unseen.
    for bench in sorvel_bench sorvel_template_bench sorvel_design_file_bench sorvel_pitch_bench \
      sorvel_language_bench; do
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
    install_missing
    # A folder of its own, so that the release build leaves the test build as it was.
    configure_and_build build/package -DCMAKE_BUILD_TYPE=Release \
      -DSORVEL_BUILD_TESTS=OFF -DSORVEL_BUILD_BENCH=OFF
    bash packaging/check-package.sh build/package build
    ;;
  *)
    echo "usage: $0 run|test|package" >&2
    exit 2
    ;;
esac
