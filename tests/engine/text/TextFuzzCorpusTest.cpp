/*
 * Replays the "text" corpus through the layout target; zero replayed inputs is a failure.
 */
#include <gtest/gtest.h>

#include "fuzz/TextFuzzTargets.h"
#include "support/FuzzCorpus.h"

namespace Vantor {
namespace {

TEST(FuzzCorpus, MarkupAlwaysLaysOut) {
    EXPECT_GT(ReplayFuzzCorpus("text", &Fuzz::LayOutText), 0);
}

} // namespace
} // namespace Vantor
