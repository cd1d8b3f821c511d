#include <gtest/gtest.h>

#include "engine/asset/AssetImporters.h"

namespace Vantor {
namespace {

// Endings of this test's own, so that the built-in ones never match its paths.
TEST(AssetImportersTest, TheLongestEndingWinsWhateverTheOrderTheyCameIn) {
    AssetImporters::RegisterExtension(".b.qz", "Middle");
    AssetImporters::RegisterExtension(".qz", "Short");
    AssetImporters::RegisterExtension(".a.b.qz", "Long");
    AssetImporters::RegisterExtension(".c.qz", "Other");
    struct Case {
        const char* path;
        const char* typeName;
    };
    const Case cases[] = {
        {"x/file.qz", "Short"},
        {"x/file.b.qz", "Middle"},
        {"x/file.a.b.qz", "Long"},
        {"x/FILE.A.B.QZ", "Long"},
        {"x/file.c.qz", "Other"},
        {"x/file.d.qz", "Short"},
        {".qz", ""},
        {"x/file.qzz", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetImporters::TypeNameForPath(c.path), c.typeName) << c.path;
    }

    // An ending registered again takes its new type and keeps its place by length.
    AssetImporters::RegisterExtension(".B.QZ", "Changed");
    EXPECT_EQ(AssetImporters::TypeNameForPath("x/file.b.qz"), "Changed");
    EXPECT_EQ(AssetImporters::TypeNameForPath("x/file.a.b.qz"), "Long");
    EXPECT_EQ(AssetImporters::TypeNameForPath("x/file.qz"), "Short");
}

} // namespace
} // namespace Vantor
