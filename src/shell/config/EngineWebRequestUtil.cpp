/*
 * Holds the request set-up and the address rule that outgoing traffic shares: a locale header when
 * one is set, and HTTPS for reports.
 */
#include "shell/config/EngineWebRequestUtil.h"

#include "engine/core/SettingsStore.h"
#include "engine/core/Text.h"
#include "engine/net/WebRequest.h"

namespace Vantor {

std::optional<std::string> EngineWebRequestUtil::Locale;

void EngineWebRequestUtil::BasicSetup(WebRequest& www) {
    if (Locale) {
        www.SetRequestHeader("X-ZQ-Locale", *Locale);
    }
}

std::string EngineWebRequestUtil::ReportUrl(std::string_view url) {
    constexpr std::string_view plain = "http://";
    bool isPlain =
        url.size() >= plain.size() && EqualsIgnoreCase(url.substr(0, plain.size()), plain);
    if (!isPlain || SettingsStore::Instance().GetInt(kPlainHttpReportsKey, 0) == 1) {
        return std::string(url);
    }
    return "https://" + std::string(url.substr(plain.size()));
}

} // namespace Vantor
