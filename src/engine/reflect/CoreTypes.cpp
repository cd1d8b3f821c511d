/*
 * Describes the engine's basic value types to the reflection registry: vectors, rotations,
 * colours, matrices, curves, gradients and a few enums. Each `Describe` overload lists for one
 * type the fields, constructors, operators and functions that scripts may use, and marks with
 * `Stored` what is kept in data. `RegisterCoreTypes` then registers the types in one go, closes
 * the batch and adds two reset functions. A new type needs both its own overload and a line in
 * that function.
 */
#include "engine/reflect/CoreTypes.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Bounds.h"
#include "engine/core/ClassState.h"
#include "engine/core/Color.h"
#include "engine/core/Gradient.h"
#include "engine/core/Log.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

/// The arithmetic that every vector type shares, as script operators.
template <class V>
void DescribeVectorOperators(TypeBuilder<V>& type) {
    // The names with two underscores are Lua's metamethod names. The plus before a lambda turns it
    // into a plain function pointer, whose parameter types a template can deduce. Multiplying by a
    // number is listed in both orders, so `v * 2` and `2 * v` each find a match, while vector
    // times vector is not offered. A getter that takes a pointer reads from a value; one without
    // parameters, such as `zero`, belongs to the type. `V` must have every member named here, or
    // the instantiation does not compile.
    type.Method(
            "__add", +[](V a, V b) { return a + b; }, Script)
        .Method(
            "__sub", +[](V a, V b) { return a - b; }, Script)
        .Method(
            "__unm", +[](V a) { return -a; }, Script)
        .Method(
            "__mul", +[](V a, float d) { return a * d; }, Script)
        .Method(
            "__mul", +[](float d, V a) { return a * d; }, Script)
        .Method(
            "__div", +[](V a, float d) { return a / d; }, Script)
        .Method(
            "__eq", +[](V a, V b) { return a == b; }, Script)
        .Method(
            "__tostring", +[](V a) { return a.ToString(); }, Script)
        .Property(
            "magnitude", +[](const V* v) { return v->magnitude(); }, Script)
        .Property(
            "sqrMagnitude", +[](const V* v) { return v->sqrMagnitude(); }, Script)
        .Property(
            "normalized", +[](const V* v) { return v->normalized(); }, Script)
        .Method("Dot", &V::Dot, Script)
        .Method("Distance", &V::Distance, Script)
        .Method("Lerp", &V::Lerp, Script)
        .Method("LerpUnclamped", &V::LerpUnclamped, Script)
        .Method("MoveTowards", &V::MoveTowards, Script)
        .Method("Min", &V::Min, Script)
        .Method("Max", &V::Max, Script)
        .Property(
            "zero", +[] { return V::zero; }, Script)
        .Property(
            "one", +[] { return V::one; }, Script);
}

} // namespace

void Describe(TypeBuilder<Vector2>& type) {
    // The constructor's arguments carry no names, so scripts pass them by position.
    type.Field("x", &Vector2::x, Stored | Script)
        .Field("y", &Vector2::y, Stored | Script)
        .Constructor<>()
        .Constructor<float, float>();
    // Called as a separate statement because the helper returns nothing that the chain could go on
    // from.
    DescribeVectorOperators(type);
    // These exist on top of the shared set. The directions are getters without a setter, so
    // scripts can read but not assign them.
    type.Method("Angle", &Vector2::Angle, Script)
        .Method("SignedAngle", &Vector2::SignedAngle, Script)
        .Method("Reflect", &Vector2::Reflect, Script)
        .Method("ClampMagnitude", &Vector2::ClampMagnitude, Script)
        .Property(
            "up", +[] { return Vector2::up; }, Script)
        .Property(
            "down", +[] { return Vector2::down; }, Script)
        .Property(
            "left", +[] { return Vector2::left; }, Script)
        .Property(
            "right", +[] { return Vector2::right; }, Script);
}

// Only fields and constructors: scripts get no arithmetic, comparison or text form from this
// description. `DescribeVectorOperators` would not suit it as it stands, since its scaling
// operators take a float.
void Describe(TypeBuilder<Vector2Int>& type) {
    type.Field("x", &Vector2Int::x, Stored | Script)
        .Field("y", &Vector2Int::y, Stored | Script)
        .Constructor<>()
        .Constructor<int32_t, int32_t>();
}

void Describe(TypeBuilder<Vector3>& type) {
    // The form with two numbers leaves `z` to the C++ constructor.
    type.Field("x", &Vector3::x, Stored | Script)
        .Field("y", &Vector3::y, Stored | Script)
        .Field("z", &Vector3::z, Stored | Script)
        .Constructor<>()
        .Constructor<float, float>()
        .Constructor<float, float, float>();
    DescribeVectorOperators(type);
    // `Scale` is cast to name the form that takes two vectors and returns a third. The bare name
    // would be ambiguous if the class has another `Scale`, such as one that changes a vector in
    // place.
    type.Method("Cross", &Vector3::Cross, Script)
        .Method("Slerp", &Vector3::Slerp, Script)
        .Method("Scale", static_cast<Vector3 (*)(Vector3, Vector3)>(&Vector3::Scale), Script)
        .Method("SmoothDamp", &Vector3::SmoothDamp, Script)
        .Property(
            "up", +[] { return Vector3::up; }, Script)
        .Property(
            "down", +[] { return Vector3::down; }, Script)
        .Property(
            "left", +[] { return Vector3::left; }, Script)
        .Property(
            "right", +[] { return Vector3::right; }, Script)
        .Property(
            "forward", +[] { return Vector3::forward; }, Script)
        .Property(
            "back", +[] { return Vector3::back; }, Script);
}

void Describe(TypeBuilder<Vector4>& type) {
    type.Field("x", &Vector4::x, Stored | Script)
        .Field("y", &Vector4::y, Stored | Script)
        .Field("z", &Vector4::z, Stored | Script)
        .Field("w", &Vector4::w, Stored | Script)
        .Constructor<>()
        .Constructor<float, float, float, float>();
    // The shared set is all that this type offers besides its fields and constructors; it has no
    // named directions.
    DescribeVectorOperators(type);
}

// `__mul` has two meanings, told apart by the right operand: a rotation combines with another
// rotation, or turns a vector. The rotation must stand on the left, as there is no form with the
// vector first. `Euler` is listed twice, for three angles or one vector, and each cast picks its
// overload. The default behind `LookRotation` fills its last parameter, so a script that gives
// only a forward direction gets `Vector3::up` as the upward one.
void Describe(TypeBuilder<Quaternion>& type) {
    type.Field("x", &Quaternion::x, Stored | Script)
        .Field("y", &Quaternion::y, Stored | Script)
        .Field("z", &Quaternion::z, Stored | Script)
        .Field("w", &Quaternion::w, Stored | Script)
        .Constructor<>()
        .Constructor<float, float, float, float>()
        .Method(
            "__mul", +[](Quaternion a, Quaternion b) { return a * b; }, Script)
        .Method(
            "__mul", +[](Quaternion a, Vector3 v) { return a * v; }, Script)
        .Method(
            "__eq", +[](Quaternion a, Quaternion b) { return a == b; }, Script)
        .Method(
            "__tostring", +[](Quaternion a) { return a.ToString(); }, Script)
        .Property(
            "identity", +[] { return Quaternion::identity; }, Script)
        .Property(
            "eulerAngles", +[](const Quaternion* q) { return q->eulerAngles(); }, Script)
        .Property(
            "normalized", +[](const Quaternion* q) { return q->normalized(); }, Script)
        .Method("Euler", static_cast<Quaternion (*)(float, float, float)>(&Quaternion::Euler),
                Script)
        .Method("Euler", static_cast<Quaternion (*)(Vector3)>(&Quaternion::Euler), Script)
        .Method("AngleAxis", &Quaternion::AngleAxis, Script)
        .Method("LookRotation", &Quaternion::LookRotation, Script)
        .Defaults(Vector3::up)
        .Method("FromToRotation", &Quaternion::FromToRotation, Script)
        .Method("Inverse", &Quaternion::Inverse, Script)
        .Method("Dot", &Quaternion::Dot, Script)
        .Method("Angle", &Quaternion::Angle, Script)
        .Method("Lerp", &Quaternion::Lerp, Script)
        .Method("Slerp", &Quaternion::Slerp, Script)
        .Method("RotateTowards", &Quaternion::RotateTowards, Script);
}

// Channels are whole bytes from 0 to 255, unlike the float channels of `Color`. No operators are
// listed, so blending and scaling in scripts are done with `Color`.
void Describe(TypeBuilder<Color32>& type) {
    type.Field("r", &Color32::r, Stored | Script)
        .Field("g", &Color32::g, Stored | Script)
        .Field("b", &Color32::b, Stored | Script)
        .Field("a", &Color32::a, Stored | Script)
        .Constructor<>()
        .Constructor<uint8_t, uint8_t, uint8_t, uint8_t>();
}

// A colour can be multiplied by another colour or by a number on either side, but there is no
// division: a script halves one with `c * 0.5`. The constructor with three numbers leaves alpha to
// the C++ class. `linear` and `gamma` read through a const pointer and return a new colour, so the
// one they are asked of stays as it is.
void Describe(TypeBuilder<Color>& type) {
    type.Field("r", &Color::r, Stored | Script)
        .Field("g", &Color::g, Stored | Script)
        .Field("b", &Color::b, Stored | Script)
        .Field("a", &Color::a, Stored | Script)
        .Constructor<>()
        .Constructor<float, float, float>()
        .Constructor<float, float, float, float>()
        .Method(
            "__add", +[](Color a, Color b) { return a + b; }, Script)
        .Method(
            "__sub", +[](Color a, Color b) { return a - b; }, Script)
        .Method(
            "__mul", +[](Color a, Color b) { return a * b; }, Script)
        .Method(
            "__mul", +[](Color a, float d) { return a * d; }, Script)
        .Method(
            "__mul", +[](float d, Color a) { return a * d; }, Script)
        .Method(
            "__eq", +[](Color a, Color b) { return a == b; }, Script)
        .Method(
            "__tostring", +[](Color a) { return a.ToString(); }, Script)
        .Method("Lerp", &Color::Lerp, Script)
        .Property(
            "linear", +[](const Color* c) { return c->linear(); }, Script)
        .Property(
            "gamma", +[](const Color* c) { return c->gamma(); }, Script)
        .Property(
            "white", +[] { return Color::white; }, Script)
        .Property(
            "black", +[] { return Color::black; }, Script)
        .Property(
            "clear", +[] { return Color::clear; }, Script);
}

// Equality is the only operation offered; scripts work out anything else from the four fields.
void Describe(TypeBuilder<Rect>& type) {
    type.Field("x", &Rect::x, Stored | Script)
        .Field("y", &Rect::y, Stored | Script)
        .Field("width", &Rect::width, Stored | Script)
        .Field("height", &Rect::height, Stored | Script)
        .Constructor<>()
        .Constructor<float, float, float, float>()
        .Method(
            "__eq", +[](Rect a, Rect b) { return a == b; }, Script);
}

// The first digit in a name is the row and the second the column, so the row changes fastest in
// this list. The place of an element is row + 4 * column: `m01` is at 0 + 4 = 4 and `m23` at 2 +
// 12 = 14, counted from zero. The order of the fields is therefore part of the stored form, and
// swapping two lines would load existing matrices with those numbers exchanged. `inverse` and
// `transpose` return new matrices.
void Describe(TypeBuilder<Matrix4x4>& type) {
    // Column by column, as the matrix keeps them: stored as an array of 16 numbers.
    type.Field("m00", &Matrix4x4::m00, Stored | Script)
        .Field("m10", &Matrix4x4::m10, Stored | Script)
        .Field("m20", &Matrix4x4::m20, Stored | Script)
        .Field("m30", &Matrix4x4::m30, Stored | Script)
        .Field("m01", &Matrix4x4::m01, Stored | Script)
        .Field("m11", &Matrix4x4::m11, Stored | Script)
        .Field("m21", &Matrix4x4::m21, Stored | Script)
        .Field("m31", &Matrix4x4::m31, Stored | Script)
        .Field("m02", &Matrix4x4::m02, Stored | Script)
        .Field("m12", &Matrix4x4::m12, Stored | Script)
        .Field("m22", &Matrix4x4::m22, Stored | Script)
        .Field("m32", &Matrix4x4::m32, Stored | Script)
        .Field("m03", &Matrix4x4::m03, Stored | Script)
        .Field("m13", &Matrix4x4::m13, Stored | Script)
        .Field("m23", &Matrix4x4::m23, Stored | Script)
        .Field("m33", &Matrix4x4::m33, Stored | Script)
        .Constructor<>()
        .Method(
            "__mul", +[](const Matrix4x4& a, const Matrix4x4& b) { return a * b; }, Script)
        .Property(
            "inverse", +[](const Matrix4x4* m) { return m->inverse(); }, Script)
        .Property(
            "transpose", +[](const Matrix4x4* m) { return m->transpose(); }, Script)
        .Property(
            "identity", +[] { return Matrix4x4::identity; }, Script)
        .Method("TRS", &Matrix4x4::TRS, Script)
        .Method("MultiplyPoint", &Matrix4x4::MultiplyPoint, Script)
        .Method("MultiplyPoint3x4", &Matrix4x4::MultiplyPoint3x4, Script)
        .Method("MultiplyVector", &Matrix4x4::MultiplyVector, Script);
}

// Ties each enumerator to the text it is known by. The text is written out separately, so renaming
// the C++ enumerator does not change it.
void Describe(TypeBuilder<GradientMode>& type) {
    type.Value("Blend", GradientMode::Blend).Value("Fixed", GradientMode::Fixed);
}

// One colour stop. Colour and alpha have separate key types, so a gradient can change its alpha at
// times where its colour has no key.
void Describe(TypeBuilder<GradientColorKey>& type) {
    type.Field("color", &GradientColorKey::color, Stored | Script)
        .Field("time", &GradientColorKey::time, Stored | Script)
        .Constructor<>()
        .Constructor<Color, float>();
}

void Describe(TypeBuilder<GradientAlphaKey>& type) {
    type.Field("alpha", &GradientAlphaKey::alpha, Stored | Script)
        .Field("time", &GradientAlphaKey::time, Stored | Script)
        .Constructor<>()
        .Constructor<float, float>();
}

// The key lists are properties and not fields because `SetKeys` takes both lists together. Each
// setter passes the new list along with a copy of the other one, so the two can be set in either
// order: setting the colours keeps the alpha keys, and setting the alpha keys afterwards keeps the
// new colours.
void Describe(TypeBuilder<Gradient>& type) {
    // Each key list is set on its own; the other is copied first, since it lives in the gradient.
    type.Field("mode", &Gradient::mode, Stored | Script)
        .Property(
            "colorKeys", +[](const Gradient* gradient) { return gradient->colorKeys(); },
            +[](Gradient* gradient, std::span<const GradientColorKey> keys) {
                // A real copy and not a view: `SetKeys` replaces the storage that `alphaKeys`
                // refers to while it would still be reading from it.
                std::vector<GradientAlphaKey> alpha(gradient->alphaKeys().begin(),
                                                    gradient->alphaKeys().end());
                gradient->SetKeys(keys, alpha);
            },
            Stored | Script)
        .Property(
            "alphaKeys", +[](const Gradient* gradient) { return gradient->alphaKeys(); },
            +[](Gradient* gradient, std::span<const GradientAlphaKey> keys) {
                // The same precaution with the roles exchanged: here the colours have to outlive
                // the call.
                std::vector<GradientColorKey> colors(gradient->colorKeys().begin(),
                                                     gradient->colorKeys().end());
                gradient->SetKeys(colors, keys);
            },
            Stored | Script)
        .Constructor<>()
        .Method("Evaluate", &Gradient::Evaluate, Script);
}

// `origin` is written directly, but `direction` goes through `SetDirection`, also when it is read
// from stored data, so whatever the class does to a new direction is not bypassed.
void Describe(TypeBuilder<Ray>& type) {
    type.Field("origin", &Ray::origin, Stored | Script)
        .Property(
            "direction", +[](const Ray* ray) { return ray->direction(); },
            +[](Ray* ray, Vector3 direction) { ray->SetDirection(direction); }, Stored | Script)
        .Constructor<>()
        .Constructor<Vector3, Vector3>()
        .Method("GetPoint", &Ray::GetPoint, Script)
        .Method(
            "__tostring", +[](const Ray& ray) { return ray.ToString(); }, Script);
}

// Only `center` and `extents` are stored. `size`, `min` and `max` are other views of the same box,
// so they are for scripts only; storing them too would keep the same facts twice and let them
// disagree. Their setters go through the class, which updates the two real fields. The queries
// marked `Extension` are free functions that take the box as their first parameter.
void Describe(TypeBuilder<Bounds>& type) {
    type.Field("center", &Bounds::center, Stored | Script)
        .Field("extents", &Bounds::extents, Stored | Script)
        .Property(
            "size", +[](const Bounds* b) { return b->size(); },
            +[](Bounds* b, Vector3 size) { b->SetSize(size); }, Script)
        .Property(
            "min", +[](const Bounds* b) { return b->min(); },
            +[](Bounds* b, Vector3 corner) { b->SetMin(corner); }, Script)
        .Property(
            "max", +[](const Bounds* b) { return b->max(); },
            +[](Bounds* b, Vector3 corner) { b->SetMax(corner); }, Script)
        .Constructor<>()
        .Constructor<Vector3, Vector3>()
        .Method(
            "Contains", +[](const Bounds& b, Vector3 point) { return b.Contains(point); },
            Script | Extension)
        .Method(
            "Intersects", +[](const Bounds& a, const Bounds& b) { return a.Intersects(b); },
            Script | Extension)
        .Method(
            "ClosestPoint", +[](const Bounds& b, Vector3 point) { return b.ClosestPoint(point); },
            Script | Extension)
        .Method(
            "SqrDistance", +[](const Bounds& b, Vector3 point) { return b.SqrDistance(point); },
            Script | Extension)
        .Method(
            "__eq", +[](const Bounds& a, const Bounds& b) { return a == b; }, Script)
        .Method(
            "__tostring", +[](const Bounds& b) { return b.ToString(); }, Script);
}

void Describe(TypeBuilder<LogType>& type) {
    type.Value("Error", LogType::Error)
        .Value("Assert", LogType::Assert)
        .Value("Warning", LogType::Warning)
        .Value("Log", LogType::Log)
        .Value("Exception", LogType::Exception);
}

void Describe(TypeBuilder<WrapMode>& type) {
    type.Value("Default", WrapMode::Default)
        .Value("Once", WrapMode::Once)
        .Value("Clamp", WrapMode::Clamp)
        .Value("Loop", WrapMode::Loop)
        .Value("PingPong", WrapMode::PingPong)
        .Value("ClampForever", WrapMode::ClampForever);
}

// Says which of a key's two weights are in use; `Keyframe` holds one of these beside `inWeight`
// and `outWeight`.
void Describe(TypeBuilder<WeightedMode>& type) {
    type.Value("None", WeightedMode::None)
        .Value("In", WeightedMode::In)
        .Value("Out", WeightedMode::Out)
        .Value("Both", WeightedMode::Both);
}

// The constructors take two or four numbers and none takes a weight, so a script that wants
// weights sets `inWeight`, `outWeight` and `weightedMode` on the key afterwards.
void Describe(TypeBuilder<Keyframe>& type) {
    type.Field("time", &Keyframe::time, Stored | Script)
        .Field("value", &Keyframe::value, Stored | Script)
        .Field("inTangent", &Keyframe::inTangent, Stored | Script)
        .Field("outTangent", &Keyframe::outTangent, Stored | Script)
        .Field("inWeight", &Keyframe::inWeight, Stored | Script)
        .Field("outWeight", &Keyframe::outWeight, Stored | Script)
        .Field("weightedMode", &Keyframe::weightedMode, Stored | Script)
        .Constructor<>()
        .Constructor<float, float>()
        .Constructor<float, float, float, float>();
}

// The keys are read and replaced as a whole list. Changing a key in a list that a script has read
// may not reach the curve, so edits go through `MoveKey` or by assigning `keys` again. `length`
// follows from the keys, so it has no setter and is not stored. `AddKey` takes a time and a value
// or a complete key, and the casts choose between the two.
void Describe(TypeBuilder<AnimationCurve>& type) {
    using C = AnimationCurve;
    type.Field("preWrapMode", &C::preWrapMode, Stored | Script)
        .Field("postWrapMode", &C::postWrapMode, Stored | Script)
        .Property("keys", &C::keys, &C::SetKeys, Stored | Script)
        .Property("length", &C::length, Script)
        .Constructor<>()
        .Method("Evaluate", &C::Evaluate, Script)
        .Method("AddKey", static_cast<int (C::*)(float, float)>(&C::AddKey), Script)
        .Method("AddKey", static_cast<int (C::*)(const Keyframe&)>(&C::AddKey), Script)
        .Method("MoveKey", &C::MoveKey, Script)
        .Method("RemoveKey", &C::RemoveKey, Script)
        .Method("SmoothTangents", &C::SmoothTangents, Script)
        .Method("Linear", &C::Linear, Script)
        .Method("Constant", &C::Constant, Script)
        .Method("EaseInOut", &C::EaseInOut, Script);
}

void RegisterCoreTypes() {
    // The function's own address serves as the key for having run. A later call returns here, so
    // the types are not registered again and the resets below are not added twice.
    if (!FirstRegistration(&RegisterCoreTypes)) {
        return;
    }
    auto& registry = Registry::Instance();
    // Types used as members stand before those that hold them: `Vector3` before `Ray` and
    // `Bounds`, `WeightedMode` before `Keyframe`, and `Keyframe` before `AnimationCurve`. Keep to
    // this when adding one.
    registry.Register<Vector2>();
    registry.Register<Vector2Int>();
    registry.Register<Vector3>();
    registry.Register<Vector4>();
    registry.Register<Quaternion>();
    registry.Register<Color>();
    registry.Register<Color32>();
    registry.Register<Rect>();
    registry.Register<Matrix4x4>();
    registry.Register<LogType>();
    registry.Register<WrapMode>();
    registry.Register<WeightedMode>();
    registry.Register<Keyframe>();
    registry.Register<AnimationCurve>();
    registry.Register<GradientMode>();
    registry.Register<GradientColorKey>();
    registry.Register<GradientAlphaKey>();
    registry.Register<Gradient>();
    registry.Register<Ray>();
    registry.Register<Bounds>();
    // Comes after the last `Register`, so that the whole batch is known when it is closed. New
    // types go above this line.
    registry.Finish();
    // Hands over the functions that reset state kept by the classes themselves and not by an
    // object. They are only added here, not called.
    ClassState::AddReset(&SettingsStore::ResetClassState);
    ClassState::AddReset(&Time::ResetClassState);
}

} // namespace Vantor
