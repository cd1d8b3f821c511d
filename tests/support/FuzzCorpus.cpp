/*
 * Feeds each entry of one reader's corpus folder to a fuzz target, inside a test, and counts them.
 */
#include "FuzzCorpus.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace Vantor {

int ReplayFuzzCorpus(const char* reader, void (*target)(std::span<const uint8_t>)) {
    namespace fs = std::filesystem;
    const char* source = std::getenv("VANTOR_SOURCE_DIR");
    // The check only records the failure; the return below is what keeps a null path from being
    // used.
    EXPECT_NE(source, nullptr);
    if (source == nullptr) {
        return 0;
    }
    int files = 0;
    for (const auto& item : fs::directory_iterator(fs::path(source) / "fuzz" / "corpus" / reader)) {
        std::ifstream file(item.path(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
        // Names the input in any test failure reported while the target runs on it.
        SCOPED_TRACE(item.path().string());
        target(bytes);
        ++files;
    }
    return files;
}

} // namespace Vantor
