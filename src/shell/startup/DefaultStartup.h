#pragma once

#include <string>

#include "content/remote/IServerlistListener.h"
#include "content/resources/LoadOperation.h"
#include "content/update/IUpdateListener.h"
#include "engine/core/Rect.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "shell/config/IClientConfigListener.h"

namespace Vantor {

class Canvas;
class GameObject;
class Transform;
class WebView;

/// The component of the start-up screen: carries the application from the first scene to the
/// game's start scene through numbered steps, each announced in the log. It hears the client
/// configuration and the server list as their listener. Scripts that run a
/// patch update make it the update manager's listener: it reports the run's progress and mounts
/// what the run hands over.
class DefaultStartup : public Component,
                       public IClientConfigListener,
                       public IServerlistListener,
                       public IUpdateListener {
public:
    static void Describe(TypeBuilder<DefaultStartup>& type);

    enum class UpdateType : int32_t { None = 0, Force = 1, Optional = 2 };

    Handle<Transform> uiRoot;
    Handle<GameObject> bulletin;
    /// The start bulletin's web view; made on `webviewGo` when the template has none.
    Handle<WebView> webview;
    /// The canvas whose rectangle and camera place the web view.
    Handle<Canvas> webCanvas;
    /// The status line: every status text goes here when it is set.
    Handle<Component> msgInfo;
    std::string startScene;
    std::string getClientConfigString = "서버 설정 불러오는 중…";
    std::string getClientConfigSuccessString = "서버 설정 불러오기 성공!";
    std::string getClientConfigFailedString = "서버 설정 불러오기 실패!";
    std::string checkServerListUpdateString = "서버 리스트 업데이트 중…";
    std::string loadingGameSceneString = "게임 장면 로딩 중…";
    std::string checkAppUpdateString = "게임 버전 업데이트 검측 중...";
    bool isEnablePrivacyAgreement = true;
    Handle<GameObject> go_PrivacyAgreement;
    std::string m_sdkPosition = "l|0.5";
    /// The pages that the privacy panel's buttons open in the SDK's browser.
    std::string userAgreementUrl = "https://127.0.0.1:8443/agreement/terms.html";
    std::string privacyUrl = "https://127.0.0.1:8443/agreement/privacy.html";

    static inline Callback<void()> onBeforeEnterGame;
    static inline bool splashFinished = false;
    bool permissionCheckDone = false;
    bool readyEnterGame = false;
    Ref<LoadLevelOperation> loadLevelOperation;
    std::string currAppVersion;
    /// The scene object of the web view.
    Handle<GameObject> webviewGo;

    /// Logs a status text and shows it in `msgInfo`.
    void ShowStatus(const std::string& text);

    // Public operations, bound to controls of the start-up template.
    void InitSDK();
    void RetryInitSDK() { InitSDK(); }
    void RequestRequisitePermissions();
    void OpenPermissionsSetting();
    void RetryRemoteClientConfig();
    void Exit();
    void ServerlistUpdate();
    void OpenURLForUpdate();
    virtual void ShowUserAgreement();
    virtual void ShowPrivacy();
    virtual void ContinueGame();

    // IClientConfigListener.
    void OnLoadRemoteAppCfgFailed(std::string errorInfo) override;
    void OnLoadRemoteAppCfgSuccess() override;
    void OnShowBulletin(std::string strUrl) override;
    void OnShowBulletinEnd() override;
    void OnLoadAgeCfgComplete() override {}

    /// The update type of `update_range` against the application version.
    static UpdateType GetUpdateType(std::string_view updateRange, std::string_view appVersion);
    /// The manifest name from `h5_res_version`; raises the step 7 failures.
    static std::string ManifestNameFor(std::string_view resVersions, std::string_view appVersion,
                                       std::string& currentVersion);

    void OnMsgFromSDKProxy(std::string text);

    // IServerlistListener: every outcome goes on to `UpdateServerlistComplete`.
    void OnDownloadServerlistSuccess() override;
    void OnDownloadServerlistFailed(std::string errorInfo) override;
    void OnDownloadServerlistNoUpdate() override;

    /// Sends "doOpenBrowser" for `url` to the SDK.
    static void OpenBrowser(std::string_view url);
    /// The web view's room at each side of the screen (left, top, right, bottom), from the
    /// screen corners of its rectangle; none while there is no web view.
    void UpdateWebViewInsets();
    /// Mounts each comma-separated install-time asset pack through the asset-pack extension.
    void MountAssetPacks(const std::string& installTime);

    // IUpdateListener: progress reports, and the mounts once a run has succeeded.
    void OnCheckPatches() override;
    void OnCheckPatchesError(const std::string&) override {}
    void OnUpdateLocalResVersion(int32_t) override {}
    void OnUpdateMaxResVersion(int32_t) override {}
    /// The download starts without asking the user: an empty handle, a wait that ends at once.
    RoutineHandle OnShouldStartDownload(int64_t packageBytes, int64_t patchBytes) override;
    void OnNoPatch() override;
    void OnPatchReceiveData(const std::string&, int64_t) override {}
    void OnPatchDownloadStart(const std::string& patch, const std::string& url) override;
    void OnPatchDownloadFromBreakPoint(const std::string& patch, int64_t startBytes) override;
    void OnPatchDownloadProgress(const std::string&, int64_t, int64_t, int64_t) override {}
    void OnPatchDownloadError(const std::string& patch, bool notifyUser, UpdateError error,
                              const std::string& errorDesc) override;
    void OnPatchDownloadFinish(const std::string& patch, int64_t size) override;
    void OnPatchCrcInvalid(const std::string& patch, uint32_t crc) override;
    void OnPatchCrcFinish(const std::string& patch) override;
    /// Mounts each file whole, in the order given: the packages, then the full patch and the
    /// incremental ones, so that a later patch wins.
    void OnPatchUpdateSuccess(const std::vector<Ref<ResPkg>>& pathes) override;
    void OnUpdateStop() override;
    void OnPkgStartUpdate() override;
    void OnPkgCompleteUpdate() override;
    void OnNodePkgDownloadStart(const std::string& pkg) override;
    void OnNodePkgDownloadProgress(const std::string&, int64_t, int64_t, int64_t) override {}
    void OnNodePkgDownloadError(const std::string& pkg, SegmentedDownloader::ErrorType type,
                                int64_t code, const std::string& error) override;
    void OnNodePkgDownloadFinish(const std::string& pkg, int64_t size) override;

protected:
    virtual Routine Init();
    virtual void EnterGameScene();
    virtual void CloseSplash();
    virtual void UpdateServerlistComplete();
    virtual void ShowBulletin();
    virtual void CheckAppUpdate();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    /// A dialog through the configuration manager's system modal.
    void ShowDialog(std::string_view content, std::string_view left, std::string_view right,
                    Callback<void(bool)> click);

private:
    Routine StartSequence();
    Routine EnterGameSceneWhenReady();
    Routine InitSDKLater();
    Routine PlaceWebView();
    static bool MountAssetPack(std::string assetPackName, std::string filePath,
                               std::string assetPath, bool isAPK);
    void OnWebViewLoaded(WebView* view, int status, std::string url);
    void LoadManifest();
    void Report(int id);

    Callback<void(std::string)> m_SdkHandler;
    Callback<void(WebView*, int, std::string)> m_WebViewLoaded;
    Rect m_WebCanvasRect;
};

} // namespace Vantor
