// A frame of the sample's second chapter on its walk, over the packed sample as the player runs
// it: the garden at night with Mira, Joon, the fireflies and the pond, whose water reflects its
// lanterns and the two characters. The frames come in blocks of three kinds, taken in turn so
// that all three meet the same load of the machine: the camera swaying a little every frame
// with every reflection switched off (`ReflectionSystem.EnableAllSystem(false)`), the same with
// the reflection, which then updates in every frame, its costliest case, and the reflection
// under a camera at rest, when it only draws its last lists. The counters give each kind's
// frame outside the draw (`frame_*_ms`) and its draw (`draw_*_ms`, the render stage's own time,
// the reflection's hidden camera included), and the reflection's share as ratios to the frame
// without it (`*_ratio`).

#include <benchmark/benchmark.h>

#include "PackedContent.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "content/lua/BundleManager.h"
#include "content/lua/LuaManager.h"
#include "content/resources/ResourceManager.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetLoadQueue.h"
#include "engine/asset/Caching.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Graphics.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/net/server/LocalServer.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectJson.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "shell/alltypes/AllTypes.h"
#include "shell/text/Strings.h"
#include "stage/GameObjectManager.h"
#include "stage/StageManager.h"
#include "stage/cameras/CameraManager.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using Instant = std::chrono::steady_clock::time_point;

/// What the frames ask of the chapter from Lua.
constexpr const char* kProbes = R"lua(
    -- The walk stands once the pond has its reflection camera.
    function Reflecting()
        return GameObject.Find("Reflect_Water") ~= nil
    end
    local home, swayed = nil, 0
    -- Moves the walk's camera a little, as a sway of the view.
    function Sway()
        local eye = Camera.main.transform
        if home == nil then
            home = eye.position
        end
        swayed = swayed + 1
        eye.position = home + Vector3(0.15 * math.sin(swayed * 0.05), 0, 0)
    end
)lua";

/// The sample packed and served on loopback, its chapter 2 out on the walk by the pond.
class WalkWorld {
public:
    WalkWorld() {
        std::string pattern = (fs::temp_directory_path() / "vantor-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_Folder = pattern;
        // Errors are counted: a frame of a walk that failed would measure nothing.
        Log::SetOutput([this](LogType type, std::string_view) {
            if (type == LogType::Error || type == LogType::Exception || type == LogType::Assert) {
                ++m_Errors;
            }
        });
        const char* source = std::getenv("VANTOR_SOURCE_DIR");
        const fs::path top = source != nullptr ? fs::path(source) : fs::path(VANTOR_SOURCE_TREE);
        RegisterAllTypes();
        Resources::SetRoot((top / "resources").string());
        DisplaySettings settings;
        settings.mode = DisplayMode::Headless;
        settings.width = 432;
        settings.height = 768;
        Display::Configure(settings);
        Graphics::Install();
        if (Ref<Object> document = Resources::Load("renderpipeline", &TypeOf<TextAsset>())) {
            m_Pipeline = ObjectJson::Load<PipelineAsset>(
                static_cast<TextAsset*>(document.Get())->text(), "renderpipeline.json");
            GraphicsSettings::SetRenderPipelineAsset(m_Pipeline.Get());
        }
        QKCameraRenderManager::Install();
        Input::Install();
        Clock::Set(&m_Clock);
        Time::Reset();

        m_Server = Bench::ServePackedContent(top / "sample", m_Folder, "0",
                                             [this](const auto& done) { RunUntil(done); });
        LuaManager::Initialize();
        LuaManager::AddLoader(
            [](std::string& name) { return BundleManager::GetLuaCodeByte(name); });
        bool basic = false, main = false;
        BundleManager::LoadLuaBasicBundle([&basic](Object*) { basic = true; });
        BundleManager::LoadLuaMainBundle([&main](Object*) { main = true; });
        RunUntil([&] { return basic && main; });
        Run(kProbes);
        Run("Strings.Reload(function() stringsLoaded = true end)");
        RunUntil([&] { return Run("return tostring(stringsLoaded)") == "true"; });
        Run("require('chapter2').Open()");
        RunUntil([&] {
            return Run("return tostring(GameObject.Find('ScreenChapter2') ~= nil)") == "true";
        });
        Run("require('chapter2').Walk()");
        RunUntil([&] { return Run("return tostring(Reflecting())") == "true"; });
        // Dusk has turned to night before the frames are measured.
        for (int i = 0; i < 420; ++i) {
            Frame();
        }
        m_Handlers[0] =
            Engine::AddStageHandler(FrameStage::Layout, [this] { m_LayoutDone = Clock(); });
        m_Handlers[1] =
            Engine::AddStageHandler(FrameStage::Render, [this] { m_RenderDone = Clock(); });
        if (m_Errors != 0) {
            std::abort();
        }
    }

    ~WalkWorld() {
        for (int id : m_Handlers) {
            Engine::RemoveStageHandler(id);
        }
        Run("require('chapter2').Close()");
        Run("ReflectionSystem.EnableAllSystem(true)");
        CameraManager::ClearAll();
        StageManager::Clear();
        GameObjectManager::Clear();
        LuaManager::Deinitialize();
        BundleManager::LuaBasicBundleOp = nullptr;
        BundleManager::LuaMainBundleOp = nullptr;
        Strings::Reset();
        ResourceManager::Deinitialize();
        WebRequest::AbortAll();
        m_Server->Stop();
        AssetLoadQueue::CompleteAll();
        AssetBundle::UnloadAllAssetBundles(true);
        Engine::Shutdown();
        Clock::Set(nullptr);
        Caching::SetCacheRoot("");
        Log::SetOutput(nullptr);
        std::error_code ignored;
        fs::remove_all(m_Folder, ignored);
    }

    /// One frame of a sixtieth of a second, the camera swayed first or not; returns the time
    /// outside the draw and the draw's.
    std::pair<double, double> MeasuredFrame(bool sway) {
        if (sway) {
            Run("Sway()");
        }
        m_Clock.Advance(1.0 / 60);
        Instant start = Clock();
        Engine::Step();
        Instant end = Clock();
        Between();
        double draw = Seconds(m_RenderDone - m_LayoutDone);
        return {Seconds(end - start) - draw, draw};
    }

    /// Off the clock: switches every reflection on or off, then lets three frames pass, so
    /// that a reflection at rest has done its last updates.
    void SetReflecting(bool on, bool sway) {
        Run(on ? "ReflectionSystem.EnableAllSystem(true)"
               : "ReflectionSystem.EnableAllSystem(false)");
        for (int i = 0; i < 3; ++i) {
            if (sway) {
                Run("Sway()");
            }
            Frame();
        }
    }

    int errors() const { return m_Errors; }

private:
    static Instant Clock() { return std::chrono::steady_clock::now(); }
    static double Seconds(std::chrono::steady_clock::duration span) {
        return std::chrono::duration<double>(span).count();
    }
    void Frame() {
        m_Clock.Advance(1.0 / 60);
        Engine::Step();
        Between();
    }
    static void Between() { Engine::Idle(std::chrono::steady_clock::now()); }
    std::string Run(const std::string& code) {
        auto results = LuaManager::LuaEnv()->Run(code, "=pond bench");
        return results.empty() ? "" : results[0].ToString();
    }
    /// Real frames (downloads take real time) until the condition holds, at most 60 s of them.
    template <class F>
    void RunUntil(F condition) {
        auto deadline = Clock() + std::chrono::seconds(60);
        while (!condition()) {
            if (Clock() >= deadline) {
                std::abort();
            }
            Frame();
        }
    }

    fs::path m_Folder;
    std::unique_ptr<LocalServer> m_Server;
    Ref<PipelineAsset> m_Pipeline;
    ManualClock m_Clock{0.0};
    int m_Errors = 0;
    int m_Handlers[2] = {0, 0};
    Instant m_LayoutDone;
    Instant m_RenderDone;
};

/// The three kinds of frame, in the order they take turns.
enum class Walk { Plain, Reflecting, AtRest };

void BM_WalkFrameByThePond(benchmark::State& state) {
    constexpr int kBlock = 30;
    WalkWorld world;
    struct Sum {
        double outside = 0;
        double draw = 0;
        int64_t frames = 0;
    };
    Sum sums[3];
    int kind = 0;
    int left = kBlock;
    world.SetReflecting(false, true);
    for (auto _ : state) {
        if (left == 0) {
            kind = (kind + 1) % 3;
            world.SetReflecting(kind != static_cast<int>(Walk::Plain),
                                kind != static_cast<int>(Walk::AtRest));
            left = kBlock;
        }
        --left;
        auto [outside, draw] = world.MeasuredFrame(kind != static_cast<int>(Walk::AtRest));
        state.SetIterationTime(outside + draw);
        Sum& sum = sums[kind];
        sum.outside += outside;
        sum.draw += draw;
        ++sum.frames;
    }
    if (world.errors() != 0) {
        state.SkipWithError("the walk logged errors");
        return;
    }
    auto ms = [](double seconds, const Sum& sum) {
        return seconds * 1e3 / static_cast<double>(std::max<int64_t>(sum.frames, 1));
    };
    const Sum& plain = sums[static_cast<int>(Walk::Plain)];
    const Sum& moving = sums[static_cast<int>(Walk::Reflecting)];
    const Sum& rest = sums[static_cast<int>(Walk::AtRest)];
    state.counters["frame_plain_ms"] = ms(plain.outside, plain);
    state.counters["frame_reflecting_ms"] = ms(moving.outside, moving);
    state.counters["frame_at_rest_ms"] = ms(rest.outside, rest);
    state.counters["draw_plain_ms"] = ms(plain.draw, plain);
    state.counters["draw_reflecting_ms"] = ms(moving.draw, moving);
    state.counters["draw_at_rest_ms"] = ms(rest.draw, rest);
    state.counters["frame_reflecting_ratio"] =
        ms(moving.outside, moving) / ms(plain.outside, plain);
    state.counters["draw_reflecting_ratio"] = ms(moving.draw, moving) / ms(plain.draw, plain);
    state.counters["draw_at_rest_ratio"] = ms(rest.draw, rest) / ms(plain.draw, plain);
}
BENCHMARK(BM_WalkFrameByThePond)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(900);

} // namespace
} // namespace Vantor
