#include "locqa/checker/LocqaCheckerTypes.h"

#include "engine/reflect/Registry.h"
#include "locqa/checker/RunTimeTextExceptionTool.h"
#include "locqa/checker/RunTimeTextSetting.h"

namespace Vantor {

void RegisterLocqaCheckerTypes() {
    using namespace QKToolKit;
    Registry& registry = Registry::Instance();
    registry.Register<RunTimeTextExceptionTool>();
    registry.Register<DrawData>();
    registry.Register<RunTimeTextSetting>();
    registry.Finish();
}

} // namespace Vantor
