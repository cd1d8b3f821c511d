/*
 * Checks how PhysFS mounts packages, byte ranges and folders, and how its file stream reads from
 * them. PhysFS keeps its state in statics, so the fixture initialises it before a test and
 * deinitialises it afterwards, which keeps mounts from leaking into the next test. Tests write
 * real archives into a folder named by the environment, mount them, and ask GetDirectFile where an
 * entry lies. Reading that range back with an ordinary file stream proves that the reported file,
 * offset and length are right. The stream tests start from one mounted package whose stored entry
 * is ten digits long.
 */
#include "content/vfs/PhysFS.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/os/ZipArchive.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

void WriteFile(const fs::path& path, std::span<const uint8_t> bytes) {
    // An output stream doesn't create folders, so the missing ones are made first.
    fs::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before a caller mounts it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Goes around PhysFS on purpose. The result always has the asked length: after a short read the
// tail stays zero, and the comparison with the expected text fails.
std::string ReadRange(const std::string& path, uint64_t offset, uint64_t length) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::string bytes(length, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(length));
    return bytes;
}

/// A package holding a stored and a compressed entry.
std::vector<uint8_t> Package(std::string_view stored, std::string_view compressed = "squeezed") {
    ZipWriter zip;
    // Stored bytes lie in the archive as they are, which is what lets a test find them by offset
    // and length.
    zip.AddText("bundles/a.bundle", stored, ZipCompression::Stored);
    // The run of 4096 equal letters gives the compressor something to shrink; the direct access
    // test relies on this entry not being stored.
    zip.AddText("bundles/z.bundle", std::string(4096, 'z') + std::string(compressed));
    return zip.Finish();
}

class PhysFSTest : public testing::Test {
protected:
    void SetUp() override {
        // VANTOR_TEST_DIR must be set, since a path can't be built from a null pointer. Tests
        // reuse names such as main.pkg; WriteFile replaces what an earlier one left.
        folder = fs::path(std::getenv("VANTOR_TEST_DIR"));
        ASSERT_TRUE(PhysFS::Initialize());
    }
    void TearDown() override { PhysFS::Deinitialize(); }

    fs::path folder;
};

TEST_F(PhysFSTest, BeforeInitialisationEveryCallGivesItsEmptyResult) {
    // Undoes the fixture's initialisation. TearDown then deinitialises a second time, so that call
    // has to be harmless when repeated.
    PhysFS::Deinitialize();
    std::string real = "x";
    // The outputs start with values other than empty and zero, which shows that a failed lookup
    // resets them rather than leaving them alone.
    uint64_t offset = 9, length = 9;
    EXPECT_EQ(PhysFS::GetDirectFile("a", real, offset, length),
              static_cast<int32_t>(PhysFSFileState::NotExists));
    EXPECT_EQ(real, "");
    EXPECT_EQ(offset, 0u);
    EXPECT_EQ(length, 0u);
    EXPECT_FALSE(PhysFS::AddToSearchPath(folder.string(), false));
    EXPECT_FALSE(PhysFS::RemoveFromSearchPath(folder.string()));
    EXPECT_FALSE(PhysFS::Exists("a"));
    EXPECT_FALSE(PhysFS::GetSearchPath().has_value());
    EXPECT_FALSE(PhysFS::EnumerateFiles("").has_value());
    EXPECT_FALSE(PhysFS::GetRealDir("a").has_value());
}

TEST_F(PhysFSTest, StoredEntriesOpenInPlaceAndCompressedOnesDoNot) {
    std::string package = (folder / "main.pkg").string();
    WriteFile(package, Package("stored bytes"));
    // Offset 0 and length 0 mount the whole file, and the last argument is the mount's alias.
    ASSERT_TRUE(PhysFS::AddToSearchPath(package, false, 0, 0, "main"));

    std::string real;
    uint64_t offset = 0, length = 0;
    ASSERT_EQ(PhysFS::GetDirectFile("bundles/a.bundle", real, offset, length),
              static_cast<int32_t>(PhysFSFileState::DirectAccess));
    EXPECT_EQ(real, package);
    EXPECT_EQ(ReadRange(real, offset, length), "stored bytes");
    EXPECT_EQ(PhysFS::GetDirectFile("bundles/z.bundle", real, offset, length),
              static_cast<int32_t>(PhysFSFileState::Compressed));
    // The first lookup had filled this with the package's path, so an empty string proves that a
    // compressed entry clears it.
    EXPECT_EQ(real, "");
    EXPECT_EQ(PhysFS::GetDirectFile("bundles/none", real, offset, length),
              static_cast<int32_t>(PhysFSFileState::NotExists));
    // A folder inside the package is no file, so it gets the same answer as a missing name.
    EXPECT_EQ(PhysFS::GetDirectFile("bundles", real, offset, length),
              static_cast<int32_t>(PhysFSFileState::NotExists));
    EXPECT_EQ(PhysFS::GetRealDir("bundles/a.bundle"), package);
}

TEST_F(PhysFSTest, APackageInsideAnotherFileMountsByItsRange) {
    std::vector<uint8_t> inner = Package("inner bytes");
    ZipWriter outer;
    outer.AddText("classes.dex", "not content", ZipCompression::Stored);
    // The inner package must be stored: compressed, its bytes would not form an archive at any
    // range of the outer file.
    outer.Add("assets/pack.pkg", inner, ZipCompression::Stored);
    std::string apk = (folder / "split.apk").string();
    WriteFile(apk, outer.Finish());

    uint64_t offset = 0, length = 0;
    ASSERT_TRUE(PhysFS::ZipFileOffsetLength(apk, "assets/pack.pkg", offset, length));
    EXPECT_EQ(length, inner.size());
    // Unlike GetDirectFile, a failed search here leaves its outputs as they were.
    uint64_t untouched = 7;
    EXPECT_FALSE(PhysFS::ZipFileOffsetLength(apk, "assets/none.pkg", untouched, untouched));
    EXPECT_EQ(untouched, 7u);

    ASSERT_TRUE(PhysFS::AddToSearchPath(apk, false, offset, length, "assets/pack.pkg"));
    std::string real;
    uint64_t at = 0, size = 0;
    // The 0 is the number of DirectAccess.
    ASSERT_EQ(PhysFS::GetDirectFile("bundles/a.bundle", real, at, size), 0);
    EXPECT_EQ(real, apk);
    // The offset counts from the start of the outer file, not from the start of the mounted range,
    // so a reader can seek with it directly.
    EXPECT_EQ(ReadRange(apk, at, size), "inner bytes");
    // Entries of the outer archive stay hidden, because just the inner range was mounted.
    EXPECT_FALSE(PhysFS::Exists("classes.dex"));

    // Removal needs both the path and the alias to match; the right path under another alias
    // removes nothing.
    EXPECT_FALSE(PhysFS::RemoveFromSearchPath(apk, "another alias"));
    EXPECT_TRUE(PhysFS::RemoveFromSearchPath(apk, "assets/pack.pkg"));
    EXPECT_FALSE(PhysFS::Exists("bundles/a.bundle"));
}

TEST_F(PhysFSTest, ALaterMountHidesTheSameNameInAnEarlierOne) {
    std::string first = (folder / "first.pkg").string();
    std::string second = (folder / "second.pkg").string();
    WriteFile(first, Package("first"));
    WriteFile(second, Package("second"));
    ASSERT_TRUE(PhysFS::AddToSearchPath(first, false));
    ASSERT_TRUE(PhysFS::AddToSearchPath(second, false));

    std::string real;
    uint64_t offset = 0, length = 0;
    ASSERT_EQ(PhysFS::GetDirectFile("bundles/a.bundle", real, offset, length), 0);
    EXPECT_EQ(ReadRange(real, offset, length), "second");
    // With false as the second argument a mount goes to the front of the search path, so the
    // newest comes first and wins the lookup.
    EXPECT_THAT(*PhysFS::GetSearchPath(), ElementsAre(second, first));
}

TEST_F(PhysFSTest, ALongRealPathGrowsTheSharedBuffer) {
    fs::path deep = folder;
    // Twelve folders of 30 letters add 12 * 31 = 372 characters with their separators, which
    // passes 256 wherever the test folder lies.
    for (int i = 0; i < 12; ++i) {
        deep /= std::string(30, static_cast<char>('a' + i));
    }
    std::string package = (deep / "main.pkg").string();
    ASSERT_GT(package.size() + 1, 256u);
    WriteFile(package, Package("deep"));
    ASSERT_TRUE(PhysFS::AddToSearchPath(package, false));

    std::string real;
    uint64_t offset = 0;
    ASSERT_EQ(PhysFS::GetDirectFile("bundles/a.bundle", real, offset), 0);
    EXPECT_EQ(real, package);
    // The buffer ends up at exactly the path's length plus one for the terminator, with no spare
    // room.
    EXPECT_EQ(PhysFS::realBytes.size(), package.size() + 1);
}

TEST_F(PhysFSTest, AFolderMountGivesItsLooseFilesThemselves) {
    fs::path loose = folder / "loose";
    WriteFile(loose / "assets" / "ui" / "bg.bundle", Bytes("loose"));
    ASSERT_TRUE(PhysFS::AddToSearchPath(loose.string(), false, 0, 0, "debug"));
    std::string real;
    // The offset starts at 9 to show that it is set to 0: a loose file is its own container, so
    // its range is the whole file, here 5 bytes.
    uint64_t offset = 9, length = 0;
    ASSERT_EQ(PhysFS::GetDirectFile("assets/ui/bg.bundle", real, offset, length), 0);
    EXPECT_EQ(real, (loose / "assets/ui/bg.bundle").string());
    EXPECT_EQ(offset, 0u);
    EXPECT_EQ(length, 5u);
    EXPECT_TRUE(PhysFS::IsDirectory("assets/ui"));
}

TEST_F(PhysFSTest, NamesComeBackAsUtf8) {
    ZipWriter zip;
    zip.AddText("文字/größe.txt", "text", ZipCompression::Stored);
    std::string package = (folder / "names.pkg").string();
    WriteFile(package, zip.Finish());
    ASSERT_TRUE(PhysFS::AddToSearchPath(package, false));
    // Listing gives direct children by their bare names, so the root shows just the folder and the
    // folder shows just the file.
    EXPECT_THAT(*PhysFS::EnumerateFiles(""), ElementsAre("文字"));
    EXPECT_THAT(*PhysFS::EnumerateFiles("文字"), ElementsAre("größe.txt"));
}

TEST_F(PhysFSTest, BrokenPackagesAndRangesAreRefused) {
    std::string junk = (folder / "junk.pkg").string();
    WriteFile(junk, Bytes("this is no archive at all, only text"));
    EXPECT_FALSE(PhysFS::AddToSearchPath(junk, false));
    EXPECT_FALSE(PhysFS::AddToSearchPath((folder / "missing.pkg").string(), false));
    std::string package = (folder / "main.pkg").string();
    WriteFile(package, Package("x"));
    // A range of 1 GiB from byte 10 runs far past the end of this small package.
    EXPECT_FALSE(PhysFS::AddToSearchPath(package, false, 10, 1u << 30));
    // The failed mounts leave nothing behind in the search path.
    EXPECT_THAT(*PhysFS::GetSearchPath(), testing::IsEmpty());
}

class PhysFSFileStreamTest : public PhysFSTest {
protected:
    void SetUp() override {
        PhysFSTest::SetUp();
        std::string package = (folder / "main.pkg").string();
        // The digits make a read show its position: the byte at position 8 is "8".
        WriteFile(package, Package("0123456789"));
        ASSERT_TRUE(PhysFS::AddToSearchPath(package, false));
    }
};

TEST_F(PhysFSFileStreamTest, ReadsSeeksFromTheStartAndEndsWithZero) {
    PhysFSFileStream stream("bundles/a.bundle", PhysFSFileMode::Read);
    EXPECT_EQ(stream.Length(), 10);
    // The stream says it can write even when it was opened for reading.
    EXPECT_TRUE(stream.CanWrite());
    std::vector<uint8_t> buffer(8, '.');
    // Offset 2 and count 4 refer to the buffer: bytes 2 to 5 are filled and the dots around them
    // stay.
    EXPECT_EQ(stream.Read(buffer, 2, 4), 4);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "..0123..");
    stream.SetPosition(8);
    EXPECT_EQ(stream.Position(), 8);
    // Two of the ten bytes are left after position 8, so a request for 8 returns 2; at the end a
    // read returns 0 and doesn't throw.
    EXPECT_EQ(stream.Read(buffer, 0, 8), 2);
    EXPECT_EQ(stream.Read(buffer, 0, 8), 0);
    EXPECT_THAT([&] { stream.Seek(1, SeekOrigin::Current); },
                testing::ThrowsMessage<PhysFSException>(
                    HasSubstr("Only seek origin of \"Begin\" is supported")));
    EXPECT_THROW(stream.Seek(0, SeekOrigin::End), PhysFSException);
    EXPECT_THAT([&] { stream.SetLength(3); },
                testing::ThrowsMessage<NotSupportedError>(
                    HasSubstr("SetLength method not supported in PhysFSFileStream objects.")));
    stream.Close();
    EXPECT_TRUE(stream.Closed());
}

TEST_F(PhysFSFileStreamTest, RangesOutsideTheBufferAreRefusedBeforeReading) {
    PhysFSFileStream stream("bundles/a.bundle", PhysFSFileMode::Read);
    std::vector<uint8_t> buffer(4);
    struct Case {
        int64_t offset;
        int64_t count;
    };
    // For a buffer of 4: {0, 5} is too long, {3, 2} would end at 5, and {5, 0} starts past the end
    // even though it copies nothing. The last pair would overflow if the check added offset and
    // count.
    for (Case bad : {Case{0, 5}, Case{3, 2}, Case{5, 0}, Case{-1, 1}, Case{0, -1},
                     Case{INT64_MAX, INT64_MAX}}) {
        EXPECT_THROW(stream.Read(buffer, bad.offset, bad.count), ArgumentError)
            << bad.offset << "," << bad.count;
        EXPECT_THROW(stream.Write(buffer, bad.offset, bad.count), ArgumentError);
    }
    // The refused calls didn't move the position. An offset equal to the buffer's size is still
    // valid for a count of 0.
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_EQ(stream.Read(buffer, 4, 0), 0);
}

TEST_F(PhysFSFileStreamTest, AMissingFileAndABadModeThrow) {
    EXPECT_THROW(PhysFSFileStream("bundles/none", PhysFSFileMode::Read), PhysFSException);
    // This entry exists, so the exception can come only from the mode.
    EXPECT_THAT([] { PhysFSFileStream("bundles/a.bundle", static_cast<PhysFSFileMode>(7)); },
                testing::ThrowsMessage<PhysFSException>(HasSubstr("Invalid FileMode specified")));
}

} // namespace
} // namespace Vantor
