#!/usr/bin/env bash
# One entry point for a fresh Debian machine:
#   ./drovnik.sh run    install what is missing, build, start the editor
#   ./drovnik.sh test   install what is missing, build with sanitizers, run every test (the X tests
#                       in an X server of their own)
#   ./drovnik.sh bench  install what is missing, build optimised, run the benchmarks at scale 1 and 2
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake qt6-base-dev libgtest-dev libgmock-dev googletest
          libbenchmark-dev fonts-dejavu-core fonts-liberation2 fonts-croscore libgl-dev
          xvfb libxtst-dev libxcb1-dev)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

# As many jobs at once as the machine has cores.
cores() { nproc 2>/dev/null || echo 2; }

# An X server of the tests' own, with no window manager, for the tests that need a real one
# (tests/x11): it takes a free display number itself, says which once it is ready, and is stopped
# when the script ends. Its number goes to those tests in DROVNIK_X11_DISPLAY.
start_x_server() {
  local fifo n=""
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 2880x1800x24 -nolisten tcp 3>"$fifo" >build-test/xvfb.log 2>&1 &
  local pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  read -r n <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$n" ]; then
    echo "Xvfb did not start (see build-test/xvfb.log)" >&2
    exit 1
  fi
  export DROVNIK_X11_DISPLAY=":$n"
}

case "${1:-run}" in
  run)
    install_missing
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DDROVNIK_TESTS=OFF >/dev/null
    cmake --build build -j"$(cores)" --target drovnik
    exec ./build/src/app/drovnik
    ;;
  test)
    install_missing
    cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DDROVNIK_SANITIZE=ON -DDROVNIK_WERROR=ON >/dev/null
    cmake --build build-test -j"$(cores)"
    # Each test program chooses its platform and scale factor itself, whatever the shell sets.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    start_x_server
    # Arguments go to ctest: "-R PATTERN" runs only the tests whose names match.
    shift || true
    ctest --test-dir build-test --output-on-failure -j"$(cores)" "$@"
    ;;
  bench)
    install_missing
    cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build-bench -j"$(cores)" --target drovnik_bench
    # Each action is timed with the repaint it causes, on a screen of scale 1 and one of scale 2;
    # "_min" is the best of the repetitions. Arguments go to the benchmark program.
    shift || true
    for scale in 1 2; do
      QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" ./build-bench/bench/drovnik_bench \
        --benchmark_repetitions=20 --benchmark_report_aggregates_only=true --benchmark_min_time=0.05 "$@"
    done
    ;;
  *)
    echo "usage: $0 run|test|bench" >&2; exit 2 ;;
esac
