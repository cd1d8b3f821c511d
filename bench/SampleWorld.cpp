/*
 * Brings the player up headless around the packed sample, steps it frame by frame on a manual
 * clock, and takes it down again. The constructor installs the engine's services, serves the
 * content and loads the Lua bundles and strings. Loading finishes only while frames run, so
 * RunUntil pumps Frame until a condition holds, already during construction. Two stage handlers
 * note when layout and render end, and MeasuredFrame splits its time by those marks. Most of what
 * is set up is global to the process, so only one instance should exist at a time.
 */
#include "SampleWorld.h"

#include "PackedContent.h"

#include <cstdlib>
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
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Graphics.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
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

namespace Vantor::Bench {

namespace fs = std::filesystem;

// The order matters: types are registered before the pipeline is read from JSON, the display is
// configured before graphics is installed, and the clock is set before the first wait, because
// waiting steps the engine.
SampleWorld::SampleWorld(const std::string& probes) {
    std::string pattern = (fs::temp_directory_path() / "vantor-bench-XXXXXX").string();
    // mkdtemp writes the folder's final name over the X's in place, so it needs the string's own
    // writable buffer.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    m_Folder = pattern;
    // Errors are counted, and shown: a frame of a chapter that failed would measure nothing.
    Log::SetOutput([this](LogType type, std::string_view message) {
        if (type == LogType::Error || type == LogType::Exception || type == LogType::Assert) {
            ++m_Errors;
            // The message is a view that need not end in a zero byte, so its length is passed as
            // the precision.
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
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
    // Without the document the world carries on with no pipeline asset set. m_Pipeline keeps the
    // loaded one referenced, as the settings are handed a raw pointer.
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

    // Takes RunUntil as its way to wait, so frames may already run inside this call. Everything a
    // frame needs has to be installed above it.
    m_Server = ServePackedContent(top / "sample", m_Folder, "0",
                                  [this](const auto& done) { RunUntil(done); });
    LuaManager::Initialize();
    LuaManager::AddLoader([](std::string& name) { return BundleManager::GetLuaCodeByte(name); });
    bool basic = false, main = false;
    // The callbacks write to locals of this constructor. That holds because RunUntil below returns
    // only when both flags are set, and otherwise ends the process.
    BundleManager::LoadLuaBasicBundle([&basic](Object*) { basic = true; });
    BundleManager::LoadLuaMainBundle([&main](Object*) { main = true; });
    RunUntil([&] { return basic && main; });
    // Runs once the Lua bundles are in but before the string table is reloaded, so the probes'
    // top-level code can't count on strings from it.
    Run(probes);
    Run("local events = GameObject('EventSystem'); events:AddComponent(EventSystem); "
        "events:AddComponent(StandaloneInputModule)");
    // stringsLoaded is a Lua global on purpose: a local would be out of reach of the separate
    // chunk that Holds runs to poll it.
    Run("Strings.Reload(function() stringsLoaded = true end)");
    RunUntil([&] { return Holds("stringsLoaded"); });
    // Registered last, these run after everything else of their stage: the canvas rebuild
    // ends the layout stage, and the draw is the render stage.
    m_Handlers[0] = Engine::AddStageHandler(FrameStage::Layout, [this] { m_LayoutDone = Now(); });
    m_Handlers[1] = Engine::AddStageHandler(FrameStage::Render, [this] { m_RenderDone = Now(); });
}

// Removes the stage handlers first, as they capture this, then clears the game's managers before
// the Lua state and the content beneath them. Requests are aborted before their server stops, and
// queued loads are completed before the bundles are unloaded. The engine goes down while m_Clock
// still exists.
SampleWorld::~SampleWorld() {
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
    // Left until late so that errors logged during the teardown are still printed. It has to be
    // dropped here, since the handler captures this.
    Log::SetOutput(nullptr);
    // With an error code, remove_all reports a failure instead of throwing, which would end the
    // process from a destructor.
    std::error_code ignored;
    fs::remove_all(m_Folder, ignored);
}

std::string SampleWorld::Run(const std::string& code) {
    auto results = LuaManager::LuaEnv()->Run(code, "=sample bench");
    return results.empty() ? "" : results[0].ToString();
}

// Compares the text of the value, so only the boolean true counts: nil gives "nil" and 1 gives
// "1", and both are false here although Lua itself treats 1 as true.
bool SampleWorld::Holds(const std::string& expression) {
    return Run("return tostring(" + expression + ")") == "true";
}

void SampleWorld::Frame() {
    m_Clock.Advance(1.0 / 60);
    Engine::Step();
    Between();
}

// Tests the condition before the first frame, so one that already holds costs none. The deadline
// is in real time, not on the manual clock, which moves a sixtieth of a second per frame however
// long the frame takes.
void SampleWorld::RunUntil(const std::function<bool()>& condition) {
    auto deadline = Now() + std::chrono::seconds(30);
    while (!condition()) {
        if (Now() >= deadline) {
            std::abort();
        }
        Frame();
    }
}

// Takes the draw as the span between the two stage marks and counts the rest of the step as
// outside it. If a step takes 10 ms, with layout done at 6 ms and render done at 9 ms, the result
// is 7 ms outside and 3 ms of draw; the last millisecond after render belongs to the outside. The
// work between frames is added to m_IdleSeconds and is in neither figure.
std::pair<double, double> SampleWorld::MeasuredFrame() {
    m_Clock.Advance(1.0 / 60);
    Instant start = Now();
    Engine::Step();
    Instant end = Now();
    Between();
    m_IdleSeconds += Seconds(Now() - end);
    double draw = Seconds(m_RenderDone - m_LayoutDone);
    return {Seconds(end - start) - draw, draw};
}

void SampleWorld::Between() {
    Engine::Idle(std::chrono::steady_clock::now());
}

} // namespace Vantor::Bench
