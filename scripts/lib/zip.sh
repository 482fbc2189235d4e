# Zips a folder the same way every time, for scripts/build-windows,
# scripts/build-web and scripts/release (sourced by them).
#
# zip_folder ZIP PARENT NAME: ZIP (a path) holds the folder PARENT/NAME as NAME/,
# its files in the order of their names (not the disk's) and, when
# SOURCE_DATE_EPOCH is set (scripts/release sets it), each dated then.
zip_folder() {
  local zip list
  zip="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
  list=$(mktemp)
  (cd "$2" && find "$3" -type f | LC_ALL=C sort >"$list" && rm -f "$zip" &&
    cmake -E tar cf "$zip" --format=zip --files-from="$list")
  local status=$?
  rm -f "$list"
  return "$status"
}
