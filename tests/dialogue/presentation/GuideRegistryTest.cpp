// The guide and badge registries: ids owned by the last object registered, tags, triggers.

#include <gmock/gmock.h>

#include "dialogue/presentation/GuideRegistry.h"
#include "dialogue/presentation/PresentationTypes.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// Drives the static registries that map ids and tags to scene objects. Components enter and leave
// them as their objects are activated, deactivated or destroyed, so the tests change the
// registries mainly by switching objects on and off and then query the managers. The managers'
// state is shared by the whole process, which is why it is reset after each test.
class GuideRegistryTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterPresentationTypes();
        Registry::Instance().Finish();
    }
    void TearDown() override {
        // The tests' handlers capture their locals: drop them before the objects go.
        GuideManager::ResetClassState();
        RedDotManager::ResetClassState();
        Engine::Shutdown();
    }

    // Sets the id while the object is inactive, so that the component already has it when
    // activation registers it. The id field differs by type, and the branches are chosen at
    // compile time because a type without the named member would not compile. A GuideTag takes no
    // id, so the argument is ignored for it.
    template <class T>
    static T* Make(const char* name, const std::string& id) {
        Ref<GameObject> object = GameObject::Create(name);
        object->SetActive(false);
        auto* component = object->AddComponent<T>();
        if constexpr (std::is_same_v<T, GuideTrigger>) {
            component->guideTriggerID = id;
        } else if constexpr (!std::is_same_v<T, GuideTag>) {
            component->id = id;
        }
        object->SetActive(true);
        return component;
    }
};

TEST_F(GuideRegistryTest, TheLastTargetOfAnIdOwnsItUntilItIsDisabled) {
    int changes = 0;
    GuideManager::OnIDToGameObjectChanged().Add([&] { ++changes; });
    auto* first = Make<GuideTarget>("first", "shop");
    auto* second = Make<GuideTarget>("second", "shop");
    EXPECT_EQ(GuideManager::GetGameObject("shop"), second->gameObject());
    first->gameObject()->SetActive(false); // Not the owner: the entry stays.
    EXPECT_EQ(GuideManager::GetGameObject("shop"), second->gameObject());
    second->gameObject()->SetActive(false);
    EXPECT_FALSE(GuideManager::CheckID("shop"));
    // Registering first, second taking the id over and second leaving make three; first leaving
    // raises nothing, as it no longer owned the id.
    EXPECT_EQ(changes, 3);

    // The registered object destroyed while its target stays enabled: absent, but listed.
    Ref<GameObject> bag = GameObject::Create("bag");
    Ref<GameObject> holder = GameObject::Create("holder");
    holder->SetActive(false);
    auto* third = holder->AddComponent<GuideTarget>();
    third->id = "bag";
    // A target can register an object other than its own, so the two can have different lifetimes.
    third->bindGo = bag.Get();
    holder->SetActive(true);
    EXPECT_EQ(GuideManager::GetGameObject("bag"), bag.Get());
    Object::DestroyImmediate(bag.Get());
    EXPECT_FALSE(GuideManager::CheckID("bag"));
    EXPECT_THAT(GuideManager::QueryIDs(), ElementsAre("bag"));
    GuideManager::Init();
    EXPECT_TRUE(GuideManager::QueryIDs().empty());
}

TEST_F(GuideRegistryTest, TagsAndTriggersAnswerInRegistrationOrder) {
    Ref<GameObject> plain = GameObject::Create("plain");
    GuideManager::AddTag(plain.Get(), "glow");
    GuideManager::AddTag(plain.Get(), "glow");
    auto* other = Make<GuideTag>("other", "");
    other->AddTag("glow");
    EXPECT_THAT(GuideManager::QueryGameObjectsByTag("glow"),
                ElementsAre(plain.Get(), other->gameObject()));
    EXPECT_THAT(GuideManager::QueryGameObjecsByTagAndFilter(
                    "glow", [&](GameObject* go) { return go != plain.Get(); }),
                ElementsAre(other->gameObject()));
    // AddTag gave the plain object a GuideTag component, and adding the same tag twice kept it
    // once.
    EXPECT_THAT(plain->GetComponent<GuideTag>()->tags, ElementsAre("glow"));

    std::vector<std::string> heard;
    GuideManager::triggerIDHandler.Add(
        [&](std::string id, bool on) { heard.push_back(id + (on ? "+" : "-")); });
    auto* door = Make<GuideTrigger>("door", "open");
    door->gameObject()->SetActive(false);
    // Added while the object is inactive, so its id is set before it is first enabled.
    door->gameObject()->AddComponent<GuideTrigger>()->guideTriggerID = "second";
    door->gameObject()->SetActive(true);
    Make<GuideTrigger>("silent", ""); // An empty id raises nothing.
    EXPECT_THAT(heard, ElementsAre("open+", "open-", "open+", "second+"));
    EXPECT_EQ(GuideManager::QueryTriggerIDFromGameObject(door->gameObject()), "open");
    // One entry for each trigger rather than each object: two on door and one on silent, whose
    // empty id does not keep it out.
    EXPECT_EQ(GuideManager::QueryAllTriggerGameObjects().size(), 3u);
}

TEST_F(GuideRegistryTest, BadgesStayWhileInactiveAndARenamedOneLeavesTheIndex) {
    auto* first = Make<RedDotTarget>("first", "mail");
    auto* second = Make<RedDotTarget>("second", "mail");
    second->gameObject()->SetActive(false);
    EXPECT_TRUE(RedDotManager::CheckID("mail"));
    Object::DestroyImmediate(first->gameObject());
    // Unlike a guide target, a badge keeps its id while inactive, and destroying the earlier
    // holder of the id does not remove the later one's entry.
    EXPECT_EQ(RedDotManager::GetGameObject("mail"), second->gameObject());
    // Renaming takes "mail" out, and the inactive badge is not listed under "post" either, so no
    // id is left.
    second->SetID("post");
    EXPECT_TRUE(RedDotManager::QueryIDs().empty());
}

} // namespace
} // namespace Vantor
