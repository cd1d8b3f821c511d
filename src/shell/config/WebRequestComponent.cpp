/*
 * Sends one form post and routes its end back to the caller through a completion listener. The
 * pairs are appended to the logged address only; the request itself goes to the bare `serverURL`
 * with the pairs in its form.
 */
#include "shell/config/WebRequestComponent.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

void WebRequestComponent::Describe(TypeBuilder<WebRequestComponent>& type) {
    type.Base<Component>();
}

void WebRequestComponent::Post(std::string_view serverURL,
                               const OrderedMap<std::string, std::string>& postData,
                               Result actionResult) {
    std::string address = std::string(serverURL) + "?";
    WebForm form;
    for (const auto& [name, value] : postData) {
        address += Format("{}={}&", name, value);
        form.AddField(name, value);
    }
    // With no pairs this drops the "?" itself.
    address.pop_back();
    Log::Info(address, this);

    Ref<WebRequest> request = WebRequest::Post(serverURL, form);
    Ref<WebRequestAsyncOperation> operation = request->SendWebRequest();
    // The listener holds a handle instead of a raw `this`, since it may run after the component is
    // gone. The handle then tests false and the callback is skipped.
    Handle<WebRequestComponent> self = this;
    operation->completed.Add([self, result = std::move(actionResult)](AsyncOperation* ended) {
        // A request outlives the component that sent it; its answer then goes nowhere.
        if (!self || !result) {
            return;
        }
        result(static_cast<WebRequestAsyncOperation*>(ended)->webRequest());
    });
}

} // namespace Vantor
