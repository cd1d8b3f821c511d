#include "content/update/SegmentedDownloader.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "UpdateFixture.h"
#include "content/update/FileLength.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "engine/scene/GameObject.h"
#include "shell/config/ContentSignature.h"

namespace Vantor::UpdateTests {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Error = SegmentedDownloader::ErrorType;

constexpr int64_t kMiB = 1024 * 1024;

struct RecordingDownloadListener final : SegmentedDownloader::IListener {
    void OnDownloadStart(const std::string& fileName) override { starts.push_back(fileName); }
    void OnDownloadFinish(const std::string& fileName, int64_t size) override {
        finishes.push_back(Format("{}:{}", fileName, size));
    }
    void OnDownloadError(const std::string&, Error type, int64_t,
                         const std::string& error) override {
        errors.push_back(type);
        texts.push_back(error);
    }
    void OnDownloadProgress(const std::string&, float progress, int64_t, int64_t,
                            int64_t) override {
        lastProgress = progress;
    }
    std::vector<std::string> starts, finishes, texts;
    std::vector<Error> errors;
    float lastProgress = 0;
};

class SegmentedDownloaderTest : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        // These count the requests a download makes: none may be dropped as slow.
        keepToRealTimeWhileRequestsOut = true;
        output = (root / "packages" / "big.pkg").string();
        object = GameObject::Create("downloader");
        downloader = object->AddComponent<SegmentedDownloader>();
    }

    /// A file of `size` bytes on three mirrors, and its segment checksums.
    void PublishOnMirrors(int64_t size, unsigned seed = 1) {
        content = SeededBytes(static_cast<size_t>(size), seed);
        crcs.clear();
        for (int64_t at = 0; at < size; at += SegmentedDownloader::SEGMENT_SIZE) {
            crcs.push_back(Crc(std::string_view(content).substr(
                static_cast<size_t>(at), SegmentedDownloader::SEGMENT_SIZE)));
        }
        urls.clear();
        for (int mirror = 0; mirror < 3; ++mirror) {
            Publish(Format("m{}/big.pkg", mirror), content);
            urls.push_back(server->HttpUrl(Format("/m{}/big.pkg?v=3", mirror)));
        }
    }

    bool Start(uint32_t tasks = 10) {
        return downloader->StartDownload(urls, crcs, static_cast<int64_t>(content.size()), output,
                                         &listener, tasks);
    }

    std::string Output() const { return File::ReadAllText(output); }

    Ref<GameObject> object;
    SegmentedDownloader* downloader = nullptr;
    RecordingDownloadListener listener;
    std::string content;
    std::vector<uint32_t> crcs;
    std::vector<std::string> urls;
    std::string output;
};

TEST_F(SegmentedDownloaderTest, FetchesSegmentsFromEveryMirrorAndCombinesThem) {
    PublishOnMirrors(20 * kMiB);
    ASSERT_EQ(crcs.size(), 3u); // 8, 8 and 4 MiB.
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return downloader->isDone(); }));
    EXPECT_EQ(Output(), content);
    EXPECT_THAT(listener.starts, testing::ElementsAre("big.pkg"));
    EXPECT_THAT(listener.finishes, testing::ElementsAre("big.pkg:20971520"));
    EXPECT_TRUE(listener.errors.empty());
    EXPECT_FLOAT_EQ(listener.lastProgress, 1.0f);
    EXPECT_FALSE(fs::exists(output + ".seg"));
    // The first three segment tasks start on mirrors 0, 1 and 2 in turn, each with its range.
    std::vector<std::string> asked;
    for (const ServerRequest& request : server->Requests()) {
        asked.push_back(request.path + " " + request.Header("Range").value_or(""));
    }
    EXPECT_THAT(asked, Contains("/m0/big.pkg bytes=0-8388607"));
    EXPECT_THAT(asked, Contains("/m1/big.pkg bytes=8388608-16777215"));
    EXPECT_THAT(asked, Contains("/m2/big.pkg bytes=16777216-20971519"));
}

TEST_F(SegmentedDownloaderTest, RefusesArgumentsThatCannotWork) {
    PublishOnMirrors(20 * kMiB);
    auto three = crcs;
    for (size_t count : {size_t(2), size_t(4), size_t(0)}) {
        crcs = three;
        crcs.resize(count, 1);
        EXPECT_FALSE(Start()) << count;
        EXPECT_TRUE(downloader->isDone());
    }
    crcs = three;
    EXPECT_FALSE(Start(0));
    EXPECT_FALSE(downloader->StartDownload({}, crcs, 20 * kMiB, output, &listener, 10));
    EXPECT_FALSE(downloader->StartDownload(urls, crcs, 20 * kMiB, output, nullptr, 10));
    EXPECT_FALSE(downloader->StartDownload(urls, crcs, 20 * kMiB, "", &listener, 10));
    EXPECT_TRUE(listener.starts.empty());
}

TEST_F(SegmentedDownloaderTest, ResumesFromTheFilesOnDiskAfterAStop) {
    PublishOnMirrors(20 * kMiB);
    // Slowly, so that the stop comes in the middle.
    server->AddFault("", ServerFault::Stall(200, 3 * kMiB).Times(3));
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return SegmentedDownloader::GetDownloadedSize(output) > 0; }));
    downloader->StopDownload();
    int64_t kept = SegmentedDownloader::GetDownloadedSize(output);
    EXPECT_GT(kept, 0);
    EXPECT_FALSE(fs::exists(output));
    server->ClearFaults();

    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return downloader->isDone(); }));
    EXPECT_EQ(Output(), content);
    EXPECT_EQ(SegmentedDownloader::GetDownloadedSize(output), 20 * kMiB);

    // Finished: the next start ends at once, without a request.
    size_t requests = server->Requests().size();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return downloader->isDone(); }, 3));
    EXPECT_EQ(server->Requests().size(), requests);
    EXPECT_EQ(listener.finishes.size(), 2u);
}

TEST_F(SegmentedDownloaderTest, RefetchesASegmentThatFailsItsChecksum) {
    PublishOnMirrors(12 * kMiB);
    server->AddFault("", ServerFault::Corrupt(1000).Times(1));
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return downloader->isDone(); }));
    EXPECT_EQ(Output(), content);
    EXPECT_THAT(listener.errors, Contains(Error::SegmentCRCError));
}

TEST_F(SegmentedDownloaderTest, AServerThatIgnoresRangesIsAnErrorEveryTime) {
    PublishOnMirrors(12 * kMiB);
    server->AddFault("", ServerFault::IgnoreRange());
    ASSERT_TRUE(Start());
    // Both segments' answers are refused, each for its own range.
    auto refused = [&](const char* range) {
        return std::any_of(
            listener.texts.begin(), listener.texts.end(),
            [&](const std::string& text) { return text.find(range) != std::string::npos; });
    };
    const char* ranges[] = {"ExpectedRange:bytes 0-8388607/12582912",
                            "ExpectedRange:bytes 8388608-12582911/12582912"};
    ASSERT_TRUE(StepUntil([&] { return refused(ranges[0]) && refused(ranges[1]); }));
    EXPECT_FALSE(downloader->isDone());
    EXPECT_THAT(listener.errors, Contains(Error::ContentRangeError));
    EXPECT_FALSE(fs::exists(output));
}

// A package republished under the same name: what lies on disk from the old one is checked
// against today's checksums, so the file is never put together from both.
TEST_F(SegmentedDownloaderTest, ReusesOnlyWhatMatchesTodaysChecksums) {
    PublishOnMirrors(20 * kMiB, 1);
    std::string old = content;
    fs::create_directories(output + ".seg");
    std::ofstream(output + ".seg/combine", std::ios::binary)
        << old.substr(0, 10 * kMiB); // Segment 0 and part of segment 1.
    std::ofstream(output + ".seg/2", std::ios::binary) << old.substr(16 * kMiB);

    PublishOnMirrors(20 * kMiB, 2);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return downloader->isDone(); }));
    EXPECT_EQ(Output(), content);

    // With a complete "combine" of today's bytes, it is put in place without a request.
    fs::remove(output);
    fs::create_directories(output + ".seg");
    std::ofstream(output + ".seg/combine", std::ios::binary) << content;
    size_t requests = server->Requests().size();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return downloader->isDone(); }, 10));
    EXPECT_EQ(Output(), content);
    EXPECT_EQ(server->Requests().size(), requests);
}

TEST_F(SegmentedDownloaderTest, ReportsFailedRequestsAndRetries) {
    PublishOnMirrors(4 * kMiB);
    server->AddFault("", ServerFault::ErrorPage(503).Times(2));
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return downloader->isDone(); }));
    EXPECT_EQ(Output(), content);
    EXPECT_THAT(listener.errors, Contains(Error::WebRequestError));
    EXPECT_THAT(listener.texts, Contains(HasSubstr("code:503")));
}

// Bytes that keep failing are asked for again after 1, 2, 4 and 8 seconds, and then no more: the
// download gives up with its error instead of fetching the same bytes for ever.
TEST_F(SegmentedDownloaderTest, GivesUpOnBytesThatKeepFailing) {
    struct Case {
        const char* name;
        ServerFault fault;
        Error last;
    };
    const Case cases[] = {
        {"damaged segment", ServerFault::Corrupt(1000), Error::SegmentCRCError},
        {"empty 200", ServerFault::EmptyOk(), Error::WebRequestError},
        {"empty 206", ServerFault::Short(0), Error::WebRequestError},
        {"error page", ServerFault::ErrorPage(503), Error::WebRequestError},
    };
    PublishOnMirrors(12 * kMiB);
    urls.resize(1);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        faults->Clear();
        faults->OnRange("/m0/big.pkg", 8 * kMiB, row.fault); // The second segment only.
        listener = {};
        fs::remove_all(output + ".seg");
        size_t before = faults->Count("/m0/big.pkg");
        ASSERT_TRUE(Start());
        double startedAt = clock.Now();
        ASSERT_TRUE(StepUntil([&] { return downloader->failed(); }));
        EXPECT_FALSE(downloader->isDone());
        EXPECT_EQ(listener.errors.back(), row.last);
        // One request for the first segment, five for the second.
        EXPECT_EQ(faults->Count("/m0/big.pkg") - before, 6u);
        EXPECT_GE(clock.Now() - startedAt, 15.0);
        for (int i = 0; i < 3000; ++i) {
            Step();
        }
        EXPECT_EQ(faults->Count("/m0/big.pkg") - before, 6u) << "nothing after giving up";
    }
    // Mended, the same download starts again and finishes.
    faults->Clear();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return downloader->isDone(); }));
    EXPECT_EQ(Output(), content);
}

// Segments that each match their checksums but make a whole file other than the one that was
// signed are the same bytes failing too: fetched anew on the same waits, then given up on.
TEST_F(SegmentedDownloaderTest, GivesUpOnAWholeFileThatKeepsFailingItsSignedDigest) {
    ContentSignature::Configure(Digest::NewSigningKey().publicKeyPem, false);
    struct Case {
        const char* name;
        int64_t size;
        size_t requestsPerTry;
    };
    const Case cases[] = {{"one segment", 1 * kMiB, 1}, {"combined segments", 12 * kMiB, 2}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        PublishOnMirrors(row.size);
        urls.resize(1);
        listener = {};
        downloader->SetSha256(Digest::Hex(Digest::Sha256(std::string_view("what was signed"))));
        size_t before = faults->Count("/m0/big.pkg");
        ASSERT_TRUE(Start());
        double startedAt = clock.Now();
        ASSERT_TRUE(StepUntil([&] { return downloader->failed(); }));
        EXPECT_FALSE(downloader->isDone());
        EXPECT_GE(clock.Now() - startedAt, 15.0);
        EXPECT_EQ(faults->Count("/m0/big.pkg") - before, 5 * row.requestsPerTry);
        ASSERT_EQ(listener.texts.size(), 5u);
        for (size_t i = 0; i < listener.texts.size(); ++i) {
            EXPECT_EQ(listener.errors[i], Error::SegmentCRCError);
            EXPECT_EQ(listener.texts[i],
                      "big.pkg: refused, its SHA-256 is not the one that the signed list gives");
        }
        for (int i = 0; i < 3000; ++i) {
            Step();
        }
        EXPECT_EQ(faults->Count("/m0/big.pkg") - before, 5 * row.requestsPerTry)
            << "nothing after giving up";
        EXPECT_FALSE(File::Exists(output));
    }
    // With the digest of what is published, the same download finishes.
    downloader->SetSha256(Digest::Hex(Digest::Sha256(std::string_view(content))));
    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return downloader->isDone(); }));
    EXPECT_EQ(Output(), content);
}

// Under a time slice the requests in flight share the current limit between them: together they
// take no more than it, from the first frame to the first adjustment as well.
TEST_F(SegmentedDownloaderTest, RequestsInFlightTogetherKeepToTheRateLimit) {
    PublishOnMirrors(24 * kMiB);
    urls.resize(1);
    downloader->SetTargetTimeSlice(4);
    constexpr double kLimitKB = 20000;
    downloader->SetCurrentRateLimit(kLimitKB);
    ASSERT_TRUE(Start());
    // The rate is adjusted every 200 ms; these frames all come before the first adjustment.
    // The loopback server answers in real time: each frame leaves it a moment to send.
    constexpr int kFrames = 150;
    for (int i = 0; i < kFrames; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        Step();
    }
    int64_t received = 0;
    for (const auto& segment : downloader->Segments()) {
        received += segment->currSize;
    }
    // Each request may overrun its allowance by the piece in hand when it is paused.
    const double allowed =
        kLimitKB * 1024 * kFrames / 1000.0 + 3.0 * SegmentedDownloader::BUFFER_SIZE;
    EXPECT_GT(received, 0);
    EXPECT_LE(static_cast<double>(received), allowed);
    EXPECT_DOUBLE_EQ(downloader->currentRateLimit(), kLimitKB);
}

// The segments are copied into "combine" beside the frames. A segment counts as finished only once
// all of its bytes are there; a stop while a copy is under way waits for it to let go, leaving
// whole blocks, and the next run goes on from them and checks the whole file's digest.
TEST_F(SegmentedDownloaderTest, ASegmentIsFinishedOnlyOnceAllItsBytesAreCombined) {
    ContentSignature::Configure(Digest::NewSigningKey().publicKeyPem, false);
    PublishOnMirrors(28 * kMiB); // 8, 8, 8 and 4 MiB.
    downloader->SetSha256(Digest::Hex(Digest::Sha256(content)));
    const std::string combine = output + ".seg/combine";
    auto finishedAreCombined = [&] {
        if (File::Exists(output)) {
            return true;
        }
        int64_t combined = FileLength(combine);
        for (const auto& segment : downloader->Segments()) {
            int64_t end =
                int64_t(segment->index) * SegmentedDownloader::SEGMENT_SIZE + segment->totalSize;
            if (segment->state == SegmentedDownloader::State::Finished && combined < end) {
                ADD_FAILURE() << "segment " << segment->index << " finished with " << combined
                              << " bytes combined";
                return false;
            }
        }
        return true;
    };
    auto combining = [&] {
        for (const auto& segment : downloader->Segments()) {
            if (segment->state == SegmentedDownloader::State::Combine) {
                return FileLength(combine) >= 0;
            }
        }
        return false;
    };

    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return !finishedAreCombined() || combining(); }));
    downloader->StopDownload();
    int64_t kept = FileLength(combine);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(FileLength(combine), kept) << "written after the stop";
    EXPECT_EQ(kept % SegmentedDownloader::BUFFER_SIZE, 0);

    ASSERT_TRUE(Start());
    ASSERT_TRUE(StepUntil([&] { return !finishedAreCombined() || downloader->isDone(); }));
    EXPECT_EQ(Output(), content);
    EXPECT_TRUE(listener.errors.empty()) << listener.texts.front();
    EXPECT_FALSE(fs::exists(output + ".seg"));
}

// The whole file's digest is taken as the segments are combined: what an earlier run already
// combined goes into it as well, so a resumed file is checked whole, and a wrong one refused.
TEST_F(SegmentedDownloaderTest, ChecksTheSignedDigestOfAResumedFileWhole) {
    ContentSignature::Configure(Digest::NewSigningKey().publicKeyPem, false);
    struct Case {
        const char* name;
        int64_t size;
        int64_t combined; ///< Bytes of "combine" left by the earlier run.
    };
    const Case cases[] = {
        {"one segment, combined before", 4 * kMiB, 4 * kMiB},
        {"several segments, the first combined before", 20 * kMiB, 8 * kMiB},
        {"several segments, all combined before", 20 * kMiB, 20 * kMiB},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        PublishOnMirrors(row.size);
        for (bool rightDigest : {false, true}) {
            SCOPED_TRACE(rightDigest ? "the signed digest" : "another digest");
            fs::remove(output);
            fs::remove_all(output + ".seg");
            fs::create_directories(output + ".seg");
            std::ofstream(output + ".seg/combine", std::ios::binary)
                << content.substr(0, static_cast<size_t>(row.combined));
            listener = {};
            downloader->SetSha256(Digest::Hex(Digest::Sha256(
                rightDigest ? std::string_view(content) : std::string_view(content).substr(1))));
            ASSERT_TRUE(Start());
            if (rightDigest) {
                ASSERT_TRUE(StepUntil([&] { return downloader->isDone(); }));
                EXPECT_EQ(Output(), content);
                EXPECT_TRUE(listener.errors.empty());
            } else {
                ASSERT_TRUE(StepUntil([&] { return !listener.errors.empty(); }));
                downloader->StopDownload();
                EXPECT_EQ(listener.errors[0], Error::SegmentCRCError);
                EXPECT_EQ(
                    listener.texts[0],
                    "big.pkg: refused, its SHA-256 is not the one that the signed list gives");
                EXPECT_FALSE(File::Exists(output));
            }
        }
    }
}

} // namespace
} // namespace Vantor::UpdateTests
