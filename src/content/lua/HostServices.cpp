#include "content/lua/HostServices.h"

#include "engine/core/Error.h"
#include "shell/config/AppConfig.h"
#include "shell/config/AppConfigManager.h"
#include "shell/config/ClientConfig.h"
#include "shell/core/Logger.h"

namespace Vantor::HostServices {

void RunQueuedFileWrites() {
    AppConfigManager::DoUpdate();
}

std::string GameCacheHomePath() {
    if (AppConfigManager::GameCacheHomePath.empty()) {
        AppConfigManager::InitHomePath();
    }
    return AppConfigManager::GameCacheHomePath;
}

bool IsPreStatus() {
    return AppConfigManager::IsPreStatus();
}

std::string FixProtocol(const std::string& url) {
    return AppConfigManager::FixProtocol(url);
}

const ClientConfig& Config() {
    static const ClientConfig defaults;
    return AppConfigManager::m_clientCfg ? *AppConfigManager::m_clientCfg : defaults;
}

bool AndroidUseInternalStorage() {
    AppConfig* config = AppConfig::Instance();
    return config != nullptr && config->AndroidUseInternalStorage;
}

Ref<Object> LoadAssetSync(const std::string& path, const TypeInfo&) {
    throw NotSupportedError("[ResourceManager] LoadAssetSync is not supported: " + path);
}

void LoadAssetAsync(const std::string& path, const TypeInfo&, std::function<void(Object*)>) {
    ZQ_LOG_ERROR_CALL(Logger::LogError("[ResourceManager] no resource manager for " + path));
}

} // namespace Vantor::HostServices
