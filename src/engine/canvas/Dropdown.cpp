/*
 * Runs a dropdown control: it keeps the options and the chosen index, mirrors the choice on a
 * caption and builds a pop-up list by copying a hidden template. Show has the template checked,
 * copies it, adds one item per option and puts a blocker behind the list. A click on an item ends
 * in OnSelectItem, which sets the value and then hides the list. Hide removes the blocker at once
 * and leaves the list to a routine that destroys it after the fade. ImmediateDestroyDropdownList
 * is where each closing path ends, so the list, its items, the fade and the routine are dropped
 * together.
 */
#include "engine/canvas/Dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace Vantor {

// --- Items -----------------------------------------------------------------------------------

Text* DropdownItem::text() const {
    return m_Text.TryGet();
}

void DropdownItem::SetText(Text* text) {
    m_Text = text;
}

Image* DropdownItem::image() const {
    return m_Image.TryGet();
}

void DropdownItem::SetImage(Image* image) {
    m_Image = image;
}

RectTransform* DropdownItem::itemRectTransform() const {
    return m_RectTransform.TryGet();
}

void DropdownItem::SetItemRectTransform(RectTransform* rect) {
    m_RectTransform = rect;
}

Toggle* DropdownItem::toggle() const {
    return m_Toggle.TryGet();
}

void DropdownItem::SetToggle(Toggle* toggle) {
    m_Toggle = toggle;
}

// Hovering moves the selection to this item, so the keys carry on from the item under the pointer.
void DropdownItem::OnPointerEnter(PointerEventData&) {
    if (EventSystem* system = EventSystem::current()) {
        system->SetSelectedGameObject(gameObject());
    }
}

// The open list is placed under the template's parent, so the search upwards finds the dropdown as
// long as the template lies beneath it. Without one the cancel does nothing.
void DropdownItem::OnCancel(BaseEventData&) {
    if (gameObject()) {
        if (auto* dropdown =
                static_cast<Dropdown*>(gameObject()->GetComponentInParent(TypeOf<Dropdown>()))) {
            dropdown->Hide();
        }
    }
}

// --- Options and value -----------------------------------------------------------------------

Dropdown::~Dropdown() = default;

RectTransform* Dropdown::templateRect() const {
    return m_Template.TryGet();
}

// Clearing the flag makes the next Show run SetupTemplate again. A list that is already open is a
// copy and stays as it is.
void Dropdown::SetTemplate(RectTransform* rect) {
    m_Template = rect;
    m_ValidTemplate = false;
    RefreshShownValue();
}

Text* Dropdown::captionText() const {
    return m_CaptionText.TryGet();
}

void Dropdown::SetCaptionText(Text* text) {
    m_CaptionText = text;
    RefreshShownValue();
}

Image* Dropdown::captionImage() const {
    return m_CaptionImage.TryGet();
}

void Dropdown::SetCaptionImage(Image* image) {
    m_CaptionImage = image;
    RefreshShownValue();
}

Text* Dropdown::itemText() const {
    return m_ItemText.TryGet();
}

// SetupTemplate checks this text and stores it on the template's item, so a change calls for a new
// check. The caption does not depend on it and is not refreshed.
void Dropdown::SetItemText(Text* text) {
    m_ItemText = text;
    m_ValidTemplate = false;
}

Image* Dropdown::itemImage() const {
    return m_ItemImage.TryGet();
}

void Dropdown::SetItemImage(Image* image) {
    m_ItemImage = image;
    m_ValidTemplate = false;
}

// The value itself is left alone. With value 5 and three new options, value() still gives 5 while
// the caption shows option 2.
void Dropdown::SetOptions(const std::vector<OptionData>& options) {
    m_Options = options;
    RefreshShownValue();
}

// With no options the value is just kept from going below zero, and no event is raised, so an
// index can be set before its options arrive. Otherwise it is clamped first and compared second:
// with three options, 7 becomes 2, and nothing happens if 2 was already chosen.
void Dropdown::Set(int value, bool sendCallback) {
    if (m_Options.empty()) {
        m_Value = std::max(value, 0);
        RefreshShownValue();
        return;
    }
    value = std::clamp(value, 0, static_cast<int>(m_Options.size()) - 1);
    if (value == m_Value) {
        return;
    }
    m_Value = value;
    RefreshShownValue();
    if (sendCallback) {
        // Taken before the listeners run, so that the clean-up below starts only if the list was
        // open and went away during the call. Repeating that clean-up does no harm, as both
        // functions skip what is already gone.
        bool wasExpanded = IsExpanded();
        onValueChanged(m_Value);
        if (wasExpanded && !IsExpanded() && !IsDestroyed()) {
            // A listener destroyed the open list: its blocker would swallow the next click.
            ImmediateDestroyDropdownList();
            DestroyBlocker();
        }
    }
}

// The refresh matters even though the value stays: a value of 2 set while there were no options
// shows the third one as soon as three are added.
void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        m_Options.emplace_back(text);
    }
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<Ref<Sprite>>& images) {
    for (const Ref<Sprite>& image : images) {
        m_Options.emplace_back(image);
    }
    RefreshShownValue();
}

// The value returns to 0 without onValueChanged being raised.
void Dropdown::ClearOptions() {
    m_Options.clear();
    m_Value = 0;
    RefreshShownValue();
}

// Clamps for display only and leaves m_Value untouched. With no options the default OptionData is
// shown, which empties the caption text and switches the caption image off.
void Dropdown::RefreshShownValue() {
    OptionData shown;
    if (!m_Options.empty()) {
        shown = m_Options[static_cast<size_t>(
            std::clamp(m_Value, 0, static_cast<int>(m_Options.size()) - 1))];
    }
    if (Text* caption = m_CaptionText.TryGet()) {
        caption->SetText(shown.text);
    }
    if (Image* caption = m_CaptionImage.TryGet()) {
        caption->SetSprite(shown.image.Get());
        caption->SetEnabled(shown.image != nullptr);
    }
}

// --- The list --------------------------------------------------------------------------------

bool Dropdown::IsExpanded() const {
    // m_List stays set during the fade-out, so the dropdown counts as expanded until the list is
    // destroyed. The IsAlive test covers a list destroyed by other code while this reference still
    // holds it.
    return m_List != nullptr && m_List->IsAlive();
}

GameObject* Dropdown::list() const {
    return IsExpanded() ? m_List.Get() : nullptr;
}

namespace {

// Reuses a component the template already has, so that repeated set-ups do not pile up canvases,
// raycasters and groups.
template <class T>
T* GetOrAdd(GameObject& object) {
    T* found = object.GetComponent<T>();
    return found ? found : object.AddComponent<T>();
}

void Fail(const char* message, const Object* context) {
    Log::Error(message, context);
}

} // namespace

// Checks the template and prepares it for copying. The flag is cleared first and set on the last
// line, so each early return leaves the template marked invalid and makes Show give up.
void Dropdown::SetupTemplate() {
    m_ValidTemplate = false;
    RectTransform* templateRect = m_Template.TryGet();
    if (!templateRect) {
        Fail("The dropdown template is not assigned. The template needs to be assigned and must "
             "have a child GameObject with a Toggle component serving as the item.",
             this);
        return;
    }
    GameObject* templateObject = templateRect->gameObject();
    // The template is active just while it is examined; a failed check and a successful one both
    // switch it off again.
    templateObject->SetActive(true);
    auto* itemToggle =
        static_cast<Toggle*>(templateObject->GetComponentInChildren(TypeOf<Toggle>()));
    Text* text = m_ItemText.TryGet();
    Image* image = m_ItemImage.TryGet();
    const char* problem = nullptr;
    // The missing toggle is tested first because the later checks go through itemToggle. A toggle
    // on the template itself is refused, since the item has to be copied inside the list, apart
    // from the list's own object.
    if (!itemToggle || itemToggle->transform() == templateRect) {
        problem = "The dropdown template is not valid. The template must have a child GameObject "
                  "with a Toggle component serving as the item.";
    } else if (!dynamic_cast<RectTransform*>(itemToggle->transform()->parent())) {
        // Show resizes the item's parent to hold all the rows, which takes a RectTransform.
        problem = "The dropdown template is not valid. The child GameObject with a Toggle "
                  "component (the item) must have a RectTransform on its parent.";
    } else if (text && !text->transform()->IsChildOf(itemToggle->transform())) {
        // AddItem fills the text and image through each copy's own links, so both must lie inside
        // the object that is copied.
        problem = "The dropdown template is not valid. The Item Text must be on the item "
                  "GameObject or children of it.";
    } else if (image && !image->transform()->IsChildOf(itemToggle->transform())) {
        problem = "The dropdown template is not valid. The Item Image must be on the item "
                  "GameObject or children of it.";
    }
    if (problem) {
        Fail(problem, this);
        templateObject->SetActive(false);
        return;
    }
    GameObject* itemObject = itemToggle->gameObject();
    // The links are set here once, and each copied item brings them along for AddItem and
    // OnSelectItem to read. Text and image may be null; AddItem then skips them.
    DropdownItem* item = GetOrAdd<DropdownItem>(*itemObject);
    item->SetText(text);
    item->SetImage(image);
    item->SetToggle(itemToggle);
    item->SetItemRectTransform(itemToggle->rectTransform());

    // The list draws and hears the pointer above everything else.
    Canvas* popup = GetOrAdd<Canvas>(*templateObject);
    popup->SetOverrideSorting(true);
    // CreateBlocker reads this order from the copied list and takes one less, 29999.
    popup->SetSortingOrder(30000);
    GetOrAdd<GraphicRaycaster>(*templateObject);
    // AlphaFadeList fades through this group and does nothing without it.
    GetOrAdd<CanvasGroup>(*templateObject);
    templateObject->SetActive(false);
    m_ValidTemplate = true;
}

// Copies the item next to its model and fills the copy from the option. Index 2 with the text
// "Blue" is named "Item 2: Blue", and just "Item 2" when the text is empty. Returns null, and
// records nothing, when the copy has no DropdownItem.
DropdownItem* Dropdown::AddItem(const OptionData& data, DropdownItem& itemTemplate, int index) {
    Transform* parent = itemTemplate.transform()->parent();
    Ref<GameObject> copy = Instantiate(itemTemplate.gameObject(), parent, false);
    copy->SetActive(true);
    copy->name = "Item " + std::to_string(index) + (data.text.empty() ? "" : ": " + data.text);
    auto* item = copy->GetComponent<DropdownItem>();
    if (!item) {
        return nullptr;
    }
    // The copy starts switched off whatever the model's state was; Show then switches on the one
    // that matches the value.
    if (Toggle* toggle = item->toggle()) {
        toggle->SetIsOnWithoutNotify(false);
    }
    if (Text* text = item->text()) {
        text->SetText(data.text);
    }
    if (Image* image = item->image()) {
        image->SetSprite(data.image.Get());
        image->SetEnabled(data.image != nullptr);
    }
    // OnSelectItem uses the position in m_Items as the new value, so items must be added in the
    // order of the options.
    m_Items.emplace_back(item);
    return item;
}

// The order of the steps matters: the template is checked before it is copied, the rows are made
// before the content is sized from their count, and the edges are tested once the list has its
// final height. The blocker comes last because it takes its sorting from the finished list.
void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || IsExpanded()) {
        return;
    }
    auto* own = static_cast<Canvas*>(gameObject()->GetComponentInParent(TypeOf<Canvas>()));
    Canvas* root = own ? own->rootCanvas() : nullptr;
    if (!root) {
        Fail("A dropdown opens its list only on a canvas.", this);
        return;
    }
    // The check is skipped while the flag holds, and the second test catches a template destroyed
    // since then.
    if (!m_ValidTemplate || !m_Template.TryGet()) {
        SetupTemplate();
        if (!m_ValidTemplate) {
            return;
        }
    }
    // A list still fading out goes now.
    ImmediateDestroyDropdownList();
    Ref<RectTransform> templateRect(m_Template.TryGet());
    // Switched on for the copying; both ways out below switch it off again.
    templateRect->gameObject()->SetActive(true);
    m_List = Instantiate(templateRect->gameObject(), templateRect->parent(), false);
    m_List->name = "Dropdown List";
    m_List->SetActive(true);
    auto* listRect = static_cast<RectTransform*>(m_List->transform());

    // This is the copied list's own item, not the template's. It serves as the model for the rows
    // and stays in the list, hidden at the end.
    auto* itemTemplate =
        static_cast<DropdownItem*>(m_List->GetComponentInChildren(TypeOf<DropdownItem>(), true));
    RectTransform* itemRect = itemTemplate ? itemTemplate->itemRectTransform() : nullptr;
    auto* contentRect = itemRect ? dynamic_cast<RectTransform*>(itemRect->parent()) : nullptr;
    if (!contentRect) {
        Fail("The dropdown template is not valid. Its item was lost.", this);
        ImmediateDestroyDropdownList();
        templateRect->gameObject()->SetActive(false);
        return;
    }
    itemTemplate->gameObject()->SetActive(true);
    Rect contentArea = contentRect->rect();
    Rect itemArea = itemRect->rect();
    // How far the item stands in from the content's edges, kept for every item.
    Vector3 itemLocal = itemRect->localPosition();
    // Each rectangle is measured from its own pivot, so adding the item's local position brings
    // both into the content's space. For a content from -14 to 14 and an item from -10 to 10 at
    // local y 0, offsetMin.y is 4 and offsetMax.y is -4.
    Vector2 offsetMin = itemArea.min() - contentArea.min() + Vector2(itemLocal.x, itemLocal.y);
    Vector2 offsetMax = itemArea.max() - contentArea.max() + Vector2(itemLocal.x, itemLocal.y);
    Vector2 itemSize = itemArea.size();

    m_Items.clear();
    Toggle* previous = nullptr;
    for (size_t i = 0; i < m_Options.size(); ++i) {
        DropdownItem* item = AddItem(m_Options[i], *itemTemplate, static_cast<int>(i));
        Toggle* toggle = item ? item->toggle() : nullptr;
        if (!toggle) {
            continue;
        }
        // Marked silently and before the listener is added, so that opening the list does not
        // count as a choice.
        toggle->SetIsOnWithoutNotify(m_Value == static_cast<int>(i));
        // The listener holds handles instead of pointers, so it does nothing once the dropdown or
        // the toggle is gone.
        toggle->onValueChanged.Add(
            [self = Handle<Dropdown>(this), handle = Handle<Toggle>(toggle)](bool) {
                if (Dropdown* dropdown = self.TryGet()) {
                    if (Toggle* t = handle.TryGet()) {
                        dropdown->OnSelectItem(t);
                    }
                }
            });
        // The keys start from the chosen item.
        if (toggle->isOn()) {
            toggle->Select();
        }
        // The keys go up and down the list, and no further.
        Navigation navigation;
        navigation.mode = Navigation::Mode::Explicit;
        // Links both ways: the previous item gets its down link now that this one exists, and this
        // one gets its up link. The first item is left without an up link and the last without a
        // down link.
        if (previous) {
            Navigation above = previous->navigation();
            above.selectOnDown = toggle;
            previous->SetNavigation(above);
            navigation.selectOnUp = previous;
        }
        toggle->SetNavigation(navigation);
        previous = toggle;
    }

    int count = static_cast<int>(m_Items.size());
    Vector2 size = contentRect->sizeDelta();
    // Room for all rows plus the margins; offsetMax.y is negative for an inset, so subtracting it
    // adds the top margin. Three rows of 20 with margins of 4 give 60 + 4 + 4 = 68.
    size.y = itemSize.y * static_cast<float>(count) + offsetMin.y - offsetMax.y;
    contentRect->SetSizeDelta(size);
    // A list taller than its content shrinks to fit: at 150 against 68 it loses 82. A longer
    // content leaves the list at the template's height.
    float extra = listRect->rect().height - contentRect->rect().height;
    if (extra > 0.0f) {
        listRect->SetSizeDelta({listRect->sizeDelta().x, listRect->sizeDelta().y - extra});
    }
    for (int i = 0; i < count; ++i) {
        DropdownItem* item = m_Items[static_cast<size_t>(i)].TryGet();
        RectTransform* rect = item ? item->itemRectTransform() : nullptr;
        if (!rect) {
            continue;
        }
        // Rows are anchored to the content's bottom edge, so positions count upwards and the index
        // is reversed to put the first option on top. With three rows of 20, a margin of 4 and a
        // centred pivot, row 0 sits at 4 + 40 + 10 = 54 and row 2 at 4 + 0 + 10 = 14.
        rect->SetAnchorMin({rect->anchorMin().x, 0.0f});
        rect->SetAnchorMax({rect->anchorMax().x, 0.0f});
        rect->SetAnchoredPosition({rect->anchoredPosition().x,
                                   offsetMin.y + itemSize.y * static_cast<float>(count - 1 - i) +
                                       itemSize.y * rect->pivot().y});
        rect->SetSizeDelta({rect->sizeDelta().x, itemSize.y});
    }

    // A list that would leave the root canvas opens on the other side instead.
    auto* rootRect = static_cast<RectTransform*>(root->transform());
    Rect rootArea = rootRect->rect();
    // The corners are taken once, before any flip, and compared in the root canvas's own space.
    // The tolerance of 0.01 keeps a list that just touches the edge from being flipped by
    // rounding.
    auto corners = listRect->WorldCorners();
    for (int axis = 0; axis < 2; ++axis) {
        bool outside = false;
        for (const Vector3& corner : corners) {
            Vector3 local = rootRect->InverseTransformPoint(corner);
            float at = axis == 0 ? local.x : local.y;
            float low = axis == 0 ? rootArea.xMin() : rootArea.yMin();
            float high = axis == 0 ? rootArea.xMax() : rootArea.yMax();
            if (at < low - 0.01f || at > high + 0.01f) {
                outside = true;
            }
        }
        if (outside) {
            RectTransformUtility::FlipLayoutOnAxis(listRect, axis, false, false);
        }
    }

    AlphaFadeList(alphaFadeSpeed, 0.0f, 1.0f);
    templateRect->gameObject()->SetActive(false);
    // Left visible, the model would show as one row too many.
    itemTemplate->gameObject()->SetActive(false);
    m_Blocker = CreateBlocker(root);
}

// Makes an invisible button over the whole root canvas: anchors from zero to one with no size
// delta stretch it to the canvas's edges. A click that misses the list lands on it and calls Hide.
Ref<GameObject> Dropdown::CreateBlocker(Canvas* rootCanvas) {
    Ref<GameObject> blocker = GameObject::Create("Blocker");
    blocker->SetLayer(rootCanvas->gameObject()->layer());
    auto* rect = blocker->AddComponent<RectTransform>();
    rect->SetParent(rootCanvas->transform(), false);
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::one);
    rect->SetSizeDelta(Vector2::zero);
    rect->SetAnchoredPosition(Vector2::zero);
    // Just below the list, above everything else.
    auto* canvas = blocker->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    Canvas* listCanvas = m_List ? m_List->GetComponent<Canvas>() : nullptr;
    // The blocker must share the list's sorting layer, because sorting orders are compared within
    // a layer.
    canvas->SetSortingLayerID(listCanvas ? listCanvas->sortingLayerID() : 0);
    canvas->SetSortingOrder((listCanvas ? listCanvas->sortingOrder() : 30000) - 1);
    blocker->AddComponent<GraphicRaycaster>();
    auto* image = blocker->AddComponent<Image>();
    // Fully transparent, yet still a graphic that the raycaster can hit.
    image->SetColor(Color::clear);
    auto* button = blocker->AddComponent<Button>();
    button->onClick.Add(Callback<void()>(this, &Dropdown::Hide));
    return blocker;
}

// Stops a running fade before starting another, so that two tweens do not write the same alpha.
// With no duration, or equal start and end, the end value is set directly and no tween is made.
void Dropdown::AlphaFadeList(float duration, float start, float end) {
    if (!m_List) {
        return;
    }
    auto* group = m_List->GetComponent<CanvasGroup>();
    if (!group) {
        return;
    }
    if (m_Fade) {
        m_Fade->Kill();
        m_Fade.Reset();
    }
    group->SetAlpha(start);
    if (duration <= 0.0f || start == end) {
        group->SetAlpha(end);
        return;
    }
    m_Fade = CanvasTweens::DOFade(group, end, duration);
    // The fade ignores the game's time scale, as does the wait in DelayedDestroyDropdownList, so
    // both finish together even while the game is paused.
    m_Fade->SetUpdate(true);
}

// A second call during the fade-out does not restart it, because m_Closing is still running; it
// just selects the dropdown again.
void Dropdown::Hide() {
    if (!m_Closing.IsRunning()) {
        if (m_List) {
            auto* group = m_List->GetComponent<CanvasGroup>();
            // Starts from the present alpha, so closing a list that has faded in to 0.6 goes down
            // from there without a jump.
            AlphaFadeList(alphaFadeSpeed, group ? group->alpha() : 1.0f, 0.0f);
            if (IsActive()) {
                m_Closing = StartRoutine(DelayedDestroyDropdownList(alphaFadeSpeed));
            } else {
                ImmediateDestroyDropdownList();
            }
        }
        DestroyBlocker();
    }
    // The selection was on an item that is about to go, so it returns to the dropdown.
    if (IsActive()) {
        Select();
    }
}

Routine Dropdown::DelayedDestroyDropdownList(float delay) {
    co_await RealSeconds(delay);
    ImmediateDestroyDropdownList();
}

// Can be called in any state, since each part is tested before it is dropped. Show, Hide, Set, the
// closing routine, OnDisable and OnDestroy all rely on that.
void Dropdown::ImmediateDestroyDropdownList() {
    for (const Handle<DropdownItem>& item : m_Items) {
        if (DropdownItem* alive = item.TryGet()) {
            Destroy(alive->gameObject());
        }
    }
    m_Items.clear();
    if (m_List) {
        Destroy(m_List.Get());
        m_List.Reset();
    }
    if (m_Fade) {
        m_Fade->Kill();
        m_Fade.Reset();
    }
    if (m_Closing.IsRunning()) {
        // The handle is moved out before the stop, so m_Closing is already empty while Stop runs.
        // The caller may be that very routine.
        RoutineHandle closing = std::exchange(m_Closing, RoutineHandle());
        closing.Stop();
    }
}

void Dropdown::DestroyBlocker() {
    if (m_Blocker) {
        Destroy(m_Blocker.Get());
        m_Blocker.Reset();
    }
}

void Dropdown::OnSelectItem(Toggle* toggle) {
    // Switching the toggle back on notifies its listeners, so this function runs again with the
    // toggle on; the value stays the same and the list closes.
    if (!toggle->isOn()) {
        // A click on the chosen item switched it off; it stays chosen.
        toggle->SetIsOn(true);
        return;
    }
    // Stays at -1 for a toggle that belongs to none of the present items, which is then ignored.
    int index = -1;
    for (size_t i = 0; i < m_Items.size(); ++i) {
        DropdownItem* item = m_Items[i].TryGet();
        if (item && item->toggle() == toggle) {
            index = static_cast<int>(i);
        }
    }
    if (index < 0) {
        return;
    }
    // The value goes first, so its listeners run before the list starts to close.
    SetValue(index);
    if (!IsDestroyed()) { // The value's listeners may have destroyed the dropdown.
        Hide();
    }
}

// --- Events and lifetime ---------------------------------------------------------------------

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        Show();
    }
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

// Nothing fades here: the closing routine needs an active dropdown. The blocker hangs under the
// root canvas rather than under this object, so it has to be removed explicitly.
void Dropdown::OnDisable() {
    ImmediateDestroyDropdownList();
    DestroyBlocker();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() {
    ImmediateDestroyDropdownList();
    DestroyBlocker();
    Selectable::OnDestroy();
}

} // namespace Vantor
