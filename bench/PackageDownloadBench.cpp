// A verified 256 MiB package from the loopback server through the segmented downloader, stepped
// by engine frames, against plain libcurl writing the file followed by one pass over it that
// checks what the downloader checks: each segment's CRC-32 and the whole file's SHA-256.
// Goals, as counters of BM_PackageDownloadRatio: `ratio` at most 2, the downloader's extra
// resident memory under 32 MiB, and the longest frame near the time slice.
//
// The downloader runs twice: with a 4 ms time slice (`ratio`, `longest_frame_ms`), where its
// adaptive rate limit keeps each frame's receive work within the slice and tops out at 100,000
// kilobytes a second, and without one (`unsliced_ratio`, `unsliced_longest_frame_ms`), where it
// takes what the mirror gives. Since the sliced run can never beat that top rate, it is also
// compared with plain libcurl held to the same rate (`ratio_at_top_rate`): the cost of the
// downloader's own work at the speed it is allowed. No setting lets the sliced run go faster
// than the top rate, so `ratio` has that rate's floor under it and `ratio_at_top_rate` is the
// figure to watch: at most 0.9.
//
// The package is checked as a player's is: against the SHA-256 that the signed list gives for
// it. A download that gives up ends its run with the error that stopped it. The plain side's
// SHA-256 is also timed apart (`plain_digest_s`), so that `ratio_at_top_rate_crc_only` gives the
// figure against a plain side that checks the CRC-32s alone.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <curl/curl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <unistd.h>
#include <vector>

#include "content/update/CRC32.h"
#include "content/update/SegmentedDownloader.h"
#include "content/update/UpdateTypes.h"
#include "engine/core/Log.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/Digest.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace Vantor;
namespace fs = std::filesystem;

constexpr size_t kPackageSize = 256u * 1024 * 1024;

struct Fixture {
    fs::path folder;
    std::unique_ptr<LocalServer> server;
    std::vector<uint32_t> crcs;
    std::string sha256;

    Fixture() {
        std::string pattern = (fs::temp_directory_path() / "vantor-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder = pattern;
        fs::create_directories(folder / "served");
        std::vector<uint8_t> block(SegmentedDownloader::SEGMENT_SIZE);
        uint32_t state = 7;
        std::ofstream out(folder / "served/big.pkg", std::ios::binary);
        Sha256Stream digest;
        for (size_t written = 0; written < kPackageSize; written += block.size()) {
            for (uint8_t& byte : block) {
                state = state * 1103515245u + 12345u;
                byte = static_cast<uint8_t>(state >> 24);
            }
            crcs.push_back(CRC32::GetCRC32(block));
            digest.Update(block);
            out.write(reinterpret_cast<const char*>(block.data()),
                      static_cast<std::streamsize>(block.size()));
        }
        out.close();
        sha256 = Digest::Hex(digest.Final());
        Log::SetOutput([](LogType, std::string_view) {});
        RegisterUpdateTypes();
        server = std::make_unique<LocalServer>(
            LocalServer::Options{.root = folder / "served", .https = false});
        server->Start();
    }
    ~Fixture() {
        server->Stop();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

/// Resident memory of this process in bytes.
int64_t ResidentBytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* file = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(file);
    }
    return static_cast<int64_t>(resident) * sysconf(_SC_PAGESIZE);
}

size_t WriteToFile(char* data, size_t size, size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<FILE*>(file)) * size;
}

struct PlainTimes {
    double seconds = 0;       ///< The whole: fetching, then checking.
    double digestSeconds = 0; ///< Of which the SHA-256.
};

/// libcurl writing the file, then one pass over it that checks what the downloader checks: each
/// segment's CRC-32 and the whole file's SHA-256. Held to `bytesPerSecond` if given.
PlainTimes PlainSeconds(const std::string& url, const fs::path& path,
                        curl_off_t bytesPerSecond = 0) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    FILE* file = std::fopen(path.c_str(), "wb");
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteToFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, 128L * 1024);
    if (bytesPerSecond > 0) {
        curl_easy_setopt(curl, CURLOPT_MAX_RECV_SPEED_LARGE, bytesPerSecond);
    }
    curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    std::fclose(file);
    PlainTimes times;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> block(SegmentedDownloader::BUFFER_SIZE);
    Sha256Stream digest;
    CRC32 crc;
    size_t inSegment = 0;
    uint32_t crcs = 0;
    while (in.read(reinterpret_cast<char*>(block.data()),
                   static_cast<std::streamsize>(block.size())) ||
           in.gcount() > 0) {
        auto got = std::span<const uint8_t>(block.data(), static_cast<size_t>(in.gcount()));
        crc.Update(got);
        inSegment += got.size();
        if (inSegment == SegmentedDownloader::SEGMENT_SIZE) {
            crcs ^= crc.Final();
            crc.Reset();
            inSegment = 0;
        }
        auto hashing = Clock::now();
        digest.Update(got);
        times.digestSeconds += std::chrono::duration<double>(Clock::now() - hashing).count();
    }
    benchmark::DoNotOptimize(crcs ^ crc.Final());
    benchmark::DoNotOptimize(digest.Final());
    times.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return times;
}

struct Listener final : SegmentedDownloader::IListener {
    void OnDownloadStart(const std::string&) override {}
    void OnDownloadFinish(const std::string&, int64_t) override {}
    void OnDownloadError(const std::string&, SegmentedDownloader::ErrorType, int64_t,
                         const std::string& error) override {
        ++errors;
        lastError = error;
    }
    void OnDownloadProgress(const std::string&, float, int64_t, int64_t, int64_t) override {}
    int errors = 0;
    std::string lastError;
};

struct Measured {
    double seconds = 0;
    double longestFrameMs = 0;
    int64_t extraBytes = 0;
    bool whole = false;
    std::string error; ///< Why the download gave up, when it did.
};

Measured SegmentedRun(const std::string& url, const fs::path& path, int timeSlice) {
    Fixture& fixture = TheFixture();
    Ref<GameObject> object = GameObject::Create("downloader");
    auto* downloader = object->AddComponent<SegmentedDownloader>();
    downloader->SetTargetTimeSlice(timeSlice);
    downloader->SetSha256(fixture.sha256);
    Listener listener;
    int64_t before = ResidentBytes();
    Measured measured;
    auto start = std::chrono::steady_clock::now();
    downloader->StartDownload({url}, fixture.crcs, static_cast<int64_t>(kPackageSize),
                              path.string(), &listener, 10);
    // Reading the resident size after every frame took more of this thread than the download:
    // it is sampled every 100th frame, and once more at the end.
    constexpr int kSampleEvery = 100;
    // A download that gives up is never done: it ends the run too.
    for (int frames = 1; !downloader->isDone() && !downloader->failed(); ++frames) {
        auto frame = std::chrono::steady_clock::now();
        Engine::Step();
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frame)
                .count();
        measured.longestFrameMs = std::max(measured.longestFrameMs, ms);
        if (frames % kSampleEvery == 0) {
            measured.extraBytes = std::max(measured.extraBytes, ResidentBytes() - before);
        }
    }
    measured.extraBytes = std::max(measured.extraBytes, ResidentBytes() - before);
    measured.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::error_code missing;
    measured.whole = listener.errors == 0 && fs::file_size(path, missing) == kPackageSize;
    measured.error = listener.lastError;
    Object::DestroyImmediate(object.Get());
    GameObject::CollectDestroyed();
    return measured;
}

void BM_PackageDownloadRatio(benchmark::State& state) {
    Fixture& fixture = TheFixture();
    const std::string url = fixture.server->HttpUrl("/big.pkg");
    PlainTimes plain;
    PlainTimes plainAtTopRate;
    const auto topRate = static_cast<curl_off_t>(SegmentedDownloader::RATE_LIMIT_MAX * 1024);
    Measured worst[2];
    double segmented[2] = {0, 0};
    const int slices[2] = {4, 0};
    for (auto _ : state) {
        fs::path plainPath = fixture.folder / "plain.pkg";
        fs::path ourPath = fixture.folder / "device/big.pkg";
        fs::remove(plainPath);
        PlainTimes unlimited = PlainSeconds(url, plainPath);
        plain.seconds += unlimited.seconds;
        plain.digestSeconds += unlimited.digestSeconds;
        fs::remove(plainPath);
        PlainTimes limited = PlainSeconds(url, plainPath, topRate);
        plainAtTopRate.seconds += limited.seconds;
        plainAtTopRate.digestSeconds += limited.digestSeconds;
        for (int run = 0; run < 2; ++run) {
            fs::remove_all(fixture.folder / "device");
            Measured measured = SegmentedRun(url, ourPath, slices[run]);
            if (!measured.whole) {
                std::string why = "the package did not arrive whole";
                if (!measured.error.empty()) {
                    why += ": " + measured.error;
                }
                state.SkipWithError(why.c_str());
                return;
            }
            segmented[run] += measured.seconds;
            worst[run].longestFrameMs =
                std::max(worst[run].longestFrameMs, measured.longestFrameMs);
            worst[run].extraBytes = std::max(worst[run].extraBytes, measured.extraBytes);
        }
    }
    auto n = static_cast<double>(state.iterations());
    state.counters["plain_s"] = plain.seconds / n;
    state.counters["segmented_s"] = segmented[0] / n;
    state.counters["ratio"] = segmented[0] / plain.seconds;
    state.counters["goal"] = 2.0;
    state.counters["plain_at_top_rate_s"] = plainAtTopRate.seconds / n;
    state.counters["ratio_at_top_rate"] = segmented[0] / plainAtTopRate.seconds;
    // Against a plain side that checks only the CRC-32s, as this benchmark once compared.
    state.counters["plain_digest_s"] = plainAtTopRate.digestSeconds / n;
    state.counters["ratio_at_top_rate_crc_only"] =
        segmented[0] / (plainAtTopRate.seconds - plainAtTopRate.digestSeconds);
    state.counters["extra_MiB"] =
        static_cast<double>(std::max(worst[0].extraBytes, worst[1].extraBytes)) / (1024.0 * 1024.0);
    state.counters["longest_frame_ms"] = worst[0].longestFrameMs;
    state.counters["unsliced_ratio"] = segmented[1] / plain.seconds;
    state.counters["unsliced_longest_frame_ms"] = worst[1].longestFrameMs;
}
BENCHMARK(BM_PackageDownloadRatio)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
