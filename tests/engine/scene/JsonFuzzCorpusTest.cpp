/*
 * Replays the json fuzz corpus through Fuzz::ReadJson; a result of zero fails.
 */
#include <gtest/gtest.h>

#include "fuzz/JsonFuzzTargets.h"
#include "support/FuzzCorpus.h"

namespace Vantor {
namespace {

TEST(FuzzCorpus, JsonInputsEndInErrorsOrValues) {
    EXPECT_GT(ReplayFuzzCorpus("json", &Fuzz::ReadJson), 0);
}

} // namespace
} // namespace Vantor
