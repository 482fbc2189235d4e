#!/usr/bin/env bash
# scripts/bootstrap's package names for each release, against the lists
# below, written by hand from each release's archive (bookworm's and
# trixie's main, amd64): a name that the release does not have, or a purpose
# that lost a package, fails here before a new machine meets it. A package
# added to bootstrap is added here too, once it is found in both archives.
#
#   tests/scripts/bootstrap_names.sh
set -euo pipefail
bootstrap="$(cd "$(dirname "$0")/../.." && pwd)/scripts/bootstrap"

# In both releases under the same name.
both=(
  appstream at-spi2-core chromium chromium-driver clang clang-format cmake dbus debootstrap
  desktop-file-utils devscripts dpkg-dev emscripten espeak-ng file fontconfig fonts-cantarell
  fonts-dejavu-core fonts-liberation2 fonts-noto-core g++ g++-mingw-w64-x86-64-posix
  gcc-mingw-w64-x86-64-posix git googletest heaptrack icoutils imagemagick libbenchmark-dev libgl-dev libglib2.0-bin
  libgtest-dev librsvg2-bin lintian locales man-db ninja-build node-acorn nsis openbox orca
  pkg-config poppler-utils python3-markdown python3-pil python3-pyatspi python3-selenium
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n shared-mime-info speech-dispatcher
  speech-dispatcher-espeak-ng tesseract-ocr tesseract-ocr-eng unzip valgrind wine64 x11-utils x11-xkb-utils
  xauth xdg-utils xdotool xvfb zip
)
# clang's run-time goes with the release's default clang: 14 in bookworm, 19
# in trixie.
declare -A clang_runtime=([12]=libclang-rt-14-dev [13]=libclang-rt-19-dev)
# The checks of scripts/test --all, where the release shows.
checks_but_runtime=(clang clang-format debootstrap devscripts fontconfig git)

failures=0
expect() { # expect WHAT EXPECTED_NAMES ACTUAL_NAMES
  local differs
  differs=$(diff <(tr ' ' '\n' <<<"$2" | sed '/^$/d' | sort -u) <(sed '/^$/d' <<<"$3") || true)
  if [ -n "$differs" ]; then
    echo "FAIL: $1 (< expected here, > what bootstrap names):" >&2
    echo "$differs" >&2
    failures=$((failures + 1))
  fi
}

for release in 12 13; do
  expect "Debian $release, all" "${both[*]} ${clang_runtime[$release]}" \
    "$("$bootstrap" --list --release "$release" all)"
  expect "Debian $release, checks" "${checks_but_runtime[*]} ${clang_runtime[$release]}" \
    "$("$bootstrap" --list --release "$release" checks)"
done

# A release it does not know is refused, not guessed, when named.
if "$bootstrap" --list --release 14 all >/dev/null 2>&1; then
  echo "FAIL: bootstrap lists packages for Debian 14" >&2
  failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
  echo "bootstrap_names: $failures lists differ" >&2
  exit 1
fi
echo "bootstrap_names: Debian 12's and 13's names as expected"
