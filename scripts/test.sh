# Running the tests and reporting on them. Sourced by ./dev.

# The test program stops a test that hangs. This limit, in seconds, is for a hang outside any test.
readonly SUITE_TIME_LIMIT=3000
readonly HOST_TIME_LIMIT=900

# run_suite ARCH FILTER: leaves the output in build/ARCH/test.log, with the exit status last.
run_suite() {
  local status=0
  # The heap's warnings come with filling freed memory, so that a use after free shows.
  WINEDEBUG=-all,warn+heap TIME_LIMIT=$SUITE_TIME_LIMIT \
    run_exe "build/$1/tests/vok_tests.exe" "--gtest_filter=$2" --gtest_color=no \
    </dev/null &>"build/$1/test.log" || status=$?
  ((status != KILLED_WHILE_ENDING)) || status=0
  printf '\nexit status %d\n' "$status" >>"build/$1/test.log"
}

# ends_with PATTERN COMMAND...: succeeds when COMMAND does, having printed a line that matches.
ends_with() {
  local log=build/$wine_arch/host.log status=0
  "${@:2}" &>"$log" || status=$?
  cat "$log"
  ((status == 0 || status == KILLED_WHILE_ENDING)) && grep -q "$1" "$log"
}

# Installs the library, builds tests/package against that, and runs its host.
check_package() {
  local folder=$PWD/build/$wine_arch/package
  rm -rf "$folder"
  cmake --install "build/$wine_arch" --prefix "$folder/vok" &&
    cmake -S tests/package -B "$folder/build" -G Ninja \
      --toolchain "$PWD/cmake/mingw-$wine_arch.cmake" -D "vok_DIR=$folder/vok/lib/cmake/vok" &&
    cmake --build "$folder/build" &&
    cp "$folder"/vok/bin/*.dll "$folder/build" &&
    ends_with '^host: 0 failures' run_exe "$folder/build/host.exe"
}

# Opens every page of the gallery.
check_gallery() {
  ends_with '^gallery: 0 failures' \
    run_composited "build/$wine_arch/bin/gallery.exe" --screenshots "build/$wine_arch/screenshots"
}

# run_checks NAME...: runs check_NAME for each, and reports in the test program's format.
run_checks() {
  local name passed=0 failed=0
  for name; do
    echo "[ RUN      ] $name"
    if TIME_LIMIT=$HOST_TIME_LIMIT "check_$name" </dev/null 2>&1; then
      echo "[       OK ] $name"
      passed=$((passed + 1))
    else
      echo "[  FAILED  ] $name"
      failed=$((failed + 1))
    fi
  done
  printf '%d passed, %d failed\nexit status %d\n' "$passed" "$failed" "$failed"
}

run_suite_and_hosts() {
  run_suite "$1" "$2"
  run_checks package gallery >"build/$1/hosts.log"
}

# command_test [ARCH [FILTER]]
command_test() {
  local arch architectures=${1:-x64 x86} filter=${2:-*} misformatted=0
  local target=vok_tests run=run_suite names=(test) name logs=()
  [[ $filter == *[*?:]* || $filter == -* ]] || filter="*$filter*"
  if (($# == 0)); then
    target=all run=run_suite_and_hosts names=(test hosts)
    need xcompmgr
    if ! format_sources --dry-run --Werror; then
      echo "FAILED: formatting; ./dev format mends it"
      misformatted=1
    fi
  fi

  for arch in $architectures; do
    need_wine "$arch"
    build "$arch" "$target"
  done

  trap 'kill $(jobs -p) 2>/dev/null; wait; exit 130' INT TERM HUP
  for arch in $architectures; do
    echo "Testing ($arch)"
    for name in "${names[@]}"; do
      logs+=("build/$arch/$name.log")
      echo >"build/$arch/$name.log"
    done
    with_wine "$arch" virtual "$run" "$arch" "$filter" &
  done
  wait
  awk -v failed="$misformatted" -f scripts/test_report.awk "${logs[@]}"
}
