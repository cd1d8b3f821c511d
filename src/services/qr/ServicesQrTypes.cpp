#include "services/qr/ServicesQrTypes.h"

#include "engine/gfx/GfxTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "services/qr/QrCodeUtils.h"
#include "services/qr/QrLoginBehaviour.h"
#include "services/qr/QrPayBehaviour.h"
#include "services/sdk/ServicesSdkTypes.h"

namespace Vantor {

void RegisterServicesQrTypes() {
    if (!FirstRegistration(&RegisterServicesQrTypes)) {
        return;
    }
    RegisterGfxTypes();
    RegisterServicesSdkTypes();
    auto& registry = Registry::Instance();
    registry.Register<QrCodeUtils>();
    registry.Register<QrLoginBehaviour>();
    registry.Register<Pay_Item>();
    registry.Register<QrPayBehaviour>();
    registry.Finish();
}

} // namespace Vantor
