#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Vantor {

class WebRequest;

/// Posts a form from a scene object and hands the finished request to a callback.
class WebRequestComponent : public Component {
public:
    static void Describe(TypeBuilder<WebRequestComponent>& type);

    using Result = std::function<void(WebRequest*)>;

    /// Logs the address with its pairs, for reading only, then posts `postData` as an URL-encoded
    /// form to `serverURL`, in the map's order. When the request has ended, `actionResult`, if
    /// set, receives it, unless this component has been destroyed meanwhile. The request is not
    /// prepared by `EngineWebRequestUtil` and has no time-out of its own.
    void Post(std::string_view serverURL, const OrderedMap<std::string, std::string>& postData,
              Result actionResult);
};

} // namespace Vantor
