#!/usr/bin/env bash
# Rewrites the fuzz seeds in tests/fuzz/seeds from the model tests' sample documents.
# Run after changing the document text format; needs a build in ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target test_model
mkdir -p tests/fuzz/seeds
QM_FUZZ_SEEDS_DIR="$PWD/tests/fuzz/seeds" ./build/tests/model/test_model \
  --gtest_filter=Files.FuzzSeedsAreSavedFilesThatLoadAgain
ls -l tests/fuzz/seeds
