#include "toolkit/ToolkitTypes.h"

#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "toolkit/AssetBundleInfo.h"

namespace Vantor {

void RegisterToolkitTypes() {
    if (!FirstRegistration(&RegisterToolkitTypes)) {
        return;
    }
    using namespace QKToolKit::Utilities;
    Registry& registry = Registry::Instance();
    registry.Register<AssetBundleInfo>();
    registry.Register<AssetBundleNodeGroup>();
}

} // namespace Vantor
