/*
 * Tracks whether a control is disabled, pressed, selected or under the pointer, and shows the
 * result as a tint or a swapped sprite on its target graphic. Event handlers and setters change
 * flags, `UpdateState` reduces the flags to one state, and `DoStateTransition` draws it. Enabled
 * controls also enter a shared list, which `FindSelectable` searches when a move event asks for
 * the neighbour in a direction. The list holds raw pointers, so each control has to leave it when
 * disabled or destroyed.
 */
#include "engine/canvas/Selectable.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

std::vector<Selectable*> Selectable::s_Selectables;

Selectable::~Selectable() {
    // Does nothing if `OnDisable` already removed the entry; otherwise it keeps a dangling pointer
    // out of the searches.
    std::erase(s_Selectables, this);
}

void Selectable::SetTransition(Transition transition) {
    if (transition != m_Transition) {
        // Goes back to the normal look while the old transition is still set. Switching first
        // would leave that transition's tint or sprite on the graphic, since the new one does not
        // touch it.
        DoStateTransition(SelectionState::Normal, true);
        m_Transition = transition;
        UpdateState(true);
    }
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    UpdateState(true);
}

void Selectable::SetSpriteState(const SpriteState& state) {
    m_SpriteState = state;
    UpdateState(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_TargetGraphic = graphic;
    UpdateState(true);
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(m_TargetGraphic.TryGet());
}

void Selectable::SetImage(Image* image) {
    SetTargetGraphic(image);
}

void Selectable::SetInteractable(bool value) {
    if (value == m_Interactable) {
        return;
    }
    m_Interactable = value;
    // A control that stops being interactable gives up the selection, but only if it holds it, so
    // another object's selection is left alone.
    if (!value) {
        EventSystem* system = EventSystem::current();
        if (system && system->currentSelectedGameObject() == gameObject()) {
            system->SetSelectedGameObject(nullptr);
        }
    }
    UpdateState(false);
}

// Needs both the control's own switch and the cached answer of the canvas groups above it;
// `OnEnable` and `OnCanvasGroupChanged` refresh the cache.
bool Selectable::IsInteractable() const {
    return m_Interactable && m_GroupsAllowInteraction;
}

// Sliding off the control while holding the button ends the pressed look, and sliding back
// restores it, because `m_PointerDown` lasts until the release.
bool Selectable::IsPressed() const {
    return IsActive() && m_PointerInside && m_PointerDown;
}

void Selectable::OnCanvasGroupChanged() {
    bool allowed = CanvasGroup::InteractableAbove(transform());
    if (allowed != m_GroupsAllowInteraction) {
        m_GroupsAllowInteraction = allowed;
        UpdateState(false);
    }
}

void Selectable::OnEnable() {
    UIBehaviour::OnEnable();
    s_Selectables.push_back(this);
    // Group permission and selection are read afresh, as the flags kept from before may no longer
    // hold: `OnDisable` clears `m_HasSelection` even if the event system still has this object
    // selected. The look is then set without a fade.
    m_GroupsAllowInteraction = CanvasGroup::InteractableAbove(transform());
    EventSystem* system = EventSystem::current();
    m_HasSelection = system && system->currentSelectedGameObject() == gameObject();
    UpdateState(true);
}

void Selectable::OnDisable() {
    std::erase(s_Selectables, this);
    // Pointer flags are dropped here so that a press or hover cut short by disabling does not show
    // again on the next enable.
    m_PointerInside = false;
    m_PointerDown = false;
    m_HasSelection = false;
    DoStateTransition(SelectionState::Normal, true);
    UIBehaviour::OnDisable();
}

// The order of the tests is the priority: disabled beats pressed, pressed beats selected, and
// selected beats highlighted. A selected control under the pointer therefore shows as selected.
// While inactive, the stored state and the look both stay as they are.
void Selectable::UpdateState(bool instant) {
    if (!IsActive()) {
        return;
    }
    SelectionState state = SelectionState::Normal;
    if (!IsInteractable()) {
        state = SelectionState::Disabled;
    } else if (IsPressed()) {
        state = SelectionState::Pressed;
    } else if (m_HasSelection) {
        state = SelectionState::Selected;
    } else if (m_PointerInside) {
        state = SelectionState::Highlighted;
    }
    m_State = state;
    DoStateTransition(state, instant);
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    UpdateState(false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!IsActive()) {
        return;
    }
    switch (m_Transition) {
    case Transition::ColorTint: {
        Graphic* graphic = m_TargetGraphic.TryGet();
        if (!graphic) {
            return;
        }
        Color tint = m_Colors.normalColor;
        switch (state) {
        case SelectionState::Normal:
            tint = m_Colors.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = m_Colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = m_Colors.pressedColor;
            break;
        case SelectionState::Selected:
            tint = m_Colors.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = m_Colors.disabledColor;
            break;
        }
        graphic->CrossFadeColor(tint * m_Colors.colorMultiplier,
                                instant ? 0.0f : m_Colors.fadeDuration, true, true);
        break;
    }
    case Transition::SpriteSwap: {
        Image* target = image();
        if (!target) {
            return;
        }
        // The normal state passes null as the override, so no state sprite stays on the image.
        Sprite* sprite = nullptr;
        switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            sprite = m_SpriteState.highlightedSprite.Get();
            break;
        case SelectionState::Pressed:
            sprite = m_SpriteState.pressedSprite.Get();
            break;
        case SelectionState::Selected:
            sprite = m_SpriteState.selectedSprite.Get();
            break;
        case SelectionState::Disabled:
            sprite = m_SpriteState.disabledSprite.Get();
            break;
        }
        target->SetOverrideSprite(sprite);
        break;
    }
    case Transition::None:
        break;
    }
}

namespace {

/// The point of a rectangle's edge that faces a direction, in world space.
Vector3 EdgeToward(const Transform* transform, Vector3 direction) {
    // Without a rectangle there is no edge to start from, so the position itself is used.
    const auto* rect = dynamic_cast<const RectTransform*>(transform);
    if (!rect) {
        return transform->position();
    }
    Vector3 local = transform->InverseTransformDirection(direction);
    Rect area = rect->rect();
    // Dividing by the larger component puts the point on the border instead of on a circle inside
    // it. For a local direction (0.8, 0.4) and a 100 by 40 rectangle, `along` is (1, 0.5) and the
    // point lies (50, 10) from the centre. The test for zero guards the division.
    float length = std::max(std::abs(local.x), std::abs(local.y));
    Vector2 along = length > 0.0f ? Vector2(local.x / length, local.y / length) : Vector2();
    Vector2 point =
        area.center() + Vector2(along.x * area.width * 0.5f, along.y * area.height * 0.5f);
    return transform->TransformPoint(Vector3(point.x, point.y, 0.0f));
}

} // namespace

// Measures from this control's edge to the centre of each candidate and returns the best score, or
// null if nothing lies ahead. Controls that are not interactable or have navigation off are passed
// over.
Selectable* Selectable::FindSelectable(Vector3 direction) const {
    direction = direction.normalized();
    Vector3 from = EdgeToward(transform(), direction);
    float best = 0.0f;
    Selectable* found = nullptr;
    for (Selectable* other : s_Selectables) {
        if (other == this || !other->IsInteractable() ||
            other->m_Navigation.mode == Navigation::Mode::None) {
            continue;
        }
        const auto* rect = dynamic_cast<const RectTransform*>(other->transform());
        Vector3 centre = other->transform()->position();
        if (rect) {
            Vector2 c = rect->rect().center();
            centre = other->transform()->TransformPoint(Vector3(c.x, c.y, 0.0f));
        }
        Vector3 toward = centre - from;
        float along = Vector3::Dot(direction, toward);
        // Drops what lies behind or exactly sideways. It also ensures that the squared distance
        // below is not zero.
        if (along <= 0.0f) {
            continue;
        }
        // Nearer and straighter ahead scores higher.
        float score = along / toward.sqrMagnitude();
        // The score is the cosine of the angle divided by the distance. A centre 100 straight
        // ahead scores 100 / 10000 = 0.01 and beats one 60 ahead and 60 aside, at 60 / 7200 =
        // 0.0083. On a tie the control enabled earlier stays.
        if (score > best) {
            best = score;
            found = other;
        }
    }
    return found;
}

namespace {

// `None` and `Explicit` both give false; the finders deal with `Explicit` before they ask.
bool Allows(Navigation::Mode mode, bool horizontal) {
    return mode == Navigation::Mode::Automatic ||
           mode == (horizontal ? Navigation::Mode::Horizontal : Navigation::Mode::Vertical);
}

} // namespace

void Selectable::OnMove(AxisEventData& eventData) {
    Selectable* next = nullptr;
    switch (eventData.moveDir) {
    case MoveDirection::Left:
        next = FindSelectableOnLeft();
        break;
    case MoveDirection::Right:
        next = FindSelectableOnRight();
        break;
    case MoveDirection::Up:
        next = FindSelectableOnUp();
        break;
    case MoveDirection::Down:
        next = FindSelectableOnDown();
        break;
    case MoveDirection::None:
        return;
    }
    // An explicit neighbour comes straight from the navigation settings, without the tests of
    // `FindSelectable`, so it may be inactive. The selection then stays where it is.
    if (next && next->IsActive()) {
        eventData.SetSelectedObject(next->gameObject());
    }
}

// An explicit setting is final: an empty link gives null and does not fall back to the search.
// Otherwise the direction is turned by the control's rotation, so left means the control's own
// left, not the world's. The other three finders work alike.
Selectable* Selectable::FindSelectableOnLeft() const {
    if (m_Navigation.mode == Navigation::Mode::Explicit) {
        return m_Navigation.selectOnLeft.TryGet();
    }
    return Allows(m_Navigation.mode, true)
               ? FindSelectable(transform()->rotation() * Vector3(-1, 0, 0))
               : nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (m_Navigation.mode == Navigation::Mode::Explicit) {
        return m_Navigation.selectOnRight.TryGet();
    }
    return Allows(m_Navigation.mode, true)
               ? FindSelectable(transform()->rotation() * Vector3(1, 0, 0))
               : nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
    if (m_Navigation.mode == Navigation::Mode::Explicit) {
        return m_Navigation.selectOnUp.TryGet();
    }
    return Allows(m_Navigation.mode, false)
               ? FindSelectable(transform()->rotation() * Vector3(0, 1, 0))
               : nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (m_Navigation.mode == Navigation::Mode::Explicit) {
        return m_Navigation.selectOnDown.TryGet();
    }
    return Allows(m_Navigation.mode, false)
               ? FindSelectable(transform()->rotation() * Vector3(0, -1, 0))
               : nullptr;
}

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    // Does nothing while the event system is in the middle of changing the selection, so a call
    // from a select or deselect handler does not start a nested change.
    if (system && !system->alreadySelecting()) {
        system->SetSelectedGameObject(gameObject());
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    if (IsInteractable() && m_Navigation.mode != Navigation::Mode::None) {
        EventSystem* system = EventSystem::current();
        if (system) {
            system->SetSelectedGameObject(gameObject(), &eventData);
        }
    }
    // Set even when the control is not interactable; `UpdateState` still shows it as disabled. If
    // it becomes interactable while the button is held inside it, it shows as pressed.
    m_PointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Releasing another button must not end a press that the left button still holds.
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    m_PointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_PointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_PointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    m_HasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    m_HasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

} // namespace Vantor
