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

    /// Calls the listener, if there is one, unless a stop asked for inside an earlier callback
    /// waits to take effect; says whether the run goes on. Every callback of a run comes
    /// through here, so that a callback may call any of the functions above: a stop, reset,
    /// restart or deinitialisation asked for inside one takes effect at the next frame, after
    /// the callback and the code that made it have returned.
    template <class F>
    static bool Notify(F&& call) {
        if (s_StopPending) {
            return false;
        }
        if (IUpdateListener* listener = UpdateListener.Get()) {
            ++s_ListenerDepth;
            try {
                call(*listener);
            } catch (...) {
                --s_ListenerDepth;
                throw;
            }
            --s_ListenerDepth;
        }
        return !s_StopPending;
    }
    /// Whether the current run has been stopped from inside a callback.
    static bool stopPending() noexcept { return s_StopPending; }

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
    /// Inside a callback: keeps `action` for the next frame, ends the run's callbacks, and says
    /// true.
    static bool DeferInsideCallback(std::function<void()> action);
    static int s_ListenerDepth;
    static bool s_StopPending;
    static std::vector<std::function<void()>> s_Deferred;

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
    /// Why the patch's file, as `GenCrc` read it, is not the one that the signed list names;
    /// null when it is, or when content is not checked.
    static std::optional<std::string> DigestRefusal(const Patch& patch);

private:
    friend class UpdateManager;

    void OnDestroy() override;
    void ForceStop();

    Routine DoUpdate();
    bool ReadLocalPatchesConfig();
    Routine ReadRemotePatchesConfig();
    /// Deletes the local copy of the list and forgets which server version it came from.
    void ForgetLocalPatchesConfig();
    void CheckCRCAndCopyPkgs();
    bool BuildPatchList();
    bool FirstPatch(int32_t version);
    std::vector<Ref<Package>> BuildNeedDownloadPackageList(int64_t& totalSize);
    Routine BuildNeedDownloadPatchList(std::vector<Ref<Patch>>& list);
    static int64_t GetNeedDownloadPatchSize(const std::vector<Ref<Patch>>& list);
    Routine DoCheckPatches();
    /// Runs what callbacks asked for, once they have returned.
    Routine ApplyDeferred();
    void ScheduleDeferred();
    bool m_DeferredScheduled = false;
    void UpdateLocalPatchVersion(const Patch& patch);

    Ref<WebRequest> m_CurrentDownload;
    std::shared_ptr<FileStream> m_CurrentStream;
    Ref<ExtendDownloadHandler> m_ExtendHandler;
    /// The text of the list fetched in this run, until a patch list builds from it.
    std::optional<std::string> m_FetchedList;
};

} // namespace Vantor
