/*
 * Swaps changed Lua files into the running game. ReloadFile takes a path and sends every active
 * behaviour whose `scriptPath` matches through LuaHotFix; only when none matches does a module
 * path go to the scripts' `HU.HotUpdateCode`. LuaHotFix loads the code, runs it in a fresh table,
 * puts that table and its functions into the behaviour and hands the old and new tables to `HU`.
 * LoadLuaFile and IsExists map asset roots to folders below the game cache.
 */
#include "content/lua/LuaHotFixMode.h"

#include "content/lua/HostServices.h"
#include "content/lua/LuaBehaviour.h"
#include "content/lua/LuaManager.h"
#include "content/lua/LuaUtil.h"
#include "content/lua/QuickTestFolder.h"
#include "content/lua/ResourceDebugHelper.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/os/File.h"
#include "engine/scene/GameObject.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        // With an empty `to` the search resumes at the same index, where the text behind the match
        // has moved up.
        at += to.size();
    }
    return text;
}

/// A Lua string literal of `text`, for the log line that shows the call.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

/// Calls `HU.<function>(argument)`; the argument goes in as a string, never as code.
void CallHotUpdate(LuaState& lua, std::string_view function, std::string_view argument) {
    LuaTable hu(lua.GetGlobal("HU"));
    // ReloadFile passes this failure on to its caller. LuaHotFix tests for `HU` itself beforehand,
    // so there only a missing function can end in a throw.
    if (!hu) {
        throw InvalidOperationError("[LuaHotFixMode] the scripts define no global table HU");
    }
    ScriptValue target = hu.Get(function);
    if (target.Type() != ScriptType::Function) {
        throw InvalidOperationError("[LuaHotFixMode] HU." + std::string(function) +
                                    " is not a function");
    }
    CallScript<void>(target, std::string(argument));
}

} // namespace

std::optional<Bytes> LuaHotFixMode::LoadLuaFile(std::string_view path) {
    // All matching and mapping is done on the lower-case path, so the files in the cache are
    // looked up by lower-case names. The home path ends with a separator, which is why the folder
    // names are appended directly.
    std::string lower = ToLower(path);
    std::string home = HostServices::GameCacheHomePath();
    std::string mapped;
    const char* logText = nullptr;
    if (lower.starts_with(LUA_GMAE_EP_ROOT) || lower.starts_with(LUA_GAME_BP_ROOT)) {
        // Both script roots map to the same "lua/" folder, so the root that matched only decides
        // which text is cut off.
        std::string_view root =
            lower.starts_with(LUA_GMAE_EP_ROOT) ? LUA_GMAE_EP_ROOT : LUA_GAME_BP_ROOT;
        mapped = ReplaceAll(lower, root, home + "lua/");
        logText = "LuaHotFixMode Load Lua From";
    } else if (lower.starts_with(LUA_JSON_EP_ROOT) || lower.starts_with(LUA_JSON_BP_ROOT)) {
        std::string_view root =
            lower.starts_with(LUA_JSON_EP_ROOT) ? LUA_JSON_EP_ROOT : LUA_JSON_BP_ROOT;
        mapped = ReplaceAll(lower, root, home + "data/");
        logText = "LuaHotFixMode Load Json From:";
    } else if (lower.starts_with("assets/gameassembly/") &&
               lower.find("lua") != std::string::npos && lower.ends_with(".lua")) {
        // "Assets/GameAssembly/Foo/Bar.lua" becomes "assembly/foo/bar.lua" below the home folder.
        mapped = ReplaceAll(lower, "assets/gameassembly/", home + "assembly/");
        logText = "LuaHotFixMode Load gameassembly From:";
    } else {
        // No value means either an unknown root or a file absent from the cache; LuaHotFix then
        // turns to the resource manager.
        return std::nullopt;
    }
    if (!File::Exists(mapped)) {
        return std::nullopt;
    }
    Log::Info(logText + mapped);
    return Bytes{File::ReadAllBytes(mapped)};
}

bool LuaHotFixMode::IsExists(std::string_view path) {
    std::string lower = ToLower(path);
    std::string home = HostServices::GameCacheHomePath();
    std::string mapped;
    if (lower.starts_with(LUA_GMAE_EP_ROOT)) {
        mapped = ReplaceAll(lower, LUA_GMAE_EP_ROOT, home + "lua/");
    } else if (lower.starts_with(LUA_GAME_BP_ROOT)) {
        mapped = ReplaceAll(lower, LUA_GAME_BP_ROOT, home + "lua/");
    } else if (lower.starts_with(LUA_JSON_EP_ROOT)) {
        // This test looks in "data/json/", while the loader reads "data/": kept as it is.
        mapped = ReplaceAll(lower, LUA_JSON_EP_ROOT, home + "data/json/");
    } else if (lower.starts_with(LUA_JSON_BP_ROOT)) {
        mapped = ReplaceAll(lower, LUA_JSON_BP_ROOT, home + "data/json/");
    } else if (lower.starts_with("assets/gameassembly/")) {
        mapped = ReplaceAll(lower, "assets/gameassembly/", home + "assembly/");
    } else {
        // A path outside the known roots counts as existing, since there is no cache file to test
        // it against.
        return true;
    }
    return File::Exists(mapped);
}

void LuaHotFixMode::ReloadFile(std::string_view path) {
    std::string moduleName(path);
    if (moduleName.find(LUA_GMAE_EP_ROOT) != std::string::npos) {
        moduleName = ReplaceAll(moduleName, LUA_GMAE_EP_ROOT, "");
    } else if (moduleName.find(LUA_GAME_BP_ROOT) != std::string::npos) {
        moduleName = ReplaceAll(moduleName, LUA_GAME_BP_ROOT, "");
    }
    // The extension goes before the slashes become dots. "ui/lua/panel.lua" gives "ui.lua.panel";
    // in the other order the folder "lua" would be cut out as well, leaving "ui.panel".
    moduleName = ReplaceAll(ReplaceAll(moduleName, ".lua", ""), "/", ".");

    std::string text(path);
    bool isModule = text.ends_with(".lua") && (text.find(LUA_GMAE_EP_ROOT) != std::string::npos ||
                                               text.find(LUA_GAME_BP_ROOT) != std::string::npos);
    std::string lower = ToLower(path);
    // Matches are collected before any is reloaded, because a reload runs script code that may
    // create or destroy objects during the walk. The references keep the behaviours valid, and the
    // loop below tests again whether one was destroyed meanwhile.
    std::vector<Ref<LuaBehaviour>> matched;
    for (GameObject* object : GameObject::All()) {
        if (object->IsDestroyed()) {
            continue;
        }
        std::vector<Component*> found;
        object->GetComponents(TypeOf<LuaBehaviour>(), found);
        for (Component* component : found) {
            auto* behaviour = static_cast<LuaBehaviour*>(component);
            // Compared with the lower-case path, so a behaviour is found only if its `scriptPath`
            // is stored in lower case.
            if (behaviour->isActiveAndEnabled() && behaviour->scriptPath == lower) {
                matched.emplace_back(behaviour);
            }
        }
    }
    for (const Ref<LuaBehaviour>& behaviour : matched) {
        if (!behaviour->IsDestroyed()) {
            LuaHotFixExtern::LuaHotFix(*behaviour, path);
        }
    }
    // A script bound to behaviours has been dealt with above and is not also reloaded as a module.
    if (!matched.empty()) {
        isModule = false;
    }
    LuaState* lua = LuaManager::LuaEnv();
    if (isModule && lua != nullptr) {
        ZQ_LOG_WARNING_CALL(
            Logger::LogWarning("执行热重载- >HU.HotUpdateCode(" + Quoted(moduleName) + ")"));
        CallHotUpdate(*lua, "HotUpdateCode", moduleName);
    }
}

void LuaHotFixExtern::LuaHotFix(LuaBehaviour& behaviour, std::string_view fileName) {
    LuaState* lua = LuaManager::LuaEnv();
    if (lua == nullptr) {
        return;
    }
    const std::string chunkName = behaviour.scriptPath;
    std::optional<CompiledChunk> code;
    try {
        std::optional<Bytes> bytes;
        // The first mode that is switched on decides alone. If it yields no bytes, the later modes
        // are not tried and the resource manager is asked instead.
        if (LuaHotFixMode::Enabled) {
            bytes = LuaHotFixMode::LoadLuaFile(fileName);
        } else if (PCTestMode::Enabled) {
            if (behaviour.scriptPath.empty()) {
                Log::Error(
                    "LuaBehaviour scriptPath is empty, " +
                        (behaviour.gameObject() ? behaviour.gameObject()->name : std::string()),
                    &behaviour);
            } else {
                bytes = PCTestMode::LoadLuaFile(behaviour.scriptPath);
            }
        } else if (ResourceDebugHelper::DebugAssets()) {
            std::string synced = ResourceDebugHelper::SyncAssets(behaviour.scriptPath);
            if (File::Exists(synced)) {
                bytes = Bytes{File::ReadAllBytes(synced)};
            }
        }
        if (bytes) {
            // The view points into `bytes`, so compiling has to happen while that buffer exists.
            code = lua->Compile(std::string_view(reinterpret_cast<const char*>(bytes->data.data()),
                                                 bytes->data.size()),
                                chunkName);
        } else {
            // The resource manager refuses synchronous loads, so this ends in its failure.
            Ref<Object> asset =
                HostServices::LoadAssetSync(behaviour.scriptPath, TypeOf<TextAsset>());
            if (auto* text = dynamic_cast<TextAsset*>(asset.Get())) {
                code = LuaExtension::LoadTextAsset(*text, chunkName);
            }
        }
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }

    // Read before `bindTable` is replaced. If no table was built yet, this builds one and runs the
    // bound script, so that `HU` gets an old side to compare with.
    ScriptValue oldOne = behaviour.scriptData();
    ScriptValue newOne = behaviour.NewScriptTable();
    behaviour.bindTable = newOne;
    // As in the first build, the variables go in before the code runs, so its top level can
    // already use them.
    behaviour.PutVariables(newOne);
    if (code) {
        try {
            // Runs the code with the new table as its environment, leaving the old table
            // untouched. The chunk is not added to LuaBehaviour's cache.
            CallScript<void>(lua->Load(*code, LuaTable(newOne)));
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
    LuaTable table(newOne);
    auto function = [&](std::string_view name) {
        ScriptValue value = table.Get(name);
        return value.Type() == ScriptType::Function ? ScriptCast<LuaBehaviour::LuaFunction>(value)
                                                    : LuaBehaviour::LuaFunction();
    };
    // The per-frame functions are exchanged in place, so the next update already calls the new
    // ones. Start is stored but not called again, and the late function goes through its setter so
    // that the host can list it.
    behaviour.luaStart = function("Start");
    behaviour.luaUpdate = function("Update");
    behaviour.SetLuaLateUpdate(function("LateUpdate"));
    behaviour.luaOnDestroy = function("OnDestroy");

    LuaTable hu(lua->GetGlobal("HU"));
    // The behaviour already runs on its new table at this point; without `HU` only the hand-over
    // of the old state is left out.
    if (!hu) {
        ZQ_LOG_WARNING_CALL(
            Logger::LogWarning("[LuaHotFixMode] no global table HU: the reload of " +
                               std::string(fileName) + " is not handed over"));
        return;
    }
    LuaTable changed = lua->NewTable();
    changed.Set("oldOne", oldOne);
    changed.Set("newOne", newOne);
    // Set before the call, which passes nothing but the file name: the scripts find both tables in
    // this field, and each reload overwrites it.
    hu.Set("ChangedBehaviour", changed);
    // The name is looked up exactly as spelled here, so the function in the scripts has to be
    // spelled the same way.
    CallHotUpdate(*lua, "UpadteBehaviour", fileName);
}

} // namespace Vantor
