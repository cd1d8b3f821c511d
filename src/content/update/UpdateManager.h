#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/update/IUpdateListener.h"
#include "content/update/PatchesConfig.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/ValueType.h"
#include "engine/scene/Component.h"

namespace Vantor {

class ExtendDownloadHandler;
class FileStream;
class WebRequest;

/// The result of `UpdateManager.CheckPatches`: whether the server has newer patches, why not,
/// and how many bytes they hold.
using DelegateCheckPatches =
    Callback<void(bool hasUpdate, const std::optional<std::string>& message, int64_t sizeInBytes)>;

/// Keeps the downloadable content up to date: reads the patch list, works out which patches and
/// automatic packages are missing or damaged, lets the listener confirm the download, fetches
/// them (patches resumed from their partial files and checked by CRC-32), and hands the listener
/// the files to mount in order.
///
/// A static class driven by the scripts: set the paths, `Initialize`, set the addresses,
/// versions and listener, then `StartUpdate`. The work runs on the component of the scene object
/// "UpdateManager" that `Initialize` makes, so that it can spread over frames.
class UpdateManager final {
public:
    static void Describe(TypeBuilder<UpdateManager>& type);

    static constexpr uint32_t LOW_SPEED_LIMIT = 10240;
    static constexpr uint32_t LOW_SPEED_COUNT = 10;

    static void Initialize();
    static void Deinitialize();
    static void StartUpdate();
    static void StopUpdate();
    static void Reset();
    static void CheckPatches();

    static const std::vector<Ref<ResPkg>>& respkgs() noexcept { return s_ResPkgs; }
    static const Ref<PatchesConfig>& patchesConfig() noexcept { return s_PatchConfig; }

    /// `ResPath` + application version + "/" + `Locale`.
    static std::string GetResDir();
    static std::string GetResUrl();
    static std::string GetPatchesJsonUrl();

    // Set by the scripts.
    static InterfaceRef<IUpdateListener> UpdateListener;
    static std::string CDNVersion;
    static std::string ResCDNUrl;
    static std::string PatchesUrl;
    static std::string ResPath;
    static std::string HomePath;
    static std::vector<std::string> Domains; ///< Kept for the scripts; the manager never reads it.
    static DelegateCheckPatches CheckPatchesDelegate;
    static int32_t CheckPatchesTimeout;
    static std::string Locale;
    static std::string CacheJsonPath;
    static std::string PatchesJsonPath;
    static std::string PatchesPath;  ///< Ends with a separator.
    static std::string PackagesPath; ///< Ends with a separator.

    /// Names the paths, addresses, listener and run state as class state (see `ClassState`).
    static void KeepClassState();

private:
    friend class UpdateManagerBehaviour;

    static GameObject& RequireObject(std::string_view function);

    static Ref<UpdateCacheDataConfig> s_Data;
    static Ref<PatchesConfig> s_PatchConfig;
    static std::optional<std::string> s_PatchesError;
    static std::vector<Ref<Patch>> s_PatchList;
    static std::vector<Ref<ResPkg>> s_ResPkgs;
    static std::string s_LastAppVersion;
    static Handle<GameObject> s_GameObject;
};

/// The scene object's component that runs an update: the messages "OnStartUpdate",
/// "OnStopUpdate", "OnReset" and "OnCheckPatches".
class UpdateManagerBehaviour final : public Component {
public:
    static void Describe(TypeBuilder<UpdateManagerBehaviour>& type);

    ~UpdateManagerBehaviour() override;

    void OnStartUpdate();
    void OnStopUpdate();
    void OnReset();
    void OnCheckPatches();

    /// Fetches one patch, resuming its partial file; on its end `patch.Ready` tells success.
    Routine DownloadPatch(Ref<Patch> patch);
    /// Sets `patch.CurCrc` to the checksum of its file (0 when there is none), about 20 ms of
    /// work a frame.
    Routine GenCrc(Ref<Patch> patch);

private:
    void OnDestroy() override;
    void ForceStop();

    Routine DoUpdate();
    bool ReadLocalPatchesConfig();
    Routine ReadRemotePatchesConfig();
    void CheckCRCAndCopyPkgs();
    bool BuildPatchList();
    bool FirstPatch(int32_t version);
    std::vector<Ref<Package>> BuildNeedDownloadPackageList(int64_t& totalSize);
    Routine BuildNeedDownloadPatchList(std::vector<Ref<Patch>>& list);
    static int64_t GetNeedDownloadPatchSize(const std::vector<Ref<Patch>>& list);
    Routine DoCheckPatches();
    void UpdateLocalPatchVersion(const Patch& patch);

    IUpdateListener* Listener() const { return UpdateManager::UpdateListener.Get(); }

    Ref<WebRequest> m_CurrentDownload;
    std::shared_ptr<FileStream> m_CurrentStream;
    Ref<ExtendDownloadHandler> m_ExtendHandler;
};

} // namespace Vantor
