/*
 * Enters the listener types into the reflection registry, at most once however often it is called.
 */
#include "binding/listeners/BindingListenerTypes.h"

#include "binding/listeners/BaseBindValueToBindableObject.h"
#include "binding/listeners/BindEventListener.h"
#include "binding/listeners/BindValueListener.h"
#include "binding/listeners/GameObjectChangeListener.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "stage/StageTypes.h"

namespace Vantor {

void RegisterBindingListenerTypes() {
    // The function's own address identifies it in the first-call test, so several callers can ask
    // for these types without registering them twice.
    if (!FirstRegistration(&RegisterBindingListenerTypes)) {
        return;
    }
    // The stage types go in first, since the listeners build on them.
    RegisterStageTypes();
    Registry& registry = Registry::Instance();
    registry.Register<BindIntListener>();
    registry.Register<BindFloatListener>();
    registry.Register<BindBoolListener>();
    registry.Register<BindStringListener>();
    registry.Register<BindColorListener>();
    registry.Register<BindVectorListener>();
    registry.Register<BindGameObjectListener>();
    registry.Register<BindAssetListener>();
    registry.Register<BindEventListener>();
    registry.Register<BindEventTrigger>();
    // The enum goes in before the class that has a field of that type.
    registry.Register<BaseBindValueToBindableObject::Type>();
    registry.Register<BaseBindValueToBindableObject>();
    registry.Register<GameObjectChangeListener>();
    // Closes the batch, so further types belong above this call.
    registry.Finish();
}

} // namespace Vantor
