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
    # The runtime's own record of dynamic thread-local blocks guesses their bounds from the bytes
    # before them, and a block that happens to sit 16 bytes into a page gives it a wild range that
    # the leak checker then reads and crashes on. The blocks are ordinary heap blocks reached from
    # the thread's descriptor, so the checker still finds what they point to without that record.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
ctest --preset "$preset" -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --no-tests=error "${ctest_args[@]}"
