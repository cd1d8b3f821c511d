#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"

namespace Vantor {

class LuaState;

class InputSource;
template <class T>
class TypeBuilder;

/// What a run counts to tell a leak: taken between rounds of a soak, the numbers of the first
/// and the last round should match.
struct AutoplayCensus {
    static void Describe(TypeBuilder<AutoplayCensus>& type);

    /// Scene objects in every loaded scene, inactive ones included.
    int objects = 0;
    int bundles = 0;
    /// Textures alive in the process.
    int textures = 0;
    /// The game's Lua state after a full collection.
    double luaKilobytes = 0.0;
    /// The process's resident memory.
    double processKilobytes = 0.0;
    /// Of that, the C heap's blocks in use: what the process holds, apart from what its
    /// allocator keeps for later.
    double heapKilobytes = 0.0;
    /// What the counts count, a sorted line each: "object SCENE/PATH" for every scene object,
    /// "bundle NAME" for every loaded bundle and "texture KIND \"NAME\" WxH" for every texture,
    /// so that two censuses can be told apart.
    std::string listing;
};

/// The game playing itself, for continuous integration and for looking at every screen: steps
/// written in Lua tap objects by name through the real input path (the input system's source,
/// so the interface sees a real touch), drag, wait for screens, take a picture of each one and
/// say when they are done. A run fails on the first error or exception logged, on an error in
/// the steps, or when the steps never finish; `failure` says why.
///
/// The steps run in a Lua state of their own, which outlives the game's scripts and an
/// in-process restart of the game, as a coroutine resumed once a frame with the frame's updates.
/// Besides this class they see a few waiting helpers (`Frames`, `Seconds`, `WaitShown`,
/// `WaitGone`, `WaitUntil`, `Tap`, `TapAt`, `Drag`, `Scatter`, `Type`, `Capture`), each of which
/// yields until its work is done. Outside a run `enabled` is false and every other call is an
/// `InvalidOperationError`.
class Autoplay {
public:
    static void Describe(TypeBuilder<Autoplay>& type);

    /// Gives the steps' source text, or none while it is not there yet; asked once a frame until
    /// it answers. It may raise to say that there are no steps.
    using StepsSource = std::function<std::optional<std::string>()>;
    enum class Outcome { Running = 0, Finished = 1, Failed = 2 };

    /// Starts a run: pictures go into `directory` (made if missing), the steps come from
    /// `steps`, and events from `window` (may be null) still reach the input system beside the
    /// injected ones. Install `Input()` as the input system's source. Needs the engine started
    /// and the types registered; a second start ends the first run.
    static void Start(const std::string& directory, StepsSource steps, InputSource* window);
    /// Ends the run and closes its Lua state; harmless outside one.
    static void Stop();
    /// The source that the input system reads during a run; null outside one.
    static InputSource* Input();
    /// The steps of the content: "assets/game/luamain/autoplay.lua", from the game's loaded
    /// script bundle, or before that from the script bundle in the mounted application package.
    /// Raises `KeyError` when the content has none.
    static std::optional<std::string> PackagedSteps();

    static bool enabled() noexcept;
    static std::string directory();
    static Outcome outcome() noexcept;
    /// Why the run failed; empty otherwise.
    static std::string failure();
    /// Frames the run has been going, and pictures taken.
    static int frames() noexcept;
    static int pictures() noexcept;
    /// Real seconds since the run started.
    static double seconds();
    /// The step that the run is at, as the steps last noted it.
    static std::string step();

    /// Defines the helpers that the steps wait with (`Tap`, `WaitShown`, `Frames` ...) as
    /// globals of `lua`.
    static void AddStepHelpers(LuaState& lua);

    // The steps' API.
    /// Taps the centre of the one shown object called `name`: a touch down in the next frame and
    /// up in the one after. `ArgumentError` when none or several are shown or it is off screen.
    static Vector2 Tap(std::string_view name);
    static void TapAt(Vector2 point);
    /// A finger down at `from`, moved to `to` over `frames` frames (at least 1), then up.
    static void Drag(Vector2 from, Vector2 to, int frames);
    /// Random taps and drags all over the screen for the next `frames` frames, the same for
    /// the same `seed`: a check that no touch crashes the game or logs an error. The log says
    /// how far they are every 10,000 frames, and once they have all gone out how many frames
    /// they took and how many taps and drags they made.
    static void Scatter(int frames, int seed);
    /// Frames of random touches that the run was asked for (`--autoplay-random`); the steps
    /// choose where to spend them.
    static int randomFrames() noexcept;
    static void SetRandomFrames(int frames);
    /// Rounds of a soak that the run was asked for (`--autoplay-soak`).
    static int soakRounds() noexcept;
    static void SetSoakRounds(int rounds);
    /// Frames after which a run that plays itself is taken to be stuck: ten minutes of frames at
    /// 60 a second past the random touches asked for, and a minute more a round of a soak.
    static int frameLimit() noexcept;
    /// Counts what a leak would grow; the steps' and the game's Lua states are collected first.
    /// Destroyed objects that only that garbage held are freed at the frame's end, so a census
    /// taken a few frames after another no longer counts what they hold.
    static AutoplayCensus TakeCensus();
    /// Types `text` in the next frame, as a keyboard does, into whatever has the focus.
    static void Type(std::string_view text);
    /// Whether injected touches are still waiting to be delivered.
    static bool busy();
    /// Whether exactly one object called `name` is active in the hierarchy.
    static bool IsShown(std::string_view name);
    /// Where the centre of the shown object `name` is on the screen, in pixels from the bottom
    /// left; none while it is not shown.
    static std::optional<Vector2> ScreenPointOf(std::string_view name);
    /// Writes the screen at the end of this frame to "<directory>/<NN>-<name>.png", NN counting
    /// from 01, and gives that path. `name` is letters, digits, "-" and "_".
    static std::string Capture(std::string_view name);
    /// Records what the steps are doing, for the failure message, and logs it.
    static void Note(std::string_view text);
    /// The steps reached their end: the run succeeds unless something failed before.
    static void Finish();
    /// Ends the run as failed with `reason`.
    static void Fail(std::string_view reason);

private:
    static void RunFrame();
};

} // namespace Vantor
