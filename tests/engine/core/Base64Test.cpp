/*
 * Checks Base64 encoding and two ways of decoding with different rules. Decode and DecodeToString
 * must agree on each text, while DecodeStored accepts and rejects other texts and words its faults
 * differently. Outcome folds a result or a fault into one string, so that a single table can hold
 * what both ways make of a text.
 */
#include "engine/core/Base64.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"

namespace Vantor {
namespace {

/// What a decoder makes of a text: its bytes, or "error: " and the fault's message.
template <class Decode>
std::string Outcome(Decode decode, std::string_view text) {
    try {
        auto bytes = decode(text);
        // Copying by iterators lets one template serve decoders that return a string and those
        // that return a byte vector. Exceptions other than FormatError pass through and fail the
        // test.
        return std::string(bytes.begin(), bytes.end());
    } catch (const FormatError& error) {
        return "error: " + error.Message();
    }
}

TEST(Base64, EncodesTheStandardVectorsAndBothFormsReadThemBack) {
    // RFC 4648, section 10, and bytes that use the last two letters of the alphabet.
    struct Case {
        // A view carries its length, which the row of two zero bytes needs; a plain C string would
        // end at the first of them.
        std::string_view plain;
        const char* encoded;
    };
    for (const Case& row : std::vector<Case>{
             {"", ""},
             {"f", "Zg=="},
             {"fo", "Zm8="},
             {"foo", "Zm9v"},
             {"foob", "Zm9vYg=="},
             {"fooba", "Zm9vYmE="},
             {"foobar", "Zm9vYmFy"},
             {"\xFB\xFF\xBF", "+/+/"},
             {std::string_view("\0\0", 2), "AAA="},
         }) {
        EXPECT_EQ(Base64::Encode(row.plain), row.encoded);
        EXPECT_EQ(Base64::DecodeToString(row.encoded), row.plain) << row.encoded;
        std::vector<uint8_t> stored = Base64::DecodeStored(row.encoded);
        EXPECT_EQ(std::string(stored.begin(), stored.end()), row.plain) << row.encoded;
    }
}

TEST(Base64, HandedOverTextSkipsBlanksAndStoredTextMayLackItsPadding) {
    // Handed-over text (scripts, servers, codes) wants its padding and skips blanks; a stored
    // field may be unpadded but holds nothing outside the alphabet, and its last digit no
    // unused bits.
    struct Case {
        std::string_view text;
        const char* handed;
        const char* stored;
    };
    // Positions count from zero. The digit R is 17, binary 010001, and in "TWFueR==" just its top
    // two bits are used, so the rest is stray: the handed form ignores it and the stored form
    // refuses it. In "Zm9vY" one digit is left over, and its six bits cannot make a byte. "Zm9v!"
    // and "Zg===" also have a wrong length, but the handed form reports the bad character or
    // padding first.
    const Case cases[] = {
        {"Zm9v\r\nYmFy\n", "foobar", "error: invalid base64 text: unexpected character at 4"},
        {" Zm8= ", "fo", "error: invalid base64 text: unexpected character at 0"},
        {"Zg", "error: Base64 text of 2 characters is not a multiple of four", "f"},
        {"TWFueQ", "error: Base64 text of 6 characters is not a multiple of four", "Many"},
        {"TWFueR==", "Many", "error: invalid base64 text: stray bits at the end"},
        {"Zm9=", "fo", "error: invalid base64 text: stray bits at the end"},
        {"Zg=", "error: Base64 text of 3 characters is not a multiple of four",
         "error: invalid base64 text: wrong length"},
        {"Zm9vY", "error: Base64 text of 5 characters is not a multiple of four",
         "error: invalid base64 text: wrong length"},
        {"=Zg=", "error: misplaced Base64 padding at position 0",
         "error: invalid base64 text: unexpected character at 0"},
        {"Z===", "error: misplaced Base64 padding at position 1",
         "error: invalid base64 text: unexpected character at 1"},
        {"Zg===", "error: misplaced Base64 padding at position 4",
         "error: invalid base64 text: unexpected character at 4"},
        {"Zg==Zg==", "error: Base64 goes on after its padding at position 4",
         "error: invalid base64 text: unexpected character at 4"},
        {"Zm9v!", "error: the character at position 4 is not Base64",
         "error: invalid base64 text: unexpected character at 4"},
        {"Zm-v", "error: the character at position 2 is not Base64",
         "error: invalid base64 text: unexpected character at 2"},
        {"Zm_v", "error: the character at position 2 is not Base64",
         "error: invalid base64 text: unexpected character at 2"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(Outcome(Base64::DecodeToString, row.text), row.handed) << row.text;
        EXPECT_EQ(Outcome(Base64::Decode, row.text), row.handed) << row.text;
        EXPECT_EQ(Outcome(Base64::DecodeStored, row.text), row.stored) << row.text;
    }
}

} // namespace
} // namespace Vantor
