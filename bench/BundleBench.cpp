// Opening a bundle costs what its index costs, not what its payloads weigh: a 256 MiB bundle
// opens within 2x the time of a 1 MiB one with as many assets. Compare
//   BM_OpenBundle/1 (MiB) with BM_OpenBundle/256.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetTypes.h"
#include "engine/asset/BundleWriter.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/scene/SceneTypes.h"

namespace Vantor {
namespace {

constexpr int kAssets = 2048;

/// A bundle file of `mebibytes` with `kAssets` assets, written once per size.
const std::string& BundleFile(int mebibytes) {
    static std::map<int, std::string> files;
    auto& path = files[mebibytes];
    if (!path.empty()) {
        return path;
    }
    path = (std::filesystem::temp_directory_path() / ("vantor-bench-" + std::to_string(getpid()) +
                                                      "-" + std::to_string(mebibytes) + ".bundle"))
               .string();
    std::string payload((size_t(mebibytes) << 20) / kAssets, 'x');
    BundleWriter writer("bench/" + std::to_string(mebibytes));
    for (int i = 0; i < kAssets; ++i) {
        payload[0] = static_cast<char>(i); // Payloads differ, as real ones do.
        writer.AddAsset("assets/bench/item" + std::to_string(i) + ".bytes", "BytesAsset", payload);
    }
    writer.WriteFile(path);
    std::atexit([] {
        for (const auto& [size, file] : files) {
            std::filesystem::remove(file);
        }
    });
    return path;
}

void BM_OpenBundle(benchmark::State& state) {
    static bool registered = [] {
        RegisterCoreTypes();
        RegisterSceneTypes();
        RegisterAssetTypes();
        return true;
    }();
    (void)registered;
    const std::string& path = BundleFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Ref<AssetBundle> bundle = AssetBundle::OpenFile(path);
        benchmark::DoNotOptimize(bundle->Find("item2047", nullptr));
        bundle->Unload(false);
    }
    state.SetLabel(std::to_string(kAssets) + " assets");
}

BENCHMARK(BM_OpenBundle)->Arg(1)->Arg(256)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vantor
