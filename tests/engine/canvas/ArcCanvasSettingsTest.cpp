// The curved-canvas settings: the angle that animations drive, and where a bent canvas puts its
// points.

#include <gmock/gmock.h>

#include "engine/canvas/ArcCanvasSettings.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/core/Mathf.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"

namespace Vantor {
namespace {

// Compares by the length of the difference, so one tolerance covers all three axes together.
bool Close(Vector3 a, Vector3 b, float tolerance = 1e-2f) {
    return (a - b).magnitude() <= tolerance;
}

class ArcCanvas : public testing::Test {
protected:
    void SetUp() override {
        RegisterCoreTypes();
        RegisterCanvasTypes();
        m_Object = GameObject::Create("canvas");
        // The pointer is borrowed: the component belongs to the object, which m_Object keeps alive
        // for the whole test.
        m_Settings = m_Object->AddComponent<ArcCanvasSettings>();
    }
    void TearDown() override { Engine::Shutdown(); }

    Ref<GameObject> m_Object;
    ArcCanvasSettings* m_Settings = nullptr;
    // Spans x from -500 to 500, so x = 0 is the centre line that bending leaves in place, and the
    // width of 1000 is the arc's length.
    const Rect m_Rect{-500.0f, -100.0f, 1000.0f, 200.0f};
};

TEST_F(ArcCanvas, TheAnimatedAngleCountsOnlyWhileItsSwitchIsOn) {
    struct Case {
        int angle;
        bool useAnimAngle;
        int animAngle;
        int active;
    };
    // Both angles are limited to a full turn either way: -720 becomes -360 and 400 becomes 360.
    const Case cases[] = {
        {90, false, 30, 90}, {90, true, 30, 30}, {90, true, -720, -360}, {400, false, 0, 360}};
    for (const Case& c : cases) {
        m_Settings->angle = c.angle;
        m_Settings->useAnimAngle = c.useAnimAngle;
        m_Settings->animAngle = c.animAngle;
        EXPECT_EQ(m_Settings->ActiveAngle(), c.active) << c.angle << " " << c.animAngle;
    }
}

TEST_F(ArcCanvas, TheWidthIsLaidAlongTheArc) {
    m_Settings->angle = 180;
    // Arc length divided by the angle in radians: 180 degrees is pi, so the radius is about 318.3.
    float radius = 1000.0f / Mathf::PI;
    EXPECT_NEAR(m_Settings->Radius(1000.0f), radius, 1e-3f);
    // The centre line stays; the edges come a radius towards the viewer, a radius out.
    EXPECT_TRUE(Close(m_Settings->CurvePoint({0, 40, 0}, m_Rect), {0, 40, 0}));
    // Half the width is half the angle, 90 degrees: the sine gives x = radius, and 1 - cosine
    // gives a full radius of depth.
    EXPECT_TRUE(Close(m_Settings->CurvePoint({500, 0, 0}, m_Rect), {radius, 0, -radius}));
    // The point's own z of 5 is kept and added to the depth of the bend.
    EXPECT_TRUE(Close(m_Settings->CurvePoint({-500, 0, 5}, m_Rect), {-radius, 0, 5 - radius}));
    // A graphic turns to lie along the arc where it sits.
    for (float x : {-400.0f, -100.0f, 250.0f, 480.0f}) {
        // The chord between two points half a unit either side of x stands in for the arc's
        // direction there. Even at 480 both samples stay inside the edge at 500.
        Vector3 along = m_Settings->CurvePoint({x + 0.5f, 0, 0}, m_Rect) -
                        m_Settings->CurvePoint({x - 0.5f, 0, 0}, m_Rect);
        Vector3 right = m_Settings->CurveRotation(x, m_Rect) * Vector3::right;
        EXPECT_NEAR(Vector3::Dot(along.normalized(), right), 1.0f, 1e-4f) << x;
    }
    m_Settings->angle = -180; // The other way: the edges go back.
    EXPECT_TRUE(Close(m_Settings->CurvePoint({500, 0, 0}, m_Rect), {radius, 0, radius}));
    // A zero angle has no finite radius, so it must be handled as flat: points and rotations pass
    // through unchanged.
    m_Settings->angle = 0;
    EXPECT_TRUE(Close(m_Settings->CurvePoint({500, 7, 3}, m_Rect), {500, 7, 3}));
    EXPECT_EQ(m_Settings->CurveRotation(500, m_Rect), Quaternion::identity);
    EXPECT_EQ(m_Settings->Radius(0.0f), 0.0f);
}

TEST_F(ArcCanvas, SettingsLoadFromContentAndScriptsAnimateThem) {
    Ref<Object> loaded = ObjectJson::Load(R"({"$type": "GameObject", "name": "Curved",
        "components": [{"$type": "ArcCanvasSettings", "angle": 60, "useAnimAngle": true,
                        "animAngle": 12}]})",
                                          "curved.json");
    // The cast gives null if the root is another kind of object, and the assertion then stops the
    // test before it is used.
    auto* curved = dynamic_cast<GameObject*>(loaded.Get());
    ASSERT_TRUE(curved);
    auto* settings = curved->GetComponent<ArcCanvasSettings>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->ActiveAngle(), 12);

    LuaState lua;
    lua.Create();
    // The script gets a reference to the fixture's own component, so its writes change the same
    // object that C++ holds.
    lua.SetGlobal("settings", Ref<ArcCanvasSettings>(m_Settings));
    auto results = lua.Run(R"lua(
        settings.useAnimAngle = true
        settings.animAngle = 45
        return settings.ActiveAngle, settings:Radius(1000)
    )lua",
                           "animate");
    EXPECT_EQ(ScriptCast<int>(results.at(0)), 45);
    // 45 degrees is pi / 4, so a width of 1000 gives a radius of about 1273.2.
    EXPECT_NEAR(ScriptCast<float>(results.at(1)), 1000.0f / (Mathf::PI / 4.0f), 1e-2f);
    lua.Close();
}

} // namespace
} // namespace Vantor
