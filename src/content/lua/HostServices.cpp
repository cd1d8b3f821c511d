#include "content/lua/HostServices.h"

#include "engine/core/Error.h"
#include "engine/os/Application.h"
#include "shell/config/ClientConfig.h"
#include "shell/core/Logger.h"

namespace Vantor::HostServices {

void RunQueuedFileWrites() {}

std::string GameCacheHomePath() {
    return Application::persistentDataPath() + "/gamecache/";
}

bool IsPreStatus() {
    return Config().pre_status == "1";
}

std::string FixProtocol(const std::string& url) {
    return url;
}

const ClientConfig& Config() {
    static ClientConfig config;
    return config;
}

bool AndroidUseInternalStorage() {
    return false;
}

Ref<Object> LoadAssetSync(const std::string& path, const TypeInfo&) {
    throw NotSupportedError("[ResourceManager] LoadAssetSync is not supported: " + path);
}

void LoadAssetAsync(const std::string& path, const TypeInfo&, std::function<void(Object*)>) {
    ZQ_LOG_ERROR_CALL(Logger::LogError("[ResourceManager] no resource manager for " + path));
}

} // namespace Vantor::HostServices
