// A pooled stage: once warm, taking a stage of a poolable key from the pool, using it and
// retiring it again loads nothing, instantiates nothing and takes its records from the pools
// (the goal for each is none). Beside it, the same cycle for a key that is not pooled, which
// builds the stage from the cached templates every time, for contrast. Counted through
// Allocations.h and the engine's object ids.

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "PackedContent.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "content/lua/BundleManager.h"
#include "content/resources/ResourceManager.h"
#include "content/resources/ResourceTypes.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetLoadQueue.h"
#include "engine/asset/Caching.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "stage/GameObjectManager.h"
#include "stage/StageManager.h"
#include "stage/StageTypes.h"
#include "tools/pack/Packer.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

/// Packed content served from loopback: a poolable stage of a template, an empty object and a
/// camera item, and the same stage under a key that is not pooled.
class StageWorld {
public:
    StageWorld() {
        std::string pattern = (fs::temp_directory_path() / "vantor-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_Folder = pattern;
        Log::SetOutput([](LogType, std::string_view) {});
        RegisterPackTypes();
        RegisterStageTypes();
        const fs::path assets = m_Folder / "source/assets";
        Write(assets / "game/luabasic/first/initfirst.lua", "return 'first'");
        const char* items = R"("items": [{"key": "floor"},
            {"key": "lamp", "path": "assets/lamp/lamp.asset", "position": [1, 0, 0]},
            {"key": "cam", "path": "assets/lamp/lamp.asset", "position": [0, 0, -10]}])";
        Write(assets / "game/luabasic/stages/Pooled.asset.json",
              std::string(R"({"$type": "StageConfigData", )") + items +
                  R"(, "m_BoolProperties": [{"key": "enablePool", "value": true}]})");
        Write(assets / "game/luabasic/stages/Fresh.asset.json",
              std::string(R"({"$type": "StageConfigData", )") + items + "}");
        Write(assets / "lamp/lamp.template.json",
              R"({"$type": "GameObject", "name": "lamp", "children": [
                  {"$type": "GameObject", "name": "shade"}, {"$type": "GameObject", "name": "bulb"}]})");
        m_Server = Bench::ServePackedContent(m_Folder / "source", m_Folder, "1",
                                             [this](const auto& done) { RunUntil(done); });
        bool lua = false;
        BundleManager::LoadLuaBasicBundle([&lua](Object*) { lua = true; });
        RunUntil([&] { return lua; });
        // Warm: each key built once and its templates cached; the pooled one waits in the pool.
        for (const char* key : {"Pooled", "Fresh"}) {
            int32_t id = StageManager::Create(key, Vector3::zero, Vector3::zero);
            RunUntil([&] { return StageManager::GetKeyGameObject(id, "cam") != nullptr; });
            StageManager::Delete(id);
            Engine::Step();
        }
        if (StageManager::current()->instancesInPool().size() != 1) {
            std::abort(); // Measuring a pool that holds nothing would measure nothing.
        }
        for (int i = 0; i < 20; ++i) {
            Cycle("Pooled");
        }
    }

    ~StageWorld() {
        StageManager::Clear();
        GameObjectManager::Clear();
        BundleManager::LuaBasicBundleOp = nullptr;
        ResourceManager::Deinitialize();
        WebRequest::AbortAll();
        m_Server->Stop();
        AssetLoadQueue::CompleteAll();
        AssetBundle::UnloadAllAssetBundles(true);
        Engine::Shutdown();
        Caching::SetCacheRoot("");
        std::error_code ignored;
        fs::remove_all(m_Folder, ignored);
    }

    /// Takes a stage of the key, sets a value on it, hides and shows one item, lets a frame pass
    /// and retires it, with the frame that retires it.
    void Cycle(const char* key) {
        int32_t id = StageManager::Create(key, Vector3(0, 1, 0), Vector3::zero);
        StageManager::SetInt(id, "level", 2);
        StageManager::SetKeyActive(id, "lamp", false);
        StageManager::SetKeyActive(id, "lamp", true);
        Engine::Step();
        StageManager::Delete(id);
        Engine::Step();
    }

    /// Objects made during f, from the engine's object ids (each new object takes the next one
    /// down), less the two that the probes themselves make.
    template <class F>
    static int ObjectsMadeBy(F f) {
        int before = GameObject::Create("probe")->GetInstanceID();
        f();
        int after = GameObject::Create("probe")->GetInstanceID();
        return before - after - 2;
    }

    static int LoadsInFlight() {
        return ResourceManager::ActiveLoadOperationsCount() +
               static_cast<int>(GameObjectManager::current()->requests().size());
    }

private:
    template <class F>
    static void RunUntil(F condition) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                std::abort();
            }
            Engine::Step();
        }
    }

    fs::path m_Folder;
    std::unique_ptr<LocalServer> m_Server;
};

void BM_PooledStageCycle(benchmark::State& state) {
    StageWorld world;
    int loads = 0;
    int objects = 0;
    size_t allocations = 0;
    double pooledNs = 0;
    double freshNs = 0;
    int freshObjects = 0;
    int64_t cycles = 0;
    for (auto _ : state) {
        int loadsBefore = StageWorld::LoadsInFlight();
        objects += StageWorld::ObjectsMadeBy([&] {
            Bench::AllocationCounter counter;
            auto start = std::chrono::steady_clock::now();
            world.Cycle("Pooled");
            pooledNs +=
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                    .count();
            allocations += counter.Count();
        });
        loads += StageWorld::LoadsInFlight() - loadsBefore;
        freshObjects += StageWorld::ObjectsMadeBy([&] {
            auto start = std::chrono::steady_clock::now();
            world.Cycle("Fresh");
            freshNs +=
                std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                    .count();
        });
        ++cycles;
    }
    // The same two frames with no stage: what the rest of the frame allocates by itself.
    size_t idle = 0;
    for (int i = 0; i < 200; ++i) {
        Bench::AllocationCounter counter;
        Engine::Step();
        Engine::Step();
        idle += counter.Count();
    }
    double n = static_cast<double>(cycles);
    state.counters["idle_two_frames_allocations"] = static_cast<double>(idle) / 200.0;
    state.counters["pooled_loads_per_cycle"] = loads / n;
    state.counters["pooled_objects_per_cycle"] = objects / n;
    state.counters["pooled_allocations_per_cycle"] = static_cast<double>(allocations) / n;
    state.counters["fresh_objects_per_cycle"] = freshObjects / n;
    state.counters["pooled_ns"] = pooledNs / n;
    state.counters["fresh_ns"] = freshNs / n;
    state.counters["fresh_over_pooled"] = freshNs / pooledNs;
}
BENCHMARK(BM_PooledStageCycle)->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Vantor
