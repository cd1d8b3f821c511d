#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Button.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class GameObject;
class UIButton;

/// A tab bar: button i opens page i. The selected button takes the look of the hidden
/// `curBtn` (its image's sprite and colour, and its first child's text colour), the others that
/// of the hidden `otherBtn`, and `pageChangeEvent` tells which page opened.
class UIPage : public Behaviour {
public:
    static void Describe(TypeBuilder<UIPage>& type);

    using PageChangeEvent = Callback<void(int, GameObject*)>;

    std::vector<Handle<UIButton>> btns;
    std::vector<Handle<GameObject>> page;
    /// Kept for the scripts.
    std::vector<std::string> path;
    Handle<UIButton> curBtn;
    Handle<UIButton> otherBtn;
    PageChangeEvent pageChangeEvent;

    /// Opens a page and selects its button, leaving the others as they are.
    void SetOpenPage(int index);
    /// What a click on button `index` does: only its page open, only it selected.
    void OnClick(int index);

protected:
    void Awake() override;

private:
    void Open(int index);
};

/// A button with the names of the sound events that scripts play for it; it plays none itself.
class UIPaginationButton : public Button {
public:
    static void Describe(TypeBuilder<UIPaginationButton>& type);

    std::string SFXOnClick = "ui_click_normal_button";
    std::string SFXOnClickDown;
    std::string SFXOnClickUp;
};

} // namespace Vantor
