// A template wired only by binding components, loaded from JSON, over packed content that a
// loopback server delivers: it counts clicks, switches objects, cameras and pictures, fires a
// stored event and loads templates, and after a rebind or its destruction nothing is left over.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/components/BindingComponentTypes.h"
#include "binding/components/EventListeners.h"
#include "binding/components/StringListeners.h"
#include "binding/data/BindableObjectManager.h"
#include "content/resources/ResourceManager.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "stage/GameObjectManager.h"
#include "support/content/ResourceFixture.h"

namespace Vantor::ResourceTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One tap runs through the whole card. The button raises "tap", which adds 1 to "clicks" and calls
// Trigger on the component with id 7, which raises "fired". "clicks" then drives the badge and the
// cameras: 1 makes "close" live and keeps the badge off, 2 makes "wide" live, raises "wide" and
// shows the badge. Ids 7, 1 and 2 are referenced before the objects that carry them, so the loader
// has to resolve references after reading the tree.
constexpr const char* kCard = R"({"$type": "GameObject", "name": "card",
    "components": [
        {"$type": "Transform", "$id": 9},
        {"$type": "Button"},
        {"$type": "TriggerEventOnButtonClick", "key": "tap"},
        {"$type": "BindEventToSetIntValue", "key": "tap", "propName": "clicks", "value": 1},
        {"$type": "BindEventToEngineEvent", "key": "tap", "onEvent": {"calls": [
            {"target": {"$ref": 7}, "method": "Trigger"}]}},
        {"$type": "TriggerEventOnPointerEvent", "$id": 7, "key": "fired"},
        {"$type": "BindStringToPrefabInstance", "key": "icon"},
        {"$type": "BindEventToInstantiate", "key": "burst", "prefabPath": "Assets/Game/Props/Spark.template",
         "parentNode": {"$ref": 9}, "instancePropName": "spark"}],
    "children": [
        {"$type": "GameObject", "name": "badge", "components": [
            {"$type": "BindIntToGameObjectActive", "key": "clicks", "activeValues": [2, 3]}]},
        {"$type": "GameObject", "name": "picture", "components": [
            {"$type": "RawImage"}, {"$type": "BindObjectToRawImageTexture", "key": "photo"}]},
        {"$type": "GameObject", "name": "shots", "components": [
            {"$type": "BindIntToVirtualCameraActive", "key": "clicks", "m_Items": [
                {"value": 1, "camera": {"$ref": 1}, "blend": {"style": "Cut", "time": 0}},
                {"value": 2, "camera": {"$ref": 2}, "blend": {"style": "Cut", "time": 0},
                 "activeEvent": "wide"}]}],
         "children": [
            {"$type": "GameObject", "name": "close", "components": [
                {"$type": "VirtualCamera", "$id": 1}]},
            {"$type": "GameObject", "name": "wide", "components": [
                {"$type": "VirtualCamera", "$id": 2}]}]}]})";

// Runs the card against packed content. The base packs what WriteFiles writes, and Start then
// serves it. The types must be registered before SetUp loads kCard, which names its components by
// "$type".
class TemplateWiringTest : public PackedContentTest {
protected:
    void RegisterTypes() override { RegisterBindingComponentTypes(); }
    void WriteFiles(const fs::path& source) override {
        // The BindableComponent gives the star a place for data of its own, which the clone test
        // reads back. The spark has none.
        WriteText(source / "assets/game/props/star.template.json",
                  R"({"$type": "GameObject", "name": "star",
                      "components": [{"$type": "BindableComponent"}]})");
        WriteText(source / "assets/game/props/spark.template.json",
                  R"({"$type": "GameObject", "name": "spark"})");
    }
    void SetUp() override {
        PackedContentTest::SetUp();
        Start(packed.package, packed.manifest);
        // The virtual cameras of the card can only become live through a brain, so one stands
        // ready before the card exists.
        eye = GameObject::Create("eye");
        eye->AddComponent<Camera>();
        brain = eye->AddComponent<CameraBrain>();
        // The tests work on a clone of the loaded template. Its references must point into the
        // clone: with id 9 left on the template, the roots would not appear under this card.
        card = Instantiate(ObjectJson::Load<GameObject>(kCard, "card.template.json"));
    }
    void TearDown() override {
        // Objects go first, before the base takes down the content they were loaded from. Reset is
        // also fine after a test has destroyed the card.
        card.Reset();
        eye.Reset();
        GameObjectManager::Clear();
        PackedContentTest::TearDown();
    }
    // Calls the click handler directly, so no pointer input or hit test takes part.
    void Tap() { card->GetComponent<Button>()->onClick(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Step();
        }
    }
    // The path is relative to the card, such as "shots/close". It must exist, since the result of
    // Find is used unchecked.
    GameObject* Child(const char* path) { return card->transform()->Find(path)->gameObject(); }

    Ref<GameObject> eye;
    // Belongs to `eye` and is valid only as long as that object.
    CameraBrain* brain = nullptr;
    Ref<GameObject> card;
};

TEST_F(TemplateWiringTest, CountsClicksAndSwitchesWhatItShows) {
    BindableObject* data = BindableObject::New();
    std::vector<std::string> heard;
    for (const char* name : {"fired", "wide"}) {
        // Both events write to one list, so their order is tested along with their number.
        data->AddEventListener(name, [&heard](BindEventData e) { heard.push_back(e.key); });
    }
    BindableObjectManager::BindDataToGameObject(card.Get(), data);
    auto texture = MakeRef<Texture2D>(4, 4);
    data->SetAsset("photo", texture);
    EXPECT_EQ(Child("picture")->GetComponent<RawImage>()->texture(), texture.Get());

    Tap();
    // The brain picks its live camera while frames run, so the click alone is not enough. The cuts
    // with time 0 leave no blend to wait for.
    Frames(2);
    EXPECT_EQ(data->GetInt("clicks"), 1);
    EXPECT_FALSE(Child("badge")->activeSelf());
    EXPECT_TRUE(brain->IsLive(Child("shots/close")->GetComponent<VirtualCamera>()));
    Tap();
    Frames(3);
    EXPECT_EQ(data->GetInt("clicks"), 2);
    EXPECT_TRUE(Child("badge")->activeSelf());
    EXPECT_TRUE(brain->IsLive(Child("shots/wide")->GetComponent<VirtualCamera>()));
    // Two taps give two "fired", and "wide" comes once, with the second click.
    EXPECT_THAT(heard, ElementsAre("fired", "fired", "wide"));

    // Rebound to other data, the first one no longer reaches the template.
    BindableObject* other = BindableObject::New();
    BindableObjectManager::BindDataToGameObject(card.Get(), other);
    // Either change would show if the card still heard the old data: 3 is an active value of the
    // badge, and a null photo would clear the picture.
    data->SetInt("clicks", 3);
    data->SetAsset("photo", nullptr);
    Tap();
    EXPECT_EQ(data->GetInt("clicks"), 3);
    // The new data starts from 0, so this tap makes it 1. That value keeps the badge off, and the
    // old data stays at 3.
    EXPECT_EQ(other->GetInt("clicks"), 1);
    EXPECT_FALSE(Child("badge")->activeSelf());
    EXPECT_EQ(Child("picture")->GetComponent<RawImage>()->texture(), texture.Get());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TemplateWiringTest, LoadsItsInstancesAndLeavesNoLoadOrListenerWhenDestroyed) {
    // Loads are compared with this count, not with zero, so others already running do not disturb
    // the test.
    int32_t before = ResourceManager::ActiveLoadOperationsCount();
    BindableObject* data = BindableObject::New();
    // Set before the icon loads, so that the copy of the data given to the star contains it.
    data->SetString("title", SharedText("Star"));
    BindableObjectManager::BindDataToGameObject(card.Get(), data);
    auto* icon = card->GetComponent<BindStringToPrefabInstance>();
    icon->isCloneData = true;
    data->SetString("icon", SharedText("Assets/Game/Props/Star.template"));
    ASSERT_TRUE(RunUntil([&] { return icon->instance() != nullptr; }));
    // Holds the first star, so it can still be asked about after the listener has replaced it.
    Ref<GameObject> star(icon->instance());
    EXPECT_EQ(star->transform()->parent(), card->transform());
    EXPECT_EQ(BindableObjectManager::GetData(star.Get())->GetString("title").String(), "Star");
    // Making the instance ends the load, so the count is back while the star is still in use.
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), before);

    // A new path while loading drops that load; the old template is never made.
    data->SetString("icon", SharedText("Assets/Game/Props/Spark.template"));
    data->SetString("icon", SharedText("Assets/Game/Props/Star.template"));
    // The old instance goes as soon as the value changes, before its successor has loaded.
    EXPECT_TRUE(Object::IsPendingDestroy(star.Get())) << "each value replaces the instance";
    ASSERT_TRUE(RunUntil([&] { return icon->instance() != nullptr; }));
    EXPECT_EQ(icon->instance()->name, "star(Clone)");
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), before);

    // Destroyed mid-load: both kinds of load go back, and the data keeps no listener.
    data->SetString("icon", SharedText("Assets/Game/Props/Spark.template"));
    data->TriggerEvent("burst");
    // The root is made and stored during the event. Its spark comes later, once the template has
    // loaded.
    GameObject* root = data->GetGameObject("spark").TryGet();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name, "BindInsRoot");
    EXPECT_GT(ResourceManager::ActiveLoadOperationsCount(), before);
    Object::DestroyImmediate(card.Get());
    // Polled because a dropped load may need some steps to leave the count.
    ASSERT_TRUE(RunUntil([&] { return ResourceManager::ActiveLoadOperationsCount() == before; }));
    // Gives a load that was missed the time to show up as a stray object before the checks below.
    Frames(3);
    data->TriggerEvent("burst");
    data->TriggerEvent("tap");
    EXPECT_EQ(GameObject::Find("BindInsRoot"), nullptr) << "nothing is left to hear the events";
    // The card was never tapped while bound, so a count above 0 could only come from a listener
    // that outlived it.
    EXPECT_EQ(data->GetInt("clicks"), 0);
    EXPECT_TRUE(data->m_Ints->isListenerEmpty());
    EXPECT_TRUE(data->m_Strings->isListenerEmpty());
    EXPECT_TRUE(data->m_Assets->isListenerEmpty());
    EXPECT_EQ(GameObject::Find("spark(Clone)"), nullptr);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TemplateWiringTest, InstantiateKeepsOneRootWhileItLivesAndEachRootItsInstance) {
    BindableObject* data = BindableObject::New();
    BindableObjectManager::BindDataToGameObject(card.Get(), data);
    auto* burst = card->GetComponent<BindEventToInstantiate>();
    burst->lifeTime = 0.5f;
    data->TriggerEvent("burst");
    // Arrives while the root of the first event lives, so it must add neither a root nor a second
    // spark.
    data->TriggerEvent("burst");
    // A handle and not a pointer, because the loop below tests it after the root has been
    // destroyed.
    Handle<GameObject> root = data->GetGameObject("spark");
    ASSERT_TRUE(root);
    ASSERT_TRUE(RunUntil([&] { return root->transform()->childCount() == 1; }));
    // The badge, the picture and the shots make three children; the single root is the fourth.
    EXPECT_EQ(card->transform()->childCount(), 4) << "the second event made no root";
    EXPECT_EQ(burst->curPrefabPath(), "assets/game/props/spark.template");
    // Ends when the lifetime of half a second has taken the root away.
    ASSERT_TRUE(RunUntil([&] { return !root; }));
    data->TriggerEvent("burst");
    EXPECT_NE(data->GetGameObject("spark").TryGet(), nullptr)
        << "a new root once the first is gone";

    // Without a kept root every event makes its own.
    Object::DestroyImmediate(data->GetGameObject("spark").Get());
    burst->instancePropName.clear();
    // With 0 the instances are not timed out, so three can exist together.
    burst->lifeTime = 0.0f;
    for (int i = 0; i < 3; ++i) {
        data->TriggerEvent("burst");
    }
    ASSERT_TRUE(RunUntil([&] {
        int made = 0;
        for (GameObject* go : GameObject::All()) {
            // The condition is a bool added as 0 or 1. Asking for the parent's name leaves out a
            // spark that does not hang under a root.
            made += go->name == "spark(Clone)" && go->transform()->parent() &&
                    go->transform()->parent()->gameObject()->name == "BindInsRoot";
        }
        return made == 3;
    }));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TemplateWiringTest, ScriptsReachTheComponentsAndWrongCallsAreErrors) {
    LuaState lua;
    lua.Create();
    lua.SetGlobal("card", card.Get());
    // The script sets the step to 5 and triggers one click, so "clicks" goes from 0 to 5. Giving a
    // string to a vector property must raise a Lua error that names the property; pcall catches it
    // and the script runs on to its return.
    auto results = lua.Run(R"lua(
        local data = BindableObject.New()
        BindableObjectManager.BindDataToGameObject(card, data)
        local count = card:GetComponent(BindEventToSetIntValue)
        assert(count.propName == "clicks" and count.curData == data)
        count.value = 5
        card:GetComponent(TriggerEventOnButtonClick):Trigger()
        local icon = card:GetComponent(BindStringToPrefabInstance)
        assert(icon.localScale == Vector3(1, 1, 1) and not icon.isLoading)
        local ok, message = pcall(function() icon.localScale = "big" end)
        assert(not ok and tostring(message):find("localScale"), tostring(message))
        return data:GetInt("clicks")
    )lua",
                           "=test");
    EXPECT_EQ(results.at(0).ToString(), "5");
    // Closed before TearDown releases the card that its global refers to.
    lua.Close();
}

} // namespace
} // namespace Vantor::ResourceTests
