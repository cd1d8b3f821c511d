#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "shell/config/AgeConfig.h"
#include "shell/config/ClientConfig.h"
#include "shell/config/IClientConfigListener.h"

namespace Vantor {

class GameObject;
class Transform;

/// When the scripts ask before a large download, by the kind of network.
enum class ResNotifyMode : int32_t {
    Never = 0,
    CarrierDataNetworkOnly = 1,
    LocalAreaNetworkOnly = 2,
    AnyNetworkType = 3,
};
void Describe(TypeBuilder<ResNotifyMode>& type);

/// Which downloads the scripts ask about.
enum class ResNotifyType : int32_t { Never = 0, PackageOnly = 1, PatchOnly = 2, AnyAssetType = 3 };
void Describe(TypeBuilder<ResNotifyType>& type);

/// When the opening film plays.
enum class CGType : int32_t { Unshow = 0, BeforeBuiltin = 1, PatchUpdate = 2 };
void Describe(TypeBuilder<CGType>& type);

/// One write of the file store: queued, or in progress.
struct WriteData {
    static void Describe(TypeBuilder<WriteData>& type);

    std::string path;
    Bytes bytes;
    bool bWriting = false;     ///< The write has started.
    Callback<void()> callback; ///< After a successful write; may be unset.

    bool operator==(const WriteData&) const = default;
};

/// What the application knows about its environment at run time: the storage folders, the
/// configuration domains and the scheme of every generated address, the remote client and
/// age-rating configurations and the states derived from them, the install record, the start
/// bulletin decision, the system modal dialog, and a small file store whose writes can be queued
/// and carried out one per 16 frames.
///
/// Everything is static. A component of this class sits on the kept scene object
/// "AppConfigManager", so that the configuration downloads have a host for their routines.
class AppConfigManager final : public Component {
public:
    static void Describe(TypeBuilder<AppConfigManager>& type);

    /// The name of the service environment, for the scripts.
    static constexpr std::string_view CurrentEnv = "KR";

    /// The fixed pieces of the configuration's scrambling key, shared with the packaging side:
    /// one character between the product code and the project identifier, and three after it.
    static std::string SecretKeySeparator;
    static std::string SecretKeySuffix;

    // Lifecycle.

    /// Makes the kept scene object with the component, resets the domain rotation and the
    /// scheme, and names and makes the storage folders. Loaded configurations and queued writes
    /// survive it.
    static void Initialize();
    static void InitHomePath();
    /// Destroys the manager's scene object.
    static void Deinitialize();
    /// The component on the manager's object; null before `Initialize` and after `Deinitialize`.
    static AppConfigManager* Manager();

    // Downloads, run on the manager's object.

    static void LoadRemoteClientConfig();
    static void LoadLocalClientConfig();
    static void ShowBulletin();
    static void LoadAgeConfig();

    void LoadRemoteClientCfg();
    void LoadLocalClientCfg();
    void DoShowBulletin();
    void GetAgeConfig();
    void LoadLocalAgeConfig();
    std::string BuildRemoteConfigUrl();
    std::string BuildSecretKey() const;
    std::string BuildAgeConfigUrl() const;
    /// The named entry of an archive (found without regard to case), unscrambled and decoded;
    /// archive errors and a missing entry raise.
    std::string DecryptFileDataFromZip(std::span<const uint8_t> data, std::string_view fileName);
    /// `DecryptFileDataFromZip` of the configuration entry; a failure is logged and gives absent.
    std::optional<std::string> ReadRemoteClientCfgZipText(std::span<const uint8_t> data);

    /// The configuration's own XOR routine, which is its own inverse on the first n bytes: byte
    /// j is XORed with key byte (j + min(j / B, B - 1)) mod k, where k is the key's length and
    /// B = ceil(n / k). The output has one byte more, a zero, so that the text ends in a NUL. An
    /// empty input or key comes back unchanged.
    static Bytes Decrypt(const Bytes& bytes, std::string_view key);

    // Domains and addresses.

    static std::string GetCurDomain();
    /// Moves to the next configuration domain, round the list, and returns it.
    static std::string GetNextDomain();
    /// Puts the address on the scheme in use, replacing "https://" or "http://" in front.
    static std::string FixProtocol(std::string_view strUrl);
    static bool IsUseHttps() { return m_bUseHttps; }
    static bool UseHttps() { return m_bUseHttps; }
    static void SetUseHttps(bool use) { m_bUseHttps = use; }

    // States derived from the client configuration.

    static ResNotifyMode GetResNotifyMode();
    static ResNotifyType GetResNotifyType();
    /// In bytes; -1 when the configuration gives no number.
    static int32_t GetResNotifySize();
    static bool GetIsAllowReportStart();
    static bool GetIsAllowReportPatch();
    static bool GetIsAllowReportException();
    static bool GetIsAllowReportPageEvent();
    static std::string GetAgeVersion();
    static CGType GetCGType();
    static bool IsPreStatus();
    static bool GetIsInReviewState();
    static bool GetADCodeIsInReview();
    static bool GetIsInCommendState();
    static bool GetIsUseReviewUrl();
    static bool GetIsMainLand();
    /// Sets the analytics collections' switches from the configuration.
    static void UpdateReportSwitch();

    // Install record and versions.

    /// Records the first start of this application version, and whether today is its day.
    static void SetFirstActivationStatus();
    static bool FirstActivation() { return m_bFirstActivation; }
    static bool IsFirstActivationDay() { return m_bIsActivationDay; }
    /// 1, -1 or 0 by the three dot-separated numbers; 0 also when either lacks three parts or a
    /// part is not a number.
    static int32_t CheckVersion(std::string_view version1, std::string_view version2);
    /// The same by the first two parts.
    static int32_t CheckIOSVersion(std::string_view version1, std::string_view version2);

    // Extra parameters.

    static void InitExtParam();
    static std::string GetExtParamValue(std::string_view key);

    /// Puts up the one system modal dialog under `uiRoot`, or under the interface's system root
    /// when none is given, reusing the dialog that is up. False when there is no root or no
    /// dialog template.
    static bool ShowModal(Transform* uiRoot, std::string_view content, std::string_view leftStr,
                          std::string_view rightStr, Callback<void(bool)> clickCallback,
                          bool showCancel);

    // Storage paths.

    static std::string PatchesHomePath();
    static std::string PatchesCacheJsonPath();
    static std::string PatchesJsonPath();
    static std::string PatchesPath();
    static std::string PackagesPath();
    static std::string ServerlistZipPath();
    static std::string AgePackPath();
    static std::string ClientConfigZipPath();

    // File store. Pending writes are visible to reads at once; a write, copy or delete that is
    // carried out at once supersedes the pending writes of the paths that it touches. The
    // operations log their failures instead of raising them, and those that act at once say
    // whether they succeeded (a queued write counts as done).

    static bool IsFileExists(std::string_view path);
    static std::optional<Bytes> SafeReadFile(std::string_view path);
    static bool SafeWriteFile(std::string_view path, const Bytes& bytes, bool delay,
                              Callback<void()> callback);
    static void DoWriteFile(std::string_view path, const Bytes& bytes,
                            Callback<void(bool)> complete);
    /// The queued writer's frame step: one queued write every 16 calls.
    static void DoUpdate();
    /// Carries out every queued write now, oldest first (at quit).
    static void FlushWrites();
    static bool SafeCreateDirectory(std::string_view path);
    static bool SafeDeleteDirectory(std::string_view path);
    static bool IsDirectoryExists(std::string_view path);
    static bool SafeDeleteFileInFolder(std::string_view path, bool recursive);
    static bool SafeDeleteFile(std::string_view path);
    static bool SafeCopyFile(std::string_view oriPath, std::string_view targetPath);
    /// Copies over the target as `SafeCopyFile` does, but raises what fails instead of logging.
    static void CopyFileOver(std::string_view oriPath, std::string_view targetPath);

    // Plain state.

    static InterfaceRef<IClientConfigListener> m_ClientListener;
    static std::optional<ClientConfig> m_clientCfg;
    static std::optional<AgeConfig> m_ageCfg;
    static int32_t m_DomainIndex;
    static bool m_bUseSDK;
    static std::string m_sChannelCode;
    static std::string m_sCurrentPlatform;
    static bool m_bUseHttps;
    static bool m_bServerListUpdateSuccess;
    static std::string m_sCurVersion;
    static bool m_bFirstActivation;
    static bool m_bIsActivationDay;
    static std::string m_sResPatchPath;
    static std::string clientConfigJsonName;
    static std::string clientConfigPKGName;
    static bool m_bCoolBoot;
    static std::optional<OrderedMap<std::string, std::string>> m_dic_ext_param;
    static std::string GameCacheHomePath; ///< Empty until `InitHomePath`.
    static std::vector<WriteData> m_toWriteList;
    static std::vector<WriteData> m_writingList;
    static int32_t m_recordTicks;

    static const std::string& CurrentPlatform();
    static void SetCoolBootStatus(bool status) { m_bCoolBoot = status; }
    static bool GetCoolBootStatus() { return m_bCoolBoot; }
    static const std::string& GetCurrentVersion() { return m_sCurVersion; }

private:
    Routine DoLoadRemoteClientCfg();
    Routine DoGetAgeConfig();
    /// Unscrambles and parses a downloaded or cached package. `parsed` tells a text that did not
    /// parse from no text at all.
    void TakeClientConfigFrom(std::span<const uint8_t> package, bool& hadText, bool& parsed);
    /// Steps 5 and 6 of a load: true when the load counts as a success, which it reports.
    bool FinishClientConfigLoad(bool valid);
    /// The "age.json" text of an age package, or absent with the failure logged.
    static std::optional<std::string> ReadAgePackageText(std::span<const uint8_t> package);

    static void DropPendingWrites(std::string_view path, bool folder);
    /// Makes the engine's quit carry out the queue, once.
    static void FlushWritesAtQuit();
    static void WriteQueueHead();

    static Handle<GameObject> s_ManagerObject;
};

} // namespace Vantor
