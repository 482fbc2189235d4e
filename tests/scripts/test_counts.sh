#!/usr/bin/env bash
# scripts/test's closing line over ctest outputs recorded from real runs
# (ctest 3.25, a project of passing, failing, skipped, timed-out, disabled
# and missing tests; ctest-logs/): each case a list of stages, each stage its
# ctest runs (LOG:STATUS) and its own status, and the line it must end with,
# counted here by hand from the logs.
#
#   tests/scripts/test_counts.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
logs="$here/ctest-logs"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck source=scripts/lib/test-counts.sh
. "$here/../../scripts/lib/test-counts.sh"

failures=0
# run_case EXPECTED_LINE EXPECTED_FAILED_STAGES STAGE...
#   STAGE: NAME=STATUS[,LOG:CTEST_STATUS...]
run_case() {
  local expected=$1 expected_failed=$2 stage name rest status run log rc before line failed_stages=()
  shift 2
  counts="$work/counts"
  : >"$counts"
  for stage in "$@"; do
    name=${stage%%=*}
    rest=${stage#*=}
    status=${rest%%,*}
    before=$(wc -l <"$counts")
    if [ "$rest" != "$status" ]; then
      IFS=, read -r -a runs <<<"${rest#*,}"
      for run in "${runs[@]}"; do
        log=${run%%:*}
        rc=${run#*:}
        count_ctest "$logs/$log.log" "$rc"
      done
    fi
    count_stage "$before" "$status" || failed_stages+=("$name")
  done
  line=$(count_line)
  if [ "$line" != "$expected" ] || [ "${failed_stages[*]}" != "$expected_failed" ]; then
    echo "FAIL: $*" >&2
    echo "  line:   $line (failed: ${failed_stages[*]})" >&2
    echo "  wanted: $expected (failed: $expected_failed)" >&2
    failures=$((failures + 1))
  fi
}

# One ctest run each, in a stage that passes when ctest does.
run_case "tests: 2 passed, 0 failed, 0 skipped" "" release=0,all-passed:0
# 6 counted (the disabled test is not): 3 failed (one failed, one timed
# out, one whose program is missing), 1 skipped, 2 passed.
run_case "tests: 2 passed, 3 failed, 1 skipped" "asan" asan=1,failed-skipped-disabled:8
run_case "tests: 0 passed, 0 failed, 1 skipped" "" no-fma=0,one-skipped:0
# ctest finding no test and saying nothing wrong counts nothing; told to
# fail on it, or failing before any test (no such preset), one failure.
run_case "tests: 0 passed, 0 failed, 0 skipped" "" web=0,no-test-found:0
run_case "tests: 0 passed, 1 failed, 0 skipped" "web" web=1,no-test-found-error:8
run_case "tests: 0 passed, 1 failed, 0 skipped" "windows" windows=1,no-preset:1
# Stages with no ctest run: one test each, passed or failed.
run_case "tests: 1 passed, 1 failed, 0 skipped" "format" hardening=0 format=1
# A stage whose ctest runs all passed but which failed after them (a check
# of its own): one failure more. Two runs in one stage add up.
run_case "tests: 4 passed, 1 failed, 1 skipped" "windows" windows=1,all-passed:0,all-passed:0 default-font=0,one-skipped:0
# A whole run of every kind together.
run_case "tests: 7 passed, 5 failed, 2 skipped" "asan format windows" release=0,all-passed:0 \
  asan=1,failed-skipped-disabled:8 hardening=0 format=1 debian13=0,one-skipped:0 windows=1,all-passed:0

if [ "$failures" -ne 0 ]; then
  echo "test_counts: $failures cases wrong" >&2
  exit 1
fi
echo "test_counts: every case counted as expected"
