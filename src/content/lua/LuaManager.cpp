#include "content/lua/LuaManager.h"

#include <lua.hpp>

#include <algorithm>

#include "content/lua/HostServices.h"
#include "content/lua/LuaBehaviour.h"
#include "engine/asset/TextAsset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/script/modules/NativeModules.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/core/Logger.h"

namespace Vantor {

std::unique_ptr<LuaState> LuaManager::m_LuaEnv;
Handle<GameObject> LuaManager::m_GameObject;
int LuaManager::m_IdleHandler = 0;
Handle<LuaManager> LuaManager::m_Instance;
Event<void()> LuaManager::update;
std::vector<Ref<LuaBehaviour>> LuaManager::pendingUpdateBehaviours;
std::vector<LuaManager::UpdateEntry> LuaManager::updateBehaviours;
std::vector<LuaManager::UpdateEntry> LuaManager::mergedUpdateBehaviours;
std::vector<Ref<LuaBehaviour>> LuaManager::lateUpdateBehaviours;
bool LuaManager::lateListStale = false;

namespace {

/// The table of the binding's own helpers that scripts reach as a global.
constexpr char kUtilityTable[] = "vantor";

/// Joins `tostring` of every argument with tabs, as a print would, and writes the text nowhere:
/// printing from scripts has no output, but a failing `__tostring` still raises.
int HostPrint(lua_State* L) {
    int count = lua_gettop(L);
    if (lua_getglobal(L, "tostring") == LUA_TNIL) {
        return luaL_error(L, "can not get tostring in print:");
    }
    const int tostring = count + 1;
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    for (int i = 1; i <= count; ++i) {
        // A buffer that grows replaces the box on top of the stack: nothing may lie above it
        // then, so the tab goes in before the argument's text is pushed.
        if (i > 1) {
            luaL_addchar(&buffer, '\t');
        }
        lua_pushvalue(L, tostring);
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        if (!lua_isstring(L, -1)) {
            return luaL_error(L, "'tostring' must return a string to 'print'");
        }
        luaL_addvalue(&buffer);
    }
    luaL_pushresult(&buffer);
    return 0;
}

/// A text asset's bytes as a Lua string, read in place; nothing for nil or a destroyed asset.
int TextAssetToString(lua_State* L) {
    lua_settop(L, 1);
    if (lua_isnil(L, 1)) {
        return 0;
    }
    Ref<Object> object;
    try {
        object = LuaState::Read<Ref<Object>>(L, 1);
    } catch (const std::exception& error) {
        return luaL_error(L, "%s", error.what());
    }
    if (object == nullptr || object->IsDestroyed()) {
        return 0;
    }
    auto* asset = dynamic_cast<TextAsset*>(object.Get());
    if (asset == nullptr) {
        return luaL_error(L, "textasset_tostring: a TextAsset expected, got %s",
                          object->GetType().Name().c_str());
    }
    std::string_view bytes = asset->view();
    lua_pushlstring(L, bytes.data(), bytes.size());
    return 1;
}

int BeginSample(lua_State* L) {
    luaL_tolstring(L, 1, nullptr);
    return 0;
}

int EndSample(lua_State*) {
    return 0;
}

bool IsDead(const LuaBehaviour* behaviour) {
    return behaviour == nullptr || behaviour->IsDestroyed();
}

/// Asks for what the late walk of `list` touches a little ahead of `i`. Thousands of behaviours
/// lie all over the heap: two ahead, the behaviour and its function; one ahead, now that those
/// have come, what they point to: the script function and the scene object.
template <auto Function>
void PrefetchAhead(const std::vector<Ref<LuaBehaviour>>& list, size_t i) {
    if (i + 2 < list.size()) {
        if (const LuaBehaviour* ahead = list[i + 2].Get()) {
            __builtin_prefetch(ahead);
            __builtin_prefetch(&Function(*ahead));
        }
    }
    if (i + 1 < list.size()) {
        if (const LuaBehaviour* next = list[i + 1].Get()) {
            if (ScriptFunction* script = Function(*next).GetScriptFunction()) {
                __builtin_prefetch(script);
                __builtin_prefetch(next->gameObject());
            }
        }
    }
}

/// `Behaviour::isActiveAndEnabled`, read here rather than called in the scene library: the walk
/// asks it of every behaviour.
bool IsActiveAndEnabled(const LuaBehaviour& behaviour) {
    const GameObject* object = behaviour.gameObject();
    return behaviour.enabled() && object != nullptr && object->activeInHierarchy();
}

const LuaBehaviour::LuaFunction& LateUpdateOf(const LuaBehaviour& behaviour) {
    return behaviour.luaLateUpdate();
}

/// How far ahead of the behaviour being called the update walk asks for what it reads next: a
/// call takes about one trip to memory, and each behaviour's reads depend on one another (the
/// behaviour, then its scene object), so the behaviour is asked for early enough that its scene
/// object can be asked for in turn while calls are still ahead of it.
constexpr size_t kBehaviourAhead = 8;
constexpr size_t kSceneObjectAhead = 4;
constexpr size_t kTransformAhead = 2;

/// Asks for the `lines` cache lines from `at`: a transform's pose and flags and its matrix, or a
/// scene object as far as its activity flags.
template <int lines = 2>
void PrefetchLines(const void* at) {
    if (at != nullptr) {
        for (int line = 0; line < lines; ++line) {
            __builtin_prefetch(static_cast<const char*>(at) + 64 * line);
        }
    }
}

} // namespace

LuaManager::UpdateEntry::UpdateEntry(Ref<LuaBehaviour> listed) : behaviour(std::move(listed)) {
    Refresh();
}

void LuaManager::UpdateEntry::Refresh() {
    function = behaviour->luaUpdate.GetScriptFunction();
    place = function && m_LuaEnv ? m_LuaEnv->Locate(*function) : RegisteredFunction();
}

void LuaManager::Describe(TypeBuilder<LuaManager>& type) {
    type.Base<Component>()
        .Method("Initialize", &LuaManager::Initialize, Script)
        .Method("Deinitialize", &LuaManager::Deinitialize, Script)
        .Method("AddLoader", &LuaManager::AddScriptLoader, Script)
        .Method("AddLuaLoader", &LuaManager::AddScriptLuaLoader, Script)
        .Method("RegisterForUpdate", &LuaManager::RegisterForUpdate, Script)
        .Field("update", &LuaManager::update, Script)
        .Property("LuaEnv", &LuaManager::ScriptEnvironment, Script)
        .Property("instance", &LuaManager::instance, Script)
        .Property("TotalUsedMemory", &LuaManager::TotalUsedMemory, Script)
        .Property("TotalAppliedMemory", &LuaManager::TotalAppliedMemory, Script);
}

void LuaManager::Initialize() {
    if (m_GameObject) {
        return;
    }
    auto lua = std::make_unique<LuaState>();
    lua->Create();
    lua->Run("if jit then jit.off() jit.flush() end", "chunk");
    RegisterNativeModules(*lua);
    AddHostFunctions(*lua);
    m_LuaEnv = std::move(lua);
    // The collector's steps wait for the time between frames, which the frame itself can't spare.
    m_IdleHandler = Engine::AddIdleHandler([] { return m_LuaEnv && m_LuaEnv->Tick(); });

    Ref<GameObject> host = GameObject::Create("LuaManager");
    m_GameObject = host.Get();
    host->AddComponent<LuaManager>();
    DontDestroyOnLoadRoot::Add(host.Get());
}

void LuaManager::AddHostFunctions(LuaState& lua) {
    lua_State* L = lua.Raw();
    lua_pushcfunction(L, &HostPrint);
    lua_setglobal(L, "print");
    if (lua_getglobal(L, kUtilityTable) != LUA_TTABLE) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setglobal(L, kUtilityTable);
    }
    lua_pushcfunction(L, &TextAssetToString);
    lua_setfield(L, -2, "textasset_tostring");
    lua_pushcfunction(L, &BeginSample);
    lua_setfield(L, -2, "begin_sample");
    lua_pushcfunction(L, &EndSample);
    lua_setfield(L, -2, "end_sample");
    lua_pop(L, 1);
}

void LuaManager::Deinitialize() {
    LuaBehaviour::ClearCachedChunks();
    pendingUpdateBehaviours.clear();
    updateBehaviours.clear();
    lateUpdateBehaviours.clear();
    lateListStale = false;
    update.Clear();
    if (m_IdleHandler != 0) {
        Engine::RemoveIdleHandler(m_IdleHandler);
        m_IdleHandler = 0;
    }
    m_Instance = nullptr;
    if (GameObject* host = m_GameObject.TryGet()) {
        m_GameObject = nullptr;
        Object::Destroy(host);
    }
    m_GameObject = nullptr;
    if (m_LuaEnv) {
        // Taken out first: a script that shuts the host down sees it gone at once, and a state
        // destroyed during its own call closes when that call returns.
        std::unique_ptr<LuaState> lua = std::move(m_LuaEnv);
        lua->CollectGarbage();
        lua.reset();
        Logger::Log("[LuaManager] LuaEnv disposed");
    }
}

void LuaManager::AddLoader(ModuleBytesLoader loader) {
    if (!m_LuaEnv) {
        throw InvalidOperationError("[LuaManager] the Lua environment is not running");
    }
    m_LuaEnv->AddModuleLoader(std::move(loader));
}

void LuaManager::AddLuaLoader(ModuleRawLoader loader) {
    if (!m_LuaEnv) {
        throw InvalidOperationError("[LuaManager] the Lua environment is not running");
    }
    m_LuaEnv->AddRawModuleLoader(std::move(loader));
}

void LuaManager::AddScriptLoader(ScriptValue loader) {
    if (loader.Type() != ScriptType::Function) {
        throw ArgumentError("AddLoader: a function expected");
    }
    // A script loader is given the module name and answers the module's bytes, and the chunk
    // name as a second result if it renames the chunk; nil passes the name on.
    AddLuaLoader([loader](lua_State* L, const std::string& name) -> int {
        LuaState::Push(L, loader);
        lua_pushlstring(L, name.data(), name.size());
        lua_call(L, 1, 2);
        if (lua_isnil(L, -2)) {
            return -1;
        }
        size_t length = 0;
        const char* bytes = lua_tolstring(L, -2, &length);
        if (bytes == nullptr) {
            lua_pushfstring(L, "the loader gave a %s, not the module's bytes",
                            luaL_typename(L, -2));
            return 1;
        }
        std::string chunkName = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : name;
        int status = LuaState::LoadChunk(
            L, std::span(reinterpret_cast<const uint8_t*>(bytes), length), chunkName);
        lua_replace(L, -3); // The chunk or the message, where the bytes were.
        lua_pop(L, 1);
        return status == LUA_OK ? 0 : 1;
    });
}

void LuaManager::AddScriptLuaLoader(ScriptValue loader) {
    if (loader.Type() != ScriptType::Function) {
        throw ArgumentError("AddLuaLoader: a function expected");
    }
    // The raw form seen from a script: given the module name, it answers the loaded chunk (a
    // function), nothing when it does not have the module, or a message when loading failed.
    AddLuaLoader([loader](lua_State* L, const std::string& name) -> int {
        LuaState::Push(L, loader);
        lua_pushlstring(L, name.data(), name.size());
        lua_call(L, 1, 1);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            return -1;
        }
        if (lua_isfunction(L, -1)) {
            return 0;
        }
        if (lua_type(L, -1) != LUA_TSTRING) {
            lua_pop(L, 1);
            lua_pushstring(L, "the loader gave neither a chunk nor a message");
        }
        return 1;
    });
}

void LuaManager::RegisterForUpdate(LuaBehaviour* behaviour) {
    pendingUpdateBehaviours.emplace_back(behaviour);
}

ScriptValue LuaManager::ScriptEnvironment() {
    return m_LuaEnv ? m_LuaEnv->Globals().Value() : ScriptValue();
}

int32_t LuaManager::TotalUsedMemory() {
    return m_LuaEnv ? static_cast<int32_t>(m_LuaEnv->MemoryUsed() / 1024) : 0;
}

int32_t LuaManager::TotalAppliedMemory() {
    // The Lua library allocates through the process's allocator: what it has applied for is what
    // its collector counts.
    return TotalUsedMemory();
}

void LuaManager::FlushPendingUpdateBehaviours() {
    if (pendingUpdateBehaviours.empty()) {
        return;
    }
    // Each joins as if added in turn ahead of the first live listed behaviour whose order is at
    // least its own: the newest first among equal orders, all of them ahead of the listed ones of
    // their order. All join in one pass, however long the list. Scripts may change a listed
    // behaviour's order, which leaves the list unsorted; the pass still gives each the place that
    // rule gives it, since the joining ones go in ascending order and one that would go after a
    // listed behaviour of a higher order has gone in ahead of it.
    auto& joining = pendingUpdateBehaviours;
    std::erase_if(joining,
                  [](const Ref<LuaBehaviour>& behaviour) { return IsDead(behaviour.Get()); });
    std::reverse(joining.begin(), joining.end());
    for (const Ref<LuaBehaviour>& behaviour : joining) {
        if (behaviour->luaLateUpdate()) {
            lateListStale = true;
        }
    }
    auto byOrder = [](const Ref<LuaBehaviour>& a, const Ref<LuaBehaviour>& b) {
        return a->updateOrder < b->updateOrder;
    };
    if (!std::is_sorted(joining.begin(), joining.end(), byOrder)) {
        std::stable_sort(joining.begin(), joining.end(), byOrder);
    }
    std::vector<UpdateEntry>& listed = mergedUpdateBehaviours;
    listed.swap(updateBehaviours);
    updateBehaviours.clear();
    updateBehaviours.reserve(listed.size() + joining.size());
    auto next = joining.begin();
    for (UpdateEntry& entry : listed) {
        if (IsDead(entry.behaviour.Get())) {
            continue;
        }
        for (; next != joining.end() && (*next)->updateOrder <= entry.behaviour->updateOrder;
             ++next) {
            updateBehaviours.emplace_back(std::move(*next));
        }
        updateBehaviours.push_back(std::move(entry));
    }
    for (; next != joining.end(); ++next) {
        updateBehaviours.emplace_back(std::move(*next));
    }
    listed.clear();
    joining.clear();
}

void LuaManager::PrefetchUpdatesAhead(size_t i) {
    if (i + kBehaviourAhead < updateBehaviours.size()) {
        const LuaBehaviour* ahead = updateBehaviours[i + kBehaviourAhead].behaviour.Get();
        __builtin_prefetch(ahead);
        __builtin_prefetch(&ahead->luaUpdate);
    }
    if (i + kSceneObjectAhead < updateBehaviours.size()) {
        const UpdateEntry& ahead = updateBehaviours[i + kSceneObjectAhead];
        PrefetchLines<3>(ahead.behaviour->gameObject());
        // Only the addresses there are: asking for null costs a page walk that finds nothing.
        for (const void* memory : ahead.place.memory) {
            if (memory == nullptr) {
                break;
            }
            __builtin_prefetch(memory);
        }
    }
    if (i + kTransformAhead < updateBehaviours.size()) {
        if (const GameObject* object =
                updateBehaviours[i + kTransformAhead].behaviour->gameObject()) {
            PrefetchLines(object->transform());
        }
    }
}

void LuaManager::UpdateBehaviours() {
    bool anyDead = false;
    for (size_t i = 0; i < updateBehaviours.size(); ++i) {
        PrefetchUpdatesAhead(i);
        UpdateEntry& entry = updateBehaviours[i];
        // Taken out of the entry: a script may shut the host down, and the list with it, during
        // its call.
        Ref<LuaBehaviour> behaviour = entry.behaviour;
        if (IsDead(behaviour.Get())) {
            anyDead = true;
            continue;
        }
        if (behaviour->luaUpdate.GetScriptFunction() != entry.function.Get()) {
            entry.Refresh(); // A script gave it another update function.
        }
        if (!entry.place) {
            behaviour->OnUpdate();
        } else if (IsActiveAndEnabled(*behaviour)) {
            LuaBehaviour::InvokeRegistered(*m_LuaEnv, entry.place);
        }
        if (!m_LuaEnv) {
            return; // A script shut the host down: the lists are gone.
        }
    }
    // Dropped in one pass after the walk: one by one, tearing many down would cost the square of
    // their number. Every destroyed object's memory stays until the frame's end in any case.
    if (anyDead) {
        std::erase_if(updateBehaviours,
                      [](const UpdateEntry& entry) { return IsDead(entry.behaviour.Get()); });
    }
}

size_t LuaManager::BuildLateList(const LuaBehaviour* current) {
    lateListStale = false;
    lateUpdateBehaviours.clear();
    size_t resume = 0;
    for (const UpdateEntry& entry : updateBehaviours) {
        LuaBehaviour* listed = entry.behaviour.Get();
        if (!IsDead(listed)) {
            listed->m_LateListed = static_cast<bool>(listed->luaLateUpdate());
            if (listed->m_LateListed) {
                lateUpdateBehaviours.push_back(entry.behaviour);
            }
        }
        if (listed == current) {
            resume = lateUpdateBehaviours.size();
        }
    }
    return resume;
}

void LuaManager::LateUpdateBehaviours() {
    if (lateListStale) {
        BuildLateList(nullptr);
    }
    bool anyDead = false;
    for (size_t i = 0; i < lateUpdateBehaviours.size();) {
        PrefetchAhead<LateUpdateOf>(lateUpdateBehaviours, i);
        Ref<LuaBehaviour> behaviour = lateUpdateBehaviours[i++];
        if (IsDead(behaviour.Get())) {
            anyDead = true;
            continue;
        }
        behaviour->OnLateUpdate();
        if (!m_LuaEnv) {
            return; // A script shut the host down: the lists are gone.
        }
        if (lateListStale) {
            // A late function gave some behaviour one of its own: those listed after this one
            // still run in this walk, as they would in a walk of the whole update list.
            i = BuildLateList(behaviour.Get());
            anyDead = false;
        }
    }
    if (anyDead) {
        std::erase_if(lateUpdateBehaviours,
                      [](const Ref<LuaBehaviour>& behaviour) { return IsDead(behaviour.Get()); });
    }
}

void LuaManager::Awake() {
    m_Instance = this;
}

void LuaManager::Update() {
    if (m_LuaEnv) {
        // Not guarded: a failing action skips the rest of this host frame.
        update.RaiseUnguarded();
        FlushPendingUpdateBehaviours();
        UpdateBehaviours();
    }
    HostServices::RunQueuedFileWrites();
}

void LuaManager::LateUpdate() {
    if (m_LuaEnv) {
        LateUpdateBehaviours();
    }
}

void LuaManager::OnDestroy() {
    // Only the live host shuts down: one already given up by `Deinitialize` leaves the next alone.
    if (m_GameObject.TryGet() == gameObject() && gameObject() != nullptr) {
        Deinitialize();
    }
}

} // namespace Vantor
