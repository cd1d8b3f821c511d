#include "shell/config/EngineWebRequestUtil.h"

#include "engine/net/WebRequest.h"

namespace Vantor {

std::optional<std::string> EngineWebRequestUtil::Locale;

void EngineWebRequestUtil::BasicSetup(WebRequest& www) {
    if (Locale) {
        www.SetRequestHeader("X-ZQ-Locale", *Locale);
    }
}

} // namespace Vantor
