/*
 * Forwards the Lua host's questions to the configuration and resource managers and keeps nothing
 * itself but one default configuration. Where a source may be absent, the caller gets a neutral
 * answer instead: defaults, false, an empty string or a null asset.
 */
#include "content/lua/HostServices.h"

#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceManager.h"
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
    // Filled on first request; while the path stays empty, each call tries again.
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
    // Static, so that the returned reference stays valid when no client configuration is set.
    static const ClientConfig defaults;
    return AppConfigManager::m_clientCfg ? *AppConfigManager::m_clientCfg : defaults;
}

bool AndroidUseInternalStorage() {
    AppConfig* config = AppConfig::Instance();
    return config != nullptr && config->AndroidUseInternalStorage;
}

std::string QuickTestKeyPem() {
    AppConfig* config = AppConfig::Instance();
    return config != nullptr ? config->QuickTestKeyPem : std::string();
}

Ref<Object> LoadAssetSync(const std::string& path, const TypeInfo& type) {
    Ref<LoadAssetOperation> op = ResourceManager::LoadAssetSync(path, &type);
    // The asset is taken into its own reference before the operation is given back, as the
    // operation is not to be read after that.
    Ref<Object> asset(op ? op->GetAsset() : nullptr);
    if (op) {
        op->GiveBack();
    }
    return asset;
}

void LoadAssetAsync(const std::string& path, const TypeInfo& type,
                    std::function<void(Object*)> done) {
    ResourceManager::LoadAssetAsync(path, &type, [done](Object* asset) { done(asset); });
}

} // namespace Vantor::HostServices
