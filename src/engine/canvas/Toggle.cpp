/*
 * Keeps an on/off control in step with its optional group. Clicks, submits and the group's own
 * calls change state through Toggle::Set, which stores the value, tells the group, refreshes the
 * check mark and then raises the callback. The group answers by calling Set on its other members,
 * so the two classes call into each other while a change is under way. A toggle joins its group's
 * list on enable and leaves it on disable, and it must be in that list before it may notify the
 * group.
 */
#include "engine/canvas/Toggle.h"

#include <algorithm>

#include "engine/canvas/Graphic.h"

namespace Vantor {

Toggle::~Toggle() {
    if (ToggleGroup* group = m_Group.TryGet()) {
        group->UnregisterToggle(this);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    SetToggleGroup(group, true);
    PlayEffect(true);
}

void Toggle::SetGraphic(Graphic* graphic) {
    m_Graphic = graphic;
    PlayEffect(true);
}

// Leaves the old group before joining the new one, so passing the same group again moves the
// toggle to the end of its list. With setMemberValue false only the group's list changes and
// m_Group is kept: that is how OnDisable can leave with null and OnEnable can find the group
// again.
void Toggle::SetToggleGroup(ToggleGroup* group, bool setMemberValue) {
    if (ToggleGroup* old = m_Group.TryGet()) {
        old->UnregisterToggle(this);
    }
    if (setMemberValue) {
        m_Group = group;
    }
    if (group && IsActive()) {
        // Registering comes first because NotifyToggleOn throws for a toggle that is not in the
        // list.
        group->RegisterToggle(this);
        if (m_IsOn) {
            group->NotifyToggleOn(this);
        }
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(m_Group.TryGet(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    SetToggleGroup(nullptr, false);
    Selectable::OnDisable();
}

void Toggle::Start() {
    PlayEffect(true);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (value == m_IsOn) {
        return;
    }
    // Stored before the group is told: when the others are switched off in turn, their own Set
    // finds this toggle on and lets them stay off.
    m_IsOn = value;
    ToggleGroup* group = m_Group.TryGet();
    // A toggle set by a component that woke before this one was enabled has not joined its
    // group yet: its own enable joins it and lets the group know that it is on.
    std::vector<Toggle*> members = group ? group->Toggles() : std::vector<Toggle*>();
    bool joined = std::find(members.begin(), members.end(), this) != members.end();
    if (group && group->isActiveAndEnabled() && IsActive() && joined) {
        // Switching off the only toggle that is on is undone here unless the group allows it. With
        // A on and B off, A.SetIsOn(false) finds none on, sets A back to true, and the callback
        // below receives true rather than the value passed in.
        if (m_IsOn || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            m_IsOn = true;
            group->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) {
        onValueChanged(m_IsOn);
    }
}

void Toggle::PlayEffect(bool instant) {
    Graphic* mark = m_Graphic.TryGet();
    if (!mark) {
        return;
    }
    mark->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
    if (IsActive() && IsInteractable()) {
        SetIsOn(!m_IsOn);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        InternalToggle();
    }
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

// --- Group -----------------------------------------------------------------------------------

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnEnable() {
    UIBehaviour::OnEnable();
    EnsureValidState();
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), Handle<Toggle>(toggle)) == m_Toggles.end()) {
        throw std::invalid_argument("the toggle is not in this toggle group");
    }
    // A toggle's callback may destroy other toggles or the group: those are skipped, and the
    // memory of each stays until the end of the frame.
    for (Toggle* other : Toggles()) {
        if (IsDestroyed()) {
            return;
        }
        if (other != toggle && !other->IsDestroyed()) {
            if (sendCallback) {
                other->SetIsOn(false);
            } else {
                other->SetIsOnWithoutNotify(false);
            }
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle &&
        std::find(m_Toggles.begin(), m_Toggles.end(), Handle<Toggle>(toggle)) == m_Toggles.end()) {
        m_Toggles.emplace_back(toggle);
    }
}

// Also drops entries whose toggle no longer resolves, so the list is tidied whenever a member
// leaves.
void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(m_Toggles, [toggle](const Handle<Toggle>& entry) {
        return !entry || entry.TryGet() == toggle;
    });
}

// Repairs both ways the group can be out of order: none on when one is required, then more than
// one on. With A off, B on and C on, B is the first and stays, and C is switched off.
void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> toggles = Toggles();
    if (!m_AllowSwitchOff && !AnyTogglesOn() && !toggles.empty()) {
        toggles.front()->SetIsOn(true);
        // Set skips the group when it is not active and enabled, so the others are told here as
        // well; those already off return at once.
        NotifyToggleOn(toggles.front());
    }
    std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = GetFirstActiveToggle();
        for (Toggle* toggle : on) {
            if (toggle != first && !toggle->IsDestroyed() && !IsDestroyed()) {
                toggle->SetIsOn(false);
            }
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const Handle<Toggle>& entry : m_Toggles) {
        if (Toggle* toggle = entry.TryGet()) {
            toggles.push_back(toggle);
        }
    }
    return toggles;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Toggles();
    std::erase_if(on, [](Toggle* toggle) { return !toggle->isOn(); });
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* toggle : Toggles()) {
        if (toggle->isOn()) {
            return toggle;
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allowed = m_AllowSwitchOff;
    // Lifted for the loop, since otherwise Set would switch the last toggle that is on straight
    // back on. The group's own setting is put back afterwards.
    m_AllowSwitchOff = true;
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsDestroyed() || IsDestroyed()) {
            continue;
        }
        if (sendCallback) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    m_AllowSwitchOff = allowed;
}

} // namespace Vantor
