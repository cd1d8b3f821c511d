#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/tween/Tweener.h"

namespace Vantor {

class UIImage;

/// The engine's slider with the kit's grey disabled look, and whole-number values that can be
/// kept off the minimum.
class UISlider : public Slider {
public:
    static void Describe(TypeBuilder<UISlider>& type);

    std::string SFXOnClick;
    std::string SFXOnClickDown;
    std::string SFXOnClickUp;
    Handle<UIImage> backGround;
    /// Off: a whole-number slider goes no lower than its minimum + 1.
    bool ReachMinValue = true;

    bool Disable() const noexcept { return m_Disable; }
    void SetDisable(bool disable);
    /// Applies the stored disabled state again.
    void SetSliderStatusEditor();

protected:
    void Set(float value, bool sendCallback) override;

private:
    void Refresh();

    bool m_Disable = false;
};

/// The engine's scrollbar with the kit's grey disabled look.
class UIScrollbar : public Scrollbar {
public:
    static void Describe(TypeBuilder<UIScrollbar>& type);

    std::string SFXOnClick;
    std::string SFXOnClickDown;
    std::string SFXOnClickUp;

    bool Disable() const noexcept { return m_Disable; }
    void SetDisable(bool disable);
    void SetScrollbarStatusEditor();

private:
    void Refresh();

    bool m_Disable = false;
};

/// The engine's dropdown, filled from texts.
class UIDropdown : public Dropdown {
public:
    static void Describe(TypeBuilder<UIDropdown>& type);

    std::string SFXOnClick = "UI_Click_Normal_014";
    std::string SFXOnClickDown;
    std::string SFXOnClickUp;

    /// One text option per string, in order; the shown value is refreshed.
    void AddTextOptions(const std::vector<std::string>& options);
};

/// A dropdown whose list can report the selected item again when it is chosen again.
class Dropdown_override : public Dropdown {
public:
    static void Describe(TypeBuilder<Dropdown_override>& type);

    bool m_AlwaysCallback = false;

    /// Opens the list with every item unchecked, each reporting through `OnSelectItemEx`.
    void Show() override;
    void OnSelectItemEx(Toggle* toggle);
};

} // namespace Vantor
