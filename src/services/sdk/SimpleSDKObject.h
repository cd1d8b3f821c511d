#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "services/sdk/SimpleSDK.h"

namespace Vantor {

/// The beacon addresses, copied from the active settings record.
struct CollectReportUrlContants {
    static void Describe(TypeBuilder<CollectReportUrlContants>& type);
    static inline std::string collect_base_url;
    static inline std::string collect_sdk_action_url;
    static inline std::string collect_game_action_url;
};

/// The standalone SDK's run-time state, class-wide, and the kept scene object "SimpleSDKObject"
/// that hosts its frame-spread work. The state is copied from the active settings record at
/// start; the passport, password and device id are kept across runs, the password in the
/// platform's protected credential store.
class SimpleSDKObject final : public Component {
public:
    static void Describe(TypeBuilder<SimpleSDKObject>& type);

    static constexpr std::string_view PREFS_KEY = "Vantor.SimpleSDK.";
    static constexpr std::string_view VERSION = "v1.0.0";

    /// Makes the kept scene object with the component.
    static void Initialize();
    /// Destroys the scene object and forgets the instance.
    static void DeInitialize();
    static SimpleSDKObject* Instance();

    /// Sets the kind of client from the record and the stored choice, and the active set.
    static void InitChannelParam(SimpleSDK& config);
    /// Stores the kind chosen for the next start; logs out when it differs from this run's.
    static void SetPCParamType(std::string_view name);
    static PCUseSDKType UseType() { return s_UseType; }

    static void StartInit(PCUseSDKType kind);
    static void StartLogin(PCUseSDKType kind, bool isPelvLogin);
    static void StartRegister(PCUseSDKType kind);
    /// Raises the assistant login result with empty ids.
    static void DoAssistantLogin();
    /// Raises the privacy page result with empty addresses.
    static void ShowPrivacy();
    /// Raises "doCheckObb" for 0, 5, ... 100 percent, one a frame.
    void CheckOBB();
    /// Posts a beacon or a game collect report's JSON to the collector, for the QR kind only.
    static void StartCollectionReport(PCUseSDKType kind, std::string_view url,
                                      std::string_view json);
    void SDKCollectionReport(std::string_view url, std::string_view json);

    // The state, as the flows read it.
    static std::string ProductCode() { return _productCode; }
    static void SetProductCode(std::string_view code);
    static const std::vector<std::string>& DomainList() { return _domianlist; }
    static std::string PlatformFlag() { return _SDKParam.platformFlag; }
    static std::string SDKChannelCode() { return _SDKChannelCode; }
    static std::string ServerID() { return _serverId; }
    static void SetServerID(std::string_view id) { _serverId = id; }
    static std::string MD5Key() { return _md5Key; }
    static std::string VQMD5Key() { return _vqMD5Key; }
    static std::string VQDomain() { return _vqDomain; }
    static std::string QrCodeEncryptionKey() { return _sQrCodeEncryptionKey; }
    static std::string QrCodeKey() { return _qrCodeKey; }
    static std::string QrDomain() { return _qrDomain; }
    static std::string QrPlatformID() { return _qrPlatformID; }
    static int QrCodeCheckInterval() { return _qrCodeCheckInterval; }
    static bool QrCodeCheck() { return _qrCodeCheck; }
    static const SDKParam& ChannelParam() { return _SDKParam; }
    static const OrderedMap<std::string, std::string>& SDKParams() { return _SDKParams; }
    static void SetSDKParam(std::string_view key, std::string_view value);

    /// Kept across runs under `PREFS_KEY` + product code + "." + name.
    static std::string Passport();
    static void SetPassport(std::string_view passport);
    /// In the protected credential store only.
    static std::string Password();
    static void SetPassword(std::string_view password);
    static std::string UUID();
    static void SetUUID(std::string_view uuid);
    static std::string PrefKey(std::string_view name);

    /// Copies the settings record into the run-time state.
    static void CopySettings(const SimpleSDK& config);

private:
    void Awake() override;
    void OnDestroy() override;
    Routine RunCheckOBB();
    Routine DoSDKCollectionReport(std::string url, std::string json);

    static Handle<GameObject> s_Object;
    static Handle<SimpleSDKObject> s_Instance;
    static inline PCUseSDKType s_UseType = PCUseSDKType::PC;
    static inline std::string _productCode;
    static inline std::string _md5Key;
    static inline std::string _vqMD5Key;
    static inline std::string _vqDomain;
    static inline SDKParam _SDKParam;
    static inline std::vector<std::string> _domianlist;
    static inline std::string _SDKChannelCode;
    static inline std::string _serverId;
    static inline std::string _sQrCodeEncryptionKey;
    static inline std::string _qrCodeKey;
    static inline std::string _qrDomain;
    static inline std::string _qrPlatformID;
    static inline int _qrCodeCheckInterval = 5;
    static inline bool _qrCodeCheck = false;
    static inline OrderedMap<std::string, std::string> _SDKParams;
};

/// The standalone SDK's panels, as far as event plumbing goes: it listens to the bridge, sends
/// the panels' events the way scripts do, and puts up the login panel.
class StandaloneSDKManager final : public Component {
public:
    static void Describe(TypeBuilder<StandaloneSDKManager>& type);

    static constexpr std::string_view LOGIN_PANEL = "SimpleLoginPanel";
    static constexpr std::string_view QR_LOGIN_PANEL = "QrCodeLogin";

    /// The live instance, one found among the scene objects, or a new one under the persistent
    /// root.
    static StandaloneSDKManager* instance();
    /// Subscribes to the bridge's messages once.
    void Initialized();
    void SendSDKProxyEvent(std::string_view eventName, std::string_view data);
    /// Closes the login panel on a successful login.
    void OnMsgFromSDKProxy(std::string message);
    void OpenBrowser(std::string_view url);
    void ShowErrorMsg(std::string_view) {}
    bool IsQRCodeLogin() const;
    /// Puts up the login panel of the kind, made from its built-in template on first use.
    void ShowLoginPanel();
    void ReleaseLoginPanel();
    void ReleasePayPanel();
    GameObject* LoginPanel() const { return m_LoginPanel.TryGet(); }

private:
    void OnDestroy() override;

    static inline bool m_IsInit = false;
    static Handle<StandaloneSDKManager> s_Instance;
    Handle<GameObject> m_LoginPanel;
    Handle<GameObject> m_PayPanel;
};

} // namespace Vantor
