#!/usr/bin/env bash
# Fetches Debian source packages for the Windows dependencies without touching the system's
# apt setup: a private apt configuration under the deps root lists the deb-src twins of the
# system's own Debian entries, keeps its own package lists and caches, and `apt-get source`
# unpacks into a folder of ours. Works as root or as a plain user (no sudo: downloading and
# unpacking sources needs no rights).
#
#   tools/windows/apt-sources.sh update            refresh the private source lists
#   tools/windows/apt-sources.sh fetch DIR PKG...  download and unpack each source package
#                                                  (name or name=version) into DIR
#
# The deps root is $SORVEL_WINDOWS_DEPS, default ~/.cache/sorvel/windows-deps; the private
# configuration lives in its apt/ folder. deps.sh sources this file for apt_src_update and
# apt_src_fetch.
set -euo pipefail

apt_src_root() {
  local root="${SORVEL_WINDOWS_DEPS:-$HOME/.cache/sorvel/windows-deps}"
  echo "$root/apt"
}

# Writes deb-src twins of the system's deb entries into our own sources folder. The system's
# deb822 files (debian.sources: bookworm, bookworm-updates, bookworm-security) are copied with
# their Types line turned into deb-src; one-line sources.list entries likewise.
apt_src_write_sources() {
  local dir
  dir="$(apt_src_root)"
  mkdir -p "$dir/sources.list.d" "$dir/lists/partial" "$dir/cache/archives/partial"
  : >"$dir/sources.list"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -e "$f" ]] || continue
    awk '
      /^[Tt]ypes:/ { if ($0 ~ /(^|[ \t:])deb([ \t]|$)/) { print "Types: deb-src" } else { print "Enabled: no" } ; next }
      { print }
    ' "$f" >"$dir/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -e "$f" ]] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$dir/sources.list"
  done
}

# The options that point apt at our own sources, lists and caches. Everything else (proxy,
# keyrings) still comes from the system's apt.conf.d, read but never written.
apt_src_opts() {
  local dir
  dir="$(apt_src_root)"
  local opts=(
    -o "Dir::Etc::SourceList=$dir/sources.list"
    -o "Dir::Etc::SourceParts=$dir/sources.list.d"
    -o "Dir::State::Lists=$dir/lists"
    -o "Dir::Cache=$dir/cache"
    -o "Dir::Cache::archives=$dir/cache/archives"
    -o "Dir::Cache::pkgcache=$dir/cache/pkgcache.bin"
    -o "Dir::Cache::srcpkgcache=$dir/cache/srcpkgcache.bin"
    -o "APT::Sandbox::User=$(id -un)"
    -o "Acquire::Languages=none"
    -o "Acquire::IndexTargets::deb::Contents-deb::DefaultEnabled=false"
  )
  printf '%s\n' "${opts[@]}"
}

apt_src_update() {
  apt_src_write_sources
  local opts
  mapfile -t opts < <(apt_src_opts)
  apt-get "${opts[@]}" -q update
}

# Unpacks the upstream tarball alone (no Debian patches) when the Debian part is missing.
apt_src_unpack_orig() {
  local dest="$1" name="$2" upstream="$3" out="$4"
  local orig
  orig="$(compgen -G "$dest/${name}_${upstream}*.orig.tar.*" | grep -v '\.asc$' | head -n1 || true)"
  if [[ -z "$orig" ]]; then
    echo "apt-sources: no source tarball of $name in $dest" >&2
    return 1
  fi
  echo "apt-sources: unpacking $(basename "$orig") without Debian's changes" >&2
  rm -rf "$out"
  mkdir -p "$out"
  tar -xf "$orig" -C "$out" --strip-components=1
}

# apt_src_fetch DIR PKG...: each package is downloaded (with --download-only, so no build
# dependencies are asked for) and unpacked with dpkg-source into DIR. Lists are refreshed first
# when they have never been fetched.
apt_src_fetch() {
  local dest="$1"
  shift
  local dir
  dir="$(apt_src_root)"
  if ! compgen -G "$dir/lists/*Sources*" >/dev/null; then
    apt_src_update
  fi
  local opts
  mapfile -t opts < <(apt_src_opts)
  mkdir -p "$dest"
  local pkg
  for pkg in "$@"; do
    # Some mirrors lack a package's signature or its Debian tarball; what came is used, and
    # the unpacking below falls back to the upstream tarball alone.
    (cd "$dest" && apt-get "${opts[@]}" -q source --download-only "$pkg") >&2 ||
      echo "apt-sources: some files of $pkg could not be fetched" >&2
    local name="${pkg%%=*}"
    local dsc
    for dsc in "$dest/${name}_"*.dsc; do
      [[ -e "$dsc" ]] || continue
      local ver
      ver="$(sed -n 's/^Version: //p' "$dsc" | head -n1)"
      ver="${ver#*:}"
      local upstream="${ver%-*}"
      upstream="${upstream%%+*}"
      upstream="${upstream%%~*}"
      local out="$dest/$name-$upstream"
      if [[ ! -d "$out" ]]; then
        rm -rf "$out.tmp"
        if ! dpkg-source --no-check -x "$dsc" "$out.tmp" >&2; then
          apt_src_unpack_orig "$dest" "$name" "$upstream" "$out.tmp"
        fi
        mv "$out.tmp" "$out"
      fi
    done
  done
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  case "${1:-}" in
  update) apt_src_update ;;
  fetch)
    shift
    apt_src_fetch "$@"
    ;;
  *)
    echo "usage: $0 update | fetch DIR PKG..." >&2
    exit 2
    ;;
  esac
fi
