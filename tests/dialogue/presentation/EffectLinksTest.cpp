// Linked effects, quick previews and sorting groups placed above their parents.

#include <gmock/gmock.h>

#include "dialogue/presentation/EffectLinks.h"
#include "dialogue/presentation/PresentationTypes.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "stage/GameObjectManager.h"
#include "stage/StageTypes.h"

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

} // namespace
} // namespace Vantor
