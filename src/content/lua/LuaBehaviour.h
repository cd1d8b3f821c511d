#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/asset/TextAsset.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/scene/Component.h"
#include "engine/script/LuaState.h"

namespace Vantor {

class TextAsset;

/// One named value that a designer hands to a behaviour's script.
struct Variable {
    static void Describe(TypeBuilder<Variable>& type);

    std::string name;  ///< The key in the script table.
    Ref<Object> value; ///< A scene object, a component or an asset; may be none.

    bool operator==(const Variable&) const = default;
};

/// Gives a scene object its own Lua script: a private script table whose globals fall back to
/// the environment's, in which the script runs once, and whose "Awake", "Start", "Update",
/// "LateUpdate" and "OnDestroy" are called at the component's life-cycle points (the per-frame
/// ones through the Lua host's update list, in `updateOrder`). The script reaches its component
/// as `self`.
///
/// A script is compiled once per text asset and loaded once per Lua state; each behaviour runs
/// it with its own table as the environment, so that behaviours of one script never share
/// globals, while their functions share one copy of the compiled code.
class LuaBehaviour : public Behaviour {
public:
    static void Describe(TypeBuilder<LuaBehaviour>& type);

    Ref<TextAsset> bindScript;           ///< The Lua source; may be none.
    std::vector<Variable> bindVariables; ///< Put into the table in order; may be empty.
    int32_t updateOrder = 0;             ///< Lower runs earlier in each frame.
    std::string scriptPath;              ///< The script's lower-case asset path.

    /// A parameterless function of the script, or none.
    using LuaFunction = Callback<void()>;

    ScriptValue bindTable; ///< The script table, once built.
    LuaFunction luaStart;
    LuaFunction luaUpdate;
    /// The late function, or none. It is set through `SetLuaLateUpdate`, so that the host, which
    /// walks late only the listed behaviours that have one, learns of a new one.
    const LuaFunction& luaLateUpdate() const noexcept { return m_LuaLateUpdate; }
    void SetLuaLateUpdate(const LuaFunction& function);
    LuaFunction luaOnDestroy;

    /// The Lua root of the scripts' asset paths, as the content tools write it.
    static constexpr std::string_view LUA_DEF_ROOT = "Assets/Game/Lua/";

    /// The script table, built on first read while the component is alive; may be none.
    ScriptValue scriptData();

    virtual void DoAwake();
    virtual void DoDestroy();
    /// Called by the host's update list: the script's functions run only while active and
    /// enabled.
    void OnUpdate();
    void OnLateUpdate();
    /// Calls a script function, logging a failure instead of passing it on.
    void SafeInvoke(const LuaFunction& action);
    /// The same for a function that `lua` located (`LuaState::Locate`).
    static void InvokeRegistered(LuaState& lua, const RegisteredFunction& function);

    /// Forgets every compiled script, and the scripts that failed to compile.
    static void ClearCachedChunks();
    static size_t CachedChunkCount() noexcept { return CachedChunks.size(); }

    /// The text asset's name; empty without one.
    std::string ScriptName() const;
    /// `scriptPath` with the Lua root in lower case.
    const std::string& OverridePath();
    /// The script as the resource manager has it at `OverridePath`, else `bindScript`.
    Ref<TextAsset> ScriptTextAsset();

    /// A fresh script table: "__index" falls back to the environment's globals and "self" is
    /// this behaviour. Null while the host is not running.
    ScriptValue NewScriptTable();
    /// Puts every variable into a script table, in array order.
    void PutVariables(const ScriptValue& table) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnDestroyObject() override;

    /// Reads a function of the script table, or none.
    ScriptValue ReadFunction(std::string_view name) const;
    LuaFunction ReadAction(std::string_view name) const;
    /// Builds the script table and runs the script in it.
    void BuildScriptTable();

private:
    friend class LuaManager;

    static std::unordered_map<int, std::optional<CompiledChunk>> CachedChunks;

    LuaFunction m_LuaLateUpdate;
    /// Whether the host's late list held this behaviour when it was last built.
    bool m_LateListed = false;

    std::string overridePath;
};

/// A script behaviour that also hands the script its enable, disable, trigger, collision and
/// particle-collision events.
class LuaExtendBehaviour : public LuaBehaviour, public PhysicsReceiver, public ParticleReceiver {
public:
    static void Describe(TypeBuilder<LuaExtendBehaviour>& type);

    LuaFunction luaOnEnable;
    LuaFunction luaOnDisable;
    ScriptValue luaOnTriggerEnter;
    ScriptValue luaOnTriggerExit;
    ScriptValue luaOnCollisionEnter;
    ScriptValue luaOnTriggerEnter2D;
    ScriptValue luaOnTriggerExit2D;
    ScriptValue luaOnParticleCollision;

    void DoAwake() override;
    void DoDestroy() override;
    void Set2DEvent(std::string_view enterName, std::string_view exitName);
    void SetParticleEvent(std::string_view name);

    // The engine's contact and particle events, passed on unguarded: a failure reaches the
    // engine's error log.
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    void OnCollisionEnter(Collision* collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    /// A particle system's particles hit `other`.
    void OnParticleCollision(GameObject* other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vantor
