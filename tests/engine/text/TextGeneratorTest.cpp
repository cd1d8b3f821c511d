#include "engine/text/TextGenerator.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

TEST(TextGenerator, Smoke) {
    Font* font = Font::GetDefault();
    ASSERT_NE(font, nullptr);
    TextGenerator generator;
    TextGenerationSettings settings;
    settings.font = font;
    settings.generationExtents = {200, 100};
    ASSERT_TRUE(generator.Populate("Hello", settings));
    EXPECT_EQ(generator.vertexCount(), 20);
}

} // namespace
} // namespace Vantor
