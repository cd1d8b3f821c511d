/*
 * Registers the animation library's types with the reflection registry and ties two file suffixes
 * to their asset kinds. The playable and graphics types are registered first, then the animation
 * types, and `Finish` closes the batch.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayables.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorUtility.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/asset/AssetImporters.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/playable/PlayableTypes.h"

namespace Vantor {

void RegisterAnimationTypes() {
    // Keyed by this function's own address, so further calls return before registering anything
    // twice.
    if (!FirstRegistration(&RegisterAnimationTypes)) {
        return;
    }
    RegisterPlayableTypes();
    RegisterGfxTypes();
    auto& registry = Registry::Instance();
    // Parts stand before the types that use them: `PropertyCurve` and `AnimationEvent` are fields
    // of `AnimationClip`, and `AnimationPlayableBehaviour` further down is the base of the three
    // playables after it. Keep a new type after its base and parts.
    registry.Register<PropertyCurve>();
    registry.Register<AnimationEvent>();
    registry.Register<AnimationClip>();
    registry.Register<AnimatorLayerBlendingMode>();
    registry.Register<AnimatorState>();
    registry.Register<AnimatorControllerLayer>();
    registry.Register<RuntimeAnimatorController>();
    registry.Register<AnimatorController>();
    registry.Register<AnimationClipOverride>();
    registry.Register<AnimatorOverrideController>();
    registry.Register<Avatar>();
    registry.Register<AnimatorCullingMode>();
    registry.Register<AnimatorUpdateMode>();
    registry.Register<AnimatorStateInfo>();
    registry.Register<Animator>();
    registry.Register<AnimatorUtility>();
    registry.Register<OptimizedHierarchy>();
    registry.Register<AnimationState>();
    registry.Register<Animation>();
    registry.Register<AnimationPlayableBehaviour>();
    registry.Register<AnimationClipPlayable>();
    registry.Register<AnimationMixerPlayable>();
    registry.Register<AnimationLayerMixerPlayable>();
    registry.Register<AnimationPlayableOutput>();
    registry.Finish();

    // Clips and override controllers are documents of their own kinds, loaded by their paths.
    AssetImporters::RegisterExtension(".anim.json", "AnimationClip");
    // The kind is given as text, so the compiler will not notice if the class is renamed.
    AssetImporters::RegisterExtension(".overridecontroller.json", "AnimatorOverrideController");
}

} // namespace Vantor
