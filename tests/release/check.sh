#!/usr/bin/env bash
# Checks a release folder as scripts/release leaves it, as those who download
# it would meet it:
#
#   tests/release/check.sh DIR [NSIS_SCRIPT [AGAIN]]
#
# DIR: balvento-VERSION/. Every artefact is there and nothing else, the
# checksums are right, COMMIT names a commit of this repository, the .deb
# passes every check of the package (tests/packaging/check.sh), the Windows
# zip and the installer carry the guide, the installer its own version
# information, and the guide (the HTML page alone, the PDF, and the pages
# in the zips, the Windows zip's in every language, the browser version's in
# every language with its links into the page) is whole and links nowhere
# outside its folder. NSIS_SCRIPT: the
# installer's script as CPack wrote it, checked for what Wine cannot show.
# AGAIN: the same release made a second time from the same commit, which must
# hold the same files, byte for byte.
set -euo pipefail

dir=$(cd "$1" && pwd)
nsis_script=${2:-}
again=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
check_html="$source_dir/tests/packaging/check-guide-html"

fail() {
  echo "release check: $*" >&2
  exit 1
}
note() { echo "-- $*"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

name=$(basename "$dir")
version=${name#balvento-}
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$dir is not named balvento-VERSION"

# Every artefact, and nothing else.
expected=(
  "balvento_${version}_$(dpkg --print-architecture).deb"
  "balvento-$version-win64.exe"
  "balvento-$version-win64.zip"
  COMMIT
  SHA256SUMS
)
# The guide alone in each of its languages: guia-docente.md's, and one for
# each docs/guia-docente.LANG.md. guides: their names, which the Windows zip
# and the browser version carry too.
guides=()
for md in "$source_dir"/docs/guia-docente*.md; do
  guides+=("$(basename "$md" .md)")
  expected+=("balvento-$version-${guides[-1]}.html" "balvento-$version-${guides[-1]}.pdf")
done
web="balvento-$version-web.zip"
if [ -e "$dir/$web" ]; then
  expected+=("$web")
else
  note "no browser version in this release"
fi
diff -u <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) <(cd "$dir" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort) >&2 ||
  fail "the folder (+) does not hold what a release holds (-)"
for file in "${expected[@]}"; do
  [ -s "$dir/$file" ] || fail "$file is empty"
done

# Checksums of every other file, right.
diff -u <(printf '%s\n' "${expected[@]}" | grep -vx SHA256SUMS | LC_ALL=C sort) \
  <(sed 's/^[0-9a-f]\{64\}  //' "$dir/SHA256SUMS" | LC_ALL=C sort) >&2 ||
  fail "SHA256SUMS does not list every file (+ listed, - present)"
(cd "$dir" && sha256sum --check --strict --quiet SHA256SUMS) || fail "a checksum in SHA256SUMS is wrong"
note "SHA256SUMS: $(($(wc -l <"$dir/SHA256SUMS"))) files, right"

# The commit it was made from.
commit=$(sed -n 's/^commit \([0-9a-f]\{40\}\) .*/\1/p' "$dir/COMMIT")
[ -n "$commit" ] || fail "COMMIT names no commit: $(cat "$dir/COMMIT")"
git -C "$source_dir" cat-file -e "$commit^{commit}" 2>/dev/null || fail "COMMIT names $commit, which this repository lacks"
grep -q "^Balvento $version$" "$dir/COMMIT" || fail "COMMIT does not name version $version"
note "made from $commit"

# The Debian package, with all the checks of the package made in a build tree.
"$source_dir/tests/packaging/check.sh" deb "$dir/balvento_${version}_$(dpkg --print-architecture).deb" \
  es.tesmorel.Balvento "$version" >"$work/deb.log" 2>&1 || { cat "$work/deb.log" >&2; fail "the .deb fails its checks"; }
note "the .deb: $(tail -n 1 "$work/deb.log")"

# The guide alone, in each language: one HTML file with its pictures inside,
# and its PDF with the same pictures, the guide's title and its last chapter.
mkdir "$work/guide"
for name in "${guides[@]}"; do
  md="$source_dir/docs/$name.md"
  guide="$dir/balvento-$version-$name"
  cp "$guide.html" "$work/guide/"
  "$check_html" "$work/guide/$(basename "$guide.html")" "$md" || fail "the guide's HTML page $name is not whole"
  grep -q 'src="data:image/png;base64,' "$guide.html" || fail "the guide's HTML page $name does not carry its pictures"
  pictures=$(grep -c '!\[[^]]*\](' "$md")
  [ "$(pdfimages -list "$guide.pdf" | tail -n +3 | wc -l)" -eq "$pictures" ] ||
    fail "the guide's PDF $name does not show its $pictures pictures"
  pdf_text=$(pdftotext "$guide.pdf" -)
  title=$(sed -n '1s/^# //p' "$md")
  last=$(grep '^## ' "$md" | tail -n 1 | sed 's/^## //')
  grep -qF "$title" <<<"$pdf_text" || fail "the guide's PDF $name lacks the guide's title «$title»"
  grep -qF "$last" <<<"$pdf_text" || fail "the guide's PDF $name lacks its last chapter «$last»"
  note "the guide's PDF $name: $(pdfinfo "$guide.pdf" | sed -n 's/^Pages: *//p') pages, $pictures pictures"
done

# The Windows zip holds the folder with the guide and its pictures.
unzip -q "$dir/balvento-$version-win64.zip" -d "$work/zip"
folder="$work/zip/balvento-$version-win64"
[ -f "$folder/balvento.exe" ] || fail "the Windows zip holds no balvento-$version-win64/balvento.exe"
# The guide in every language, each with the screens in that language
# (screenshots/, screenshots/LANG/).
for name in "${guides[@]}"; do
  "$check_html" "$folder/$name.html" "$source_dir/docs/$name.md" || fail "the guide $name.html in the Windows zip is not whole"
done

# The installer: the guide inside it (7-Zip-less: its compressed data cannot be
# listed here, so the installed folder is checked by tests/windows/smoke.sh)
# and version information of its own.
wrestool -x --raw -t 16 "$dir/balvento-$version-win64.exe" >"$work/version" 2>/dev/null ||
  fail "the installer has no version information"
version_text=$(strings -e l "$work/version")
for text in "Instalador de Balvento" "Tesmorel" "$version" "balvento-$version-win64.exe"; do
  grep -qxF "$text" <<<"$version_text" || fail "the installer's version information lacks $text: $version_text"
done
note "the installer's version information: Instalador de Balvento $version, Tesmorel"

if [ -e "$dir/$web" ]; then
  unzip -q "$dir/$web" -d "$work/web"
  find "$work/web/balvento-$version-web" -maxdepth 1 -name '*.html' ! -name guia-docente.html | grep -q . ||
    fail "$web holds no page in balvento-$version-web/"
  # The guide in every language beside the page, whole, each activity and
  # each step a link into it (which check-guide-html finds there).
  for name in "${guides[@]}"; do
    page="$name.html"
    "$check_html" "$work/web/balvento-$version-web/$page" "$source_dir/docs/$name.md" ||
      fail "the guide $page in $web is not whole"
    grep -q '<a href="index\.html[?#]' "$work/web/balvento-$version-web/$page" ||
      fail "the guide $page in $web opens no activity in the page"
  done
fi

# What the installer does where Wine cannot show it (Wine's user is always an
# administrator; its Apps list and Explorer are not Windows'), read in the script.
# shellcheck disable=SC2016 # the script's own $-names, matched as written
if [ -n "$nsis_script" ]; then
  script=$(sed 's/^[[:space:]]*//' "$nsis_script")
  need() { grep -qxF "$1" <<<"$script" || fail "the installer's script lacks: $1"; }
  # Spain's Spanish first (the language where Windows' is none of these), then
  # Catalan, Basque, Galician and English, and no other.
  languages=$(sed -n 's/^!insertmacro MUI_LANGUAGE "\(.*\)"$/\1/p' <<<"$script" | tr '\n' ' ')
  [ "$languages" = "Spanish Catalan Basque Galician English " ] ||
    fail "the installer speaks these, not Spanish, Catalan, Basque, Galician and English: $languages"
  # "Ejecutar Balvento" on the last page, checked.
  need '!define PROGRAM "balvento.exe"'
  need '!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"'
  if grep -q 'MUI_FINISHPAGE_RUN_NOTCHECKED' <<<"$script"; then fail "\"Ejecutar Balvento\" is not checked"; fi
  # The desktop shortcut offered, not chosen.
  need 'Section /o "$(DesktopChoice)" SecDesktop'
  need 'LangString DesktopChoice ${LANG_SPANISH} "Acceso directo en el escritorio"'
  # Runs as the user; elevation only when an install for everyone is removed.
  need 'RequestExecutionLevel user'
  need 'ExecShell "runas" "$INSTDIR\${UNINSTALLER}" "$3"'
  # Only the Apps entry and the activity files' association (for the same
  # users, HKCU or HKLM) in the registry, and both go at uninstall.
  if grep -E '^(WriteReg|DeleteReg)' <<<"$script" | grep -vE '^[A-Za-z]+ (/ifempty )?SHCTX "\$\{(UNINSTALL_KEY|CLASSES)\}'; then
    fail "the installer touches other registry keys than its Apps entry and its association"
  fi
  need '!define CLASSES "Software\Classes"'
  need 'DeleteRegKey SHCTX "${UNINSTALL_KEY}"'
  need "WriteRegStr SHCTX \"\${CLASSES}\\\${FILE_TYPE}\\shell\\open\\command\" \"\" '\"\$INSTDIR\\\${PROGRAM}\" \"%1\"'"
  need 'DeleteRegKey SHCTX "${CLASSES}\${FILE_TYPE}"'
  # A Balvento left open stops the install and the uninstall, which asks to
  # close it; the files are unpacked one by one on the Spanish progress page
  # (no solid archive, which NSIS unpacks whole first in an English window),
  # and the installer's own picture.
  [ "$(grep -c '^Call \(un\.\)\?WaitForProgramClosed$' <<<"$script")" -eq 2 ] ||
    fail "the installer and the uninstaller do not both wait for Balvento to be closed"
  need 'SetCompressor lzma'
  grep -qx '!define MUI_WELCOMEFINISHPAGE_BITMAP ".*/wizard.bmp"' <<<"$script" || fail "the installer shows NSIS's own picture"
  need 'SpaceTexts none'
  need 'WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"'
  need "WriteRegStr SHCTX \"\${UNINSTALL_KEY}\" \"QuietUninstallString\" '\"\$INSTDIR\\\${UNINSTALLER}\" /S'"
  note "the installer's script: Spanish of Spain first, Catalan, Basque, Galician and English, run box checked, desktop offered, elevation for an all-users uninstall, waits for Balvento to be closed, its Apps entry and association alone in the registry"
fi
# Made twice, the same: every file, SHA256SUMS among them.
if [ -n "$again" ]; then
  diff -u <(cd "$dir" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort) \
    <(cd "$again" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort) >&2 ||
    fail "made again, the release holds other files (+)"
  differ=()
  for file in "${expected[@]}"; do
    cmp -s "$dir/$file" "$again/$file" || differ+=("$file")
  done
  [ "${#differ[@]}" -eq 0 ] || fail "made again from the same commit, these differ: ${differ[*]}"
  note "made twice from $commit: the same ${#expected[@]} files, byte for byte (SHA256SUMS $(sha256sum "$dir/SHA256SUMS" | cut -c1-16)...)"
fi
note "release $dir: sound"
