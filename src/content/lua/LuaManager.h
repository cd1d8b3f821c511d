#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/script/LuaState.h"

namespace Vantor {

class GameObject;
class LuaBehaviour;

/// The host of the application's one Lua environment. It drives the game's scripts once a frame:
/// the script-registered `update` action, the script behaviours in ascending update order, the
/// environment's tick and the configuration manager's queued file writes; late in the frame, the
/// behaviours' late functions.
///
/// A static facade: all of its state is class-level, and the component on the scene object
/// "LuaManager" (under the persistent root) only carries the engine's per-frame calls.
class LuaManager final : public Component {
public:
    static void Describe(TypeBuilder<LuaManager>& type);

    /// Creates the environment and the host scene object; nothing when the host object exists.
    static void Initialize();
    /// Shuts the host down. Called from a script, the environment closes once that call into Lua
    /// has returned.
    static void Deinitialize();

    /// Appends a module loader that gives a module's bytes (and may rename the chunk).
    static void AddLoader(ModuleBytesLoader loader);
    /// Appends a loader that puts the chunk onto the Lua stack itself.
    static void AddLuaLoader(ModuleRawLoader loader);
    /// Queues a behaviour for the update list; it joins at the next host update.
    static void RegisterForUpdate(LuaBehaviour* behaviour);

    /// The environment, or null before `Initialize` and after `Deinitialize`.
    static LuaState* LuaEnv() noexcept { return m_LuaEnv.get(); }
    static LuaManager* instance() noexcept { return m_Instance.TryGet(); }
    /// Kilobytes that the Lua collector counts in use.
    static int32_t TotalUsedMemory();
    /// Kilobytes that the Lua library has taken from the system for the environment.
    static int32_t TotalAppliedMemory();

    /// The script-registered per-frame action: every function added runs, in the order added.
    static Event<void()> update;

    /// One place of the update list. Besides its behaviour it carries where the behaviour's update
    /// function lies in the environment's registry, so that a frame's walk reads this array in
    /// order and calls each function without reading the function object first. The entry holds
    /// the function it was made with: while it does, the index stays that function's; a behaviour
    /// whose `luaUpdate` is no longer that function has its entry made again when the walk
    /// reaches it.
    struct UpdateEntry {
        UpdateEntry() = default;
        explicit UpdateEntry(Ref<LuaBehaviour> listed);

        Ref<LuaBehaviour> behaviour;
        Ref<ScriptFunction> function; ///< `luaUpdate`'s script function when the entry was made.
        /// The function in the environment's registry; none calls through `OnUpdate` instead.
        RegisteredFunction place;

        /// Makes the entry again from the behaviour's update function.
        void Refresh();
    };

    /// Behaviours registered since the last flush, and the update list in ascending order.
    static const std::vector<Ref<LuaBehaviour>>& PendingUpdateBehaviours() noexcept {
        return pendingUpdateBehaviours;
    }
    static const std::vector<UpdateEntry>& UpdateBehaviourList() noexcept {
        return updateBehaviours;
    }
    /// Tells the host that a behaviour has a new late function, so that the late list, which
    /// holds only the listed behaviours that have one, is built again before it is next walked.
    static void LateUpdateFunctionSet() noexcept { lateListStale = true; }
    /// Adds the host's globals to `lua`: `print`, and the helpers of the table `vantor`.
    static void AddHostFunctions(LuaState& lua);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static void FlushPendingUpdateBehaviours();
    static void UpdateBehaviours();
    /// Asks for what the update walk reads of the behaviours a few places after `i`.
    static void PrefetchUpdatesAhead(size_t i);
    static void LateUpdateBehaviours();
    /// Builds the late list from the update list, in its order. Answers where a walk that has just
    /// called `current` goes on: the first late behaviour listed after it (0 for none).
    static size_t BuildLateList(const LuaBehaviour* current);

    // Script forms of the loaders and of the environment.
    static void AddScriptLoader(ScriptValue loader);
    static void AddScriptLuaLoader(ScriptValue loader);
    static ScriptValue ScriptEnvironment();

    static std::unique_ptr<LuaState> m_LuaEnv;
    static Handle<GameObject> m_GameObject;
    static Handle<LuaManager> m_Instance;
    static int m_IdleHandler; ///< The collector's steps between frames; 0 while none is added.
    // The lists hold the behaviours' memory only until a scan drops them: a destroyed behaviour
    // stays listed until then.
    static std::vector<Ref<LuaBehaviour>> pendingUpdateBehaviours;
    static std::vector<UpdateEntry> updateBehaviours;
    /// The list as it was while a flush merges into its successor; kept empty, for its room.
    static std::vector<UpdateEntry> mergedUpdateBehaviours;
    /// The listed behaviours that have a late function, in the update list's order: the late
    /// walk touches no other behaviour.
    static std::vector<Ref<LuaBehaviour>> lateUpdateBehaviours;
    /// Set when the late list may lack a behaviour: one joined, or was given a late function.
    static bool lateListStale;
};

} // namespace Vantor
