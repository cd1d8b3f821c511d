/*
 * Builds tweens for canvas components by joining a getter and a setter of the target into one
 * Tweens::ToProperty call. The path is the same throughout: Required checks the target, ToProperty
 * receives the accessors, the end value and the duration, and the tween goes back to the caller,
 * after SetSnapping where the shortcut has that flag. Nothing is kept here between calls.
 */
#include "engine/canvas/CanvasTweens.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Error.h"
#include "engine/tween/Tweens.h"

namespace Vantor {

namespace {

// Returns the pointer it was given, so it can stand inside the argument list of ToProperty. A null
// or destroyed target throws there, and ToProperty is then not entered.
template <class T>
T* Required(T* target) {
    // The null test has to come first: IsAlive is called through the pointer.
    if (!target || !target->IsAlive()) {
        throw ArgumentNullError("the tween's target is missing or destroyed");
    }
    return target;
}

// Replaces one axis and keeps the other: (3, 7) with x = 10 gives (10, 7).
Vector2 WithX(Vector2 v, float x) {
    return {x, v.y};
}

Vector2 WithY(Vector2 v, float y) {
    return {v.x, y};
}

} // namespace

Ref<Tweener> CanvasTweens::DOAnchorPos(RectTransform* target, Vector2 end, float duration,
                                       bool snapping) {
    Ref<Tweener> tween =
        Tweens::ToProperty<Vector2>(Required(target), &RectTransform::anchoredPosition,
                                    &RectTransform::SetAnchoredPosition, end, duration);
    tween->SetSnapping(snapping);
    return tween;
}

// The setter reads the position again at each write, so y keeps whatever value it has by then. An
// X tween and a Y tween can therefore run on one rectangle together.
Ref<Tweener> CanvasTweens::DOAnchorPosX(RectTransform* target, float end, float duration,
                                        bool snapping) {
    Ref<Tweener> tween = Tweens::ToProperty<float>(
        Required(target), [](RectTransform& t) { return t.anchoredPosition().x; },
        [](RectTransform& t, float x) { t.SetAnchoredPosition(WithX(t.anchoredPosition(), x)); },
        end, duration);
    tween->SetSnapping(snapping);
    return tween;
}

Ref<Tweener> CanvasTweens::DOAnchorPosY(RectTransform* target, float end, float duration,
                                        bool snapping) {
    // Mirror of the X version: only y is written, and x is taken from the current position.
    Ref<Tweener> tween = Tweens::ToProperty<float>(
        Required(target), [](RectTransform& t) { return t.anchoredPosition().y; },
        [](RectTransform& t, float y) { t.SetAnchoredPosition(WithY(t.anchoredPosition(), y)); },
        end, duration);
    tween->SetSnapping(snapping);
    return tween;
}

Ref<Tweener> CanvasTweens::DOAnchorPos3D(RectTransform* target, const Vector3& end, float duration,
                                         bool snapping) {
    // The setter is wrapped in a lambda that takes the vector by value, while the getter is passed
    // as it is.
    Ref<Tweener> tween = Tweens::ToProperty<Vector3>(
        Required(target), &RectTransform::anchoredPosition3D,
        [](RectTransform& t, Vector3 v) { t.SetAnchoredPosition3D(v); }, end, duration);
    tween->SetSnapping(snapping);
    return tween;
}

Ref<Tweener> CanvasTweens::DOAnchorMin(RectTransform* target, Vector2 end, float duration,
                                       bool snapping) {
    Ref<Tweener> tween = Tweens::ToProperty<Vector2>(Required(target), &RectTransform::anchorMin,
                                                     &RectTransform::SetAnchorMin, end, duration);
    tween->SetSnapping(snapping);
    return tween;
}

Ref<Tweener> CanvasTweens::DOAnchorMax(RectTransform* target, Vector2 end, float duration,
                                       bool snapping) {
    Ref<Tweener> tween = Tweens::ToProperty<Vector2>(Required(target), &RectTransform::anchorMax,
                                                     &RectTransform::SetAnchorMax, end, duration);
    tween->SetSnapping(snapping);
    return tween;
}

Ref<Tweener> CanvasTweens::DOSizeDelta(RectTransform* target, Vector2 end, float duration,
                                       bool snapping) {
    Ref<Tweener> tween = Tweens::ToProperty<Vector2>(Required(target), &RectTransform::sizeDelta,
                                                     &RectTransform::SetSizeDelta, end, duration);
    tween->SetSnapping(snapping);
    return tween;
}

// Has no snapping flag, so the tween is returned just as ToProperty made it.
Ref<Tweener> CanvasTweens::DOPivot(RectTransform* target, Vector2 end, float duration) {
    return Tweens::ToProperty<Vector2>(Required(target), &RectTransform::pivot,
                                       &RectTransform::SetPivot, end, duration);
}

Ref<Tweener> CanvasTweens::DOFade(CanvasGroup* target, float end, float duration) {
    return Tweens::ToProperty<float>(Required(target), &CanvasGroup::alpha, &CanvasGroup::SetAlpha,
                                     end, duration);
}

Ref<Tweener> CanvasTweens::DOFade(Graphic* target, float end, float duration) {
    return Tweens::ToProperty<float>(
        Required(target), [](Graphic& g) { return g.color().a; },
        [](Graphic& g, float a) {
            // The colour is fetched anew for each write and only its alpha replaced: (1, 0.5, 0,
            // 1) at a = 0.25 becomes (1, 0.5, 0, 0.25).
            Color c = g.color();
            c.a = a;
            g.SetColor(c);
        },
        end, duration);
}

// Writes the whole colour, alpha included, so it competes with a DOFade that runs on the same
// graphic.
Ref<Tweener> CanvasTweens::DOColor(Graphic* target, Color end, float duration) {
    return Tweens::ToProperty<Color>(Required(target), &Graphic::color, &Graphic::SetColor, end,
                                     duration);
}

Ref<Tweener> CanvasTweens::DOFillAmount(Image* target, float end, float duration) {
    return Tweens::ToProperty<float>(Required(target), &Image::fillAmount, &Image::SetFillAmount,
                                     end, duration);
}

} // namespace Vantor
