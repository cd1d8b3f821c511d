/*
 * Enters the network library's enum and classes in the reflection registry. The enum's values are
 * spelled out here; the classes are only passed to the registry, one after another, with a single
 * Finish closing the series.
 */
#include "engine/net/NetTypes.h"

#include "engine/net/DownloadHandler.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void Describe(TypeBuilder<WebRequestResult>& type) {
    type.Value("InProgress", WebRequestResult::InProgress)
        .Value("Success", WebRequestResult::Success)
        .Value("ConnectionError", WebRequestResult::ConnectionError)
        .Value("ProtocolError", WebRequestResult::ProtocolError)
        .Value("DataProcessingError", WebRequestResult::DataProcessingError);
}

void RegisterNetTypes() {
    // The function's own address is the key, so a repeated call returns here without registering
    // the types again.
    if (!FirstRegistration(&RegisterNetTypes)) {
        return;
    }
    auto& registry = Registry::Instance();
    registry.Register<WebRequestResult>();
    registry.Register<WebForm>();
    registry.Register<DownloadHandler>();
    registry.Register<DownloadHandlerBuffer>();
    registry.Register<DownloadHandlerFile>();
    registry.Register<DownloadHandlerScript>();
    registry.Register<WebRequestAsyncOperation>();
    registry.Register<WebRequest>();
    registry.Finish();
}

} // namespace Vantor
