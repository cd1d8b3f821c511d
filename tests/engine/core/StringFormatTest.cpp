/*
 * Checks composite formatting, where numbered items in braces are replaced by arguments with an
 * optional width and format. The first test compares the output for good formats, and the second
 * requires a FormatError whose message tells the user what is wrong and where.
 */
#include "engine/core/StringFormat.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"

namespace Vantor {
namespace {

TEST(CompositeFormat, FillsItems) {
    // A custom formatter receives the text after the colon, or an empty text when the item has
    // none.
    FormatArg::Formatter badge = [](std::string_view format) {
        return "badge(" + std::string(format) + ")";
    };
    const FormatArg args[] = {FormatArg(42),   FormatArg(3.14159),           FormatArg("text"),
                              FormatArg(true), FormatArg(nullptr),           FormatArg(badge),
                              FormatArg(0.1f), FormatArg("\xF0\x9F\x98\x80")};
    struct Case {
        std::string_view format;
        std::string_view expected;
    };
    // The format applies before the padding: 42 with D3 becomes 042, and a width of -5 then adds
    // two spaces on the right. A positive width pads on the left. Doubled braces stand for single
    // ones.
    const Case cases[] = {
        {"{0}", "42"},
        {"{1:F2}", "3.14"},
        {"{0,5}|", "   42|"},
        {"{0,-5}|", "42   |"},
        {"{0,-5:D3}|", "042  |"},
        {"{0 , 4}", "  42"},
        {"{{0}} is {0}", "{0} is 42"},
        {"}}{{", "}{"},
        {"{2} {3} [{4}]", "text True []"},
        {"{5:gold}", "badge(gold)"},
        {"{5}", "badge()"},
        {"{6}", "0.1"},
        {"{7,3}|", " \xF0\x9F\x98\x80|"}, // The emoji is two units wide.
        {"{2:F2}", "text"},
        {"no items", "no items"},
        {"", ""},
        {"{0}{0}{0}", "424242"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompositeFormat(c.format, args), c.expected) << c.format;
    }
    EXPECT_EQ(CompositeFormat("{0} + {1} = {2:N1}", 1, 2u, 3.0), "1 + 2 = 3.0");
    EXPECT_EQ(CompositeFormat("plain"), "plain");
}

TEST(CompositeFormat, ExplainsBadFormats) {
    struct Case {
        std::string_view format;
        std::string_view mentions;
    };
    // Every format is given the single argument 1.5, so {1} is out of range and X fails because
    // the argument is not an integer. Positions count from 0 and point at the brace: in ab{0:X}
    // that is 2.
    const Case cases[] = {
        {"{1}", "refers to argument 1, but only 1 was given"},
        {"{0", "is not closed"},
        {"{a}", "needs an argument index"},
        {"{ 0}", "needs an argument index"},
        {"{0,}", "needs an alignment"},
        {"{0:D{1}}", "'{' inside its format"},
        {"{0;x}", "expected '}'"},
        {"value } here", "at position 6"},
        {"{0:Q}", "\"Q\" is not a number format"},
        {"{0,9999999}", "above the limit"},
        {"ab{0:X}", "position 2"},
    };
    for (const Case& c : cases) {
        try {
            CompositeFormat(c.format, 1.5);
            // Reached when no error was thrown.
            ADD_FAILURE() << c.format << " was accepted";
        } catch (const FormatError& error) {
            EXPECT_NE(error.Message().find(c.mentions), std::string::npos)
                << c.format << ": " << error.Message();
        }
    }
}

} // namespace
} // namespace Vantor
