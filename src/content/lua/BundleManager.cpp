/*
 * Finds Lua code and configuration and brings up the Lua host. GameEntry installs a start-up hook
 * that sets beforeEnterGame; running that action loads the basic bundle, whose completion
 * initializes LuaManager, adds GetLuaCodeByte as a module loader and requires the first script.
 * Module names become asset paths, which are tried against the override sources and then against
 * the kept bundle operations, so a bundle lookup finds nothing until that bundle's Load method has
 * run. Preloading the main bundle warms it and stores a callback for LoadLuaMainBundle to run
 * later. Download failures move the remote address along the server list.
 */
#include "content/lua/BundleManager.h"

#include "content/lua/LuaHotFixMode.h"
#include "content/lua/LuaManager.h"
#include "content/lua/QuickTestFolder.h"
#include "content/lua/ResourceDebugHelper.h"
#include "content/resources/AssetBundleHandle.h"
#include "content/resources/ResourceManager.h"
#include "engine/asset/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/os/File.h"
#include "engine/scene/Engine.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ClientConfig.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

// "ui.login.view" gives "view"; a name without a dot comes back whole. The result points into the
// caller's string.
std::string_view AfterLastDot(std::string_view name) {
    size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

/// The address of a `cdn_list` entry ("name$address"); an entry without "$" is the address
/// itself.
std::string AddressOf(const std::string& entry) {
    size_t dollar = entry.find('$');
    return dollar == std::string::npos ? entry : Split(entry, '$')[1];
}

const ClientConfig& Config() {
    // Used while no client configuration is set; static, because a reference to it is returned.
    static const ClientConfig defaults;
    return AppConfigManager::m_clientCfg ? *AppConfigManager::m_clientCfg : defaults;
}

double Now() {
    return Time::realtimeSinceStartupAsDouble();
}

Bytes CopyOf(const TextAsset& asset) {
    return Bytes{{asset.bytes().begin(), asset.bytes().end()}};
}

std::string_view Kind(DownloadEvent kind) {
    switch (kind) {
    case DownloadEvent::DownloadStart:
        return "DownloadStart";
    case DownloadEvent::DownloadRetry:
        return "DownloadRetry";
    case DownloadEvent::DownloadFailed:
        return "DownloadFailed";
    }
    return "Unknown";
}

} // namespace

void BundleManager::Describe(TypeBuilder<BundleManager>& type) {
    type.Method("Initialize", &BundleManager::Initialize, Script)
        .Method("Deinitialize", &BundleManager::Deinitialize, Script)
        .Method("LoadLuaBasicBundle", &BundleManager::LoadLuaBasicBundle, Script)
        .Method("LoadLuaMainBundle", &BundleManager::LoadLuaMainBundle, Script)
        .Method("PreLoadLuaMainBundle", &BundleManager::PreLoadLuaMainBundle, Script)
        .Method("LoadConfigBundle", &BundleManager::LoadConfigBundle, Script)
        .Method("PreLoadConfigBundle", &BundleManager::PreLoadConfigBundle, Script)
        .Method("GetLuaCodeByte", &BundleManager::GetLuaCodeByte, Script)
        .Method("GetLuaCode", &BundleManager::GetLuaCode, Script)
        .Method("GetTextAsset", &BundleManager::GetTextAsset, Script)
        .Method("GetConfigByte", &BundleManager::GetConfigByte, Script)
        .Field("luaBundleSuccess", &BundleManager::luaBundleSuccess, Script);
}

void BundleManager::Initialize() {
    ResourceManager::DownloadEventCallback.Add(&BundleManager::OnDownloadError);
}

void BundleManager::Deinitialize() {
    ResourceManager::DownloadEventCallback.Remove(&BundleManager::OnDownloadError);
}

void BundleManager::LoadLuaBasicBundle(Callback<void(Object*)> callback) {
    // Cleared before the load is requested, so that a completion inside that call is not
    // overwritten.
    luaBundleSuccess = false;
    Log::Info("[LuaBundle] LoadLuaBasicBundle");
    LuaBasicBundleOp =
        ResourceManager::LoadAssetAsync(LUA_BASIC_BUNDLE_NAME, LUA_BASIC_BUNDLE_INIT,
                                        &TypeOf<TextAsset>(), [callback](Object* asset) {
                                            // Completed, whether or not the asset came: the
                                            // start-up goes on either way.
                                            luaBundleSuccess = true;
                                            if (callback) {
                                                callback(asset);
                                            }
                                        });
    // BundleCode and GetScritableObjectAsset go on reading from this operation's bundle after the
    // load, so it is kept and preserved.
    LuaBasicBundleOp->Preserve();
}

void BundleManager::PreLoadLuaMainBundle(Callback<void(Object*)> callback) {
    // The preload itself does not call this: LoadLuaMainBundle runs it when its own load
    // completes. A second preload replaces it.
    OnLoadLuaMainBundle = std::move(callback);
    // Only warms the bundle: the operation is not kept.
    ResourceManager::LoadAssetAsync(LUA_MAIN_BUNDLE_NAME, LUA_MAIN_BUNDLE_INIT,
                                    &TypeOf<TextAsset>());
}

void BundleManager::LoadLuaMainBundle(Callback<void(Object*)> callback) {
    Log::Info("[LuaBundle] LoadLuaMainBundle");
    double start = Now();
    LuaMainBundleOp = ResourceManager::LoadAssetAsync(
        LUA_MAIN_BUNDLE_NAME, LUA_MAIN_BUNDLE_INIT, &TypeOf<TextAsset>(),
        [callback, start](Object* asset) {
            Log::Info(Format("[LuaBundle] LoadAssetAsync luamain.bundle {}s", Now() - start));
            // Read at completion, so a callback stored while the load was running still runs. It
            // is not cleared, so a further load runs it again.
            if (OnLoadLuaMainBundle) {
                OnLoadLuaMainBundle(asset);
            }
            if (callback) {
                callback(asset);
            }
        });
    LuaMainBundleOp->Preserve();
}

void BundleManager::LoadConfigBundle(Callback<void(Object*)> callback) {
    double start = Now();
    configBundleOp = ResourceManager::LoadAssetAsync(
        CONFIG_BUNDLE_NAME, CONFIG_BUNDLE_INIT, &TypeOf<TextAsset>(),
        [callback, start](Object* asset) {
            Log::Info(Format("[LuaBundle] LoadAssetAsync config.bundle {}s", Now() - start));
            if (callback) {
                callback(asset);
            }
        });
    configBundleOp->Preserve();
}

void BundleManager::PreLoadConfigBundle() {
    ResourceManager::LoadAssetAsync(CONFIG_BUNDLE_NAME, CONFIG_BUNDLE_INIT, &TypeOf<TextAsset>());
}

std::string BundleManager::ModulePath(std::string_view filename) {
    if (!filename.empty() && filename.front() == '@') {
        std::string path = ToLower(filename.substr(1));
        std::replace(path.begin(), path.end(), '.', '/');
        return path + ".lua";
    }
    std::string path = ToLower(filename);
    // The ending is added after the dots are replaced, so that its own dot survives. Names come
    // without it: "foo.lua" would become foo/lua.lua. Slashes pass through, so "First/initFirst"
    // gives assets/game/lua/first/initfirst.lua.
    std::replace(path.begin(), path.end(), '.', '/');
    return Format("{}{}.lua", LUA_PATH, path);
}

Ref<Object> BundleManager::LoadFrom(const Ref<LoadAssetOperation>& op, std::string_view name,
                                    const TypeInfo& type) {
    // Null covers an operation not started, a bundle not there yet and an asset not found, so
    // callers simply try the next place.
    if (!op || op->MainBundle() == nullptr || op->MainBundle()->GetAssetBundle() == nullptr) {
        return nullptr;
    }
    return op->MainBundle()->GetAssetBundle()->LoadAsset(name, &type);
}

std::optional<Bytes> BundleManager::BundleCode(const std::string& path) {
    // The basic bundle is asked first, so its file wins when both bundles hold the same path.
    Ref<Object> found = LoadFrom(LuaBasicBundleOp, path, TypeOf<TextAsset>());
    if (!found) {
        found = LoadFrom(LuaMainBundleOp, path, TypeOf<TextAsset>());
    }
    // The packer keeps each bundle's files under the bundle's own folder
    // (assets/game/luabasic/first/initfirst.lua): look there too.
    if (!found && path.starts_with(LUA_PATH)) {
        // For assets/game/lua/first/initfirst.lua the rest is first/initfirst.lua. Paths from "@"
        // names outside LUA_PATH do not get here.
        std::string_view rest = std::string_view(path).substr(LUA_PATH.size());
        found = LoadFrom(LuaBasicBundleOp, Format("assets/game/luabasic/{}", rest),
                         TypeOf<TextAsset>());
        if (!found) {
            found = LoadFrom(LuaMainBundleOp, Format("assets/game/luamain/{}", rest),
                             TypeOf<TextAsset>());
        }
    }
    if (auto* text = dynamic_cast<TextAsset*>(found.Get())) {
        // A copy: the source need not stay in memory once it has been compiled.
        return CopyOf(*text);
    }
    return std::nullopt;
}

std::optional<Bytes> BundleManager::GetLuaCodeByte(std::string_view filename) {
    if (QuickTestFolder::IsOpen()) {
        // Quick-test files are keyed by the last dotted part with its case kept, so
        // "ui.login.View" and "shop.View" share the entry "View". "First/initFirst" has no dot and
        // is looked up whole.
        auto found = QuickTestFolder::luaFiles.find(std::string(AfterLastDot(filename)));
        if (found != QuickTestFolder::luaFiles.end()) {
            return found->second;
        }
    }
    std::string path = ModulePath(filename);
    if (LuaHotFixMode::Enabled) {
        // A mode that is on but lacks the file falls through to the next source; only a hit ends
        // the search.
        if (std::optional<Bytes> bytes = LuaHotFixMode::LoadLuaFile(path)) {
            Log::Warning(Format("GameEntry Load LuaHotFixMode ScriptPath:{}", path));
            return bytes;
        }
    }
    if (PCTestMode::Enabled) {
        if (std::optional<Bytes> bytes = PCTestMode::LoadLuaFile(path)) {
            return bytes;
        }
    }
    if (ResourceDebugHelper::DebugAssets()) {
        // No existence test: a missing synced file is an error of the requiring script.
        return Bytes{File::ReadAllBytes(ResourceDebugHelper::SyncAssets(path))};
    }
    return BundleCode(path);
}

std::string BundleManager::GetLuaCode(std::string_view filename, std::string& assetPath) {
    assetPath = std::string(filename);
    // Invalid UTF-8 is altered here, so a binary chunk may come out changed; GetLuaCodeByte hands
    // the bytes over as they are.
    auto text = [](const Bytes& bytes) {
        return MakeValidUtf8(
            std::string_view(reinterpret_cast<const char*>(bytes.data.data()), bytes.data.size()));
    };
    if (QuickTestFolder::IsOpen()) {
        auto found = QuickTestFolder::luaFiles.find(std::string(AfterLastDot(filename)));
        if (found != QuickTestFolder::luaFiles.end()) {
            return text(found->second);
        }
    }
    std::string path = ModulePath(filename);
    if (LuaHotFixMode::Enabled) {
        if (std::optional<Bytes> bytes = LuaHotFixMode::LoadLuaFile(path)) {
            Log::Warning(Format("GameEntry Load LuaHotFixMode ScriptPath:{}", path));
            return text(*bytes);
        }
    }
    if (PCTestMode::Enabled) {
        if (std::optional<Bytes> bytes = PCTestMode::LoadLuaFile(path)) {
            return text(*bytes);
        }
    }
    if (ResourceDebugHelper::DebugAssets()) {
        std::string synced = ResourceDebugHelper::SyncAssets(path);
        // Unlike in GetLuaCodeByte, a missing synced file is tested for, and the search goes on to
        // the bundles.
        if (File::Exists(synced)) {
            return text(Bytes{File::ReadAllBytes(synced)});
        }
    }
    if (std::optional<Bytes> bytes = BundleCode(path)) {
        assetPath = path;
        return text(*bytes);
    }
    return {};
}

Ref<TextAsset> BundleManager::GetTextAsset(std::string_view path) {
    Ref<Object> found = GetScritableObjectAsset(path, TypeOf<TextAsset>());
    return Ref<TextAsset>(dynamic_cast<TextAsset*>(found.Get()));
}

Ref<Object> BundleManager::GetScritableObjectAsset(std::string_view path, const TypeInfo& type) {
    Ref<Object> found = LoadFrom(LuaBasicBundleOp, path, type);
    if (!found) {
        found = LoadFrom(LuaMainBundleOp, path, type);
    }
    // The packer keeps each bundle's files under the bundle's own folder, with their source
    // endings: assets/game/stages/a.asset is assets/game/luabasic/stages/a.asset.json.
    constexpr std::string_view game = "assets/game/";
    std::string lower = ToLower(path);
    if (found || !lower.starts_with(game)) {
        return found;
    }
    std::string_view rest = std::string_view(lower).substr(game.size());
    // Each bundle is tried with the plain name and then with ".json". For
    // Assets/Game/Stages/A.asset the order is luabasic/stages/a.asset,
    // luabasic/stages/a.asset.json, then the same two under luamain.
    for (const auto& [op, folder] :
         {std::pair{&LuaBasicBundleOp, "luabasic"}, std::pair{&LuaMainBundleOp, "luamain"}}) {
        for (std::string_view ending : {"", ".json"}) {
            found = LoadFrom(*op, Format("{}{}/{}{}", game, folder, rest, ending), type);
            if (found) {
                return found;
            }
        }
    }
    return nullptr;
}

std::optional<Bytes> BundleManager::GetConfigByte(std::string_view name) {
    // "ItemTable" gives assets/game/lua/data/config/itemtable.lua. Dots in the name stay, unlike
    // in ModulePath.
    std::string path = Format("{}data/config/{}.lua", LUA_PATH, ToLower(name));
    if (PCTestMode::Enabled) {
        // In this mode the bundle is not asked, even when no file is found here.
        return PCTestMode::LoadLuaFile(path);
    }
    if (auto* text =
            dynamic_cast<TextAsset*>(LoadFrom(configBundleOp, path, TypeOf<TextAsset>()).Get())) {
        return CopyOf(*text);
    }
    return std::nullopt;
}

std::string BundleManager::GetRemoteUrl() {
    std::vector<std::string> entries = Split(Config().cdn_list, ',');
    const std::string& entry = entries[static_cast<size_t>(
        Random::Default().Range(0, static_cast<int32_t>(entries.size())))];
    // A patch path, when set, takes the place of the configured res_url. The parts are joined as
    // they are, so the path has to bring its own slashes.
    std::string path = AppConfigManager::m_sResPatchPath.empty()
                           ? Config().res_url
                           : AppConfigManager::m_sResPatchPath;
    return AppConfigManager::FixProtocol(AddressOf(entry)) + path +
           "streaming/StreamingAssets/main/";
}

void BundleManager::OnDownloadError(DownloadEvent kind, std::string bundleName,
                                    std::optional<std::string> error) {
    if (kind != DownloadEvent::DownloadFailed) {
        return;
    }
    Log::Error(Format("[GameEntry] OnDownloadError {} bundleName: {} errorType: {}",
                      error.value_or(""), bundleName, Kind(kind)));
    auto now = static_cast<float>(Now());
    // The start value of -1000 lets the first failure switch at once: at 3 seconds the gap is
    // 1003. After a switch at 100, a failure at 110 keeps the server and one at 116 moves on, so a
    // burst of failures does not run through the whole list.
    if (std::abs(now - lastCDNChangeTime) > static_cast<float>(LowSpeedChangeCDNCoolDownTime)) {
        lastCDNChangeTime = now;
        std::vector<std::string> entries = Split(Config().cdn_list, ',');
        // Wraps round: with three entries the index goes 0, 1, 2, 0. A single entry stays at 0 and
        // its address is set again.
        cdnNodeIndex = (cdnNodeIndex + 1) % static_cast<int32_t>(entries.size());
        std::string address =
            AppConfigManager::FixProtocol(AddressOf(entries[static_cast<size_t>(cdnNodeIndex)]));
        ResourceManager::SetRemoteUrl(address + Config().res_url +
                                      "streaming/StreamingAssets/main/");
        Log::Warning(
            Format("[GameEntry] OnDownloadError CDN Changed {}", ResourceManager::RemoteUrl()));
    }
    // The message does not depend on the cooldown. While a box is open, further failures are
    // logged without opening another.
    if (isShowMessageBox) {
        return;
    }
    Log::Info("[GameEntry] OnDownloadError show msgBox ");
    bool shown = AppConfigManager::ShowModal(
        nullptr, "네트워크 환경 이상", "", "확인", [](bool) { isShowMessageBox = false; }, false);
    // Set only if the box appeared: without a box there is no answer to clear the flag, and later
    // failures would show no message.
    if (shown) {
        isShowMessageBox = true;
    }
}

// --- GameEntry -----------------------------------------------------------------------------------

void GameEntry::Install() {
    ResourceDebugHelper::InstallHooks();
    // Nothing is loaded from here: the hook sets beforeEnterGame and the download listener, and
    // the bundle loads start when that action runs.
    Engine::AddStartupHook(StartupPhase::AfterSceneLoad, &GameEntry::InitializeOnLoad);
}

void GameEntry::InitializeOnLoad() {
    Log::Info("[GameEntry] InitializeOnLoad ");
    beforeEnterGame = &GameEntry::OnBeforeEnterGame;
    BundleManager::Initialize();
}

void GameEntry::OnBeforeEnterGame() {
    Log::Info("[GameEntry] OnBeforeEnterGame ");
    double start = Now();
    // The asset is ignored: the host starts even when it did not come, and modules may still be
    // found in the override sources.
    BundleManager::LoadLuaBasicBundle([start](Object*) {
        Log::Info(Format("[LuaBundle] LoadAssetAsync luabasic.bundle {}s", Now() - start));
        // The order matters: the host is initialized before a loader is added to it, and the
        // loader has to be there before require can find First/initFirst through GetLuaCodeByte.
        LuaManager::Initialize();
        LuaManager::AddLoader(
            [](std::string& name) { return BundleManager::GetLuaCodeByte(name); });
        double required = Now();
        LuaManager::LuaEnv()->Run("require(\"First/initFirst\")", "chunk");
        Log::Info(Format("[LuaBundle] require(initFirst) {}s", Now() - required));
    });
    BundleManager::PreLoadLuaMainBundle([](Object*) {
        double start = Now();
        // Reached when LoadLuaMainBundle completes, not after this preload. Without a host, init
        // is skipped, though the time is still logged.
        if (LuaState* lua = LuaManager::LuaEnv()) {
            lua->Run("require(\"init\")", "chunk");
        }
        Log::Info(Format("[LuaBundle] require(init) {}s", Now() - start));
    });
    // Warms the bundle; LoadLuaTable still needs LoadConfigBundle to have run, unless PCTestMode
    // supplies the file.
    BundleManager::PreLoadConfigBundle();
}

// --- LuaConfigManager ----------------------------------------------------------------------------

void LuaConfigManager::Describe(TypeBuilder<LuaConfigManager>& type) {
    type.Method("LoadLuaTable", &LuaConfigManager::LoadLuaTable, Script)
        .Property(
            "LUA_PATH", +[] { return std::string(LUA_PATH); }, Script);
}

ScriptValue LuaConfigManager::LoadLuaTable(std::string_view name) {
    std::optional<Bytes> bytes = BundleManager::GetConfigByte(name);
    LuaState* lua = LuaManager::LuaEnv();
    // No file and no host both give an empty value, so the caller has to test for a table.
    if (!bytes || lua == nullptr) {
        return {};
    }
    std::vector<ScriptValue> results = lua->Run(bytes->data, "chunk");
    // A chunk has to return its table. One that returns nothing throws; one whose first value is
    // not a table gives an empty value, and further values are dropped.
    if (results.empty()) {
        throw ScriptError("[LuaConfigManager] the configuration " + std::string(name) +
                          " returned no value");
    }
    return results.front().Type() == ScriptType::Table ? results.front() : ScriptValue();
}

} // namespace Vantor
