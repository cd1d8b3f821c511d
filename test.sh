#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   ./test.sh              build/ and all tests
#   ./test.sh --sanitize   build-sanitize/, under AddressSanitizer and UBSan
#   ./test.sh -R REGEX     only the tests whose names match (passed on to CTest, like any other
#                          argument); matching none is a failure
# CMAKE_BUILD_PARALLEL_LEVEL limits the build's jobs, CTEST_PARALLEL_LEVEL the tests'.
set -euo pipefail
cd "$(dirname "$0")"

preset=default
ctest_args=()
while (($#)); do
    case "$1" in
        --sanitize) preset=sanitize ;;
        *) ctest_args+=("$1") ;;
    esac
    shift
done

./tools/install-packages
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
if [[ $preset == sanitize ]]; then
    source tools/sanitizer-options
fi
ctest --preset "$preset" -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --no-tests=error "${ctest_args[@]}"
