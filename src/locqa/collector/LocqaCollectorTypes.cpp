#include "locqa/collector/LocqaCollectorTypes.h"

#include "engine/core/ClassState.h"
#include "engine/reflect/Registry.h"
#include "locqa/collector/CacheDatabase.h"
#include "locqa/collector/TranslationCollectUtils.h"
#include "locqa/simpledb/LocqaSimpledbTypes.h"

namespace Vantor {

void RegisterLocqaCollectorTypes() {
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
    registry.Finish();
    ClassState::AddReset(&TranslationCollectUtils::ResetClassState);
}

} // namespace Vantor
