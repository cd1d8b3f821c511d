#include "engine/canvas/CanvasTypes.h"

#include "engine/canvas/ArcCanvasSettings.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTypes.h"

namespace Vantor {

void RegisterCanvasTypes() {
    RegisterSceneTypes();
    auto& registry = Registry::Instance();
    registry.Register<ArcCanvasSettings>();
    registry.Finish();
}

} // namespace Vantor
