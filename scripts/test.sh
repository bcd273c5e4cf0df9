# Running the tests and reporting on them. Sourced by ./dev.

# The test program stops a test that hangs. This limit, in seconds, is for a hang outside any test.
readonly SUITE_TIME_LIMIT=3000

# run_suite ARCH FILTER: leaves the output in build/ARCH/test.log, with the exit status last.
run_suite() {
  local status=0
  # The heap's warnings come with filling freed memory, so that a use after free shows.
  WINEDEBUG=-all,warn+heap TIME_LIMIT=$SUITE_TIME_LIMIT \
    run_exe "build/$1/tests/vok_tests.exe" "--gtest_filter=$2" --gtest_color=no \
    </dev/null &>"build/$1/test.log" || status=$?
  printf '\nexit status %d\n' "$status" >>"build/$1/test.log"
}

# command_test [ARCH [FILTER]]
command_test() {
  local arch architectures=${1:-x64 x86} filter=${2:-*} logs=() misformatted=0
  [[ $filter == *[*?:]* || $filter == -* ]] || filter="*$filter*"

  for arch in $architectures; do
    need_wine "$arch"
    if (($#)); then build "$arch" vok_tests; else build "$arch" all; fi
  done
  if (($# == 0)) && ! format_sources --dry-run --Werror; then
    echo "FAILED: formatting; ./dev format mends it"
    misformatted=1
  fi

  trap 'kill $(jobs -p) 2>/dev/null; wait; exit 130' INT TERM HUP
  for arch in $architectures; do
    echo "Testing ($arch)"
    logs+=("build/$arch/test.log")
    echo >"build/$arch/test.log"
    with_wine "$arch" virtual run_suite "$arch" "$filter" &
  done
  wait
  awk -v failed="$misformatted" -f scripts/test_report.awk "${logs[@]}"
}
