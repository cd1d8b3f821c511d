/*
 * Decides whether the cached server list package is still the wanted one, downloads and checks a
 * new one, and unpacks its list. The static calls reach the component through `s_Kept`, so
 * `Initialize` has to come before an update, and the static address, version and path have to be
 * set by then. A download passes its checks first, is then queued for the disk, and its version is
 * stored when the write is done. The outcome goes to the listener. `MountPath` needs no manager;
 * it works from `localPath` alone.
 */
#include "content/remote/ServerlistManager.h"

#include <exception>

#include "content/remote/KeptManager.h"
#include "content/remote/RemotePackage.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/net/WebRequest.h"
#include "engine/os/ZipArchive.h"
#include "engine/scene/GameObject.h"
#include "shell/config/AppConfig.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ConfigServices.h"
#include "shell/config/ContentSignature.h"
#include "shell/config/EngineWebRequestUtil.h"
#include "shell/config/ShellSettings.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

constexpr int kRequestTimeoutSeconds = 30;
constexpr std::string_view kEntryName = "server_list.json";

KeptManager<ServerlistManager> s_Kept;

/// The build's switch; without a build configuration there is nothing to update.
bool UseServerListUpdate() {
    AppConfig* config = AppConfig::Instance();
    return config && config->UseServerListUpdate;
}

IServerlistListener* Listener() {
    return ServerlistManager::m_ServerListListener.Get();
}

} // namespace

InterfaceRef<IServerlistListener> ServerlistManager::m_ServerListListener;
std::string ServerlistManager::remoteUrl;
std::string ServerlistManager::version;
std::string ServerlistManager::group;
std::string ServerlistManager::localPath;

void IServerlistListener::Describe(TypeBuilder<IServerlistListener>& type) {
    type.Method("OnDownloadServerlistSuccess", &IServerlistListener::OnDownloadServerlistSuccess,
                Script)
        .Method("OnDownloadServerlistFailed", &IServerlistListener::OnDownloadServerlistFailed,
                Script)
        .Method("OnDownloadServerlistNoUpdate", &IServerlistListener::OnDownloadServerlistNoUpdate,
                Script);
}

void ServerlistManager::Describe(TypeBuilder<ServerlistManager>& type) {
    // The start-up drives it from native code; scripts only read the unpacked list.
    using M = ServerlistManager;
    type.Base<Component>()
        .Field("ServerlistListener", &M::m_ServerListListener, 0)
        .Field("RemoteUrl", &M::remoteUrl, 0)
        .Field("Version", &M::version, 0)
        .Field("Group", &M::group, 0)
        .Field("LocalPath", &M::localPath, 0);
}

void ServerlistManager::Initialize() {
    // A second call while the object lives changes nothing, as `Create` then makes no new one.
    s_Kept.Create("ServerlistManager");
}

void ServerlistManager::Deinitialize() {
    s_Kept.Destroy();
}

// Callers do nothing on null, so without `Initialize` an update ends with this log entry and the
// listener is not called.
ServerlistManager* ServerlistManager::Manager(std::string_view operation) {
    ServerlistManager* manager = s_Kept.Get();
    if (!manager) {
        Logger::LogError("[ServerlistManager] " + std::string(operation) +
                         ": the manager is not initialised");
    }
    return manager;
}

void ServerlistManager::UpdateServerlist() {
    if (ServerlistManager* manager = Manager("UpdateServerlist")) {
        manager->UpdateServerlistZip();
    }
}

void ServerlistManager::ForceUpdateServerlist() {
    if (ServerlistManager* manager = Manager("ForceUpdateServerlist")) {
        manager->DoForceUpdateServerlist();
    }
}

void ServerlistManager::OnDestroy() {
    // A manager made after this one was let go keeps its listener.
    if (s_Kept.Release(gameObject())) {
        m_ServerListListener = nullptr;
    }
}

bool ServerlistManager::CheckNeedUpdateServerlist() {
    bool use = UseServerListUpdate();
    Log::Info(std::string("UseServerListUpdate: ") + (use ? "True" : "False") +
              "  localPath: " + localPath);
    if (!use) {
        return false;
    }
    std::string stored = SettingsStore::Instance().GetString(VERSION_PREFS_KEY, "");
    // Both conditions count: with "7" stored and "7" wanted the package is fetched only if its
    // file is gone, while "7" stored and "8" wanted fetches it even though the file is there.
    return stored != version || !AppConfigManager::IsFileExists(localPath);
}

void ServerlistManager::UpdateServerlistZip() {
    if (CheckNeedUpdateServerlist()) {
        DoForceUpdateServerlist();
        return;
    }
    Log::Info("CheckNeedUpdateServerlist");
    if (IServerlistListener* listener = Listener()) {
        listener->OnDownloadServerlistNoUpdate();
    }
}

// Asks neither the build's switch nor the stored version; that is left to `UpdateServerlistZip`.
void ServerlistManager::DoForceUpdateServerlist() {
    StartRoutine(DoDownloadServerlistZip());
}

// With product code "p", group "g" and version "7" the part after the domain is
// "/version/p/client/g/1/server_list.pkg?v=7". The parts go in unescaped, so they must already be
// fit for an address.
std::string ServerlistManager::BuildRemoteServerlistZipUrl() {
    std::string productCode = AppConfig::Instance() ? AppConfig::Instance()->ProductCode() : "";
    const std::string& listGroup = group.empty() ? AppConfigManager::m_sChannelCode : group;
    return remoteUrl + "/version/" + productCode + "/client/" + listGroup +
           "/1/server_list.pkg?v=" + version;
}

// The result says only that the write was handed over. That the file is on the disk is known when
// `written` runs.
bool ServerlistManager::WriteServerListZipFile(const Bytes& data, Callback<void()> written) {
    AppConfigManager::SafeWriteFile(localPath, data, true, std::move(written));
    return true;
}

Routine ServerlistManager::DoDownloadServerlistZip() {
    std::string address = BuildRemoteServerlistZipUrl();
    Logger::Log("[ServerlistManager] RemoteServerlistZipUrl:" + address);
    Log::Info("DoDownloadServerlistZip---------->> " + address);
    Ref<WebRequest> request = WebRequest::Get(address);
    EngineWebRequestUtil::BasicSetup(*request);
    request->SetTimeout(kRequestTimeoutSeconds);
    co_await request->SendWebRequest();

    if (request->result() != WebRequestResult::Success) {
        Fail(address, request->error());
        co_return;
    }
    Bytes body = RemotePackage::BodyOf(*request);
    // A list that would not unpack must not replace the cached one, nor be recorded as current.
    if (!RemotePackage::IsReadable(body.data)) {
        Fail(address, "the server list package is not a readable archive");
        co_return;
    }
    // The signature is fetched only for a body that has proved to be an archive, which spares a
    // second request for a broken one. Nothing has been written up to here, so a refusal leaves
    // the cached package and its version as they were.
    std::vector<uint8_t> signature;
    co_await ContentSignature::Fetch(address, signature, kRequestTimeoutSeconds);
    if (std::optional<std::string> refused =
            ContentSignature::Check(RemotePackage::FileNameOf(address), body.data, signature)) {
        Logger::LogError("[ServerlistManager] " + *refused);
        Fail(address, *refused);
        co_return;
    }
    // The version is recorded only once the package is on the disk, so that an exit before the
    // queued write leaves the old version and the next start fetches again.
    WriteServerListZipFile(body, Callback<void()>([wanted = version] {
                               // Uses the copy taken when the write was queued, because the static
                               // `version` may be set anew before this runs.
                               SettingsStore::Instance().SetString(VERSION_PREFS_KEY, wanted);
                               SaveShellSettings();
                           }));
    // Told while the write may still be waiting. The listener can go on to `MountPath` all the
    // same, since a pending write counts as the file there. The listener is looked up only now
    // because it may have changed during the download.
    if (IServerlistListener* listener = Listener()) {
        listener->OnDownloadServerlistSuccess();
    }
}

// The address goes only into the report; the listener gets the bare error text.
void ServerlistManager::Fail(const std::string& address, const std::string& error) {
    IConfigServices::Current().ReportException(ExceptionErrorCodes::server_list, address, error);
    if (IServerlistListener* listener = Listener()) {
        listener->OnDownloadServerlistFailed(error);
    }
}

void ServerlistManager::MountPath() {
    if (!UseServerListUpdate()) {
        return;
    }
    try {
        std::optional<Bytes> package = AppConfigManager::SafeReadFile(localPath);
        if (!package) {
            // Thrown into the handler below, so that a missing package is logged in the same way
            // as a damaged one.
            throw IOError("no server list package at " + localPath);
        }
        ZipArchive archive = ZipArchive::FromMemory(package->data);
        for (const ZipEntry& entry : archive.Entries()) {
            // The name must match exactly, folder included. A package without such an entry writes
            // nothing and logs nothing.
            if (entry.name == kEntryName) {
                // No separator is put in between, so `GameCacheHomePath` has to end with one.
                AppConfigManager::SafeWriteFile(
                    AppConfigManager::GameCacheHomePath + std::string(kEntryName),
                    RemotePackage::ReadEntry(archive, entry), true, nullptr);
                break;
            }
        }
    } catch (const std::exception&) {
        // Logged and not passed on, so the caller carries on. If reading or unpacking failed, no
        // write was queued and a list unpacked earlier stays in place.
        Logger::LogException(std::current_exception());
    }
}

} // namespace Vantor
