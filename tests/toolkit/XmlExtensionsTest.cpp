/*
 * Builds a small XML document with the append helpers, saves it, compares the exact text and reads
 * it back through the typed getters. The second test covers input that is missing or cannot be
 * parsed, where the plain and the nullable readers differ.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/os/File.h"
#include "toolkit/XmlExtensions.h"

namespace Vantor::QKToolKit::Utilities {
namespace {

using X = XmlExtensions;

TEST(XmlExtensions, AppendsSavesAndLoadsBack) {
    XmlDocument document;
    XmlNode& root = document.AppendChild(document.CreateElement("config"));
    X::AppendChild(root, document, "name", std::string("first"));
    // Without the last argument a second element of the same name replaces the text of the first,
    // so just "second" is saved. Passing true, as for the count of 4, adds a sibling instead.
    X::AppendChild(root, document, "name", std::string("second"));
    X::AppendChild(root, document, "count", 3);
    X::AppendChild(root, document, "count", 4, true);
    X::AppendChild(root, document, "on", true);
    X::AppendAttribute(root, document, "version", 2);
    X::AppendAttribute(root, document, "version", 3);
    X::AppendAttribute(root, document, "scale", 1.5f);
    // The first child is the name element, and its own first child is the text node inside it.
    XmlNode& text = root.ChildAt(0).ChildAt(0);
    EXPECT_EQ(&X::AppendAttribute(text, document, "x", 1), &text); // No attributes: unchanged.

    // The folders do not exist yet, so saving has to create them.
    std::string path = std::string(std::getenv("VANTOR_TEST_DIR")) + "/new/folder/config.xml";
    X::SaveToFile(document, path);
    std::string saved = File::ReadAllText(path);
    EXPECT_EQ(saved, "<config version=\"3\" scale=\"1.5\">\n"
                     "  <name>second</name>\n"
                     "  <count>3</count>\n"
                     "  <count>4</count>\n"
                     "  <on>True</on>\n"
                     "</config>\n");

    auto loaded = XmlDocument::Load(path);
    const XmlNode& config = *loaded->DocumentElement();
    EXPECT_EQ(X::GetElementString(config, "name", "d"), "second");
    EXPECT_EQ(X::GetElementString(config, "none", "d"), "d");
    // Of two elements with the same name the first one is read.
    EXPECT_EQ(X::GetElementInt(config, "count", 0), 3);
    EXPECT_TRUE(X::GetElementBool(config, "on", false));
    EXPECT_EQ(X::GetAttributeInt(config, "version", 0), 3);
    EXPECT_EQ(X::GetAttributeFloat(config, "scale", 0), 1.5f);
    EXPECT_EQ(X::GetChild(config, "count"), &config.ChildAt(1));
    EXPECT_EQ(X::GetChild(config, "missing"), nullptr);
}

TEST(XmlExtensions, TypedReadersWithDefaults) {
    auto document = XmlDocument::Parse(
        "<r i=\"abc\" f=\"2.5\" b=\" TRUE \"><e>TRUE</e><y>yes</y><n>12</n><x>1.5x</x></r>");
    const XmlNode& r = *document->DocumentElement();
    EXPECT_EQ(X::GetAttributeInt(r, "i", 7), 7);
    // Unreadable text gives 0 here, not the default of 7; the nullable readers use their default
    // only when the attribute is missing. The plain reader above returns its default for both.
    EXPECT_EQ(X::GetAttributeIntNullable(r, "i", 7), 0);
    EXPECT_EQ(X::GetAttributeIntNullable(r, "missing"), std::nullopt);
    EXPECT_EQ(X::GetAttributeIntNullable(r, "missing", 5), 5);
    EXPECT_EQ(X::GetAttributeFloatNullable(r, "f"), 2.5f);
    EXPECT_EQ(X::GetAttributeFloatNullable(r, "i", 1.0f), 0.0f);
    // Blanks around the word and its case are ignored.
    EXPECT_TRUE(X::GetAttributeBool(r, "b", false));
    EXPECT_EQ(X::GetAttributeString(r, "none", "d"), "d");
    EXPECT_TRUE(X::GetElementBool(r, "e", false));
    EXPECT_FALSE(X::GetElementBool(r, "y", false));
    EXPECT_EQ(X::GetElementInt(r, "n", 0), 12);
    EXPECT_EQ(X::GetElementFloat(r, "x", -1), -1);
    // Reads from the text node inside the first element. A node without attributes is an error for
    // the readers, while appending to one just leaves it unchanged.
    EXPECT_THROW(X::GetAttributeInt(r.ChildAt(0).ChildAt(0), "a", 0), InvalidOperationError);
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
