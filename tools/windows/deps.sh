#!/usr/bin/env bash
# Builds the libraries Sorvel's Windows build links against, cross-compiled on Debian with
# MinGW-w64 (posix threads) from Debian's own source packages, into one prefix kept outside the
# git clone:
#
#   tools/windows/deps.sh build   build whatever is missing, then print the prefix
#   tools/windows/deps.sh path    print the prefix if it is complete (exit 1 otherwise)
#
# What goes in: Qt 6.4.2 as DLLs (qtbase with Widgets, PrintSupport, Network, Test; qtshadertools;
# qtmultimedia with its Windows Media Foundation backend), and static ICU (character properties
# only), aubio, libsndfile with FLAC/Ogg/Vorbis/Opus, GoogleTest/GoogleMock and nlohmann_json;
# and FFmpeg's libavformat, libavcodec, libavutil and libswresample as DLLs, with only what a
# phone's recordings need (ffmpeg below).
#
# Layout under the root ($SORVEL_WINDOWS_DEPS, default ~/.cache/sorvel/windows-deps):
#   apt/            private apt configuration for the deb-src lists (apt-sources.sh)
#   src/            Debian source packages, downloaded and unpacked once
#   work/KEY/       build folders, one per dependency
#   logs/KEY/       one build log per dependency
#   KEY/            the prefix: bin/ (Qt DLLs), lib/ (static libs, cmake/, pkgconfig/),
#                   include/, plugins/, translations/; KEY/.stamps/ marks finished parts
# KEY names the versions and this recipe's revision, so a changed recipe builds a new prefix
# beside the old one instead of mixing the two. FFmpeg came later than the rest: it goes into
# the same prefix, and its stamp names its own version and revision instead (stamp_of), so that
# a prefix built before it lacks only FFmpeg, which `build` then adds without building Qt again,
# and a change to FFmpeg's recipe rebuilds FFmpeg alone.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

qt_version=6.4.2
icu_version=72.1
aubio_version=0.4.9
sndfile_version=1.2.0
ogg_version=1.3.5
vorbis_version=1.3.7
flac_version=1.4.2
opus_version=1.3.1
pugixml_version=1.13
ffmpeg_version=5.1.9
# Bump when the recipe below changes what ends up in the prefix.
recipe_revision=1
# Bump when build_ffmpeg changes: only FFmpeg is built again.
ffmpeg_revision=2

root="${SORVEL_WINDOWS_DEPS:-$HOME/.cache/sorvel/windows-deps}"
key="qt-$qt_version+icu-$icu_version+aubio-$aubio_version+sndfile-$sndfile_version+r$recipe_revision"
prefix="$root/$key"
src="$root/src"
work="$root/work/$key"
logs="$root/logs/$key"
stamps="$prefix/.stamps"
jobs="${SORVEL_JOBS:-$(nproc)}"

triple=x86_64-w64-mingw32
toolchain="$here/mingw-w64-x86_64.cmake"
mingw_lib="/usr/$triple/lib"

# In build order: what Sorvel's core and sheets need comes right after Qt's base, so their
# Windows build can start while the rest is still compiling.
steps=(qtbase icu_native icu gtest nlohmann_json qtshadertools qtmultimedia qt_translations aubio ogg flac vorbis opus sndfile pugixml ffmpeg)

log() { echo "[$(date '+%H:%M:%S')] $*" >&2; }

# The file in .stamps/ that marks a step as done: its name, and for FFmpeg its version too.
stamp_of() {
  case "$1" in
  ffmpeg) echo "$stamps/ffmpeg-$ffmpeg_version+r$ffmpeg_revision" ;;
  *) echo "$stamps/$1" ;;
  esac
}

complete() {
  local s
  for s in "${steps[@]}"; do
    [[ -e "$(stamp_of "$s")" ]] || return 1
  done
}

# Sources: Debian's source package NAME unpacked into src/NAME-VERSION.
source_dir() {
  local package="$1" version="$2"
  local dir="$src/$package-$version"
  if [[ ! -d "$dir" ]]; then
    # shellcheck source=tools/windows/apt-sources.sh
    source "$here/apt-sources.sh"
    apt_src_fetch "$src" "$package" >&2
  fi
  if [[ ! -d "$dir" ]]; then
    echo "deps.sh: Debian's $package did not unpack as $dir (another version in the archive?)" >&2
    return 1
  fi
  echo "$dir"
}

# A fresh copy of a source tree for builds that write into their sources (waf, autotools).
fresh_copy() {
  local from="$1" to="$2"
  rm -rf "$to"
  mkdir -p "$(dirname "$to")"
  cp -a "$from" "$to"
}

apply_patches() {
  local dir="$1" name="$2"
  local p
  for p in "$here/patches/$name"-*.patch; do
    [[ -e "$p" ]] || continue
    log "  applying $(basename "$p")"
    patch -d "$dir" -p1 --forward --batch <"$p"
  done
}

cross_cmake() {
  cmake -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DSORVEL_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release \
    "$@"
}

# A CMake-built library: configured afresh in work/NAME from SOURCE with the cross toolchain
# and the options given, built and installed into the prefix.
cross_cmake_install() {
  local source="$1" name="$2"
  shift 2
  local b="$work/$name"
  rm -rf "$b"
  cross_cmake -S "$source" -B "$b" "$@"
  cmake --build "$b" -j "$jobs"
  cmake --install "$b"
}

# What every Qt module is configured with: Debian's host tools, and the libraries alone.
qt_module_options=(
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
)

# Environment for autotools and waf: the MinGW posix compilers, libraries static.
cross_env() {
  export CC="$triple-gcc-posix" CXX="$triple-g++-posix"
  export AR="$triple-ar" RANLIB="$triple-ranlib" STRIP="$triple-strip"
  export RC="$triple-windres" WINDRES="$triple-windres" NM="$triple-nm"
  export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""
}

# ---------------------------------------------------------------------------------------------
# Qt

build_qtbase() {
  local s
  s="$(source_dir qt6-base "$qt_version")"
  # Debian's tarball lacks the Wintab headers, hence no tablet events; Direct2D must stay on or
  # qwindows.dll and Qt6PrintSupport.dll fail to link. Qt's host tools are Debian's own.
  cross_cmake_install "$s" qtbase "${qt_module_options[@]}" -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF \
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_freetype=ON \
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=ON -DFEATURE_network=ON \
    -DFEATURE_printsupport=ON -DFEATURE_testlib=ON
}

build_qtshadertools() {
  local s
  s="$(source_dir qt6-shadertools "$qt_version")"
  cross_cmake_install "$s" qtshadertools "${qt_module_options[@]}"
}

build_qtmultimedia() {
  local s
  s="$(source_dir qt6-multimedia "$qt_version")"
  # Qt Multimedia includes headers with capitals that only a case-blind file system finds:
  # Windows SDK ones MinGW ships in lower case (Mferror.h, Mfidl.h, Wmcodecdsp.h) and QUrl.h
  # for Qt's qurl.h. A folder of links with the capitalised names covers them.
  local caps="$work/qtmultimedia-headers"
  rm -rf "$caps"
  mkdir -p "$caps"
  local h d
  grep -rhoE '#[[:space:]]*include[[:space:]]*[<"][A-Za-z0-9_]*[A-Z][A-Za-z0-9_]*\.h[>"]' "$s/src" |
    sed -E 's/.*[<"]([^>"]*)[>"]/\1/' | sort -u |
    while read -r h; do
      [[ -e "/usr/$triple/include/$h" ]] && continue
      [[ -n "$(find "$s/src" -name "$h" -print -quit)" ]] && continue
      for d in "/usr/$triple/include" "$prefix"/include/Qt*; do
        if [[ -e "$d/${h,,}" ]]; then
          ln -s "$d/${h,,}" "$caps/$h"
          break
        fi
      done
    done
  ls -l "$caps"
  # FindWMF looks for Mf, Mfplat, Propsys...: capitalised names a case-sensitive file system
  # does not find, so the libraries are given by path.
  local wmf=()
  local pair
  for pair in STRMIIDS:strmiids AMSTRMID:amstrmid DMOGUIDS:dmoguids UUID:uuid MSDMO:msdmo \
    OLE32:ole32 OLEAUT32:oleaut32 MF:mf MFUUID:mfuuid MFPLAT:mfplat MFCORE:mfcore PROPSYS:propsys; do
    wmf+=("-DWMF_${pair%%:*}_LIBRARY=$mingw_lib/lib${pair#*:}.a")
  done
  cross_cmake_install "$s" qtmultimedia "${qt_module_options[@]}" \
    -DCMAKE_C_FLAGS="-I$caps" -DCMAKE_CXX_FLAGS="-I$caps" \
    -DFEATURE_ffmpeg=OFF -DFEATURE_gstreamer=OFF -DFEATURE_spatialaudio=OFF \
    -DFEATURE_spatialaudio_quick3d=OFF -DFEATURE_wmf=ON \
    "${wmf[@]}"
}

# Qt's own catalogues (dialog buttons, shortcuts...) are the same .qm files on every system:
# Debian's qt6-translations-l10n is copied where QLibraryInfo::TranslationsPath points.
build_qt_translations() {
  local from=/usr/share/qt6/translations
  compgen -G "$from/qtbase_*.qm" >/dev/null || {
    echo "deps.sh: $from has no qtbase_*.qm: apt-get install qt6-translations-l10n" >&2
    return 1
  }
  mkdir -p "$prefix/translations"
  cp "$from"/qt_??.qm "$from"/qt_??_??.qm "$from"/qtbase_*.qm "$from"/qtmultimedia_*.qm \
    "$prefix/translations/" 2>/dev/null || true
  ls "$prefix/translations/qtbase_ru.qm"
}

# ---------------------------------------------------------------------------------------------
# ICU: static, character properties only. The data library is ICU's stub: the properties
# Sorvel asks for (u_charType, u_isUWhiteSpace) are compiled into the common library, so the
# ~30 MB data archive is neither linked nor installed.

build_icu_native() {
  local s
  s="$(source_dir icu "$icu_version")"
  local b="$work/icu-native"
  rm -rf "$b"
  mkdir -p "$b"
  # ICU's own tools (icupkg, pkgdata, genrb...) for the Linux host; the cross build runs them.
  (cd "$b" && "$s/source/configure" --disable-shared --enable-static \
    --disable-tests --disable-samples --disable-extras --disable-layoutex)
  make -C "$b" -j "$jobs"
}

build_icu() {
  local s
  s="$(source_dir icu "$icu_version")"
  local b="$work/icu"
  rm -rf "$b"
  mkdir -p "$b"
  (
    cross_env
    export CFLAGS="-O2 -DU_STATIC_IMPLEMENTATION" CXXFLAGS="-O2 -DU_STATIC_IMPLEMENTATION"
    cd "$b"
    "$s/source/configure" --host="$triple" --with-cross-build="$work/icu-native" \
      --prefix="$prefix" --disable-shared --enable-static \
      --disable-tools --disable-tests --disable-samples --disable-extras --disable-layoutex \
      --with-data-packaging=archive
  )
  # Only the libraries: the common one with the properties, i18n, and the stub data library.
  mkdir -p "$b/lib" "$b/bin"
  make -C "$b/stubdata" -j "$jobs"
  make -C "$b/common" -j "$jobs"
  make -C "$b/i18n" -j "$jobs"
  make -C "$b/stubdata" install
  make -C "$b/common" install
  make -C "$b/i18n" install
  make -C "$b" install-local
  # MinGW names static ICU libsicu*; CMake's FindICU looks only for icuuc, icudt, icuin... on
  # MinGW. The common library also carries the stub data, so `find_package(ICU COMPONENTS uc)`
  # links on its own, as it does against Linux's shared ICU.
  local lib="$prefix/lib"
  cp "$lib/libsicudt.a" "$lib/libicudt.a"
  cp "$lib/libsicuin.a" "$lib/libicuin.a"
  cp "$lib/libsicuin.a" "$lib/libicui18n.a"
  cp "$lib/libsicuuc.a" "$lib/libicuuc.a"
  local tmp="$work/icu-stub-objects"
  rm -rf "$tmp"
  mkdir -p "$tmp"
  (cd "$tmp" && "$triple-ar" x "$lib/libsicudt.a" && "$triple-ar" rs "$lib/libicuuc.a" ./*.ao)
  # Static ICU must be compiled against with U_STATIC_IMPLEMENTATION, or its headers declare
  # every function dllimport; uconfig.h is ICU's place for such build settings.
  local uconfig="$prefix/include/unicode/uconfig.h"
  if ! grep -q 'Sorvel: static ICU' "$uconfig"; then
    {
      echo '/* Sorvel: static ICU for Windows, so the API is not declared dllimport. */'
      echo '#ifndef U_STATIC_IMPLEMENTATION'
      echo '#define U_STATIC_IMPLEMENTATION'
      echo '#endif'
      cat "$uconfig"
    } >"$uconfig.new"
    mv "$uconfig.new" "$uconfig"
  fi
  # The data archive (icudt*.dat) is not wanted: nothing loads it.
  rm -rf "$prefix/share/icu"
}

# ---------------------------------------------------------------------------------------------
# GoogleTest/GoogleMock from the sources Debian ships with libgtest-dev, and nlohmann_json.

build_gtest() {
  local s=/usr/src/googletest
  [[ -f "$s/CMakeLists.txt" ]] || {
    echo "deps.sh: $s missing: apt-get install googletest" >&2
    return 1
  }
  cross_cmake_install "$s" gtest -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -DBUILD_SHARED_LIBS=OFF \
    -Dgtest_force_shared_crt=ON
}

build_nlohmann_json() {
  # Header-only: the host's headers and CMake package, placed where the cross build looks.
  [[ -f /usr/include/nlohmann/json.hpp ]] || {
    echo "deps.sh: nlohmann_json missing: apt-get install nlohmann-json3-dev" >&2
    return 1
  }
  rm -rf "$prefix/include/nlohmann" "$prefix/share/cmake/nlohmann_json"
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -a /usr/include/nlohmann "$prefix/include/"
  cp -a /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  if [[ -f /usr/share/pkgconfig/nlohmann_json.pc ]]; then
    mkdir -p "$prefix/share/pkgconfig"
    sed "s|^prefix=.*|prefix=$prefix|" /usr/share/pkgconfig/nlohmann_json.pc >"$prefix/share/pkgconfig/nlohmann_json.pc"
  fi
}

# pugixml, with which the tests read the drawing's SVG back; the program itself does not link it.
build_pugixml() {
  local s
  s="$(source_dir pugixml "$pugixml_version")"
  cross_cmake_install "$s" pugixml -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF
}

# ---------------------------------------------------------------------------------------------
# aubio: its own FFT (ooura), no other libraries inside, static.

build_aubio() {
  local s
  s="$(source_dir aubio "$aubio_version")"
  local b="$work/aubio"
  fresh_copy "$s" "$b"
  apply_patches "$b" "aubio-$aubio_version"
  (
    cross_env
    cd "$b"
    python3 ./waf configure --prefix="$prefix" --with-target-platform=win64 \
      --disable-fftw3 --disable-fftw3f --disable-intelipp --disable-jack --disable-sndfile \
      --disable-avcodec --disable-samplerate --disable-docs --disable-tests --disable-examples \
      --disable-blas --disable-atlas --disable-apple-audio --disable-accelerate
    # waf reads --disable-tests/--disable-examples when building, not from the configure step.
    python3 ./waf build -j "$jobs" --disable-tests --disable-examples --notests
    python3 ./waf install --disable-tests --disable-examples --notests
  )
  # Static use only: the linker would take the DLL's import library (aubio.dll.a) before
  # libaubio.a, and the program would then need libaubio-5.dll.
  rm -f "$prefix"/lib/*aubio*.dll* "$prefix"/lib/*aubio*.def "$prefix"/bin/*aubio*.dll
  [[ -f "$prefix/lib/libaubio.a" ]]
}

# ---------------------------------------------------------------------------------------------
# libsndfile and its codecs, static.

build_ogg() {
  local s
  s="$(source_dir libogg "$ogg_version")"
  cross_cmake_install "$s" ogg -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF -DINSTALL_DOCS=OFF
}

build_vorbis() {
  local s
  s="$(source_dir libvorbis "$vorbis_version")"
  cross_cmake_install "$s" vorbis -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF
}

build_flac() {
  local s
  s="$(source_dir flac "$flac_version")"
  cross_cmake_install "$s" flac -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF \
    -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOCS=OFF -DBUILD_CXXLIBS=OFF \
    -DINSTALL_MANPAGES=OFF -DWITH_OGG=ON -DWITH_STACK_PROTECTOR=OFF \
    -DCMAKE_C_FLAGS="-DFLAC__NO_DLL"
}

build_opus() {
  # Opus 1.3.1's CMake files do not build it here; its autotools do.
  local s
  s="$(source_dir opus "$opus_version")"
  local b="$work/opus"
  fresh_copy "$s" "$b"
  (
    cross_env
    cd "$b"
    ./configure --host="$triple" --prefix="$prefix" --enable-static --disable-shared \
      --disable-doc --disable-extra-programs --disable-stack-protector
    make -j "$jobs"
    make install
  )
}

build_sndfile() {
  local s
  s="$(source_dir libsndfile "$sndfile_version")"
  cross_cmake_install "$s" sndfile -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF \
    -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_REGTEST=OFF -DENABLE_CPACK=OFF \
    -DINSTALL_MANPAGES=OFF -DENABLE_EXTERNAL_LIBS=ON -DENABLE_MPEG=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_Speex=ON -DCMAKE_DISABLE_FIND_PACKAGE_SQLite3=ON \
    -DCMAKE_C_FLAGS="-DFLAC__NO_DLL"
  # The Windows build links libsndfile statically through pkg_check_modules(... sndfile),
  # which reads plain Libs only: the codecs it needs go there too.
  # Each library is kept at its last place in pkg-config's static list, the order a static
  # link needs (sndfile before FLAC and vorbisenc, those before ogg); libssp for the codecs'
  # fortified string functions.
  local pc="$prefix/lib/pkgconfig/sndfile.pc"
  local libs
  libs="$(PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH="" pkg-config --static --libs-only-l sndfile |
    tr ' ' '\n' | grep . | tac | awk '!seen[$0]++' | tac | tr '\n' ' ')"
  sed -i -e "s|^Libs:.*|Libs: -L\${libdir} ${libs}-lssp|" -e '/^Libs.private:/d' -e '/^Requires.private:/d' "$pc"
  grep -q -- '-lFLAC' "$pc" && grep -q -- '-lopus' "$pc" && grep -q -- '-lvorbis' "$pc" || {
    echo "deps.sh: $pc lacks the codecs:" >&2
    cat "$pc" >&2
    return 1
  }
}

# ---------------------------------------------------------------------------------------------
# FFmpeg, for the recordings libsndfile does not read: a phone's voice memo (.m4a, .3gp: AAC or
# AMR in an MP4 box), a bare AAC or AMR stream, and a browser's recording (.webm: Opus or Vorbis
# in Matroska). Only those demuxers, decoders and parsers, from files alone: no programs, no
# network, no devices, filters or pictures, no hardware decoding and no library found by chance
# (--disable-autodetect). The parsers are needed, not only the demuxers: AMR's file is read in
# raw chunks that its parser cuts into 20 ms frames, and without it the decoder sounds one frame
# a chunk, a fortieth of the recording. Shared, as FFmpeg's licence asks of a program that links it unchanged;
# the C code alone (no nasm), which decodes a minute of AAC in well under a second.

build_ffmpeg() {
  local s
  s="$(source_dir ffmpeg "$ffmpeg_version")"
  local b="$work/ffmpeg"
  rm -rf "$b"
  mkdir -p "$b"
  (
    cross_env
    cd "$b"
    "$s/configure" --prefix="$prefix" --target-os=mingw32 --arch=x86_64 --enable-cross-compile \
      --cross-prefix="$triple-" --cc="$CC" --cxx="$CXX" --pkg-config=pkg-config \
      --enable-shared --disable-static --disable-programs --disable-doc --disable-debug \
      --disable-autodetect --disable-everything --disable-network --enable-w32threads \
      --disable-avdevice --disable-avfilter --disable-swscale --disable-postproc --disable-x86asm \
      --enable-avformat --enable-avcodec --enable-swresample \
      --enable-protocol=file \
      --enable-demuxer=mov,aac,amr,matroska \
      --enable-decoder=aac,aac_latm,alac,amrnb,amrwb,opus,vorbis \
      --enable-parser=aac,aac_latm,amr,opus,vorbis
    make -j "$jobs"
    make install
  )
  local dll
  for dll in avformat-59 avcodec-59 avutil-57 swresample-4; do
    [[ -f "$prefix/bin/$dll.dll" ]] || {
      echo "deps.sh: FFmpeg installed no $dll.dll" >&2
      return 1
    }
  done
}

# ---------------------------------------------------------------------------------------------

run_step() {
  local step="$1"
  if [[ -e "$(stamp_of "$step")" ]]; then
    return 0
  fi
  mkdir -p "$logs" "$work" "$stamps"
  local logfile="$logs/$step.log"
  log "building $step (log: $logfile)"
  local start=$SECONDS
  # In the background, so that `set -e` holds inside the step (in an `if` it would not: a
  # failing command in the middle would go unnoticed and the step be stamped as done).
  (
    set -euo pipefail
    "build_$step"
  ) >"$logfile" 2>&1 &
  if ! wait $!; then
    log "FAILED: $step after $((SECONDS - start)) s; last lines of $logfile:"
    tail -n 40 "$logfile" >&2
    return 1
  fi
  local took=$((SECONDS - start))
  echo "$took" >"$(stamp_of "$step")"
  log "done $step in $((took / 60)) min $((took % 60)) s"
}

main() {
  case "${1:-}" in
  path)
    if complete; then
      echo "$prefix"
      exit 0
    fi
    exit 1
    ;;
  build)
    # One build at a time into the shared work folders and prefix: a second one, from another
    # worktree, waits for the first and then finds its steps stamped as done.
    mkdir -p "$root"
    exec 8>"$root/build.lock"
    if ! flock -n 8; then
      log "another deps.sh build is running; waiting for it ($root/build.lock)"
      flock 8
    fi
    local start=$SECONDS
    local step
    for step in "${steps[@]}"; do
      run_step "$step"
    done
    complete
    log "prefix complete in $((SECONDS - start)) s: $prefix"
    echo "$prefix"
    ;;
  *)
    echo "usage: $0 build | path" >&2
    exit 2
    ;;
  esac
}

main "$@"
