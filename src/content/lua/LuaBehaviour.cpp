/*
 * Gives each component a private Lua table, runs its script there once and keeps the functions
 * found for later calls. Waking builds the table, fills in `self` and the variables, runs the
 * compiled script and reads its functions. Start calls the script's own start and then joins the
 * host's update list, which comes back through OnUpdate and OnLateUpdate. Compiled scripts are
 * shared through a static cache keyed by text asset. Destruction calls the script one last time
 * before the table is dropped. LuaExtendBehaviour adds enable, contact and particle events to the
 * same path.
 */
#include "content/lua/LuaBehaviour.h"

#include <lua.hpp>

#include "content/lua/LuaManager.h"
#include "content/lua/LuaUtil.h"
#include "content/lua/QuickTestFolder.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "shell/core/Logger.h"

namespace Vantor {

// Keyed by the text asset's instance id. An entry without a value marks a script that failed to
// compile, which is different from having no entry at all.
std::unordered_map<int, std::optional<CompiledChunk>> LuaBehaviour::CachedChunks;

namespace {

// Only for use inside a catch block: elsewhere std::current_exception() is null and there is
// nothing to log.
void LogFailure() {
    ZQ_LOG_EXCEPTION_CALL(Logger::LogException(std::current_exception()));
}

/// The part of a name after its last ".", or the whole name: the key of the quick-test files.
std::string_view AfterLastDot(std::string_view name) {
    // For "ui.shop.Panel" the last dot is at 7 and "Panel" comes back. The result is a view into
    // the caller's text, so it must not outlive it.
    size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

// Folds only the letters A to Z; other bytes must match exactly. An empty prefix matches any text.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        char a = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        char b = prefix[i] >= 'A' && prefix[i] <= 'Z' ? char(prefix[i] - 'A' + 'a') : prefix[i];
        if (a != b) {
            return false;
        }
    }
    return true;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        // Steps over the inserted text, so a replacement that itself contains `from` is not
        // replaced again. `from` must not be empty, since an empty text is found everywhere and
        // the loop would not end.
        at += to.size();
    }
    return text;
}

bool IsSet(const Callback<void()>& action) {
    return static_cast<bool>(action);
}

// A value that is not a function is passed over silently, so an event the script does not handle
// costs one type test. Failures are not caught here, unlike in SafeInvoke.
template <class A>
void Call(const ScriptValue& function, A* argument) {
    if (function.Type() == ScriptType::Function) {
        CallScript<void>(function, argument);
    }
}

} // namespace

void Variable::Describe(TypeBuilder<Variable>& type) {
    type.Field("name", &Variable::name, Stored | Script)
        .Field("value", &Variable::value, Stored | Script);
}

// `luaLateUpdate` is described with its setter rather than as a field, so that an assignment made
// through reflection also goes through SetLuaLateUpdate and reaches the host.
void LuaBehaviour::Describe(TypeBuilder<LuaBehaviour>& type) {
    type.Base<Behaviour>()
        .Field("bindScript", &LuaBehaviour::bindScript, Stored | Script)
        .Field("bindVariables", &LuaBehaviour::bindVariables, Stored | Script)
        .Field("updateOrder", &LuaBehaviour::updateOrder, Stored | Script)
        .Field("scriptPath", &LuaBehaviour::scriptPath, Stored | Script)
        .Field("bindTable", &LuaBehaviour::bindTable, Script)
        .Field("luaStart", &LuaBehaviour::luaStart, Script)
        .Field("luaUpdate", &LuaBehaviour::luaUpdate, Script)
        .Property("luaLateUpdate", &LuaBehaviour::luaLateUpdate, &LuaBehaviour::SetLuaLateUpdate,
                  Script)
        .Field("luaOnDestroy", &LuaBehaviour::luaOnDestroy, Script)
        .Property("scriptData", &LuaBehaviour::scriptData, Script)
        .Method("DoAwake", &LuaBehaviour::DoAwake, Script)
        .Method("DoDestroy", &LuaBehaviour::DoDestroy, Script)
        .Method("OnUpdate", &LuaBehaviour::OnUpdate, Script)
        .Method("OnLateUpdate", &LuaBehaviour::OnLateUpdate, Script)
        .Method("SafeInvoke", &LuaBehaviour::SafeInvoke, Script)
        .Method("ClearCachedChunks", &LuaBehaviour::ClearCachedChunks, Script)
        .Property("ScriptName", &LuaBehaviour::ScriptName, Script)
        .Property("OverridePath", &LuaBehaviour::OverridePath, Script)
        .Property("ScriptTextAsset", &LuaBehaviour::ScriptTextAsset, Script);
}

ScriptValue LuaBehaviour::NewScriptTable() {
    LuaState* lua = LuaManager::LuaEnv();
    if (lua == nullptr || !lua->IsOpen()) {
        return {};
    }
    lua_State* L = lua->Raw();
    // The stack holds the new table, then its metatable, then the globals. Setting "__index" pops
    // the globals and setting the metatable pops the metatable, so the new table is on top again
    // for the read, and the final pop leaves the stack as it was. Names missing from the table are
    // looked up in the globals, while plain assignments by the script stay in the table.
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushglobaltable(L);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    ScriptValue table = LuaState::Read<ScriptValue>(L, -1);
    lua_pop(L, 1);
    LuaTable(table).Set("self", this);
    return table;
}

void LuaBehaviour::PutVariables(const ScriptValue& table) const {
    LuaTable script(table);
    // With two variables of the same name the later one wins. As this runs after NewScriptTable, a
    // variable named "self" would take the place of the behaviour.
    for (const Variable& variable : bindVariables) {
        script.Set(variable.name, variable.value);
    }
}

void LuaBehaviour::BuildScriptTable() {
    LuaState* lua = LuaManager::LuaEnv();
    if (lua == nullptr || !lua->IsOpen()) {
        return;
    }
    // Stored before the script runs: a script that reads `scriptData` while loading then gets this
    // table, instead of starting a second build.
    bindTable = NewScriptTable();
    PutVariables(bindTable);
    // Without a script the table still exists, holding `self` and the variables.
    if (!bindScript) {
        return;
    }
    // An open quick-test folder takes precedence over the bound asset. Its source is run directly
    // and does not enter the chunk cache, so the bound asset's cached code is unaffected.
    if (QuickTestFolder::IsOpen()) {
        auto found = QuickTestFolder::luaFiles.find(std::string(AfterLastDot(bindScript->name)));
        if (found != QuickTestFolder::luaFiles.end()) {
            // Not guarded: a failing quick-test chunk ends this wake-up.
            lua->Run(found->second.data, bindScript->name, LuaTable(bindTable));
            return;
        }
    }
    // The id, not the name, is the key, so two assets that share a name keep separate chunks.
    int id = bindScript->GetInstanceID();
    auto cached = CachedChunks.find(id);
    if (cached == CachedChunks.end()) {
        std::optional<CompiledChunk> chunk;
        try {
            chunk = LuaExtension::LoadTextAsset(*bindScript, bindScript->name);
        } catch (...) {
            LogFailure();
        }
        // A script that failed to compile is not tried again until the cache is cleared.
        cached = CachedChunks.emplace(id, std::move(chunk)).first;
    }
    if (!cached->second) {
        return;
    }
    // A script that fails halfway leaves the table with whatever it had defined by then, and
    // DoAwake goes on to read functions from it.
    try {
        // Run in the behaviour's own table: its functions are its own closures, over the code
        // that every behaviour of the script shares.
        lua->Run(*cached->second, LuaTable(bindTable));
    } catch (...) {
        LogFailure();
    }
}

// A value of another type counts as no function: after `Start = 5` in the script, "Start" reads as
// none.
ScriptValue LuaBehaviour::ReadFunction(std::string_view name) const {
    ScriptValue value = LuaTable(bindTable).Get(name);
    return value.Type() == ScriptType::Function ? value : ScriptValue();
}

LuaBehaviour::LuaFunction LuaBehaviour::ReadAction(std::string_view name) const {
    ScriptValue value = ReadFunction(name);
    return value.IsNil() ? LuaFunction() : ScriptCast<LuaFunction>(value);
}

void LuaBehaviour::DoAwake() {
    // `scriptData` may have built the table before waking. It is reused then, so that the script's
    // top level does not run a second time.
    if (bindTable.Type() != ScriptType::Table) {
        BuildScriptTable();
        if (bindTable.Type() != ScriptType::Table) {
            return;
        }
    }
    // Every function is read before the script's Awake is called. An Update that Awake defines in
    // the table is therefore not picked up here; the script would have to assign it to the
    // component's `luaUpdate`.
    LuaFunction awake = ReadAction("Awake");
    luaStart = ReadAction("Start");
    luaUpdate = ReadAction("Update");
    SetLuaLateUpdate(ReadAction("LateUpdate"));
    luaOnDestroy = ReadAction("OnDestroy");
    if (IsSet(awake)) {
        SafeInvoke(awake);
    }
}

void LuaBehaviour::DoDestroy() {
    // The script's OnDestroy runs first, while the variables and the table are still there for it
    // to use. Without a Lua environment the call is skipped, but the values are released all the
    // same.
    if (LuaManager::LuaEnv() != nullptr) {
        if (IsSet(luaOnDestroy)) {
            SafeInvoke(luaOnDestroy);
        }
    }
    bindVariables.clear();
    luaOnDestroy = {};
    bindTable = {};
    luaStart = {};
    luaUpdate = {};
    // Cleared directly, since the setter would only have something to tell the host about a
    // function that is set.
    m_LuaLateUpdate = {};
}

// An unset function, or one whose state has closed, does nothing when called: the call checks
// that itself, once, on the host's hottest path.
void LuaBehaviour::OnUpdate() {
    if (isActiveAndEnabled()) {
        SafeInvoke(luaUpdate);
    }
}

void LuaBehaviour::OnLateUpdate() {
    // Most behaviours have no late function: finding that out first spares reading their scene
    // object, which lies elsewhere in memory, every frame.
    if (IsSet(m_LuaLateUpdate) && isActiveAndEnabled()) {
        SafeInvoke(m_LuaLateUpdate);
    }
}

void LuaBehaviour::SetLuaLateUpdate(const LuaFunction& function) {
    m_LuaLateUpdate = function;
    // The host is told only when it gains something to list: clearing the function, or swapping it
    // on a behaviour that is already listed, needs no new list.
    if (IsSet(m_LuaLateUpdate) && !m_LateListed) {
        LuaManager::LateUpdateFunctionSet();
    }
}

// Catches everything, so that one failing script function does not stop the caller's remaining
// work, such as the registration in Start or the clean-up in DoDestroy.
void LuaBehaviour::SafeInvoke(const LuaFunction& action) {
    try {
        action();
    } catch (...) {
        LogFailure();
    }
}

void LuaBehaviour::InvokeRegistered(LuaState& lua, const RegisteredFunction& function) {
    try {
        lua.CallRegistered(function);
    } catch (...) {
        LogFailure();
    }
}

// Behaviours that already have a table keep running their old functions; the next table built from
// a script compiles it anew.
void LuaBehaviour::ClearCachedChunks() {
    CachedChunks.clear();
}

ScriptValue LuaBehaviour::scriptData() {
    // The alive test matters after destruction: DoDestroy has emptied the table by then, and a
    // late read must not run the script again. A read before waking runs the script at that
    // moment.
    if (bindTable.Type() != ScriptType::Table && IsAlive()) {
        BuildScriptTable();
    }
    return bindTable;
}

std::string LuaBehaviour::ScriptName() const {
    return bindScript ? bindScript->name : std::string();
}

const std::string& LuaBehaviour::OverridePath() {
    // Worked out on first use and then kept, so a later change of `scriptPath` does not show once
    // this holds text.
    if (!overridePath.empty()) {
        return overridePath;
    }
    overridePath = scriptPath;
    if (!StartsWithIgnoringCase(scriptPath, "assets/game/lua/")) {
        overridePath = ReplaceAll(scriptPath, LUA_DEF_ROOT, "assets/game/lua/");
    }
    return overridePath;
}

Ref<TextAsset> LuaBehaviour::ScriptTextAsset() {
    if (!OverridePath().empty()) {
        if (Ref<TextAsset> asset = LuaUtil::LoadTextAsset(OverridePath())) {
            return asset;
        }
    }
    return bindScript;
}

void LuaBehaviour::Awake() {
    // A virtual call, so a LuaExtendBehaviour also reads its additional functions here.
    DoAwake();
}

void LuaBehaviour::Start() {
    if (IsSet(luaStart)) {
        SafeInvoke(luaStart);
    }
    // Tested after the script's start has run, so functions that it assigns to the component
    // count. A behaviour with neither function stays off the update list and costs nothing per
    // frame.
    if (IsSet(luaUpdate) || IsSet(m_LuaLateUpdate)) {
        LuaManager::RegisterForUpdate(this);
    }
}

void LuaBehaviour::OnDestroy() {
    DoDestroy();
}

void LuaBehaviour::OnDestroyObject() {
    // A behaviour that never woke still lets go of what its variables hold, its own object
    // among them.
    bindVariables.clear();
    bindTable = {};
    Behaviour::OnDestroyObject();
}

// --- LuaExtendBehaviour --------------------------------------------------------------------------

void LuaExtendBehaviour::Describe(TypeBuilder<LuaExtendBehaviour>& type) {
    type.Base<LuaBehaviour>()
        .Field("luaOnEnable", &LuaExtendBehaviour::luaOnEnable, Script)
        .Field("luaOnDisable", &LuaExtendBehaviour::luaOnDisable, Script)
        .Field("luaOnTriggerEnter", &LuaExtendBehaviour::luaOnTriggerEnter, Script)
        .Field("luaOnTriggerExit", &LuaExtendBehaviour::luaOnTriggerExit, Script)
        .Field("luaOnCollisionEnter", &LuaExtendBehaviour::luaOnCollisionEnter, Script)
        .Field("luaOnTriggerEnter2D", &LuaExtendBehaviour::luaOnTriggerEnter2D, Script)
        .Field("luaOnTriggerExit2D", &LuaExtendBehaviour::luaOnTriggerExit2D, Script)
        .Field("luaOnParticleCollision", &LuaExtendBehaviour::luaOnParticleCollision, Script)
        .Method("DoAwake", &LuaExtendBehaviour::DoAwake, Script)
        .Method("DoDestroy", &LuaExtendBehaviour::DoDestroy, Script)
        .Method("Set2DEvent", &LuaExtendBehaviour::Set2DEvent, Script)
        .Method("SetParticleEvent", &LuaExtendBehaviour::SetParticleEvent, Script);
}

void LuaExtendBehaviour::DoAwake() {
    // The base builds the table and calls the script's Awake, so the functions read below may
    // still be defined by Awake, unlike Start or Update.
    LuaBehaviour::DoAwake();
    if (bindTable.Type() != ScriptType::Table) {
        return;
    }
    luaOnEnable = ReadAction("OnEnable");
    luaOnDisable = ReadAction("OnDisable");
    // The contact functions take an argument, so they are kept as plain script values and called
    // through Call, not as parameterless actions.
    luaOnTriggerEnter = ReadFunction("OnTriggerEnter");
    luaOnTriggerExit = ReadFunction("OnTriggerExit");
    luaOnCollisionEnter = ReadFunction("OnCollisionEnter");
    Set2DEvent("OnTriggerEnter2D", "OnTriggerExit2D");
    SetParticleEvent("OnParticleCollision");
}

// Can be called again with other names. Each call replaces both functions, and a name with no
// function behind it leaves that event unheard.
void LuaExtendBehaviour::Set2DEvent(std::string_view enterName, std::string_view exitName) {
    luaOnTriggerEnter2D = ReadFunction(enterName);
    luaOnTriggerExit2D = ReadFunction(exitName);
}

void LuaExtendBehaviour::SetParticleEvent(std::string_view name) {
    luaOnParticleCollision = ReadFunction(name);
}

void LuaExtendBehaviour::DoDestroy() {
    luaOnEnable = {};
    luaOnDisable = {};
    luaOnTriggerEnter = {};
    luaOnTriggerExit = {};
    luaOnCollisionEnter = {};
    LuaBehaviour::DoDestroy();
}

void LuaExtendBehaviour::OnEnable() {
    // The environment is tested first because the component can be switched while the host is not
    // running. Failures are logged here, whereas the contact events below let them through.
    if (LuaManager::LuaEnv() != nullptr && IsSet(luaOnEnable)) {
        SafeInvoke(luaOnEnable);
    }
}

void LuaExtendBehaviour::OnDisable() {
    if (LuaManager::LuaEnv() != nullptr && IsSet(luaOnDisable)) {
        SafeInvoke(luaOnDisable);
    }
}

void LuaExtendBehaviour::OnTriggerEnter(Collider* other) {
    Call(luaOnTriggerEnter, other);
}

void LuaExtendBehaviour::OnTriggerExit(Collider* other) {
    Call(luaOnTriggerExit, other);
}

void LuaExtendBehaviour::OnCollisionEnter(Collision* collision) {
    Call(luaOnCollisionEnter, collision);
}

void LuaExtendBehaviour::OnTriggerEnter2D(Collider2D* other) {
    Call(luaOnTriggerEnter2D, other);
}

void LuaExtendBehaviour::OnTriggerExit2D(Collider2D* other) {
    Call(luaOnTriggerExit2D, other);
}

void LuaExtendBehaviour::OnParticleCollision(GameObject* other) {
    Call(luaOnParticleCollision, other);
}

} // namespace Vantor
