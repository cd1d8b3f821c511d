/*
 * Builds the reflection registry's entries for the tween tracks, their nested enums and records,
 * and the playables and trails that go with them. RegisterAnimTweenTypes is the one entry point:
 * it first runs the registration of the modules whose types the tracks use, then adds its own
 * types to the shared Registry, and last hands the static state of a few classes to ClassState. A
 * guard at the top makes repeated calls harmless, so other modules can call it as a dependency in
 * the same way.
 */
#include "anim/tween/AnimTweenTypes.h"

#include "anim/tween/AnimationTracks.h"
#include "anim/tween/BezierTracks.h"
#include "anim/tween/EffectTimeline.h"
#include "anim/tween/MaterialTracks.h"
#include "anim/tween/TransformTracks.h"
#include "anim/tween/TweenBase.h"
#include "anim/tween/TweenGroup.h"
#include "anim/tween/TweenManager.h"
#include "anim/tween/TweenReset.h"
#include "anim/tween/WeaponTrail.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/core/ClassState.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/timeline/TimelineTypes.h"
#include "shell/core/ShellCoreTypes.h"

namespace Vantor {

void RegisterAnimTweenTypes() {
    // Gets past this point on the first call only; a second pass would register the types and the
    // reset hook again.
    if (!FirstRegistration(&RegisterAnimTweenTypes)) {
        return;
    }
    // Dependencies come first, so that engine and shell types are registered before the tween
    // types that refer to them.
    RegisterShellCoreTypes();
    RegisterGfxTypes();
    RegisterParticleTypes();
    RegisterAnimationTypes();
    RegisterCanvasTypes();
    RegisterTimelineTypes();
    Registry& registry = Registry::Instance();
    registry.Register<EffectQuality>();
    registry.Register<TweenManager>();
    // Bases stand ahead of the tracks built on them, as TweenBase before TweenTransform and
    // BezierTrackBase before TweenBezier. Nested enums and records likewise precede their owner.
    // Put a new type after the types it names.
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
    registry.Register<TweenAnimation>();
    registry.Register<AnimatorStateIntanel>();
    registry.Register<TweenAnimator>();
    registry.Register<TweenParticle>();
    registry.Register<MaterialObject>();
    registry.Register<TweenMaterial::PropertyTypes>();
    registry.Register<TweenMaterial::ColorLerpTypes>();
    registry.Register<TweenMaterial>();
    registry.Register<TweenMaterialEX::ColorLerpTypes>();
    registry.Register<TweenMaterialEX::ShaderPropertyType>();
    registry.Register<TweenMaterialEX::PropertyValue>();
    registry.Register<TweenMaterialEX::TweenMaterialFactors>();
    registry.Register<TweenMaterialEX>();
    registry.Register<TweenSprite>();
    registry.Register<TweenAtlas>();
    registry.Register<Bezier>();
    registry.Register<BezierUtility>();
    registry.Register<BezierControlPointMode>();
    registry.Register<BezierTrackBase>();
    registry.Register<TweenBezier>();
    registry.Register<TweenBezierMulti>();
    registry.Register<TweenUIBezier>();
    registry.Register<ParabolaMotion>();
    registry.Register<TronTrailSection>();
    registry.Register<TweenWeaponTrail>();
    registry.Register<TweenWeaponTrailController>();
    registry.Register<TrailRendererEx>();
    registry.Register<TweenAniTrack>();
    registry.Register<TweenAniAsset>();
    registry.Register<TweenAniPlayable>();
    registry.Register<TweenAniEvent>();
    registry.Register<TweenAniKeyTime>();
    registry.Register<TweenReset::HideItem>();
    registry.Register<TweenReset::OperationType>();
    registry.Register<TweenReset>();
    // Static members belong to no instance, so they are handed over separately: the manager keeps
    // its own, the billboard's look target is passed directly, and TweenReset supplies a function
    // to call.
    TweenManager::KeepClassState();
    ClassState::Keep(TweenBillboard::customLookTarget);
    ClassState::AddReset(&TweenReset::ResetClassState);
}

} // namespace Vantor
