#pragma once

#include <vector>

#include "engine/canvas/Selectable.h"
#include "engine/reflect/Event.h"

namespace Vantor {

class ToggleGroup;

/// An on/off control. A click with the primary button, or a submit while selected, flips it when
/// it is active and interactable; its check mark graphic shows the on state. In a group, switching
/// it on switches the others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    static void Describe(TypeBuilder<Toggle>& type);
    ~Toggle() override;

    bool isOn() const noexcept { return m_IsOn; }
    /// Sets the state, raising `onValueChanged` when it changes.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return m_Group.TryGet(); }
    void SetGroup(ToggleGroup* group);
    /// The check mark: shown when on.
    Graphic* graphic() const { return m_Graphic.TryGet(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition toggleTransition = ToggleTransition::Fade;

    /// Raised with the new state whenever it changes.
    Event<void(bool)> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    /// Flips the state when active and interactable.
    virtual void InternalToggle();
    /// Shows the check mark for the state.
    void PlayEffect(bool instant);

private:
    void Set(bool value, bool sendCallback);
    void SetToggleGroup(ToggleGroup* group, bool setMemberValue);

    Handle<ToggleGroup> m_Group;
    Handle<Graphic> m_Graphic;
    bool m_IsOn = false;
};

/// Keeps at most one of its toggles on; with `allowSwitchOff` off, one of them is always on.
class ToggleGroup : public UIBehaviour {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    bool allowSwitchOff() const noexcept { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }

    /// Switches every other toggle of the group off; `toggle` must be one of them.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// Switches one toggle on when none is and switching off is not allowed.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    /// The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    /// The toggles of the group, in the order they joined.
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

protected:
    void Start() override;
    void OnEnable() override;

private:
    std::vector<Handle<Toggle>> m_Toggles;
    bool m_AllowSwitchOff = false;
};

} // namespace Vantor
