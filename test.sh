#!/usr/bin/env bash
# Builds and runs all tests under the sanitizers, with warnings as errors. Options go to CTest: ./test.sh -R Store
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

scripts/build.sh test
exec ctest --preset test --parallel "$(nproc)" "$@"
