/*
 * Replays the saved fuzz inputs through the bundle and manifest readers; requiring a result above
 * 0 keeps an empty corpus from passing.
 */
#include "support/FuzzCorpus.h"
#include "AssetTestSupport.h"
#include "fuzz/AssetFuzzTargets.h"

namespace Vantor::AssetTests {
namespace {

TEST(FuzzCorpus, BundleInputsEndInErrorsOrAssets) {
    EXPECT_GT(ReplayFuzzCorpus("bundle", &Fuzz::ReadBundle), 0);
}

TEST(FuzzCorpus, ManifestInputsEndInErrorsOrAnswers) {
    EXPECT_GT(ReplayFuzzCorpus("manifest", &Fuzz::ReadManifest), 0);
}

} // namespace
} // namespace Vantor::AssetTests
