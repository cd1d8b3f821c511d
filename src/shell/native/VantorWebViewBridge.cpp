#include "shell/native/VantorWebViewBridge.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vantor {

void VantorWebViewBridge::Describe(TypeBuilder<VantorWebViewBridge>& type) {
    type.Method("getVantorWebViewBridge_JS", &VantorWebViewBridge::getVantorWebViewBridge_JS,
                Script);
}

std::string VantorWebViewBridge::getVantorWebViewBridge_JS() {
    // A message is an address in the web view's message scheme, loaded by a hidden frame that is
    // removed at once: the web view reports the address and never shows it.
    return R"JS((function () {
    if (window.VantorJavaScriptBridge) {
        return;
    }
    if (!window.onerror) {
        window.onerror = function () { return true; };
    }
    function send(message) {
        var frame = document.createElement('iframe');
        frame.style.display = 'none';
        frame.src = 'vantorwebview://' + message;
        document.documentElement.appendChild(frame);
        document.documentElement.removeChild(frame);
    }
    window.VantorJavaScriptBridge = { SendToEngine: send };
    send('__bridge_loaded__');
    if (typeof window.onVantorBridgeReady === 'function') {
        window.onVantorBridgeReady(window.VantorJavaScriptBridge);
    }
})();
)JS";
}

} // namespace Vantor
