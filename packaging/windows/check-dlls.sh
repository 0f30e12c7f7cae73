#!/usr/bin/env bash
# Fails when the folder made to run Sorvel on Windows would not start on a Windows that has
# nothing else installed: reads the import table of every .exe and .dll in it, Qt's plugins in
# their subfolders included, and checks that each DLL imported is either beside the program or
# part of Windows itself. It also fails on a DLL beside the program that nothing imports, which
# only makes the installer larger.
#   packaging/windows/check-dlls.sh FOLDER
set -euo pipefail

folder="${1:?usage: $0 FOLDER}"
objdump="${SORVEL_OBJDUMP:-x86_64-w64-mingw32-objdump}"

# What Windows 10 and 11 (x64) have in System32 out of the box, of the DLLs Qt, Qt Multimedia
# and the MinGW runtime import, and the few every program rests on. A fixed list rather than the
# files of a Wine prefix: Wine also carries DLLs a plain Windows lacks (the Visual C++ runtimes
# msvcp140.dll and vcruntime140.dll, DirectX's d3dx9_*.dll, ...), so checking against Wine would
# pass a folder that only runs where someone installed those. A DLL newly imported fails here
# until it is added, once known to come with every Windows. The "N" editions of Windows lack
# Media Foundation (evr, mf, mfplat, mfreadwrite) until its Media Feature Pack is installed;
# only Qt Multimedia's plugin imports them, so there the program starts and the tuner hears
# nothing. The api-ms-win-* and ext-ms-win-* names are Windows' API sets, which the loader maps
# onto its own DLLs.
system_dlls=(
  advapi32 authz bcrypt comctl32 comdlg32 crypt32 d3d9 d3d11 dnsapi dwmapi dwrite dxgi dxva2 evr
  gdi32 imm32 iphlpapi kernel32 mf mfplat mfreadwrite mpr msvcrt netapi32 ntdll ole32 oleaut32
  propsys rpcrt4 secur32 shcore shell32 shlwapi user32 userenv uxtheme version winhttp winmm
  winspool.drv ws2_32 wtsapi32
)

if [[ ! -d "$folder" ]]; then
  echo "check-dlls: no folder $folder" >&2
  exit 1
fi

declare -A is_system=()
for name in "${system_dlls[@]}"; do
  [[ "$name" == *.* ]] || name+=.dll
  is_system["$name"]=1
done

# Windows looks for a program's DLLs, and those of the plugins it loads, beside the program;
# a DLL only inside a plugin's folder is not found there. Names match whatever their case.
declare -A beside=()
declare -A imported=()
while IFS= read -r -d '' dll; do
  name="$(basename "$dll")"
  beside["${name,,}"]="$name"
done < <(find "$folder" -maxdepth 1 -type f -iname '*.dll' -print0)

problems=0
binaries=0
while IFS= read -r -d '' binary; do
  binaries=$((binaries + 1))
  relative="${binary#"$folder"/}"
  if ! dump="$("$objdump" -p "$binary" 2>&1)"; then
    echo "check-dlls: $relative is not a Windows program or DLL: $dump" >&2
    problems=$((problems + 1))
    continue
  fi
  while read -r name; do
    key="${name,,}"
    imported["$key"]=1
    if [[ -z "${beside[$key]:-}" && -z "${is_system[$key]:-}" &&
      "$key" != api-ms-win-* && "$key" != ext-ms-win-* ]]; then
      echo "check-dlls: $relative needs $name, which is neither beside the program nor part of Windows" >&2
      problems=$((problems + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*DLL Name:[[:space:]]*//p' <<<"$dump" | tr -d '\r')
done < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)

if ((binaries == 0)); then
  echo "check-dlls: no program or DLL in $folder" >&2
  exit 1
fi
for key in "${!beside[@]}"; do
  if [[ -z "${imported[$key]:-}" ]]; then
    echo "check-dlls: ${beside[$key]} is beside the program, but nothing imports it" >&2
    problems=$((problems + 1))
  fi
done

if ((problems > 0)); then
  echo "check-dlls: $problems problems in $folder" >&2
  exit 1
fi
echo "check-dlls: the $binaries programs and DLLs in $(basename "$folder") find every DLL they import"
