/*
 * Checks how a TrailRenderer gathers points behind a moving object and lets them go with age. Run
 * moves the object and steps a frame, adding a point each time, so trail time times 60 gives the
 * expected count.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

class Trails : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterParticleTypes();
        m_Mover = GameObject::Create("Mover");
        m_Trail = m_Mover->AddComponent<TrailRenderer>();
        // With no least distance, each step leaves a point.
        m_Trail->minVertexDistance = 0.0f;
    }
    /// Moves one unit along x a frame.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++m_Step;
            m_Mover->transform()->SetPosition(Vector3(static_cast<float>(m_Step), 0, 0));
            Frame();
        }
    }

    Ref<GameObject> m_Mover;
    TrailRenderer* m_Trail = nullptr;
    // Never reset, so a later Run goes on from the last position.
    int m_Step = 0;
};

TEST_F(Trails, AMovingTrailKeepsItsTimeOfPoints) {
    m_Trail->time = 0.5f;
    Run(120);
    EXPECT_NEAR(m_Trail->positionCount(), 30, 1); // Half a second at 60 frames a second.
    // The newest point is the last one; 120 steps of one unit end at x = 120.
    EXPECT_EQ(m_Trail->GetPosition(m_Trail->positionCount() - 1), Vector3(120, 0, 0));
    EXPECT_THROW(m_Trail->GetPosition(m_Trail->positionCount()), IndexError);
    m_Trail->Clear();
    EXPECT_EQ(m_Trail->positionCount(), 0);
    EXPECT_EQ(m_Trail->MeshForDraw(nullptr), nullptr);
}

TEST_F(Trails, TheLargestTimeKeepsEveryPointAndNothingIsNotANumber) {
    for (float time : {std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()}) {
        // Drops the points of the pass before, so both passes count exactly 100.
        m_Trail->Clear();
        m_Trail->time = time;
        Run(100);
        ASSERT_EQ(m_Trail->positionCount(), 100);
        Mesh* mesh = m_Trail->MeshForDraw(nullptr);
        ASSERT_NE(mesh, nullptr);
        for (const Vector3& v : mesh->vertices()) {
            EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        }
        Bounds bounds = m_Trail->bounds();
        EXPECT_TRUE(std::isfinite(bounds.extents.x));
    }
    m_Trail->time = 0.0f;
    EXPECT_EQ(m_Trail->MeshForDraw(nullptr), nullptr);
    m_Trail->time = -1.0f;
    EXPECT_EQ(m_Trail->MeshForDraw(nullptr), nullptr);
}

TEST_F(Trails, ATrailThatStopsEmittingFadesOut) {
    m_Trail->time = 0.25f;
    Run(30);
    m_Trail->emitting = false;
    Run(10);
    // A quarter second holds about 15 points, and ten frames without new ones leave about five.
    EXPECT_LT(m_Trail->positionCount(), 16);
    Run(20);
    EXPECT_EQ(m_Trail->positionCount(), 0);
}

} // namespace
} // namespace Vantor
