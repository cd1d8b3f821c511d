#include "shell/helpers/GameObjectUtil.h"

#include <gmock/gmock.h>

#include "HelpersFixture.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Transform.h"

namespace Vantor::HelpersTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A data asset made at run time.
class Palette final : public DataAsset {};

class GameObjectUtilTest : public HelpersTest {};

TEST_F(GameObjectUtilTest, DestroyRefusesWhatMayNotGo) {
    Ref<GameObject> made = GameObject::Create("made");
    Ref<GameObject> loaded = GameObject::Create("template");
    loaded->MarkAsLoadedAsset();
    Ref<Palette> palette = MakeRef<Palette>();
    palette->name = "palette";

    GameObjectUtil::Destroy(made->transform());
    GameObjectUtil::Destroy(loaded.Get());
    GameObjectUtil::Destroy(palette.Get());
    GameObjectUtil::Destroy(made.Get());
    Frame();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "Destroying transform component is not allowed. (made)");
    EXPECT_EQ(log[1], "Destroying an asset or prefab is not allowed. (template)");
    EXPECT_THAT(log[2], testing::StartsWith("Destroy type error :palette==>"));
    EXPECT_TRUE(made->IsDestroyed());
    EXPECT_FALSE(loaded->IsDestroyed());
    EXPECT_FALSE(palette->IsDestroyed());

    log.clear();
    GameObjectUtil::Destroy(made.Get()); // Already gone: nothing.
    GameObjectUtil::Destroy(nullptr);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(GameObjectUtilTest, LayersAndRenderersReachTheHierarchy) {
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> child = GameObject::Create("child");
    Ref<GameObject> grandchild = GameObject::Create("grandchild");
    child->transform()->SetParent(root->transform());
    grandchild->transform()->SetParent(child->transform());
    child->SetActive(false);
    auto* own = root->AddComponent<MeshRenderer>();
    grandchild->AddComponent<MeshRenderer>();

    GameObjectExt::Layer(root.Get(), 3);
    EXPECT_EQ(root->layer(), 3);
    EXPECT_EQ(child->layer(), 0); // `Layer` is the object's own.
    GameObjectUtil::SetEntireLayer(root.Get(), 5);
    EXPECT_EQ(grandchild->layer(), 5); // Inactive ones too.

    EXPECT_THAT(GameObjectUtil::GetRenderComponent(root.Get()), ElementsAre(own));
    EXPECT_THAT(GameObjectUtil::GetRenderComponent(nullptr), IsEmpty());
}

TEST_F(GameObjectUtilTest, ScriptsChainOnTheSameObject) {
    Ref<GameObject> lamp = GameObject::Create("lamp");
    Ref<GameObject> shelf = GameObject::Create("shelf");
    shelf->transform()->SetPosition(Vector3(4, 0, 0));
    state.SetGlobal("lamp", lamp.Get());
    state.SetGlobal("shelf", shelf.Get());
    EXPECT_EQ(Lua(R"(
        local same = lamp:Name('lit'):Layer(2):Active(false):ReversalActive():SetLocalScale(2)
        local _, out = same:OutGameObject()
        same:SetPosition(Vector3(1, 2, 3)):SetParent(shelf)
        local mover = lamp:GetOrAddComponent(MeshRenderer)
        return tostring(rawequal(same, lamp) and rawequal(out, lamp)) .. ' ' .. lamp.name .. ' '
            .. tostring(lamp.activeSelf) .. ' ' .. tostring(rawequal(mover,
               lamp:GetOrAddComponent(MeshRenderer)))
    )"),
              "true lit false true");
    EXPECT_EQ(lamp->layer(), 2);
    EXPECT_EQ(lamp->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(lamp->transform()->parent(), shelf->transform());
    EXPECT_EQ(lamp->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(lamp->transform()->localPosition(), Vector3(-3, 2, 3));

    // Unlike the static helpers, the chain needs a live object.
    Object::DestroyImmediate(shelf.Get());
    EXPECT_THAT(LuaError("shelf:Name('x')"), testing::HasSubstr("destroyed"));
}

TEST_F(GameObjectUtilTest, DoMoveTweensTheWorldPosition) {
    Ref<GameObject> lamp = GameObject::Create("lamp");
    state.SetGlobal("lamp", lamp.Get());
    Lua("lamp:DoMove(Vector3(10.4, 0, 0), 1, true)");
    for (int i = 0; i < 30; ++i) {
        Frame(1.0 / 60);
    }
    const float halfway = lamp->transform()->position().x;
    EXPECT_EQ(halfway, std::round(halfway)); // Snapped to whole units.
    EXPECT_GT(halfway, 0.0f);
    for (int i = 0; i < 40; ++i) {
        Frame(1.0 / 60);
    }
    EXPECT_EQ(lamp->transform()->position(), Vector3(10, 0, 0));
}

} // namespace
} // namespace Vantor::HelpersTests
