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
          xvfb libxtst-dev libxcb1-dev openbox)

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

# The X servers and the window manager the script starts, stopped when it ends, the last first.
started=()
trap 'for ((i = ${#started[@]} - 1; i >= 0; i--)); do kill "${started[i]}" 2>/dev/null || true; done' EXIT

# An Xvfb server with a screen of $1 (device pixels) that takes a free display number itself and
# says which once it is ready; its log goes to build-test/$2. Sets `display` to its name.
start_xvfb() {
  local fifo n=""
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$fifo" >"build-test/$2" 2>&1 &
  started+=($!)
  read -r n <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$n" ]; then
    echo "Xvfb did not start (see build-test/$2)" >&2
    exit 1
  fi
  display=":$n"
}

# The X servers of the tests that need a real one (tests/x11, tests/x11wm). The first has no
# window manager; its name goes to those tests in DROVNIK_X11_DISPLAY. The second runs openbox on
# a 1280x800 screen, for the window as a window manager frames it; its name goes to them in
# DROVNIK_X11_WM_DISPLAY. Openbox keeps its settings and log under build-test, and says it has
# taken the screen by its startup command, which the script waits for 120 seconds at most.
start_x_servers() {
  local display ready line=""
  start_xvfb 2880x1800 xvfb.log
  export DROVNIK_X11_DISPLAY="$display"
  start_xvfb 1280x800 xvfb-wm.log
  export DROVNIK_X11_WM_DISPLAY="$display"
  ready="$(mktemp -u)"
  mkfifo "$ready"
  # Opened for reading and writing, so that neither this nor openbox's write waits for the other.
  exec 4<>"$ready"
  mkdir -p build-test/openbox
  DISPLAY="$display" XDG_CONFIG_HOME="$PWD/build-test/openbox" XDG_CACHE_HOME="$PWD/build-test/openbox" \
    openbox --sm-disable --startup "sh -c 'echo ready >$ready'" 4<&- >build-test/openbox.log 2>&1 &
  started+=($!)
  read -r -t 120 -u 4 line || true
  exec 4<&-
  rm -f "$ready"
  if [ "$line" != ready ]; then
    echo "openbox did not take the screen of $display within 120 seconds (see build-test/openbox.log)" >&2
    exit 1
  fi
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
    start_x_servers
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
