/*
 * Runs the game's start as a chain in which a step usually begins when the one before it answers:
 * splash, permissions, remote client config, bulletin, SDK, application update, server list,
 * manifest, game scene. Routines wait on flags that SDK messages and load callbacks set, so the
 * message handler has to be subscribed before the first request goes out. The same component
 * receives the config, server-list and patch-update results, reports them for analytics and mounts
 * finished patches. OnDestroy ends the subscriptions, because the managers it listens to are
 * static.
 */
#include "shell/startup/DefaultStartup.h"

#include <algorithm>

#include "content/lua/BundleManager.h"
#include "content/lua/ResourceDebugHelper.h"
#include "content/remote/ServerlistManager.h"
#include "content/resources/GooglePADExtension.h"
#include "content/resources/ResourceManager.h"
#include "content/update/PatchesConfig.h"
#include "content/vfs/PhysFS.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/gfx/Screen.h"
#include "engine/os/Application.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/webview/WebView.h"
#include "shell/analytics/AppsFlyerReporter.h"
#include "shell/analytics/Collections.h"
#include "shell/config/AppConfig.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ConfigServices.h"
#include "shell/config/ContentSignature.h"
#include "shell/config/ProxyEvent.h"
#include "shell/config/ShellSettings.h"
#include "shell/config/StartupContants.h"
#include "shell/core/Logger.h"
#include "shell/sdk/SDKProxyManager.h"
#include "shell/sdk/SDKRecords.h"
#include "shell/text/Strings.h"

namespace Vantor {

namespace {

/// Downloaded content is checked against the build configuration's key, else the key that the
/// application's package carries; without either, only a build that accepts unsigned content
/// uses any.
void ConfigureContentSignature(const AppConfig* config) {
    std::string key = config ? config->ContentKeyPem : std::string();
    // The package's entry is read only when the configuration gives no key; a missing entry
    // becomes empty text and so counts as no key.
    if (key.empty()) {
        key = ResourceManager::ReadPackageEntry(ContentSignature::kKeyEntry).value_or("");
    }
    // Without a configuration this is false, so the strict choice is the default.
    bool acceptUnsigned = config && config->AcceptUnsignedContent;
    ContentSignature::Configure(key, acceptUnsigned);
    if (!key.empty()) {
        Logger::Log("[DefaultStartup] downloaded content must carry the publisher's signature");
    } else if (acceptUnsigned) {
        Logger::LogWarning("[DefaultStartup] no content key: unsigned downloads are accepted");
    } else {
        Logger::LogError("[DefaultStartup] no content key: every download will be refused");
    }
}

} // namespace
namespace {

// Empty text when there is no configuration. The resource manager, the web view's header and the
// SDK's language event all take this same value.
std::string Locale() {
    AppConfig* config = AppConfig::Instance();
    return config ? config->Locale() : std::string();
}

/// The name that scripts see for an enumeration's value, or its number when it has none.
template <class E>
std::string NameOf(E value) {
    // The reflection data supplies the name; a value 7 without a named member gives the text "7".
    const EnumMember* member = TypeOf<E>().FindEnumValue(static_cast<int64_t>(value));
    return member ? member->name : Format("{}", static_cast<int64_t>(value));
}

/// Sets the patch collection's record and reports `state`; fields not given keep their values.
void ReportPatch(int eventType, const std::string& id, int state,
                 const std::string* extra = nullptr, const std::string* url = nullptr) {
    // One collection serves all patch and package reports, so what an earlier report set stays
    // until it is overwritten.
    PatchCollection* collection = CollectionManager::PatchCollection();
    collection->SetEventType(eventType);
    collection->SetPatchId(id);
    // A null pointer leaves the field alone, whereas a pointer to empty text clears it.
    if (extra) {
        collection->SetExtraParam(*extra);
    }
    if (url) {
        collection->SetPatchUrl(*url);
    }
    collection->Report(state);
}

// Takes the extra text by reference so that callers can pass a freshly formatted one; it lives
// until the call returns, which is as long as the pointer is used.
void ReportPatch(int eventType, const std::string& id, int state, const std::string& extra) {
    ReportPatch(eventType, id, state, &extra);
}

// Bytes divided by 1024, with two decimals: 1536 gives "1.50".
std::string Kilobytes(int64_t size) {
    return Format("{:.2f}", static_cast<double>(size) / 1024.0);
}

} // namespace

void DefaultStartup::Describe(TypeBuilder<DefaultStartup>& type) {
    type.Base<Component>()
        .Implements<IClientConfigListener>()
        .Implements<IServerlistListener>()
        .Implements<IUpdateListener>()
        .Field("uiRoot", &DefaultStartup::uiRoot, Stored)
        .Field("bulletin", &DefaultStartup::bulletin, Stored)
        .Field("webview", &DefaultStartup::webview, Stored)
        .Field("webCanvas", &DefaultStartup::webCanvas, Stored)
        .Field("msgInfo", &DefaultStartup::msgInfo, Stored | Script)
        .Field("startScene", &DefaultStartup::startScene, Stored)
        .Field("getClientConfigString", &DefaultStartup::getClientConfigString, Stored)
        .Field("getClientConfigSuccessString", &DefaultStartup::getClientConfigSuccessString,
               Stored)
        .Field("getClientConfigFailedString", &DefaultStartup::getClientConfigFailedString, Stored)
        .Field("checkServerListUpdateString", &DefaultStartup::checkServerListUpdateString, Stored)
        .Field("loadingGameSceneString", &DefaultStartup::loadingGameSceneString, Stored)
        .Field("checkAppUpdateString", &DefaultStartup::checkAppUpdateString, Stored)
        .Field("isEnablePrivacyAgreement", &DefaultStartup::isEnablePrivacyAgreement, Stored)
        .Field("go_PrivacyAgreement", &DefaultStartup::go_PrivacyAgreement, Stored)
        .Field("m_sdkPosition", &DefaultStartup::m_sdkPosition, Stored)
        .Field("userAgreementUrl", &DefaultStartup::userAgreementUrl, Stored)
        .Field("privacyUrl", &DefaultStartup::privacyUrl, Stored);
}

void DefaultStartup::Report(int id) {
    IConfigServices::Current().ReportStartupStep(id);
}

// The sequence has to wait across frames, so it runs as a routine and Start returns at once.
void DefaultStartup::Start() {
    StartRoutine(StartSequence());
}

Routine DefaultStartup::StartSequence() {
    AppConfigManager::SetFirstActivationStatus();
    // The callback is kept in a member because OnDestroy must remove this same one.
    m_SdkHandler = Callback<void(std::string)>(this, &DefaultStartup::OnMsgFromSDKProxy);
    // Subscribed before the splash is asked to close, since the answer sets splashFinished; an
    // answer that came earlier would find no handler and Init would go on waiting.
    SDKProxyManager::onMsgFromSDKProxy.Add(m_SdkHandler);
    CloseSplash();
    co_await Init();
}

void DefaultStartup::CloseSplash() {
    Logger::Log("[DefaultStartup] CloseSplash");
    SDKProxyManager::SendTree(ProxyEvent::SDK_CLOSE_SPLASH, JsonValue::Object());
}

// Resumes twice at most before the config is requested: once the splash is over, and once
// permissions are settled. From the request on, the chain continues in the listener methods and
// not in this routine.
Routine DefaultStartup::Init() {
    Logger::Log("[DefaultStartup] WaitForSplashFinished...");
    // The lambda captures nothing, so the flag is static and belongs to the class and not to this
    // component.
    co_await WaitUntil([] { return splashFinished; });
    Logger::Log("[DefaultStartup] WaitForSplashFinished done!");

    std::string has = SDKProxyManager::Get("HasRequisiteSelfPermissions");
    Logger::Log("[DefaultStartup] HasRequisiteSelfPermissions:" + has);
    // The text "0" means that nothing needs asking. Any other answer, the empty text included,
    // sends the request.
    if (has == "0") {
        permissionCheckDone = true;
    } else {
        RequestRequisitePermissions();
        // Two places can end this wait: the SDK's answer in OnMsgFromSDKProxy, and
        // OnApplicationPause when the player comes back to the game.
        co_await WaitUntil([this] { return permissionCheckDone; });
        Logger::Log("[DefaultStartup] WaitForCheckPermissions done!");
    }

    AppConfig* config = AppConfig::Instance();
    if (config) {
        ResourceDebugHelper::Initialize(config->ResDebugServer, config->ResDebugSync,
                                        config->ResDebugVFS, config->ResDebugAssets);
    }
    ResourceManager::SetLocale(Locale());
    ResourceManager::Initialize();
    ResourceManager::AppendHashToAssetBundleName = true;
    // The signature rule is set before asset packs are mounted and before any remote configuration
    // is asked for.
    ConfigureContentSignature(config);
    if (config && config->UsePAD && !config->InstallTime.empty()) {
        MountAssetPacks(config->InstallTime);
    }

    // The listener has to be in place before the load starts, because the result comes back
    // through OnLoadRemoteAppCfgSuccess or OnLoadRemoteAppCfgFailed.
    AppConfigManager::m_ClientListener = this;
    // Kept for later: ServerlistUpdate falls back on this code when the client config names no
    // server-list group.
    AppConfigManager::m_sChannelCode = SDKProxyManager::Get("ChannelCode");
    ShowStatus(getClientConfigString);
    Logger::Log("[DefaultStartup] Init!");
    Logger::Log("[DefaultStartup] step 1 LoadRemoteClientConfig");
    AppConfigManager::LoadRemoteClientConfig();
    AppsFlyerReporter::Report(AppsFlyerReporter::EVENT_OPEN, "");
}

void DefaultStartup::MountAssetPacks(const std::string& installTime) {
    // The delegate is set before the loop, so it is already there when the first pack is found.
    GooglePADExtension::OnMountAssetPack =
        GooglePADExtension::MountAssetPackDelegate(&DefaultStartup::MountAssetPack);
    Logger::Log("[DefaultStartup] Google PAD");
    // InstallTime is a comma-separated list: "a,b" asks for pack a and then for pack b.
    for (const std::string& name : Split(installTime, ',')) {
        GooglePADExtension::MountExistingAssetPack(name, nullptr);
    }
}

bool DefaultStartup::MountAssetPack(std::string, std::string filePath, std::string assetPath,
                                    bool isAPK) {
    Logger::Log("[DefaultStartup] Google PAD succ " + filePath);
    // A pack outside a split package is itself the file to mount, so there is no entry to look up
    // and assetPath is not used.
    if (!isAPK) {
        return ResourceManager::Mount(filePath, false, 0, 0);
    }
    // The pack's content package is an entry of the split package, read in place.
    uint64_t offset = 0;
    uint64_t length = 0;
    // Fills in where the entry's bytes begin in the split package and how many there are; the
    // mount then reads that range without unpacking it.
    if (!PhysFS::ZipFileOffsetLength(filePath, assetPath, offset, length)) {
        Logger::LogError("[DefaultStartup] Google PAD: no entry " + assetPath + " in " + filePath);
        return false;
    }
    return ResourceManager::Mount(filePath, false, offset, length, assetPath);
}

void DefaultStartup::ShowStatus(const std::string& text) {
    // The text is logged first, so it is recorded even when there is no line to show it on.
    Logger::Log(text);
    Component* line = msgInfo.TryGet();
    if (!line) {
        return;
    }
    // The status line is known only as a component, and its text is set through reflection. Any
    // component type will do if it has a writable string member named "text".
    const MemberInfo* member = line->GetType().FindMember("text");
    if (!member || !member->IsWritable() || !member->valueType ||
        member->valueType->kind != ValueKind::String) {
        Logger::LogWarning("[DefaultStartup] msgInfo (" + line->GetType().Name() +
                           ") has no text to set");
        return;
    }
    std::string value = text;
    member->Write(static_cast<Object*>(line), &value);
}

// The SDK answers with a message of the same event name, for which OnMsgFromSDKProxy sets
// permissionCheckDone.
void DefaultStartup::RequestRequisitePermissions() {
    Logger::Log("[DefaultStartup] " + std::string(ProxyEvent::SDK_CHECK_REQUISITE_PERMISSIONS));
    SDKProxyManager::SendTree(ProxyEvent::SDK_CHECK_REQUISITE_PERMISSIONS, JsonValue::Object());
}

void DefaultStartup::OpenPermissionsSetting() {
    SDKProxyManager::SendTree(ProxyEvent::SDK_OPEN_PERMISSION_SETTING, JsonValue::Object());
}

void DefaultStartup::OnApplicationPause(bool paused) {
    // Going into the background needs no action, and neither does a return after the check is
    // settled.
    if (paused || permissionCheckDone) {
        return;
    }
    // The player may have granted the permissions in the system settings while the game was away,
    // so the state is read again; "0" releases the wait in Init.
    std::string has = SDKProxyManager::Get("HasRequisiteSelfPermissions");
    Logger::Log("[DefaultStartup] OnResume, HasRequisiteSelfPermissions:" + has);
    if (has == "0") {
        permissionCheckDone = true;
    }
}

void DefaultStartup::OnLoadRemoteAppCfgFailed(std::string errorInfo) {
    ShowStatus(getClientConfigFailedString + " " + errorInfo);
    // The empty left text makes this a dialog with one button, so the callback ignores which side
    // was pressed. A retry that fails comes back here and shows the dialog again.
    ShowDialog("서버 설정 로딩 실패", "", "재시도", [this](bool) {
        Logger::Log("[DefaultStartup] ShowNetError ");
        RetryRemoteClientConfig();
    });
}

void DefaultStartup::RetryRemoteClientConfig() {
    AppConfigManager::LoadRemoteClientConfig();
}

// Goes straight on to the bulletin. The SDK_APPLY_IDFA message leads to the same step by another
// way.
void DefaultStartup::OnLoadRemoteAppCfgSuccess() {
    ShowStatus(getClientConfigSuccessString);
    Logger::Log("[DefaultStartup] step 2 ApplyIDFA");
    Logger::Log("[DefaultStartup] step 3 ShowBulletin");
    ShowBulletin();
}

void DefaultStartup::ShowBulletin() {
    // An empty stored value means that the player has not yet accepted the agreement. The panel is
    // then shown instead of the bulletin, and the chain goes on from ContinueGame.
    if (isEnablePrivacyAgreement &&
        SettingsStore::Instance().GetString("PrivacyAgreement").empty()) {
        if (GameObject* panel = go_PrivacyAgreement.TryGet()) {
            panel->SetActive(true);
            return;
        }
        Logger::LogWarning("[DefaultStartup] the privacy panel is missing");
        return;
    }
    AppConfigManager::ShowBulletin();
}

void DefaultStartup::ContinueGame() {
    Logger::LogWarning("继续游戏");
    if (GameObject* panel = go_PrivacyAgreement.TryGet()) {
        panel->SetActive(false);
    }
    // Any text that is not empty passes the check in ShowBulletin, so the panel stays away on
    // later starts once the setting is saved.
    SettingsStore::Instance().SetString("PrivacyAgreement", "true");
    SaveShellSettings();
    AppConfigManager::ShowBulletin();
}

void DefaultStartup::ShowUserAgreement() {
    Logger::LogWarning("用户协议");
    OpenBrowser(userAgreementUrl);
}
void DefaultStartup::ShowPrivacy() {
    Logger::LogWarning("隐私政策");
    OpenBrowser(privacyUrl);
}

// Builds the event's data first and nests it in the message, in the same {eventName, eventData}
// form that SendTree writes. Numbers and switches go as text, such as "0" and "1".
void DefaultStartup::OpenBrowser(std::string_view url) {
    JsonValue data = JsonValue::Object();
    data.Set("openUrl", std::string(url));
    data.Set("themeColor", "#E87C7C");
    data.Set("orientation", "0");
    data.Set("canBackKey", "1");
    JsonValue message = JsonValue::Object();
    message.Set("eventName", std::string(ProxyEvent::SDK_OPEN_BROWSER));
    message.Set("eventData", std::move(data));
    SDKProxyManager::Send(message.Write());
}

void DefaultStartup::OnShowBulletin(std::string strUrl) {
    if (GameObject* panel = bulletin.TryGet()) {
        panel->SetActive(true);
    }
    Logger::Log("[DefaultStartup] BulletinUrl:" + strUrl);
    // OnShowBulletinEnd destroys the view, so a later bulletin makes a new one on the object that
    // PlaceWebView remembered.
    if (!webview.TryGet()) {
        if (GameObject* host = webviewGo.TryGet()) {
            webview = host->AddComponent<WebView>();
        } else {
            Logger::LogWarning("[DefaultStartup] no object for the bulletin's web view");
        }
    }
    if (WebView* view = webview.TryGet()) {
        // The frame is set before the page loads, so the view has its place by the time it is
        // shown.
        UpdateWebViewInsets();
        view->backgroundColor = Color::clear;
        view->openLinksInExternalBrowser = true;
        view->backButtonEnabled = false;
        view->zoomEnabled = false;
        view->toolbarShown = false;
        view->SetHeaderField("X-ZQ-Locale", Locale());
        // Kept in a member so that OnShowBulletinEnd can remove the same callback.
        m_WebViewLoaded =
            Callback<void(WebView*, int, std::string)>(this, &DefaultStartup::OnWebViewLoaded);
        view->onPageFinished.Add(m_WebViewLoaded);
        view->Load(strUrl);
    }
    // The sequence goes on at once; the panel's own controls may call the end again.
    OnShowBulletinEnd();
}

void DefaultStartup::OnWebViewLoaded(WebView* view, int, std::string) {
    // The view appears when a page has finished and not when loading starts.
    if (view) {
        view->Show(false, WebViewTransitionEdge::None, 0.4f);
    }
}

void DefaultStartup::OnShowBulletinEnd() {
    if (GameObject* panel = bulletin.TryGet()) {
        panel->SetActive(false);
    }
    if (WebView* view = webview.TryGet()) {
        // The handler goes before the view is stopped and hidden, so a page that finishes late
        // cannot show it again.
        view->onPageFinished.Remove(m_WebViewLoaded);
        view->Stop();
        view->Hide(false, WebViewTransitionEdge::None, 0.4f);
        Object::DestroyImmediate(view);
        // With the handle cleared, a further call skips this block and OnShowBulletin knows that
        // it has to make a new view.
        webview = nullptr;
    }
    Logger::Log("[DefaultStartup] step 4 InitSDK");
    StartRoutine(InitSDKLater());
}

// Placement starts anew each time the component is enabled.
void DefaultStartup::OnEnable() {
    StartRoutine(PlaceWebView());
}

// Follows the web canvas frame by frame and moves the web view when the canvas changes size or
// position. The first rectangle is only remembered, because OnShowBulletin sets the insets itself.
Routine DefaultStartup::PlaceWebView() {
    co_await NextFrame();
    Canvas* canvas = webCanvas.TryGet();
    auto* area = canvas ? dynamic_cast<RectTransform*>(canvas->transform()) : nullptr;
    // No canvas at all is accepted in silence; a canvas with another kind of transform is logged.
    // Either way the remembered rectangle is an empty one.
    if (canvas && !area) {
        Logger::LogError("[DefaultStartup] webCanvas has no rectangle transform");
    }
    m_WebCanvasRect = area ? area->rect() : Rect();
    if (WebView* view = webview.TryGet()) {
        // The host object is remembered apart from the view, since the view is destroyed after a
        // bulletin while its host remains.
        webviewGo = view->gameObject();
    }
    // The loop lives as long as the host and not the view; UpdateWebViewInsets does nothing while
    // there is no view.
    while (webviewGo.TryGet()) {
        // Looked up again on every pass, because the canvas may have been destroyed since the last
        // frame.
        canvas = webCanvas.TryGet();
        area = canvas ? dynamic_cast<RectTransform*>(canvas->transform()) : nullptr;
        if (area && area->rect() != m_WebCanvasRect) {
            m_WebCanvasRect = area->rect();
            UpdateWebViewInsets();
        }
        co_await NextFrame();
    }
}

// Projects the area's corners to the screen, takes the box around them and turns it into margins
// in the web view's own units. Going through fractions of the screen is what allows the two sizes
// to differ.
void DefaultStartup::UpdateWebViewInsets() {
    WebView* view = webview.TryGet();
    if (!view) {
        return;
    }
    auto* area = dynamic_cast<RectTransform*>(view->transform());
    Canvas* canvas = webCanvas.TryGet();
    // The view's own rectangle is preferred; the canvas's stands in when the view has a plain
    // transform.
    if (!area && canvas) {
        area = dynamic_cast<RectTransform*>(canvas->transform());
    }
    if (!area) {
        return;
    }
    std::vector<Vector3> corners;
    area->GetWorldCorners(corners);
    Camera* camera = canvas ? canvas->worldCamera() : nullptr;
    // The extremes start the wrong way round, so the first corner replaces all four.
    double minX = std::numeric_limits<double>::max();
    double minY = minX;
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = maxX;
    for (const Vector3& corner : corners) {
        Vector2 point = RectTransformUtility::WorldToScreenPoint(camera, corner);
        minX = std::min(minX, static_cast<double>(point.x));
        minY = std::min(minY, static_cast<double>(point.y));
        maxX = std::max(maxX, static_cast<double>(point.x));
        maxY = std::max(maxY, static_cast<double>(point.y));
    }
    auto width = static_cast<double>(Screen::width());
    auto height = static_cast<double>(Screen::height());
    // The margins below divide by both sizes.
    if (width <= 0.0 || height <= 0.0) {
        return;
    }
    Vector2 own = WebView::screenSize();
    // Screen points count upwards from the bottom, so the top margin comes from maxY. With a
    // screen of 800 by 1600, a box from x 100 to 700 and y 200 to 1200, and an own size of 400 by
    // 800, top is (1 - 0.75) * 800 = 200, left 50, bottom 100 and right 50. The casts drop
    // fractions.
    auto top = static_cast<int>((1.0 - maxY / height) * own.y);
    auto left = static_cast<int>(minX / width * own.x);
    auto bottom = static_cast<int>(minY / height * own.y);
    auto right = static_cast<int>((1.0 - maxX / width) * own.x);
    // The order is left, top, right, bottom, which is not the order of the calculations above.
    view->UpdateFrame(left, top, right, bottom);
}

Routine DefaultStartup::InitSDKLater() {
    co_await Seconds(0.1f);
    InitSDK();
}

// Sends language, the user setting and the float position ahead of SDK_INIT, then returns; the
// outcome comes as an SDK_INIT message to OnMsgFromSDKProxy. A retry from the failure dialog runs
// the whole method again, start report included.
void DefaultStartup::InitSDK() {
    Report(StartupContants::before_init_sdk);
    JsonValue language = JsonValue::Object();
    language.Set("language", Locale());
    SDKProxyManager::SendTree(ProxyEvent::SDK_SET_LANGUAGE, std::move(language));
    // Null when no client config is held; the lines below then fall back to "0" and to empty text.
    const ClientConfig* config =
        AppConfigManager::m_clientCfg ? &*AppConfigManager::m_clientCfg : nullptr;
    SDKProxyManager::Set(ProxyEvent::SDK_SET_USERGX, config ? config->app_use_rgx : "0");
    JsonValue position = JsonValue::Object();
    position.Set("position", m_sdkPosition);
    SDKProxyManager::SendTree(ProxyEvent::SDK_SET_FLOATPOSITION, std::move(position));
    SDKInitEventData init;
    init.is_in_sh_state = AppConfigManager::GetIsInReviewState() ? "1" : "0";
    init.is_preStatus = AppConfigManager::IsPreStatus() ? "1" : "0";
    init.customer_email = config ? config->customer_email : "";
    SDKProxyManager::Send(ProxyEvent::SDK_INIT, init);
}

// Steers the chain by event name. A name or code that is missing or is not a JSON string stays
// empty and does not stop the message from being read; events not listed here are logged and
// otherwise ignored.
void DefaultStartup::OnMsgFromSDKProxy(std::string text) {
    std::string eventName;
    std::string code;
    // Text that does not parse is logged and dropped, so the exception does not travel back into
    // the event that called this handler.
    try {
        JsonValue message = JsonValue::Parse(text);
        if (const JsonValue* name = message.Find("eventName"); name && name->IsString()) {
            eventName = name->AsString();
        }
        const JsonValue* data = message.Find("eventData");
        if (data && data->IsObject()) {
            if (const JsonValue* value = data->Find("code"); value && value->IsString()) {
                code = value->AsString();
            }
        }
    } catch (const std::exception& error) {
        Logger::LogWarning(std::string("[DefaultStartup] unreadable SDK message: ") + error.what());
        return;
    }
    Logger::Log("[DefaultStartup] OnMsgFromSDKProxy " + eventName + " , json " +
                SDKProxyManager::MaskCredentials(text));
    if (eventName == ProxyEvent::SDK_INIT) {
        if (code == ProxyEvent::CODE_SUCCESS) {
            Logger::Log("[DefaultStartup] step 5 CheckAppUpdate");
            CheckAppUpdate();
        } else {
            // The argument is true for the right button, which leaves the game; the left one
            // starts the SDK again.
            ShowDialog("초기화 실패", "재시도", "나가기", [this](bool right) {
                Logger::Log("[DefaultStartup] ShowSDKError ");
                if (right) {
                    Exit();
                } else {
                    InitSDK();
                }
            });
        }
    } else if (eventName == ProxyEvent::SDK_CHECK_REQUISITE_PERMISSIONS) {
        // The code is logged but not judged: a refusal ends the wait in Init just as a grant does.
        permissionCheckDone = true;
        Logger::LogWarning("[DefaultStartup] OnCheckPermissionResult code:" + code);
    } else if (eventName == ProxyEvent::SDK_SPLASH_FINISHED) {
        Report(StartupContants::game_start);
        // Releases the first wait in Init.
        splashFinished = true;
        Logger::Log("[DefaultStartup] OnSplashFinished");
    } else if (eventName == ProxyEvent::SDK_APPLY_IDFA) {
        // This event is compared with "1" and not with CODE_SUCCESS. The code decides just the
        // report; the bulletin follows in either case.
        if (code == "1") {
            AppsFlyerReporter::Report(AppsFlyerReporter::AF_ALLOW_TRACK, "");
        }
        Logger::Log("[DefaultStartup] step 3 ShowBulletin");
        ShowBulletin();
    }
}

// Places the application's version against a "lowest-latest" range. For "1.2.0-1.5.0", version
// 1.1.0 gives Force, 1.3.0 gives Optional and 1.6.0 gives None.
DefaultStartup::UpdateType DefaultStartup::GetUpdateType(std::string_view updateRange,
                                                         std::string_view appVersion) {
    std::vector<std::string> parts = Split(updateRange, '-');
    // A range without a dash has no upper bound to compare with, so the check is skipped and the
    // start goes on.
    if (parts.size() < 2) {
        Logger::LogWarning("[DefaultStartup] update_range format error, skip update check");
        return UpdateType::None;
    }
    // The lower bound is tested first. A version under it is under the upper bound too, so the
    // other order would answer Optional for it.
    if (AppConfigManager::CheckVersion(parts[0], appVersion) > 0) {
        return UpdateType::Force;
    }
    if (AppConfigManager::CheckVersion(parts[1], appVersion) > 0) {
        return UpdateType::Optional;
    }
    return UpdateType::None;
}

void DefaultStartup::CheckAppUpdate() {
    Report(StartupContants::before_app_update);
    ShowStatus(checkAppUpdateString);
    AppConfig* config = AppConfig::Instance();
    // The check needs the build to want it and a client config to take the range from; otherwise
    // the server list is next.
    if (config && config->UseAppUpdate && AppConfigManager::m_clientCfg) {
        UpdateType type =
            GetUpdateType(AppConfigManager::m_clientCfg->update_range, Application::version());
        if (type != UpdateType::None) {
            // Force and Optional share this one-button dialog, and the return keeps the chain from
            // going on behind it.
            ShowDialog("새로운 버전 발견, 어서 업데이트하세요.", "", "업데이트",
                       [this](bool) { OpenURLForUpdate(); });
            return;
        }
    }
    Logger::Log("[DefaultStartup] step 6 ServerlistUpdate");
    ServerlistUpdate();
}

void DefaultStartup::OpenURLForUpdate() {
    if (AppConfigManager::m_clientCfg) {
        Application::OpenURL(AppConfigManager::m_clientCfg->app_download_url);
    }
}

// Fills in the manager's static settings and starts the update. The three OnDownloadServerlist
// methods receive the outcome, and each ends in UpdateServerlistComplete.
void DefaultStartup::ServerlistUpdate() {
    Report(StartupContants::before_serverlist_update);
    ShowStatus(checkServerListUpdateString);
    ServerlistManager::Initialize();
    ServerlistManager::remoteUrl = AppConfigManager::FixProtocol(AppConfigManager::GetCurDomain());
    const ClientConfig* config =
        AppConfigManager::m_clientCfg ? &*AppConfigManager::m_clientCfg : nullptr;
    std::string group = config ? config->serverlist_group : std::string();
    // The group from the client config wins; an empty one is replaced by the channel code that
    // Init read from the SDK.
    ServerlistManager::group = group.empty() ? AppConfigManager::m_sChannelCode : group;
    ServerlistManager::version = config ? config->server_list_version : std::string();
    ServerlistManager::localPath = AppConfigManager::ServerlistZipPath();
    // Settings and listener have to be complete before UpdateServerlist, which reads the one and
    // answers through the other.
    ServerlistManager::m_ServerListListener = InterfaceRef<IServerlistListener>(this);
    ServerlistManager::UpdateServerlist();
}

void DefaultStartup::OnDownloadServerlistSuccess() {
    // Set on this path alone; the failed and no-update paths leave the flag as it was.
    AppConfigManager::m_bServerListUpdateSuccess = true;
    Report(StartupContants::update_serverlist_success);
    UpdateServerlistComplete();
}

// A failed download is logged and reported but does not stop the start: the chain goes on as it
// does after a success.
void DefaultStartup::OnDownloadServerlistFailed(std::string errorInfo) {
    Logger::LogWarning("[DefaultStartup] server list update failed: " + errorInfo);
    Report(StartupContants::update_serverlist_error);
    UpdateServerlistComplete();
}

void DefaultStartup::OnDownloadServerlistNoUpdate() {
    Report(StartupContants::update_no_serverlist);
    UpdateServerlistComplete();
}

void DefaultStartup::UpdateServerlistComplete() {
    Logger::Log(
        Format("[DefaultStartup] UpdateServerlistComplete @{}", Time::realtimeSinceStartup()));
    // Mounted while the manager is still set up, since the next line takes it down.
    ServerlistManager::MountPath();
    ServerlistManager::Deinitialize();
    Logger::Log("[DefaultStartup] step 7 LoadABManifest");
    // LoadManifest throws on an unusable resource version. The error is logged and the chain ends
    // here, without entering the game scene.
    try {
        LoadManifest();
    } catch (const std::exception& error) {
        Logger::LogError(error.what());
        return;
    }
    Logger::Log("[DefaultStartup] step 8 EnterGameScene");
    EnterGameScene();
}

// Finds the resource version listed for this application version and builds the manifest's name
// from both. For "1.0_5;1.1_7" and application "1.1", the result is "main_1.1_7" and
// currentVersion becomes "1.1.7". On any error it throws before currentVersion is touched.
std::string DefaultStartup::ManifestNameFor(std::string_view resVersions,
                                            std::string_view appVersion,
                                            std::string& currentVersion) {
    if (resVersions.empty()) {
        throw InvalidOperationError("[DefaultStartup] h5_res_version is null");
    }
    std::string resVersion;
    bool found = false;
    for (const std::string& entry : Split(resVersions, ';')) {
        std::vector<std::string> info = Split(entry, '_');
        // An underscore inside either half makes three parts and is an error. Entries behind the
        // match are not looked at, because the loop stops there.
        if (info.size() != 2) {
            throw InvalidOperationError("[DefaultStartup] infoList length error");
        }
        if (info[0] == appVersion) {
            resVersion = info[1];
            found = true;
            break;
        }
    }
    // An entry that matches but has an empty version counts as missing.
    if (!found || resVersion.empty()) {
        throw InvalidOperationError("[DefaultStartup] res_version is null");
    }
    // The version becomes part of the manifest's address and of request paths.
    bool plain = std::all_of(resVersion.begin(), resVersion.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '.' || c == '_' || c == '-';
    });
    // Single dots are allowed, but two in a row could climb out of the folder once the version is
    // part of a path.
    if (!plain || resVersion.find("..") != std::string::npos) {
        throw InvalidOperationError(Format("[DefaultStartup] res_version \"{}\" is not plain: "
                                           "letters, digits, \".\", \"_\" and \"-\" only",
                                           resVersion));
    }
    currentVersion = std::string(appVersion) + "." + resVersion;
    return "main_" + std::string(appVersion) + "_" + resVersion;
}

// Works out the remote address and the manifest's name, then starts a load that finishes later;
// readyEnterGame tells when it has. It requires a loaded client config.
void DefaultStartup::LoadManifest() {
    const ClientConfig& config = *AppConfigManager::m_clientCfg;
    std::string first = Split(config.cdn_list, ',').front();
    // An address may carry a label before a dollar sign, and the last part is used: from
    // "main$A,backup$B" the first entry is "main$A", which gives A. Without a label the whole
    // entry is the address.
    std::vector<std::string> labelled = Split(first, '$');
    // The parts are joined as they are, so the slashes between them must come from the config
    // values.
    std::string address = AppConfigManager::FixProtocol(labelled.back()) + config.res_url +
                          "streaming/StreamingAssets/main/";
    ResourceManager::SetRemoteUrl(address);
    Logger::Log("[DefaultStartup] RemoteUrl : " + address);
    Logger::Log("[DefaultStartup] h5_res_version " + config.h5_res_version);
    Logger::Log("[DefaultStartup] Application version" + Application::version());
    // This call also fills in currAppVersion, which the next line publishes.
    std::string name =
        ManifestNameFor(config.h5_res_version, Application::version(), currAppVersion);
    AppConfigManager::m_sCurVersion = currAppVersion;
    Logger::Log("[DefaultStartup] ManifestName : " + name);
    // The reference keeps this component readable should the manifest arrive after it is gone.
    Ref<DefaultStartup> self(this);
    ResourceManager::LoadAssetBundleManifestFromRemote(
        address + name, name,
        [self] {
            Logger::Log(Format("[DefaultStartup] LoadAssetBundleManifestAsync Done @{}",
                               Time::realtimeSinceStartup()));
            // The strings are reloaded only after the manifest is in, and the ready flag is set
            // last; EnterGameSceneWhenReady waits for it.
            Strings::Reload([self] {
                Logger::Log(Format("[DefaultStartup] Strings.Reload Done @{}",
                                   Time::realtimeSinceStartup()));
                self->readyEnterGame = true;
            });
        },
        15);
}

void DefaultStartup::EnterGameScene() {
    Logger::Log("[DefaultStartup] EnterGameScene");
    // A load that is already running is held here, so a second call does not start another.
    if (loadLevelOperation) {
        return;
    }
    Report(StartupContants::wait_for_login_gui);
    ShowStatus(loadingGameSceneString);
    AppConfigManager::m_sCurVersion = currAppVersion;
    // The manifest is usually still on its way at this point, so the rest waits in a routine.
    StartRoutine(EnterGameSceneWhenReady());
}

Routine DefaultStartup::EnterGameSceneWhenReady() {
    Logger::Log("[DefaultStartup] EnterGameSceneWhenReady");
    co_await WaitUntil([this] { return readyEnterGame; });
    // The Lua start that the game entry installed when the first scene loaded.
    if (Callback<void()> action =
            onBeforeEnterGame ? onBeforeEnterGame : GameEntry::beforeEnterGame) {
        // The component's own onBeforeEnterGame is taken when it is set, and the game entry's
        // callback otherwise; with neither, the step is skipped.
        action();
    }
    // The scene is not loaded before the Lua bundle is reported as loaded.
    co_await WaitUntil([] { return BundleManager::luaBundleSuccess; });
    if (startScene.empty()) {
        co_return;
    }
    Logger::Log("[DefaultStartup] startScene " + startScene);
    // By the time the scene has loaded it has destroyed this component; the reference keeps
    // the object readable until the operation is given back.
    Ref<DefaultStartup> self(this);
    loadLevelOperation = ResourceManager::LoadLevelAsync(startScene, false, [self](Object*) {
        // The operation is moved out of the member before it is given back, which leaves the
        // member empty and makes sure that it is given back once.
        if (Ref<LoadLevelOperation> done = std::move(self->loadLevelOperation)) {
            done->GiveBack();
        }
        Logger::Log("[DefaultStartup] LoadLevelAsync startScene done");
    });
}

// This and the following update callbacks translate the updater's progress into startup steps,
// patch reports and attribution events; they do not steer the update.
void DefaultStartup::OnCheckPatches() {
    Report(StartupContants::update_check_patches);
}

void DefaultStartup::OnNoPatch() {
    Report(StartupContants::update_no_patch);
}

void DefaultStartup::OnUpdateStop() {
    Report(StartupContants::update_stop);
}

RoutineHandle DefaultStartup::OnShouldStartDownload(int64_t, int64_t) {
    // No routine at all, which the update waits for as for one that ends at once: by the time
    // the scripts run an update the start scene has destroyed this component, and a destroyed
    // component hosts no routine.
    return {};
}

void DefaultStartup::OnPkgStartUpdate() {
    AppsFlyerReporter::Report(AppsFlyerReporter::UPDATE_EXP_START, "");
}

void DefaultStartup::OnPkgCompleteUpdate() {
    AppsFlyerReporter::Report(AppsFlyerReporter::UPDATE_EXP_END, "");
}

void DefaultStartup::OnPatchDownloadStart(const std::string& patch, const std::string& url) {
    // There is no extra text at this point, so null is passed and the field keeps its value; the
    // address is set for the reports that follow.
    ReportPatch(PatchCollectionContants::type_event_patch, patch,
                PatchCollectionContants::patch_download_start, nullptr, &url);
    AppsFlyerReporter::Report(AppsFlyerReporter::UPDATE_START, "");
}

void DefaultStartup::OnPatchDownloadFromBreakPoint(const std::string& patch, int64_t startBytes) {
    // The extra text records where the download resumes, for example "StartBytes:2048".
    ReportPatch(PatchCollectionContants::type_event_patch, patch,
                PatchCollectionContants::patch_breakpoint_start,
                Format("StartBytes:{}", startBytes));
    Report(StartupContants::update_breakpoint_download);
}

void DefaultStartup::OnPatchDownloadError(const std::string& patch, bool, UpdateError error,
                                          const std::string& errorDesc) {
    // The extra text is the error's name, or its number, then a space and the description.
    ReportPatch(PatchCollectionContants::type_event_patch, patch,
                PatchCollectionContants::patch_download_failed, NameOf(error) + " " + errorDesc);
    Report(StartupContants::update_download_error);
}

void DefaultStartup::OnPatchDownloadFinish(const std::string& patch, int64_t size) {
    // The size is reported in kilobytes: 1048576 bytes become "1024.00".
    ReportPatch(PatchCollectionContants::type_event_patch, patch,
                PatchCollectionContants::patch_download_finsh, Kilobytes(size));
    Report(StartupContants::update_download_success);
}

void DefaultStartup::OnPatchCrcInvalid(const std::string& patch, uint32_t crc) {
    ReportPatch(PatchCollectionContants::type_event_patch, patch,
                PatchCollectionContants::patch_check_failed, Format("PatchCrcInvalid:{}", crc));
    Report(StartupContants::update_check_crc_invalid);
}

void DefaultStartup::OnPatchCrcFinish(const std::string& patch) {
    ReportPatch(PatchCollectionContants::type_event_patch, patch,
                PatchCollectionContants::patch_check_success);
    Report(StartupContants::update_check_crc_valid);
}

// Packages use the same states as patches; the event type tells the two apart in the report.
void DefaultStartup::OnNodePkgDownloadStart(const std::string& pkg) {
    ReportPatch(PatchCollectionContants::type_event_package, pkg,
                PatchCollectionContants::patch_download_start);
}

void DefaultStartup::OnNodePkgDownloadError(const std::string& pkg,
                                            SegmentedDownloader::ErrorType type, int64_t,
                                            const std::string& error) {
    ReportPatch(PatchCollectionContants::type_event_package, pkg,
                PatchCollectionContants::patch_download_failed, NameOf(type) + " " + error);
    Report(StartupContants::update_download_error);
}

void DefaultStartup::OnNodePkgDownloadFinish(const std::string& pkg, int64_t size) {
    ReportPatch(PatchCollectionContants::type_event_package, pkg,
                PatchCollectionContants::patch_download_finsh, Kilobytes(size));
    Report(StartupContants::update_download_success);
}

// Mounts the updated items in list order and reports how each one went. The overall success is
// reported first, before any mount has been tried.
void DefaultStartup::OnPatchUpdateSuccess(const std::vector<Ref<ResPkg>>& pathes) {
    Report(StartupContants::update_success);
    AppsFlyerReporter::Report(AppsFlyerReporter::UPDATE_COMPLETE, "");
    // A copy: a mount may run code that starts another run, which refills the manager's list.
    std::vector<Ref<ResPkg>> items = pathes;
    PatchCollection* collection = CollectionManager::PatchCollection();
    for (const Ref<ResPkg>& item : items) {
        // The list mixes patches and packages, and the object's actual type decides which event
        // type is reported.
        bool package = dynamic_cast<const Package*>(item.Get()) != nullptr;
        collection->SetEventType(package ? PatchCollectionContants::type_event_package
                                         : PatchCollectionContants::type_event_patch);
        collection->SetPatchId(item->Name);
        // The collection still holds the address and extra text of the download reports; both are
        // cleared so that they do not appear in the mount report.
        collection->SetPatchUrl("");
        collection->SetExtraParam("");
        // A failed mount is logged and reported, and the loop goes on with the next item.
        if (!ResourceManager::Mount(item->Path, false, 0, 0)) {
            Logger::LogError("[DefaultStartup] Mount patch failed:" + item->Name);
            Report(StartupContants::update_mount_patch_failed);
            collection->Report(PatchCollectionContants::patch_mount_failed);
        } else if (item->IsNew) {
            // An item that is not new is still mounted, but its success is not reported.
            collection->Report(PatchCollectionContants::patch_mount_success);
        }
    }
}

void DefaultStartup::ShowDialog(std::string_view content, std::string_view left,
                                std::string_view right, Callback<void(bool)> click) {
    // The last argument says whether there is a left button, so callers get a one-button dialog by
    // passing an empty left text.
    AppConfigManager::ShowModal(uiRoot.TryGet(), content, left, right, std::move(click),
                                !left.empty());
}

void DefaultStartup::Exit() {
    Logger::LogWarning("[DefaultStartup] Quit application...");
    Application::Quit();
}

void DefaultStartup::OnDestroy() {
    AppConfigManager::Deinitialize();
    // The manager's pointer is static and would otherwise go on pointing at this destroyed
    // component.
    AppConfigManager::m_ClientListener = nullptr;
    ServerlistManager::Deinitialize();
    // Removes exactly the callback that StartSequence added; the event outlives this component and
    // would otherwise still call it.
    SDKProxyManager::onMsgFromSDKProxy.Remove(m_SdkHandler);
}

} // namespace Vantor
