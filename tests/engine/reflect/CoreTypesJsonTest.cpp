/*
 * Checks that the engine's built-in value types survive a trip through JSON, judged by evaluating
 * them afterwards as well as by comparing them.
 */
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/Json.h"

namespace Vantor {
namespace {

TEST(CoreTypesJson, CurvesAndGradientsRoundTrip) {
    RegisterCoreTypes();
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 10);
    curve.postWrapMode = WrapMode::PingPong;
    AnimationCurve read = Json::FromJson<AnimationCurve>(Json::ToJson(curve), "curve.json");
    EXPECT_EQ(read, curve);
    // The curve rises from 0 to 10 over 2 seconds. Ping-pong folds time 3 back to 1, which gives
    // 5; had the wrap mode been lost, this would fail.
    EXPECT_FLOAT_EQ(read.Evaluate(3), 5);

    Gradient gradient;
    GradientColorKey colors[] = {{Color(1, 0, 0, 1), 0}, {Color(0, 0, 1, 1), 1}};
    GradientAlphaKey alphas[] = {{1, 0}, {0, 1}};
    gradient.SetKeys(colors, alphas);
    Gradient again = Json::FromJson<Gradient>(Json::ToJson(gradient), "gradient.json");
    EXPECT_NEAR(again.Evaluate(0.5f).a, 0.5f, 1e-5f);
    EXPECT_NEAR(again.Evaluate(0.5f).r, 0.5f, 1e-5f);
}

TEST(CoreTypesJson, VectorsReadFromArraysOrFields) {
    RegisterCoreTypes();
    EXPECT_EQ(Json::FromJson<Vector3>("[1, 2, 3]"), Vector3(1, 2, 3));
    // Fields left out keep their default of zero.
    EXPECT_EQ(Json::FromJson<Vector3>(R"({"y": 5})"), Vector3(0, 5, 0));
    EXPECT_THROW(Json::FromJson<Vector3>(R"({"y": "five"})", "v.json"), ParseError);
}

} // namespace
} // namespace Vantor
