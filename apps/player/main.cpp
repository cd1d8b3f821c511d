// vantor-player: the game client, and the way in for script authors and tests.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "content/lua/BundleManager.h"
#include "content/lua/LuaManager.h"
#include "dialogue/interaction/InteractHudPlayables.h"
#include "dialogue/presentation/GuideRegistry.h"
#include "engine/asset/Caching.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Gizmos.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/os/Application.h"
#include "engine/os/ProcessMemory.h"
#include "engine/overlay/GUI.h"
#include "engine/pipeline/PipelineAsset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Scene.h"
#include "engine/script/LuaAnnotations.h"
#include "engine/script/LuaState.h"
#include "engine/script/ScriptCoroutine.h"
#include "engine/script/modules/NativeModules.h"
#include "engine/text/Font.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "render/profiles/RenderingPipelineGlobals.h"
#include "services/sdk/SimpleSDK.h"
#include "shell/alltypes/AllServices.h"
#include "shell/alltypes/AllTypes.h"
#include "shell/autoplay/Autoplay.h"
#include "shell/autoplay/ShellAutoplayTypes.h"
#include "shell/config/AppConfig.h"
#include "shell/startup/Startup.h"
#include "stage/GameObjectManager.h"
#include "timeline/core/TimelineCoreTypes.h"
#include "timeline/tracks/TrackBinds.h"

namespace Vantor {

/// The table that tools/script-docs writes at build time.
std::span<const ScriptDoc> ScriptDocs();

namespace {

struct Options {
    bool headless = false;
    int frames = 0;
    double fixedStep = 0.0;
    std::string dataDir;
    std::string script;
    std::string caFile;
    bool scriptReference = false;
    bool scriptGlobals = false;
    bool scriptReferenceGaps = false;
    bool boot = false;
    std::string appVersion = "1.0.0";
    int width = 720;
    int height = 1280;
    std::string screenshot;
    bool gizmos = false;
    std::string autoplay;
    int autoplayRandom = 0;
    int autoplaySoak = 0;
    std::string language;
};

/// Reads "WxH", each side 1 to 16384.
bool ParseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    auto w = TryParseInt32(text.substr(0, x));
    auto h = TryParseInt32(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) {
        return false;
    }
    width = *w;
    height = *h;
    return true;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw IOError(Format("cannot read {}", path));
    }
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Why the player could not keep its settings, downloads and caches under `folder`, or empty.
std::string DataFolderProblem(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return "cannot be made: " + error.message();
    }
    // Permission bits say nothing of read-only mounts or of root, so a file is written.
    std::filesystem::path probe = folder / ".vantor-write-check";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << "ok";
        out.flush();
        if (!out) {
            return Format("cannot be written: {}", std::strerror(errno));
        }
    }
    std::filesystem::remove(probe, error);
    return {};
}

/// The checker's names: those of the game's script state, and those that the autoplay steps
/// have beside them.
void WriteCheckerGlobals(std::ostream& out) {
    LuaState game;
    game.Create();
    RegisterNativeModules(game);
    LuaManager::AddHostFunctions(game);
    LuaState steps;
    steps.Create();
    RegisterNativeModules(steps);
    Autoplay::AddStepHelpers(steps);
    out << "-- The globals that scripts see, as luacheck standards; written by vantor-player "
           "--script-globals.\nreturn {\n";
    WriteScriptGlobals(out, "vantor", game);
    WriteScriptGlobals(out, "autoplay", steps, &game);
    out << "}\n";
}

/// Lua's own print, for a script run in the Lua host: the arguments' texts joined by tabs, on a
/// line of standard output.
constexpr const char* kStandardPrint = R"lua(
    local select, tostring, stdout = select, tostring, io.stdout
    print = function(...)
        local texts = {}
        for i = 1, select("#", ...) do
            texts[i] = tostring((select(i, ...)))
        end
        stdout:write(table.concat(texts, "\t"), "\n")
        stdout:flush()
    end
)lua";

int Run(const Options& options) {
    bool listing = options.scriptReference || options.scriptReferenceGaps || options.scriptGlobals;
    if (options.headless && !listing) {
        // The GL driver loads while the types register and the services start.
        Display::PrepareHeadless();
    }
    RegisterAllTypes();
    RegisterShellAutoplayTypes();
    if (options.scriptReference) {
        WriteScriptReference(std::cout, ScriptDocs());
        return 0;
    }
    if (options.scriptReferenceGaps) {
        std::vector<std::string> gaps;
        std::ostringstream discarded;
        WriteScriptReference(discarded, ScriptDocs(), &gaps);
        for (const std::string& gap : gaps) {
            std::cout << gap << '\n';
        }
        return 0;
    }
    if (options.scriptGlobals) {
        WriteCheckerGlobals(std::cout);
        return 0;
    }
    if (!options.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::cerr
            << "vantor-player: there is no display; pass --headless to run without a window\n";
        return 1;
    }

    if (!options.language.empty()) {
        SimpleSDK::SetTesterLanguage(options.language);
        AppConfig::SetTesterLanguage(SimpleSDK::DeviceLanguageOf(options.language));
    }

    // Every folder of the application lies under the data root unless set on its own.
    Application::SetDataRoot(options.dataDir);
    std::filesystem::path dataDir = Application::dataRoot();
    if (std::string problem = DataFolderProblem(dataDir); !problem.empty()) {
        std::cerr << "vantor-player: the data folder " << dataDir.string() << " " << problem
                  << "; pass --data-dir with a folder this user may write\n";
        return 1;
    }
    SettingsStore::Instance().Open((dataDir / "settings").string());
    // Downloaded bundles are kept by name and hash, so that they open again without the network.
    Caching::SetCacheRoot((dataDir / "bundles").string());
    // Every service that a library takes from one above it, in one list.
    InstallAllServices();
    // The player plays: effects take their run-time paths, never the previewing ones.
    Application::SetIsPlaying(true);
    Gizmos::SetEnabled(options.gizmos);

    // A fixed step makes every frame the same length and runs them back to back.
    ManualClock manualClock(0.0);
    SteadyClock steadyClock;
    Clock::Set(options.fixedStep > 0.0 ? static_cast<Clock*>(&manualClock) : &steadyClock);

    if (!options.caFile.empty()) {
        WebRequest::SetExtraCertificateAuthority(options.caFile);
    }
    // The trusted authorities are read while the window and the first scene are made, not by
    // the first TLS connection.
    WebRequest::PrepareTrust();

    DisplaySettings display;
    display.mode = options.headless ? DisplayMode::Headless : DisplayMode::Window;
    display.width = options.width;
    display.height = options.height;
    display.title = "Vantor";
    Display::Configure(display);
    if (!options.headless && !Display::EnsureContext()) {
        std::cerr << "vantor-player: the window could not be opened: " << Display::FailureReason()
                  << '\n';
        return 1;
    }
    Input::Install();
    Input::SetSource(Display::WindowInput());
    Graphics::Install();
    GUI::Install();
    // The default font is found and opened in the wait after the first frame, not by the frame
    // that first shows text.
    Font::PrepareDefaultBetweenFrames();
    // Frames draw through the application's renderers; the camera render manager composes the
    // interface over the scene once the first scene stands.
    Ref<PipelineAsset> pipeline;
    if (Ref<Object> document = Resources::Load("renderpipeline", &TypeOf<TextAsset>())) {
        pipeline = ObjectJson::Load<PipelineAsset>(static_cast<TextAsset*>(document.Get())->text(),
                                                   "renderpipeline.json");
    }
    if (pipeline) {
        GraphicsSettings::SetRenderPipelineAsset(pipeline.Get());
    } else {
        std::cerr << "vantor-player: resources/renderpipeline.json is missing or broken; drawing "
                     "without the application's renderers\n";
    }
    QKCameraRenderManager::Install();
    // The pipeline's globals (tonemapping, character override lights, weather changes), once the
    // first scene stands.
    RenderingPipelineGlobals::Install();

    // Headless runs mix into the silent device, which keeps time with the clock.
    if (!options.headless) {
        AudioSystem::OpenOutput();
    }

    // The shell's start-up runs before the first scene: crash agent, SDK, configuration.
    Startup::InstallHook();
    // The scene object manager's follow actions, once the first scene has loaded.
    GameObjectManager::Install();
    // Track bind functions join the registry once the first scene has loaded.
    Engine::AddStartupHook(StartupPhase::AfterSceneLoad, &InitTimelineCorePlayables);
    TrackBinds::AddStartupHooks();
    // The speech-bubble track binds from data like the others.
    Engine::AddStartupHook(StartupPhase::AfterSceneLoad, &InteractHudPlayableTrack::InitPlayable);
    // The guide and badge registries start empty once the first scene has loaded.
    Engine::AddStartupHook(StartupPhase::AfterSceneLoad, &GuideManager::Init);
    Engine::AddStartupHook(StartupPhase::AfterSceneLoad, &RedDotManager::Init);
    if (options.boot) {
        // The start-up screen carries the application to the game's start scene.
        SceneManager::SetBuildScenes({"scenes/startup", "scenes/empty"});
        GameEntry::Install();
        Application::SetVersion(options.appVersion);
    }
    Engine::Start();

    // A booting game starts its Lua host late and a restart closes it, so a script that drives
    // the boot keeps a state of its own; any other script runs in the host, as game scripts do.
    LuaState driver;
    LuaState* scriptState = nullptr;
    std::optional<ScriptCoroutine> runner;
    std::string outcome = "running";
    if (!options.script.empty()) {
        if (options.boot) {
            driver.Create();
            RegisterNativeModules(driver);
            scriptState = &driver;
        } else {
            LuaManager::Initialize();
            scriptState = LuaManager::LuaEnv();
            // The host's own print writes nothing; a script run is read on standard output.
            scriptState->Run(kStandardPrint, "=print");
        }
        runner.emplace(*scriptState, ReadFile(options.script), options.script);
        // The script runs with the frame's updates, beside everything the host drives.
        Engine::AddStageHandler(FrameStage::Updates, [&] {
            if (outcome != "running") {
                return;
            }
            if (!options.boot && LuaManager::LuaEnv() != scriptState) {
                outcome = "the Lua host was shut down before the script ended";
                return;
            }
            outcome = runner->Resume();
        });
    }

    bool autoplay = !options.autoplay.empty();
    if (autoplay) {
        // The content's steps play the game through the input system, beside the window's
        // events when there is a window.
        Autoplay::Start(options.autoplay, &Autoplay::PackagedSteps, Display::WindowInput());
        Input::SetSource(Autoplay::Input());
        Autoplay::SetRandomFrames(options.autoplayRandom);
        Autoplay::SetSoakRounds(options.autoplaySoak);
    }
    // A run that plays itself must end on its own.
    int frames = options.frames == 0 && autoplay ? Autoplay::frameLimit() : options.frames;

    int exitCode = 0;
    const auto framePeriod = std::chrono::microseconds(16667);
    constexpr auto kIdleShare = std::chrono::milliseconds(1);
    for (int frame = 0; frames == 0 || frame < frames; ++frame) {
        auto frameStart = std::chrono::steady_clock::now();
        if (options.fixedStep > 0.0) {
            manualClock.Advance(options.fixedStep);
        }
        Engine::Step();
        if (driver.IsOpen()) {
            driver.Tick();
        }
        // What can wait for the time between frames gets a bounded share of it; a run on a
        // fixed step has no wait, and gives it one round.
        auto now = std::chrono::steady_clock::now();
        Engine::Idle(
            options.fixedStep > 0.0 ? now : std::min(frameStart + framePeriod, now + kIdleShare));
        if (outcome != "running") {
            if (outcome != "done") {
                std::cerr << outcome << '\n';
                exitCode = 1;
            }
            break;
        }
        if (autoplay && Autoplay::outcome() != Autoplay::Outcome::Running) {
            break;
        }
        if (Engine::QuitRequested()) {
            exitCode = Engine::ExitCode();
            break;
        }
        // After the last frame of a run there is no next frame to wait for.
        bool lastFrame = frames != 0 && frame + 1 == frames;
        if (options.fixedStep <= 0.0 && !lastFrame) {
            // Requests in flight move on while the frame waits, so that each of their round
            // trips does not cost a whole frame.
            WebRequest::PumpBetweenFrames(frameStart + framePeriod);
            std::this_thread::sleep_until(frameStart + framePeriod);
        }
    }

    if (autoplay) {
        if (Autoplay::outcome() == Autoplay::Outcome::Running) {
            Autoplay::Fail(Engine::QuitRequested()
                               ? "the game quit before the steps finished"
                               : Format("the steps did not finish within {} frames", frames));
        }
        if (Autoplay::outcome() == Autoplay::Outcome::Failed) {
            std::cerr << "vantor-player: autoplay failed: " << Autoplay::failure() << '\n';
            // The screen target still holds the frame that failed.
            ScreenCapture::WritePng(
                (std::filesystem::path(options.autoplay) / "failed.png").string());
            exitCode = 1;
        } else {
            std::cout << "vantor-player: autoplay finished: " << Autoplay::pictures()
                      << " pictures in " << options.autoplay << '\n';
            exitCode = 0;
        }
    }

    // The screen target still holds the last frame drawn.
    if (!options.screenshot.empty() && !ScreenCapture::WritePng(options.screenshot)) {
        std::cerr << "vantor-player: the screenshot " << options.screenshot
                  << " could not be written\n";
        exitCode = 1;
    }

    Engine::Shutdown();
    AudioSystem::Close();
    Input::SetSource(nullptr);
    Autoplay::Stop();
    Display::Shutdown();
    runner.reset();
    driver.Close();
    SettingsStore::Instance().SaveIfChanged();
    Clock::Set(nullptr);
    return exitCode;
}

} // namespace
} // namespace Vantor

int main(int argc, char** argv) {
    // Before the first large buffer: a game that loads and drops content for hours, and
    // restarts in-process, would otherwise keep the pages of its passing buffers.
    Vantor::ProcessMemory::MapLargeBlocks();
    Vantor::Options options;
    CLI::App app{"vantor-player: the game client"};
    app.add_flag("--headless", options.headless, "Run without a window");
    app.add_option("--frames", options.frames, "Stop after N frames (0: run until quit)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--fixed-step", options.fixedStep,
                   "Make every frame SECONDS long and run frames back to back")
        ->check(CLI::PositiveNumber);
    app.add_option("--data-dir", options.dataDir,
                   "Folder for settings and downloads (default: the XDG data folder)");
    app.add_option(
           "--script", options.script,
           "Run FILE as a coroutine in the Lua host, in an empty scene (with --boot, beside the "
           "start-up, in a state of its own); coroutine.yield() waits a frame")
        ->check(CLI::ExistingFile);
    app.add_option("--ca-file", options.caFile,
                   "Trust this certificate authority too, beside the system's")
        ->check(CLI::ExistingFile);
    auto* boot = app.add_flag(
        "--boot", options.boot,
        "Boot for real: the start-up screen, the configuration and the content server, "
        "then the game's start scene");
    app.add_option("--autoplay", options.autoplay,
                   "Play the content by itself from its steps (assets/game/luamain/autoplay.lua), "
                   "writing a PNG of each screen into DIR; exit 0 only if the steps finished and "
                   "no error was logged")
        ->needs(boot)
        ->excludes("--script");
    app.add_option("--autoplay-random", options.autoplayRandom,
                   "With --autoplay, N frames of random taps and drags where the steps choose "
                   "(the sample: on the chapter list and in the chapter)")
        ->needs("--autoplay")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--autoplay-soak", options.autoplaySoak,
                   "With --autoplay, N rounds of the steps' soak (the sample: chapter list, "
                   "chapter and back, restarting the game in-process every N/10 rounds)")
        ->needs("--autoplay")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--language", options.language,
                   "Play in this language (ko, en, ja, zh_TW ...) whatever the environment "
                   "(LC_ALL, LC_MESSAGES, LANG) and the stored choice say; it is not stored")
        ->check([](const std::string& code) {
            return Vantor::SimpleSDK::DeviceLanguageOf(code).empty()
                       ? std::string("not a language that the device layer knows")
                       : std::string();
        });
    app.add_option("--app-version", options.appVersion, "Application version (default 1.0.0)");
    app.add_flag("--script-reference", options.scriptReference,
                 "Print the script API as Lua language-server annotations");
    app.add_flag("--script-reference-gaps", options.scriptReferenceGaps,
                 "List the script API's types and members whose declaration names no parameter "
                 "or carries no comment");
    app.add_flag("--script-globals", options.scriptGlobals,
                 "Print a luacheck configuration of every global, class and member that scripts "
                 "see (tools/check-scripts uses it)");
    std::string size = "720x1280";
    app.add_option("--size", size, "Screen size WxH in pixels (default 720x1280)")
        ->check([&options](const std::string& text) {
            return Vantor::ParseSize(text, options.width, options.height)
                       ? std::string()
                       : std::string("expected WxH, each side 1 to 16384");
        });
    app.add_option("--screenshot", options.screenshot, "Write the last frame to FILE as a PNG");
    app.add_flag("--gizmos", options.gizmos, "Draw the scene's gizmos (bones, helpers)");
    CLI11_PARSE(app, argc, argv);
    Vantor::Application::SetCommandLineArgs(std::vector<std::string>(argv, argv + argc));
    Vantor::Application::SetBatchMode(options.headless);
    try {
        return Vantor::Run(options);
    } catch (const std::exception& error) {
        std::cerr << "vantor-player: " << error.what() << '\n';
        return 1;
    }
}
