/*
 * Covers components that write into bound data by themselves: constants, timers, curve players,
 * object references, enabled states and value profiles. Several write during the frame step and
 * not at binding, so a test binds, steps a frame and then reads the key. Others act when their
 * object wakes; for those the object is built inactive, its fields are set, and activation starts
 * the work. Data is reached through a binding, a provider object or a shared key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/components/ComponentsTest.h"
#include "binding/components/DataValueWriters.h"
#include "engine/scene/Transform.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

using DataValueWritersTest = ComponentsTest;

TEST_F(DataValueWritersTest, ConstantsAreWrittenFromTheFrameAfterBindingAndWinEachFrame) {
    auto* constant = Spawn<BindableObjectIntBind>();
    constant->key = "hp";
    constant->value = 9;
    // Two frames pass with no data bound, which the writer has to get through without logging an
    // error; the errors are checked at the end.
    Frame();
    Frame();
    BindableObjectManager::BindDataToGameObject(constant->gameObject(), data);
    EXPECT_FALSE(data->HasInt("hp"));
    Frame();
    EXPECT_EQ(data->GetInt("hp"), 9);
    // A value set from outside lasts until the next frame, when the constant 9 replaces the 1.
    data->SetInt("hp", 1);
    Frame();
    EXPECT_EQ(data->GetInt("hp"), 9);

    // A data object deleted and handed out again is someone else's: the writer looks again and
    // finds what is bound now.
    data->Delete();
    Ref<BindableObject> reused(BindableObject::New());
    // The rest of the test needs the deleted object to come back at the same address. Only then
    // does a writer that merely compares its remembered pointer go wrong, so the test stops here
    // if it does not.
    ASSERT_EQ(reused.Get(), data);
    Ref<BindableObject> now(BindableObject::New());
    BindableObjectManager::BindDataToGameObject(constant->gameObject(), now.Get());
    Frame();
    // The write must land in what is bound now. The reused object has the old address but is not
    // bound to this host, and must stay without the key.
    EXPECT_FALSE(reused->HasInt("hp"));
    EXPECT_EQ(now->GetInt("hp"), 9);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(DataValueWritersTest, TheTimerCountsWhilePlaying) {
    auto* timer = Spawn<TimerBindableFloatBehaviour>();
    timer->key = "t";
    timer->speed = 2.0f;
    BindableObjectManager::BindDataToGameObject(timer->gameObject(), data);
    Frame();
    // Only growth is checked, not the rate that `speed` gives. While paused the value must be
    // exactly the same, so the comparison is without tolerance.
    float first = data->GetFloat("t");
    EXPECT_GT(first, 0.0f);
    timer->Pause();
    Frame();
    EXPECT_EQ(data->GetFloat("t"), first);
    timer->Resume();
    Frame();
    EXPECT_GT(data->GetFloat("t"), first);
}

TEST_F(DataValueWritersTest, TheAnimationPlayerHoldsOrLoopsAtTheCurvesKeyCount) {
    using WrapMode = BindableFloatAnimationPlayer::WrapMode;
    // A case gives the wrap mode, the curve, the seconds to run, and the player's time and the
    // written value expected at the end.
    struct Case {
        WrapMode wrap;
        AnimationCurve curve;
        float seconds;
        float time;
        float value;
    };
    // The length in seconds is the number of keys, not the time of the last key. Two keys hold at
    // 2 although the last lies at 1. With three keys, 2.5 s is still inside the run and reads the
    // last key's 1, times 10. At 3.25 s the loop has started over at 0, without carrying the extra
    // 0.25.
    const Case cases[] = {
        // The default curve has two keys: held at 2 s, at the top value.
        {WrapMode::Hold, AnimationCurve::Constant(0, 1, 1), 2.5f, 2.0f, 10.0f},
        {WrapMode::Loop, AnimationCurve({{0, 0}, {1, 1}, {2, 1}}), 3.25f, 0.0f, 0.0f},
        {WrapMode::Loop, AnimationCurve({{0, 0}, {1, 1}, {2, 1}}), 2.5f, 2.5f, 10.0f},
    };
    for (const Case& c : cases) {
        auto* player = Spawn<BindableFloatAnimationPlayer>();
        player->propName = "v";
        player->maxValue = 10.0f;
        player->wrapMode = c.wrap;
        player->animationCurve = c.curve;
        Ref<BindableObject> own(BindableObject::New());
        BindableObjectManager::BindDataToGameObject(player->gameObject(), own.Get());
        // Steps of a quarter second: 10 of them for 2.5 and 13 for 3.25. Floats hold 0.25 exactly,
        // so no error builds up in the expected times.
        for (float t = 0.0f; t < c.seconds - 0.01f; t += 0.25f) {
            m_Clock.Advance(0.25);
            Engine::Step();
        }
        EXPECT_FLOAT_EQ(player->time(), c.time) << c.seconds;
        EXPECT_FLOAT_EQ(own->GetFloat("v"), c.value) << c.seconds;
    }
}

TEST_F(DataValueWritersTest, ADelayReadsTheCurveBeforeItsFirstKey) {
    auto* player = Spawn<BindableFloatAnimationPlayer>();
    player->propName = "v";
    player->delayTime = 1.0f;
    player->animationCurve = AnimationCurve({{0, 0.5f}, {1, 1}});
    BindableObjectManager::BindDataToGameObject(player->gameObject(), data);
    // Half a second into a one-second delay the curve is read before its first key, where it gives
    // that key's 0.5. The key is thus written during the delay too, not only after it.
    m_Clock.Advance(0.5);
    Engine::Step();
    EXPECT_FLOAT_EQ(data->GetFloat("v"), 0.5f);
}

TEST_F(DataValueWritersTest, ChildrenAreRegisteredUnderThePrefixAndTheirNames) {
    for (const char* prefix : {"Slot.", ""}) {
        Ref<GameObject> parent = GameObject::Create("parent");
        // The parent stays inactive until the children, the prefix and the listener are all in
        // place, since the children are registered on activation.
        parent->SetActive(false);
        for (const char* name : {"A", "B"}) {
            GameObject::Create(name)->transform()->SetParent(parent->transform());
        }
        parent->AddComponent<BindChildsToGameObjectsComp>()->keyPrefix = prefix;
        std::vector<std::string> added;
        GameObjectManager::onAddEvent.Add(
            [&](std::string key, GameObject*) { added.push_back(key); });
        parent->SetActive(true);
        // Registration follows child order. The prefix is joined as it is, so `Slot.` gives
        // `Slot.A` and `Slot.B`, and an empty one leaves the bare names.
        EXPECT_THAT(added, ElementsAre(std::string(prefix) + "A", std::string(prefix) + "B"));
        EXPECT_EQ(GameObjectManager::Get(std::string(prefix) + "B"),
                  parent->transform()->GetChild(1)->gameObject());
        // The event outlives this pass of the loop, while the lambda refers to the local `added`.
        // Without clearing, the next pass would call it with a list that no longer exists.
        GameObjectManager::onAddEvent.Clear();
    }
}

TEST_F(DataValueWritersTest, ObjectsAreWrittenFromTheRegistryAndFollowed) {
    Ref<GameObject> provider = GameObject::Create("provider");
    // The writers below are not bound themselves; they find the data through this provider object.
    BindableObjectManager::BindDataToGameObject(provider.Get(), data);
    Ref<GameObject> hero = GameObject::Create("hero");
    GameObjectManager::Add("hero", hero.Get());

    auto* copy = Spawn<GameObjectToBindableGameObejct>();
    copy->dataProvider = provider.Get();
    copy->gameObjectKey = "hero";
    copy->dataKey = "copied";
    auto* self = Spawn<AutoSetBindGameObject>("self");
    self->dataProvider = provider.Get();
    self->key = "me";
    Ref<GameObject> host = GameObject::Create("follower");
    // The follower takes its keys and provider when it wakes, so they are set while the host is
    // inactive.
    host->SetActive(false);
    auto* follow = host->AddComponent<GameObjectChangeToBindableValue>();
    follow->key = "hero";
    follow->dataProvider = provider.Get();
    follow->dataKey = "followed";
    host->SetActive(true);
    Frame();

    EXPECT_EQ(data->GetGameObject("copied").TryGet(), hero.Get());
    EXPECT_EQ(data->GetGameObject("me").TryGet(), self->gameObject());
    EXPECT_EQ(data->GetGameObject("hero").TryGet(), host.Get()); // Its own object, under the key.
    EXPECT_EQ(data->GetGameObject("followed").TryGet(), hero.Get());
    GameObjectManager::Remove("hero", hero.Get());
    // Removal is followed at once, without a frame. The key stays and holds no object, which is
    // different from the key being gone.
    EXPECT_TRUE(data->HasGameObject("followed"));
    EXPECT_EQ(data->GetGameObject("followed").TryGet(), nullptr);
}

TEST_F(DataValueWritersTest, EnabledStateIsWrittenInvertedWhenAsked) {
    BindableObject* shared = BindableObjectManager::GetKeyData("ui.state");
    Ref<GameObject> host = GameObject::Create("host");
    host->SetActive(false);
    auto* enabled = host->AddComponent<BindEnabledToBindableObjectBoolValue>();
    enabled->dataKey = "ui.state";
    enabled->propName = "open";
    enabled->invert = true;
    host->SetActive(true);
    // GetBool alone could not tell a written false from a missing key, so presence is checked
    // first. Enabled and inverted gives false; disabling turns it to true right away.
    EXPECT_TRUE(shared->HasBool("open"));
    EXPECT_FALSE(shared->GetBool("open"));
    enabled->SetEnabled(false);
    EXPECT_TRUE(shared->GetBool("open"));
}

TEST_F(DataValueWritersTest, ProfilesApplyBeforeTheFirstFrameWithTheOverrideWinning) {
    Ref<BindableProfileAsset> asset = ObjectJson::Load<BindableProfileAsset>(
        R"({"$type": "BindableProfileAsset", "profile": {"m_Ints": [{"key": "a", "value": 1},
                                                                  {"key": "b", "value": 1}]}})",
        "profile.asset.json");
    auto* apply = Spawn<SetBindableObjectValue>();
    apply->profileAsset = asset;
    // The asset sets a = 1 and b = 1 and the override sets only b = 2. The result is a = 1 from
    // the asset and b = 2 from the override, so the two are merged key by key.
    apply->overrideProfile.m_Ints = {{"", "b", 2}};
    BindableObjectManager::BindDataToGameObject(apply->gameObject(), data);
    // Binding alone writes nothing here; the values are there once a frame has been stepped.
    EXPECT_FALSE(data->HasInt("a"));
    Frame();
    EXPECT_EQ(data->GetInt("a"), 1);
    EXPECT_EQ(data->GetInt("b"), 2);
}

} // namespace
} // namespace Vantor
