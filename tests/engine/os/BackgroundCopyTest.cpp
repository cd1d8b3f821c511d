/*
 * Exercises BackgroundCopy with real files in a folder named after the running test. Start takes a
 * source stream, a length, an optional target, an optional digest and a buffer, and the tests then
 * follow the copy through isDone, copied, Cancel and RethrowFailure. Results are read only once
 * the copy has ended, because until then the streams and the buffer are still in its use. Expected
 * contents come from the string that Written returns, not from the source file.
 */
#include "engine/os/BackgroundCopy.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

#include "engine/core/Error.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "engine/os/FileStream.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

class BackgroundCopyTest : public testing::Test {
protected:
    // The folder is emptied first, because leftovers of an earlier run would falsify results: the
    // cancel test opens its target for appending and expects its length to equal the bytes copied.
    void SetUp() override {
        folder = fs::path(std::getenv("VANTOR_TEST_DIR")) /
                 testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    std::string At(std::string_view name) const { return (folder / name).string(); }

    /// A file of `size` bytes that differ from place to place.
    std::string Written(std::string_view name, size_t size) {
        std::string bytes(size, '\0');
        uint32_t state = 3;
        // The top byte of the state is used because the low bits of such a generator repeat after
        // short periods. The fixed start value gives the same bytes in every run, and a block
        // taken from the wrong place does not compare equal.
        for (char& byte : bytes) {
            state = state * 1103515245u + 12345u;
            byte = static_cast<char>(state >> 24);
        }
        std::ofstream(At(name), std::ios::binary) << bytes;
        return bytes;
    }

    // Polls about once a millisecond, so a copy that never ends fails the test after some ten
    // seconds or more instead of hanging it.
    static void WaitFor(BackgroundCopy& copy) {
        for (int i = 0; i < 10000 && !copy.isDone(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(copy.isDone());
    }

    fs::path folder;
};

TEST_F(BackgroundCopyTest, CopiesAndDigestsWhatItIsGivenFromTheSourcesPosition) {
    struct Case {
        const char* name;
        uint64_t from;   ///< Where the source stream stands.
        uint64_t length; ///< Asked for.
        bool copy, digest;
        uint64_t expected; ///< Bytes taken.
    };
    // With the 65,536 byte buffer used below, four full blocks make 262,144 bytes and leave a last
    // piece of 37,856.
    constexpr uint64_t size = 300'000; // Not a whole number of blocks.
    // The expected count is the smaller of the length asked for and what lies behind the start.
    // From 70,001 to the end that is 229,999 bytes; 100,000 bytes end 34,464 bytes into the second
    // block.
    const Case cases[] = {
        {"the rest, copied and digested", 0, BackgroundCopy::Rest, true, true, size},
        {"from a place, to the end", 70'001, BackgroundCopy::Rest, true, true, size - 70'001},
        {"a length that ends inside a block", 5, 100'000, true, true, 100'000},
        {"more than the source holds", 0, size * 2, true, true, size},
        {"digested only", 1'000, BackgroundCopy::Rest, false, true, size - 1'000},
        {"copied only", 0, 65'536, true, false, 65'536},
    };
    std::string source = Written("source", size);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The target starts with this text in each row, which shows that a copy appends after it
        // and that a row without a copy leaves the file untouched.
        std::string before = "kept:";
        std::ofstream(At("target"), std::ios::binary | std::ios::trunc) << before;
        auto from = std::make_shared<FileStream>(At("source"), FileStream::Mode::Read);
        // Start is given no offset, so the position of the stream alone decides where the copy
        // begins.
        from->Seek(row.from);
        auto to = row.copy ? std::make_shared<FileStream>(At("target"), FileStream::Mode::Append)
                           : nullptr;
        // A null target or digest switches off that half of the work.
        auto digest = row.digest ? std::make_shared<Sha256Stream>() : nullptr;
        auto copy =
            BackgroundCopy::Start(from, row.length, to, digest, std::vector<uint8_t>(64 * 1024));
        WaitFor(*copy);
        EXPECT_NO_THROW(copy->RethrowFailure());
        EXPECT_EQ(copy->copied(), row.expected);
        // The buffer handed to Start comes back at its full size, even when the last block filled
        // only part of it.
        EXPECT_EQ(copy->TakeBuffer().size(), 64u * 1024);
        std::string_view taken =
            std::string_view(source).substr(row.from, static_cast<size_t>(row.expected));
        // Closed before the file is read back by name, so that nothing the stream may still hold
        // is missing from the comparison.
        if (to) {
            to->Close();
        }
        EXPECT_EQ(File::ReadAllText(At("target")), row.copy ? before + std::string(taken) : before);
        if (digest) {
            EXPECT_EQ(Digest::Hex(digest->Final()), Digest::Hex(Digest::Sha256(taken)));
        }
    }
}

TEST_F(BackgroundCopyTest, ACancelledCopyEndsOnABlockAndLetsGoBeforeCancelReturns) {
    constexpr size_t block = 4096;
    // 16 MiB make 4,096 blocks of 4 KiB. The source has to be this large for the first copy to be
    // still running when the second has been cancelled.
    std::string source = Written("source", 16u * 1024 * 1024);
    auto to = std::make_shared<FileStream>(At("target"), FileStream::Mode::Append);
    auto first =
        BackgroundCopy::Start(std::make_shared<FileStream>(At("source"), FileStream::Mode::Read),
                              BackgroundCopy::Rest, to, nullptr, std::vector<uint8_t>(block));
    // Waits behind the first one (16 MiB in 4 KiB blocks), and is cancelled before the worker
    // reaches it: it leaves at once.
    auto second =
        BackgroundCopy::Start(std::make_shared<FileStream>(At("source"), FileStream::Mode::Read),
                              BackgroundCopy::Rest, to, nullptr, std::vector<uint8_t>(block));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    second->Cancel();
    // There is no WaitFor here: Cancel itself must not return before the copy is done.
    ASSERT_TRUE(second->isDone());
    EXPECT_EQ(second->copied(), 0u);
    EXPECT_FALSE(first->isDone());
    first->Cancel();
    ASSERT_TRUE(first->isDone());
    EXPECT_LT(first->copied(), source.size());
    // Nothing writes to the file any more: what it holds is whole blocks, in order.
    uint64_t copied = first->copied() + second->copied();
    EXPECT_EQ(copied % block, 0u);
    EXPECT_EQ(to->Length(), copied);
    to->Close();
    std::string target = File::ReadAllText(At("target"));
    EXPECT_EQ(target, source.substr(0, first->copied()) + source.substr(0, second->copied()));
}

TEST_F(BackgroundCopyTest, AFailedWriteIsRethrownToTheOneWhoLooksIn) {
    Written("source", 10'000);
    // Creates an empty file, so that the stream below has something to open for reading.
    Written("target", 0);
    // Open for reading only: every write fails.
    auto to = std::make_shared<FileStream>(At("target"), FileStream::Mode::Read);
    auto copy =
        BackgroundCopy::Start(std::make_shared<FileStream>(At("source"), FileStream::Mode::Read),
                              BackgroundCopy::Rest, to, nullptr, std::vector<uint8_t>(4096));
    WaitFor(*copy);
    // The write fails out of the caller's sight. The error is kept in the copy, and isDone still
    // becomes true, so a caller has to ask for the failure.
    EXPECT_THROW(copy->RethrowFailure(), IOError);
    // A block counts only once it is written; having been read from the source is not enough.
    EXPECT_EQ(copy->copied(), 0u);
    // A call with neither source, target nor digest is refused by Start itself, so the caller gets
    // the error at once and no copy to wait for.
    EXPECT_THROW(BackgroundCopy::Start(nullptr, 1, nullptr, nullptr, std::vector<uint8_t>(1)),
                 ArgumentError);
}

} // namespace
} // namespace Vantor
