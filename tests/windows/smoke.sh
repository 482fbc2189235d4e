#!/usr/bin/env bash
# Runs the Windows installer under Wine, silently, starts the installed program
# on a virtual X screen, goes on to the simulation screen with Enter, sets
# sliders from the keyboard, runs the simulation with Enter and reads the
# readout block off a screenshot (OCR). Passes when it reads what the core
# computes for the same sliders, when a slider's context menu speaks Spanish,
# when the zip beside the installer holds the same files, when the install
# made its Start-menu entries (the program, the guide, the uninstaller), the
# desktop shortcut asked for, the Apps entry and the association of activity
# files (.balvento), when neither installing nor uninstalling goes ahead while
# the program is open, and when uninstalling leaves no file, shortcut or
# registry key of ours; and, installed again in Catalan, when its first page
# and its Start-menu entries are Catalan.
#
#   tests/windows/smoke.sh INSTALLER READOUT_OF WORK_DIR
#
# READOUT_OF: the readout_of program of a Linux build. WORK_DIR gets a fresh
# Wine prefix and, on failure, the screenshot and what was read.
set -euo pipefail

installer="$(readlink -f "$1")"
readout_of="$(readlink -f "$2")"
mkdir -p "$3"
work="$(cd "$3" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
wine="$here/../../scripts/wine"

if [ -z "${BALVENTO_SMOKE_DISPLAY_UP:-}" ]; then
  # A screen of its own, large enough for the window at twice its size.
  rm -rf "$work"
  mkdir -p "$work"
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR LC_ALL LANGUAGE
  # Wine's display language is that of LC_MESSAGES: Spain's Spanish, and
  # Catalan for the install in Catalan below, from locales of the test's own.
  mkdir -p "$work/locales"
  for locale in es_ES ca_ES; do
    localedef -i "$locale" -f UTF-8 "$work/locales/$locale.UTF-8" >/dev/null 2>&1 ||
      [ -d "$work/locales/$locale.UTF-8" ] || { echo "windows smoke test: cannot make the locale $locale" >&2; exit 1; }
  done
  exec env LOCPATH="$work/locales" LANG=C.UTF-8 LC_MESSAGES=es_ES.UTF-8 BALVENTO_SMOKE_DISPLAY_UP=1 xvfb-run --auto-servernum --server-args="-screen 0 1920x1200x24 -nolisten tcp" \
    "$0" "$@"
fi

prefix="$work/wine"
run() { "$wine" "$prefix" "" "$@"; }
# The uninstaller run in place (_?=), so that Wine waits for it and its status
# is its own: NSIS reads _?= only unquoted at the end of the command line, and
# Wine quotes an argument with a space, so the folder goes in two.
uninstall() { run "$program_dir/desinstalar.exe" /S '_?=C:\Program' 'Files\Balvento'; }
# stop_wine [PID...]: ends every program of the prefix; the wrappers given go
# first, since scripts/wine starts again a program that ends at once without a
# word, which one ended from outside may look like.
stop_wine() {
  [ "$#" -eq 0 ] || kill "$@" 2>/dev/null || true
  WINEPREFIX="$prefix" /usr/lib/wine/wineserver --kill 2>/dev/null || true
}
fail() {
  echo "windows smoke test: $*" >&2
  exit 1
}

# expect_readout MESSAGE: the simulation window's readout, read off the
# screen, is $work/expected.txt; the keys and the run take their time on a
# slow machine, so it is read again for up to 30 s.
expect_readout() {
  for _ in $(seq 30); do
    import -window "$simulation" "$shot"
    read_readout >"$work/read.txt"
    if cmp -s "$work/expected.txt" "$work/read.txt"; then
      break
    fi
    sleep 1
  done
  if ! diff -u "$work/expected.txt" "$work/read.txt" >&2; then
    fail "$1; see $shot"
  fi
}

# Wait up to 60 s for a visible window of the program other than those given.
new_window() {
  local id
  for _ in $(seq 120); do
    for id in $(xdotool search --onlyvisible --name '^Balvento\. Tesmorel\.$' 2>/dev/null || true); do
      if [[ " $* " != *" $id "* ]]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.5
  done
  return 1
}

run
# Arial, which the screens ask for, is Liberation Sans here, as its metrics
# are. A screen of 192 dpi, where Qt draws at twice the size, and smoothed
# text: digits the OCR reads.
run reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null
run reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null
# Spain's Spanish with a decimal point, which the OCR reads surely: numbers
# are the locale's business, not the language's.
run reg add 'HKCU\Control Panel\International' /v sDecimal /d . /f >/dev/null
run reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /d 2 /f >/dev/null
run reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 1 /f >/dev/null
# With the desktop shortcut, which a silent install makes only when asked.
run "$installer" /S /ESCRITORIO
# Wine's user is an administrator, so the install is for everyone: under
# Program Files, with the Start-menu entries and the desktop of all users.
# The shortcuts are read as files in the prefix, not from Wine's own menus.
windows_program_dir='C:\Program Files\Balvento'
program_dir="$prefix/drive_c/Program Files/Balvento"
menu_dir="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Balvento"
desktop_shortcut="$prefix/drive_c/users/Public/Desktop/Balvento.lnk"
apps_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Balvento'
[ -f "$program_dir/balvento.exe" ] || fail "the installer did not put balvento.exe in $program_dir"
[ -f "$program_dir/guia-docente.html" ] || fail "the installer did not put the guide in $program_dir"
for entry in "Balvento.lnk" "Guía docente de Balvento.lnk" "Desinstalar Balvento.lnk"; do
  [ -f "$menu_dir/$entry" ] || fail "no Start-menu entry $entry in $menu_dir"
done
[ "$(cd "$menu_dir" && ls | wc -l)" -eq 3 ] || fail "the Start menu holds more than its three entries: $(ls "$menu_dir")"
[ -f "$desktop_shortcut" ] || fail "/ESCRITORIO made no desktop shortcut"
grep -qa 'balvento\.exe' "$desktop_shortcut" || fail "the desktop shortcut does not start balvento.exe"
# The Apps entry: name, version, publisher, size, and how to uninstall quietly.
apps_entry=$(run reg query "$apps_key") || fail "no Apps entry $apps_key"
for value in "DisplayName REG_SZ Balvento" "Publisher REG_SZ Tesmorel" \
  "DisplayVersion REG_SZ $(basename "$installer" | sed 's/^balvento-//; s/-win64\.exe$//')" \
  "UninstallString REG_SZ \"$windows_program_dir\\desinstalar.exe\"" \
  "QuietUninstallString REG_SZ \"$windows_program_dir\\desinstalar.exe\" /S"; do
  tr -s ' \t' ' ' <<<"$apps_entry" | grep -qxF " $value" || fail "the Apps entry lacks $value: $apps_entry"
done
# Activity files open in the program, with their own icon (for everyone here,
# under HKLM; an install for one user writes the same under HKCU).
classes='HKLM\Software\Classes'
# The default value: the one reg names in parentheses, in Wine's language
# ("(Default)", "(Por defecto)").
query_default() { run reg query "$1" /ve | tr -d '\r' | sed -n 's/^ *([^)]*) *REG_SZ *//p'; }
[ "$(query_default "$classes\.balvento")" = Balvento.Actividad ] ||
  fail ".balvento is not Balvento.Actividad: $(run reg query "$classes\.balvento" /s)"
[ "$(query_default "$classes\Balvento.Actividad\shell\open\command")" = "\"$windows_program_dir\balvento.exe\" \"%1\"" ] ||
  fail "activity files do not open with balvento.exe: $(run reg query "$classes\Balvento.Actividad" /s)"
[ "$(query_default "$classes\Balvento.Actividad\DefaultIcon")" = "\"$windows_program_dir\actividad.ico\"" ] ||
  fail "activity files have not the activity icon: $(run reg query "$classes\Balvento.Actividad" /s)"
[ -f "$program_dir/actividad.ico" ] || fail "the installer did not put actividad.ico in $program_dir"
tr -s ' \t' ' ' <<<"$(run reg query "$classes\.balvento")" | grep -qxF " Content Type REG_SZ application/x-balvento" ||
  fail ".balvento has no Content Type application/x-balvento"
size=$(sed -n 's/^ *EstimatedSize *REG_DWORD *//p' <<<"$apps_entry")
[ $((size)) -ge $(($(du -sk "$program_dir" | cut -f1) / 2)) ] || fail "the Apps entry's size, $size KB, is not the folder's"
# The zip beside the installer holds the same folder, less the uninstaller.
zip="${installer%.exe}.zip"
if ! diff -u <(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | sort) \
  <(cd "$program_dir" && find . -type f ! -name desinstalar.exe | sed 's|^\./||' | sort) >&2; then
  fail "the zip (-) and the installed folder (+) differ"
fi

"$wine" "$prefix" "" "$program_dir/balvento.exe" >"$work/program.log" 2>&1 &
program=$!
trap stop_wine EXIT

title=$(new_window) || fail "the title screen did not open"
xdotool windowfocus --sync "$title"
sleep 1
xdotool key Return
simulation=$(new_window "$title") || fail "Enter on the title screen did not open the simulation screen"
xdotool windowfocus --sync "$simulation"
sleep 1

# The keys that set the sliders from the first one along the Tab order, and
# where the readout's value boxes stand, from the tables the screen reads.
settings=(HScroll7=100 HScroll9=30 HScroll4=100 HScroll8=100 HScroll10=20 HScroll15=200 HScroll14=7 HScroll12=100)
read -r -a keys < <("$readout_of" --keys "${settings[@]}")
xdotool key --delay 40 "${keys[@]}"

shot="$work/simulation.png"
# One value box, given in twips (15 to a pixel at 96 dpi, so 7.5 here),
# read alone: inside the frame, enlarged for the OCR.
read_box() {
  local x=$(($1 * 2 / 15 + 3)) y=$(($2 * 2 / 15 + 3)) width=$(($3 * 2 / 15 - 6)) height=$(($4 * 2 / 15 - 6))
  convert "$shot" -crop "${width}x${height}+${x}+${y}" +repage -colorspace Gray -resize 200% \
    -bordercolor white -border 20 "$work/box.png"
  # The separator as the core writes it, whichever the locale gave.
  tesseract "$work/box.png" - --psm 7 -c tessedit_char_whitelist=0123456789.,- 2>/dev/null | tr -d ' \n' | tr , .
}
# Row by row as readout_of prints the core's: the caption, then projectile 1's
# box and projectile 2's.
read_readout() {
  local caption projectile x y width height rows=()
  declare -A shown=()
  while read -r caption projectile x y width height; do
    [[ " ${rows[*]} " == *" $caption "* ]] || rows+=("$caption")
    shown["$caption $projectile"]=$(read_box "$x" "$y" "$width" "$height")
  done < <("$readout_of" --boxes)
  for caption in "${rows[@]}"; do
    echo "$caption ${shown[$caption 1]} ${shown[$caption 2]}"
  done
}
"$readout_of" "${settings[@]}" >"$work/expected.txt"
expect_readout "the readout read off the screen (+) is not the core's (-)"

# Qt's own texts in Spanish, from the qtbase_es.qm in the program's folder: a
# slider's context menu, opened on the first slider (600, 600 twips, 975 by 255).
eval "$(xdotool getwindowgeometry --shell "$simulation")"
menu_x=$((X + (600 + 975 / 2) * 2 / 15))
menu_y=$((Y + (600 + 255 / 2) * 2 / 15))
xdotool mousemove "$menu_x" "$menu_y" click 3
menu_read=""
for _ in $(seq 10); do
  sleep 1
  import -window root -crop "800x600+$menu_x+$menu_y" "$work/menu.png"
  menu_read=$(tesseract "$work/menu.png" - --psm 6 2>/dev/null || true)
  if grep -q "Desplazar" <<<"$menu_read"; then
    break
  fi
done
grep -q "Desplazar" <<<"$menu_read" || fail "a slider's context menu is not in Spanish; see $work/menu.png"
xdotool key Escape

# With the program open, neither a silent uninstall nor a silent install goes
# ahead: both stop with status 5 (a dialogue would ask to close it), and
# nothing is removed or replaced.
status=0
uninstall || status=$?
[ "$status" -eq 5 ] || fail "uninstalling with Balvento open ended with status $status, not 5"
[ -f "$program_dir/balvento.exe" ] && [ -f "$program_dir/Qt6Widgets.dll" ] && [ -d "$program_dir/platforms" ] ||
  fail "uninstalling with Balvento open removed files: $(cd "$program_dir" && ls)"
[ -f "$menu_dir/Desinstalar Balvento.lnk" ] || fail "uninstalling with Balvento open removed the Start-menu entries"
run reg query "$apps_key" >/dev/null || fail "uninstalling with Balvento open removed the Apps entry"
status=0
run "$installer" /S || status=$?
[ "$status" -eq 5 ] || fail "installing over an open Balvento ended with status $status, not 5"
kill -0 "$program" 2>/dev/null || fail "the program ended while it was being uninstalled"

# balvento.exe FILE, as a double click on an activity starts it: the
# simulation screen at once, the sliders of the file's first step (the
# guide's activity 2, installed beside the program), which Enter runs.
stop_wine "$program"
wait "$program" 2>/dev/null || true
"$wine" "$prefix" "" "$program_dir/balvento.exe" "$windows_program_dir\actividades\actividad-2-resistencia.balvento" \
  >"$work/opened.log" 2>&1 &
program=$!
simulation=$(new_window) || fail "balvento.exe FILE opened no window"
xdotool windowfocus --sync "$simulation"
sleep 1
xdotool key Return
"$readout_of" HScroll7=30 HScroll9=45 HScroll8=30 HScroll10=45 HScroll12=2 HScroll15=1 HScroll14=5 \
  >"$work/expected.txt"
expect_readout "balvento.exe FILE: the readout (+) is not the core's for the file's sliders (-)"

stop_wine "$program"
wait "$program" 2>/dev/null || true
uninstall
# Run in place, the uninstaller may stay behind (Wine lets it remove
# itself); everything else goes.
if [ -d "$program_dir" ]; then
  leftovers=$(cd "$program_dir" && find . ! -name . ! -name desinstalar.exe)
  [ -z "$leftovers" ] || fail "uninstalling left $leftovers in $program_dir"
fi
[ ! -e "$menu_dir" ] || fail "uninstalling left the Start-menu folder: $(ls "$menu_dir")"
[ ! -e "$desktop_shortcut" ] || fail "uninstalling left the desktop shortcut"
# No key of ours in the registry, as Wine writes it to the prefix when its
# server ends, a few seconds after the last program.
WINEPREFIX="$prefix" /usr/lib/wine/wineserver -w
if grep -iE '^\[.*(balvento|tesmorel)' "$prefix"/*.reg >&2; then
  fail "uninstalling left these registry keys"
fi
# Without /ESCRITORIO, no desktop shortcut: it is offered, not forced.
run "$installer" /S
[ -f "$program_dir/balvento.exe" ] || fail "installing again did not put balvento.exe in $program_dir"
[ ! -e "$desktop_shortcut" ] || fail "a silent install without /ESCRITORIO made a desktop shortcut"
uninstall

# In Catalan: the installer's first page in NSIS's Catalan, the Start-menu
# entries under their Catalan names, the guide they open in Catalan; and the
# uninstaller, in Spanish, takes them all away.
export LC_MESSAGES=ca_ES.UTF-8
"$wine" "$prefix" "" "$installer" >/dev/null 2>&1 &
installer_pid=$!
page_read=""
for _ in $(seq 30); do
  sleep 1
  page=$(xdotool search --onlyvisible --name 'Balvento' 2>/dev/null | head -1 || true)
  [ -n "$page" ] || continue
  import -window "$page" "$work/installer-ca.png"
  page_read=$(tesseract "$work/installer-ca.png" - --psm 6 2>/dev/null || true)
  if grep -q "Benvingut" <<<"$page_read"; then
    break
  fi
done
stop_wine "$installer_pid"
wait "$installer_pid" 2>/dev/null || true
grep -q "Benvingut" <<<"$page_read" || fail "the installer's first page is not in Catalan; see $work/installer-ca.png"
run "$installer" /S
for entry in "Balvento.lnk" "Guia docent de Balvento.lnk" "Desinstal·la Balvento.lnk"; do
  [ -f "$menu_dir/$entry" ] || fail "no Start-menu entry $entry in $menu_dir in Catalan: $(ls "$menu_dir")"
done
grep -qa 'guia-docente\.ca\.html' "$menu_dir/Guia docent de Balvento.lnk" || fail "the Catalan menu does not open the Catalan guide"
export LC_MESSAGES=es_ES.UTF-8
uninstall
[ ! -e "$menu_dir" ] || fail "uninstalling in Spanish left the Catalan Start-menu entries: $(ls "$menu_dir")"
echo "windows smoke test: installed, ran, read the readout as the core computes it and Qt's texts in Spanish, opened an activity file, installed in Catalan, uninstalled"
