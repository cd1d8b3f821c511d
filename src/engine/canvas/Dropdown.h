#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/Selectable.h"
#include "engine/gfx/Sprite.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Routine.h"

namespace Vantor {

class Canvas;
class Image;
class RectTransform;
class Text;
class Toggle;
class Tweener;

/// One item of an open dropdown list: it takes the selection when the pointer comes over it,
/// and cancel closes the list.
class DropdownItem : public UIBehaviour, public IPointerEnterHandler, public ICancelHandler {
public:
    static void Describe(TypeBuilder<DropdownItem>& type);

    Text* text() const;
    void SetText(Text* text);
    Image* image() const;
    void SetImage(Image* image);
    RectTransform* itemRectTransform() const;
    void SetItemRectTransform(RectTransform* rect);
    Toggle* toggle() const;
    void SetToggle(Toggle* toggle);

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

private:
    Handle<Text> m_Text;
    Handle<Image> m_Image;
    Handle<RectTransform> m_RectTransform;
    Handle<Toggle> m_Toggle;
};

/// A control that shows its chosen option (a caption text and image) and, when clicked or
/// submitted, opens a list of all options made from its template: a hidden child whose item (a
/// toggle) is copied once per option. The list draws above everything else with a blocker
/// behind it that closes it on a click outside; choosing an item sets `value` and closes it, and
/// the keys move between the items, submit chooses one and cancel closes the list.
class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
public:
    /// What a kind of option adds to the text and image, carried with the option through the
    /// dropdown's list so that the option keeps its kind (see the toolkit's `OptionDataEx`).
    struct OptionDataExtra {
        virtual ~OptionDataExtra() = default;
    };

    /// One option: a text, an image, or both.
    struct OptionData {
        static void Describe(TypeBuilder<OptionData>& type);
        OptionData() = default;
        explicit OptionData(std::string text) : text(std::move(text)) {}
        explicit OptionData(Ref<Sprite> image) : image(std::move(image)) {}
        OptionData(std::string text, Ref<Sprite> image)
            : text(std::move(text))
            , image(std::move(image)) {}

        std::string text;
        Ref<Sprite> image;
        /// Neither stored nor seen by scripts.
        std::shared_ptr<const OptionDataExtra> extra;
        bool operator==(const OptionData&) const = default;
    };

    static void Describe(TypeBuilder<Dropdown>& type);
    ~Dropdown() override;

    /// The hidden list that is copied when the dropdown opens.
    RectTransform* templateRect() const;
    void SetTemplate(RectTransform* rect);
    Text* captionText() const;
    void SetCaptionText(Text* text);
    Image* captionImage() const;
    void SetCaptionImage(Image* image);
    /// Where the template's item shows an option's text and image.
    Text* itemText() const;
    void SetItemText(Text* text);
    Image* itemImage() const;
    void SetItemImage(Image* image);

    const std::vector<OptionData>& options() const noexcept { return m_Options; }
    void SetOptions(const std::vector<OptionData>& options);
    /// The index of the chosen option.
    int value() const noexcept { return m_Value; }
    /// Chooses an option (clamped to the options), raising `onValueChanged` when it changes.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    /// Seconds that the list takes to fade in and out.
    float alphaFadeSpeed = 0.15f;

    /// Raised with the new value whenever it changes.
    Event<void(int)> onValueChanged;

    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<Ref<Sprite>>& images);
    void ClearOptions();
    /// Shows the chosen option on the caption.
    void RefreshShownValue();
    /// Opens the list; nothing when it is open, the control cannot be used or the template is
    /// not valid (which is logged).
    virtual void Show();
    /// Closes the list: the blocker goes at once, the list once it has faded out.
    virtual void Hide();
    bool IsExpanded() const;
    /// The open list, while it is open.
    GameObject* list() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// An item was switched: the option it shows becomes the value and the list closes.
    virtual void OnSelectItem(Toggle* toggle);
    /// Makes the blocker behind the list under the root canvas.
    virtual Ref<GameObject> CreateBlocker(Canvas* rootCanvas);

private:
    void Set(int value, bool sendCallback);
    void SetupTemplate();
    DropdownItem* AddItem(const OptionData& data, DropdownItem& itemTemplate, int index);
    void AlphaFadeList(float duration, float start, float end);
    Routine DelayedDestroyDropdownList(float delay);
    void ImmediateDestroyDropdownList();
    void DestroyBlocker();

    Handle<RectTransform> m_Template;
    Handle<Text> m_CaptionText;
    Handle<Image> m_CaptionImage;
    Handle<Text> m_ItemText;
    Handle<Image> m_ItemImage;
    std::vector<OptionData> m_Options;
    int m_Value = 0;
    bool m_ValidTemplate = false;
    Ref<GameObject> m_List;
    Ref<GameObject> m_Blocker;
    std::vector<Handle<DropdownItem>> m_Items;
    Ref<Tweener> m_Fade;
    RoutineHandle m_Closing;
};

} // namespace Vantor
