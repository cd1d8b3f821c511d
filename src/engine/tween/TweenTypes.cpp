/*
 * Gives the tween system's enums and classes to the reflection registry. The Describe overloads
 * pair each enumerator with a name, and the TypeBuilder argument alone tells them apart.
 * RegisterTweenTypes is the entry point: behind a guard it registers the scene types, then the
 * tween enums, then the tween classes, and closes with Finish.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/SceneTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/FollowTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"

namespace Vantor {

// The names are plain strings, so renaming an enumerator leaves its registered name as it was, and
// a new enumerator has no name until it gets a line here.
void Describe(TypeBuilder<Ease>& type) {
    type.Value("Unset", Ease::Unset)
        .Value("Linear", Ease::Linear)
        .Value("InSine", Ease::InSine)
        .Value("OutSine", Ease::OutSine)
        .Value("InOutSine", Ease::InOutSine)
        .Value("InQuad", Ease::InQuad)
        .Value("OutQuad", Ease::OutQuad)
        .Value("InOutQuad", Ease::InOutQuad)
        .Value("InCubic", Ease::InCubic)
        .Value("OutCubic", Ease::OutCubic)
        .Value("InOutCubic", Ease::InOutCubic)
        .Value("InQuart", Ease::InQuart)
        .Value("OutQuart", Ease::OutQuart)
        .Value("InOutQuart", Ease::InOutQuart)
        .Value("InQuint", Ease::InQuint)
        .Value("OutQuint", Ease::OutQuint)
        .Value("InOutQuint", Ease::InOutQuint)
        .Value("InExpo", Ease::InExpo)
        .Value("OutExpo", Ease::OutExpo)
        .Value("InOutExpo", Ease::InOutExpo)
        .Value("InCirc", Ease::InCirc)
        .Value("OutCirc", Ease::OutCirc)
        .Value("InOutCirc", Ease::InOutCirc)
        .Value("InElastic", Ease::InElastic)
        .Value("OutElastic", Ease::OutElastic)
        .Value("InOutElastic", Ease::InOutElastic)
        .Value("InBack", Ease::InBack)
        .Value("OutBack", Ease::OutBack)
        .Value("InOutBack", Ease::InOutBack)
        .Value("InBounce", Ease::InBounce)
        .Value("OutBounce", Ease::OutBounce)
        .Value("InOutBounce", Ease::InOutBounce)
        .Value("Flash", Ease::Flash)
        .Value("InFlash", Ease::InFlash)
        .Value("OutFlash", Ease::OutFlash)
        .Value("InOutFlash", Ease::InOutFlash);
}

void Describe(TypeBuilder<LoopType>& type) {
    type.Value("Restart", LoopType::Restart)
        .Value("Yoyo", LoopType::Yoyo)
        .Value("Incremental", LoopType::Incremental);
}

void Describe(TypeBuilder<RotateMode>& type) {
    type.Value("Fast", RotateMode::Fast)
        .Value("FastBeyond360", RotateMode::FastBeyond360)
        .Value("WorldAxisAdd", RotateMode::WorldAxisAdd)
        .Value("LocalAxisAdd", RotateMode::LocalAxisAdd);
}

// The values are 0, 2, 4 and 8 rather than a running count, so each name is bound to its
// enumerator and not to its position: "Y" stands for 4, though it is third.
void Describe(TypeBuilder<AxisConstraint>& type) {
    type.Value("None", AxisConstraint::None)
        .Value("X", AxisConstraint::X)
        .Value("Y", AxisConstraint::Y)
        .Value("Z", AxisConstraint::Z);
}

void Describe(TypeBuilder<PathType>& type) {
    type.Value("Linear", PathType::Linear).Value("CatmullRom", PathType::CatmullRom);
}

void RegisterTweenTypes() {
    // The function's own address is the key for the guard. When the answer is false, nothing below
    // runs, neither the scene registration nor Finish.
    if (!FirstRegistration(&RegisterTweenTypes)) {
        return;
    }
    // Comes ahead of the tween types because the shortcuts take Transform and Component
    // parameters.
    RegisterSceneTypes();
    auto& registry = Registry::Instance();
    // The enums precede the classes that use them: RotateMode, AxisConstraint and PathType are
    // parameter types in TweenShortcuts.
    registry.Register<Ease>();
    registry.Register<LoopType>();
    registry.Register<RotateMode>();
    registry.Register<AxisConstraint>();
    registry.Register<PathType>();
    registry.Register<Easing>();
    registry.Register<Tween>();
    registry.Register<Tweener>();
    registry.Register<Sequence>();
    registry.Register<Tweens>();
    registry.Register<TweenShortcuts>();
    registry.Register<FollowTweens>();
    // Follows the last Register call, so a new tween type belongs above this line.
    registry.Finish();
}

} // namespace Vantor
