/*
 * Replays the "patches" corpus through its fuzz target; a result of zero fails the test.
 */
#include <gtest/gtest.h>

#include "fuzz/PatchesFuzzTargets.h"
#include "support/FuzzCorpus.h"

namespace Vantor {
namespace {

TEST(FuzzCorpus, PatchListInputsEndInErrorsOrAListThatHolds) {
    EXPECT_GT(ReplayFuzzCorpus("patches", &Fuzz::ReadPatches), 0);
    ContentSignature::Reset();
}

} // namespace
} // namespace Vantor
