#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceTypes.h"
#include "engine/asset/TextAsset.h"
#include "engine/reflect/Callback.h"

namespace Vantor {

/// Owns the three content bundles of Lua code and configuration, turns module names into asset
/// paths, looks module bytes up across the hot-reload, test, debug and bundle sources in a fixed
/// order, gives text and data assets of the Lua bundles to other subsystems, and switches the
/// content-delivery server when bundle downloads fail, telling the user once.
class BundleManager {
public:
    static void Describe(TypeBuilder<BundleManager>& type);

    static constexpr std::string_view LUA_BASIC_BUNDLE_NAME = "assets/game/luabasic.bundle";
    static constexpr std::string_view LUA_BASIC_BUNDLE_INIT = "initfirst";
    static constexpr std::string_view LUA_MAIN_BUNDLE_NAME = "assets/game/luamain.bundle";
    static constexpr std::string_view LUA_MAIN_BUNDLE_INIT = "init";
    static constexpr std::string_view CONFIG_BUNDLE_NAME = "assets/game/config.bundle";
    static constexpr std::string_view CONFIG_BUNDLE_INIT = "ConfigValueStringMap";
    static constexpr std::string_view LUA_PATH = "assets/game/lua/";

    /// The kept, preserved load of each bundle.
    static inline Ref<LoadAssetOperation> LuaBasicBundleOp;
    static inline Ref<LoadAssetOperation> LuaMainBundleOp;
    static inline Ref<LoadAssetOperation> configBundleOp;
    /// True once the basic bundle's load has completed; the start-up waits for it.
    static inline bool luaBundleSuccess = false;
    static inline int32_t cdnNodeIndex = 0;
    /// Real time since start-up of the last server switch.
    static inline float lastCDNChangeTime = -1000.0f;
    /// Least seconds between two switches.
    static inline int32_t LowSpeedChangeCDNCoolDownTime = 15;
    static inline bool isShowMessageBox = false;
    /// Runs first when the main bundle's kept load completes.
    static inline Callback<void(Object*)> OnLoadLuaMainBundle;

    static void Initialize();
    static void Deinitialize();
    static void LoadLuaBasicBundle(Callback<void(Object*)> callback);
    static void LoadLuaMainBundle(Callback<void(Object*)> callback);
    static void PreLoadLuaMainBundle(Callback<void(Object*)> callback);
    static void LoadConfigBundle(Callback<void(Object*)> callback);
    static void PreLoadConfigBundle();

    /// The asset path of a module name: "ui.login.view" is assets/game/lua/ui/login/view.lua,
    /// "@Assets.Game.Lua.Foo" is assets/game/lua/foo.lua.
    static std::string ModulePath(std::string_view filename);
    /// A module's bytes from the first source that has them, or none.
    static std::optional<Bytes> GetLuaCodeByte(std::string_view filename);
    /// The same as text; `assetPath` is the built path when the code came from a bundle.
    static std::string GetLuaCode(std::string_view filename, std::string& assetPath);
    static Ref<TextAsset> GetTextAsset(std::string_view path);
    static Ref<Object> GetScritableObjectAsset(std::string_view path, const TypeInfo& type);
    /// A configuration chunk's bytes, or none.
    static std::optional<Bytes> GetConfigByte(std::string_view name);
    /// A content-delivery address picked at random, with the resource path.
    static std::string GetRemoteUrl();
    /// The server switch, for every event of the resource manager's download events.
    static void OnDownloadError(DownloadEvent kind, std::string bundleName,
                                std::optional<std::string> error);

private:
    static std::optional<Bytes> BundleCode(const std::string& path);
    static Ref<Object> LoadFrom(const Ref<LoadAssetOperation>& op, std::string_view name,
                                const TypeInfo& type);
};

/// Installs the Lua start into the start-up sequence.
class GameEntry {
public:
    /// The before-enter-game action that the start-up component runs, set by `InitializeOnLoad`.
    static inline Callback<void()> beforeEnterGame;

    /// Registers `InitializeOnLoad` as a start-up hook run after the first scene has loaded.
    static void Install();
    static void InitializeOnLoad();
    /// The Lua start: loads the basic Lua bundle, then starts the host and runs the first script.
    static void OnBeforeEnterGame();
};

/// Configuration tables from the configuration bundle.
class LuaConfigManager {
public:
    static void Describe(TypeBuilder<LuaConfigManager>& type);

    static constexpr std::string_view LUA_PATH = "assets/game/lua/";

    /// Runs the configuration chunk and gives its table, or none.
    static ScriptValue LoadLuaTable(std::string_view name);
};

} // namespace Vantor
