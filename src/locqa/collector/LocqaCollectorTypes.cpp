/*
 * Enters the collector's classes in the reflection registry and queues the resets of their static
 * state. The simple database library is registered first, then the collector's own types, with
 * shown bases ahead of the classes built on them, and Finish closes the list. StartUp later finds
 * its services and its bridge through reflection, so this has to run before the collector is
 * started.
 */
#include "locqa/collector/LocqaCollectorTypes.h"

#include "engine/core/ClassState.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "locqa/collector/CacheDatabase.h"
#include "locqa/collector/CollectServices.h"
#include "locqa/collector/HttpService.h"
#include "locqa/collector/QebTranslationCollectBridge.h"
#include "locqa/collector/TranslationCollectController.h"
#include "locqa/collector/TranslationCollectSettings.h"
#include "locqa/collector/TranslationCollectUtils.h"
#include "locqa/simpledb/LocqaSimpledbTypes.h"

namespace Vantor {

void RegisterLocqaCollectorTypes() {
    // When FirstRegistration gives false the call ends here, so neither the types nor the resets
    // are added a second time.
    if (!FirstRegistration(&RegisterLocqaCollectorTypes)) {
        return;
    }
    using namespace QKTranslationCollector;
    RegisterLocqaSimpledbTypes();
    Registry& registry = Registry::Instance();
    registry.Register<ScreenshotType>();
    registry.Register<CacheDataStatus>();
    registry.Register<ErrorMsgType>();
    registry.Register<DataItemBase>();
    registry.Register<VersionDataItem>();
    registry.Register<ImageDataItem>();
    registry.Register<TextDataItem>();
    registry.Register<ITranslationCollectBridge>();
    registry.Register<QebTranslationCollectBridge>();
    registry.Register<TranslationCollectSettings>();
    registry.Register<TranslationCollectUtils>();
    registry.Register<CacheDataRow>();
    registry.Register<VersionDataTableRow>();
    registry.Register<ImageDataTableRow>();
    registry.Register<TextDataTableRow>();
    registry.Register<CacheDataTable>();
    registry.Register<VersionDataTable>();
    registry.Register<ImageDataTable>();
    registry.Register<TextDataTable>();
    registry.Register<CacheDatabase>();
    registry.Register<TranslationServer>();
    registry.Register<HttpServiceContext>();
    registry.Register<VerifyVersionContext>();
    registry.Register<CheckImageContext>();
    registry.Register<UploadImageContext>();
    registry.Register<UploadTextContext>();
    // StartUp asks reflection for the subclasses of IService and puts what it gets in the service
    // locator. A new service therefore needs a line in this list as well as its class, after
    // IService and HttpService.
    registry.Register<IService>();
    registry.Register<HttpService>();
    registry.Register<VerifyVersion>();
    registry.Register<CheckImage>();
    registry.Register<UploadImage>();
    registry.Register<UploadText>();
    registry.Register<TextCollectContext>();
    registry.Register<ImageCollectContext>();
    registry.Register<TextCollectService>();
    registry.Register<ImageCollectService>();
    registry.Register<UploadType>();
    registry.Register<TranslationCollectController>();
    registry.Register<TranslationCollectEngine>();
    registry.Finish();
    // The collector finds the interface camera by this tag.
    TagManager::Add("MainUICamera");
    // These classes keep static state outside any object, so each supplies its own reset. The
    // controller's replaces its whole shared state, and the engine's only forgets its handle.
    ClassState::AddReset(&TranslationCollectUtils::ResetClassState);
    ClassState::AddReset(&TranslationServer::ResetClassState);
    ClassState::AddReset(&TranslationCollectController::ResetClassState);
    ClassState::AddReset(&TranslationCollectEngine::ResetClassState);
}

} // namespace Vantor
