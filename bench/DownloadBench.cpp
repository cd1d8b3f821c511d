// A 256 MiB download from the loopback server through `WebRequest`, stepped by engine frames,
// against the same download through plain libcurl. The ratio counter of BM_DownloadRatio is the
// goal: at most 1.5.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <curl/curl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/net/NetTypes.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneTypes.h"

namespace {

using namespace Vantor;
namespace fs = std::filesystem;

constexpr size_t FileSize = 256u * 1024 * 1024;

/// The served folder with the big file, made once per run and removed at exit.
struct Fixture {
    fs::path folder;
    std::unique_ptr<LocalServer> server;

    Fixture() {
        std::string pattern = (fs::temp_directory_path() / "vantor-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder = pattern;
        std::vector<char> block(1024 * 1024);
        uint32_t state = 1;
        std::ofstream out(folder / "big.bin", std::ios::binary);
        for (size_t written = 0; written < FileSize; written += block.size()) {
            for (char& byte : block) {
                state = state * 1103515245u + 12345u;
                byte = static_cast<char>(state >> 24);
            }
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
        out.close();
        RegisterSceneTypes();
        RegisterNetTypes();
        server =
            std::make_unique<LocalServer>(LocalServer::Options{.root = folder, .https = false});
        server->Start();
    }
    ~Fixture() {
        server->Stop();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string Url() const { return server->HttpUrl("/big.bin"); }
};

Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

size_t Count(char*, size_t size, size_t count, void* total) {
    *static_cast<size_t*>(total) += size * count;
    return size * count;
}

size_t DownloadPlain(const std::string& url) {
    size_t total = 0;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Count);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &total);
    // The receive buffer that `WebRequest` uses, so that only the frame loop differs.
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, 128L * 1024);
    curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    return total;
}

/// Counts the body and keeps nothing, like the plain transfer's callback.
class CountingHandler final : public DownloadHandler {
public:
    size_t total = 0;

protected:
    bool OnData(std::span<const uint8_t> data) override {
        total += data.size();
        return true;
    }
};

size_t DownloadThroughFrames(const std::string& url) {
    Ref<WebRequest> request = MakeRef<WebRequest>(url, "GET");
    Ref<CountingHandler> handler = MakeRef<CountingHandler>();
    request->SetDownloadHandler(handler.Get());
    request->SendWebRequest();
    while (!request->isDone()) {
        Engine::Step();
    }
    Engine::Step();
    return handler->total;
}

/// The same at 60 frames a second, the rest of each frame spent elsewhere (asleep here): the
/// sockets are drained for a slice of each frame, so the rate is not one buffer per frame.
size_t DownloadAt60Fps(const std::string& url) {
    Ref<WebRequest> request = MakeRef<WebRequest>(url, "GET");
    Ref<CountingHandler> handler = MakeRef<CountingHandler>();
    request->SetDownloadHandler(handler.Get());
    request->SendWebRequest();
    auto frame = std::chrono::steady_clock::now();
    while (!request->isDone()) {
        Engine::Step();
        frame += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(frame);
    }
    Engine::Step();
    return handler->total;
}

double Seconds(size_t (*download)(const std::string&), const std::string& url, size_t& bytes) {
    auto start = std::chrono::steady_clock::now();
    bytes = download(url);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_DownloadPlainCurl(benchmark::State& state) {
    const std::string url = TheFixture().Url();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DownloadPlain(url));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FileSize));
}
BENCHMARK(BM_DownloadPlainCurl)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DownloadWebRequest(benchmark::State& state) {
    const std::string url = TheFixture().Url();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DownloadThroughFrames(url));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FileSize));
}
BENCHMARK(BM_DownloadWebRequest)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DownloadWebRequestAt60Fps(benchmark::State& state) {
    const std::string url = TheFixture().Url();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DownloadAt60Fps(url));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FileSize));
}
BENCHMARK(BM_DownloadWebRequestAt60Fps)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Both downloads in each iteration, so that the ratio compares like with like in one run.
void BM_DownloadRatio(benchmark::State& state) {
    const std::string url = TheFixture().Url();
    double plain = 0.0;
    double framed = 0.0;
    for (auto _ : state) {
        size_t plainBytes = 0;
        size_t framedBytes = 0;
        plain += Seconds(&DownloadPlain, url, plainBytes);
        framed += Seconds(&DownloadThroughFrames, url, framedBytes);
        if (plainBytes != FileSize || framedBytes != FileSize) {
            state.SkipWithError("a download came back short");
            return;
        }
    }
    state.counters["plain_s"] = plain / static_cast<double>(state.iterations());
    state.counters["webrequest_s"] = framed / static_cast<double>(state.iterations());
    state.counters["ratio"] = framed / plain;
}
BENCHMARK(BM_DownloadRatio)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
