#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "services/sdk/PayOrderInfo.h"
#include "services/sdk/SDKReplies.h"
#include "services/sdk/SimpleSDK.h"

namespace Vantor {

class WebForm;

/// How one request of the standalone SDK ended: failed (no reply, or an error status), or with a
/// reply text to read.
struct SDKExchange {
    bool failed = true;
    std::string error;
    std::string text;
};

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

    // Init, login and registration.
    static void StartInit(PCUseSDKType kind);
    static void StartLogin(PCUseSDKType kind, bool isPelvLogin);
    static void StartRegister(PCUseSDKType kind);
    /// The guest login.
    static void StartTry();
    /// Raises "doLogout".
    static void DoLogout();
    void CheckVersion();
    void SDKLogin();
    void SDKTry();
    void SDKRegister();

    // Orders and payment.
    /// A new order from the "doPay" data, then the platform's order.
    static void StartGetOrder(const JsonValue& data);
    /// The phone's order for the current order; nothing without one.
    static void StartDoPay(std::string_view payID);
    static void QrCodeScanCheck();
    static void QrCodePayCheck();
    static PayOrderInfo* OrderInfo() { return m_orderInfo ? &*m_orderInfo : nullptr; }
    /// A copy of the order, for scripts; empty fields without one.
    static PayOrderInfo OrderInfoCopy() { return m_orderInfo ? *m_orderInfo : PayOrderInfo(); }
    void CreateVQOrder();
    void CreateSDKOrder_Android();
    void CreateSDKOrder_iOS();

    // QR login.
    /// Stops polling, then asks for a new login code.
    void QrCodeLogin();
    void QrCodeLoginCheck();
    /// The code of the last accepted QR login init reply.
    std::string m_qrCode;

    // Requests.
    /// Lower-case hexadecimal MD5 of the text's UTF-8 bytes.
    static std::string CalcSign(std::string_view text);
    /// Moves to the next configuration domain, round the list.
    static std::string GetNextDomain();
    static std::string GetCurDomain();
    static int DomainIndex() { return _domainIndex; }
    static const std::optional<SDKConfig>& SDKCfg() { return _SDKCfg; }
    static const std::optional<AreaData>& AreaDataOf() { return _areaData; }
    /// The server areas as "sendGameAreaData" answers them; empty before an init reply with
    /// areas.
    static std::string AreaDataJson();
    /// Switching polling off also stops the running poll.
    static void SetQrCodeCheck(bool check);
    /// Stops the running poll, leaving the switch as it is.
    static void StopQrCodeCheck();
    /// Ends every request that a panel started (`login` or the pay panel's), so that no reply
    /// of one acts once the panel is gone.
    static void StopPanelRequests(bool login);
    /// "https://" or "http://" + the host and path, as the shell's protocol switch says.
    static std::string RestBase(std::string_view channel);
    /// Unix milliseconds as decimal text.
    static std::string VTime();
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
    static void SetQrCodeEncryptionKey(std::string_view key) { _sQrCodeEncryptionKey = key; }
    static void SetQrCodeKey(std::string_view key) { _qrCodeKey = key; }
    static void SetQrDomain(std::string_view domain) { _qrDomain = domain; }
    static void SetQrPlatformID(std::string_view id) { _qrPlatformID = id; }
    static void SetQrCodeCheckInterval(int seconds) { _qrCodeCheckInterval = seconds; }
    static void SetMD5Key(std::string_view key) { _md5Key = key; }
    static void SetVQMD5Key(std::string_view key) { _vqMD5Key = key; }
    static void SetVQDomain(std::string_view domain) { _vqDomain = domain; }
    static void SetSDKChannelCode(std::string_view code) { _SDKChannelCode = code; }
    static void SetDomainList(const std::vector<std::string>& list) { _domianlist = list; }
    static void SetChannelParam(const SDKParam& param) { _SDKParam = param; }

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
    enum class PollKind : uint8_t { QrLogin, PayScan, PayResult };

    void Awake() override;
    void OnDestroy() override;
    Routine RunCheckOBB();
    Routine DoSDKCollectionReport(std::string url, std::string json);

    /// Sends one request and waits for it; `form` null sends a GET.
    static Routine Exchange(std::string label, std::string url, Ref<WebForm> form, int timeout,
                            SDKExchange* out);
    Routine DoStartInitSDK();
    /// Asks the configuration domains in turn for the account service, then inits there.
    Routine DoGetSDKConfig();
    Routine DoInitSDK();
    Routine DoCheckVersion();
    Routine DoSDKLogin();
    Routine DoSDKTry();
    Routine DoSDKRegister();
    /// Sends an account form; an accepted reply goes on to the platform login.
    Routine DoAccountLogin(std::string_view label, std::string_view path, Ref<WebForm> form);
    Routine DoVQLogin(SDKLoginObject login);
    Routine DoCreateVQOrder();
    Routine DoCreateSDKOrder_Android();
    Routine DoCreateSDKOrder_iOS();
    Routine DoCreateSDKOrder(bool android);
    Routine DoQrCodeLoginInit();
    Routine DoQrCodeLoginCheck();
    Routine DoQrCodeScanCheck();
    Routine DoQrCodePayCheck();
    /// The loop that the three polls share.
    Routine Poll(PollKind kind);
    /// False ends the poll.
    bool OnPollReply(PollKind kind, const SDKExchange& reply);
    void StartPoll(PollKind kind);
    void StartLoginRequest(Routine routine);
    void StartPayRequest(Routine routine);
    /// Starts a panel's request beside the others still running, which stay in the list.
    void StartPanelRequest(std::vector<RoutineHandle>& requests, Routine routine);

    Ref<WebForm> QrLoginForm() const;
    static void RaiseInit(bool success, std::string_view message);
    static void RaiseLoginFailed(std::string_view message);
    static void OnQrLoginCodeTimeOut();
    static void OnQrPayCodeTimeOut();
    static void OnPaySucess();
    static void OnPayFailed();
    static void ShowAppUpdateUI(const CheckVersionObject& version);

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
    static inline int _domainIndex = -1;
    static inline std::optional<SDKConfig> _SDKCfg;
    static inline std::optional<AreaData> _areaData;
    static inline std::optional<PayOrderInfo> m_orderInfo;

    RoutineHandle m_PollHandle;
    /// The running requests of the login panel and of the pay panel: a second press starts
    /// another beside the first.
    std::vector<RoutineHandle> m_LoginRequests;
    std::vector<RoutineHandle> m_PayRequests;
};

/// What the QR login panel and the pay panels show as the flows report to them; their components
/// implement it.
class IQrCodePanel {
public:
    virtual ~IQrCodePanel() = default;
    /// A new login or pay code to show.
    virtual void OnQrCodeRefresh(const std::string& code) = 0;
    /// The code has expired.
    virtual void OnQrCodeTimeOut() = 0;
    virtual void OnScanSucess() {}
    virtual void OnPaySucess() {}
    virtual void OnPayFailed() {}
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
    void ShowErrorMsg(std::string_view /*text*/) {}
    bool IsQRCodeLogin() const;
    /// Puts up the login panel of the kind, made from its built-in template on first use.
    void ShowLoginPanel();
    /// Stops QR polling and the panel's requests, and destroys the login panel.
    void ReleaseLoginPanel();
    /// Shows a text on the passport login panel; nothing for the QR login panel.
    void UpdateLoginMsg(std::string_view text);
    /// Puts up the pay panel of the phone, for the QR kind only.
    void ShowPayPanel();
    /// Stops polling and the pay requests, and destroys the pay panel.
    void ReleasePayPanel();
    void ShowPrivacyPage();
    /// A new code for the open QR login panel, or else for the pay panel.
    void UpdateQrCode(std::string_view code);
    void UpdateQrCodeTimeOut();
    void OnPaySucess();
    void OnPayFailed();
    void OnScanSucess();
    GameObject* LoginPanel() const { return m_loginPanel.TryGet(); }
    GameObject* PayPanel() const { return m_payPanel.TryGet(); }

    /// The pay panel templates: phones that scan a pay code, and Android phones.
    static constexpr std::string_view PAY_PANEL_SCAN = "QrCodePay_iOS";
    static constexpr std::string_view PAY_PANEL_ANDROID = "QrCodePay";

private:
    void OnDestroy() override;
    static IQrCodePanel* PanelOf(GameObject* panel);

    static inline bool m_IsInit = false;
    static Handle<StandaloneSDKManager> s_Instance;
    static Handle<GameObject> m_loginPanel;
    static Handle<GameObject> m_payPanel;
};

} // namespace Vantor
