#include "content/update/UpdateManager.h"
#include "content/update/FileLength.h"

#include <chrono>
#include <filesystem>

#include "content/update/CRC32.h"
#include "content/update/ExtendsUpdater.h"
#include "content/update/PatchDownload.h"
#include "engine/core/ClassState.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "engine/os/FileStream.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ConfigServices.h"
#include "shell/config/ContentSignature.h"
#include "shell/config/EngineWebRequestUtil.h"
#include "shell/config/TimeUtil.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefix = "[UpdateManager] ";
constexpr size_t kReceiveBuffer = 1024 * 1024;

bool IsErrorResponse(const WebRequest& request) {
    return request.result() == WebRequestResult::ConnectionError ||
           request.result() == WebRequestResult::ProtocolError || request.responseCode() >= 400;
}

/// Aborts a routine's request when the routine ends, also when a stop destroys it mid-wait.
struct DisposeOnExit {
    Ref<WebRequest> request;
    ~DisposeOnExit() { request->Dispose(); }
};

std::string RequestErrorText(const WebRequest& request, const std::string& url) {
    return Format("{} {} {}", request.responseCode(), url, request.error());
}

} // namespace

void UpdateManager::KeepClassState() {
    ClassState::Keep(UpdateListener);
    ClassState::Keep(CDNVersion);
    ClassState::Keep(ResCDNUrl);
    ClassState::Keep(PatchesUrl);
    ClassState::Keep(ResPath);
    ClassState::Keep(HomePath);
    ClassState::Keep(Domains);
    ClassState::Keep(CheckPatchesDelegate);
    ClassState::Keep(CheckPatchesTimeout);
    ClassState::Keep(Locale);
    ClassState::Keep(CacheJsonPath);
    ClassState::Keep(PatchesJsonPath);
    ClassState::Keep(PatchesPath);
    ClassState::Keep(PackagesPath);
    ClassState::Keep(s_Data);
    ClassState::Keep(s_PatchConfig);
    ClassState::Keep(s_PatchesError);
    ClassState::Keep(s_PatchList);
    ClassState::Keep(s_ResPkgs);
    ClassState::Keep(s_LastAppVersion);
    ClassState::Keep(s_GameObject);
}

GameObject& UpdateManager::RequireObject(std::string_view function) {
    GameObject* object = s_GameObject.TryGet();
    if (object == nullptr) {
        throw InvalidOperationError(
            Format("UpdateManager.{} comes after UpdateManager.Initialize", function));
    }
    return *object;
}

InterfaceRef<IUpdateListener> UpdateManager::UpdateListener;
std::string UpdateManager::CDNVersion;
std::string UpdateManager::ResCDNUrl;
std::string UpdateManager::PatchesUrl;
std::string UpdateManager::ResPath;
std::string UpdateManager::HomePath;
std::vector<std::string> UpdateManager::Domains;
DelegateCheckPatches UpdateManager::CheckPatchesDelegate;
int32_t UpdateManager::CheckPatchesTimeout = 10;
std::string UpdateManager::Locale;
std::string UpdateManager::CacheJsonPath;
std::string UpdateManager::PatchesJsonPath;
std::string UpdateManager::PatchesPath;
std::string UpdateManager::PackagesPath;
Ref<UpdateCacheDataConfig> UpdateManager::s_Data;
Ref<PatchesConfig> UpdateManager::s_PatchConfig;
std::optional<std::string> UpdateManager::s_PatchesError;
std::vector<Ref<Patch>> UpdateManager::s_PatchList;
std::vector<Ref<ResPkg>> UpdateManager::s_ResPkgs;
std::string UpdateManager::s_LastAppVersion;
Handle<GameObject> UpdateManager::s_GameObject;
int UpdateManager::s_ListenerDepth = 0;
bool UpdateManager::s_StopPending = false;
std::vector<std::function<void()>> UpdateManager::s_Deferred;

void Describe(TypeBuilder<UpdateError>& type) {
    type.Value("NetworkError", UpdateError::NetworkError)
        .Value("FileWriteError", UpdateError::FileWriteError);
}

void IUpdateListener::Describe(TypeBuilder<IUpdateListener>& type) {
    type.Method("OnCheckPatches", &IUpdateListener::OnCheckPatches, Script)
        .Method("OnCheckPatchesError", &IUpdateListener::OnCheckPatchesError, Script)
        .Method("OnUpdateLocalResVersion", &IUpdateListener::OnUpdateLocalResVersion, Script)
        .Method("OnUpdateMaxResVersion", &IUpdateListener::OnUpdateMaxResVersion, Script)
        .Method("OnShouldStartDownload", &IUpdateListener::OnShouldStartDownload, Script)
        .Method("OnNoPatch", &IUpdateListener::OnNoPatch, Script)
        .Method("OnPatchReceiveData", &IUpdateListener::OnPatchReceiveData, Script)
        .Method("OnPatchDownloadStart", &IUpdateListener::OnPatchDownloadStart, Script)
        .Method("OnPatchDownloadFromBreakPoint", &IUpdateListener::OnPatchDownloadFromBreakPoint,
                Script)
        .Method("OnPatchDownloadProgress", &IUpdateListener::OnPatchDownloadProgress, Script)
        .Method("OnPatchDownloadError", &IUpdateListener::OnPatchDownloadError, Script)
        .Method("OnPatchDownloadFinish", &IUpdateListener::OnPatchDownloadFinish, Script)
        .Method("OnPatchCrcInvalid", &IUpdateListener::OnPatchCrcInvalid, Script)
        .Method("OnPatchCrcFinish", &IUpdateListener::OnPatchCrcFinish, Script)
        .Method("OnPatchUpdateSuccess", &IUpdateListener::OnPatchUpdateSuccess, Script)
        .Method("OnUpdateStop", &IUpdateListener::OnUpdateStop, Script)
        .Method("OnPkgStartUpdate", &IUpdateListener::OnPkgStartUpdate, Script)
        .Method("OnPkgCompleteUpdate", &IUpdateListener::OnPkgCompleteUpdate, Script)
        .Method("OnNodePkgDownloadStart", &IUpdateListener::OnNodePkgDownloadStart, Script)
        .Method("OnNodePkgDownloadProgress", &IUpdateListener::OnNodePkgDownloadProgress, Script)
        .Method("OnNodePkgDownloadError", &IUpdateListener::OnNodePkgDownloadError, Script)
        .Method("OnNodePkgDownloadFinish", &IUpdateListener::OnNodePkgDownloadFinish, Script);
}

void UpdateManager::Describe(TypeBuilder<UpdateManager>& type) {
    type.Method("Initialize", &UpdateManager::Initialize, Script)
        .Method("Deinitialize", &UpdateManager::Deinitialize, Script)
        .Method("StartUpdate", &UpdateManager::StartUpdate, Script)
        .Method("StopUpdate", &UpdateManager::StopUpdate, Script)
        .Method("Reset", &UpdateManager::Reset, Script)
        .Method("CheckPatches", &UpdateManager::CheckPatches, Script)
        .Method("GetResDir", &UpdateManager::GetResDir, Script)
        .Method("GetResUrl", &UpdateManager::GetResUrl, Script)
        .Method("GetPatchesJsonUrl", &UpdateManager::GetPatchesJsonUrl, Script)
        .Property("respkgs", &UpdateManager::respkgs, Script)
        .Property("PatchesConfig", &UpdateManager::patchesConfig, Script)
        .Field("UpdateListener", &UpdateManager::UpdateListener, Script)
        .Field("CDNVersion", &UpdateManager::CDNVersion, Script)
        .Field("ResCDNUrl", &UpdateManager::ResCDNUrl, Script)
        .Field("PatchesUrl", &UpdateManager::PatchesUrl, Script)
        .Field("Locale", &UpdateManager::Locale, Script)
        .Field("ResPath", &UpdateManager::ResPath, Script)
        .Field("HomePath", &UpdateManager::HomePath, Script)
        .Field("CacheJsonPath", &UpdateManager::CacheJsonPath, Script)
        .Field("PatchesJsonPath", &UpdateManager::PatchesJsonPath, Script)
        .Field("PatchesPath", &UpdateManager::PatchesPath, Script)
        .Field("PackagesPath", &UpdateManager::PackagesPath, Script)
        .Field("Domains", &UpdateManager::Domains, Script)
        .Field("CheckPatchesDelegate", &UpdateManager::CheckPatchesDelegate, Script)
        .Field("CheckPatchesTimeout", &UpdateManager::CheckPatchesTimeout, Script);
}

// --- The static face -----------------------------------------------------------------------------

void UpdateManager::Initialize() {
    AppConfigManager::SafeCreateDirectory(PackagesPath);
    AppConfigManager::SafeCreateDirectory(PatchesPath);
    s_Data = UpdateCacheDataConfig::Load();
    if (!s_GameObject) {
        Ref<GameObject> object = GameObject::Create("UpdateManager");
        object->AddComponent<UpdateManagerBehaviour>();
        DontDestroyOnLoadRoot::Add(object.Get());
        s_GameObject = object;
    }
}

bool UpdateManager::DeferInsideCallback(std::function<void()> action) {
    GameObject* object = s_GameObject.TryGet();
    auto* behaviour = object ? object->GetComponent<UpdateManagerBehaviour>() : nullptr;
    if (s_ListenerDepth == 0 || behaviour == nullptr) {
        return false;
    }
    s_StopPending = true;
    s_Deferred.push_back(std::move(action));
    behaviour->ScheduleDeferred();
    return true;
}

void UpdateManager::Deinitialize() {
    if (DeferInsideCallback([] { Deinitialize(); })) {
        return;
    }
    s_StopPending = false;
    s_Deferred.clear();
    s_Data = nullptr;
    // What a run found goes with the manager, so that a later one starts from nothing.
    s_PatchConfig = nullptr;
    s_PatchList.clear();
    s_ResPkgs.clear();
    s_PatchesError.reset();
    CheckPatchesDelegate = nullptr;
    if (GameObject* object = s_GameObject.TryGet()) {
        Object::Destroy(object);
    }
    s_GameObject = nullptr;
}

void UpdateManager::StartUpdate() {
    GameObject& object = RequireObject("StartUpdate");
    if (!DeferInsideCallback([] { StartUpdate(); })) {
        object.SendMessage("OnStartUpdate");
    }
}

void UpdateManager::StopUpdate() {
    GameObject& object = RequireObject("StopUpdate");
    if (!DeferInsideCallback([] { StopUpdate(); })) {
        object.SendMessage("OnStopUpdate");
    }
}

void UpdateManager::Reset() {
    GameObject& object = RequireObject("Reset");
    if (!DeferInsideCallback([] { Reset(); })) {
        object.SendMessage("OnReset");
    }
}

void UpdateManager::CheckPatches() {
    RequireObject("CheckPatches").SendMessage("OnCheckPatches");
}

std::string UpdateManager::GetResDir() {
    return ResPath + Application::version() + "/" + Locale;
}

std::string UpdateManager::GetResUrl() {
    return ResCDNUrl + GetResDir();
}

std::string UpdateManager::GetPatchesJsonUrl() {
    return PatchesUrl + GetResDir();
}

// --- The component -------------------------------------------------------------------------------

void UpdateManagerBehaviour::Describe(TypeBuilder<UpdateManagerBehaviour>& type) {
    type.Base<Component>()
        .Method("OnStartUpdate", &UpdateManagerBehaviour::OnStartUpdate, 0)
        .Method("OnStopUpdate", &UpdateManagerBehaviour::OnStopUpdate, 0)
        .Method("OnReset", &UpdateManagerBehaviour::OnReset, 0)
        .Method("OnCheckPatches", &UpdateManagerBehaviour::OnCheckPatches, 0);
}

UpdateManagerBehaviour::~UpdateManagerBehaviour() = default;

void UpdateManagerBehaviour::OnDestroy() {
    ForceStop();
}

void UpdateManagerBehaviour::ForceStop() {
    // A stop from outside every callback supersedes what a callback asked for.
    m_DeferredScheduled = false;
    UpdateManager::s_StopPending = false;
    UpdateManager::s_Deferred.clear();
    // The request first: its receive function refers to the routine stopped next.
    if (m_CurrentDownload) {
        m_CurrentDownload->Dispose();
        m_CurrentDownload = nullptr;
    }
    StopAllRoutines();
    if (m_ExtendHandler) {
        m_ExtendHandler->Dispose();
        m_ExtendHandler = nullptr;
    }
    if (m_CurrentStream) {
        m_CurrentStream->Close();
        m_CurrentStream.reset();
    }
}

void UpdateManagerBehaviour::OnStartUpdate() {
    ForceStop();
    if (UpdateManager::Notify([](IUpdateListener& l) { l.OnCheckPatches(); })) {
        StartRoutine(DoUpdate());
    }
}

void UpdateManagerBehaviour::OnStopUpdate() {
    ForceStop();
    UpdateManager::Notify([](IUpdateListener& l) { l.OnUpdateStop(); });
}

void UpdateManagerBehaviour::ScheduleDeferred() {
    if (!m_DeferredScheduled) {
        m_DeferredScheduled = true;
        StartRoutine(ApplyDeferred());
    }
}

Routine UpdateManagerBehaviour::ApplyDeferred() {
    co_await NextFrame();
    std::vector<std::function<void()>> actions = std::move(UpdateManager::s_Deferred);
    UpdateManager::s_Deferred.clear();
    // This routine is stopped with the others and runs on to its end, which has no wait.
    ForceStop();
    for (const std::function<void()>& action : actions) {
        action();
    }
}

void UpdateManagerBehaviour::OnReset() {
    ForceStop();
    if (UpdateManager::s_Data) {
        UpdateManager::s_Data->LocalResVersion = 0;
        UpdateManager::s_Data->Save();
    }
    AppConfigManager::SafeDeleteDirectory(UpdateManager::PatchesPath);
    ForgetLocalPatchesConfig();
}

void UpdateManagerBehaviour::ForgetLocalPatchesConfig() {
    try {
        File::Delete(UpdateManager::PatchesJsonPath);
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
    }
    if (UpdateManager::s_Data && !UpdateManager::s_Data->PatchesResVersion.empty()) {
        UpdateManager::s_Data->PatchesResVersion.clear();
        UpdateManager::s_Data->Save();
    }
}

void UpdateManagerBehaviour::OnCheckPatches() {
    StartRoutine(DoCheckPatches());
}

// --- The run -------------------------------------------------------------------------------------

Routine UpdateManagerBehaviour::DoUpdate() {
    auto& data = UpdateManager::s_Data;
    if (!data) {
        throw InvalidOperationError("UpdateManager.StartUpdate comes after Initialize");
    }
    // A listener that goes away ends the run at its next callback; so does a stop asked for
    // inside one.
    auto notify = [](auto call) {
        if (!UpdateManager::UpdateListener.Get()) {
            throw InvalidOperationError("UpdateManager has no UpdateListener");
        }
        return UpdateManager::Notify(call);
    };

    UpdateManager::s_PatchConfig = nullptr;
    const std::string& appVersion = Application::version();
    if (data->LastAppVersion == appVersion) {
        AppConfigManager::SafeCreateDirectory(UpdateManager::PackagesPath);
        AppConfigManager::SafeCreateDirectory(UpdateManager::PatchesPath);
    } else {
        UpdateManager::s_LastAppVersion = data->LastAppVersion;
        AppConfigManager::SafeCreateDirectory(UpdateManager::PackagesPath);
        AppConfigManager::SafeCreateDirectory(UpdateManager::PatchesPath);
        data->LastAppVersion = appVersion;
        data->LocalResVersion = 0;
        data->MaxResVersionFirstDownload = 0;
        data->Save();
    }
    if (!notify([&](IUpdateListener& l) { l.OnUpdateLocalResVersion(data->LocalResVersion); })) {
        co_return;
    }

    m_FetchedList.reset();
    if (!ReadLocalPatchesConfig()) {
        co_await ReadRemotePatchesConfig();
    }
    if (!UpdateManager::s_PatchConfig) {
        notify([](IUpdateListener& l) {
            l.OnCheckPatchesError(UpdateManager::s_PatchesError.value_or(""));
        });
        co_return;
    }
    if (!BuildPatchList()) {
        AppConfigManager::SafeDeleteDirectory(UpdateManager::PatchesPath);
        AppConfigManager::SafeCreateDirectory(UpdateManager::PatchesPath);
        data->LocalResVersion = 0;
        data->MaxResVersionFirstDownload = 0;
        data->Save();
        if (!notify([](IUpdateListener& l) { l.OnUpdateLocalResVersion(0); })) {
            co_return;
        }
        if (!BuildPatchList()) {
            // A list that cannot be used is not kept, so that a mended server is asked again.
            ForgetLocalPatchesConfig();
            notify([](IUpdateListener& l) {
                l.OnCheckPatchesError(UpdateManager::s_PatchesError.value_or(""));
            });
            co_return;
        }
    }
    if (m_FetchedList) {
        File::WriteAllTextAtomic(UpdateManager::PatchesJsonPath, *m_FetchedList);
        data->PatchesResVersion = UpdateManager::CDNVersion;
        data->Save();
        m_FetchedList.reset();
    }
    UpdateManager::s_PatchesError.reset();
    Ref<PatchesConfig> config = UpdateManager::s_PatchConfig;
    if (config->Packages.empty() && UpdateManager::s_PatchList.empty()) {
        notify([](IUpdateListener& l) { l.OnNoPatch(); });
        co_return;
    }

    int64_t packageBytes = 0;
    std::vector<Ref<Package>> packages = BuildNeedDownloadPackageList(packageBytes);
    std::vector<Ref<Patch>> patches;
    co_await BuildNeedDownloadPatchList(patches);
    int64_t patchBytes = GetNeedDownloadPatchSize(patches);

    // The listener's routine gives no answer: the run goes on when it ends.
    RoutineHandle confirm;
    if (!notify([&](IUpdateListener& l) {
            confirm = l.OnShouldStartDownload(packageBytes, patchBytes);
        })) {
        co_return;
    }
    co_await confirm;

    if (!packages.empty()) {
        if (!notify([](IUpdateListener& l) { l.OnPkgStartUpdate(); })) {
            co_return;
        }
        m_ExtendHandler = MakeRef<ExtendDownloadHandler>(UpdateManager::UpdateListener, packages);
        while (!m_ExtendHandler->isDone()) {
            co_await NextFrame();
        }
        bool failed = m_ExtendHandler->failed();
        std::string failure = m_ExtendHandler->failure();
        m_ExtendHandler->Dispose();
        m_ExtendHandler = nullptr;
        if (failed) {
            // A package that cannot start leaves the content incomplete: the list is unusable,
            // and the run ends as one with an unusable list does.
            notify([&](IUpdateListener& l) { l.OnCheckPatchesError("PackageError:" + failure); });
            co_return;
        }
        if (!notify([](IUpdateListener& l) { l.OnPkgCompleteUpdate(); })) {
            co_return;
        }
    }

    for (const Ref<Patch>& patch : patches) {
        co_await DownloadPatch(patch);
        if (!patch->Ready || UpdateManager::stopPending()) {
            co_return; // The download has already said why.
        }
        UpdateLocalPatchVersion(*patch);
    }

    UpdateManager::s_ResPkgs.clear();
    for (const Ref<Package>& package : config->Packages) {
        if (package->Auto == 1 || FileLength(package->Path) == int64_t(package->Size)) {
            UpdateManager::s_ResPkgs.push_back(package);
        }
    }
    for (const Ref<Patch>& patch : UpdateManager::s_PatchList) {
        UpdateManager::s_ResPkgs.push_back(patch);
    }
    notify([](IUpdateListener& l) { l.OnPatchUpdateSuccess(UpdateManager::s_ResPkgs); });
}

bool UpdateManagerBehaviour::ReadLocalPatchesConfig() {
    auto& data = *UpdateManager::s_Data;
    Logger::Log(Format("{}Patches Local Version:{}, Remote Version:{}", kPrefix,
                       data.PatchesResVersion, UpdateManager::CDNVersion));
    if (AppConfigManager::IsPreStatus() || data.PatchesResVersion.empty()) {
        return false;
    }
    if (UpdateManager::CDNVersion != data.PatchesResVersion) {
        return false;
    }
    if (File::Exists(UpdateManager::PatchesJsonPath)) {
        UpdateManager::s_PatchConfig = PatchesConfig::FromJSON(
            File::ReadAllText(UpdateManager::PatchesJsonPath), std::nullopt);
    }
    return UpdateManager::s_PatchConfig != nullptr;
}

Routine UpdateManagerBehaviour::ReadRemotePatchesConfig() {
    UpdateManager::s_PatchesError.reset();
    std::string url =
        UpdateManager::GetPatchesJsonUrl() + "/Patches.json?v=" + UpdateManager::CDNVersion;
    Logger::Log(kPrefix + url);
    // A stop ends this routine during the wait: the request goes with it.
    DisposeOnExit guard{WebRequest::Get(url)};
    const Ref<WebRequest>& request = guard.request;
    EngineWebRequestUtil::BasicSetup(*request);
    request->SetTimeout(30);
    co_await request->SendWebRequest();
    if (IsErrorResponse(*request)) {
        std::string text = RequestErrorText(*request, url);
        UpdateManager::s_PatchesError = "RequestError:" + text;
        Logger::LogWarning(std::string(kPrefix) + "GET Error " + text);
    } else {
        auto* buffer = static_cast<DownloadHandlerBuffer*>(request->downloadHandler());
        std::string body = buffer->text();
        std::vector<uint8_t> signature;
        co_await ContentSignature::Fetch(url, signature, 30);
        std::optional<std::string> refused =
            ContentSignature::Check("Patches.json", std::span(buffer->data().data), signature);
        if (refused) {
            Logger::LogError(kPrefix + *refused);
            UpdateManager::s_PatchesError = "SignatureError:" + *refused;
        } else {
            UpdateManager::s_PatchConfig = PatchesConfig::FromJSON(body, std::nullopt);
        }
        if (refused) {
            // Refused above: nothing of it is kept.
        } else if (UpdateManager::s_PatchConfig) {
            // Kept as the local copy only once a patch list builds from it (see DoUpdate).
            m_FetchedList = std::move(body);
            CheckCRCAndCopyPkgs();
        } else {
            UpdateManager::s_PatchesError = "JsonParseError:" + body;
        }
    }
    if (UpdateManager::s_PatchesError) {
        IConfigServices::Current().ReportException(ExceptionErrorCodes::patches, url,
                                                   *UpdateManager::s_PatchesError);
    }
}

void UpdateManagerBehaviour::CheckCRCAndCopyPkgs() {
    const std::string& last = UpdateManager::s_LastAppVersion;
    if (last.empty()) {
        return;
    }
    std::string oldListPath = Replace(UpdateManager::PatchesJsonPath, Application::version(), last);
    if (!File::Exists(oldListPath)) {
        return;
    }
    Ref<PatchesConfig> old = PatchesConfig::FromJSON(File::ReadAllText(oldListPath), last);
    if (!old) {
        return;
    }
    for (const Ref<Package>& before : old->Packages) {
        for (const Ref<Package>& now : UpdateManager::s_PatchConfig->Packages) {
            if (before->Name == now->Name && before->Crc == now->Crc &&
                File::Exists(before->Path)) {
                try {
                    File::Copy(before->Path, now->Path, true);
                } catch (const std::exception&) {
                    Logger::LogException(std::current_exception());
                }
            }
        }
    }
    std::string oldHome = UpdateManager::HomePath + last + "/";
    try {
        if (Directory::Exists(oldHome)) {
            Directory::Delete(oldHome, true);
        }
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
    }
    UpdateManager::s_LastAppVersion.clear();
}

bool UpdateManagerBehaviour::FirstPatch(int32_t version) {
    std::string name = Format("0_{}.pkg", version);
    Ref<Patch> patch = UpdateManager::s_PatchConfig->FindPatchByName(name);
    if (!patch) {
        Logger::Log(std::string(kPrefix) + "fail to find patch:" + name);
        // Named, so that the run's error says what the list lacks.
        UpdateManager::s_PatchesError = "BuildPatchListError:" + name + " not found";
        return false;
    }
    Logger::Log(std::string(kPrefix) + "add patch:" + name);
    UpdateManager::s_PatchList.push_back(patch);
    return true;
}

bool UpdateManagerBehaviour::BuildPatchList() {
    const Ref<PatchesConfig>& config = UpdateManager::s_PatchConfig;
    if (!config) {
        return false;
    }
    auto& data = *UpdateManager::s_Data;
    UpdateManager::s_PatchesError.reset();
    UpdateManager::s_PatchList.clear();
    UpdateManager::Notify([&](IUpdateListener& l) { l.OnUpdateMaxResVersion(config->MaxVersion); });
    Logger::Log(Format("{}local res version:{} max version:{}", kPrefix, data.LocalResVersion,
                       config->MaxVersion));
    bool result = true;
    if (data.LocalResVersion == 0) {
        if (config->MaxVersion == 0) {
            return true;
        }
        data.MaxResVersionFirstDownload = config->MaxVersion;
        data.Save();
        result = FirstPatch(config->MaxVersion);
    } else if (!FirstPatch(data.MaxResVersionFirstDownload)) {
        result = false;
    } else {
        for (int32_t v = data.MaxResVersionFirstDownload + 1; v <= config->MaxVersion; ++v) {
            std::string name = Format("{}.pkg", v);
            Ref<Patch> patch = config->FindPatchByName(name);
            if (!patch) {
                UpdateManager::s_PatchesError = "BuildPatchListError:" + name + " not found";
                Logger::LogError(kPrefix + *UpdateManager::s_PatchesError);
                result = false;
                break;
            }
            Logger::Log(std::string(kPrefix) + "add patch:" + name);
            UpdateManager::s_PatchList.push_back(patch);
        }
    }
    Logger::Log(Format("{}patches count:{}", kPrefix, UpdateManager::s_PatchList.size()));
    return result;
}

std::vector<Ref<Package>> UpdateManagerBehaviour::BuildNeedDownloadPackageList(int64_t& totalSize) {
    std::vector<Ref<Package>> list;
    for (const Ref<Package>& package : UpdateManager::s_PatchConfig->Packages) {
        if (package->Auto != 1) {
            continue;
        }
        int64_t length = FileLength(package->Path);
        if (length == int64_t(package->Size)) {
            continue;
        }
        if (length >= 0) {
            AppConfigManager::SafeDeleteFile(package->Path);
        }
        list.push_back(package);
        totalSize += int64_t(package->Size) - SegmentedDownloader::GetDownloadedSize(package->Path);
    }
    return list;
}

Routine UpdateManagerBehaviour::BuildNeedDownloadPatchList(std::vector<Ref<Patch>>& list) {
    for (const Ref<Patch>& patch : UpdateManager::s_PatchList) {
        patch->IsNew = false;
        if (FileLength(patch->Path) == int64_t(patch->Size)) {
            co_await GenCrc(patch);
            patch->IsNew = patch->CurCrc != patch->Crc || DigestRefusal(*patch).has_value();
        } else {
            patch->IsNew = true;
        }
        if (patch->IsNew) {
            list.push_back(patch);
        } else {
            UpdateLocalPatchVersion(*patch);
        }
    }
}

int64_t UpdateManagerBehaviour::GetNeedDownloadPatchSize(const std::vector<Ref<Patch>>& list) {
    int64_t total = 0;
    for (const Ref<Patch>& patch : list) {
        int64_t partial = FileLength(patch->Path + ".tmp");
        total += partial >= 0 && partial < int64_t(patch->Size) ? int64_t(patch->Size) - partial
                                                                : int64_t(patch->Size);
    }
    return total;
}

Routine UpdateManagerBehaviour::DoCheckPatches() {
    if (!UpdateManager::CheckPatchesDelegate) {
        co_return;
    }
    Ref<PatchesConfig> current = UpdateManager::s_PatchConfig;
    if (!current) {
        UpdateManager::CheckPatchesDelegate(false, std::string("UpdateManager not started"), 0);
        co_return;
    }
    std::string url = UpdateManager::GetPatchesJsonUrl() +
                      "/Patches.json?v=" + Vantor::ToString(TimeUtil::GetCurUnixTime());
    // A stop ends this routine during the wait: the request goes with it.
    DisposeOnExit guard{WebRequest::Get(url)};
    const Ref<WebRequest>& request = guard.request;
    EngineWebRequestUtil::BasicSetup(*request);
    request->SetTimeout(UpdateManager::CheckPatchesTimeout);
    co_await request->SendWebRequest();
    if (!UpdateManager::CheckPatchesDelegate) {
        co_return;
    }
    if (IsErrorResponse(*request)) {
        UpdateManager::CheckPatchesDelegate(false,
                                            "RequestError:" + RequestErrorText(*request, url), 0);
        co_return;
    }
    std::string body = static_cast<DownloadHandlerBuffer*>(request->downloadHandler())->text();
    Ref<PatchesConfig> remote = PatchesConfig::FromJSON(body, std::nullopt);
    if (!remote) {
        UpdateManager::CheckPatchesDelegate(false, "JsonParseError:" + body, 0);
        co_return;
    }
    if (remote->MaxVersion == current->MaxVersion) {
        UpdateManager::CheckPatchesDelegate(
            false, "MaxVersion same:" + Vantor::ToString(remote->MaxVersion), 0);
        co_return;
    }
    int64_t size = 0;
    for (int32_t i = 1; i <= remote->MaxVersion; ++i) {
        std::string name = Format("{}.pkg", i);
        Ref<Patch> patch = remote->FindPatchByName(name);
        if (!patch) {
            continue;
        }
        Ref<Patch> known = current->FindPatchByName(name);
        if (!known || known->Crc != patch->Crc || known->Size != patch->Size) {
            size += patch->Size;
        }
    }
    UpdateManager::CheckPatchesDelegate(true, std::nullopt, size);
}

void UpdateManagerBehaviour::UpdateLocalPatchVersion(const Patch& patch) {
    auto& data = *UpdateManager::s_Data;
    if (data.LocalResVersion < patch.Version) {
        data.LocalResVersion = patch.Version;
        data.Save();
        UpdateManager::Notify(
            [&](IUpdateListener& l) { l.OnUpdateLocalResVersion(patch.Version); });
    }
}

} // namespace Vantor
