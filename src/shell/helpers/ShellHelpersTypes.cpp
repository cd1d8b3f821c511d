#include "shell/helpers/ShellHelpersTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/pool/PoolTypes.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenTypes.h"
#include "shell/config/ShellConfigTypes.h"
#include "shell/helpers/CaptureCameraEvent.h"
#include "shell/helpers/CommonUtil.h"
#include "shell/helpers/FileUtil.h"
#include "shell/helpers/GameObjectUtil.h"
#include "shell/helpers/MeshExtension.h"
#include "shell/helpers/SceneTimer.h"
#include "shell/helpers/StringExt.h"
#include "shell/helpers/TransformUtil.h"

namespace Vantor {

void RegisterShellHelpersTypes() {
    RegisterGfxTypes();
    RegisterTweenTypes();
    RegisterAnimationTypes();
    RegisterPoolTypes();
    RegisterPhysicsTypes();
    RegisterShellConfigTypes();
    auto& registry = Registry::Instance();
    registry.Register<StringExt>();
    registry.Register<SceneTimer>();
    registry.Register<SceneTimerControl>();
    registry.Register<CaptureCameraEvent>();
    registry.Register<MeshExtension>();
    registry.Register<TransformUtil>();
    registry.Register<GameObjectUtil>();
    registry.Register<GameObjectExt>();
    registry.Register<FileUtil>();
    registry.Register<CommonUtil>();
    registry.Register<tailor>();
    registry.Finish();
}

} // namespace Vantor
