#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Vantor::DovuDurizuvizu {

/// Fire-and-forget HTTP for game code: a GET whose body goes to a callback, a form POST, and an
/// address with query parameters. Each request runs as a routine on one component, made on first
/// use on its own kept scene object "WebRequestController".
class WebRequestController final : public Component {
public:
    static void Describe(TypeBuilder<WebRequestController>& type);

    /// The one component; made on first use.
    static WebRequestController* current();

    /// GETs `url` (no time-out, no locale header); `callback` gets the body, or an empty text
    /// after a failure, which is also logged.
    static void Get(std::string_view url, Callback<void(std::string)> callback);
    /// POSTs the fields as an URL-encoded form; a failure is logged.
    static void Post(std::string_view url, const OrderedMap<std::string, std::string>& formFields);
    /// `url` + "?" + key=value pairs in the map's order, joined by "&". Keys and values go in as
    /// they are: escape them first (`EscapeUrlComponent`) when they may hold "&", "=" or "#".
    static std::string GetURLFromParams(std::string_view url,
                                        const OrderedMap<std::string, std::string>& param);

private:
    void OnDestroy() override;
    Routine DoGet(std::string url, Callback<void(std::string)> callback);
    Routine DoPost(std::string url, OrderedMap<std::string, std::string> formFields);

    static Handle<WebRequestController> m_Current;
};

} // namespace Vantor::DovuDurizuvizu
