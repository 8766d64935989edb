# Shared by the scripts: installs what a fresh Debian machine lacks and configures a build.

ORVANE_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-webengine-dev qt6-webchannel-dev libqt6webenginecore6-bin
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core
)

orvane_root() { cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd; }

orvane_install_packages() {
  local missing=()
  for package in "${ORVANE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# Qt WebEngine without a display (and as root, as on CI): no sandbox, no GPU.
orvane_headless_web_engine() {
  export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:+$QTWEBENGINE_CHROMIUM_FLAGS }--no-sandbox --disable-gpu"
}

# orvane_build DIR [cmake options...]
orvane_build() {
  local dir=$1
  shift
  cmake -S "$(orvane_root)" -B "$dir" -G Ninja "$@"
  ninja -C "$dir" -j"$(nproc)"
}

# The libFuzzer build: clang, everything instrumented, no unit tests.
orvane_fuzz_build() {
  local dir=${1:-build-fuzz}
  shift || true
  CC=clang CXX=clang++ cmake -S "$(orvane_root)" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DORVANE_FUZZ=ON -DORVANE_BUILD_TESTS=OFF "$@"
  ninja -C "$dir" -j"$(nproc)" $(orvane_fuzz_targets | sed 's/^/fuzz_/')
}

# The fuzz targets, one name a line (fuzz/CMakeLists.txt builds bin/fuzz_NAME of each).
orvane_fuzz_targets() {
  local root
  root=$(orvane_root)
  find "$root/fuzz/corpus" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort
}

# orvane_fuzz_run DIR TARGET SECONDS: fuzzes from the seed corpus and the regression
# inputs, within -timeout per input and -rss_limit_mb. The output goes to
# DIR/logs/TARGET.log (and to the terminal too with ORVANE_FUZZ_LIVE=1); on success one
# line of it is shown, on a crash its end and the crash input's path, and the run fails.
orvane_fuzz_run() {
  local dir=$1 target=$2 seconds=$3 root
  root=$(orvane_root)
  local work="$dir/corpus/$target" artifacts="$dir/artifacts/$target/" log="$dir/logs/$target.log"
  mkdir -p "$work" "$artifacts" "$dir/logs"
  echo "== fuzz $target for ${seconds}s =="
  local command=(
    env QT_QPA_PLATFORM=offscreen
    ASAN_OPTIONS="${ORVANE_FUZZ_ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0:halt_on_error=1}"
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    "$dir/bin/fuzz_$target" -max_total_time="$seconds" -timeout="${ORVANE_FUZZ_TIMEOUT:-20}"
    -rss_limit_mb="${ORVANE_FUZZ_RSS_MB:-2048}" -max_len=4096 -len_control=20
    -print_final_stats=1 -artifact_prefix="$artifacts"
    "$work" "$root/fuzz/corpus/$target" "$root/fuzz/regressions/$target"
  )
  local status=0
  if [ "${ORVANE_FUZZ_LIVE:-0}" = 1 ]; then
    "${command[@]}" 2>&1 | tee "$log" || status=$?
  else
    "${command[@]}" >"$log" 2>&1 || status=$?
  fi
  if [ "$status" -ne 0 ]; then
    echo "fuzz_$target failed (exit $status); the end of its output ($log):" >&2
    tail -n 60 "$log" >&2
    local crash
    crash=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
    if [ -n "$crash" ]; then
      echo "fuzz_$target crash input: $crash" >&2
      echo "keep it under fuzz/regressions/$target/ once the fault is mended" >&2
    else
      echo "fuzz_$target wrote no crash input (see its output above)" >&2
    fi
    return 1
  fi
  echo "fuzz_$target: $(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1)"
}

# orvane_fuzz_run_all DIR SECONDS [JOBS]: every target for SECONDS, JOBS at a time (each
# run is one process on one core). Each run's report is printed whole when it ends; the
# call fails when any target failed, after naming them.
orvane_fuzz_run_all() {
  local dir=$1 seconds=$2 jobs=${3:-4}
  local reports="$dir/reports"
  rm -rf "$reports"
  mkdir -p "$reports"
  local running=0 target
  for target in $(orvane_fuzz_targets); do
    (
      if orvane_fuzz_run "$dir" "$target" "$seconds" >"$reports/$target.txt" 2>&1; then
        touch "$reports/$target.ok"
      fi
      cat "$reports/$target.txt"
    ) &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
  done
  wait
  local failed=()
  for target in $(orvane_fuzz_targets); do
    [ -e "$reports/$target.ok" ] || failed+=("$target")
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz targets that failed: ${failed[*]}" >&2
    return 1
  fi
}
