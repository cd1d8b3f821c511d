/*
 * Exercises gzip compression and decompression in memory, and checks the result against the
 * command line gzip tool. The tests build input with Mixed, pack it with Gzip::Compress, and then
 * either compare the unpacked text or damage the packed bytes and expect a FormatError. The tool
 * test goes through files in the folder named by VANTOR_TEST_DIR, which must be set and writable.
 */
#include "engine/os/Gzip.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/os/File.h"
#include "engine/os/Process.h"

namespace Vantor {
namespace {

std::string Folder() {
    return std::getenv("VANTOR_TEST_DIR");
}

// The seed is fixed and the unsigned arithmetic wraps, so a given size yields the same text on
// each run. The literal has 15 characters, matching the modulus. Noise bytes can take values
// outside ASCII, so treat the result as bytes.
std::string Mixed(size_t size) {
    std::string text;
    uint32_t state = 12345;
    for (size_t i = 0; i < size; ++i) {
        state = state * 1103515245 + 12345;
        // Runs of words with some noise: compressible, but not trivially.
        text.push_back(i % 9 == 0 ? static_cast<char>(state >> 24) : "stage dialogue "[i % 15]);
    }
    return text;
}

// The span only points into the string, which must outlive it.
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(Gzip, RoundTripsAtEveryLevel) {
    struct Row {
        std::string text;
        int level;
    };
    // The length passed with "a\0b\0" keeps the zero bytes; without it the string would end after
    // the "a".
    for (const Row& row : std::vector<Row>{
             {"", -1},
             {"x", 0},
             {"故事 ünïcode", 9},
             {std::string("a\0b\0", 4), 1},
             {Mixed(300000), -1},
             {std::string(2 << 20, 'z'), 9},
         }) {
        std::vector<uint8_t> packed = Gzip::Compress(row.text, row.level);
        EXPECT_TRUE(Gzip::HasHeader(packed));
        EXPECT_EQ(Gzip::DecompressToString(packed), row.text) << row.text.size();
    }
    EXPECT_THROW(Gzip::Compress("x", 10), ArgumentError);
}

// What this writes, the standard tool reads, and the other way round.
TEST(Gzip, AgreesWithTheStandardTool) {
    std::string text = Mixed(100000);
    std::string ours = Folder() + "/ours.txt.gz";
    File::WriteAllBytes(ours, Gzip::Compress(text));
    // The tool replaces ours.txt.gz with ours.txt; -f lets it overwrite a file left by an earlier
    // run.
    std::vector<std::string> arguments = {"-d", "-f", ours};
    ASSERT_EQ(Process::Wait(Process::Spawn("gzip", arguments)), 0);
    EXPECT_EQ(File::ReadAllText(Folder() + "/ours.txt"), text);

    std::string theirs = Folder() + "/theirs.txt";
    File::WriteAllText(theirs, text);
    arguments = {"-9", "-f", theirs};
    ASSERT_EQ(Process::Wait(Process::Spawn("gzip", arguments)), 0);
    EXPECT_EQ(Gzip::DecompressToString(File::ReadAllBytes(theirs + ".gz")), text);
}

TEST(Gzip, ReadsConcatenatedMembers) {
    std::vector<uint8_t> both = Gzip::Compress("first ");
    std::vector<uint8_t> second = Gzip::Compress("second");
    both.insert(both.end(), second.begin(), second.end());
    EXPECT_EQ(Gzip::DecompressToString(both), "first second");
}

TEST(Gzip, BrokenStreamsAreFormatErrors) {
    std::string text = Mixed(20000);
    std::vector<uint8_t> good = Gzip::Compress(text);
    struct Row {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Row> rows;
    rows.push_back({"empty", {}});
    // Both calls view the same string, so the two iterators form one valid range.
    rows.push_back({"not gzip", std::vector<uint8_t>(Bytes(text).begin(), Bytes(text).end())});
    rows.push_back({"header only", {good.begin(), good.begin() + 10}});
    rows.push_back({"cut in the data", {good.begin(), good.begin() + good.size() / 2}});
    // A gzip member ends with four checksum bytes and four length bytes. Dropping three leaves the
    // checksum and one length byte.
    rows.push_back({"cut in the trailer", {good.begin(), good.end() - 3}});
    auto wrongCrc = good;
    wrongCrc[wrongCrc.size() - 6] ^= 0x55;
    rows.push_back({"wrong checksum", wrongCrc});
    auto wrongLength = good;
    // This is the third byte of the little-endian length, so the stored 20000 becomes 85536.
    wrongLength[wrongLength.size() - 2] ^= 0x01;
    rows.push_back({"wrong length", wrongLength});
    auto garbage = good;
    garbage.insert(garbage.end(), {'j', 'u', 'n', 'k'});
    rows.push_back({"garbage after the end", garbage});
    auto flipped = good;
    flipped[20] ^= 0xFF;
    rows.push_back({"flipped data", flipped});
    for (const Row& row : rows) {
        EXPECT_THROW(Gzip::Decompress(row.bytes), FormatError) << row.what;
    }
}

TEST(Gzip, StopsAtTheAllowedSize) {
    std::vector<uint8_t> bomb = Gzip::Compress(std::string(10 << 20, '\0'), 9);
    EXPECT_LT(bomb.size(), 20000u);
    EXPECT_THROW(Gzip::Decompress(bomb, 1 << 20), FormatError);
    EXPECT_EQ(Gzip::Decompress(bomb, 10 << 20).size(), size_t(10 << 20));
    // The limit is inclusive: exactly 10485760 bytes pass above, and one byte less fails here.
    EXPECT_THROW(Gzip::Decompress(bomb, (10 << 20) - 1), FormatError);
}

} // namespace
} // namespace Vantor
