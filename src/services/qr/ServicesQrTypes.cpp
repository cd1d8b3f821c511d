#include "services/qr/ServicesQrTypes.h"

#include "engine/gfx/GfxTypes.h"
#include "engine/reflect/Registry.h"
#include "services/qr/QrCodeMobileAppInfo.h"
#include "services/qr/QrCodeUtils.h"
#include "shell/analytics/ShellAnalyticsTypes.h"

namespace Vantor {

void RegisterServicesQrTypes() {
    RegisterGfxTypes();
    RegisterShellAnalyticsTypes();
    auto& registry = Registry::Instance();
    registry.Register<QrCodeUtils>();
    registry.Register<QrCodeMobileAppInfo>();
    registry.Finish();
}

} // namespace Vantor
