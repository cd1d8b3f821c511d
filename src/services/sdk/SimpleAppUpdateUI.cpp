/*
 * Drives an update dialog: Awake wires the buttons, Show fills in the version, address and
 * callback, and a click reports YES or NO through that callback. Callback and address stay in the
 * component between Show and the click, so a second Show replaces both. Buttons and text are
 * looked up with TryGet and skipped when absent, so a template may leave some out.
 */
#include "services/sdk/SimpleAppUpdateUI.h"

#include "engine/os/Application.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

namespace Vantor {

void Describe(TypeBuilder<ShowStyle>& type) {
    type.Value("ONEBUTTON", ShowStyle::ONEBUTTON).Value("TWOBUTTON", ShowStyle::TWOBUTTON);
}

void Describe(TypeBuilder<ShowResult>& type) {
    type.Value("YES", ShowResult::YES).Value("NO", ShowResult::NO);
}

void SimpleAppUpdateUI::Describe(TypeBuilder<SimpleAppUpdateUI>& type) {
    using U = SimpleAppUpdateUI;
    type.Base<Component>()
        .Field("versionText", &U::versionText, Stored | Script)
        .Field("updateBtn", &U::updateBtn, Stored | Script)
        .Field("cancelBtn", &U::cancelBtn, Stored | Script)
        .Field("bigUpdateBtn", &U::bigUpdateBtn, Stored | Script)
        .Field("m_callback", &U::m_callback, Script)
        .Property("m_updateUrl", &U::updateUrl, Script)
        .Method("Show", &U::Show, Script)
        .Method("SetShowStyle", &U::SetShowStyle, Script)
        .Method("OnUpdateClick", &U::OnUpdateClick, Script)
        .Method("OnCancelClick", &U::OnCancelClick, Script);
}

void SimpleAppUpdateUI::Awake() {
    // Both update buttons share one handler, because SetShowStyle shows just one of them at a
    // time.
    for (UIButton* button : {updateBtn.TryGet(), bigUpdateBtn.TryGet()}) {
        if (button) {
            button->onClick.Add(Callback<void()>(this, &SimpleAppUpdateUI::OnUpdateClick));
        }
    }
    if (UIButton* button = cancelBtn.TryGet()) {
        button->onClick.Add(Callback<void()>(this, &SimpleAppUpdateUI::OnCancelClick));
    }
}

void SimpleAppUpdateUI::OnDestroy() {
    // Lets go of the callback, and of whatever it holds, once the dialog is gone.
    m_callback = nullptr;
}

void SimpleAppUpdateUI::Show(std::string_view newVersion, std::string_view updateUrl,
                             ShowStyle style, Callback<void(ShowResult)> callback) {
    if (UITextBase* text = versionText.TryGet()) {
        text->SetText(std::string(newVersion));
    }
    m_callback = std::move(callback);
    m_updateUrl = updateUrl;
    SetShowStyle(style);
}

void SimpleAppUpdateUI::SetShowStyle(ShowStyle style) {
    // The small pair and the big button are switched in opposite ways: TWOBUTTON shows update and
    // cancel and hides the big one, ONEBUTTON does the reverse.
    bool two = style == ShowStyle::TWOBUTTON;
    if (UIButton* button = updateBtn.TryGet()) {
        button->gameObject()->SetActive(two);
    }
    if (UIButton* button = cancelBtn.TryGet()) {
        button->gameObject()->SetActive(two);
    }
    if (UIButton* button = bigUpdateBtn.TryGet()) {
        button->gameObject()->SetActive(style == ShowStyle::ONEBUTTON);
    }
}

void SimpleAppUpdateUI::OnUpdateClick() {
    m_callback(ShowResult::YES);
    // With an empty address the click still answers YES, but no page opens.
    if (!m_updateUrl.empty()) {
        Application::OpenURL(m_updateUrl);
    }
}

void SimpleAppUpdateUI::OnCancelClick() {
    m_callback(ShowResult::NO);
}

} // namespace Vantor
