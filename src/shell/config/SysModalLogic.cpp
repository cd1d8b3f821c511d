/*
 * Fills the dialog, wires its buttons and reports the one answer. `Awake` hooks the clicks,
 * `SetData` stores texts and callback, and `Click` retires the dialog before it runs the callback.
 * `OnDestroy` unhooks the buttons and drops a callback that was not used.
 */
#include "shell/config/SysModalLogic.h"

#include <string>

#include "engine/canvas/Button.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/GameObject.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

/// Sets the `text` of a text component, whatever its class.
void SetText(Component* target, std::string_view text) {
    if (!target) {
        return;
    }
    // The member is looked up by name at run time, so text components need no common base class. A
    // missing, non-string or read-only `text` is logged and left alone.
    const MemberInfo* member = target->GetType().FindMember("text");
    if (!member || !member->valueType || member->valueType->kind != ValueKind::String ||
        !member->IsWritable()) {
        Logger::LogWarning("[SysModalLogic] " + target->GetType().Name() + " has no text to set");
        return;
    }
    std::string value(text);
    member->Write(static_cast<Object*>(target), &value);
}

} // namespace

void SysModalLogic::Describe(TypeBuilder<SysModalLogic>& type) {
    type.Base<Component>()
        .Field("contentTxt", &SysModalLogic::contentTxt, Stored | Script)
        .Field("leftTxt", &SysModalLogic::leftTxt, Stored | Script)
        .Field("rightTxt", &SysModalLogic::rightTxt, Stored | Script)
        .Field("leftBtn", &SysModalLogic::leftBtn, Stored | Script)
        .Field("rightBtn", &SysModalLogic::rightBtn, Stored | Script)
        .Method("SetData", &SysModalLogic::SetData, Script)
        .Method("OnLeftClick", &SysModalLogic::OnLeftClick, Script)
        .Method("OnRightClick", &SysModalLogic::OnRightClick, Script);
}

void SysModalLogic::SetData(std::string_view content, std::string_view leftStr,
                            std::string_view rightStr, Callback<void(bool)> clickCallback,
                            bool showCancel) {
    SetText(contentTxt.TryGet(), content);
    SetText(leftTxt.TryGet(), leftStr);
    SetText(rightTxt.TryGet(), rightStr);
    m_clickCallback = std::move(clickCallback);
    // This hides the button's whole object, not just the component. With `showCancel` true it is
    // switched on again, so a reused dialog recovers its left button.
    if (Component* button = leftBtn.TryGet()) {
        button->gameObject()->SetActive(showCancel);
    }
}

void SysModalLogic::Click(bool right) {
    // The callback moves to a local because `OnDestroy` resets the member. Clearing the member
    // also means a second click finds no callback to repeat.
    Callback<void(bool)> callback = std::move(m_clickCallback);
    m_clickCallback = nullptr;
    if (GameObject* modal = gameObject()) {
        // Out of `ShowModal`'s sight at once: the object itself goes at the end of the frame.
        modal->name = "SysModal (closed)";
        modal->SetActive(false);
        Object::Destroy(modal);
    }
    callback(right);
}

void SysModalLogic::Awake() {
    // The handles accept any component, so the cast decides: only a real `Button` gets a listener
    // here.
    if (auto* button = dynamic_cast<Button*>(leftBtn.TryGet())) {
        button->onClick.Add(Callback<void()>(this, &SysModalLogic::OnLeftClick));
    }
    if (auto* button = dynamic_cast<Button*>(rightBtn.TryGet())) {
        button->onClick.Add(Callback<void()>(this, &SysModalLogic::OnRightClick));
    }
}

void SysModalLogic::OnDestroy() {
    for (Component* target : {leftBtn.TryGet(), rightBtn.TryGet()}) {
        if (auto* button = dynamic_cast<Button*>(target)) {
            button->onClick.Clear();
        }
    }
    m_clickCallback = nullptr;
}

} // namespace Vantor
