/*
 * Exercises zip writing and reading as round trips, then with an archive made by Python and
 * archives put together byte by byte. ZipArchive opens the bytes whole, while ZipDirectory fetches
 * them by position through a callback; where both read the same archive, their entries must agree.
 * OpenAndReadAll runs both on damaged input, with ReaderOf failing the test on a read out of
 * range. The tests that use files need VANTOR_TEST_DIR to name a writable folder, and one needs
 * python3 to be runnable.
 */
#include "engine/os/ZipArchive.h"

#include <algorithm>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "engine/os/Process.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string Text(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

/// A small archive with one entry of each kind.
std::vector<uint8_t> Sample() {
    ZipWriter writer;
    writer.AddText("assets/game/lua/first/initfirst.lua", "return 'first'", ZipCompression::Stored);
    writer.AddText("cc.json", R"({"key": "value", "list": [1, 2, 3]})");
    writer.AddFolder("empty");
    return writer.Finish();
}

TEST(ZipArchive, ListsWhatWasWrittenAndReadsItBack) {
    ZipWriter writer;
    std::string big(100000, 'q');
    writer.AddText("stored.bin", "in place", ZipCompression::Stored);
    writer.AddText("packed/big.txt", big, ZipCompression::Deflate, 9);
    writer.AddText("名前.txt", "unicode name");
    writer.AddText("empty.txt", "");
    writer.AddFolder("folder");
    ZipArchive archive = ZipArchive::FromBytes(writer.Finish());

    std::vector<std::string> names;
    for (const ZipEntry& entry : archive.Entries()) {
        names.push_back(entry.name);
    }
    // Entries keep the order in which they were added, and the folder added as "folder" is listed
    // with a slash at its end.
    EXPECT_THAT(names,
                ElementsAre("stored.bin", "packed/big.txt", "名前.txt", "empty.txt", "folder/"));
    const ZipEntry* stored = archive.Find("stored.bin");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->compression, ZipCompression::Stored);
    EXPECT_EQ(stored->size, 8u);
    EXPECT_EQ(stored->crc32, Digest::Crc32(Bytes("in place")));
    // A stored entry can be read in place at its offset.
    EXPECT_EQ(Text({archive.Bytes().begin() + stored->dataOffset,
                    archive.Bytes().begin() + stored->dataOffset + stored->size}),
              "in place");

    const ZipEntry* packed = archive.Find("packed/big.txt");
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->compression, ZipCompression::Deflate);
    EXPECT_LT(packed->compressedSize, 1000u);
    EXPECT_EQ(archive.ReadText("packed/big.txt"), big);
    EXPECT_EQ(archive.ReadText("名前.txt"), "unicode name");
    EXPECT_EQ(archive.ReadText("empty.txt"), "");
    EXPECT_TRUE(archive.Find("folder/")->isDirectory);
    EXPECT_EQ(archive.Find("missing"), nullptr);
    EXPECT_THROW(archive.Read("missing"), KeyError);
    // The second argument caps the unpacked size: the entry holds 100000 bytes, so a cap of 1000
    // is refused although its data is intact.
    EXPECT_THROW(archive.Read(*packed, 1000), FormatError);
}

TEST(ZipArchive, WritingTheSameContentGivesTheSameBytes) {
    EXPECT_EQ(Sample(), Sample());
    ZipWriter empty;
    std::vector<uint8_t> bytes = empty.Finish();
    // With no entries the archive is its end record alone: a 4-byte signature, four 2-byte fields,
    // two 4-byte fields and a 2-byte comment length make 22.
    EXPECT_EQ(bytes.size(), 22u);
    EXPECT_TRUE(ZipArchive::FromBytes(bytes).Entries().empty());
    // A writer can be finished once; a second call is an error, not a second copy of the bytes.
    EXPECT_THROW(empty.Finish(), InvalidOperationError);
}

TEST(ZipArchive, RefusesWrongEntries) {
    ZipWriter writer;
    writer.AddText("a", "1");
    EXPECT_THROW(writer.AddText("a", "2"), ArgumentError);
    EXPECT_THROW(writer.AddText("", "2"), ArgumentError);
    EXPECT_THROW(writer.AddText("folder/", "2"), ArgumentError);
    EXPECT_THROW(writer.AddText("b", "2", ZipCompression::Deflate, 12), ArgumentError);
    // The refused calls must leave nothing behind: after four failures the writer still holds just
    // "a", with its first text.
    ZipArchive archive = ZipArchive::FromBytes(writer.Finish());
    EXPECT_EQ(archive.Entries().size(), 1u);
    EXPECT_EQ(archive.ReadText("a"), "1");
}

TEST(ZipArchive, OpensFilesByMappingThem) {
    std::string path = std::string(std::getenv("VANTOR_TEST_DIR")) + "/sample.zip";
    File::WriteAllBytes(path, Sample());
    ZipArchive archive = ZipArchive::FromFile(path);
    EXPECT_EQ(archive.ReadText("assets/game/lua/first/initfirst.lua"), "return 'first'");
    EXPECT_THROW(ZipArchive::FromFile(path + ".missing"), IOError);
    // The file now exists but is empty, so opening it fails on its format, whereas the missing
    // path above fails as an IOError.
    File::WriteAllText(path, "");
    EXPECT_THROW(ZipArchive::FromFile(path), FormatError);
}

// An archive written by another tool, with an extra field in each local header, which moves the
// data away from where the central directory alone would put it.
TEST(ZipArchive, FindsTheDataOfEntriesWrittenElsewhere) {
    std::string folder = std::getenv("VANTOR_TEST_DIR");
    std::string path = folder + "/python.zip";
    // Python counts "-c" as argv[0], so the path that follows the script is argv[1].
    std::vector<std::string> arguments = {
        "-c",
        "import sys, zipfile\n"
        "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
        "    with z.open('wide/stored.bin', 'w', force_zip64=True) as f:\n"
        "        f.write(b'0123456789' * 50)\n"
        "    z.writestr('deflated.txt', b'text ' * 300, compress_type=zipfile.ZIP_DEFLATED)\n",
        path};
    ASSERT_EQ(Process::Wait(Process::Spawn("python3", arguments)), 0);
    ZipArchive archive = ZipArchive::FromFile(path);
    const ZipEntry* stored = archive.Find("wide/stored.bin");
    ASSERT_NE(stored, nullptr);
    std::string expected;
    for (int i = 0; i < 50; ++i) {
        expected += "0123456789";
    }
    // The extra field lies between the name and the data. An offset that left out its length would
    // start inside that field, and these 500 bytes would not match.
    EXPECT_EQ(Text({archive.Bytes().begin() + stored->dataOffset,
                    archive.Bytes().begin() + stored->dataOffset + stored->size}),
              expected);
    EXPECT_EQ(archive.ReadText("wide/stored.bin"), expected);
    EXPECT_EQ(archive.ReadText("deflated.txt").size(), 1500u);
}

/// Little-endian fields, for building archives by hand.
struct Builder {
    std::vector<uint8_t> bytes;
    // Low byte first, keeping just the lowest 16 bits of value. U32 writes its low half and then
    // its high half through this, so 0x04034B50 comes out as 50 4B 03 04.
    void U16(uint32_t value) {
        bytes.push_back(value & 0xFF);
        bytes.push_back((value >> 8) & 0xFF);
    }
    void U32(uint32_t value) {
        U16(value & 0xFFFF);
        U16(value >> 16);
    }
    void U64(uint64_t value) {
        U32(static_cast<uint32_t>(value));
        U32(static_cast<uint32_t>(value >> 32));
    }
    void Add(std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }
};

/// One stored entry whose sizes and offset are all in 64-bit fields, as in archives beyond
/// 4 GiB.
std::vector<uint8_t> Zip64Archive(std::string_view name, std::string_view content) {
    uint32_t crc =
        Digest::Crc32(std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size()));
    Builder out;
    out.U32(0x04034B50); // Local header.
    out.U16(45);
    out.U16(0);
    out.U16(0);
    out.U16(0);
    out.U16(0x21);
    out.U32(crc);
    // All ones in a 32-bit size field tells the reader to take the real value from the 64-bit
    // extra field after the name.
    out.U32(0xFFFFFFFF);
    out.U32(0xFFFFFFFF);
    out.U16(static_cast<uint32_t>(name.size()));
    // Length of the extra field: 2 bytes of id, 2 of length and two 8-byte sizes. It must match
    // what is written after the name, since the content starts right behind it.
    out.U16(20);
    out.Add(name);
    out.U16(1);
    out.U16(16);
    out.U64(content.size());
    out.U64(content.size());
    out.Add(content);

    // Noted before the central header is written, because the 64-bit end record has to point back
    // here. In the same way end64 is noted below for the locator.
    uint64_t directory = out.bytes.size();
    out.U32(0x02014B50); // Central header.
    out.U16(45);
    out.U16(45);
    out.U16(0);
    out.U16(0);
    out.U16(0);
    out.U16(0x21);
    out.U32(crc);
    out.U32(0xFFFFFFFF);
    out.U32(0xFFFFFFFF);
    out.U16(static_cast<uint32_t>(name.size()));
    // The extra field is 8 bytes longer than in the local header: 4 bytes of id and length, both
    // sizes, and the offset of the local header, which is 0 because the entry opens the archive.
    out.U16(28);
    out.U16(0);
    out.U16(0);
    out.U16(0);
    out.U32(0);
    out.U32(0xFFFFFFFF);
    out.Add(name);
    out.U16(1);
    out.U16(24);
    out.U64(content.size());
    out.U64(content.size());
    out.U64(0);
    uint64_t directorySize = out.bytes.size() - directory;

    uint64_t end64 = out.bytes.size();
    out.U32(0x06064B50); // 64-bit end record.
    // This length leaves out the signature and the length field itself: 2 + 2 + 4 + 4 and four
    // 8-byte values make 44.
    out.U64(44);
    out.U16(45);
    out.U16(45);
    out.U32(0);
    out.U32(0);
    out.U64(1);
    out.U64(1);
    out.U64(directorySize);
    out.U64(directory);
    out.U32(0x07064B50); // Its locator.
    out.U32(0);
    out.U64(end64);
    out.U32(1);
    out.U32(0x06054B50); // End record.
    out.U16(0);
    out.U16(0);
    // Counts, size and offset are all ones here too, so the directory can be found only by way of
    // the locator and the 64-bit end record.
    out.U16(0xFFFF);
    out.U16(0xFFFF);
    out.U32(0xFFFFFFFF);
    out.U32(0xFFFFFFFF);
    out.U16(0);
    return out.bytes;
}

TEST(ZipArchive, ReadsSixtyFourBitRecords) {
    ZipArchive archive = ZipArchive::FromBytes(Zip64Archive("wide.txt", "sixty-four"));
    ASSERT_EQ(archive.Entries().size(), 1u);
    const ZipEntry& entry = archive.Entries()[0];
    EXPECT_EQ(entry.size, 10u);
    // The fixed part of the local header takes 30 bytes, the name "wide.txt" 8 and the extra field
    // 20, so the content starts at 58.
    EXPECT_EQ(entry.dataOffset, 30u + 8 + 20);
    EXPECT_EQ(archive.ReadText("wide.txt"), "sixty-four");
}

/// Reads `archive` at positions, as from a file, failing the test when asked for bytes outside
/// it.
ZipDirectory::ReadAt ReaderOf(const std::vector<uint8_t>& archive) {
    // The lambda holds a reference, so the archive has to outlive the reader.
    return [&archive](uint64_t position, std::span<uint8_t> into) {
        // Testing position first keeps the subtraction from wrapping below zero. The sum of
        // position and length is not formed, as it could overflow when a damaged archive gives a
        // huge position.
        if (position > archive.size() || into.size() > archive.size() - position) {
            ADD_FAILURE() << into.size() << " bytes at " << position << " of " << archive.size();
            return false;
        }
        std::copy_n(archive.begin() + static_cast<ptrdiff_t>(position), into.size(), into.begin());
        return true;
    };
}

// An archive inside a bigger file is read through its directory alone: the same entries as when
// it is opened whole, and a stored entry's data where its local header puts it.
TEST(ZipDirectory, ReadsAnArchiveAtPositionsAsOpeningItWholeDoes) {
    std::vector<uint8_t> archive = Sample();
    const uint64_t base = 27; // Other bytes before the archive, and after it.
    std::vector<uint8_t> file(base + archive.size() + 100, 'z');
    std::copy(archive.begin(), archive.end(), file.begin() + base);
    // Positions count from the archive's own start and the callback adds base. The size passed is
    // the archive's, not the file's, so the filler behind it is outside what the directory may ask
    // for.
    ZipDirectory directory = ZipDirectory::Read(
        [&file, base](uint64_t position, std::span<uint8_t> into) {
            std::copy_n(file.begin() + static_cast<ptrdiff_t>(base + position), into.size(),
                        into.begin());
            return true;
        },
        archive.size());

    ZipArchive whole = ZipArchive::FromBytes(archive);
    ASSERT_EQ(directory.Entries().size(), whole.Entries().size());
    for (const ZipEntry& entry : whole.Entries()) {
        const ZipEntry* listed = directory.Find(entry.name);
        ASSERT_NE(listed, nullptr) << entry.name;
        EXPECT_EQ(listed->index, entry.index);
        EXPECT_EQ(listed->size, entry.size);
        EXPECT_EQ(listed->compressedSize, entry.compressedSize);
        EXPECT_EQ(listed->crc32, entry.crc32);
        EXPECT_EQ(listed->compression, entry.compression);
        EXPECT_EQ(listed->isDirectory, entry.isDirectory);
        // ZipArchive has the offset ready in the entry, while ZipDirectory gives it on request;
        // both must come to the same place.
        EXPECT_EQ(directory.DataOffset(*listed), entry.dataOffset);
    }
    const ZipEntry* stored = directory.Find("assets/game/lua/first/initfirst.lua");
    ASSERT_NE(stored, nullptr);
    // DataOffset is relative to the archive, so base is added again to index the surrounding file.
    uint64_t at = base + directory.DataOffset(*stored);
    EXPECT_EQ(Text({file.begin() + static_cast<ptrdiff_t>(at),
                    file.begin() + static_cast<ptrdiff_t>(at + stored->size)}),
              "return 'first'");
    EXPECT_EQ(directory.Find("missing"), nullptr);

    // A reader that reports failure gives an IOError, which keeps a failed read apart from a
    // malformed archive.
    EXPECT_THROW(
        ZipDirectory::Read([](uint64_t, std::span<uint8_t>) { return false; }, archive.size()),
        IOError);
}

// Readers differ on which of two entries of one name is the real one, so an archive that has two
// is refused.
TEST(ZipDirectory, RefusesANameGivenTwice) {
    ZipWriter writer;
    writer.AddText("one", "first", ZipCompression::Stored);
    writer.AddText("two", "second", ZipCompression::Stored);
    std::vector<uint8_t> archive = writer.Finish();
    // Each name stands in the local header and again in the central directory, so the loop goes on
    // to the end to keep the two in agreement.
    for (auto at = archive.begin();
         (at = std::search(at, archive.end(), "two", "two" + 3)) != archive.end();) {
        // Both names are three bytes long, so no length or offset changes, and the checksums cover
        // the contents only. The repeated name is then the one thing left to refuse. The returned
        // iterator resumes the search after the copy.
        at = std::copy_n("one", 3, at);
    }
    EXPECT_THROW(ZipDirectory::Read(ReaderOf(archive), archive.size()), FormatError);
    EXPECT_THROW(ZipArchive::FromBytes(archive), FormatError);
}

/// Opens and reads everything, whole and through the directory alone; true when it all worked,
/// false on a clean error.
bool OpenAndReadAll(const std::vector<uint8_t>& bytes) {
    // Only Error counts as a refusal; another kind of exception would escape and fail the test. An
    // Error from the directory does not end the function, so the whole archive is tried in either
    // case and gives the result.
    try {
        ZipDirectory directory = ZipDirectory::Read(ReaderOf(bytes), bytes.size());
        for (const ZipEntry& entry : directory.Entries()) {
            EXPECT_LE(directory.DataOffset(entry) + entry.compressedSize, bytes.size());
        }
    } catch (const Error&) {
    }
    try {
        ZipArchive archive = ZipArchive::FromBytes(bytes);
        for (const ZipEntry& entry : archive.Entries()) {
            // The cap of 1 MiB means that a damaged size field is refused instead of being
            // unpacked without limit.
            std::vector<uint8_t> content = archive.Read(entry, 1 << 20);
            EXPECT_EQ(content.size(), entry.size);
            EXPECT_LE(entry.dataOffset + entry.compressedSize, archive.Bytes().size());
        }
        return true;
    } catch (const Error&) {
        return false;
    }
}

// Every single-byte change and every truncation of a small archive either reads or fails with
// an error; none crashes, reads out of bounds or allocates without limit, whether the archive is
// opened whole or its directory is read at positions.
TEST(ZipArchive, HostileArchivesGiveErrorsNotCrashes) {
    for (std::vector<uint8_t> archive : {Sample(), Zip64Archive("w", "wide entry")}) {
        ASSERT_TRUE(OpenAndReadAll(archive));
        int refused = 0;
        for (size_t at = 0; at < archive.size(); ++at) {
            // Flips the lowest bit, the highest bit and then all bits, so the byte differs from
            // the original each time.
            for (uint8_t flip : {0x01, 0x80, 0xFF}) {
                std::vector<uint8_t> changed = archive;
                changed[at] ^= flip;
                refused += !OpenAndReadAll(changed);
            }
            // Keeps the first `at` bytes, from none at all up to all but the last.
            refused += !OpenAndReadAll({archive.begin(), archive.begin() + at});
        }
        // Each position gives four attempts, three flips and a cut, so more than a quarter of them
        // must be refused. Not all can be: a flipped bit in a timestamp, for example, need not
        // make an archive unreadable.
        EXPECT_GT(refused, static_cast<int>(archive.size()));
    }
    for (std::string_view junk : {"", "PK", "PK\x05\x06", "not a zip archive at all"}) {
        EXPECT_FALSE(OpenAndReadAll(Bytes(junk))) << junk;
    }
}

TEST(ZipEntry, SafeNamesStayInsideTheirFolder) {
    struct Row {
        const char* name;
        bool safe;
    };
    // A part that is exactly ".." is refused wherever it stands, even in "sub/..", while dots
    // within a longer name are allowed. Backslashes and drive colons are refused because they have
    // a meaning in Windows paths.
    for (const Row& row : std::vector<Row>{
             {"a.json", true},
             {"sub/folder/a.json", true},
             {"dots..in..name", true},
             {"folder/", true},
             {"../escape", false},
             {"sub/../../escape", false},
             {"sub/..", false},
             {"/absolute", false},
             {"back\\slash", false},
             {"C:drive", false},
             {"", false},
         }) {
        ZipEntry entry;
        entry.name = row.name;
        EXPECT_EQ(entry.HasSafeName(), row.safe) << row.name;
    }
    ZipEntry withNul;
    // The length is given because a plain C string would end at the NUL and leave just "a".
    withNul.name = std::string("a\0b", 3);
    EXPECT_FALSE(withNul.HasSafeName());
}

} // namespace
} // namespace Vantor
