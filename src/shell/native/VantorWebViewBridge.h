#pragma once

#include <string>

#include "engine/reflect/Registry.h"

namespace Vantor {

/// The script that the in-app web view runs in every page it has finished loading, so that pages
/// can send messages to the game through `window.VantorJavaScriptBridge.SendToEngine(text)`.
class VantorWebViewBridge {
public:
    static void Describe(TypeBuilder<VantorWebViewBridge>& type);

    /// The script text. Run twice in one page, it keeps the first bridge.
    static std::string getVantorWebViewBridge_JS();
};

} // namespace Vantor
