#!/usr/bin/env bash
# Installs what Quenmoor needs on Debian 12, builds it, then runs the program ("run"),
# the whole test suite ("test"), the whole test suite under AddressSanitizer and UBSan
# ("sanitize"), the fuzz targets ("fuzz"), checks the formatting ("format") or runs clang-tidy's
# curated checks of .clang-tidy over the program's own sources ("tidy").
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-translations-l10n libgl-dev
  libeigen3-dev nettle-dev libgif-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  ngspice fonts-noto-cjk fonts-liberation2
)
if [ "${1:-}" = fuzz ] || [ "${1:-}" = sanitize ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi
if [ "${1:-}" = format ]; then
  packages=(git clang-format-14)
fi
if [ "${1:-}" = tidy ]; then
  packages+=(clang-tidy-14)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=${QM_JOBS:-$(nproc)}  # a shared machine may ask for fewer

# run, test and tidy share build/ with one set of options and flags, so whichever comes second
# compiles only what the first left out: the tests and benchmarks after run, nothing after test.
# Warnings fail the build, here as in CI, on the compiler these commands install.
configure_build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DQM_BUILD_TESTS=ON -DQM_BUILD_BENCH=ON
}
case "${1:-}" in
  run)
    configure_build
    cmake --build build -j "$jobs" --target quenmoor
    exec ./build/app/quenmoor "${@:2}"
    ;;
  test)
    configure_build
    cmake --build build -j "$jobs"
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j "$jobs" --timeout 600
    ;;
  sanitize)
    # The suite once more, built by clang with AddressSanitizer (leaks too) and UBSan at -O1; the
    # first finding fails its test. Only third-party leaks are suppressed, each named in the file.
    san="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    export ASAN_OPTIONS=detect_leaks=1
    export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizer-suppressions/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    CC=clang-14 CXX=clang++-14 cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="$san" \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DQM_BUILD_BENCH=OFF
    cmake --build build-sanitize -j "$jobs"
    cd build-sanitize
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j "$jobs" --timeout 900
    ;;
  fuzz)
    # Each target deciphers and parses byte strings under ASan and UBSan: the document loader and
    # the settings reader (the per-user INI file and 设置信息.ifo). Given seconds, each explores
    # that long from the seeds and keeps what it finds in build-fuzz/corpus-<target>. Given none,
    # as CI runs it, the verdict is the commit's alone: the seeds are replayed, then a fixed count
    # of inputs is bred from them with a fixed random seed into an empty corpus.
    CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DQM_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug
    cmake --build build-fuzz -j "$jobs"
    for target in document settings; do
      seeds=tests/fuzz/seeds
      [ "$target" = settings ] && seeds=tests/fuzz/settings_seeds
      flags=(-dict="tests/fuzz/$target.dict" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1)
      if [ -n "${2:-}" ]; then
        mkdir -p "build-fuzz/corpus-$target"
        "./build-fuzz/tests/fuzz/fuzz_$target" "${flags[@]}" -max_total_time="$2" "build-fuzz/corpus-$target" "$seeds"
      else
        # About a minute each on 8 cores; the settings reader writes files, which is slow. Nothing
        # that varies from run to run steers the breeding: no reload of the corpus by the clock,
        # Qt's hashes unseeded, and no bytes taken from what the code compares, which holds
        # addresses, random folder names and process ids.
        runs=200000
        [ "$target" = settings ] && runs=3000
        corpus=$(mktemp -d)
        QT_HASH_SEED=0 "./build-fuzz/tests/fuzz/fuzz_$target" "${flags[@]}" -seed=1 -runs="$runs" -reload=0 \
          -use_cmp=0 -use_memmem=0 "$corpus" "$seeds" || { rm -rf "$corpus"; exit 1; }
        rm -rf "$corpus"
      fi
    done
    ;;
  format)
    # Fails on any source file .clang-format would change; "format fix" rewrites them in place.
    if [ "${2:-}" = fix ]; then
      git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 -i
    else
      git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
    fi
    ;;
  tidy)
    # Every finding of .clang-tidy's checks is an error. The sources are read through the compile
    # commands of a configured build; the generated Qt files must exist, so the build runs first.
    configure_build
    cmake --build build -j "$jobs"
    run-clang-tidy-14 -p build -j "$jobs" -quiet \
      "$PWD/(app|board|canvas|diagram|drawing|model|panel|platform|render|solver)/[^/]*(/[^/]*)?\.cpp\$"
    ;;
  *)
    echo "usage: tools/setup.sh run|test|sanitize|fuzz [seconds]|format [fix]|tidy" >&2
    exit 2
    ;;
esac
