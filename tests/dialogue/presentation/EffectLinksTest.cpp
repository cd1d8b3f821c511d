// Linked effects, quick previews and sorting groups placed above their parents.

#include <gmock/gmock.h>

#include "dialogue/presentation/EffectLinks.h"
#include "dialogue/presentation/PresentationTypes.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "stage/GameObjectManager.h"
#include "stage/StageTypes.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

class EffectLinksTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterStageTypes();
        RegisterPresentationTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
    }
    void TearDown() override {
        m_Objects.clear();
        GameObjectManager::Clear();
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    GameObject* Make(const char* name) {
        Ref<GameObject> object = GameObject::Create(name);
        m_Objects.push_back(object);
        return object.Get();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Clock.Advance(0.1);
            Engine::Step();
        }
    }

    ManualClock m_Clock;
    std::vector<Ref<GameObject>> m_Objects;
};

TEST_F(EffectLinksTest, ALinkedEffectSitsOnItsObjectOnceAndGoesWithIt) {
    GameObject* holder = Make("holder");
    holder->transform()->SetPosition({5, 0, 0});
    holder->transform()->SetEulerAngles({0, 90, 0});
    auto* link = holder->AddComponent<EffectLinkComp>();
    // An empty path asks the manager for an empty object; a refresh before the start is the
    // only copy.
    link->Refresh();
    Frames(2);
    ASSERT_EQ(holder->transform()->childCount(), 1);
    Transform* effect = holder->transform()->GetChild(0);
    EXPECT_EQ(effect->localPosition(), Vector3(0, 0, 0));
    EXPECT_NEAR((effect->position() - Vector3(5, 0, 0)).magnitude(), 0.0f, 1e-4f);
    int32_t id = link->m_ID;
    Object::DestroyImmediate(link);
    EXPECT_EQ(GameObjectManager::GetInstanceGameObject(id), nullptr);
}

TEST_F(EffectLinksTest, APreviewShowsEachEffectAfterItsDelayForItsLifetime) {
    GameObject* preview = Make("preview");
    preview->SetActive(false);
    GameObject* spark = Make("spark");
    GameObject* glow = Make("glow");
    auto* quick = preview->AddComponent<EffectQuickPreview>();
    quick->effects = {{spark, 0.5f, 1.0f}, {glow, 0.0f, -1.0f}};
    preview->SetActive(true);
    std::string seen;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        seen += spark->activeSelf() ? '1' : '0';
    }
    // Off for half a second, on for one, then off; the other stays on.
    EXPECT_EQ(seen.substr(0, 4), "0000");
    EXPECT_EQ(seen.substr(6, 8), "11111111");
    EXPECT_EQ(seen.substr(17), "000");
    EXPECT_TRUE(glow->activeSelf());
}

TEST_F(EffectLinksTest, ASortingGroupSitsJustAboveItsCanvas) {
    GameObject* canvas = Make("canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->SetSortingOrder(10);
    GameObject* effect = Make("effect");
    effect->SetActive(false);
    effect->transform()->SetParent(canvas->transform(), false);
    auto* group = effect->AddComponent<SortingGroup>();
    effect->AddComponent<AutoSetSortingGroupController>();
    effect->SetActive(true);
    Frames(1);
    EXPECT_EQ(group->sortingOrder, 11);
}

/// An effect of one colour: a square sticking out one unit along its root's x axis.
Ref<GameObject> EffectTemplate(const char* name, Color color) {
    return ObjectJson::Load<GameObject>(
        Format(R"({{"$type": "GameObject", "name": "{}", "children": [
            {{"$type": "GameObject", "name": "flame", "components": [
                {{"$type": "Transform", "localPosition": [1, 0, 0], "localScale": [0.5, 0.5, 1]}},
                {{"$type": "MeshFilter", "sharedMesh": {{"$type": "Mesh",
                    "vertices": [[-0.5, -0.5, 0], [-0.5, 0.5, 0], [0.5, 0.5, 0], [0.5, -0.5, 0]],
                    "triangles": [0, 1, 2, 0, 2, 3]}}}},
                {{"$type": "MeshRenderer", "sharedMaterials": [{{"$type": "Material",
                    "shaderName": "Vantor/Unlit",
                    "colors": {{"_Color": [{}, {}, {}, 1]}}}}]}}]}}]}})",
               name, color.r, color.g, color.b),
        Format("{}.template.json", name));
}

class EffectLinkPictures : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterStageTypes();
        RegisterPresentationTypes();
        Registry::Instance().Finish();
    }
    void TearDown() override {
        m_Objects.clear();
        m_Templates.clear();
        GameObjectManager::Clear();
        DrawingTest::TearDown();
    }
    /// The screen pixel of a world point; the camera sees 2.5 units either side of the middle
    /// vertically, 48 pixels a unit.
    Color At(Vector2 point) {
        return Pixel(static_cast<int>(160.0f + point.x * 48.0f),
                     static_cast<int>(120.0f + point.y * 48.0f));
    }

    std::vector<Ref<GameObject>> m_Objects;
    std::vector<Ref<GameObject>> m_Templates;
};

TEST_F(EffectLinkPictures, ALinkedEffectDrawsOnItsTurnedObjectAndGoesWithIt) {
    VANTOR_NEED_DRAWING();
    Ref<GameObject> eye = GameObject::Create("Main Camera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.1f, 0.1f, 0.15f, 1.0f);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.5f);
    m_Objects.push_back(eye);
    for (auto [path, color] :
         {std::pair{"effects/spark", Color::red}, {"effects/glow", Color::green}}) {
        m_Templates.push_back(EffectTemplate(path, color));
        GameObjectManager::SetPrefab(path, m_Templates.back().Get());
    }

    // Turned a quarter round about z, the holder's x axis points up: its effect's flame sits one
    // unit above it. Given the holder's pose once more as its own, the effect would stand at
    // (-2, -1), turned half round, with its flame at (-3, -1).
    Ref<GameObject> holder = GameObject::Create("holder");
    holder->SetActive(false);
    holder->transform()->SetPosition({-1.5f, 0.5f, 0});
    holder->transform()->SetEulerAngles({0, 0, 90});
    auto* link = holder->AddComponent<EffectLinkComp>();
    link->path = "effects/spark";
    holder->SetActive(true);
    m_Objects.push_back(holder);
    Frame();
    Frame();
    const Color background(0.1f, 0.1f, 0.15f, 1.0f);
    const Vector2 flame(-1.5f, 1.5f);
    const Vector2 twice(-3.0f, -1.0f);
    std::string picture = SavePicture("effect-link-spark");
    EXPECT_TRUE(Near(At(flame), Color::red, 0.05f)) << At(flame).ToString() << " " << picture;
    EXPECT_TRUE(Near(At(twice), background, 0.05f)) << picture;
    EXPECT_TRUE(Near(At({-1.5f, 0.5f}), background, 0.05f)) << picture;

    // Refreshed with another path, the new effect replaces the old one in its place.
    // The old one is destroyed at the end of the refresh's frame, so that frame draws both at
    // one depth, in an order the material sort leaves open; the next draws the new one alone.
    link->path = "effects/glow";
    link->Refresh();
    Frame();
    Frame();
    picture = SavePicture("effect-link-glow");
    EXPECT_TRUE(Near(At(flame), Color::green, 0.05f)) << At(flame).ToString() << " " << picture;
    EXPECT_EQ(holder->transform()->childCount(), 1) << picture;

    // Moved, it carries its effect; destroyed, it takes the effect with it.
    holder->transform()->SetPosition({1.5f, 0.5f, 0});
    Frame();
    picture = SavePicture("effect-link-moved");
    EXPECT_TRUE(Near(At({1.5f, 1.5f}), Color::green, 0.05f)) << picture;
    Object::Destroy(holder.Get());
    Frame(); // Destroyed at the end of this frame, after it is drawn.
    Frame();
    picture = SavePicture("effect-link-gone");
    EXPECT_TRUE(Near(At({1.5f, 1.5f}), background, 0.05f)) << picture;
}

} // namespace
} // namespace Vantor
