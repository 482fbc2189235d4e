# The cache of cross-built Qt prefixes that scripts/windows-libraries and
# scripts/web-libraries share: sourced by both, it does nothing by itself.
#
# A prefix lives outside the clone, under ${XDG_CACHE_HOME:-~/.cache}/balvento,
# as qt-<target>-<hash>, the hash being that of its recipe (the scripts that
# build it and the versions of the sources and compilers). It counts as built
# only once its stamp is there, written last; an interrupted build goes on in
# qt-<target>-<hash>.work where it stopped. One build per target at a time:
# the lock is held from qt_cache_open until the script ends. The newest few
# prefixes of a target are kept, so that checkouts of different recipes on one
# machine do not rebuild Qt in turn.

qt_cache_keep=3

# Jobs for Qt's and GoogleTest's builds: BALVENTO_JOBS, else every processor
# the script may run on (nproc follows taskset).
qt_cache_jobs=${BALVENTO_JOBS:-$(nproc)}

# What both cross builds leave out of Qt (cmake arguments), each script adding
# what is its target's own. Balvento uses Core, Gui and Widgets only; what
# stays is what the program and the work planned for it need: the command
# line parser, translations with Qt's own .qm files, QSaveFile, settings, the
# clipboard, drag and drop with QMimeData and the MIME database, PNG images,
# rich text in labels and message boxes, and among the widgets menus and
# context menus, the main window with its menu, tool and status bars, message
# boxes, file dialogs, item views (list, table, tree, header) with their
# models, "What's This?" help, text edits and the other dialogs' plain parts.
qt_cache_left_out=(
  # Modules.
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  # Core: locale data comes with Qt itself; no inter-process memory or
  # semaphores, no models that only transpose or concatenate, two calendars.
  -DFEATURE_icu=OFF -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF
  -DFEATURE_transposeproxymodel=OFF -DFEATURE_concatenatetablesproxymodel=OFF
  -DFEATURE_jalalicalendar=OFF -DFEATURE_islamiccivilcalendar=OFF
  # Gui: image formats other than PNG, BMP (the Windows clipboard's) and XPM
  # (some of the styles' pixmaps); PDF, QPicture, QMovie; Markdown and ODF;
  # undo stacks, tray icons, session management, tablets.
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_pdf=OFF -DFEATURE_picture=OFF -DFEATURE_movie=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_undocommand=OFF -DFEATURE_systemtrayicon=OFF -DFEATURE_sessionmanager=OFF -DFEATURE_tabletevent=OFF
  # Widgets: the graphics view and its effects, style sheets, MDI and dock
  # windows, the widgets and dialogs of calendars, dates, colours, fonts, key
  # sequences, wizards, splash screens, dials and LCD numbers, kinetic
  # scrolling, and the item widgets that keep their own items (QTreeWidget,
  # QTableWidget, QListWidget: the views with a model stay).
  -DFEATURE_graphicsview=OFF -DFEATURE_style_stylesheet=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
  -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_fontcombobox=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_wizard=OFF -DFEATURE_splashscreen=OFF
  -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_toolbox=OFF
  -DFEATURE_errormessage=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_scroller=OFF
  -DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF -DFEATURE_treewidget=OFF -DFEATURE_tablewidget=OFF
  -DFEATURE_listwidget=OFF
  # Qt's own copies of zlib, libpng, FreeType, HarfBuzz, PCRE2 and
  # double-conversion: neither target has them of its own.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
)

# qt_cache_open TARGET RECIPE: takes the target's lock and sets cache, prefix,
# stamp, work and log. Returns 0 if the prefix is already built.
qt_cache_open() {
  local target=$1 recipe=$2 hash
  hash=$(sha256sum <<<"$recipe" | cut -c1-12)
  cache="${XDG_CACHE_HOME:-$HOME/.cache}/balvento"
  prefix="$cache/qt-$target-$hash"
  stamp="$prefix/.built"
  work="$prefix.work"
  log="$work/build.log"
  mkdir -p "$cache"
  exec 9>"$cache/qt-$target.lock"
  flock 9
  if [ -f "$stamp" ]; then
    touch "$stamp"
    return 0
  fi
  mkdir -p "$work"
  return 1
}

# qt_cache_source NAME PACKAGE VERSION DIR: Debian's source of NAME at VERSION,
# unpacked into DIR, from the archive that the installed PACKAGE came from,
# through a source list of its own for this one fetch: the machine's apt
# configuration is left as it is.
qt_cache_source() {
  local name=$1 package=$2 version=$3 dir=$4 origin uri suite_component apt_dir
  [ -d "$dir" ] && return 0
  origin=$(apt-cache policy "$package" |
    awk '/^ \*\*\* /{mine=1; next} /^     [0-9]/{mine=0} mine && $2 ~ /^https?:/ {print $2, $3; exit}')
  if [ -z "$origin" ]; then
    echo "$(basename "$0"): cannot tell which Debian archive $package came from" >&2
    exit 1
  fi
  read -r uri suite_component <<<"$origin"
  apt_dir="$work/apt"
  rm -rf "$apt_dir" "$work/source"
  mkdir -p "$apt_dir/lists/partial" "$work/source"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri ${suite_component%%/*} ${suite_component#*/}" \
    >"$apt_dir/sources.list"
  local apt_options=(-qq -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
  if [ "$(id -u)" -eq 0 ]; then
    apt_options+=(-o APT::Sandbox::User=root)
  fi
  apt-get "${apt_options[@]}" update
  if ! apt-cache "${apt_options[@]}" showsrc "$name" 2>/dev/null | grep -qxF "Version: $version"; then
    echo "$(basename "$0"): Debian's archive ($uri ${suite_component%%/*}) no longer has the source of $name $version," >&2
    echo "  the version of the installed $package, and Qt is built from that same version." >&2
    echo "  Bring the machine's Qt up to the archive's (apt-get update && apt-get upgrade $package) and run again." >&2
    rm -rf "$apt_dir" "$work/source"
    exit 1
  fi
  (cd "$work/source" && apt-get "${apt_options[@]}" source "$name=$version") >>"$log" 2>&1
  mv "$work/source/$name-"*/ "$dir"
  rm -rf "$apt_dir" "$work/source"
}

# qt_cache_trim_source DIR: Qt's source in DIR without what neither target
# compiles to any use: Qt's copy of HarfBuzz without HarfBuzz's font
# subsetter, which nothing in Qt calls and which takes a quarter to a third
# of that copy's compile time (the libraries lose files that no program takes
# anything from).
qt_cache_trim_source() {
  sed -i '/^ *src\/hb-subset[-a-z0-9]*\.cc/d' "$1/src/3rdparty/harfbuzz-ng/CMakeLists.txt"
}

# qt_cache_close TARGET RECIPE: writes the stamp, removes the work folder and
# keeps the newest qt_cache_keep prefixes of TARGET (by their stamps' times:
# each use touches its stamp). Work folders of other recipes left for more
# than a week are taken for abandoned.
qt_cache_close() {
  local target=$1 recipe=$2 old
  echo "$recipe" >"$stamp"
  rm -rf "$work"
  ls -1t "$cache"/qt-"$target"-*/.built 2>/dev/null | tail -n +$((qt_cache_keep + 1)) | while read -r old; do
    rm -rf "$(dirname "$old")"
  done
  find "$cache" -maxdepth 1 -name "qt-$target-*.work" -mtime +7 -exec rm -rf {} +
}
