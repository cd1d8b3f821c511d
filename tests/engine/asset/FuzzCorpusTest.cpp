#include <cstdlib>
#include <fstream>
#include <iterator>

#include "AssetTestSupport.h"
#include "fuzz/AssetFuzzTargets.h"

namespace Vantor::AssetTests {
namespace {

namespace fs = std::filesystem;

/// Runs every file of a fuzzer's corpus, findings included, through what the fuzzer does.
int Replay(const char* reader, void (*target)(std::span<const uint8_t>)) {
    const char* source = std::getenv("VANTOR_SOURCE_DIR");
    EXPECT_NE(source, nullptr);
    int files = 0;
    for (const auto& item : fs::directory_iterator(fs::path(source) / "fuzz" / "corpus" / reader)) {
        std::ifstream file(item.path(), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
        SCOPED_TRACE(item.path().string());
        target(bytes);
        ++files;
    }
    return files;
}

TEST(FuzzCorpus, BundleInputsEndInErrorsOrAssets) {
    EXPECT_GT(Replay("bundle", &Fuzz::ReadBundle), 0);
}

TEST(FuzzCorpus, ManifestInputsEndInErrorsOrAnswers) {
    EXPECT_GT(Replay("manifest", &Fuzz::ReadManifest), 0);
}

} // namespace
} // namespace Vantor::AssetTests
