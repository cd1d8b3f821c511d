#include <gmock/gmock.h>

#include "ConfigFixture.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "shell/config/Delay.h"
#include "shell/config/SysModalLogic.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Vantor::ConfigTests {
namespace {

using testing::ElementsAre;

/// Stands for a text component of the interface.
class Label final : public Component {
public:
    static void Describe(TypeBuilder<Label>& type) {
        type.Base<Component>().Field("text", &Label::text, Stored | Script);
    }
    std::string text;
};

constexpr const char* kTemplate = R"({
    "$type": "GameObject", "$id": 1, "name": "SysModal",
    "components": [{"$type": "SysModalLogic", "contentTxt": {"$ref": 2}, "leftTxt": {"$ref": 3},
                    "rightTxt": {"$ref": 4}, "leftBtn": {"$ref": 3}, "rightBtn": {"$ref": 4}}],
    "children": [
        {"$type": "GameObject", "name": "Content", "components": [{"$type": "Label", "$id": 2}]},
        {"$type": "GameObject", "name": "Left", "components": [{"$type": "Label", "$id": 3}]},
        {"$type": "GameObject", "name": "Right", "components": [{"$type": "Label", "$id": 4}]}]
})";

class SysModalTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        Registry::Instance().Register<Label>();
        Registry::Instance().Finish();
        WriteResource("sysmodal.template.json", kTemplate);
    }
    /// The interface's system root, "ScreenRoot/FlyMsgRoot/SystemRoot".
    Transform* MakeSystemRoot() {
        screen = GameObject::Create("ScreenRoot");
        Ref<GameObject> fly = GameObject::Create("FlyMsgRoot");
        Ref<GameObject> system = GameObject::Create("SystemRoot");
        fly->transform()->SetParent(screen->transform());
        system->transform()->SetParent(fly->transform());
        return system->transform();
    }
    static std::string TextOf(GameObject* modal, std::string_view child) {
        return modal->transform()->Find(child)->gameObject()->GetComponent<Label>()->text;
    }
    Ref<GameObject> screen;
};

TEST_F(SysModalTest, PutsUpOneDialogUnderTheSystemRoot) {
    EXPECT_FALSE(AppConfigManager::ShowModal(nullptr, "c", "l", "r", nullptr, true));
    Transform* system = MakeSystemRoot();
    ASSERT_TRUE(
        AppConfigManager::ShowModal(nullptr, "Network error", "Quit", "Retry", nullptr, true));
    GameObject* modal = GameObject::Find("SysModal");
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->transform()->parent(), system);
    EXPECT_EQ(TextOf(modal, "Content"), "Network error");
    EXPECT_EQ(TextOf(modal, "Left"), "Quit");
    EXPECT_EQ(TextOf(modal, "Right"), "Retry");
    EXPECT_TRUE(modal->transform()->Find("Left")->gameObject()->activeSelf());

    // A second request reuses the dialog; without cancel only the right button shows.
    ASSERT_TRUE(AppConfigManager::ShowModal(nullptr, "Again", "", "OK", nullptr, false));
    EXPECT_EQ(GameObject::Find("SysModal"), modal);
    EXPECT_EQ(TextOf(modal, "Content"), "Again");
    EXPECT_FALSE(modal->transform()->Find("Left")->gameObject()->activeSelf());
}

TEST_F(SysModalTest, AClickClosesTheDialogAndPassesTheButton) {
    MakeSystemRoot();
    std::vector<bool> clicks;
    for (bool right : {false, true}) {
        ASSERT_TRUE(AppConfigManager::ShowModal(
            nullptr, "?", "No", "Yes", Callback<void(bool)>([&](bool r) { clicks.push_back(r); }),
            true));
        Ref<GameObject> modal(GameObject::Find("SysModal"));
        auto* logic = modal->GetComponent<SysModalLogic>();
        right ? logic->OnRightClick() : logic->OnLeftClick();
        Engine::Step();
        EXPECT_TRUE(modal->IsDestroyed());
    }
    EXPECT_THAT(clicks, ElementsAre(false, true));
    // Without a callback a click only closes it.
    ASSERT_TRUE(AppConfigManager::ShowModal(nullptr, "?", "", "OK", nullptr, false));
    Ref<GameObject> modal(GameObject::Find("SysModal"));
    modal->GetComponent<SysModalLogic>()->OnRightClick();
    Engine::Step();
    EXPECT_TRUE(modal->IsDestroyed());
}

TEST_F(SysModalTest, ADialogAskedForFromTheCallbackStaysUp) {
    MakeSystemRoot();
    int retries = 0;
    std::function<void()> show;
    show = [&] {
        AppConfigManager::ShowModal(nullptr, "Failed " + std::to_string(retries), "", "Retry",
                                    Callback<void(bool)>([&](bool) {
                                        ++retries;
                                        show();
                                    }),
                                    false);
    };
    show();
    for (int i = 0; i < 3; ++i) {
        GameObject* modal = GameObject::Find("SysModal");
        ASSERT_NE(modal, nullptr) << i;
        EXPECT_EQ(TextOf(modal, "Content"), "Failed " + std::to_string(i));
        modal->GetComponent<SysModalLogic>()->OnRightClick();
        Engine::Step();
    }
    EXPECT_EQ(retries, 3);
    GameObject* live = GameObject::Find("SysModal");
    ASSERT_NE(live, nullptr);
    EXPECT_FALSE(live->IsDestroyed());
}

TEST_F(SysModalTest, ScriptsShowTheDialogAndHearTheClick) {
    MakeSystemRoot();
    LuaState lua;
    lua.Create();
    lua.Run(R"lua(
        clicked = nil
        assert(AppConfigManager.ShowModal(nil, "Update?", "Later", "Now",
                                          function(right) clicked = right end, true))
        local modal = GameObject.Find("SysModal")
        modal:GetComponent(SysModalLogic):OnLeftClick()
        assert(clicked == false)
    )lua",
            "test");
    Engine::Step();
    EXPECT_EQ(GameObject::Find("SysModal"), nullptr);
    lua.Close();
}

class DelayTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        Clock::Set(&clock);
        Time::Reset();
    }
    void TearDown() override {
        ConfigTest::TearDown();
        Clock::Set(nullptr);
    }
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            Engine::Step();
        }
    }
    ManualClock clock{0.0};
};

TEST_F(DelayTest, SwitchesEachObjectOnAfterItsDelayAndAgainAfterReenabling) {
    Ref<GameObject> early = GameObject::Create("early");
    Ref<GameObject> late = GameObject::Create("late");
    Ref<GameObject> host = GameObject::Create("host");
    host->SetActive(false);
    auto* delay = host->AddComponent<Delay>();
    delay->delayVariables = {
        {0.5f, early.Get(), false}, {0.0f, nullptr, false}, {1.0f, late.Get(), false}};
    host->SetActive(true);
    EXPECT_FALSE(early->activeSelf());
    EXPECT_FALSE(late->activeSelf());
    Frames(3, 0.25);
    EXPECT_TRUE(early->activeSelf());
    EXPECT_FALSE(late->activeSelf());
    Frames(2, 0.25);
    EXPECT_TRUE(late->activeSelf());
    EXPECT_TRUE(delay->delayVariables[0].operate);
    EXPECT_FALSE(delay->delayVariables[1].operate);

    // Disabling puts them back; enabling counts again.
    host->SetActive(false);
    EXPECT_FALSE(early->activeSelf());
    EXPECT_FALSE(delay->delayVariables[0].operate);
    host->SetActive(true);
    // An object switched by other code is left alone and stays not done.
    late->SetActive(true);
    Frames(5, 0.25);
    EXPECT_TRUE(early->activeSelf());
    EXPECT_TRUE(delay->delayVariables[0].operate);
    EXPECT_FALSE(delay->delayVariables[2].operate);
}

TEST_F(SysModalTest, TheBuiltInDialogShowsItsTextsAndItsButtonsClick) {
    RegisterCanvasTypes();
    std::ifstream file(std::string(std::getenv("VANTOR_SOURCE_DIR")) +
                       "/resources/sysmodal.template.json");
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_FALSE(text.str().empty());
    WriteResource("sysmodal.template.json", text.str());
    MakeSystemRoot();
    std::vector<bool> clicks;
    ASSERT_TRUE(AppConfigManager::ShowModal(
        nullptr, "No connection", "Quit", "Retry", [&](bool right) { clicks.push_back(right); },
        true));
    GameObject* modal = GameObject::Find("SysModal");
    ASSERT_NE(modal, nullptr);
    auto* logic = modal->GetComponent<SysModalLogic>();
    EXPECT_EQ(static_cast<Text*>(logic->contentTxt.TryGet())->text(), "No connection");
    EXPECT_EQ(static_cast<Text*>(logic->rightTxt.TryGet())->text(), "Retry");
    auto* right = dynamic_cast<Button*>(logic->rightBtn.TryGet());
    ASSERT_NE(right, nullptr);
    right->onClick();
    EXPECT_THAT(clicks, ElementsAre(true));
    EXPECT_EQ(GameObject::Find("SysModal"), nullptr) << "closed by the click";
}

TEST_F(SysModalTest, TheDialogTakesItsListenersOffTheButtonsWhenItGoes) {
    RegisterCanvasTypes();
    Ref<GameObject> buttons = GameObject::Create("Buttons");
    Ref<Button> left(buttons->AddComponent<Button>());
    Ref<Button> right(buttons->AddComponent<Button>());
    int others = 0;
    right->onClick.Add([&] { ++others; });
    Ref<GameObject> modal = GameObject::Create("SysModal");
    modal->SetActive(false);
    auto* logic = modal->AddComponent<SysModalLogic>();
    logic->leftBtn = left.Get();
    logic->rightBtn = right.Get();
    modal->SetActive(true);
    EXPECT_EQ(left->onClick.Count(), 1u);
    EXPECT_EQ(right->onClick.Count(), 2u);

    Object::DestroyImmediate(logic);
    EXPECT_TRUE(left->onClick.Empty());
    EXPECT_TRUE(right->onClick.Empty()) << "all of them, as the dialog's buttons are its own";
    right->onClick();
    EXPECT_EQ(others, 0);
}

} // namespace
} // namespace Vantor::ConfigTests
