/*
 * Runs a tab bar in which a button and its page share an index. Awake connects the clicks to
 * OnClick and hides the two model buttons, whose look TakeLook later copies onto the tabs. OnClick
 * goes through all the tabs and switches pages and looks together, while SetOpenPage opens one
 * page and marks one button. Both report through pageChangeEvent when it is set.
 */
#include "ui/UIPage.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/UIButton.h"

namespace Vantor {

namespace {

// Looks at child 0 alone, and gives null for a null button, a button without children or a first
// child without a graphic.
Graphic* FirstChildGraphic(Button* button) {
    Transform* at = button ? button->transform() : nullptr;
    if (!at || at->childCount() == 0) {
        return nullptr;
    }
    return at->GetChild(0)->gameObject()->GetComponent<Graphic>();
}

/// Gives `button` the look of `model`.
void TakeLook(UIButton* button, UIButton* model) {
    if (!button || !model) {
        return;
    }
    Image* image = button->image();
    Image* from = model->image();
    // Image and label are copied independently, so a tab that lacks one still takes the other.
    if (image && from) {
        image->SetSprite(from->sprite());
        image->SetColor(from->color());
    }
    Graphic* text = FirstChildGraphic(button);
    Graphic* textFrom = FirstChildGraphic(model);
    if (text && textFrom) {
        text->SetColor(textFrom->color());
    }
}

} // namespace

void UIPage::Describe(TypeBuilder<UIPage>& type) {
    using Self = UIPage;
    type.Base<Behaviour>()
        .Field("btns", &Self::btns, Stored | Script)
        .Field("page", &Self::page, Stored | Script)
        .Field("path", &Self::path, Stored | Script)
        .Field("curBtn", &Self::curBtn, Stored | Script)
        .Field("otherBtn", &Self::otherBtn, Stored | Script)
        .Field("pageChangeEvent", &Self::pageChangeEvent, Script | Assignable)
        .Method("SetOpenPage", &Self::SetOpenPage, Script)
        .Method("OnClick", &Self::OnClick, Script);
}

void UIPaginationButton::Describe(TypeBuilder<UIPaginationButton>& type) {
    type.Base<Button>()
        .Field("SFXOnClick", &UIPaginationButton::SFXOnClick, Stored | Script)
        .Field("SFXOnClickDown", &UIPaginationButton::SFXOnClickDown, Stored | Script)
        .Field("SFXOnClickUp", &UIPaginationButton::SFXOnClickUp, Stored | Script);
}

void UIPage::Awake() {
    // The click listener holds a handle instead of a bare pointer, so a click that arrives after
    // this object is gone does nothing.
    Handle<UIPage> self(this);
    for (size_t i = 0; i < btns.size(); ++i) {
        if (UIButton* button = btns[i].TryGet()) {
            int index = static_cast<int>(i);
            button->onClick.Add([self, index] {
                if (UIPage* live = self.TryGet()) {
                    live->OnClick(index);
                }
            });
        }
    }
    // Inactive models still serve: TakeLook reads their sprite and colours without needing them
    // shown.
    for (UIButton* model : {curBtn.TryGet(), otherBtn.TryGet()}) {
        if (model && model->gameObject()) {
            model->gameObject()->SetActive(false);
        }
    }
}

void UIPage::Open(int index) {
    if (index < 0 || static_cast<size_t>(index) >= page.size()) {
        throw IndexError(Format("UIPage: there is no page {} of {}", index, page.size()));
    }
    if (GameObject* opened = page[static_cast<size_t>(index)].TryGet()) {
        opened->SetActive(true);
    }
}

void UIPage::OnClick(int index) {
    // Keeps this object in memory through the listener call below, so that IsDestroyed can still
    // be asked afterwards.
    Ref<UIPage> keep(this);
    for (size_t i = 0; i < btns.size(); ++i) {
        int at = static_cast<int>(i);
        if (i >= page.size()) {
            throw IndexError(Format("UIPage: button {} has no page", at));
        }
        if (GameObject* shown = page[i].TryGet()) {
            shown->SetActive(at == index);
        }
        if (at == index) {
            TakeLook(btns[i].TryGet(), curBtn.TryGet());
            // Fires in the middle of the walk: on a click on tab 1 of 3, page 0 is already hidden
            // and page 1 shown, but tab 2 is handled only after the listener returns.
            if (pageChangeEvent) {
                pageChangeEvent(index, page[i].TryGet());
                if (IsDestroyed()) {
                    return; // The listener closed the tabs: the rest is gone with them.
                }
            }
        } else {
            TakeLook(btns[i].TryGet(), otherBtn.TryGet());
        }
    }
}

void UIPage::SetOpenPage(int index) {
    if (index < 0 || static_cast<size_t>(index) >= btns.size()) {
        throw IndexError(
            Format("UIPage.SetOpenPage: there is no tab {} of {}", index, btns.size()));
    }
    // Comes before the look and the event because it throws when the index has no page, and then
    // neither has changed. It also proves the index good for the page lookup below.
    Open(index);
    TakeLook(btns[static_cast<size_t>(index)].TryGet(), curBtn.TryGet());
    if (pageChangeEvent) {
        pageChangeEvent(index, page[static_cast<size_t>(index)].TryGet());
    }
}

} // namespace Vantor
