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
