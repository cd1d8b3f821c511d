/*
 * Builds an XML document in memory, checks the exact text it writes, then saves it and loads it
 * back to compare the two. A second test feeds in malformed text and misplaced calls and expects a
 * particular error type for each. Saving needs VANTOR_TEST_DIR to name a writable folder.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/os/File.h"
#include "engine/os/Xml.h"

namespace Vantor {
namespace {

TEST(Xml, BuildsAndWritesInItsFormat) {
    XmlDocument document;
    document.AppendChild(document.CreateXmlDeclaration("1.0", "utf-8"));
    XmlNode& root = document.AppendChild(document.CreateElement("root"));
    root.SetAttribute("b", "1");
    root.SetAttribute("a", "x<y");
    root.SetAttribute("b", "2"); // Replaced in place: names are unique.
    // AppendChild hands back the appended node, so the text goes into the new item and not into
    // root.
    root.AppendChild(document.CreateElement("item")).SetInnerText("one & two");
    root.AppendChild(document.CreateElement("empty"));
    EXPECT_EQ(document.ToString(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                   "<root b=\"2\" a=\"x&lt;y\">\n"
                                   "  <item>one &amp; two</item>\n"
                                   "  <empty />\n"
                                   "</root>\n");

    std::string path = std::string(std::getenv("VANTOR_TEST_DIR")) + "/doc.xml";
    document.Save(path);
    auto loaded = XmlDocument::Load(path);
    EXPECT_EQ(loaded->ToString(), document.ToString());
    XmlNode* element = loaded->DocumentElement();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Name(), "root");
    EXPECT_EQ(*element->GetAttribute("a"), "x<y");
    // Root has no text of its own: this is the item's text, so the indentation written between
    // elements must not come back as content.
    EXPECT_EQ(element->InnerText(), "one & two");
    EXPECT_EQ(element->ChildAt(0).Parent(), element);
    EXPECT_EQ(loaded->ChildAt(0).Type(), XmlNodeType::Declaration);
}

TEST(Xml, RefusesBadInput) {
    EXPECT_THROW(XmlDocument::Parse("<a><b></a>", "x.xml"), ParseError);
    EXPECT_THROW(XmlDocument::Parse(""), ParseError);
    XmlDocument document;
    auto text = document.CreateTextNode("t");
    EXPECT_FALSE(text->HasAttributeList());
    EXPECT_THROW(text->SetAttribute("a", "b"), InvalidOperationError);
    XmlDocument other;
    // A node can only be appended to the document that created it.
    EXPECT_THROW(document.AppendChild(other.CreateElement("x")), ArgumentError);
    EXPECT_THROW(document.CreateElement(""), ArgumentError);
}

} // namespace
} // namespace Vantor
