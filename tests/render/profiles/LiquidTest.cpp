/*
 * Tests how QKLiquidImitate turns the movement of a glass into a swinging pendulum and into the
 * parameters of a liquid material. The fixture builds a cube as the glass, with an ice object
 * beside it, and the tests move the glass, step frames and read back the bob, the strength, the
 * ice position and the material properties. The frame counts are chosen around the stay time of 4
 * seconds, after which the sloshing must have ended.
 */
#include <cmath>

#include "ProfilesFixture.h"
#include "engine/core/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Primitives.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "render/profiles/QKLiquidImitate.h"

namespace Vantor {
namespace {

class Liquid : public ProfilesTest {
protected:
    /// A glass at (1, 0, 2) with one liquid material; the component is added last, so that its
    /// set-up sees the fields.
    QKLiquidImitate* Glass(float stayTime = 4.0f) {
        m_Glass = Primitives::CreatePrimitive(PrimitiveType::Cube);
        m_Glass->transform()->SetPosition({1.0f, 0.0f, 2.0f});
        // Inactive while the component is added and filled, so that the enable step runs at the
        // last SetActive(true) and finds the stay time, material and ice in place.
        m_Glass->SetActive(false);
        auto* liquid = m_Glass->AddComponent<QKLiquidImitate>();
        liquid->PendulumPhysicsData.StayTime = stayTime;
        liquid->LiquidMaterialList = {m_Material};
        m_Ice = GameObject::Create("ice");
        m_Ice->transform()->SetPosition({1.2f, 0.0f, 2.0f});
        liquid->SuspendedData.SuspendedObject = m_Ice.Get();
        m_Glass->SetActive(true);
        return liquid;
    }
    Vector4 Property(const char* name) const {
        return m_Material->GetVector(Shader::PropertyToID(name));
    }
    float Float(const char* name) const { return m_Material->GetFloat(Shader::PropertyToID(name)); }

    // The tests read this very instance, so the component has to write to the listed material
    // itself; writes to a copy would go unseen.
    Ref<Material> m_Material = MakeRef<Material>();
    Ref<GameObject> m_Glass;
    Ref<GameObject> m_Ice;
};

TEST_F(Liquid, AtRestTheBobHangsAndNothingShakes) {
    QKLiquidImitate* liquid = Glass();
    // Read before any frame has run, so the value can come only from enabling.
    EXPECT_FLOAT_EQ(Float("_LiquidLevelScale"), 100.0f) << "static values when enabled";
    EXPECT_TRUE(liquid->SuspendedObjectMaterialList.empty()) << "no mask, no suspended materials";
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_NEAR(liquid->bobPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(liquid->bobPosition().y, -4.0f, 1e-4f);
    EXPECT_EQ(liquid->pendulumStrength(), 0.0f);
    EXPECT_EQ(Float("_controlLiquidShake"), 0.0f);
    EXPECT_TRUE(Close(Property("_ObjectWorldPos"), {1.0f, 0.0f, 2.0f, 0.0f}));
    // A unit cube at (1, 0, 2) reaches half a unit further on each axis, which gives (1.5, 0.5,
    // 2.5). The bounds are in world space, whatever the property name suggests.
    EXPECT_TRUE(Close(Property("_LocalBoundsMax"), {1.5f, 0.5f, 2.5f, 0.0f}));
    EXPECT_TRUE(Close(Property("_ObjectOrientation"), {0.0f, 1.0f, 0.0f, 0.0f}));
}

TEST_F(Liquid, AMoveSloshesAndSettlesAfterTheStayTime) {
    QKLiquidImitate* liquid = Glass();
    Frame();
    // Taken after a frame at rest, so that the later comparison shows the effect of the move and
    // not that of the component's first placement.
    Vector3 iceAtRest = m_Ice->transform()->position();
    m_Glass->transform()->SetPosition({1.5f, 0.0f, 2.0f});
    Frame();
    float struck = liquid->pendulumStrength();
    EXPECT_GT(struck, 0.0f);
    EXPECT_GT(Float("_controlLiquidShake"), 0.0f);
    // Moving also spins the pivot's second offset about the world's up axis.
    Vector4 dir = Property("_LiquidAccelerationDir");
    EXPECT_NEAR(dir.x * dir.x + dir.z * dir.z, 1.0f, 1e-4f);
    EXPECT_NEAR(dir.y, 0.0f, 1e-6f);
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_LT(liquid->pendulumStrength(), struck) << "decays with the remaining stay";
    EXPECT_GT(liquid->pendulumStrength(), 0.0f);
    EXPECT_NE(m_Ice->transform()->position(), iceAtRest) << "the ice follows the glass";
    // With the 60 frames above, this makes 260 after the move, enough to outlast the stay of 4
    // seconds. The strength must then be exactly 0, while the foam still needs some of the next
    // 100 frames.
    for (int i = 0; i < 200; ++i) {
        Frame();
    }
    EXPECT_EQ(liquid->pendulumStrength(), 0.0f) << "settled after the stay time";
    EXPECT_GT(Float("_controlLiquidLevelFadeOut"), 0.0f) << "the foam fades for longer";
    for (int i = 0; i < 100; ++i) {
        Frame();
    }
    EXPECT_FLOAT_EQ(Float("_controlLiquidLevelFadeOut"), 0.0f);
}

TEST_F(Liquid, AZeroStayTimeGivesNoNaN) {
    // With a stay time of 0, a ratio of remaining to total stay would be 0/0. NaN fails ordinary
    // comparisons and would spread to the ice and the material, hence the explicit check of each
    // in every frame.
    QKLiquidImitate* liquid = Glass(0.0f);
    Frame();
    m_Glass->transform()->SetPosition({3.0f, 0.0f, 2.0f});
    for (int i = 0; i < 5; ++i) {
        Frame();
        Vector3 ice = m_Ice->transform()->position();
        ASSERT_FALSE(std::isnan(liquid->pendulumStrength()));
        ASSERT_FALSE(std::isnan(ice.x) || std::isnan(ice.y) || std::isnan(ice.z));
        ASSERT_FALSE(std::isnan(Float("_controlLiquidShake")));
    }
}

TEST_F(Liquid, WithoutAccelerationOnlyTheFramesGeometryIsWritten) {
    QKLiquidImitate* liquid = Glass();
    liquid->LiquidDebugData.EnableAcceleration = false;
    // The 7 is a marker, set after Glass() has enabled the component. It survives both frames only
    // if nothing writes the shake while acceleration is off, whereas the object position must
    // still follow the move to x = 2.
    m_Material->SetFloat(Shader::PropertyToID("_controlLiquidShake"), 7.0f);
    Frame();
    m_Glass->transform()->SetPosition({2.0f, 0.0f, 2.0f});
    Frame();
    EXPECT_FLOAT_EQ(Float("_controlLiquidShake"), 7.0f);
    EXPECT_TRUE(Close(Property("_ObjectWorldPos"), {2.0f, 0.0f, 2.0f, 0.0f}));
    EXPECT_TRUE(Close(Property("_BottleAcceleration"), {}));
}

} // namespace
} // namespace Vantor
