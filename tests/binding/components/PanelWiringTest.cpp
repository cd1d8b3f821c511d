/*
 * Loads a panel from JSON, binds a data object to it and checks that values written to the data
 * reach the canvas, the raw image, the button and the computed keys. The usual path is
 * BindDataToGameObject, then a Set call on the data, then frames until a picture has loaded. The
 * tests also count active load operations, because a listener that is rebound, given another path
 * or destroyed has to give its load back. One test leaves the data unbound, since the canvas takes
 * its camera without it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/components/ComponentsTest.h"
#include "binding/components/StringLookListeners.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Texture.h"
#include "render/pipeline/QKCameraAdapters.h"

namespace Vantor {
namespace {

using testing::IsEmpty;

// A panel wired only by binding components: a flag computed from a click count sends an event
// when it turns true, a picture named by the data, the interface camera given to the canvas, and
// a button whose stored call shows a badge.
constexpr const char* kPanel = R"({
  "$type": "GameObject", "name": "Panel",
  "components": [
    {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"$type": "Canvas"},
    {"$type": "BindUICameraToCanvas"},
    {"$type": "BindComputedBoolFromInt", "key": "done", "baseKey": "clicks",
     "m_ValueRules": [{"desc": "enough", "compare": "Great", "compareValue": 2, "targetValue": true},
                      {"compare": "Less", "compareValue": 3, "targetValue": false}]},
    {"$type": "BindComputedEventFromBoolChanged", "baseKey": "done",
     "m_ValueRules": [{"targetValue": true, "eventKey": "finished"}]}
  ],
  "children": [
    {"$type": "GameObject", "name": "Picture",
     "components": [
       {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       {"$type": "RawImage"},
       {"$type": "BindStringToRawImageTexture", "key": "picture"}]},
    {"$type": "GameObject", "name": "Button",
     "components": [
       {"$type": "RectTransform", "sizeDelta": [40, 40]},
       {"$type": "Button"},
       {"$type": "BindEngineEventOnButton", "onClickEvent": {"calls": [
          {"target": {"$ref": 9}, "method": "SetActive", "mode": "Bool", "boolArgument": true}]}}]},
    {"$type": "GameObject", "$id": 9, "name": "Badge", "active": false,
     "components": [{"$type": "RectTransform", "sizeDelta": [20, 20]},
                    {"$type": "Image", "color": [1, 0, 0, 1]}]}
  ]
})";

class PanelWiringTest : public ComponentsTest {
protected:
    // Both pictures are mounted before the panel is loaded. "ui/tex/missing.png" is left out on
    // purpose, as the failed load test relies on its absence.
    void SetUp() override {
        ComponentsTest::SetUp();
        Mount(
            {{"ui/tex/sky.png", {{"ui/tex/sky.png", "Texture2D", SolidPng(16, 8, Color::cyan)}}},
             {"ui/tex/sea.png", {{"ui/tex/sea.png", "Texture2D", SolidPng(16, 8, Color::blue)}}}});
        panel = Load(kPanel);
        picture = panel->transform()->Find("Picture")->gameObject()->GetComponent<RawImage>();
    }
    // The null check comes first because the image has no texture until a load lands. The name is
    // searched for a part, so "sky" matches a texture named by its whole path.
    bool Shows(const char* name) {
        return picture->texture() != nullptr &&
               picture->texture()->name.find(name) != std::string::npos;
    }

    // Plain pointers into the loaded tree. Once a test destroys the panel, neither may be used
    // again.
    GameObject* panel = nullptr;
    RawImage* picture = nullptr;
};

TEST_F(PanelWiringTest, ComputesAFlagShowsTheNamedPictureAndFiresTheStoredCall) {
    VANTOR_NEED_DRAWING();
    int finished = 0;
    // Added before the bind, so an event sent while binding would be counted as well.
    data->AddEventListener("finished", [&](BindEventData) { ++finished; });
    BindableObjectManager::BindDataToGameObject(panel, data);

    // The two rules split the integers without a gap: 1 and 2 are below 3 and give false, 3 and 4
    // are above 2 and give true. The flag is read straight after SetInt with no frame between, so
    // it must be computed inside that call.
    for (int clicks = 1; clicks <= 4; ++clicks) {
        data->SetInt("clicks", clicks);
        EXPECT_EQ(data->GetBool("done"), clicks > 2) << clicks;
    }
    EXPECT_EQ(finished, 1); // Only the change to true sends.

    // The letter case differs from the mounted path, so this also checks that the lookup ignores
    // case.
    data->SetString("picture", SharedText("UI/Tex/Sky.png"));
    ASSERT_TRUE(FramesUntil([&] { return Shows("sky"); }));
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 0);

    GameObject* badge = panel->transform()->Find("Badge")->gameObject();
    // Calls the click event directly, without pointer input. The badge starts inactive, and the
    // stored call finds it by its id although it stands after the button in the JSON.
    panel->transform()->Find("Button")->gameObject()->GetComponent<Button>()->onClick();
    EXPECT_TRUE(badge->activeSelf());

    Frame();
    SavePicture("binding-components-panel");
    // The picture is stretched over the whole panel, so it must reach this corner, while the red
    // badge is just 20 units wide.
    EXPECT_TRUE(Near(Pixel(5, 5), Color::cyan));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PanelWiringTest, TheCanvasGetsTheInterfaceCameraOnceOneExists) {
    Frame();
    Canvas* canvas = panel->GetComponent<Canvas>();
    EXPECT_EQ(canvas->worldCamera(), nullptr);

    // The plain camera is made first, so a search that took the first camera it found would fail
    // here. What marks the right one is the QKUICamera beside it.
    Ref<GameObject> scene = GameObject::Create("SceneCamera");
    scene->AddComponent<Camera>();
    Ref<GameObject> ui = GameObject::Create("UICamera");
    auto* uiCamera = ui->AddComponent<Camera>();
    ui->AddComponent<QKUICamera>();
    Frame();
    EXPECT_EQ(canvas->worldCamera(), uiCamera);
}

TEST_F(PanelWiringTest, AfterARebindTheOldDataHasNoEffect) {
    BindableObjectManager::BindDataToGameObject(panel, data);
    Ref<BindableObject> other(BindableObject::New());
    BindableObjectManager::BindDataToGameObject(panel, other.Get());

    data->SetInt("clicks", 5);
    data->SetString("picture", SharedText("ui/tex/sky.png"));
    EXPECT_FALSE(data->HasBool("done"));
    // The result is dropped on purpose: up to 20 frames give a wrongly started load time to land
    // before the texture is checked.
    FramesUntil([&] { return Shows("sky"); }, 20);
    EXPECT_EQ(picture->texture(), nullptr);
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 0);

    // The new data must still drive the same components: 5 is above 2, so the flag turns true.
    other->SetInt("clicks", 5);
    EXPECT_TRUE(other->GetBool("done"));
}

TEST_F(PanelWiringTest, ANewPathReplacesTheLoadAndAnEmptyOneKeepsThePicture) {
    BindableObjectManager::BindDataToGameObject(panel, data);
    data->SetString("picture", SharedText("ui/tex/sky.png"));
    // Written while the sky picture is still loading. The count of 1 shows that the first load was
    // given back and not left running beside the second.
    data->SetString("picture", SharedText("ui/tex/sea.png"));
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 1);
    ASSERT_TRUE(FramesUntil([&] { return Shows("sea"); }));
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_TRUE(Shows("sea")); // The first load never lands.

    data->SetString("picture", SharedText("ui/tex/sky.png"));
    // An empty path drops the sky load under way but leaves the sea texture on the image, unlike a
    // failed load, which clears it.
    data->SetString("picture", SharedText(""));
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 0);
    FramesUntil([&] { return Shows("sky"); }, 20);
    EXPECT_TRUE(Shows("sea"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PanelWiringTest, AFailedLoadClearsThePicture) {
    BindableObjectManager::BindDataToGameObject(panel, data);
    data->SetString("picture", SharedText("ui/tex/sky.png"));
    // The picture has to be shown first: the texture starts as null, so the later null check would
    // otherwise pass at once.
    ASSERT_TRUE(FramesUntil([&] { return Shows("sky"); }));
    data->SetString("picture", SharedText("ui/tex/missing.png"));
    ASSERT_TRUE(FramesUntil([&] { return picture->texture() == nullptr; }));
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 0);
}

TEST_F(PanelWiringTest, DestroyedMidLoadItLeavesNoLoadAndNoListener) {
    BindableObjectManager::BindDataToGameObject(panel, data);
    data->SetString("picture", SharedText("ui/tex/sky.png"));
    ASSERT_EQ(ResourceManager::ActiveLoadOperationsCount(), 1);

    // Destroyed while its load is under way. The count is checked before the next frame, so the
    // load must be given back during the destroy itself.
    Object::DestroyImmediate(panel);
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 0);
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    // The data outlives the panel. A listener still attached would compute "done" or start a load
    // here.
    data->SetInt("clicks", 5);
    data->SetString("picture", SharedText("ui/tex/sea.png"));
    EXPECT_FALSE(data->HasBool("done"));
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PanelWiringTest, AListenerThatNeverWokeStillGivesItsLoadBack) {
    panel->SetActive(false);
    Ref<GameObject> sleeper = GameObject::Create("sleeper");
    // Made inactive before the components are added, so they never wake. The path is already in
    // the data, and the bind alone starts the load.
    sleeper->SetActive(false);
    auto* listener = sleeper->AddComponent<BindStringToRawImageTexture>();
    sleeper->AddComponent<RawImage>();
    listener->key = "picture";
    data->SetString("picture", SharedText("ui/tex/sky.png"));
    BindableObjectManager::BindDataToGameObject(sleeper.Get(), data);
    ASSERT_EQ(ResourceManager::ActiveLoadOperationsCount(), 1);

    Object::DestroyImmediate(sleeper.Get());
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 0);
}

} // namespace
} // namespace Vantor
