#include "anim/tween/AnimTweenTypes.h"

#include "anim/tween/TransformTracks.h"
#include "anim/tween/TweenBase.h"
#include "anim/tween/TweenGroup.h"
#include "anim/tween/TweenManager.h"
#include "engine/core/ClassState.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/reflect/Registry.h"
#include "shell/core/ShellCoreTypes.h"

namespace Vantor {

void RegisterAnimTweenTypes() {
    RegisterShellCoreTypes();
    RegisterGfxTypes();
    Registry& registry = Registry::Instance();
    registry.Register<EffectQuality>();
    registry.Register<TweenManager>();
    registry.Register<IOldTween>();
    registry.Register<INewTween>();
    registry.Register<TweenColorAttribute>();
    registry.Register<TweenBase::PlayMode>();
    registry.Register<TweenBase>();
    registry.Register<EndAction>();
    registry.Register<ITweenController>();
    registry.Register<TweenGroup>();
    registry.Register<TweenUtils>();
    registry.Register<TweenTransform>();
    registry.Register<TweenTransformEX>();
    registry.Register<TweenBillboard::BaseAxis>();
    registry.Register<TweenBillboard>();
    registry.Register<TweenDelay>();
    TweenManager::KeepClassState();
    ClassState::Keep(TweenBillboard::customLookTarget);
}

} // namespace Vantor
