#include "toolkit/Utils.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "toolkit/Constant.h"

namespace Vantor::QKToolKit::Utilities {

void Utils::ThrowUndescribed(const TypeInfo& type) {
    throw InvalidOperationError(type.CppName() + " is not described to the registry");
}

std::string Utils::CurrentPlatformName() {
    return GetPlatformName(Application::platform());
}

std::string Utils::GetPlatformName(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::IPhonePlayer:
        return std::string(Constant::PLATFORM_IOS);
    case RuntimePlatform::Android:
        return std::string(Constant::PLATFORM_ANDROID);
    default:
        return std::string(Constant::PLATFORM_STANDALONE);
    }
}

RuntimePlatform Utils::GetPlatformId(std::string_view name, RuntimePlatform defaultId) {
    if (name == Constant::PLATFORM_ANDROID) {
        return RuntimePlatform::Android;
    }
    if (name == Constant::PLATFORM_IOS) {
        return RuntimePlatform::IPhonePlayer;
    }
    return defaultId;
}

bool Utils::IsValidArray(const std::vector<std::string>* list) {
    return list && std::any_of(list->begin(), list->end(), [](auto& s) { return !s.empty(); });
}

int32_t Utils::GetLayerMask(const std::vector<std::string>* layerNames) {
    if (!layerNames || layerNames->empty()) {
        return 1 << (LayerMask::NameToLayer("Default") & 31);
    }
    return LayerMask::GetMask(*layerNames);
}

std::string Utils::GetLocalIP(bool ipv6) {
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0) {
        Log::Error("[Utils.GetLocalIP] the host has no name");
        return {};
    }
    addrinfo hints{};
    hints.ai_family = ipv6 ? AF_INET6 : AF_INET;
    addrinfo* found = nullptr;
    int error = getaddrinfo(host, nullptr, &hints, &found);
    if (error != 0) {
        Log::Error(std::string("[Utils.GetLocalIP] ") + gai_strerror(error));
        return {};
    }
    std::string text;
    for (addrinfo* at = found; at && text.empty(); at = at->ai_next) {
        char buffer[INET6_ADDRSTRLEN] = {};
        const void* address =
            at->ai_family == AF_INET6
                ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(at->ai_addr)->sin6_addr)
                : &reinterpret_cast<sockaddr_in*>(at->ai_addr)->sin_addr;
        if (inet_ntop(at->ai_family, address, buffer, sizeof buffer)) {
            text = buffer;
        }
    }
    freeaddrinfo(found);
    return text;
}

Ref<Texture2D> Utils::CreateTexture2D(int width, int height, const Color& color, bool apply) {
    Ref<Texture2D> texture = Texture2D::Create(width, height, TextureFormat::RGBA32, false, false);
    std::vector<Color> pixels(size_t(width) * size_t(height), color);
    texture->SetPixels(pixels);
    if (apply) {
        texture->Apply();
    }
    return texture;
}

std::vector<std::string> Utils::Arguments(const std::optional<std::string>& simulated) {
    if (Application::isBatchMode()) {
        return Application::commandLineArgs();
    }
    if (!simulated || simulated->empty()) {
        return {};
    }
    return Split(*simulated, U' ');
}

bool Utils::CheckCommandLineArgs(std::string_view key, bool defaultValue,
                                 const std::optional<std::string>& simulated) {
    std::vector<std::string> args = Arguments(simulated);
    if (args.empty()) {
        return defaultValue;
    }
    return std::find(args.begin(), args.end(), key) != args.end();
}

std::string Utils::GetCommandLineArgByKey(std::string_view key, std::string_view defaultValue,
                                          const std::optional<std::string>& simulated) {
    std::vector<std::string> args = Arguments(simulated);
    auto found = std::find(args.begin(), args.end(), key);
    if (found == args.end() || found + 1 == args.end() || (found + 1)->starts_with('-')) {
        return std::string(defaultValue);
    }
    return *(found + 1);
}

} // namespace Vantor::QKToolKit::Utilities
