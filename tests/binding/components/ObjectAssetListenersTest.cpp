/*
 * Checks components that follow a game object or an asset on bound data: they place themselves at
 * a point on it, take it as a child, or pass its camera, transform or texture on. Character()
 * builds the body that the two following tests share. Fields are set before the value arrives,
 * since a component acts on a value when it gets it. For a value it cannot use, each component has
 * its own answer, which is either to clear its target or to leave it alone.
 */
#include "binding/components/ObjectAssetListeners.h"

#include "character/SkeletonBind.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "tests/binding/components/ComponentFixture.h"

namespace Vantor::BindingTests {
namespace {

using testing::ElementsAre;

/// A character at (0, 0, 5) with a "hand" child at (1, 0, 0), and a bind helper that knows the
/// hand as "grip" when `withHelper` is set.
GameObject* Character(ComponentTest& test, bool withHelper) {
    GameObject* body = test.Object("body");
    body->transform()->SetPosition(Vector3(0, 0, 5));
    GameObject* hand = test.Object("hand", body);
    hand->transform()->SetLocalPosition(Vector3(1, 0, 0));
    // A decoy with the same name as the helper's bind. It sits three units up, so a follower at
    // (0, 3, 5) would show that the child path was tried before the helper.
    GameObject* grip = test.Object("grip", body);
    grip->transform()->SetLocalPosition(Vector3(0, 3, 0));
    if (withHelper) {
        auto* helper = body->AddComponent<SkeletonBindHelper>();
        // The two lists go together by position: name 0 belongs to transform 0.
        helper->bindNames = {"grip"};
        helper->binds = {hand->transform()};
    }
    return body;
}

TEST_F(ComponentTest, FollowsABindPointOnlyThroughABindHelper) {
    struct Case {
        bool withHelper;
        const char* bindPoint;
        Vector3 expected;
    };
    // The hand is at (0, 0, 5) + (1, 0, 0) = (1, 0, 5). The second row ends at the body although a
    // child named "grip" exists, because child paths are tried only when there is a helper. The
    // last row is found neither way and falls back to the body.
    const Case cases[] = {
        {true, "grip", Vector3(1, 0, 5)},  // The helper's bind, not the child named "grip".
        {false, "grip", Vector3(0, 0, 5)}, // Without a helper the object itself.
        {true, "hand", Vector3(1, 0, 5)},  // Unknown to the helper: the child path.
        {true, "nowhere", Vector3(0, 0, 5)},
    };
    for (const Case& c : cases) {
        GameObject* body = Character(*this, c.withHelper);
        auto* follower = Spawn<BindGameObjectToTransform>();
        follower->bindPoint = c.bindPoint;
        follower->Bind(data);
        data->SetGameObject("k", body);
        EXPECT_EQ(follower->transform()->position(), c.expected) << c.bindPoint;
        data->ClearValue();
    }
}

TEST_F(ComponentTest, FollowsEveryFrameOrOncePerValueWithAnOffset) {
    GameObject* body = Character(*this, true);
    body->transform()->SetLocalScale(Vector3(2, 2, 2));
    auto* follower = Spawn<BindGameObjectToTransform>();
    follower->bindPoint = "grip";
    follower->offsetUseSource = true;
    follower->offset = Vector3(0, 1, 0);
    follower->type = BindTransformType::Pos;
    auto* once = Spawn<BindGameObjectToTransform>();
    // This follower has no bind point, so it goes to the body's own position and keeps that place
    // when the body moves.
    once->updateOnce = true;
    follower->Bind(data);
    once->Bind(data);
    data->SetGameObject("k", body);
    // The body's scale of 2 turns the hand's local x of 1 into 2. With offsetUseSource the offset
    // is scaled in the same way, so its y of 1 also becomes 2.
    EXPECT_EQ(follower->transform()->position(), Vector3(2, 2, 5));
    body->transform()->SetPosition(Vector3(0, 0, 0));
    Frame();
    EXPECT_EQ(follower->transform()->position(), Vector3(2, 2, 0));
    EXPECT_EQ(once->transform()->position(), Vector3(0, 0, 5)) << "placed once per value";
}

TEST_F(ComponentTest, TakesTheBoundObjectAsAChild) {
    auto* holder = Spawn<BindGameObjectToAsChild>();
    holder->transform()->SetPosition(Vector3(10, 0, 0));
    holder->localPosition = Vector3(0, 1, 0);
    holder->localAngle = Vector3(0, 90, 0);
    GameObject* cup = Object("cup");
    holder->Bind(data);
    data->SetGameObject("k", cup);
    EXPECT_EQ(cup->transform()->parent(), holder->transform());
    // The child's place is the holder's (10, 0, 0) plus localPosition (0, 1, 0). localAngle turns
    // the child about its own origin and does not shift it.
    EXPECT_EQ(cup->transform()->position(), Vector3(10, 1, 0));
    data->SetGameObject("k", nullptr);
    EXPECT_EQ(cup->transform()->parent(), holder->transform()) << "none changes nothing";
}

TEST_F(ComponentTest, CamerasAndTransformsReachCanvasesAndStoredEvents) {
    GameObject* eye = Object("eye");
    auto* camera = eye->AddComponent<Camera>();
    auto* canvasListener = Spawn<BindGameObjectToCanvas>();
    auto* canvas = canvasListener->gameObject()->AddComponent<Canvas>();
    auto* cameraEvent = Spawn<BindGameObjectCameraToEngineEvent>();
    cameraEvent->onValueChanged = tally->Call("Take");
    auto* transformEvent = Spawn<BindGameObjectTransformToEngineEvent>();
    transformEvent->onValueChanged = tally->Call("Take");
    // Written before binding, so each Bind pushes it and both stored events log "take eye". The
    // switch to the tally object then reaches the transform listener first, as it was bound last,
    // giving "take tally", and the camera listener after it, giving "take none".
    data->SetGameObject("k", eye);
    for (IBindableListener* listener :
         std::initializer_list<IBindableListener*>{canvasListener, cameraEvent, transformEvent}) {
        listener->Bind(data);
    }
    EXPECT_EQ(canvas->worldCamera(), camera);
    data->SetGameObject("k", tally->gameObject()); // No camera there.
    EXPECT_EQ(canvas->worldCamera(), nullptr);
    // The newest listener of a key hears first.
    EXPECT_THAT(tally->Heard(), ElementsAre("take eye", "take eye", "take tally", "take none"));
}

TEST_F(ComponentTest, TexturesReachImagesAndMaterialsAndOtherAssetsDoNot) {
    auto* raw = Spawn<BindObjectToRawImageTexture>();
    auto* image = raw->gameObject()->AddComponent<RawImage>();
    auto* onRenderer = Spawn<BindObjectToRendererMaterialTexture>();
    auto* renderer = onRenderer->gameObject()->AddComponent<MeshRenderer>();
    // Gives the renderer a slot 0, the one whose texture is read below.
    renderer->SetSharedMaterials({MakeRef<Material>()});
    raw->Bind(data);
    onRenderer->Bind(data);
    auto texture = MakeRef<Texture2D>(2, 2);
    data->SetAsset("k", texture);
    int mainTex = Shader::PropertyToID("_MainTex");
    EXPECT_EQ(image->texture(), texture.Get());
    EXPECT_EQ(renderer->materials()[0]->GetTexture(mainTex), texture.Get());

    // A material is not a texture. The raw image listener treats it as none, while the renderer
    // listener ignores it and keeps the last texture it wrote.
    data->SetAsset("k", MakeRef<Material>());
    EXPECT_EQ(image->texture(), nullptr) << "the raw image clears its picture";
    EXPECT_EQ(renderer->materials()[0]->GetTexture(mainTex), texture.Get());
}

} // namespace
} // namespace Vantor::BindingTests
