#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Callback.h"
#include "engine/scene/Routine.h"

namespace Vantor {

/// Serves testers of pre-release builds: an archive of Lua files from the content-delivery
/// server, verified against the key that the build trusts for test content, whose files the
/// module loader and the script behaviours take ahead of every other source.
class QuickTestFolder {
public:
    static void Describe(TypeBuilder<QuickTestFolder>& type);

    /// File key (the last part of the entry's name, every ".lua" removed) to the file's bytes.
    static inline std::map<std::string, Bytes> luaFiles;

    /// A pre-release build whose settings hold 1 under "loadQuickTestFolder".
    static bool IsOpen();
    /// Fetches "qeb.zip" (and its detached signature "qeb.zip.sig") and fills `luaFiles`;
    /// `callback` runs in every case. A routine that its caller starts on a component.
    static Routine StartDownload(Callback<void()> callback);
    /// Starts `StartDownload` on `host`.
    static RoutineHandle StartDownloadOn(Component* host, Callback<void()> callback);

    /// Verifies a downloaded archive against the build configuration's `QuickTestKeyPem` and
    /// reads it into `luaFiles`; false when it was refused, as it always is without a key.
    static bool Accept(std::span<const uint8_t> archive, std::span<const uint8_t> signature);
    /// The archive's address from the client configuration.
    static std::string ArchiveUrl();
};

/// Reads Lua and JSON files from local folders in place of the bundles. A build-time switch that
/// the shipped build leaves off.
class PCTestMode {
public:
    static constexpr bool Enabled = false;
    static constexpr bool InExpansionPack = false;
    static constexpr std::string_view LUA_GMAE_EP_ROOT = "assets/expansionpack/game/lua";
    static constexpr std::string_view LUA_GAME_BP_ROOT = "assets/game/lua";
    static constexpr std::string_view LUA_JSON_EP_ROOT = "assets/expansionpack/game/data/json/";
    static constexpr std::string_view LUA_JSON_BP_ROOT = "assets/game/data/json/";

    static inline std::optional<std::string> luaPath;
    static inline std::optional<std::string> jsonPath;
    static inline std::optional<std::string> vfsPath;
    static inline std::optional<std::string> wwisePath;
    static const std::optional<std::string>& VFSPath() noexcept { return vfsPath; }
    static const std::optional<std::string>& WwisePath() noexcept { return wwisePath; }

    static std::optional<Bytes> LoadLuaFile(std::string_view path);
    static std::optional<std::string> LoadJsonFile(std::string_view path);
    /// The texts of the "*.json" files directly in the folder; empty for a folder outside both
    /// roots, none for a missing one.
    static std::optional<std::vector<std::string>> LoadJsonFiles(std::string_view folder);
    static bool WriteJsonFile(std::string_view path, std::string_view content);
};

} // namespace Vantor
