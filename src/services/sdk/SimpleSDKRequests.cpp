// The standalone SDK's HTTP requests: their addresses, form fields and signatures, the rotation of
// the configuration domains, and the polls of the QR and pay services.

#include "engine/core/Format.h"
#include "engine/gfx/Screen.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/os/Application.h"
#include "engine/os/Digest.h"
#include "engine/os/SystemInfo.h"
#include "services/sdk/QrCodeMobileAppInfo.h"
#include "services/sdk/SimpleSDKObject.h"
#include "shell/config/AppConfig.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/EngineWebRequestUtil.h"
#include "shell/config/ProxyEvent.h"
#include "shell/config/TimeUtil.h"
#include "shell/core/Logger.h"
#include "shell/sdk/SDKProxyManager.h"

namespace Vantor {
namespace {

constexpr int kTimeout = 15;
constexpr int kPollTimeout = 2;
/// The phone SDK version that phone orders name.
constexpr std::string_view kPhoneSdkVersion = "3.1.3.0912";

using S = SimpleSDKObject;

std::string DeviceId() {
    return SystemInfo::deviceUniqueIdentifier();
}

/// The application's product code, as the REST paths and signatures use it.
std::string AppProductCode() {
    if (AppConfig* config = AppConfig::Instance(); config && !config->ProductCode().empty()) {
        return config->ProductCode();
    }
    return S::ProductCode();
}

std::string AccountModel() {
    return SystemInfo::deviceModel() + "|" + SystemInfo::operatingSystem();
}

std::string PhoneModel() {
    return QrCodeMobileAppInfo::MobileModel + "|9";
}

/// Builds a form from fields in order.
Ref<WebForm> FormOf(std::initializer_list<std::pair<std::string_view, std::string>> fields) {
    auto form = MakeRef<WebForm>();
    for (const auto& [name, value] : fields) {
        form->AddField(name, value);
    }
    return form;
}

std::string AccountSign(std::string_view vtime) {
    const SDKParam& param = S::ChannelParam();
    return S::CalcSign(S::UUID() + param.appID + std::string(vtime) + param.appKey + S::MD5Key());
}

std::string QrSign(std::string_view vtime) {
    return S::CalcSign(S::UUID() + "0" + std::string(vtime) + S::QrCodeKey() + S::MD5Key());
}

std::string PhoneSign(std::string_view vtime) {
    return S::CalcSign(S::UUID() + QrCodeMobileAppInfo::MobileAppID + std::string(vtime) +
                       QrCodeMobileAppInfo::MobileAppKey + S::MD5Key());
}

std::string RestSign(std::string_view channel, std::string_view fields) {
    return S::CalcSign(std::string(channel) + AppProductCode() + std::string(S::VERSION) +
                       std::string(fields) + S::VQMD5Key());
}

/// The order's cash in the currency unit of the phone order: mainland amounts are in cents.
std::string PhoneOrderCash(std::string_view cash) {
    if (!AppConfigManager::GetIsMainLand()) {
        return std::string(cash);
    }
    try {
        return Format("{}", std::stoll(std::string(cash)) / 100);
    } catch (const std::exception&) {
        Logger::LogWarning("[SimpleSDKObject] the order's cash is not a number: " +
                           std::string(cash));
        return std::string(cash);
    }
}

/// A reply's "obj" as text: the text itself, or the JSON of another value.
std::string ObjText(const JsonValue& reply) {
    const JsonValue* obj = reply.Find("obj");
    if (!obj) {
        return {};
    }
    return obj->IsString() ? obj->AsString() : obj->Write();
}

} // namespace

std::string SimpleSDKObject::CalcSign(std::string_view text) {
    return Digest::Hex(Digest::Md5(text));
}

std::string SimpleSDKObject::VTime() {
    return Format("{}", TimeUtil::GetCurUnixTime());
}

std::string SimpleSDKObject::GetNextDomain() {
    if (_domianlist.empty()) {
        return {};
    }
    ++_domainIndex;
    if (_domainIndex >= static_cast<int>(_domianlist.size())) {
        _domainIndex = 0;
    }
    return _domianlist[static_cast<size_t>(_domainIndex)];
}

std::string SimpleSDKObject::GetCurDomain() {
    if (_domainIndex < 0 || _domainIndex >= static_cast<int>(_domianlist.size())) {
        return {};
    }
    return _domianlist[static_cast<size_t>(_domainIndex)];
}

std::string SimpleSDKObject::RestBase(std::string_view channel) {
    return AppConfigManager::FixProtocol(_vqDomain) + "/rest/" + std::string(channel) + "/" +
           std::string(VERSION) + "/" + AppProductCode();
}

std::string SimpleSDKObject::AreaDataJson() {
    if (!_areaData) {
        return {};
    }
    JsonValue areas = JsonValue::Array();
    for (const AreaInfo& area : _areaData->areaList) {
        JsonValue entry = JsonValue::Object();
        entry.Set("id", JsonValue(area.id));
        entry.Set("name", JsonValue(area.name));
        areas.Append(std::move(entry));
    }
    JsonValue data = JsonValue::Object();
    data.Set("currAreaId", JsonValue(_areaData->currAreaId));
    data.Set("areaList", std::move(areas));
    return data.Write();
}

Routine SimpleSDKObject::Exchange(std::string label, std::string url, Ref<WebForm> form,
                                  int timeout, SDKExchange* out) {
    ZQ_LOG_INFO_CALL(Logger::Log("[SimpleSDKObject] " + label + " : " + url));
    Ref<WebRequest> request;
    try {
        request = form ? WebRequest::Post(url, *form) : WebRequest::Get(url);
        EngineWebRequestUtil::BasicSetup(*request);
        request->SetTimeout(timeout);
    } catch (const Error& error) {
        *out = {true, error.Message(), {}};
        co_return;
    }
    // A routine stopped while it waits (its panel closed) takes its request down with it.
    struct AbortUnlessDone {
        WebRequest* request;
        ~AbortUnlessDone() {
            if (request->isSent() && !request->isDone()) {
                request->Abort();
            }
        }
    } guard{request.Get()};
    co_await request->SendWebRequest();
    if (request->result() != WebRequestResult::Success || !request->error().empty()) {
        std::string error = request->error();
        *out = {true, error.empty() ? Format("HTTP {}", request->responseCode()) : error, {}};
        co_return;
    }
    auto* buffer = dynamic_cast<DownloadHandlerBuffer*>(request->downloadHandler());
    *out = {false, {}, buffer ? buffer->text() : std::string()};
}

// Forms.

Ref<WebForm> SimpleSDKObject::QrLoginForm() const {
    std::string vtime = VTime();
    return FormOf({{"uuid", UUID()},
                   {"appid", "0"},
                   {"platformid", _qrPlatformID},
                   {"qrCode", m_qrCode},
                   {"sign", QrSign(vtime)},
                   {"vtime", vtime}});
}

// Results.

void SimpleSDKObject::RaiseInit(bool success, std::string_view message) {
    SDKCommonResult result;
    result.code = success ? SDKProxyEvent::CODE_SUCCESS : SDKProxyEvent::CODE_ERROR;
    result.msg = success ? std::string() : std::string(message);
    SDKProxyManager::Receive(SDKProxyEvent::SDK_INIT, result);
}

void SimpleSDKObject::RaiseLoginFailed(std::string_view message) {
    SDKCommonResult result;
    result.code = SDKProxyEvent::CODE_ERROR;
    result.msg = message;
    SDKProxyManager::Receive(SDKProxyEvent::SDK_LOGIN, result);
}

// Init.

Routine SimpleSDKObject::DoStartInitSDK() {
    ZQ_LOG_INFO_CALL(Logger::Log("[SimpleSDKObject] DoStartInitSDK : "));
    co_await DoGetSDKConfig();
}

Routine SimpleSDKObject::DoGetSDKConfig() {
    if (_domianlist.empty()) {
        RaiseInit(false, "");
        co_return;
    }
    while (true) {
        std::string url = AppConfigManager::FixProtocol(GetNextDomain()) + "/version/" +
                          _SDKChannelCode + "/client/" + _SDKParam.platformFlag +
                          "/1/clientConf.json?v=" + VTime();
        SDKExchange reply;
        co_await Exchange("SDKConfigUrl", url, nullptr, kTimeout, &reply);
        if (reply.failed) {
            if (_domainIndex + 1 < static_cast<int>(_domianlist.size())) {
                continue;
            }
            RaiseInit(false, reply.error);
            co_return;
        }
        std::optional<SDKConfig> config = SDKReplies::ReadSDKConfig(reply.text);
        if (!config) {
            RaiseInit(false, "");
            co_return;
        }
        _SDKCfg = std::move(config);
        co_await DoInitSDK();
        co_return;
    }
}

Routine SimpleSDKObject::DoInitSDK() {
    std::string vtime = VTime();
    Ref<WebForm> form = FormOf({{"uuid", UUID()},
                                {"appid", _SDKParam.appID},
                                {"platformid", _SDKParam.channelCode},
                                {"version", std::string(VERSION)},
                                {"sign", AccountSign(vtime)},
                                {"vtime", vtime}});
    std::string url = AppConfigManager::FixProtocol(_SDKCfg ? _SDKCfg->service_sdk_domain : "") +
                      "/zq/app/sdk/init.do";
    SDKExchange reply;
    co_await Exchange("SDKInitUrl", url, form, kTimeout, &reply);
    if (reply.failed) {
        RaiseInit(false, reply.error);
        co_return;
    }
    std::optional<SDKInitResult> result = SDKReplies::ReadInit(reply.text);
    if (!result) {
        RaiseInit(false, "");
        co_return;
    }
    if (result->code != "0") {
        RaiseInit(false, result->msg);
        co_return;
    }
    if (!result->obj.uuid.empty()) {
        SetUUID(result->obj.uuid);
    }
    if (!result->obj.areaList.empty()) {
        if (!_areaData) {
            _areaData.emplace();
        }
        _areaData->currAreaId = result->obj.currAreaId;
        _areaData->areaList = result->obj.areaList;
    }
    RaiseInit(true, "");
}

Routine SimpleSDKObject::DoCheckVersion() {
    const std::string& gv = Application::version();
    Ref<WebForm> form = FormOf({{"gv", gv},
                                {"sign", RestSign(_SDKParam.channelCode, gv)},
                                {"adId", _SDKParam.ADCode},
                                {"uuid", DeviceId()}});
    SDKExchange reply;
    co_await Exchange("BuildCheckVersionUrl", RestBase(_SDKParam.channelCode) + "/checkVersion.do",
                      form, kTimeout, &reply);
    std::optional<CheckVersionResult> result;
    if (!reply.failed) {
        result = SDKReplies::ReadCheckVersion(reply.text);
    }
    // A reply without an update flag is a reply without an update.
    if (result && result->code == "0" && !result->obj.isForceUpdate.empty() &&
        result->obj.isForceUpdate != "0") {
        ShowAppUpdateUI(result->obj);
        co_return;
    }
    RaiseInit(true, "");
}

// Login.

Routine SimpleSDKObject::DoAccountLogin(std::string_view label, std::string_view path,
                                        Ref<WebForm> form) {
    std::string url = AppConfigManager::FixProtocol(_SDKCfg ? _SDKCfg->service_sdk_domain : "") +
                      std::string(path);
    SDKExchange reply;
    co_await Exchange(std::string(label), url, form, kTimeout, &reply);
    if (reply.failed) {
        RaiseLoginFailed("");
        co_return;
    }
    std::optional<SDKLoginResult> result = SDKReplies::ReadLogin(reply.text);
    if (!result) {
        RaiseLoginFailed("");
        co_return;
    }
    if (result->code != "0") {
        RaiseLoginFailed(result->msg);
        co_return;
    }
    co_await DoVQLogin(result->obj);
}

void SimpleSDKObject::SDKLogin() {
    StartLoginRequest(DoSDKLogin());
}

Routine SimpleSDKObject::DoSDKLogin() {
    std::string vtime = VTime();
    std::string device = DeviceId();
    Ref<WebForm> form = FormOf({{"uuid", UUID()},
                                {"appid", _SDKParam.appID},
                                {"platformid", _SDKParam.channelCode},
                                {"version", std::string(VERSION)},
                                {"pp", Passport()},
                                {"pwd", Password()},
                                {"mac", device},
                                {"device", device},
                                {"model", AccountModel()},
                                {"sign", AccountSign(vtime)},
                                {"vtime", vtime}});
    co_await DoAccountLogin("BuildSDKLoginUrl", "/zq/pp/sdk/login.do", form);
}

void SimpleSDKObject::SDKTry() {
    StartLoginRequest(DoSDKTry());
}

Routine SimpleSDKObject::DoSDKTry() {
    std::string vtime = VTime();
    std::string device = DeviceId();
    Ref<WebForm> form = FormOf({{"uuid", UUID()},
                                {"appid", _SDKParam.appID},
                                {"platformid", _SDKParam.channelCode},
                                {"version", std::string(VERSION)},
                                {"trykey", UUID()},
                                {"mac", device},
                                {"device", device},
                                {"model", AccountModel()},
                                {"sign", AccountSign(vtime)},
                                {"vtime", vtime}});
    co_await DoAccountLogin("BuildSDKTryLoginUrl", "/zq/pp/sdk/trylogin.do", form);
}

void SimpleSDKObject::SDKRegister() {
    StartLoginRequest(DoSDKRegister());
}

Routine SimpleSDKObject::DoSDKRegister() {
    std::string vtime = VTime();
    std::string device = DeviceId();
    Ref<WebForm> form = FormOf({{"uuid", UUID()},
                                {"appid", _SDKParam.appID},
                                {"platformid", _SDKParam.channelCode},
                                {"channel", _SDKParam.ADCode},
                                {"version", std::string(VERSION)},
                                {"pp", Passport()},
                                {"pwd", Password()},
                                {"mac", device},
                                {"device", device},
                                {"model", AccountModel()},
                                {"sign", AccountSign(vtime)},
                                {"vtime", vtime}});
    co_await DoAccountLogin("BuildSDKRegisterUrl", "/zq/pp/sdk/register.do", form);
}

Routine SimpleSDKObject::DoVQLogin(SDKLoginObject login) {
    std::string device = DeviceId();
    Ref<WebForm> form =
        FormOf({{"pport", login.uid},
                {"pword", login.token},
                {"adId", _SDKParam.ADCode},
                {"mac", device},
                {"device", device},
                {"sysVersion", SystemInfo::operatingSystem()},
                {"model", SystemInfo::deviceModel()},
                {"netType", "WIFI"},
                {"screen", Format("{}*{}", Screen::width(), Screen::height())},
                {"vqVersion", std::string(VERSION)},
                {"sign", RestSign(_SDKParam.channelCode, login.uid + login.token)}});
    SDKExchange reply;
    co_await Exchange("BuildVQLoginUrl", RestBase(_SDKParam.channelCode) + "/login.do", form,
                      kTimeout, &reply);
    if (reply.failed) {
        RaiseLoginFailed("");
        co_return;
    }
    std::optional<SDKLoginResult> result = SDKReplies::ReadLogin(reply.text);
    if (!result) {
        RaiseLoginFailed("");
        co_return;
    }
    if (result->code != "0") {
        RaiseLoginFailed(result->msg);
        co_return;
    }
    // A login needs an account: an accepted reply that names none is malformed.
    if (result->obj.uid.empty()) {
        RaiseLoginFailed(result->msg);
        co_return;
    }
    SDKLoginResultObject success;
    success.code = SDKProxyEvent::CODE_SUCCESS;
    success.obj = result->obj;
    SDKProxyManager::Receive(SDKProxyEvent::SDK_LOGIN, success);
}

// QR login.

void SimpleSDKObject::QrCodeLogin() {
    SetQrCodeCheck(false);
    StartLoginRequest(DoQrCodeLoginInit());
}

void SimpleSDKObject::QrCodeLoginCheck() {
    StartPoll(PollKind::QrLogin);
}

Routine SimpleSDKObject::DoQrCodeLoginInit() {
    SDKExchange reply;
    co_await Exchange("BuildQrLoginUrl",
                      AppConfigManager::FixProtocol(_qrDomain) + "/zq/pp/pc/qrCodeInit.do",
                      QrLoginForm(), kTimeout, &reply);
    std::optional<QrCodeLoginResult> result;
    if (!reply.failed) {
        Logger::Log("[SimpleSDKObject] qrCodeInit reply: " + reply.text);
        result = SDKReplies::ReadQrCodeLogin(reply.text);
    }
    if (!result || result->code != "0" || result->obj.qrCode.empty()) {
        Logger::LogWarning("OnQrLoginInitFailed: " + (result ? result->msg : std::string()));
        OnQrLoginCodeTimeOut();
        co_return;
    }
    if (!result->obj.uuid.empty()) {
        SetUUID(result->obj.uuid);
    }
    m_qrCode = result->obj.qrCode;
    StandaloneSDKManager::instance()->UpdateQrCode(m_qrCode);
    QrCodeLoginCheck();
}

void SimpleSDKObject::OnQrLoginCodeTimeOut() {
    SetQrCodeCheck(false);
    StandaloneSDKManager::instance()->UpdateQrCodeTimeOut();
}

// Orders.

void SimpleSDKObject::CreateVQOrder() {
    if (m_orderInfo) {
        StartPayRequest(DoCreateVQOrder());
    }
}

void SimpleSDKObject::CreateSDKOrder_Android() {
    if (m_orderInfo) {
        StartPayRequest(DoCreateSDKOrder_Android());
    }
}

void SimpleSDKObject::CreateSDKOrder_iOS() {
    if (m_orderInfo) {
        StartPayRequest(DoCreateSDKOrder_iOS());
    }
}

Routine SimpleSDKObject::DoCreateVQOrder() {
    using Q = QrCodeMobileAppInfo;
    PayOrderInfo& order = *m_orderInfo;
    std::string vtime = VTime();
    Ref<WebForm> form =
        FormOf({{"prodNo", order.prodNo},
                {"shopId", order.productId},
                {"num", order.count},
                {"cash", order.cash},
                {"notifyUrl", order.callbackUrl},
                {"metadata", order.callbackInfo},
                {"orderCurrency", order.currency},
                {"orderMoney", order.currencyMoney},
                {"sid", order.serverId},
                {"uid", Q::MobileVqUid},
                {"passport", Q::MobileUid},
                {"mac", Q::MobileMAC},
                {"model", PhoneModel()},
                {"adUd", Q::MobileAdCode},
                {"networkInfo", Q::MobileNetWorkInfo},
                {"local", SimpleSDK::GetDeviceLanguage()},
                {"sign", RestSign(Q::MobileAppChannel,
                                  order.cash + order.productId + order.count + order.prodNo)},
                {"vtime", vtime}});
    SDKExchange reply;
    co_await Exchange("BuildVQOrderUrl", RestBase(Q::MobileAppChannel) + "/createOrder.do", form,
                      kTimeout, &reply);
    std::optional<JsonValue> result;
    if (!reply.failed) {
        Logger::Log("[SimpleSDKObject] createOrder reply: " + reply.text);
        result = SDKReplies::ParseObject(reply.text, "the order reply");
    }
    const JsonValue* obj = result ? result->Find("obj") : nullptr;
    std::string orderNo = obj ? SDKReplies::TextOf(*obj, "orderNo") : std::string();
    // An accepted reply that names no order cannot be paid.
    if (!result || !SDKReplies::IsAccepted(*result) || orderNo.empty()) {
        OnQrPayCodeTimeOut();
        Logger::LogWarning("OnCreateVQOrderFailed: " +
                           (result ? SDKReplies::TextOf(*result, "msg") : std::string()));
        co_return;
    }
    order.vqOrderNo = orderNo;
    order.vqProductId = SDKReplies::TextOf(*obj, "shopId");
    StandaloneSDKManager::instance()->ShowPayPanel();
}

Routine SimpleSDKObject::DoCreateSDKOrder_Android() {
    co_await DoCreateSDKOrder(true);
}

Routine SimpleSDKObject::DoCreateSDKOrder_iOS() {
    co_await DoCreateSDKOrder(false);
}

Routine SimpleSDKObject::DoCreateSDKOrder(bool android) {
    using Q = QrCodeMobileAppInfo;
    PayOrderInfo& order = *m_orderInfo;
    std::string vtime = VTime();
    Ref<WebForm> form;
    std::string url;
    std::string label;
    if (android) {
        std::string cash = PhoneOrderCash(order.cash);
        form = FormOf({{"uuid", UUID()},
                       {"token", Q::MobileSDKToken},
                       {"appid", Q::MobileAppID},
                       {"platformid", "0"},
                       {"device", Q::MobileDevice},
                       {"mac", Q::MobileMAC},
                       {"channel", Q::MobileAdCode},
                       {"version", std::string(kPhoneSdkVersion)},
                       {"payuserid", Q::MobileUid},
                       {"apporderno", order.vqOrderNo},
                       {"cash", cash},
                       {"money", cash},
                       {"amount", order.iap_product_price_yuanbao},
                       {"payid", order.payID},
                       {"ext", order.roleId},
                       {"goodsname", order.iap_product_name},
                       {"appsid", order.serverId},
                       {"ordertype", "2"},
                       {"formatObjType", "object"},
                       {"sign", PhoneSign(vtime)},
                       {"vtime", vtime}});
        url = AppConfigManager::FixProtocol(_qrDomain) + "/zq/pay/sdk/mobileorder.do";
        label = "BuildAndroidSDKOrderUrl";
    } else {
        form = FormOf({{"uuid", UUID()},
                       {"token", Q::MobileSDKToken},
                       {"appid", Q::MobileAppID},
                       {"platformid", "0"},
                       {"vqOrderId", order.vqOrderNo},
                       {"payInfo", order.GetJsonPayInfo_iOS()},
                       {"sign", PhoneSign(vtime)},
                       {"vtime", vtime}});
        url = AppConfigManager::FixProtocol(_qrDomain) + "/zq/pp/pc/payInfoInit.do";
        label = "BuildiOSSDKOrderUrl";
    }
    SDKExchange reply;
    co_await Exchange(label, url, form, kTimeout, &reply);
    if (reply.failed) {
        OnQrPayCodeTimeOut();
        Logger::LogWarning("OnCreateSDKOrderFailed: ");
        co_return;
    }
    Logger::Log("[SimpleSDKObject] phone order reply: " + reply.text);
    std::optional<JsonValue> result = SDKReplies::ParseObject(reply.text, "the phone order reply");
    const JsonValue* obj = result ? result->Find("obj") : nullptr;
    std::string payInfo =
        obj ? SDKReplies::TextOf(*obj, android ? "payInfo" : "qrInfo") : std::string();
    // An accepted reply without a pay code has nothing to show.
    if (!result || !SDKReplies::IsAccepted(*result) || payInfo.empty()) {
        OnQrPayCodeTimeOut();
        Logger::LogWarning("OnCreateSDKOrderFailed: " + reply.text);
        co_return;
    }
    order.payInfo = payInfo;
    StandaloneSDKManager::instance()->UpdateQrCode(payInfo);
    if (android) {
        QrCodePayCheck();
    } else {
        QrCodeScanCheck();
    }
}

void SimpleSDKObject::OnQrPayCodeTimeOut() {
    SetQrCodeCheck(false);
    StandaloneSDKManager::instance()->UpdateQrCodeTimeOut();
}

void SimpleSDKObject::OnPaySucess() {
    SetQrCodeCheck(false);
    StandaloneSDKManager::instance()->OnPaySucess();
}

void SimpleSDKObject::OnPayFailed() {
    SetQrCodeCheck(false);
    StandaloneSDKManager::instance()->OnPayFailed();
}

// Polling.

void SimpleSDKObject::QrCodeScanCheck() {
    if (SimpleSDKObject* self = Instance()) {
        self->StartPoll(PollKind::PayScan);
    }
}

void SimpleSDKObject::QrCodePayCheck() {
    if (SimpleSDKObject* self = Instance()) {
        self->StartPoll(PollKind::PayResult);
    }
}

void SimpleSDKObject::SetQrCodeCheck(bool check) {
    if (check == _qrCodeCheck) {
        return;
    }
    _qrCodeCheck = check;
    if (!check) {
        StopQrCodeCheck();
    }
}

void SimpleSDKObject::StopQrCodeCheck() {
    if (SimpleSDKObject* self = Instance()) {
        self->m_PollHandle.Stop();
        self->m_PollHandle = {};
    }
}

void SimpleSDKObject::StartPoll(PollKind kind) {
    // One poll at a time: a new one replaces the running one, so that pressing pay twice does not
    // poll twice.
    m_PollHandle.Stop();
    _qrCodeCheck = true;
    switch (kind) {
    case PollKind::QrLogin:
        m_PollHandle = StartRoutine(DoQrCodeLoginCheck());
        break;
    case PollKind::PayScan:
        m_PollHandle = StartRoutine(DoQrCodeScanCheck());
        break;
    case PollKind::PayResult:
        m_PollHandle = StartRoutine(DoQrCodePayCheck());
        break;
    }
}

Routine SimpleSDKObject::DoQrCodeLoginCheck() {
    co_await Poll(PollKind::QrLogin);
}

Routine SimpleSDKObject::DoQrCodeScanCheck() {
    co_await Poll(PollKind::PayScan);
}

Routine SimpleSDKObject::DoQrCodePayCheck() {
    co_await Poll(PollKind::PayResult);
}

void SimpleSDKObject::StopPanelRequests(bool login) {
    SimpleSDKObject* self = Instance();
    if (!self) {
        return;
    }
    // Taken out first: a stopped request may be the one that is closing the panel.
    std::vector<RoutineHandle> requests;
    requests.swap(login ? self->m_LoginRequests : self->m_PayRequests);
    for (const RoutineHandle& request : requests) {
        request.Stop();
    }
}

void SimpleSDKObject::StartLoginRequest(Routine routine) {
    StartPanelRequest(m_LoginRequests, std::move(routine));
}

void SimpleSDKObject::StartPayRequest(Routine routine) {
    StartPanelRequest(m_PayRequests, std::move(routine));
}

void SimpleSDKObject::StartPanelRequest(std::vector<RoutineHandle>& requests, Routine routine) {
    // Pressing pay or refresh again leaves the earlier request running, so each is kept until it
    // ends, and closing the panel stops them all.
    std::erase_if(requests, [](const RoutineHandle& request) { return !request.IsRunning(); });
    RoutineHandle handle = StartRoutine(std::move(routine));
    if (handle.IsRunning()) {
        requests.push_back(std::move(handle));
    }
}

Routine SimpleSDKObject::Poll(PollKind kind) {
    using Q = QrCodeMobileAppInfo;
    while (_qrCodeCheck) {
        co_await RealSeconds(static_cast<float>(_qrCodeCheckInterval));
        if (!_qrCodeCheck) {
            co_return;
        }
        std::string label;
        std::string url;
        Ref<WebForm> form;
        std::string vtime = VTime();
        switch (kind) {
        case PollKind::QrLogin:
            label = "BuildQrLoginChectUrl";
            url = AppConfigManager::FixProtocol(_qrDomain) + "/zq/pp/pc/qrCodeLogin.do";
            form = QrLoginForm();
            break;
        case PollKind::PayScan:
            label = "BuildQrScaneChectUrl";
            url = AppConfigManager::FixProtocol(_qrDomain) + "/zq/pp/pc/getPayInfo.do";
            form = FormOf({{"uuid", UUID()},
                           {"token", Q::MobileSDKToken},
                           {"appid", Q::MobileAppID},
                           {"platformid", "0"},
                           {"qrInfo", m_orderInfo ? m_orderInfo->payInfo : std::string()},
                           {"sign", PhoneSign(vtime)},
                           {"vtime", vtime}});
            break;
        case PollKind::PayResult: {
            std::string orderNo = m_orderInfo ? m_orderInfo->vqOrderNo : std::string();
            label = "BuildQrPayChectUrl";
            url = RestBase(Q::MobileAppChannel) + "/queryPcZfInfo.do";
            form = FormOf({{"orderNo", orderNo},
                           {"mac", Q::MobileMAC},
                           {"model", PhoneModel()},
                           {"adId", Q::MobileAdCode},
                           {"networkInfo", Q::MobileNetWorkInfo},
                           {"local", SimpleSDK::GetDeviceLanguage()},
                           {"sign", RestSign(Q::MobileAppChannel, orderNo)}});
            break;
        }
        }
        SDKExchange reply;
        co_await Exchange(label, url, form, kPollTimeout, &reply);
        if (!_qrCodeCheck) {
            co_return;
        }
        if (reply.failed) {
            continue; // The next poll follows.
        }
        if (!OnPollReply(kind, reply)) {
            co_return;
        }
    }
}

bool SimpleSDKObject::OnPollReply(PollKind kind, const SDKExchange& reply) {
    switch (kind) {
    case PollKind::QrLogin: {
        // The reply carries the phone's credentials: it is not logged.
        std::optional<QrCodeLoginResult> result = SDKReplies::ReadQrCodeLogin(reply.text);
        if (!result) {
            return true;
        }
        if (result->code != "0") {
            OnQrLoginCodeTimeOut();
            return false;
        }
        // Not confirmed on the phone yet: no account, or the account "0".
        if (result->obj.uid.empty() || result->obj.uid == "0") {
            return true;
        }
        QrCodeMobileAppInfo::onLoginSuccess(reply.text);
        SetQrCodeCheck(false);
        SDKLoginResultObject success;
        success.code = SDKProxyEvent::CODE_SUCCESS;
        success.obj.token = result->obj.vqToken;
        success.obj.pp = result->obj.pp;
        success.obj.uid = result->obj.vqUid;
        success.obj.passport = result->obj.uid;
        success.obj.userId = result->obj.vqUid;
        SDKProxyManager::Receive(SDKProxyEvent::SDK_LOGIN, success);
        return false;
    }
    case PollKind::PayScan: {
        Logger::Log("[SimpleSDKObject] getPayInfo reply: " + reply.text);
        std::optional<JsonValue> result = SDKReplies::ParseObject(reply.text, "the scan reply");
        if (!result || !result->Find("code") || !SDKReplies::IsAccepted(*result)) {
            OnQrPayCodeTimeOut();
            return false;
        }
        const JsonValue* obj = result->Find("obj");
        if (!obj) {
            return true;
        }
        std::string payState = SDKReplies::TextOf(*obj, "payState");
        if (payState == "0") {
            return true;
        }
        if (payState == "1") {
            StandaloneSDKManager::instance()->OnScanSucess();
            return true;
        }
        if (payState == "2") {
            QrCodePayCheck();
            return false;
        }
        OnPayFailed();
        return false;
    }
    case PollKind::PayResult: {
        Logger::Log("[SimpleSDKObject] queryPcZfInfo reply: " + reply.text);
        std::optional<JsonValue> result = SDKReplies::ParseObject(reply.text, "the pay reply");
        if (!result || !result->Find("obj")) {
            return true;
        }
        std::string state = ObjText(*result);
        if (state == "1") {
            OnPaySucess();
            return false;
        }
        if (state == "0" && QrCodeMobileAppInfo::PaysByScan()) {
            OnPayFailed();
            return false;
        }
        return true;
    }
    }
    return false;
}

} // namespace Vantor
