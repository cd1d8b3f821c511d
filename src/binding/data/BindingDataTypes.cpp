#include "binding/data/BindingDataTypes.h"

#include "binding/data/BindBaseListener.h"
#include "binding/data/BindableComponent.h"
#include "binding/data/BindableObject.h"
#include "binding/data/BindableObjectManager.h"
#include "binding/data/BindableProfile.h"
#include "binding/data/IBindableListener.h"
#include "engine/core/ClassState.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTypes.h"

namespace Vantor {

void RegisterBindingDataTypes() {
    if (!FirstRegistration(&RegisterBindingDataTypes)) {
        return;
    }
    RegisterSceneTypes();
    auto& registry = Registry::Instance();
    registry.Register<BindableIntProperty>();
    registry.Register<BindableFloatProperty>();
    registry.Register<BindableBoolProperty>();
    registry.Register<BindableColorProperty>();
    registry.Register<BindableVectorProperty>();
    registry.Register<BindableStringProperty>();
    registry.Register<BindableGameObjectProperty>();
    registry.Register<BindableAssetProperty>();
    registry.Register<BindableDataProperty>();
    registry.Register<BindEventData>();
    registry.Register<BindableEvent>();
    registry.Register<BindableSourceProperty>();
    registry.Register<BindableObject>();
    registry.Register<IBindableListener>();
    registry.Register<BindBaseListener>();
    registry.Register<BindableObjectManager>();
    registry.Register<BindableComponent>();
    registry.Register<BindableProfile::BoolProperty>();
    registry.Register<BindableProfile::IntProperty>();
    registry.Register<BindableProfile::FloatProperty>();
    registry.Register<BindableProfile::StringProperty>();
    registry.Register<BindableProfile::VectorProperty>();
    registry.Register<BindableProfile::AssetProperty>();
    registry.Register<BindableProfile::GameObjectProperty>();
    registry.Register<BindableProfile>();
    registry.Register<BindableProfileAsset>();
    registry.Register<BindableActionDefine>();
    registry.Register<BindableActionManager>();
    registry.Finish();
    ClassState::AddReset(&BindableObject::ResetClassState);
    ClassState::AddReset(&BindableObjectManager::ResetClassState);
}

} // namespace Vantor
