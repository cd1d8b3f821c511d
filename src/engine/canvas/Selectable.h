#pragma once

#include <vector>

#include "engine/canvas/EventInterfaces.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/UIBehaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/gfx/Sprite.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class Image;

/// The colours of a control's states; the state's colour times `colorMultiplier` is faded in
/// over `fadeDuration` seconds.
struct ColorBlock {
    static void Describe(TypeBuilder<ColorBlock>& type);
    static ColorBlock defaultColorBlock() { return ColorBlock{}; }

    Color normalColor = Color::white;
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1.0f};
    Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

/// The sprites a control's image shows in its states; an empty one shows the image's own.
struct SpriteState {
    static void Describe(TypeBuilder<SpriteState>& type);

    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;
};

class Selectable;

/// How the keyboard and the gamepad move the selection away from a control.
struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    static void Describe(TypeBuilder<Navigation>& type);
    static Navigation defaultNavigation() { return Navigation{}; }

    Mode mode = Mode::Automatic;
    /// With `Explicit`, the controls reached in each direction.
    Handle<Selectable> selectOnUp;
    Handle<Selectable> selectOnDown;
    Handle<Selectable> selectOnLeft;
    Handle<Selectable> selectOnRight;
};

/// The base of the controls: it can be selected and moved away from, and it shows its state
/// (normal, highlighted, pressed, selected, disabled) by tinting its target graphic or by
/// swapping its image's sprite. Its pointer handlers are virtual, so that a subclass can add to
/// them. A control that is not interactable still receives every pointer event; it only does
/// nothing with it, so that a subclass can still answer a click.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };
    enum class SelectionState {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Selected = 3,
        Disabled = 4
    };

    static void Describe(TypeBuilder<Selectable>& type);
    ~Selectable() override;

    /// Every enabled control, in the order they were enabled.
    static const std::vector<Selectable*>& allSelectablesArray() { return s_Selectables; }
    static int allSelectableCount() { return static_cast<int>(s_Selectables.size()); }

    Navigation navigation() const { return m_Navigation; }
    void SetNavigation(const Navigation& navigation) { m_Navigation = navigation; }
    Transition transition() const noexcept { return m_Transition; }
    void SetTransition(Transition transition);
    ColorBlock colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    SpriteState spriteState() const { return m_SpriteState; }
    void SetSpriteState(const SpriteState& state);
    Graphic* targetGraphic() const { return m_TargetGraphic.TryGet(); }
    void SetTargetGraphic(Graphic* graphic);
    /// The target graphic when it is an image.
    Image* image() const;
    void SetImage(Image* image);
    bool interactable() const noexcept { return m_Interactable; }
    void SetInteractable(bool value);

    /// Interactable, and every canvas group above it lets it be.
    virtual bool IsInteractable() const;
    SelectionState currentSelectionState() const noexcept { return m_State; }
    bool isPointerInside() const noexcept { return m_PointerInside; }
    bool isPointerDown() const noexcept { return m_PointerDown; }
    bool hasSelection() const noexcept { return m_HasSelection; }

    /// The control the selection moves to in a direction (given in world space), or null.
    Selectable* FindSelectable(Vector3 direction) const;
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;
    /// Makes it the event system's selection.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    /// Moves the selection to the control that its navigation finds in the move's direction.
    void OnMove(AxisEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;

    /// Shows a state: the transition's tint or sprite, at once or faded.
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Works out the state from the pointer and the selection and shows it.
    void EvaluateAndTransitionToSelectionState();
    bool IsPressed() const;

private:
    void UpdateState(bool instant);

    static std::vector<Selectable*> s_Selectables;

    Navigation m_Navigation;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    SpriteState m_SpriteState;
    Handle<Graphic> m_TargetGraphic;
    SelectionState m_State = SelectionState::Normal;
    bool m_Interactable = true;
    bool m_GroupsAllowInteraction = true;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    bool m_HasSelection = false;
};

} // namespace Vantor
