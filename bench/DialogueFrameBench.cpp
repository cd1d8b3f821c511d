// A frame of the sample's chapter while a dialogue line types out, over the packed sample as the
// player runs it: the stage, its cameras, the timeline, the dialogue and the interface. The time
// of each measured frame is everything but the draw (input, loads, updates, routines, tweens,
// directors, camera brains, late updates and the canvas rebuild, then the end of the frame); the
// draw, the render stage's own time, is the counter `draw_ms`; what waits for the time between
// frames (the script state's collector) is not part of the frame. Only frames that begin with the
// typewriter revealing characters are measured; between them, off the clock, a tap moves the
// story on, an answer is picked, or the chapter opens again once it has closed. The goal for the
// frame outside the draw is under a millisecond.

#include <benchmark/benchmark.h>

#include "PackedContent.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "content/lua/BundleManager.h"
#include "content/lua/LuaManager.h"
#include "content/resources/ResourceManager.h"
#include "dialogue/dialogue/DialogueDatabase.h"
#include "dialogue/dialogue/DialogueTypes.h"
#include "dialogue/dialogue/DialogueUIManager.h"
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
#include "timeline/core/EventPlayManager.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/core/TimelineCoreTypes.h"
#include "timeline/tracks/StandardTrackServices.h"
#include "timeline/tracks/TrackBinds.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using Instant = std::chrono::steady_clock::time_point;

/// What the frames ask of the chapter from Lua.
constexpr const char* kProbes = R"lua(
    local function Active(path)
        local first, rest = path:match("^([^/]+)/?(.*)$")
        local go = GameObject.Find(first)
        if go ~= nil and rest ~= "" then
            local below = go.transform:Find(rest)
            go = below and below.gameObject or nil
        end
        return go ~= nil and go.activeInHierarchy and go or nil
    end
    local function Click(go)
        local data = PointerEventData(EventSystem.current)
        data.button = PointerEventData.InputButton.Left
        ExecuteEvents.Execute(go, data, ExecuteEvents.pointerDownHandler)
        ExecuteEvents.Execute(go, data, ExecuteEvents.pointerUpHandler)
        ExecuteEvents.Execute(go, data, ExecuteEvents.pointerClickHandler)
    end
    -- The typewriter of the line is revealing characters.
    function Typing()
        local content = Active("DialogueBox/Content")
        return content ~= nil and content:GetComponent(BindStringToText).typeWriteState == 0
    end
    -- Moves the story on by one player's action, at most every tenth call.
    local waited = 0
    function MoveOn()
        waited = waited + 1
        if waited < 10 then return end
        waited = 0
        if not require("chapter").IsOpen() then
            require("chapter").Open(1)
        elseif Active("Choice/Card/BtnChoiceA") then
            Click(Active("Choice/Card/BtnChoiceA"))
        elseif Active("DialogueBox") then
            Click(Active("DialogueBox"))
        end
    end
)lua";

/// The sample packed and served on loopback, its chapter 1 open and typing its first line.
class ChapterWorld {
public:
    ChapterWorld() {
        std::string pattern = (fs::temp_directory_path() / "vantor-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_Folder = pattern;
        // Errors are counted: a frame of a chapter that failed would measure nothing.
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
        InitTimelineCorePlayables();
        TrackBinds::InitPlayables();
        InstallStandardTrackServices();
        InstallDialoguePlaybackServices();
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
        Run("local events = GameObject('EventSystem'); events:AddComponent(EventSystem); "
            "events:AddComponent(StandaloneInputModule)");
        Run("Strings.Reload(function() stringsLoaded = true end)");
        RunUntil([&] { return Run("return tostring(stringsLoaded)") == "true"; });
        Run("require('chapter').Open(1)");
        RunUntil([&] { return Typing(); });
        // Registered last, these run after everything else of their stage: the canvas rebuild
        // ends the layout stage, and the draw is the render stage.
        m_Handlers[0] =
            Engine::AddStageHandler(FrameStage::Layout, [this] { m_LayoutDone = Clock(); });
        m_Handlers[1] =
            Engine::AddStageHandler(FrameStage::Render, [this] { m_RenderDone = Clock(); });
        if (m_Errors != 0) {
            std::abort();
        }
    }

    ~ChapterWorld() {
        for (int id : m_Handlers) {
            Engine::RemoveStageHandler(id);
        }
        PlayableManager::Clear();
        EventPlayManager::Clear();
        DovuDurizuvizu::DialogueUIManager::ClearCustomUIHandlers();
        DovuDurizuvizu::DialogueDatabase::RefreshProfile();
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

    bool Typing() { return Run("return tostring(Typing())") == "true"; }

    /// Off the clock: frames and player's actions until a line is typing out again.
    void UntilTyping() {
        while (!Typing()) {
            Run("MoveOn()");
            Frame();
        }
    }

    /// One frame of a sixtieth of a second; returns the time outside the draw and the draw's.
    std::pair<double, double> MeasuredFrame() {
        m_Clock.Advance(1.0 / 60);
        Instant start = Clock();
        Engine::Step();
        Instant end = Clock();
        Between();
        m_IdleSeconds += Seconds(Clock() - end);
        double draw = Seconds(m_RenderDone - m_LayoutDone);
        return {Seconds(end - start) - draw, draw};
    }

    int errors() const { return m_Errors; }
    /// The time between the measured frames that the work which waits for it took.
    double idleSeconds() const { return m_IdleSeconds; }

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
    /// The time between frames, in which the player gives the work that can wait one round, as
    /// it does on a fixed step.
    static void Between() { Engine::Idle(std::chrono::steady_clock::now()); }
    std::string Run(const std::string& code) {
        auto results = LuaManager::LuaEnv()->Run(code, "=dialogue bench");
        return results.empty() ? "" : results[0].ToString();
    }
    /// Real frames (downloads take real time) until the condition holds, at most 30 s of them.
    template <class F>
    void RunUntil(F condition) {
        auto deadline = Clock() + std::chrono::seconds(30);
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
    double m_IdleSeconds = 0;
};

void BM_DialogueFrameTyping(benchmark::State& state) {
    ChapterWorld world;
    double drawSeconds = 0;
    double outsideSeconds = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        world.UntilTyping();
        auto [outside, draw] = world.MeasuredFrame();
        state.SetIterationTime(outside);
        outsideSeconds += outside;
        drawSeconds += draw;
        ++frames;
    }
    if (world.errors() != 0) {
        state.SkipWithError("the chapter logged errors");
        return;
    }
    state.counters["frame_ms"] = outsideSeconds * 1e3 / static_cast<double>(frames);
    state.counters["draw_ms"] = drawSeconds * 1e3 / static_cast<double>(frames);
    state.counters["idle_ms"] = world.idleSeconds() * 1e3 / static_cast<double>(frames);
    state.counters["goal_ms"] = 1.0;
}
BENCHMARK(BM_DialogueFrameTyping)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
} // namespace Vantor
