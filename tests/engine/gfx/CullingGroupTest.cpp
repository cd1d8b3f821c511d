#include <gmock/gmock.h>

#include "engine/core/Quaternion.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/CullingGroup.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

/// A camera at the origin looking along +z into a small texture, and a group of three spheres:
/// ahead, behind, and ahead but far off to the side.
class Culling : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        m_Object = GameObject::Create("Camera");
        m_Camera = m_Object->AddComponent<Camera>();
        m_Target = MakeRef<RenderTexture>(32, 32, 16);
        m_Camera->SetTargetTexture(m_Target.Get());
        m_Group = MakeRef<CullingGroup>();
        m_Group->targetCamera = m_Camera;
        const BoundingSphere spheres[] = {{{0.0f, 0.0f, 10.0f}, 1.0f},
                                          {{0.0f, 0.0f, -10.0f}, 1.0f},
                                          {{40.0f, 0.0f, 10.0f}, 1.0f}};
        m_Group->SetBoundingSpheres(spheres);
    }
    void TearDown() override {
        m_Group = nullptr;
        m_Object = nullptr;
        DrawingTest::TearDown();
    }
    std::vector<bool> Visible() const {
        return {m_Group->IsVisible(0), m_Group->IsVisible(1), m_Group->IsVisible(2)};
    }

    Ref<GameObject> m_Object;
    Camera* m_Camera = nullptr;
    Ref<RenderTexture> m_Target;
    Ref<CullingGroup> m_Group;
};

using testing::ElementsAre;

TEST_F(Culling, TheTargetCamerasCullAnswersUntilItsNext) {
    VANTOR_NEED_DRAWING();
    EXPECT_THAT(Visible(), ElementsAre(false, false, false)) << "nothing before the first cull";
    Frame();
    EXPECT_THAT(Visible(), ElementsAre(true, false, false));
    EXPECT_EQ(m_Group->cullCount(), 1);

    // The answers stay those of the last cull until the camera culls again.
    m_Object->transform()->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    EXPECT_THAT(Visible(), ElementsAre(true, false, false));
    Frame();
    EXPECT_THAT(Visible(), ElementsAre(false, true, false));

    // A sphere that reaches into the frustum counts; the count limits what is tested.
    m_Object->transform()->SetRotation(Quaternion::identity);
    const BoundingSphere reaching[] = {
        {{0.0f, 0.0f, 10.0f}, 1.0f}, {{0.0f, 0.0f, -10.0f}, 1.0f}, {{40.0f, 0.0f, 10.0f}, 40.0f}};
    m_Group->SetBoundingSpheres(reaching);
    m_Group->SetBoundingSphereCount(2);
    Frame();
    EXPECT_THAT(Visible(), ElementsAre(true, false, false));
    m_Group->SetBoundingSphereCount(3);
    Frame();
    EXPECT_THAT(Visible(), ElementsAre(true, false, true));
    EXPECT_FALSE(m_Group->IsVisible(3));
    EXPECT_FALSE(m_Group->IsVisible(-1));

    m_Group->Dispose();
    Frame();
    EXPECT_THAT(Visible(), ElementsAre(false, false, false));
    EXPECT_EQ(m_Group->cullCount(), 4);
}

TEST_F(Culling, AnOverriddenViewIsTheFrustumTested) {
    VANTOR_NEED_DRAWING();
    // Looking back along -z through the view alone; the transform still faces +z.
    Matrix4x4 turned =
        Matrix4x4::TRS(Vector3::zero, Quaternion::Euler(0.0f, 180.0f, 0.0f), Vector3::one)
            .inverse();
    m_Camera->SetWorldToCameraMatrix(m_Camera->worldToCameraMatrix() * turned);
    Frame();
    EXPECT_THAT(Visible(), ElementsAre(false, true, false));

    // Retargeted, the group takes the other camera's answers.
    auto other = GameObject::Create("Other");
    auto* second = other->AddComponent<Camera>();
    second->SetTargetTexture(m_Target.Get());
    m_Group->targetCamera = second;
    Frame();
    EXPECT_THAT(Visible(), ElementsAre(true, false, false));
}

} // namespace
} // namespace Vantor
