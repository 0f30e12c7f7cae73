#!/usr/bin/env bash
# Builds the .deb from a build folder, unpacks it into a scratch root and checks that a
# desktop finds everything where it looks: the program, its entry, the icons, the software
# centre's description and the type of design files, each valid by the desktop's own tools.
#   packaging/check-package.sh BUILD_FOLDER [KEEP_IN]
# With KEEP_IN the checked .deb is moved there and its path printed; without, it is removed.
set -euo pipefail

build="${1:?usage: $0 BUILD_FOLDER [KEEP_IN]}"
keep_in="${2:-}"
app_id=org.example.Sorvel
mime_type=application/x-sorvel-design
icon_sizes=(16 24 32 48 64 128 256)

problems=0
fail() {
  echo "package: $*" >&2
  problems=$((problems + 1))
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
if ! log="$(cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" 2>&1)"; then
  echo "$log" >&2
  exit 1
fi
debs=("$scratch"/out/sorvel_*.deb)
if [[ ! -f "${debs[0]}" ]]; then
  echo "$log" >&2
  echo "package: cpack wrote no sorvel_*.deb" >&2
  exit 1
fi
deb="${debs[0]}"

# dpkg-shlibdeps found the Qt libraries the program links, and FFmpeg's, with which the tuner
# reads a phone's recordings.
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libavformat59 libavcodec59 \
  libswresample4; do
  [[ "$depends" == *"$library ("* ]] || fail "Depends lacks $library: $depends"
done
# The SVG drawing is written by the program's own code: Qt's SVG module is not needed, and a
# build that links it again would ask a maker's system for a library the program never uses.
[[ "$depends" != *libqt6svg* ]] || fail "Depends names Qt's SVG module: $depends"

root="$scratch/root"
dpkg -x "$deb" "$root"

outside="$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)"
[[ -z "$outside" ]] || fail "files outside /usr: $outside"

program="$root/usr/bin/sorvel"
if [[ ! -x "$program" ]]; then
  fail "no executable usr/bin/sorvel"
elif [[ "$(file -b "$program")" != ELF*executable* ]]; then
  fail "usr/bin/sorvel is not a program: $(file -b "$program")"
fi

# The manual F1 opens, in both languages, with its pictures.
for page in README.md docs/ru/README.md docs/page-results.png; do
  [[ -f "$root/usr/share/sorvel/manual/$page" ]] || fail "no usr/share/sorvel/manual/$page"
done

desktop="$root/usr/share/applications/$app_id.desktop"
if [[ ! -f "$desktop" ]]; then
  fail "no usr/share/applications/$app_id.desktop"
else
  desktop-file-validate "$desktop" || fail "$app_id.desktop does not validate"
  exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
  [[ "$exec_line" == "sorvel %f" ]] || fail "Exec=$exec_line, not the program with one file"
  grep -qx "MimeType=$mime_type;" "$desktop" || fail "$app_id.desktop does not open $mime_type"
  icon="$(sed -n 's/^Icon=//p' "$desktop")"
  for size in "${icon_sizes[@]}"; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    if [[ ! -f "$png" ]]; then
      fail "no icon usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    elif [[ "$(file -b "$png")" != "PNG image data, $size x $size,"* ]]; then
      fail "icon ${size}x${size} is $(file -b "$png")"
    fi
  done
fi

metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
if [[ ! -f "$metainfo" ]]; then
  fail "no usr/share/metainfo/$app_id.metainfo.xml"
else
  # validate-tree also ties the component to its desktop entry and icon in the same root.
  if ! report="$(appstreamcli validate --no-net "$metainfo" 2>&1)"; then
    echo "$report" >&2
    fail "$app_id.metainfo.xml does not validate"
  fi
  if ! report="$(appstreamcli validate-tree --no-net "$root" 2>&1)"; then
    echo "$report" >&2
    fail "the installed tree does not validate"
  fi
  # Neither is required of a component, but a software centre shows an entry without them
  # as a bare name.
  grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo names no screenshot"
  grep -q '<description>' "$metainfo" || fail "metainfo has no description"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $app_id.desktop"
fi

mime_xml="$root/usr/share/mime/packages/$app_id.xml"
if [[ ! -f "$mime_xml" ]]; then
  fail "no usr/share/mime/packages/$app_id.xml"
else
  # The database a desktop builds from the package file must map the glob to the type.
  mime_db="$scratch/mime"
  mkdir -p "$mime_db/packages"
  cp "$mime_xml" "$mime_db/packages/"
  update-mime-database "$mime_db" 2>/dev/null
  grep -qx "$mime_type:\*\.sorvel" "$mime_db/globs" ||
    fail "the MIME database does not give *.sorvel the type $mime_type"
fi

if ((problems > 0)); then
  echo "package: $problems problems in $(basename "$deb")" >&2
  exit 1
fi
if [[ -n "$keep_in" ]]; then
  mv -f "$deb" "$keep_in/"
  echo "Package checked: $keep_in/$(basename "$deb")"
else
  echo "Package checked: $(basename "$deb") installs where a desktop looks"
fi
