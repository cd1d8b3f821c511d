/*
 * Runs simple GET and form POST requests as routines on a single component, which `current` makes
 * when there is none. The static calls copy their arguments into the routine and return at once,
 * so results come only through the GET callback or the log.
 */
#include "content/remote/WebRequestController.h"

#include "content/remote/RemotePackage.h"
#include "engine/core/Log.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Vantor::DovuDurizuvizu {

Handle<WebRequestController> WebRequestController::m_Current;

void WebRequestController::Describe(TypeBuilder<WebRequestController>& type) {
    // Offered to game code in C++; not part of the script API.
    type.Base<Component>();
}

WebRequestController* WebRequestController::current() {
    // Also true after the component was destroyed, so the next request makes a new one.
    if (!m_Current) {
        Ref<GameObject> object = GameObject::Create("WebRequestController");
        m_Current = object->AddComponent<WebRequestController>();
        SceneManager::DontDestroyOnLoad(object.Get());
    }
    return m_Current.Get();
}

void WebRequestController::OnDestroy() {
    // Leaves the handle alone when it already points to a newer component.
    if (m_Current.Get() == this) {
        m_Current = nullptr;
    }
}

void WebRequestController::Get(std::string_view url, Callback<void(std::string)> callback) {
    WebRequestController* controller = current();
    controller->StartRoutine(controller->DoGet(std::string(url), std::move(callback)));
}

void WebRequestController::Post(std::string_view url,
                                const OrderedMap<std::string, std::string>& formFields) {
    WebRequestController* controller = current();
    // The routine takes the map by value, so the caller's may change or go away while the request
    // runs.
    controller->StartRoutine(controller->DoPost(std::string(url), formFields));
}

std::string
WebRequestController::GetURLFromParams(std::string_view url,
                                       const OrderedMap<std::string, std::string>& param) {
    // No parameters means no "?" either. Otherwise "a" with x=1 and y=2 becomes "a?x=1&y=2"; `url`
    // should have no query of its own, as the first separator is always "?".
    if (param.empty()) {
        return std::string(url);
    }
    std::string address(url);
    char separator = '?';
    for (const auto& [key, value] : param) {
        address += separator;
        address += key;
        address += '=';
        address += value;
        separator = '&';
    }
    return address;
}

Routine WebRequestController::DoGet(std::string url, Callback<void(std::string)> callback) {
    Ref<WebRequest> request = WebRequest::Get(url);
    co_await request->SendWebRequest();
    std::string text;
    if (request->result() != WebRequestResult::Success) {
        Log::Error(request->error());
    } else {
        const Bytes body = RemotePackage::BodyOf(*request);
        // The body's bytes are taken over unchanged, with no conversion of their character set.
        text.assign(body.data.begin(), body.data.end());
    }
    // Runs after a failure too, so a caller that waits for it is always answered. Empty text can
    // mean a failure or an empty body.
    if (callback) {
        callback(std::move(text));
    }
}

Routine WebRequestController::DoPost(std::string url,
                                     OrderedMap<std::string, std::string> formFields) {
    auto form = MakeRef<WebForm>();
    for (const auto& [key, value] : formFields) {
        form->AddField(key, value);
    }
    Ref<WebRequest> request = WebRequest::Post(url, *form);
    co_await request->SendWebRequest();
    if (request->result() != WebRequestResult::Success) {
        Log::Error(request->error());
    }
}

} // namespace Vantor::DovuDurizuvizu
