# The tally of scripts/test: sourced by it (and by its test,
# tests/scripts/test_counts.sh), it does nothing by itself.
#
# $counts names a file that gets one line "PASSED FAILED SKIPPED" for each
# ctest run and for each stage that is not one: a stage that ran no ctest
# counts as one test, one that failed with no failed test as one failure.

# count_ctest LOG STATUS: adds the counts of the ctest run that LOG holds,
# STATUS being what the command that ran it returned.
count_ctest() {
  local total failed skips
  total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$1" | tail -1)
  failed=$(sed -n 's/.* \([0-9]*\) tests failed out of.*/\1/p' "$1" | tail -1)
  skips=$(grep -c '(Skipped)$' "$1" || true)
  if [ "$2" -ne 0 ] && [ "${failed:-0}" -eq 0 ]; then
    # ctest itself failed (no test found, a test file it cannot read), or
    # what ran it did before ctest.
    failed=1
    total=$((${total:-0} + 1))
  fi
  echo "$((${total:-0} - ${failed:-0} - skips)) ${failed:-0} $skips" >>"$counts"
}

# count_stage BEFORE STATUS: closes the count of a stage that began when
# $counts had BEFORE lines and ended with STATUS; returns non-zero when the
# stage failed.
count_stage() {
  local ctest_failures
  ctest_failures=$(tail -n +"$(($1 + 1))" "$counts" | awk '{ f += $2 } END { print f + 0 }')
  if [ "$2" -ne 0 ] || [ "$ctest_failures" -gt 0 ]; then
    [ "$ctest_failures" -gt 0 ] || echo "0 1 0" >>"$counts"
    return 1
  fi
  [ "$(wc -l <"$counts")" -ne "$1" ] || echo "1 0 0" >>"$counts"
}

# count_line: the closing line, every count added up.
count_line() {
  awk '{ p += $1; f += $2; s += $3 } END { printf "tests: %d passed, %d failed, %d skipped\n", p, f, s }' "$counts"
}
