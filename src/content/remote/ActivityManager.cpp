#include "content/remote/ActivityManager.h"

#include <exception>

#include "content/remote/KeptManager.h"
#include "content/remote/RemotePackage.h"
#include "engine/core/Error.h"
#include "engine/net/WebRequest.h"
#include "engine/os/ZipArchive.h"
#include "engine/scene/GameObject.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ConfigServices.h"
#include "shell/config/ContentSignature.h"
#include "shell/config/EngineWebRequestUtil.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

constexpr int kRequestTimeoutSeconds = 30;

KeptManager<ActivityManager> s_Kept;

/// The name under which an entry is delivered: one that begins with a backslash loses every
/// backslash, as the packaging tool on the desktop writes such names.
std::string DeliveredName(std::string name) {
    if (name.starts_with('\\')) {
        std::erase(name, '\\');
    }
    return name;
}

/// Whether a delivered name may be written under the package's folder: relative, without a ".."
/// segment or a NUL.
bool StaysInFolder(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        if (name.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace

Event<void(std::string)> ActivityManager::onMsgFromActivity;
Event<void(std::string, Bytes)> ActivityManager::onMsgFromActivitySingle;
std::string ActivityManager::curCdn = "http://127.0.0.1:8080/GameConfig/dyData";
int32_t ActivityManager::curServerID = 260000000;
int32_t ActivityManager::curRemoteVersion = 134;
std::string ActivityManager::localPath;
std::string ActivityManager::curLocale = "cn";
std::string ActivityManager::luaUrlCur;
std::string ActivityManager::luaUrl;
bool ActivityManager::m_skipLocal = false;
bool ActivityManager::m_isWrite = false;

void ActivityManager::Describe(TypeBuilder<ActivityManager>& type) {
    using M = ActivityManager;
    type.Base<Component>()
        .Method("Initialize", &M::Initialize, Script)
        .Method("Deinitialize", &M::Deinitialize, Script)
        .Method("UpdateActivity", &M::UpdateActivity, Script | Unsafe)
        .Method("UpdateActivitylist", &M::UpdateActivitylist, Script)
        .Method("MountPath", &M::MountPath, Script | Unsafe)
        .Method("UpdateActivitylistZip", &M::UpdateActivitylistZip, Script)
        .Method("DoDownloadActivitylistZip", &M::DoDownloadActivitylistZip, Script)
        .Method("OnDownLoadActivityListSuccess", &M::OnDownLoadActivityListSuccess, Script)
        .Method("OnDownLoadActivityListFailed", &M::OnDownLoadActivityListFailed, Script)
        .Method("BuildRemotePloyUrl", &M::BuildRemotePloyUrl, 0)
        .Method("WriteActivityListZipFile", &M::WriteActivityListZipFile, 0)
        .Method("OnMsgFromActivity", &M::OnMsgFromActivity, 0)
        .Field("onMsgFromActivity", &M::onMsgFromActivity, Script)
        .Field("onMsgFromActivitySingle", &M::onMsgFromActivitySingle, Script)
        .Field("CurCdn", &M::curCdn, Script)
        .Field("CurServerID", &M::curServerID, Script)
        .Field("CurRemoteVersion", &M::curRemoteVersion, Script)
        .Field("LocalPath", &M::localPath, Script)
        .Field("CurLocale", &M::curLocale, Script)
        .Field("LuaUrlCur", &M::luaUrlCur, Script)
        .Field("LuaUrl", &M::luaUrl, Script);
}

void ActivityManager::Initialize() {
    onMsgFromActivity.Clear();
    onMsgFromActivitySingle.Clear();
    if (Ref<GameObject> object = s_Kept.Create("ActivityManager")) {
        DontDestroyOnLoadRoot::Add(object.Get());
    }
}

void ActivityManager::Deinitialize() {
    s_Kept.Destroy();
}

void ActivityManager::OnDestroy() {
    // A manager made after this one was let go keeps the handlers subscribed to it.
    if (s_Kept.Release(gameObject())) {
        onMsgFromActivity.Clear();
        onMsgFromActivitySingle.Clear();
    }
}

ActivityManager* ActivityManager::Manager() {
    return s_Kept.Get();
}

void ActivityManager::SendMessageToManager(const std::string& message) {
    if (ActivityManager* manager = Manager()) {
        manager->OnMsgFromActivity(message);
    }
}

std::string ActivityManager::PackageFolder() {
    return AppConfigManager::GameCacheHomePath + std::to_string(curServerID) + "/" + curLocale;
}

void ActivityManager::UpdateActivity(bool forceUpdate, bool skipLocal, bool isWrite) {
    m_isWrite = isWrite;
    m_skipLocal = skipLocal;
    localPath = PackageFolder() + "/ployMenu.pkg";
    Logger::Log("[ActivityManager]   local path: " + localPath);
    if (forceUpdate) {
        AppConfigManager::SafeCreateDirectory(PackageFolder());
        UpdateActivitylist();
        return;
    }
    if (AppConfigManager::IsFileExists(localPath)) {
        MountPath();
        SendMessageToManager("false");
        Deinitialize();
    }
}

void ActivityManager::UpdateActivitylist() {
    if (ActivityManager* manager = Manager()) {
        manager->UpdateActivitylistZip();
    } else {
        Logger::LogError("[ActivityManager] UpdateActivitylist: the manager is not initialised");
    }
}

void ActivityManager::UpdateActivitylistZip() {
    DoDownloadActivitylistZip();
}

RoutineHandle ActivityManager::DoDownloadActivitylistZip() {
    return StartRoutine(DownloadActivityList());
}

std::string ActivityManager::BuildRemotePloyUrl() {
    return m_skipLocal ? luaUrl : luaUrlCur;
}

bool ActivityManager::WriteActivityListZipFile(const Bytes& data) {
    AppConfigManager::SafeWriteFile(localPath, data, false, nullptr);
    return true;
}

Routine ActivityManager::DownloadActivityList() {
    std::string address = BuildRemotePloyUrl();
    Logger::Log("[ActivityPkg Start] " + address);
    Ref<WebRequest> request = WebRequest::Get(address);
    EngineWebRequestUtil::BasicSetup(*request);
    request->SetTimeout(kRequestTimeoutSeconds);
    co_await request->SendWebRequest();

    std::string error = request->error();
    Bytes body;
    if (request->result() == WebRequestResult::Success) {
        body = RemotePackage::BodyOf(*request);
        // What does not unpack is no activity list: it must not replace the cached one.
        if (!RemotePackage::IsReadable(body.data)) {
            error = "the activity package is not a readable archive";
        } else {
            std::vector<uint8_t> signature;
            co_await ContentSignature::Fetch(address, signature, kRequestTimeoutSeconds);
            if (std::optional<std::string> refused = ContentSignature::Check(
                    RemotePackage::FileNameOf(address), body.data, signature)) {
                Logger::LogError("[ActivityManager] " + *refused);
                error = *refused;
            }
        }
    }
    if (!error.empty() || request->result() != WebRequestResult::Success) {
        IConfigServices::Current().ReportException(ExceptionErrorCodes::activity, request->url(),
                                                   error);
        OnDownLoadActivityListFailed(error);
        co_return;
    }
    WriteActivityListZipFile(body);
    OnDownLoadActivityListSuccess();
}

void ActivityManager::OnDownLoadActivityListSuccess() {
    MountPath();
    SendMessageToManager("true");
    Deinitialize();
}

void ActivityManager::OnDownLoadActivityListFailed(const std::string& errorInfo) {
    Logger::LogWarning("OnDownLoadActivityFailed: " + errorInfo);
    SendMessageToManager("false");
    Deinitialize();
}

void ActivityManager::OnMsgFromActivity(const std::string& strMsg) {
    if (!onMsgFromActivity.Empty()) {
        onMsgFromActivity(strMsg);
    }
}

void ActivityManager::MountPath() {
    try {
        std::optional<Bytes> package = AppConfigManager::SafeReadFile(localPath);
        if (!package) {
            throw IOError("no activity package at " + localPath);
        }
        ZipArchive archive = ZipArchive::FromMemory(package->data);
        for (const ZipEntry& entry : archive.Entries()) {
            if (entry.isDirectory) {
                continue;
            }
            Bytes bytes = RemotePackage::ReadEntry(archive, entry);
            std::string name = DeliveredName(entry.name);
            if (!onMsgFromActivitySingle.Empty()) {
                onMsgFromActivitySingle(name, bytes);
            }
            if (!m_isWrite) {
                continue;
            }
            if (StaysInFolder(name)) {
                AppConfigManager::SafeWriteFile(PackageFolder() + "/" + name, bytes, true, nullptr);
            } else {
                Logger::LogWarning("[ActivityManager] not written, the name leaves its folder: " +
                                   name);
            }
        }
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
    }
}

} // namespace Vantor
