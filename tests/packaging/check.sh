#!/usr/bin/env bash
# Checks of what reaches a classroom machine:
#   check.sh desktop  FILE APP_ID            the menu entry
#   check.sh metainfo FILE APP_ID VERSION    the AppStream metainfo
#   check.sh package  BUILD_DIR APP_ID VERSION HAVE_GUI
#                                            the .deb built from BUILD_DIR by cpack
#   check.sh deb      DEB APP_ID VERSION     a .deb built before
# Exit 0 passes, 77 skips (no program to package), anything else fails.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
note() { echo "-- $*"; }

# The languages the program speaks beside Spanish, each with a word that its
# menu entry's comment and the metainfo's summary say "projectiles" with.
translated_words="ca projectils
eu jaurtigai
gl proxectís
en projectiles"

# Value of KEY in the [Desktop Entry] group of a desktop file.
desktop_value() {
  awk -v key="$2" '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
  ' "$1"
}

check_desktop() {
  local file=$1 app_id=$2 out
  [ -f "$file" ] || fail "no desktop entry at $file"
  [ "$(basename "$file")" = "$app_id.desktop" ] || fail "desktop entry is not named $app_id.desktop"

  # Errors and warnings fail; hints (such as two main categories, which
  # desktop menus accept) are only shown.
  out=$(desktop-file-validate "$file" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || echo "$out"
  if grep -Eq ': (error|warning):' <<<"$out"; then
    fail "desktop-file-validate reports problems"
  fi

  [ "$(desktop_value "$file" Type)" = Application ] || fail "Type is not Application"
  [ "$(desktop_value "$file" Name)" = Balvento ] || fail "Name is not Balvento"
  # A file handed over by the file manager (an activity) is passed on.
  [ "$(desktop_value "$file" Exec)" = "balvento %f" ] || fail "Exec is not balvento %f"
  [ "$(desktop_value "$file" MimeType)" = "application/x-balvento;" ] || fail "MimeType is not application/x-balvento;"
  [ "$(desktop_value "$file" Icon)" = "$app_id" ] || fail "Icon is not $app_id"
  [ "$(desktop_value "$file" Categories)" = "Education;Science;Physics;" ] ||
    fail "Categories is not Education;Science;Physics;"
  local key
  for key in GenericName Comment Keywords; do
    [ -n "$(desktop_value "$file" "$key")" ] || fail "$key is empty"
  done
  # The entry speaks Spanish, like the screens.
  desktop_value "$file" Comment | grep -q 'proyectiles' || fail "Comment does not describe the program in Spanish"
  local language word
  while read -r language word; do
    for key in "GenericName[$language]" "Comment[$language]" "Keywords[$language]"; do
      [ -n "$(desktop_value "$file" "$key")" ] || fail "no $key"
    done
    desktop_value "$file" "Comment[$language]" | grep -q "$word" ||
      fail "Comment[$language] does not describe the program in its language"
  done <<<"$translated_words"
  note "desktop entry $file: valid"
}

check_metainfo() {
  local file=$1 app_id=$2 version=$3 out line
  [ -f "$file" ] || fail "no metainfo at $file"
  [ "$(basename "$file")" = "$app_id.metainfo.xml" ] || fail "metainfo is not named $app_id.metainfo.xml"

  # Errors and warnings fail (appstreamcli's own verdict), but for those named
  # here. The developer block: older validators do not know it yet, newer ones
  # call the developer_name kept for older software centres deprecated. The
  # homepage: the program has no web address yet (docs/development.md says what
  # a packager adds); appstream 1.0 warns of it and fails the validation.
  local status=0 tolerated=0 allowed=()
  out=$(appstreamcli validate --no-net --explain "$file" 2>&1) || status=$?
  echo "$out"
  while IFS= read -r line; do
    case "$line" in
      "I: "*": unknown-tag developer" | "I: "*": developer-name-tag-deprecated"*) allowed+=("${line:0:1} ${line##*: }") ;;
      "W: "*": url-homepage-missing")
        tolerated=1
        allowed+=("W url-homepage-missing")
        ;;
      [EWI]": "*) fail "appstreamcli: $line" ;;
    esac
  done <<<"$out"
  [ "$status" -eq 0 ] || [ "$tolerated" -eq 1 ] || fail "appstreamcli validate failed (exit status $status)"

  grep -q "<id>$app_id</id>" "$file" || fail "metainfo id is not $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$file" ||
    fail "metainfo does not launch $app_id.desktop"
  grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$file" || fail "no release $version in metainfo"
  grep -q '<binary>balvento</binary>' "$file" || fail "metainfo does not provide the balvento binary"
  grep -q '<mediatype>application/x-balvento</mediatype>' "$file" || fail "metainfo does not provide the activity files' type"
  grep -q '<content_rating type="oars-' "$file" || fail "metainfo has no OARS content rating"
  local language word
  while read -r language word; do
    grep -q "<summary xml:lang=\"$language\">.*$word" "$file" || fail "metainfo has no summary in $language"
    [ "$(grep -c "xml:lang=\"$language\"" "$file")" -ge 10 ] || fail "metainfo is not all translated into $language"
    grep -q "<lang percentage=\"100\">$language</lang>" "$file" || fail "metainfo does not list $language"
  done <<<"$translated_words"
  if [ "${#allowed[@]}" -eq 0 ]; then
    note "metainfo $file: valid, no tag"
  else
    note "metainfo $file: valid, with the allowed tags $(IFS=,; echo "${allowed[*]}" | sed 's/,/, /g')"
  fi
}

# Exit status of a start that lasted until `timeout` ended it.
started() { [ "$1" -eq 124 ] || [ "$1" -eq 137 ]; }

check_package() {
  local build_dir=$1 app_id=$2 version=$3 have_gui=$4
  if [ "$have_gui" != 1 ]; then
    echo "SKIP: the program is not built (BALVENTO_BUILD_GUI=OFF), so there is nothing to package"
    exit 77
  fi

  make_work
  # A private package directory, so a cpack run by hand in the same tree is not disturbed.
  note "building the package"
  cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
  local deb
  deb="$work/out/balvento_${version}_$(dpkg --print-architecture).deb"
  [ -f "$deb" ] || { ls -l "$work/out"; fail "cpack did not write $(basename "$deb")"; }
  note "built $(basename "$deb")"
  check_deb "$deb" "$app_id" "$version"
}

# The activity files' type as a desktop finds it, in the installed tree alone
# (a private XDG_DATA_HOME and XDG_DATA_DIRS, never the machine's): a
# *.balvento file is application/x-balvento, which Balvento opens.
check_file_type() {
  local root=$1 app_id=$2 share="$1/usr/share"
  local env=(env -i PATH="$PATH" HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_DATA_DIRS="$share"
    XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config-dirs" XDG_CURRENT_DESKTOP=GNOME GIO_USE_VFS=local)
  mkdir -p "$work/home" "$work/data" "$work/config" "$work/config-dirs"
  # What Debian's triggers do after an install: the MIME database and the
  # desktop entries' cache of types, here in the throwaway tree.
  update-mime-database "$share/mime" || fail "update-mime-database failed on the package's type"
  update-desktop-database "$share/applications" || fail "update-desktop-database failed"
  printf '# Actividad de prueba\nVo1 = 40\n' >"$work/prueba.balvento"
  local type app
  type=$("${env[@]}" xdg-mime query filetype "$work/prueba.balvento")
  [ "$type" = application/x-balvento ] || fail "xdg-mime: a .balvento file is «$type», not application/x-balvento"
  app=$("${env[@]}" xdg-mime query default application/x-balvento)
  [ "$app" = "$app_id.desktop" ] || fail "xdg-mime: application/x-balvento opens with «$app», not $app_id.desktop"
  grep -q '<comment xml:lang="es">Actividad de Balvento</comment>' "$share/mime/packages/$app_id.xml" ||
    fail "the type's Spanish name is not «Actividad de Balvento»"
  [ "$(sed -n 's/^application\/x-balvento://p' "$share/mime/generic-icons")" = text-x-generic ] ||
    fail "the type has no generic icon"
  note "application/x-balvento: *.balvento, opened by $app_id.desktop"
}

# The fonts the package brings to a minimal system (the font packages it
# depends on, none of the machine's others) give "Sans Serif", the screens'
# font, a proportional face: fontconfig's own rules, over those files alone.
check_fonts() {
  local deb=$1 package dirs=() face
  for package in $(dpkg-deb --field "$deb" Depends | tr ',|' '\n\n' | sed -n 's/^ *\(fonts-[a-z0-9.+-]*\).*/\1/p'); do
    mapfile -t -O "${#dirs[@]}" dirs < <(dpkg -L "$package" | grep -E '\.(ttf|otf)$' | xargs -n1 dirname | sort -u)
  done
  [ "${#dirs[@]}" -gt 0 ] || fail "the package depends on no font"
  {
    echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd"><fontconfig>'
    printf '<dir>%s</dir>\n' "${dirs[@]}"
    echo "<cachedir>$work/fontconfig</cachedir><include ignore_missing=\"yes\">/etc/fonts/conf.d</include></fontconfig>"
  } >"$work/fonts.conf"
  face=$(env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/config" FONTCONFIG_FILE="$work/fonts.conf" \
    fc-match -f '%{family[0]}:%{spacing}' 'Sans Serif')
  # fontconfig's spacing: 100 monospaced, 90 dual width, none proportional.
  [ "$face" = "DejaVu Sans:" ] || fail "on a minimal system \"Sans Serif\" is $face, not the proportional DejaVu Sans"
  note "fonts of the package: \"Sans Serif\" is DejaVu Sans, proportional"
}

# A scratch directory, removed at the end.
work=""
make_work() {
  if [ -z "$work" ]; then
    work=$(mktemp -d "${TMPDIR:-/tmp}/balvento-package.XXXXXX")
    # shellcheck disable=SC2064 # the directory is fixed now
    trap "rm -rf '$work'" EXIT
  fi
}

check_deb() {
  local deb=$1 app_id=$2 version=$3 arch
  make_work
  arch=$(dpkg --print-architecture)

  # Control fields.
  dpkg-deb --info "$deb"
  local field
  [ "$(dpkg-deb --field "$deb" Package)" = balvento ] || fail "Package is not balvento"
  [ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "Version is not $version"
  [ "$(dpkg-deb --field "$deb" Architecture)" = "$arch" ] || fail "Architecture is not $arch"
  for field in Maintainer Section Description Installed-Size; do
    [ -n "$(dpkg-deb --field "$deb" "$field")" ] || fail "$field is empty"
  done
  local depends
  depends=$(dpkg-deb --field "$deb" Depends)
  [ -n "$depends" ] || fail "Depends is empty"
  local dep
  # libc6 and libqt6widgets6 come from dpkg-shlibdeps; the rest are named by hand.
  for dep in libc6 libqt6widgets6 fonts-dejavu-core fonts-liberation2 qt6-translations-l10n; do
    grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
  done
  # The icon and the emblem are pictures inside the program: nothing of SVG
  # is needed to run it.
  if grep -Eq "(^|, )libqt6svg6( |,|$)" <<<"$depends"; then fail "Depends names libqt6svg6: $depends"; fi

  # Contents: everything under /usr, owned by root, and the files the menu needs.
  dpkg-deb --contents "$deb" >"$work/contents"
  cat "$work/contents"
  local paths
  paths=$(awk '{ print $6 }' "$work/contents")
  if grep -Ev '^\./(usr(/.*)?)?$' <<<"$paths"; then
    fail "the package holds files outside /usr"
  fi
  if grep -q 'usr/local' <<<"$paths"; then fail "the package installs into /usr/local"; fi
  if awk '$2 != "root/root"' "$work/contents" | grep -q .; then fail "files not owned by root"; fi

  local hicolor=usr/share/icons/hicolor size
  local expected=(
    usr/bin/balvento
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "$hicolor/scalable/apps/$app_id.svg"
    usr/share/doc/balvento/copyright
    usr/share/doc/balvento/changelog.gz
    usr/share/doc/balvento/guia-docente.md
    usr/share/doc/balvento/guia-docente.html
    "usr/share/applications/$app_id.Guia.desktop"
    usr/share/doc-base/balvento
    usr/share/balvento/actividades/actividad-1-alcance.balvento
    usr/share/man/man1/balvento.1.gz
    usr/share/man/en/man1/balvento.1.gz
    usr/bin/balvento-guia
    usr/share/man/man1/balvento-guia.1.gz
    usr/share/man/ca/man1/balvento-guia.1.gz
    usr/share/man/eu/man1/balvento-guia.1.gz
    usr/share/man/gl/man1/balvento-guia.1.gz
    usr/share/man/en/man1/balvento-guia.1.gz
    "usr/share/mime/packages/$app_id.xml"
    "$hicolor/scalable/mimetypes/application-x-balvento.svg"
  )
  for size in 32 64 128; do
    expected+=("$hicolor/${size}x${size}/apps/$app_id.png" "$hicolor/${size}x${size}/mimetypes/application-x-balvento.png")
  done
  local path
  for path in "${expected[@]}"; do
    grep -qx "\./$path" <<<"$paths" || fail "the package lacks /$path"
  done

  # Install into a throwaway root, never onto this machine, and look at the tree.
  local root="$work/root"
  dpkg-deb -x "$deb" "$root"
  local bin="$root/usr/bin/balvento"
  [ -x "$bin" ] || fail "/usr/bin/balvento is not executable"
  file "$bin" | grep -q 'ELF' || fail "/usr/bin/balvento is not a program"
  file "$bin" | grep -q ', stripped' || fail "/usr/bin/balvento is not stripped"
  if readelf -d "$bin" | grep -E 'RPATH|RUNPATH'; then fail "/usr/bin/balvento carries a run path"; fi
  if ldd "$bin" | grep 'not found'; then fail "/usr/bin/balvento misses libraries"; fi
  if ldd "$bin" | grep 'libQt6Svg'; then fail "/usr/bin/balvento links QtSvg"; fi

  check_desktop "$root/usr/share/applications/$app_id.desktop" "$app_id"
  check_metainfo "$root/usr/share/metainfo/$app_id.metainfo.xml" "$app_id" "$version"
  local icon exec
  icon=$(desktop_value "$root/usr/share/applications/$app_id.desktop" Icon)
  exec=$(desktop_value "$root/usr/share/applications/$app_id.desktop" Exec)
  exec=${exec%% *}
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the menu's icon $icon is not installed"
  [ -x "$root/usr/bin/$exec" ] || fail "the menu's command $exec is not installed"
  for size in 32 64 128; do
    file "$root/$hicolor/${size}x${size}/apps/$app_id.png" | grep -q "PNG image data, $size x $size," ||
      fail "the ${size}x${size} icon is not a $size x $size PNG"
    file "$root/$hicolor/${size}x${size}/mimetypes/application-x-balvento.png" | grep -q "PNG image data, $size x $size," ||
      fail "the ${size}x${size} activity icon is not a $size x $size PNG"
  done
  check_file_type "$root" "$app_id"
  check_fonts "$deb"
  grep -q 'GNU General Public License' "$root/usr/share/doc/balvento/copyright" || fail "copyright does not name the licence"

  # The man page reads cleanly and sends teachers to the guide, which shows
  # only pictures that came with it.
  local page warnings picture
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/balvento.1.gz" 2>&1 >"$work/page") ||
    fail "man cannot show the man page: $warnings"
  [ -z "$warnings" ] || fail "man warns about the man page: $warnings"
  page=$(tr -s ' \n' ' ' <"$work/page")
  grep -q 'NOMBRE balvento - ' <<<"$page" || fail "the man page has no NOMBRE line"
  grep -q '/usr/share/doc/balvento/guia-docente.html' <<<"$page" || fail "the man page does not say where the guide is"
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/en/man1/balvento.1.gz" 2>&1 >"$work/page") ||
    fail "man cannot show the English man page: $warnings"
  [ -z "$warnings" ] || fail "man warns about the English man page: $warnings"
  page=$(tr -s ' \n' ' ' <"$work/page")
  grep -q 'NAME balvento - simulates two projectiles' <<<"$page" || fail "the English man page has no NAME line"
  for picture in $(grep -o '](screenshots/[^)]*)' "$root/usr/share/doc/balvento/guia-docente.md" | sed 's/^](//; s/)$//'); do
    file "$root/usr/share/doc/balvento/$picture" | grep -q 'PNG image data' || fail "the guide's $picture is not installed"
  done

  # The guide one click away: its HTML page, whole, opened by a menu entry
  # of its own and listed in doc-base, both naming the installed page.
  local doc=/usr/share/doc/balvento guide_entry="$root/usr/share/applications/$app_id.Guia.desktop"
  "$(dirname "$0")/check-guide-html" "$root$doc/guia-docente.html" "$root$doc/guia-docente.md" ||
    fail "the installed guide's HTML is not whole"
  out=$(desktop-file-validate "$guide_entry" 2>&1) || fail "desktop-file-validate: $out"
  if grep -Eq ': (error|warning):' <<<"$out"; then fail "the guide's menu entry: $out"; fi
  [ "$(desktop_value "$guide_entry" Name)" = "Guía docente de Balvento" ] ||
    fail "the guide's menu entry is not called «Guía docente de Balvento»"
  [ "$(desktop_value "$guide_entry" Exec)" = balvento-guia ] || fail "the guide's menu entry does not run balvento-guia"
  # What it opens: the page beside the program, wherever it was installed.
  mkdir "$work/bin"
  printf '#!/bin/sh\necho "$@" >"%s"\n' "$work/opened" >"$work/bin/xdg-open"
  chmod +x "$work/bin/xdg-open"
  PATH="$work/bin:$PATH" LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8 "$root/usr/bin/balvento-guia" || fail "balvento-guia failed"
  [ "$(cat "$work/opened")" -ef "$root$doc/guia-docente.html" ] || fail "balvento-guia opened $(cat "$work/opened")"
  local language word
  while read -r language word; do
    "$(dirname "$0")/check-guide-html" "$root$doc/guia-docente.$language.html" "$root$doc/guia-docente.$language.md" ||
      fail "the installed guide's HTML in $language is not whole"
    # balvento-guia opens the guide of the desktop's language, Valencian included.
    PATH="$work/bin:$PATH" LANGUAGE="${language}_ES@valencia" "$root/usr/bin/balvento-guia" ||
      fail "balvento-guia failed in $language"
    [ "$(cat "$work/opened")" -ef "$root$doc/guia-docente.$language.html" ] ||
      fail "balvento-guia opened $(cat "$work/opened") in $language"
  done <<<"$translated_words"
  # Without a browser xdg-open fails (3: no way to open it) with English
  # words of its own; balvento-guia says in Spanish where the guide is.
  printf '#!/bin/sh
echo "xdg-open: no method available for opening $1" >&2
exit 3
' >"$work/bin/xdg-open"
  local said status=0
  said=$(PATH="$work/bin:$PATH" LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8 "$root/usr/bin/balvento-guia" 2>&1 </dev/null) || status=$?
  [ "$status" -eq 1 ] || fail "balvento-guia without a browser ended with status $status"
  local guide_path
  guide_path=$(readlink -f "$root$doc/guia-docente.html")
  [ "$said" = "balvento-guia: No se ha podido abrir un navegador. La guía docente de Balvento está en $guide_path: ábrala con cualquier navegador." ] ||
    fail "balvento-guia without a browser said: $said"
  grep -qx "Index: $doc/guia-docente.html" "$root/usr/share/doc-base/balvento" ||
    fail "doc-base does not index $doc/guia-docente.html"
  grep -Eq "(^|, )xdg-utils( |,|$)" <<<"$(dpkg-deb --field "$deb" Recommends)" ||
    fail "the package does not recommend xdg-utils, which opens the guide"
  # balvento-guia's man page in Spanish and in each other language, where man
  # looks for that language's, each naming the program and the guide in it.
  local heading guide_page guide_man_pages="es NOMBRE guia-docente.html
ca NOM guia-docente.ca.html
eu IZENA guia-docente.eu.html
gl NOME guia-docente.gl.html
en NAME guia-docente.en.html"
  while read -r language heading guide_page; do
    local folder=man1
    [ "$language" = es ] || folder=$language/man1
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/$folder/balvento-guia.1.gz" 2>&1 >"$work/page") ||
      fail "man cannot show balvento-guia's man page in $language: $warnings"
    [ -z "$warnings" ] || fail "man warns about balvento-guia's man page in $language: $warnings"
    page=$(tr -s ' \n' ' ' <"$work/page")
    grep -q "$heading balvento-guia - " <<<"$page" || fail "balvento-guia's man page in $language has no $heading line"
    grep -q "$doc/$guide_page" <<<"$page" || fail "balvento-guia's man page in $language does not name $doc/$guide_page"
    [ -f "$root$doc/$guide_page" ] || fail "balvento-guia's man page in $language names $guide_page, which is not installed"
  done <<<"$guide_man_pages"

  # Debian's own verdict on the package: no error and no warning but those
  # allowed here by name, and every tag it gives said by name. Lintian's
  # AppStream tag (Debian 13's lintian has it) is left to the metainfo check
  # above, which accepts the missing homepage by name; lintian would fail on
  # that warning alone.
  local verdict line tag tags=()
  verdict=$(lintian --fail-on none "$deb" 2>&1) || fail "lintian failed: $verdict"
  [ -z "$verdict" ] || echo "$verdict"
  while IFS= read -r line; do
    [[ "$line" =~ ^([EWINPX]):\ [^:]+:\ ([a-z0-9.+-]+) ]] || continue
    tag="${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
    case "$tag" in
      "W appstream-metadata-validation-failed") ;;
      [EW]" "*) fail "lintian reports $tag: $line" ;;
    esac
    [[ " ${tags[*]} " == *" ${tag/ /:} "* ]] || tags+=("${tag/ /:}")
  done <<<"$verdict"
  if [ "${#tags[@]}" -eq 0 ]; then
    note "lintian: no tag"
  else
    note "lintian: only the allowed tags $(IFS=,; echo "${tags[*]}" | sed 's/,/, /g; s/:/ /g')"
  fi
  gzip -dc "$root/usr/share/doc/balvento/changelog.gz" | head -n 1 | grep -q "^balvento ($version) " ||
    fail "the change log does not start with version $version"

  # The dependencies resolve against this machine's archive: a dry run, nothing is installed.
  if command -v apt-get >/dev/null; then
    local sim
    sim=$(apt-get install --simulate --no-install-recommends "$deb" 2>&1) ||
      { echo "$sim"; fail "apt-get cannot install the package"; }
    grep -Eq '^Inst balvento ' <<<"$sim" || { echo "$sim"; fail "apt-get would not install balvento"; }
    note "apt-get would install it"
  fi

  # Start the program from its installed path; still running after the timeout
  # means it came up, a crash or an early exit does not.
  local rc=0
  QT_QPA_PLATFORM=offscreen timeout -k 2 3 "$bin" || rc=$?
  started "$rc" || fail "the program did not stay up without a display (exit status $rc)"
  note "started offscreen"
  if command -v xvfb-run >/dev/null; then
    rc=0
    env -u QT_QPA_PLATFORM xvfb-run -a -s '-screen 0 1280x1024x24' timeout -k 2 3 "$bin" || rc=$?
    started "$rc" || fail "the program did not stay up under Xvfb (exit status $rc)"
    note "started under Xvfb"
  else
    note "no xvfb-run: start under X not tried"
  fi
  note "package $(basename "$deb"): sound"
}

mode=${1:-}
shift || true
case "$mode" in
  desktop) check_desktop "$@" ;;
  metainfo) check_metainfo "$@" ;;
  package) check_package "$@" ;;
  deb) check_deb "$@" ;;
  *)
    echo "usage: $0 desktop|metainfo|package|deb ..." >&2
    exit 2
    ;;
esac
