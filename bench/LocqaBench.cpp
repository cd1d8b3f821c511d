// The localization tools' costs, as ratios within one run: an idle frame of the collector
// (nothing changed, no report due) writes no file and allocates nothing; saving a 5,000-row text
// table costs at most 12 times a 500-row one; a ring drawn on a 1920 x 1080 screenshot costs at
// most 5 times copying its pixels.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "Allocations.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Texture2D.h"
#include "engine/net/server/LocalServer.h"
#include "engine/os/Application.h"
#include "engine/scene/Engine.h"
#include "locqa/checker/RunTimeTextExceptionTool.h"
#include "locqa/collector/LocqaCollectorTypes.h"
#include "locqa/collector/QebTranslationCollectBridge.h"
#include "locqa/collector/TranslationCollectController.h"
#include "locqa/collector/TranslationCollectSettings.h"
#include "locqa/collector/TranslationCollectUtils.h"
#include "shell/alltypes/AllTypes.h"
#include "tools/serve/TranslationServerStandIn.h"

namespace Vantor::LocqaBench {

namespace fs = std::filesystem;
using namespace QKTranslationCollector;

// Gives a folder such as vantor-locqa-bench-1234/idle under the temporary directory. The process
// id keeps concurrent runs apart, while repeated calls within a run share the folder, since an
// existing one is no error.
std::string Folder(const char* name) {
    fs::path folder =
        fs::temp_directory_path() / ("vantor-locqa-bench-" + std::to_string(getpid())) / name;
    fs::create_directories(folder);
    return folder.string();
}

// Starts the collector against a local server, lets it settle with one update, then measures
// updates that have nothing to do. The manual clock is not advanced, so no time passes on it
// between iterations.
void CollectorIdleFrame(benchmark::State& state) {
    RegisterAllTypes();
    Log::SetOutput([](LogType, std::string_view) {});
    Application::SetPersistentDataPath(Folder("idle"));
    LocalServer server(LocalServer::Options{});
    TranslationServerStandIn standIn("");
    standIn.Install(server);
    server.Start();
    TranslationServer::SetBaseUrl(server.HttpUrl(""));
    auto bridge = MakeRef<QebTranslationCollectBridge>();
    TranslationCollectUtils::SetCollectBridge(bridge.Get());
    TranslationCollectUtils::SetSettings(MakeRef<TranslationCollectSettings>().Get());
    ManualClock clock;
    Clock::Set(&clock);
    Time::Reset();
    TranslationCollectController::StartUp("1.0.0");
    TranslationCollectController::OnUpdate(); // Writes what the start loaded.
    std::string file = TranslationCollectUtils::CacheDBRoot() + "/versiondatatable.dat";
    // Read after the first update, which has to have created the file: last_write_time throws if
    // it is missing.
    auto written = fs::last_write_time(file);
    size_t allocations = 0;
    for (auto _ : state) {
        // A new counter for each iteration, read right after the update, keeps the benchmark
        // loop's own work out of the sum.
        Bench::AllocationCounter counter;
        TranslationCollectController::OnUpdate();
        allocations += counter.Count();
    }
    // A total over all iterations, not an average, so a single allocation in any of them shows.
    state.counters["allocations"] = static_cast<double>(allocations);
    // A flag, not a count: 1 means this one file's write time has changed since the loop began,
    // however often that happened.
    state.counters["files_written"] = fs::last_write_time(file) == written ? 0 : 1;
    // The controller stops while the engine, clock and server are still up. The clock is unset
    // before the local goes out of scope.
    TranslationCollectController::ShutDown({});
    Engine::Shutdown();
    Clock::Set(nullptr);
    server.Stop();
    Log::SetOutput(nullptr);
}
BENCHMARK(CollectorIdleFrame);

// Builds the table outside the timed loop, so that only saving is measured. Ten times the rows at
// no more than 12 times the cost allows each row of the large table 1.2 times the cost of one in
// the small table.
template <int Rows>
void SaveTextTable(benchmark::State& state) {
    RegisterLocqaCollectorTypes();
    Application::SetPersistentDataPath(Folder("save"));
    TranslationCollectUtils::SetCollectVersion("1.0.0");
    auto table = MakeRef<TextDataTable>();
    for (int i = 0; i < Rows; ++i) {
        auto item = MakeRef<TextDataItem>();
        // The row number goes into both the text and the path, so no two rows are equal; the
        // module and the image are the same throughout.
        item->textContent = "背包里的第" + std::to_string(i) + "件物品";
        item->transformPath = "UIRoot/Bag/Item" + std::to_string(i) + "/Name";
        item->modulePath = "ui/bag";
        item->previewImage = "ui.bag-20260101000000000.jpg";
        table->InsertData(item.Get());
    }
    for (auto _ : state) {
        table->SaveData(false);
    }
    // The version is shared static state, so it is cleared for whatever runs next.
    TranslationCollectUtils::SetCollectVersion("");
}
BENCHMARK(SaveTextTable<500>)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveTextTable<5000>)->Unit(benchmark::kMillisecond);

Ref<Texture2D> Screenshot() {
    auto texture = MakeRef<Texture2D>(1920, 1080, TextureFormat::RGB24, false);
    std::vector<Color> pixels(1920 * 1080, Color(0.2f, 0.3f, 0.5f, 1));
    texture->SetPixels(pixels);
    return texture;
}

// The yardstick for the ring: a full read and write of 1920 x 1080 = 2,073,600 pixels, then Apply.
// No ratio counter is reported; it comes from dividing the two benchmarks' times.
void CopyScreenshotPixels(benchmark::State& state) {
    Ref<Texture2D> source = Screenshot();
    auto copy = MakeRef<Texture2D>(1920, 1080, TextureFormat::RGB24, false);
    for (auto _ : state) {
        copy->SetPixels(source->GetPixels());
        copy->Apply();
    }
}
BENCHMARK(CopyScreenshotPixels)->Unit(benchmark::kMillisecond);

void DrawCircleOnScreenshot(benchmark::State& state) {
    Ref<Texture2D> texture = Screenshot();
    // The texture is not reset between iterations, so each one after the first draws over the same
    // ring.
    for (auto _ : state) {
        QKToolKit::RunTimeTextExceptionTool::DrawCircle(texture.Get(), {400, 300}, {1500, 800},
                                                        Color::red);
    }
}
BENCHMARK(DrawCircleOnScreenshot)->Unit(benchmark::kMillisecond);

} // namespace Vantor::LocqaBench
