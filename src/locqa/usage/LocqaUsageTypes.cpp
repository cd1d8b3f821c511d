#include "locqa/usage/LocqaUsageTypes.h"

#include "engine/core/ClassState.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "locqa/usage/QKToolStatistics.h"

namespace Vantor {

void RegisterLocqaUsageTypes() {
    if (!FirstRegistration(&RegisterLocqaUsageTypes)) {
        return;
    }
    using namespace QKToolKit::Base;
    Registry& registry = Registry::Instance();
    registry.Register<QKToolStatistics>();
    registry.Register<QKToolStatisticsUtil>();
    registry.Finish();
    ClassState::AddReset(&QKToolStatisticsUtil::ResetClassState);
}

} // namespace Vantor
