#include "content/remote/BulletinManager.h"

#include <exception>

#include "content/remote/KeptManager.h"
#include "content/remote/RemotePackage.h"
#include "engine/core/Error.h"
#include "engine/net/WebRequest.h"
#include "engine/os/ZipArchive.h"
#include "engine/scene/GameObject.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ContentSignature.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

constexpr int kRequestTimeoutSeconds = 30;

KeptManager<BulletinManager> s_Kept;

} // namespace

Event<void(std::string)> BulletinManager::onMsgFromBulletin;
std::string BulletinManager::m_curDomainDyn;
std::string BulletinManager::m_productCode;
std::string BulletinManager::m_bulletinVersion;
std::string BulletinManager::curLocale = "cn";
std::string BulletinManager::localPath;
std::optional<std::string> BulletinManager::m_ChannelCode;

void BulletinManager::Describe(TypeBuilder<BulletinManager>& type) {
    using M = BulletinManager;
    type.Base<Component>()
        .Method("Initialize", &M::Initialize, Script)
        .Method("Deinitialize", &M::Deinitialize, Script)
        .Method("UpdateActivity", &M::UpdateActivity, Script | Unsafe)
        .Method("UpdateActivitylist", &M::UpdateActivitylist, Script)
        .Method("MountPath", &M::MountPath, Script | Unsafe)
        .Method("UpdateBulletinZip", &M::UpdateBulletinZip, Script)
        .Method("DoDownloadActivitylistZip", &M::DoDownloadActivitylistZip, Script)
        .Method("OnDownLoadActivityListSuccess", &M::OnDownLoadActivityListSuccess, Script)
        .Method("OnDownLoadActivityListFailed", &M::OnDownLoadActivityListFailed, Script)
        .Method("BuildBulletinUrl", &M::BuildBulletinUrl, 0)
        .Method("WriteActivityListZipFile", &M::WriteActivityListZipFile, 0)
        .Method("OnMsgFromBulletin", &M::OnMsgFromBulletin, 0)
        .Field("onMsgFromBulletin", &M::onMsgFromBulletin, Script)
        .Field("CurDomainDyn", &M::m_curDomainDyn, Script)
        .Field("ProductCode", &M::m_productCode, Script)
        .Field("BulletinVersion", &M::m_bulletinVersion, Script)
        .Field("CurLocale", &M::curLocale, Script)
        .Property("ChannelCode", &M::ChannelCode, &M::SetChannelCode, Script)
        .Field("LocalPath", &M::localPath, Script);
}

const std::string& BulletinManager::ChannelCode() {
    if (!m_ChannelCode) {
        m_ChannelCode = AppConfigManager::m_sChannelCode;
    }
    return *m_ChannelCode;
}

void BulletinManager::SetChannelCode(std::string_view code) {
    m_ChannelCode = std::string(code);
}

void BulletinManager::Initialize() {
    onMsgFromBulletin.Clear();
    if (Ref<GameObject> object = s_Kept.Create("BulletinManager")) {
        DontDestroyOnLoadRoot::Add(object.Get());
    }
}

void BulletinManager::Deinitialize() {
    s_Kept.Destroy();
}

void BulletinManager::OnDestroy() {
    // A manager made after this one was let go keeps the handlers subscribed to it.
    if (s_Kept.Release(gameObject())) {
        onMsgFromBulletin.Clear();
    }
}

BulletinManager* BulletinManager::Manager() {
    return s_Kept.Get();
}

void BulletinManager::SendMessageToManager(const std::string& message) {
    if (BulletinManager* manager = Manager()) {
        manager->OnMsgFromBulletin(message);
    }
}

void BulletinManager::UpdateActivity(bool forceUpdate, bool /*skipLocal*/) {
    const std::string folder = AppConfigManager::GameCacheHomePath + "bulletin/" + curLocale;
    localPath = folder + "/" + ChannelCode() + ".pkg";
    if (forceUpdate) {
        AppConfigManager::SafeCreateDirectory(folder);
        AppConfigManager::SafeDeleteFile(localPath);
        UpdateActivitylist();
        return;
    }
    if (AppConfigManager::IsFileExists(localPath)) {
        MountPath();
        SendMessageToManager("false");
        Deinitialize();
    }
}

void BulletinManager::UpdateActivitylist() {
    if (BulletinManager* manager = Manager()) {
        manager->UpdateBulletinZip();
    } else {
        Logger::LogError("[BulletinManager] UpdateActivitylist: the manager is not initialised");
    }
}

void BulletinManager::UpdateBulletinZip() {
    DoDownloadActivitylistZip();
}

RoutineHandle BulletinManager::DoDownloadActivitylistZip() {
    return StartRoutine(DownloadBulletin());
}

std::string BulletinManager::BuildBulletinUrl() {
    return m_curDomainDyn + "/GameConfig/" + m_productCode + "/bulletin/login/" + curLocale + "/" +
           ChannelCode() + ".pkg?v=" + m_bulletinVersion;
}

bool BulletinManager::WriteActivityListZipFile(const Bytes& data) {
    AppConfigManager::SafeWriteFile(localPath, data, false, nullptr);
    return true;
}

Routine BulletinManager::DownloadBulletin() {
    std::string address = BuildBulletinUrl();
    Logger::Log("[BUlletinPkg Start] " + address);
    // The bulletin server needs no locale header: the locale is in the address.
    Ref<WebRequest> request = WebRequest::Get(address);
    request->SetTimeout(kRequestTimeoutSeconds);
    co_await request->SendWebRequest();

    if (request->result() != WebRequestResult::Success) {
        OnDownLoadActivityListFailed(request->error());
        co_return;
    }
    Bytes body = RemotePackage::BodyOf(*request);
    if (!RemotePackage::IsReadable(body.data)) {
        OnDownLoadActivityListFailed("the bulletin package from " + address +
                                     " is not a readable archive");
        co_return;
    }
    std::vector<uint8_t> signature;
    co_await ContentSignature::Fetch(address, signature, kRequestTimeoutSeconds);
    if (std::optional<std::string> refused =
            ContentSignature::Check(RemotePackage::FileNameOf(address), body.data, signature)) {
        Logger::LogError("[BulletinManager] " + *refused);
        OnDownLoadActivityListFailed(*refused);
        co_return;
    }
    WriteActivityListZipFile(body);
    OnDownLoadActivityListSuccess();
}

void BulletinManager::OnDownLoadActivityListSuccess() {
    MountPath();
    SendMessageToManager("true");
    Deinitialize();
}

void BulletinManager::OnDownLoadActivityListFailed(const std::string& errorInfo) {
    Logger::LogWarning("OnDownLoadActivityFailed: " + errorInfo);
    SendMessageToManager("false");
    Deinitialize();
}

void BulletinManager::OnMsgFromBulletin(const std::string& strMsg) {
    if (!onMsgFromBulletin.Empty()) {
        onMsgFromBulletin(strMsg);
    }
}

void BulletinManager::MountPath() {
    try {
        std::optional<Bytes> package = AppConfigManager::SafeReadFile(localPath);
        if (!package) {
            throw IOError("no bulletin package at " + localPath);
        }
        const std::string entryName = ChannelCode() + ".json";
        ZipArchive archive = ZipArchive::FromMemory(package->data);
        for (const ZipEntry& entry : archive.Entries()) {
            if (entry.name == entryName) {
                AppConfigManager::SafeWriteFile(AppConfigManager::GameCacheHomePath + entryName,
                                                RemotePackage::ReadEntry(archive, entry), true,
                                                nullptr);
                break;
            }
        }
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
    }
}

} // namespace Vantor
