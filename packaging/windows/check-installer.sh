#!/usr/bin/env bash
# Checks Sorvel for Windows as a workshop's computer gets it, from a Windows build folder:
#   - the folder Sorvel-<version>/ finds every DLL it imports, and the check that says so fails
#     on copies of it with a DLL taken away or one too many (check-dlls.sh);
#   - the zip holds that folder and nothing else, under Sorvel-<version>/;
#   - sorvel.exe is a window program with its two icons and its version;
#   - the installer's pages speak Russian on a Russian Windows and English on an English one;
#   - the installer, run silently in a Wine prefix of its own, puts the folder into Program
#     Files\Sorvel, a shortcut into the Start menu, the type of design files and the entry of
#     the installed programs into the registry;
#   - the installed program opens a design with a Cyrillic name given on its command line, and
#     again on a double click (through the type's open command), its window titled by the
#     design, on the Windows screen of Qt shown on an X server of our own; and a copy of the
#     folder without Qt6Core.dll does not start, so nothing outside the folder stood in for it;
#   - the silent uninstaller leaves Program Files, the Start menu and the machine's registry as
#     they were before the installation, and the design the user's window kept where it was.
#   packaging/windows/check-installer.sh BUILD_FOLDER
# Needs wine64, Xvfb, xdotool, xprop (x11-utils) and icoutils.
set -euo pipefail
# A step that fails where no check of ours speaks (a Wine call under `set -e`) says where it
# stopped, so that a run that ends with nothing but its code can be read.
trap 'echo "installer: stopped at line $LINENO by: $BASH_COMMAND" >&2' ERR

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:?usage: $0 BUILD_FOLDER}" && pwd)"

cache_value() {
  sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}
name="$(cache_value CMAKE_PROJECT_NAME)"
version="$(cache_value CMAKE_PROJECT_VERSION)"
package="$name-$version"
folder="$build/$package"
setup="$build/$package-setup.exe"
zip="$build/$package-windows.zip"

# What a Windows user and the registry see, as Windows names them.
install_dir='C:\Program Files\Sorvel'
program="$install_dir\\sorvel.exe"
uninstaller="$install_dir\\uninstall.exe"
progid=Sorvel.Design
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Sorvel'
design_name='проба-свистка.sorvel'

problems=0
fail() {
  echo "installer: $*" >&2
  problems=$((problems + 1))
}

for f in "$folder/sorvel.exe" "$setup" "$zip"; do
  if [[ ! -e "$f" ]]; then
    echo "installer: no $f; build the target sorvel_windows_packages first" >&2
    exit 1
  fi
done

wine=/usr/lib/wine/wine64
[[ -x "$wine" ]] || wine="$(command -v wine64 || command -v wine)"
wineserver=/usr/lib/wine/wineserver64
[[ -x "$wineserver" ]] || wineserver="$(command -v wineserver)"

scratch="$(mktemp -d "$build/check-installer.XXXXXX")"
xvfb_pid=
cleanup() {
  if [[ "${WINEPREFIX:-}" == "$scratch"/* ]]; then
    timeout 60 "$wineserver" -k 2>/dev/null || true
  fi
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# --- The folder's DLLs, and that their check catches a fault.

echo "== The folder's DLLs"
bash "$here/check-dlls.sh" "$folder" || fail "the folder misses a DLL"
# Qt's core, the MinGW runtime, and each of FFmpeg's four, which the tuner's reading of a phone's
# recordings imports (avformat, avcodec, swresample) or they import among themselves (avutil).
for missing in Qt6Core.dll libwinpthread-1.dll avformat-59.dll avcodec-59.dll avutil-57.dll \
  swresample-4.dll; do
  copy="$scratch/without-$missing"
  cp -a "$folder" "$copy"
  rm "$copy/$missing"
  if report="$(bash "$here/check-dlls.sh" "$copy" 2>&1)"; then
    fail "check-dlls.sh passed a folder without $missing"
  elif [[ "$report" != *"needs $missing,"* ]]; then
    fail "check-dlls.sh failed a folder without $missing without naming it: $report"
  fi
  rm -rf "$copy"
done
copy="$scratch/with-a-stray-dll"
cp -a "$folder" "$copy"
cp "$copy/Qt6Network.dll" "$copy/Qt6Stray.dll"
if report="$(bash "$here/check-dlls.sh" "$copy" 2>&1)"; then
  fail "check-dlls.sh passed a folder with a DLL nothing imports"
elif [[ "$report" != *"Qt6Stray.dll is beside the program, but nothing imports it"* ]]; then
  fail "check-dlls.sh failed a folder with a stray DLL without naming it: $report"
fi
rm -rf "$copy"

echo "== The zip"
mkdir "$scratch/unzipped"
(cd "$scratch/unzipped" && cmake -E tar xf "$zip")
top="$(cd "$scratch/unzipped" && ls -A)"
[[ "$top" == "$package" ]] || fail "the zip's top level is '$top', not $package/"
diff -r "$folder" "$scratch/unzipped/$package" >&2 || fail "the zip's folder differs from $package/"
rm -rf "$scratch/unzipped"

echo "== sorvel.exe"
exe="$folder/sorvel.exe"
[[ "$(x86_64-w64-mingw32-objdump -p "$exe")" == *"(Windows GUI)"* ]] ||
  fail "sorvel.exe is not a window program: a console would open beside it"
resources="$(wrestool -l "$exe")"
for icon in 1 2; do
  if [[ "$resources" != *"--type=14 --name=$icon "* ]]; then
    fail "sorvel.exe has no icon $icon"
    continue
  fi
  wrestool -x --type=14 --name="$icon" -o "$scratch/icon-$icon.ico" "$exe"
  sizes="$(icotool -l "$scratch/icon-$icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | paste -sd' ')"
  [[ "$sizes" == "16 24 32 48 64 128 256" ]] || fail "icon $icon of sorvel.exe has the sizes $sizes"
done
# VS_VERSIONINFO's texts are UTF-16 strings: name, then value.
version_texts="$(wrestool -x --raw --type=16 "$exe" | strings -el -n 1 | paste -sd'|')"
for pair in "ProductName|$name" "ProductVersion|$version" "FileVersion|$version" \
  "OriginalFilename|sorvel.exe" "CompanyName|$name"; do
  [[ "|$version_texts|" == *"|$pair|"* ]] || fail "sorvel.exe's version lacks $pair: $version_texts"
done

# --- Windows, under Wine: a prefix of our own, nothing reaching the program but its folder.

echo "== Under Wine: install, start, uninstall"
# Not tools/windows/wine-run: it puts the Qt prefix and the MinGW runtime on Wine's PATH for
# the tests, which would hide a DLL missing from the installed folder. HOME is the scratch
# folder, so whatever Wine writes for a Linux desktop stays in there.
export WINEPREFIX="$scratch/wineprefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPATH=
export HOME="$scratch/home"
export LC_ALL=C.UTF-8
# The program shows its real window, on Qt's Windows screen (Wine hands QT_* over as WINEQT_*).
unset WINEQT_QPA_PLATFORM
mkdir -p "$HOME"
drive_c="$WINEPREFIX/drive_c"

# An X server on a display number it picks itself among the free ones.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
read -r -t 30 display <"$scratch/display" || {
  cat "$scratch/xvfb.log" >&2
  echo "installer: Xvfb did not start" >&2
  exit 1
}
export DISPLAY=":$display"

windows_path() {
  local p="$1"
  echo "Z:${p//\//\\}"
}
# Every Wine call has a time limit, so that a program waiting on a dialog nobody sees fails the
# check instead of hanging it; 124 is timeout's code for a call it ended.
limit() {
  local seconds="$1"
  shift
  timeout -k 10 "$seconds" "$@"
}
# Ends every program of the prefix, so that each step starts as a fresh login would.
end_wine() {
  limit 60 "$wineserver" -k 2>/dev/null || true
  limit 60 "$wineserver" -w 2>/dev/null || true
}
reg_value() {
  local key="$1" value="$2" out
  if [[ -z "$value" ]]; then
    out="$(limit 60 "$wine" reg query "$key" /ve 2>/dev/null)" || return 1
    value='(Default)'
  else
    out="$(limit 60 "$wine" reg query "$key" /v "$value" 2>/dev/null)" || return 1
  fi
  tr -d '\r' <<<"$out" | awk -v name="$value" -F '    ' '$2 == name { print $4; found = 1 } END { exit !found }'
}
expect_value() {
  local key="$1" value="$2" expected="$3" actual
  if ! actual="$(reg_value "$key" "$value")"; then
    fail "no ${value:-default value} in $key"
  elif [[ "$actual" != "$expected" ]]; then
    fail "$key ${value:-default value} is '$actual', not '$expected'"
  fi
}
# Waits up to $2 seconds, while process $3 lives, for a shown window whose title holds $1;
# prints its id and title, tab between. Wine gives each Windows window an X window titled alike.
wait_for_window() {
  local part="$1" deadline=$((SECONDS + $2)) pid="$3" window title
  while ((SECONDS < deadline)) && kill -0 "$pid" 2>/dev/null; do
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      title="$(xprop -id "$window" -notype _NET_WM_NAME 2>/dev/null |
        sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')"
      if [[ "$title" == *"$part"* ]]; then
        printf '%s\t%s\n' "$window" "$title"
        return 0
      fi
    done
    sleep 0.2
  done
  return 1
}
# Everything outside the users' profiles and Windows' own folder, the registry of the machine.
snapshot() {
  (cd "$drive_c" && find . -path ./users -prune -o -path ./windows -prune -o -print | sort) >"$1.files"
  # An export that fails is tried once more after the prefix's programs have ended, so that one
  # stumble of Wine's does not fail the check (a run here ended once, silently, at this step or
  # near it).
  limit 60 "$wine" reg export 'HKLM\Software' "$(windows_path "$1.reg")" /y >/dev/null ||
    { end_wine && limit 60 "$wine" reg export 'HKLM\Software' "$(windows_path "$1.reg")" /y >/dev/null; }
}

# wineboot goes on making the prefix after it returns: wait for it, never kill it halfway.
if ! limit 300 "$wine" wineboot -i >/dev/null 2>&1 || ! limit 300 "$wineserver" -w; then
  echo "installer: wineboot did not make the Wine prefix within 5 minutes" >&2
  exit 1
fi
snapshot "$scratch/before"

# The installer's pages speak the language of Windows: Russian on a Russian one, English on an
# English one (Wine's Windows speaks the language of LC_ALL). The first window asks which, the
# language of Windows chosen; Enter takes it, and the welcome page is captioned in NSIS's words.
for language in "ru_RU.UTF-8|Установка $name $version" "en_US.UTF-8|$name $version Setup"; do
  locale="${language%%|*}"
  caption="${language#*|}"
  LC_ALL="$locale" timeout -k 10 180 "$wine" "$(windows_path "$setup")" >/dev/null 2>&1 &
  pid=$!
  if ! found="$(wait_for_window "Installer Language" 60 "$pid")"; then
    fail "$locale: the installer asked for no language"
  else
    xdotool key --window "${found%%$'\t'*}" Return 2>/dev/null
    if ! found="$(wait_for_window "$name $version" 30 "$pid")"; then
      fail "$locale: no installer page after the language"
    elif [[ "${found#*$'\t'}" != "$caption" ]]; then
      fail "$locale: the installer's page is captioned «${found#*$'\t'}», not «$caption»"
    else
      echo "$locale: the installer's pages are captioned «$caption»"
    fi
  fi
  # Nothing is installed before the pages are through.
  end_wine
  wait "$pid" 2>/dev/null || true
done

install_silently() {
  local status=0
  limit 300 "$wine" "$(windows_path "$setup")" /S || status=$?
  if ((status == 124)); then
    fail "$1 did not end within 5 minutes"
  elif ((status != 0)); then
    fail "$1 failed with $status"
  fi
  end_wine
}
install_silently "the silent installation"

installed="$drive_c/Program Files/Sorvel"
(cd "$folder" && find . -type f | sort) >"$scratch/shipped"
if [[ ! -d "$installed" ]]; then
  fail "nothing in Program Files\\Sorvel"
else
  (cd "$installed" && find . -type f ! -path ./uninstall.exe | sort) >"$scratch/installed"
  diff "$scratch/shipped" "$scratch/installed" >&2 ||
    fail "Program Files\\Sorvel holds other files than $package/"
  diff -r -x uninstall.exe "$folder" "$installed" >&2 || fail "an installed file differs from $package/"
  [[ -f "$installed/uninstall.exe" ]] || fail "no uninstall.exe"
fi
# A second installation over the first, as an upgrade goes: the installed version's own
# uninstaller takes it out first, and the folder holds the new version's files and no others.
# A value the installed version's uninstaller removes with its key, and the new installation
# does not write: still there afterwards, the old version was not taken out.
limit 60 "$wine" reg add "$uninstall_key" /v SorvelCheckOldVersion /d 1 /f >/dev/null 2>&1 ||
  fail "could not mark the installed version in $uninstall_key"
install_silently "the silent installation over the installed version"
reg_value "$uninstall_key" SorvelCheckOldVersion >/dev/null &&
  fail "the second installation did not run the installed version's uninstaller first"
if [[ -d "$installed" ]]; then
  (cd "$installed" && find . -type f ! -path ./uninstall.exe | sort) >"$scratch/reinstalled"
  diff "$scratch/shipped" "$scratch/reinstalled" >&2 ||
    fail "after the second installation Program Files\\Sorvel holds other files than $package/"
  [[ -f "$installed/uninstall.exe" ]] || fail "no uninstall.exe after the second installation"
fi
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Sorvel.lnk"
if [[ ! -f "$shortcut" ]]; then
  fail "no Sorvel in the Start menu of all users"
elif ! strings -a "$shortcut" | grep -qxF "$program"; then
  fail "the Start menu's Sorvel does not start $program"
fi

expect_value 'HKCR\.sorvel' "" "$progid"
expect_value 'HKCR\.sorvel' "Content Type" application/x-sorvel-design
expect_value "HKCR\\$progid" "" "Sorvel flute design"
expect_value "HKCR\\$progid\\shell\\open\\command" "" "\"$program\" \"%1\""
# -2: the icon numbered 2 among sorvel.exe's resources, the page with the program's mark.
expect_value "HKCR\\$progid\\DefaultIcon" "" "\"$program\",-2"
expect_value "HKCR\\$progid" FriendlyTypeName "@$program,-101"
expect_value "$uninstall_key" DisplayName "$name"
expect_value "$uninstall_key" DisplayVersion "$version"
expect_value "$uninstall_key" Publisher "$name"
expect_value "$uninstall_key" DisplayIcon "\"$program\",0"
expect_value "$uninstall_key" UninstallString "\"$uninstaller\""
expect_value "$uninstall_key" QuietUninstallString "\"$uninstaller\" /S"
expect_value "$uninstall_key" NoModify 0x1
expect_value "$uninstall_key" NoRepair 0x1
if size="$(reg_value "$uninstall_key" EstimatedSize)"; then
  kib=$(($(du -s -B1 --apparent-size "$installed" | cut -f1) / 1024))
  ((size > kib * 9 / 10 && size < kib * 11 / 10)) ||
    fail "EstimatedSize is $((size)) KiB, the installed folder $kib KiB"
else
  fail "no EstimatedSize in $uninstall_key"
fi

# A six-hole whistle in D, by docs/design-file.md: the tone holes' notes from C#6 down to E5,
# then the open end's D5.
designs="$scratch/designs"
mkdir -p "$designs"
cat >"$designs/$design_name" <<'EOF'
{
  "format": "sorvel-design",
  "version": 1,
  "decimalSeparator": ".",
  "bore": "13",
  "wall": "1",
  "holeCount": 6,
  "blowingHole": "7",
  "toneHoleDiameters": ["6", "6", "6", "6", "6", "6", "", "", "", "", ""],
  "frequencyRows": ["1108.73", "987.77", "880", "783.99", "739.99", "659.26", "587.33",
                    "", "", "", "", ""],
  "firstNote": 62
}
EOF
design="$(windows_path "$designs/$design_name")"

# Starts the program as asked, waits for its window, checks the title names the design, and
# closes the window as Windows does (WM_CLOSE): the program must end by itself, with 0.
open_design() {
  local how="$1"
  shift
  limit 180 "$wine" "$@" >"$scratch/program.log" 2>&1 &
  local pid=$! found
  if ! found="$(wait_for_window "$name" 90 "$pid")"; then
    # It may wait behind a message box: end it, or the wait below would never return.
    limit 60 "$wine" taskkill /f /im sorvel.exe >/dev/null 2>&1 || true
    limit 60 "$wineserver" -k 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    fail "$how: no Sorvel window appeared within 90 s (a message box at the start, or no start at all); the program was ended"
    cat "$scratch/program.log" >&2
    end_wine
    return
  else
    local title="${found#*$'\t'}"
    echo "$how: the window is titled «$title»"
    [[ "$title" == *"$design_name"* ]] || fail "$how: the window's title «$title» does not name $design_name"
    limit 60 "$wine" taskkill /im sorvel.exe >/dev/null 2>&1 || fail "$how: taskkill found no sorvel.exe"
  fi
  local status=0
  wait "$pid" || status=$?
  if ((status != 0)); then
    fail "$how: the program ended with $status"
    cat "$scratch/program.log" >&2
  fi
  end_wine
}
open_design "on the command line" "$program" "$design"
# What Explorer does on a double click: the file's type gives the command.
open_design "on a double click" start /wait "$design"

# The uninstaller, while the program runs, removes nothing and says so with its exit code: the
# running sorvel.exe cannot be deleted, and a half-removed Sorvel would lose its shortcut and
# file type but keep its folder.
limit 180 "$wine" "$program" "$design" >"$scratch/program.log" 2>&1 &
pid=$!
if ! wait_for_window "$name" 90 "$pid" >/dev/null; then
  fail "no Sorvel window to uninstall under"
  cat "$scratch/program.log" >&2
else
  # In place (_?=), so that its exit code is the uninstaller's own, not that of the copy of
  # itself it would start in the temporary folder. _?= takes the rest of the command line
  # as it is, which Wine would put in quotes for its space: a batch file gives it unquoted.
  printf '@echo off\r\n"%s" /S _?=%s\r\nexit /b %%errorlevel%%\r\n' "$uninstaller" "$install_dir" >"$scratch/uninstall-in-place.bat"
  status=0
  limit 300 "$wine" cmd /c "$(windows_path "$scratch/uninstall-in-place.bat")" || status=$?
  ((status != 0)) || fail "the uninstaller ended with 0 while Sorvel ran"
  [[ -f "$installed/sorvel.exe" ]] || fail "the uninstaller removed sorvel.exe while it ran"
  [[ -f "$installed/Qt6Core.dll" ]] || fail "the uninstaller removed Qt6Core.dll while Sorvel ran"
  [[ -f "$shortcut" ]] || fail "the uninstaller removed the Start menu's Sorvel while Sorvel ran"
  reg_value "$uninstall_key" UninstallString >/dev/null ||
    fail "the uninstaller removed $uninstall_key while Sorvel ran"
  limit 60 "$wine" taskkill /im sorvel.exe >/dev/null 2>&1 || true
fi
wait "$pid" 2>/dev/null || true
end_wine

# The same folder copied without one of its DLLs must not start: nothing outside the folder
# stands in for a DLL it lacks, so the windows above came from the installed folder alone.
cp -a "$installed" "$drive_c/Sorvel-without-Qt6Core"
rm "$drive_c/Sorvel-without-Qt6Core/Qt6Core.dll"
# Wine's loader names the DLL it could not find, so that the failure is the missing DLL's
# and no other (a crash, a bad prefix).
status=0
WINEDEBUG=err+module limit 30 "$wine" 'C:\Sorvel-without-Qt6Core\sorvel.exe' "$design" \
  >"$scratch/without-qt6core.log" 2>&1 || status=$?
# 124: still running when timeout ended it.
if ((status == 0 || status == 124)); then
  fail "sorvel.exe started without Qt6Core.dll beside it: Wine found a DLL outside the folder"
elif ! grep -qi 'Qt6Core\.dll' "$scratch/without-qt6core.log"; then
  fail "sorvel.exe without Qt6Core.dll failed with $status, but Wine's loader did not name Qt6Core.dll:"
  cat "$scratch/without-qt6core.log" >&2
fi
end_wine
rm -rf "$drive_c/Sorvel-without-Qt6Core"

# The design the window kept as it closed, in the user's own AppData.
kept="$(cd "$drive_c/users" && find . -path '*/AppData/*' -name last.sorvel | head -n 1)"
[[ -n "$kept" ]] || fail "the program kept no last.sorvel in the user's AppData"

status=0
limit 300 "$wine" "$uninstaller" /S || status=$?
if ((status != 0)); then
  fail "the silent uninstallation failed with $status"
fi
# The uninstaller goes on from a copy of itself in the temporary folder: wait for it.
limit 300 "$wineserver" -w 2>/dev/null || true
end_wine
snapshot "$scratch/after"
diff "$scratch/before.files" "$scratch/after.files" >&2 ||
  fail "the uninstaller left files behind, or removed others"
if ! cmp -s "$scratch/before.reg" "$scratch/after.reg"; then
  diff <(iconv -f UTF-16 -t UTF-8 "$scratch/before.reg") <(iconv -f UTF-16 -t UTF-8 "$scratch/after.reg") >&2 || true
  fail "the uninstaller left the machine's registry otherwise than before the installation"
fi
for key in 'HKCR\.sorvel' "HKCR\\$progid" "$uninstall_key"; do
  "$wine" reg query "$key" >/dev/null 2>&1 && fail "$key is still there after the uninstallation"
done
if [[ -n "$kept" && ! -f "$drive_c/users/$kept" ]]; then
  fail "the uninstaller removed the user's ${kept#./}"
fi

if ((problems > 0)); then
  echo "installer: $problems problems" >&2
  exit 1
fi
echo "Installer checked: $(basename "$setup") installs, opens designs and uninstalls cleanly; $(basename "$zip") holds $package/"
