#!/usr/bin/env bash
# The stages of scripts/test --all are listed once, in its all_stages
# (`scripts/test --stages` prints them); its usage text and the developers'
# guide's table of stages name the same stages in the same order, and each
# has its stage_NAME function.
#
#   tests/scripts/stages.sh
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
script="$top/scripts/test"
guide="$top/docs/development.md"

stages=$("$script" --stages)
# The usage text: "#     NAME   what it checks", NAME five spaces in.
usage=$(sed -n '/^set -euo pipefail/q; s/^#     \([a-z0-9-][a-z0-9-]*\)  .*/\1/p' "$script")
# The guide's table after "runs these stages": each row's first cell, one or
# more names in backquotes.
table=$(awk '/runs these stages/ { on = 1; next } on && /^\|/ { print } on && /^$/ && seen { exit } on && /^\|/ { seen = 1 }' \
  "$guide" | cut -d'|' -f2 | grep -o '`[^`]*`' | tr -d '`' | grep -vx stage || true)
functions=$(bash -c 'source <(sed -n "/^stage_[a-z0-9-]*() *{/,/^}/p; /^stage_[a-z0-9-]*() *{.*}$/p" "$1"); compgen -A function stage_' \
  bash "$script" | sed 's/^stage_//')

failures=0
same() { # same WHAT LIST
  if [ "$2" != "$stages" ]; then
    echo "FAIL: $1 differs from scripts/test --stages (< there, > $1):" >&2
    diff <(echo "$stages") <(echo "$2") >&2 || true
    failures=$((failures + 1))
  fi
}
same "scripts/test's usage" "$usage"
same "the developers' guide's table" "$table"
missing=$(grep -vxF -f <(echo "$functions") <<<"$stages" || true)
unlisted=$(grep -vxF -f <(echo "$stages") <<<"$functions" || true)
if [ -n "$missing$unlisted" ]; then
  echo "FAIL: stages without a function: ${missing:-none}; functions of no stage: ${unlisted:-none}" >&2
  failures=$((failures + 1))
fi

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "stages: $(wc -l <<<"$stages") stages, named alike in scripts/test, its usage and the developers' guide"
