/*
 * Declares stateless shortcuts that each check a component, start a tween on one of its properties
 * and hand the tween back to the caller.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tweener.h"

namespace Vantor {

// Forward declarations are enough here because the components appear only as pointers.
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Tween shortcuts of rectangles, graphics and canvas groups; scripts call them as methods
/// (`rect:DOAnchorPos(Vector2(0, 10), 0.3)`, `group:DOFade(0, 1)`). Each tween has the
/// component as its target, so it dies with it.
class CanvasTweens {
public:
    // Defined in CanvasTypes.cpp with the other script descriptions, not beside the tweens.
    static void Describe(TypeBuilder<CanvasTweens>& type);

    // The default for snapping serves C++ callers; Describe repeats it for scripts, so the two
    // have to be changed together.
    static Ref<Tweener> DOAnchorPos(RectTransform* target, Vector2 end, float duration,
                                    bool snapping = false);
    static Ref<Tweener> DOAnchorPosX(RectTransform* target, float end, float duration,
                                     bool snapping = false);
    static Ref<Tweener> DOAnchorPosY(RectTransform* target, float end, float duration,
                                     bool snapping = false);
    static Ref<Tweener> DOAnchorPos3D(RectTransform* target, const Vector3& end, float duration,
                                      bool snapping = false);
    static Ref<Tweener> DOAnchorMin(RectTransform* target, Vector2 end, float duration,
                                    bool snapping = false);
    static Ref<Tweener> DOAnchorMax(RectTransform* target, Vector2 end, float duration,
                                    bool snapping = false);
    static Ref<Tweener> DOSizeDelta(RectTransform* target, Vector2 end, float duration,
                                    bool snapping = false);
    static Ref<Tweener> DOPivot(RectTransform* target, Vector2 end, float duration);
    // Shares its name with the Graphic version below, so taking its address needs a cast to the
    // exact signature.
    static Ref<Tweener> DOFade(CanvasGroup* target, float end, float duration);
    static Ref<Tweener> DOFade(Graphic* target, float end, float duration);
    static Ref<Tweener> DOColor(Graphic* target, Color end, float duration);
    static Ref<Tweener> DOFillAmount(Image* target, float end, float duration);
};

} // namespace Vantor
