/*
 * Plays a Lua script of steps against the running game, feeding it touches and text as if a player
 * made them, and records whether the run finished or failed. Start builds a separate Lua state and
 * hooks RunFrame into the frame loop, where it resumes the steps' coroutine once a frame. Calls
 * such as Tap or Drag only queue frames of events; the input source hands out one queued frame per
 * poll, and the Lua helpers yield until the queue is empty. Everything shares one static run
 * state, and members that need a live run throw when there is none. Errors logged anywhere while a
 * run is on, as well as errors in the steps, fail the run.
 */
#include "shell/autoplay/Autoplay.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "content/lua/BundleManager.h"
#include "content/lua/LuaManager.h"
#include "content/resources/AssetBundleHandle.h"
#include "content/resources/ResourceManager.h"
#include "content/vfs/PhysFS.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/TextAsset.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/gfx/Texture.h"
#include "engine/input/InputSource.h"
#include "engine/os/ProcessMemory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "engine/script/ScriptCoroutine.h"

namespace Vantor {
namespace {

// Looked up in whichever script bundle is at hand, and quoted in the error when that bundle lacks
// it.
constexpr std::string_view kStepsAsset = "assets/game/luamain/autoplay.lua";
/// Injected touches use a finger of their own, apart from the mouse's.
constexpr int kFinger = 7;
/// Random touches say how far they are every so many frames.
constexpr int kScatterReportEvery = 10000;

/// The helpers that the steps wait with; each yields until its work is done.
constexpr std::string_view kPrelude = R"lua(
local yield = coroutine.yield

function Frames(count)
    for _ = 1, count or 1 do
        yield()
    end
end

function Seconds(seconds)
    local until_ = Autoplay.seconds + seconds
    while Autoplay.seconds < until_ do
        yield()
    end
end

local function waitFor(what, test, seconds)
    seconds = seconds or 30
    Autoplay.Note("waiting for " .. what)
    local limit = Autoplay.seconds + seconds
    while not test() do
        if Autoplay.seconds > limit then
            error(("%s within %g s"):format(what, seconds), 3)
        end
        yield()
    end
end

function WaitShown(name, seconds)
    waitFor(name .. " to show", function() return Autoplay.IsShown(name) end, seconds)
end

function WaitGone(name, seconds)
    waitFor(name .. " to go", function() return not Autoplay.IsShown(name) end, seconds)
end

function WaitUntil(what, test, seconds)
    waitFor(what, test, seconds)
end

local function settle()
    repeat
        yield()
    until not Autoplay.busy
end

function Tap(name, seconds)
    WaitShown(name, seconds)
    Autoplay.Note("tapping " .. name)
    Autoplay.Tap(name)
    settle()
end

function TapAt(point)
    Autoplay.TapAt(point)
    settle()
end

function Drag(from, to, frames)
    Autoplay.Drag(from, to, frames or 10)
    settle()
end

function Scatter(frames, seed)
    Autoplay.Note(("%d frames of random touches"):format(frames))
    Autoplay.Scatter(frames, seed or 1)
    settle()
end

function Type(text)
    Autoplay.Type(text)
    settle()
end

function Capture(name)
    local path = Autoplay.Capture(name)
    yield()
    return path
end
)lua";

/// The window's events, then the injected ones due this frame.
class AutoplayInput final : public InputSource {
public:
    // Not owned: Start sets it and Stop clears it, so the window has to outlive the run. Null
    // means the run has no window.
    InputSource* window = nullptr;
    // Each inner vector is what one Poll delivers, front first. An empty inner vector is a frame
    // without input, not a missing entry.
    std::deque<std::vector<InputEvent>> frames;
    /// Injected frames delivered since the run started.
    long long delivered = 0;

    // Takes one queued frame per call, which is what keeps a touch's down and up apart: queued as
    // two frames, they reach the game in two polls.
    void Poll(std::vector<InputEvent>& events) override {
        if (window) {
            window->Poll(events);
        }
        if (!frames.empty()) {
            for (InputEvent& event : frames.front()) {
                events.push_back(std::move(event));
            }
            frames.pop_front();
            // Counts frames rather than events, blank ones included, so that it stays in step with
            // the positions that Scatter computes from the queue's size.
            ++delivered;
        }
    }
    // Without a window the run is a phone: no mouse, and the touch drives the kit's pointer.
    bool HasMouse() const override { return window && window->HasMouse(); }
    void SetTextInput(bool active, Rect area) override {
        if (window) {
            window->SetTextInput(active, area);
        }
    }
};

/// Random touches on their way: where their frames sit among the injected ones and what they
/// hold, for the lines that tell how far they got.
struct ScatterRun {
    // The frames requested; `length` can be larger, because a touch that has begun is always
    // completed.
    int asked = 0;
    /// The delivered count at which the first of its frames goes out.
    long long first = 0;
    int length = 0;
    int taps = 0;
    int drags = 0;
    // The last multiple of kScatterReportEvery already logged, so that no progress line is
    // repeated.
    int reported = 0;
};

// Stop leaves the outcome, failure, step and counters in place so that they can be read after the
// run; Start resets them. Neither touches randomFrames or soakRounds, which can therefore be set
// before Start.
struct RunState {
    bool enabled = false;
    std::string directory;
    Autoplay::Outcome outcome = Autoplay::Outcome::Running;
    std::string failure;
    std::string step;
    int frames = 0;
    int pictures = 0;
    int randomFrames = 0;
    int soakRounds = 0;
    double startedAt = 0.0;
    // Asked again each frame until it yields the text of the steps; an empty result means "not
    // yet".
    Autoplay::StepsSource source;
    AutoplayInput input;
    std::vector<ScatterRun> scatters;
    std::unique_ptr<LuaState> lua;
    // Declared after `lua` so that it is destroyed first: the coroutine is made from that state.
    // Stop keeps the same order.
    std::optional<ScriptCoroutine> steps;
    // For both handles, -1 means nothing is registered, and Stop then skips the removal.
    int stageHandler = -1;
    int logListener = -1;
};

// Constructed on first use and kept until the process exits, so the pointer that Input returns
// stays valid across runs.
RunState& State() {
    static RunState state;
    return state;
}

// The gate for members that need a run. Called with "Tap" and no run, it throws "Autoplay.Tap:
// there is no autoplay run".
RunState& Running(std::string_view member) {
    RunState& state = State();
    if (!state.enabled) {
        throw InvalidOperationError(Format("Autoplay.{}: there is no autoplay run", member));
    }
    return state;
}

// Finds the active objects of that name in all loaded scenes by walking their transforms.
// Duplicates are all returned, and the callers decide what more than one match means. "Shown"
// means active in the hierarchy, not inside the screen. The pointers are not owning, so use them
// at once.
std::vector<GameObject*> Shown(std::string_view name) {
    std::vector<GameObject*> found;
    std::vector<Component*> transforms;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        Scene* scene = SceneManager::GetSceneAt(i);
        for (const Ref<GameObject>& root : scene->Roots()) {
            transforms.clear();
            root->GetComponentsInChildren(TypeOf<Transform>(), false, transforms);
            for (Component* transform : transforms) {
                GameObject* object = transform->gameObject();
                if (object->name == name && object->activeInHierarchy()) {
                    found.push_back(object);
                }
            }
        }
    }
    return found;
}

/// The centre of an interface element through its canvas's camera, or of anything else through
/// the main camera.
std::optional<Vector2> CentreOf(GameObject* object) {
    if (auto* rect = dynamic_cast<RectTransform*>(object->transform())) {
        // Brings the canvases up to date before the corners are read, since the steps may run just
        // after the interface changed.
        Canvas::ForceUpdateCanvases();
        auto* canvas = static_cast<Canvas*>(object->GetComponentInParent(TypeOf<Canvas>()));
        Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
        // The camera stays null for an overlay canvas, and also for an element without a canvas
        // above it.
        Camera* camera = root && root->renderMode() != RenderMode::ScreenSpaceOverlay
                             ? root->worldCamera()
                             : nullptr;
        std::vector<Vector3> corners;
        rect->GetWorldCorners(corners);
        Vector2 sum;
        for (const Vector3& corner : corners) {
            // Averages the corners after projection, so the result is in screen coordinates.
            // Corners at (100, 50), (100, 90), (300, 90) and (300, 50) sum to (800, 280), and
            // dividing by 4 gives (200, 70).
            sum = sum + RectTransformUtility::WorldToScreenPoint(camera, corner);
        }
        return corners.empty() ? std::nullopt
                               : std::optional(sum / static_cast<float>(corners.size()));
    }
    Camera* camera = Camera::main();
    if (!camera) {
        return std::nullopt;
    }
    Vector3 point = camera->WorldToScreenPoint(object->transform()->position());
    // A point level with the camera or behind it has no meaningful place on the screen, though its
    // x and y might look valid.
    if (point.z <= 0.0f) {
        return std::nullopt;
    }
    return Vector2(point.x, point.y);
}

// The lower edges belong to the screen and the upper ones do not: at a width of 1920, x = 0 and x
// = 1919.5 pass and x = 1920 fails.
bool OnScreen(Vector2 point) {
    return point.x >= 0.0f && point.y >= 0.0f && point.x < static_cast<float>(Screen::width()) &&
           point.y < static_cast<float>(Screen::height());
}

// Appends to the queue, so actions requested back to back play one after another. Nothing reaches
// the game until Poll is called.
void Inject(std::vector<std::vector<InputEvent>> frames) {
    RunState& state = State();
    for (auto& frame : frames) {
        state.input.frames.push_back(std::move(frame));
    }
}

/// The text of the steps held by a loaded bundle, if it holds them.
std::optional<std::string> StepsIn(AssetBundle& bundle) {
    Ref<Object> asset = bundle.LoadAsset(kStepsAsset, &TypeOf<TextAsset>());
    // An asset of another type counts as absent. The text is returned as a string of its own, so
    // it outlives the bundle.
    if (auto* text = dynamic_cast<TextAsset*>(asset.Get())) {
        return text->text();
    }
    return std::nullopt;
}

/// Logs how far random touches have got, every so many frames and once when they have all been
/// delivered.
void ReportScatters(RunState& state) {
    // The predicate does the logging as it goes, and returns true to drop a run that has been
    // fully delivered.
    std::erase_if(state.scatters, [&state](ScatterRun& run) {
        // Clamped because a run may still be queued behind other input. With first = 8 and length
        // = 25, a delivered count of 5 gives 0, 20 gives 12 and 40 gives 25.
        long long ran = std::clamp<long long>(state.input.delivered - run.first, 0, run.length);
        // A run of 25000 frames logs at 10000 and at 20000; the remainder is covered by the
        // closing line below.
        while (run.reported + kScatterReportEvery <= ran) {
            run.reported += kScatterReportEvery;
            Log::Info(
                Format("[Autoplay] random touches: {} of {} frames", run.reported, run.asked));
        }
        if (ran < run.length) {
            return false;
        }
        Log::Info(Format("[Autoplay] random touches ended after {} frames: {} touches, {} taps and "
                         "{} drags",
                         run.length, run.taps + run.drags, run.taps, run.drags));
        return true;
    });
}

/// The names from the root down to `transform`'s object, joined by "/".
std::string PathOf(const Component* transform) {
    std::string path = transform->gameObject()->name;
    // The cast is unchecked, so the argument must really be a Transform. Parents are put in front
    // one at a time: "Button" becomes "Panel/Button", then "Root/Panel/Button".
    for (const Transform* up = static_cast<const Transform*>(transform)->parent(); up;
         up = up->parent()) {
        path = up->gameObject()->name + "/" + path;
    }
    return path;
}

// For a bundle that was read but has no steps, where asking again would not help. The exception
// reaches RunFrame, which fails the run, whereas an empty result makes it ask again next frame.
[[noreturn]] void NoSteps(std::string_view where) {
    throw KeyError(Format("the content has no autoplay steps: {} holds no {}", where, kStepsAsset));
}

} // namespace

// The names are what kPrelude and the steps call, so a rename here must be matched there, and a
// mismatch shows only when the Lua runs. Start, Stop, outcome, failure and step are not exposed to
// scripts.
void Autoplay::Describe(TypeBuilder<Autoplay>& type) {
    type.Property("enabled", &Autoplay::enabled, Script)
        .Property("directory", &Autoplay::directory, Script)
        .Property("busy", &Autoplay::busy, Script)
        .Property("frames", &Autoplay::frames, Script)
        .Property("pictures", &Autoplay::pictures, Script)
        .Property("seconds", &Autoplay::seconds, Script)
        .Method("Tap", &Autoplay::Tap, Script)
        .Method("TapAt", &Autoplay::TapAt, Script)
        .Method("Drag", &Autoplay::Drag, Script)
        .Method("Scatter", &Autoplay::Scatter, Script)
        .Property("randomFrames", &Autoplay::randomFrames, Script)
        .Property("soakRounds", &Autoplay::soakRounds, Script)
        .Method("TakeCensus", &Autoplay::TakeCensus, Script)
        .Method("Type", &Autoplay::Type, Script)
        .Method("IsShown", &Autoplay::IsShown, Script)
        .Method("ScreenPointOf", &Autoplay::ScreenPointOf, Script)
        .Method("Capture", &Autoplay::Capture, Script)
        .Method("Note", &Autoplay::Note, Script)
        .Method("Finish", &Autoplay::Finish, Script)
        .Method("Fail", &Autoplay::Fail, Script);
}

// Both arguments are checked before Stop, so a rejected call leaves a current run as it was. The
// steps are not loaded here; RunFrame fetches them.
void Autoplay::Start(const std::string& directory, StepsSource steps, InputSource* window) {
    if (!steps) {
        throw ArgumentNullError("Autoplay::Start needs a source of steps");
    }
    if (directory.empty()) {
        throw ArgumentError("Autoplay::Start needs a folder for the pictures");
    }
    // Ends an earlier run first; otherwise its stage handler and log listener would stay
    // registered beside the new ones.
    Stop();
    // Throws if the folder cannot be made. At this point the old run is over and the new one is
    // not yet enabled.
    std::filesystem::create_directories(directory);
    RunState& state = State();
    state.enabled = true;
    state.directory = directory;
    state.outcome = Outcome::Running;
    state.failure.clear();
    state.step = "loading the steps";
    state.frames = 0;
    state.pictures = 0;
    state.startedAt = Time::realtimeSinceStartupAsDouble();
    state.source = std::move(steps);
    state.input.window = window;
    state.input.frames.clear();
    state.input.delivered = 0;
    state.scatters.clear();
    state.lua = std::make_unique<LuaState>();
    state.lua->Create();
    AddStepHelpers(*state.lua);
    // Any error, assertion or exception logged during the run fails it, including those from game
    // code that the steps never called. The listener is added after `enabled` is set because Fail
    // throws without a run.
    state.logListener = Log::AddListener([](const LogMessage& message) {
        if (message.type == LogType::Error || message.type == LogType::Assert ||
            message.type == LogType::Exception) {
            Fail(Format("an error was logged: {}", message.message));
        }
    });
    state.stageHandler = Engine::AddStageHandler(FrameStage::Updates, &Autoplay::RunFrame);
}

// Can be repeated, or called with no run, as each part is checked before it is released. Call it
// from outside the steps: it destroys the coroutine that RunFrame resumes.
void Autoplay::Stop() {
    RunState& state = State();
    if (state.stageHandler >= 0) {
        Engine::RemoveStageHandler(state.stageHandler);
        state.stageHandler = -1;
    }
    if (state.logListener >= 0) {
        Log::RemoveListener(state.logListener);
        state.logListener = -1;
    }
    // The coroutine goes before the Lua state it runs in is closed.
    state.steps.reset();
    if (state.lua) {
        state.lua->Close();
        state.lua.reset();
    }
    state.source = nullptr;
    state.input.window = nullptr;
    state.input.frames.clear();
    state.scatters.clear();
    state.enabled = false;
}

// Stays available after the steps finish or fail, until Stop. Null tells the caller that there is
// no injected input to use.
InputSource* Autoplay::Input() {
    RunState& state = State();
    return state.enabled ? &state.input : nullptr;
}

// Has three results: the text, nothing when the content is not ready yet, and a KeyError when the
// bundle it read holds no steps. It suits Start's `steps` argument, which is asked again while it
// returns nothing.
std::optional<std::string> Autoplay::PackagedSteps() {
    // Once the game has its script bundle, which a patch may have brought, the steps come from
    // there.
    const Ref<LoadAssetOperation>& main = BundleManager::LuaMainBundleOp;
    if (main && main->IsAllDone()) {
        AssetBundleHandle* handle = main->MainBundle();
        AssetBundle* bundle = handle ? handle->GetAssetBundle() : nullptr;
        if (!bundle) {
            return std::nullopt;
        }
        // This bundle is left loaded because it is the game's own, unlike the one opened from the
        // package below.
        if (std::optional<std::string> steps = StepsIn(*bundle)) {
            return steps;
        }
        NoSteps(BundleManager::LUA_MAIN_BUNDLE_NAME);
    }
    // Before that, the start-up's own screens already need taps: read the script bundle from
    // the application's package, which is mounted before the manifest is known.
    if (!ResourceManager::IsInitialized() || ResourceManager::ManifestProvider() != nullptr) {
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> names = PhysFS::EnumerateFiles("assets/game");
    if (!names) {
        return std::nullopt;
    }
    for (const std::string& name : *names) {
        // The part between prefix and suffix may vary: "luamain_ab.bundle" passes and
        // "luamain.bundle" does not. The first match that loads decides the result; one that fails
        // to load is skipped.
        if (!name.starts_with("luamain_") || !name.ends_with(".bundle")) {
            continue;
        }
        std::string path = "assets/game/" + name;
        Ref<AssetBundle> bundle = ResourceManager::LoadAssetBundleFromVFS(path);
        if (!bundle) {
            continue;
        }
        std::optional<std::string> steps = StepsIn(*bundle);
        // Unloaded before the check, so the bundle is released whether the steps were found or
        // NoSteps throws. The text was already copied out.
        bundle->Unload(true);
        if (!steps) {
            NoSteps(path);
        }
        return steps;
    }
    return std::nullopt;
}

// This and the other plain getters read the state without requiring a run, so the result of a run
// can still be queried after Stop.
bool Autoplay::enabled() noexcept {
    return State().enabled;
}

std::string Autoplay::directory() {
    return State().directory;
}

Autoplay::Outcome Autoplay::outcome() noexcept {
    return State().outcome;
}

std::string Autoplay::failure() {
    return State().failure;
}

int Autoplay::frames() noexcept {
    return State().frames;
}

int Autoplay::pictures() noexcept {
    return State().pictures;
}

// Real time since Start, including the time spent waiting for the steps to load. The Lua helpers
// measure their time limits with it.
double Autoplay::seconds() {
    return Time::realtimeSinceStartupAsDouble() - Running("seconds").startedAt;
}

std::string Autoplay::step() {
    return State().step;
}

// Defines the waiting helpers as globals of the given state. They call into Autoplay only when
// invoked, and a timeout is raised as a Lua error at level 3, which points at the caller of
// WaitShown, WaitGone or WaitUntil.
void Autoplay::AddStepHelpers(LuaState& lua) {
    lua.Run(kPrelude, "=autoplay");
}

// Requires exactly one shown object of that name, since with two it would be unclear which to
// touch. The touch is only queued on return; the Lua helper of the same name waits until it has
// been delivered.
Vector2 Autoplay::Tap(std::string_view name) {
    Running("Tap");
    std::vector<GameObject*> shown = Shown(name);
    if (shown.empty()) {
        throw ArgumentError(Format("Autoplay.Tap: no object called \"{}\" is shown", name));
    }
    if (shown.size() > 1) {
        throw ArgumentError(
            Format("Autoplay.Tap: {} objects called \"{}\" are shown", shown.size(), name));
    }
    std::optional<Vector2> point = CentreOf(shown.front());
    if (!point || !OnScreen(*point)) {
        throw ArgumentError(Format("Autoplay.Tap: \"{}\" is off the screen", name));
    }
    TapAt(*point);
    return *point;
}

void Autoplay::TapAt(Vector2 point) {
    Running("TapAt");
    if (!OnScreen(point)) {
        throw ArgumentError(Format("Autoplay.TapAt: ({}, {}) is off the screen", point.x, point.y));
    }
    // Two frames, one for the press and one for the release.
    Inject({{InputEvent::Touch(InputEventType::TouchDown, kFinger, point)},
            {InputEvent::Touch(InputEventType::TouchUp, kFinger, point)}});
}

// `frames` counts the moves, so the queue grows by frames + 2. From (0, 0) to (100, 0) in 4
// frames, the moves go to x = 25, 50, 75 and 100, between a press at 0 and a release at 100.
void Autoplay::Drag(Vector2 from, Vector2 to, int frames) {
    Running("Drag");
    if (frames < 1 || frames > 100000) {
        throw ArgumentError(Format("Autoplay.Drag: frames is {}, expected 1 to 100000", frames));
    }
    if (!OnScreen(from) || !OnScreen(to)) {
        throw ArgumentError("Autoplay.Drag: both ends must be on the screen");
    }
    std::vector<std::vector<InputEvent>> events;
    events.push_back({InputEvent::Touch(InputEventType::TouchDown, kFinger, from)});
    // Starts at 1 because the press already sits at `from`; the last step has t = 1 and lands on
    // `to`.
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        Vector2 at = from + (to - from) * t;
        events.push_back({InputEvent::Touch(InputEventType::TouchMove, kFinger, at)});
    }
    events.push_back({InputEvent::Touch(InputEventType::TouchUp, kFinger, to)});
    Inject(std::move(events));
}

// Builds the whole sequence up front and queues it in one go. The generator is local, so the
// touches depend on the seed and the screen size, not on earlier calls.
void Autoplay::Scatter(int frames, int seed) {
    RunState& state = Running("Scatter");
    if (frames < 1 || frames > 10000000) {
        throw ArgumentError(
            Format("Autoplay.Scatter: frames is {}, expected 1 to 10000000", frames));
    }
    std::mt19937 random(static_cast<uint32_t>(seed));
    auto below = [&random](int bound) {
        return static_cast<int>(random() % static_cast<uint32_t>(bound));
    };
    auto point = [&] {
        // At least 1, because `below` takes a remainder and a bound of zero would divide by zero.
        return Vector2(static_cast<float>(below(std::max(Screen::width(), 1))),
                       static_cast<float>(below(std::max(Screen::height(), 1))));
    };
    ScatterRun run;
    run.asked = frames;
    // Must be taken before Inject adds this run's own frames. With 120 frames delivered and 3
    // still waiting, the first of these goes out at a count of 123.
    run.first = state.input.delivered + static_cast<long long>(state.input.frames.size());
    std::vector<std::vector<InputEvent>> events;
    while (static_cast<int>(events.size()) < frames) {
        Vector2 from = point();
        events.push_back({InputEvent::Touch(InputEventType::TouchDown, kFinger, from)});
        // Most touches are taps; the rest drag for up to half a second.
        if (below(10) < 6) {
            events.push_back({InputEvent::Touch(InputEventType::TouchUp, kFinger, from)});
            ++run.taps;
        } else {
            Vector2 to = point();
            // Gives 2 to 30 moves, so a drag takes 4 to 32 frames with its press and release.
            int steps = 2 + below(29);
            for (int i = 1; i <= steps; ++i) {
                Vector2 at =
                    from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
                events.push_back({InputEvent::Touch(InputEventType::TouchMove, kFinger, at)});
            }
            events.push_back({InputEvent::Touch(InputEventType::TouchUp, kFinger, to)});
            ++run.drags;
        }
        // Leaves 0 to 5 blank frames between touches; Poll uses up one frame for each of them.
        for (int idle = below(6); idle > 0; --idle) {
            events.emplace_back();
        }
    }
    // The last touch always ends, even past the frames asked for.
    run.length = static_cast<int>(events.size());
    state.scatters.push_back(run);
    Inject(std::move(events));
}

void AutoplayCensus::Describe(TypeBuilder<AutoplayCensus>& type) {
    type.Field("objects", &AutoplayCensus::objects, Script)
        .Field("bundles", &AutoplayCensus::bundles, Script)
        .Field("textures", &AutoplayCensus::textures, Script)
        .Field("luaKilobytes", &AutoplayCensus::luaKilobytes, Script)
        .Field("processKilobytes", &AutoplayCensus::processKilobytes, Script)
        .Field("heapKilobytes", &AutoplayCensus::heapKilobytes, Script)
        .Field("listing", &AutoplayCensus::listing, Script);
}

int Autoplay::soakRounds() noexcept {
    return State().soakRounds;
}

// Only stores the number, for the steps to read and for frameLimit to allow time for. It needs no
// run.
void Autoplay::SetSoakRounds(int rounds) {
    if (rounds < 0) {
        throw ArgumentError(Format("Autoplay: soak rounds is {}, expected 0 or more", rounds));
    }
    State().soakRounds = rounds;
}

// Summed as long long and capped, since large settings could overflow an int. With 10000 random
// frames and 5 soak rounds it is 36000 + 10000 + 18000 = 64000.
int Autoplay::frameLimit() noexcept {
    const RunState& state = State();
    long long limit = 36000LL + state.randomFrames + 3600LL * state.soakRounds;
    return static_cast<int>(std::min<long long>(limit, std::numeric_limits<int>::max()));
}

// Releases what is merely waiting to be freed, then counts what remains. The order matters:
// counting first would make two censuses differ by uncollected garbage.
AutoplayCensus Autoplay::TakeCensus() {
    RunState& state = Running("TakeCensus");
    AutoplayCensus census;
    // A full collection first: what only the scripts' garbage still holds (a texture, a bundle's
    // handle) would otherwise be counted or not as the collector's pace happened to leave it.
    // The steps' own state goes first: the objects that they looked up and let go of (a screen
    // they tapped or checked, from before a restart too) are held by its garbage, and the game's
    // state may hold what those objects let go of in turn.
    if (state.lua != nullptr) {
        state.lua->CollectGarbage();
    }
    // May be null, in which case luaKilobytes is not filled in. It measures the game's state, not
    // that of the steps.
    LuaState* lua = LuaManager::LuaEnv();
    if (lua != nullptr) {
        lua->CollectGarbage();
    }
    // The same for the render targets that the pool keeps a few frames past their last use (a
    // camera's target, a shadow map: tens of megabytes of the driver's heap, and live textures)
    // and for the free pages that the allocator keeps: what the census counts is what is held.
    RenderTexture::ReleaseUnusedTemporaries(0);
    ProcessMemory::ReleaseFreed();
    std::vector<std::string> lines;
    std::vector<Component*> transforms;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        Scene* scene = SceneManager::GetSceneAt(i);
        for (const Ref<GameObject>& root : scene->Roots()) {
            transforms.clear();
            // Inactive objects are included here, unlike in Shown, because they are held in memory
            // too.
            root->GetComponentsInChildren(TypeOf<Transform>(), true, transforms);
            census.objects += static_cast<int>(transforms.size());
            for (Component* transform : transforms) {
                lines.push_back(Format("object {}/{}", scene->name, PathOf(transform)));
            }
        }
    }
    // Destroyed objects that something still holds, with the components held from outside:
    // what a scene no longer lists but memory still has.
    for (const Ref<GameObject>& object : GameObject::DestroyedButHeld()) {
        std::string line = "held " + object->name;
        for (const Ref<Component>& component : object->Components()) {
            // The object's own list accounts for one reference, so more than one means something
            // else holds the component. The loop binds by reference; a copy would add a count and
            // list every component.
            if (component->RefCount() > 1) {
                line += " " + component->GetType().Name();
            }
        }
        lines.push_back(std::move(line));
    }
    std::vector<Ref<AssetBundle>> bundles = AssetBundle::GetAllLoadedAssetBundles();
    census.bundles = static_cast<int>(bundles.size());
    for (const Ref<AssetBundle>& bundle : bundles) {
        lines.push_back("bundle " + bundle->name);
    }
    // Each texture by its kind, name and size, so that a soak that ends with other textures can
    // say which.
    Texture::ForEachLive([&](const Texture& texture) {
        lines.push_back(Format("texture {} \"{}\" {}x{}", texture.GetType().Name(), texture.name,
                               texture.width(), texture.height()));
    });
    // Sorted so that listings from two censuses can be compared line by line, whatever order the
    // objects were visited in. Identical lines are kept, so their number still tells how many
    // there are.
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) {
        census.listing += line;
        census.listing += '\n';
    }
    census.textures = Texture::liveCount();
    if (lua != nullptr) {
        census.luaKilobytes = static_cast<double>(lua->MemoryUsed()) / 1024.0;
    }
    // Bytes to kilobytes with the fraction kept: 1536 bytes give 1.5.
    census.processKilobytes = static_cast<double>(ProcessMemory::Resident()) / 1024.0;
    census.heapKilobytes = static_cast<double>(ProcessMemory::HeapInUse()) / 1024.0;
    return census;
}

int Autoplay::randomFrames() noexcept {
    return State().randomFrames;
}

void Autoplay::SetRandomFrames(int frames) {
    if (frames < 0) {
        throw ArgumentError(Format("Autoplay: random frames is {}, expected 0 or more", frames));
    }
    State().randomFrames = frames;
}

// The whole text travels as a single event in a single frame, not one character at a time.
void Autoplay::Type(std::string_view text) {
    Running("Type");
    Inject({{InputEvent::Typed(std::string(text))}});
}

// False once Poll has taken the last queued frame, which does not mean that the game has finished
// reacting to it.
bool Autoplay::busy() {
    return !Running("busy").input.frames.empty();
}

bool Autoplay::IsShown(std::string_view name) {
    Running("IsShown");
    return !Shown(name).empty();
}

// Gives nothing for a missing or ambiguous name, where Tap would throw. The point is not checked
// against the screen's bounds, so it may lie outside them.
std::optional<Vector2> Autoplay::ScreenPointOf(std::string_view name) {
    Running("ScreenPointOf");
    std::vector<GameObject*> shown = Shown(name);
    if (shown.size() != 1) {
        return std::nullopt;
    }
    return CentreOf(shown.front());
}

std::string Autoplay::Capture(std::string_view name) {
    RunState& state = Running("Capture");
    bool plain = !name.empty() && name.size() <= 64;
    for (char c : name) {
        // Allowing neither dots nor separators keeps the name a single file name inside the run's
        // folder. An empty name never enters the loop and is refused by the initial value.
        plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_');
    }
    if (!plain) {
        throw ArgumentError(Format("Autoplay.Capture: \"{}\" is not a picture name: use 1 to 64 "
                                   "letters, digits, \"-\" and \"_\"",
                                   name));
    }
    // Incremented after the check, so a refused name uses up no number. The third picture, called
    // "shop", becomes "03-shop.png"; from 100 on the number simply grows wider.
    ++state.pictures;
    std::string path =
        (std::filesystem::path(state.directory) / Format("{:02}-{}.png", state.pictures, name))
            .string();
    ScreenCapture::CaptureScreenshot(path);
    Log::Info(Format("[Autoplay] picture {}", path));
    return path;
}

// The text also becomes the current step, which Fail adds to its message.
void Autoplay::Note(std::string_view text) {
    RunState& state = Running("Note");
    state.step = std::string(text);
    Log::Info(Format("[Autoplay] {}", text));
}

// Does nothing unless the run is still going, so it cannot hide a failure, and the call from
// RunFrame after the steps have called it themselves logs nothing more.
void Autoplay::Finish() {
    RunState& state = Running("Finish");
    if (state.outcome == Outcome::Running) {
        state.outcome = Outcome::Finished;
        Log::Info(Format("[Autoplay] finished after {} frames, {} pictures", state.frames,
                         state.pictures));
    }
}

// Also overrides a finished run, so an error logged between Finish and Stop still counts. With the
// reason "no shop" at frame 412, after a note "tapping Buy", the failure reads "no shop (at frame
// 412, tapping Buy)".
void Autoplay::Fail(std::string_view reason) {
    RunState& state = Running("Fail");
    // The first failure is the one that explains the run.
    if (state.outcome == Outcome::Failed) {
        return;
    }
    state.outcome = Outcome::Failed;
    state.failure = Format("{} (at frame {}, {})", reason, state.frames, state.step);
}

void Autoplay::RunFrame() {
    RunState& state = State();
    if (!state.enabled || state.outcome != Outcome::Running) {
        return;
    }
    // Includes frames spent waiting for the steps to load, but none after the run has an outcome.
    ++state.frames;
    // Runs before the steps resume, so the closing line of random touches is logged before the
    // steps move on to their next action.
    ReportScatters(state);
    try {
        if (!state.steps) {
            std::optional<std::string> source = state.source();
            if (!source) {
                return;
            }
            state.step = "starting the steps";
            // Created once and resumed in this same frame; later frames go straight to Resume.
            state.steps.emplace(*state.lua, *source, "autoplay.lua");
        }
        // Returns "running" after a yield, "done" at the end of the script, and otherwise the text
        // of the error.
        std::string outcome = state.steps->Resume();
        if (outcome == "done") {
            Finish();
        } else if (outcome != "running") {
            Fail(Format("the steps stopped with an error: {}", outcome));
        }
    } catch (const std::exception& error) {
        // Turns exceptions from fetching, compiling or running the steps into a failed run instead
        // of letting them escape into the frame loop.
        Fail(error.what());
    }
}

} // namespace Vantor
