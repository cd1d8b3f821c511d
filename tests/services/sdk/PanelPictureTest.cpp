/*
 * Draws two SDK panels from their templates, saves a picture of each, and checks a pixel
 * difference on the first and a hidden button on the second. The fixture points the resource root
 * at the source tree, and Make loads a template and hands the test a new instance. The login panel
 * is destroyed, and a frame stepped, before the update dialog is made, so the second picture does
 * not contain the first panel.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/asset/Resources.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "services/sdk/ServicesSdkTypes.h"
#include "services/sdk/SimpleAppUpdateUI.h"
#include "services/sdk/SimpleLoginPanel.h"
#include "support/gfx/DrawingTest.h"
#include "ui/UIButton.h"
#include "ui/UIInputField.h"

namespace Vantor {
namespace {

/// The standalone SDK's built-in panels as they draw.
class PanelPictureTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterServicesSdkTypes();
        Resources::SetRoot(
            (std::filesystem::path(std::getenv("VANTOR_SOURCE_DIR")) / "resources").string());
        Resources::Clear();
        SettingsStore::Instance().Open(std::filesystem::path(std::getenv("VANTOR_TEST_DIR")) /
                                       "settings");
    }
    void TearDown() override {
        Resources::Clear();
        DrawingTest::TearDown();
    }

    // Returns null when nothing loads under that name or the asset is not a GameObject. m_Kept
    // holds the reference behind the raw pointer, and the next successful call replaces it, so
    // only one made object is kept at a time.
    GameObject* Make(std::string_view name) {
        Ref<Object> asset = Resources::Load(name, &TypeOf<GameObject>());
        auto* made = dynamic_cast<GameObject*>(asset.Get());
        if (!made) {
            return nullptr;
        }
        m_Kept = Instantiate(made);
        return dynamic_cast<GameObject*>(m_Kept.Get());
    }

    Ref<Object> m_Kept;
};

TEST_F(PanelPictureTest, TheLoginPanelAndTheUpdateDialogDraw) {
    VANTOR_NEED_DRAWING();
    GameObject* panelObject = Make("SimpleLoginPanel");
    ASSERT_NE(panelObject, nullptr);
    auto* panel = static_cast<SimpleLoginPanel*>(
        panelObject->GetComponentInChildren(TypeOf<SimpleLoginPanel>(), true));
    ASSERT_NE(panel, nullptr);
    panel->txt_passport->SetText("ann");
    panel->txt_password->SetText("secret");
    panel->ShowErrorMsg("wrong passport or password");
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    std::string path = SavePicture("sdk-login-panel");
    // The card is lighter than the dimmed ground around it.
    Color card = Pixel(Screen::width() / 2, Screen::height() / 2);
    // This point lies near the screen's edge, outside the card. The margin of 0.3 in red keeps a
    // slight difference in shade from passing.
    Color corner = Pixel(2, 2);
    EXPECT_GT(card.r, corner.r + 0.3f) << path;
    Object::Destroy(panelObject);
    Frame();

    GameObject* dialogObject = Make("updateDialog_en");
    ASSERT_NE(dialogObject, nullptr);
    auto* dialog = static_cast<SimpleAppUpdateUI*>(
        dialogObject->GetComponentInChildren(TypeOf<SimpleAppUpdateUI>(), true));
    ASSERT_NE(dialog, nullptr);
    dialog->Show("2.0.0", "https://127.0.0.1/update", ShowStyle::TWOBUTTON, {});
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    SavePicture("sdk-update-dialog");
    // The two-button style must leave the single big button hidden.
    EXPECT_FALSE(dialog->bigUpdateBtn->gameObject()->activeSelf());
}

} // namespace
} // namespace Vantor
