/*
 * Builds real canvas objects and checks that a scroll list places and creates its items, and that
 * a tab page opens pages and recolours its buttons. The first fixture makes the canvas, and the
 * tab fixture builds on it with a set of buttons, pages and a recording listener. Tests click or
 * call the page, then read the result from button colours, page activity and the recorded strings.
 * Two tests destroy objects from inside a callback and afterwards require that no error was
 * gathered.
 */
#include "UITest.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ObjectJson.h"
#include "ui/LoopListItem.h"
#include "ui/UIButton.h"
#include "ui/UIPage.h"
#include "ui/UIScrollList.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScrollListAndTabs : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = Element("Canvas");
        canvas->AddComponent<Canvas>();
    }

    Ref<GameObject> canvas;
};

TEST_F(ScrollListAndTabs, AScrollListStacksItsViewsAndKeepsTheFirstInPlace) {
    Ref<GameObject> view = Element("List", canvas->transform());
    RectOf(view.Get())->SetSizeDelta({200, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    Ref<GameObject> content = Element("Content", view->transform());
    scroll->SetContent(RectOf(content.Get()));
    auto* list = view->AddComponent<UIScrollList>();
    // Padding goes between items but not after the last: 100 + 10 + 50 + 10 + 80 gives the
    // expected content height of 250. The next item sits lower by the height of the one before it
    // plus 10, so the positions are 0, -110 and -170.
    for (float height : {100.0f, 50.0f, 80.0f}) {
        Ref<GameObject> item = Element("Item", content->transform());
        RectOf(item.Get())->SetSizeDelta({180, height});
        auto* itemView = item->AddComponent<LoopListViewItem2>();
        itemView->mPadding = 10;
        list->mItemList.push_back(itemView);
    }
    // The first item starts 40 above its place. The list puts it at 0 and gives the 40 to the
    // content instead, so the item does not jump on screen when the list is laid out.
    RectOf(content->transform()->GetChild(0)->gameObject())->SetAnchoredPosition({0, 40});
    list->InitListView();
    EXPECT_FLOAT_EQ(RectOf(content.Get())->rect().height, 250);
    std::vector<float> ys;
    for (int i = 0; i < 3; ++i) {
        ys.push_back(RectOf(content->transform()->GetChild(i)->gameObject())->anchoredPosition().y);
    }
    EXPECT_THAT(ys, ElementsAre(0, -110, -170));
    EXPECT_FLOAT_EQ(RectOf(content.Get())->anchoredPosition().y, 40) << "moved up by 40";
    // The test sets none of these itself: with the arrangement left at its default, the list must
    // end up scrolling vertically, with the content's pivot at its top edge so that it grows
    // downward.
    EXPECT_TRUE(scroll->vertical);
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_EQ(RectOf(content.Get())->pivot().y, 1.0f);

    // Making the item objects: by the callback, from the first template, or none at all.
    EXPECT_THROW(list->Init(2), IndexError) << "no template";
    // Zero items need no template, so an empty list can be made before one is assigned.
    list->Init(0);
    EXPECT_TRUE(list->m_listData.empty());
    Ref<GameObject> model = Element("Model");
    list->m_objItem = {model};
    list->Init(2);
    ASSERT_EQ(list->m_listData.size(), 2u);
    // From a template the list holds a new object and not the template itself. An object returned
    // by the callback is stored as it is, which is why entry 2 further down equals the model.
    EXPECT_NE(list->m_listData[0].obj.Get(), model.Get());
    std::vector<int> asked;
    // m_objItem is still set here, so the calls also show that the callback takes precedence over
    // the template. Init(3) starts over from index 0 after the earlier Init(2) instead of asking
    // for one more item.
    list->onItemCreate = [&](int index) {
        asked.push_back(index);
        return model.Get();
    };
    list->Init(3);
    EXPECT_THAT(asked, ElementsAre(0, 1, 2));
    EXPECT_EQ(list->m_listData[2].obj.Get(), model.Get());

    Ref<GameObject> bare = Element("Bare", canvas->transform());
    bare->AddComponent<UIScrollList>()->InitListView();
    EXPECT_TRUE(Logged("the scroll view component was not found"));
}

// The item maker may destroy the list, or its object, while the list is being made: making stops.
TEST_F(ScrollListAndTabs, AnItemMakerThatDestroysItsListStopsIt) {
    for (bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject);
        Ref<GameObject> view = Element("List", canvas->transform());
        auto* list = view->AddComponent<UIScrollList>();
        int asked = 0;
        list->onItemCreate = [&](int) -> GameObject* {
            // The first call returns null and making goes on, so a null item alone does not stop
            // it. The destruction in the second call does, which leaves the count at 2 of the 5
            // requested.
            if (++asked == 2) {
                // The casts give both branches one type, since a conditional expression cannot
                // join two unrelated pointer types. After this call the lambda reads none of its
                // captures, so it does not depend on the callback outliving its list.
                Object::DestroyImmediate(wholeObject ? static_cast<Object*>(view.Get())
                                                     : static_cast<Object*>(list));
            }
            return nullptr;
        };
        list->Init(5);
        EXPECT_EQ(asked, 2);
    }
    EXPECT_THAT(errors, IsEmpty());
}

/// Three tabs over three pages, with the selected look red on white and the other grey on black.
class Tabs : public ScrollListAndTabs {
protected:
    // The image becomes the button's target graphic and the label its first child. Back and Label
    // read the colours from these two places, so a change of structure here must be matched there.
    UIButton* Tab(const char* name, Color back, Color text) {
        Ref<GameObject> object = Element(name, canvas->transform());
        auto* image = object->AddComponent<Image>();
        image->SetColor(back);
        auto* button = object->AddComponent<UIButton>();
        button->SetTargetGraphic(image);
        Ref<GameObject> label = Element("Label", object->transform());
        label->AddComponent<Vantor::Text>()->SetColor(text);
        return button;
    }

    // The holder stays inactive until the looks, tabs, pages and listener are assigned, so
    // whatever the page does on activation finds complete fields. Pages are appended, so a test
    // that builds repeatedly must clear the vector first.
    void Build() {
        Ref<GameObject> holder = Element("Tabs", canvas->transform());
        holder->SetActive(false);
        tabs = holder->AddComponent<UIPage>();
        tabs->curBtn = Tab("Current", Color::red, Color::white);
        tabs->otherBtn = Tab("Other", Color::grey, Color::black);
        for (int i = 0; i < 3; ++i) {
            // Blue on blue matches neither look, so a tab that was not recoloured cannot pass for
            // a selected or an unselected one.
            tabs->btns.push_back(Tab("Tab", Color::blue, Color::blue));
            Ref<GameObject> page = Element("Page", canvas->transform());
            page->SetActive(false);
            tabs->page.push_back(page.Get());
            pages.push_back(page);
        }
        tabs->pageChangeEvent = [this](int index, GameObject* page) {
            // Records the index and whether the page passed along is the one stored at that index.
            opened.push_back(Format("{} {}", index, page == pages[index].Get()));
        };
        holder->SetActive(true);
    }

    Color Back(int tab) { return tabs->btns[tab].TryGet()->image()->color(); }
    Color Label(int tab) {
        return tabs->btns[tab]
            .TryGet()
            ->transform()
            ->GetChild(0)
            ->gameObject()
            ->GetComponent<Vantor::Text>()
            ->color();
    }

    UIPage* tabs = nullptr;
    std::vector<Ref<GameObject>> pages;
    std::vector<std::string> opened;
};

TEST_F(Tabs, AClickOpensOnePageAndSelectsOneTabEvenAgain) {
    Build();
    EXPECT_FALSE(tabs->curBtn.TryGet()->gameObject()->activeSelf());
    EXPECT_FALSE(tabs->otherBtn.TryGet()->gameObject()->activeSelf());
    tabs->btns[1].TryGet()->onClick();
    tabs->btns[1].TryGet()->onClick();
    EXPECT_THAT(opened, ElementsAre("1 true", "1 true")) << "the selected tab reports again";
    EXPECT_TRUE(pages[1]->activeSelf());
    EXPECT_FALSE(pages[0]->activeSelf());
    EXPECT_EQ(Back(1), Color::red);
    EXPECT_EQ(Label(1), Color::white);
    EXPECT_EQ(Back(0), Color::grey);
    EXPECT_EQ(Label(2), Color::black);

    // Opening another page leaves the first open and selected.
    tabs->OnClick(0);
    tabs->SetOpenPage(2);
    EXPECT_TRUE(pages[0]->activeSelf());
    EXPECT_TRUE(pages[2]->activeSelf());
    EXPECT_EQ(Back(0), Color::red);
    EXPECT_EQ(Back(2), Color::red);
    EXPECT_THROW(tabs->SetOpenPage(3), IndexError);
    tabs->page.pop_back();
    // Page 0 still exists, yet the click fails because the third button has lost its page. The
    // buttons and pages must match in number, whichever tab is clicked.
    EXPECT_THROW(tabs->OnClick(0), IndexError) << "a button without its page";
}

// The listener may close the tabs or their pages while a click is being handled: the click
// ends with the tabs, and the buttons after the opened one keep their looks.
TEST_F(Tabs, AListenerThatClosesTheTabsOrAPageEndsTheClickCleanly) {
    enum class Victim { Object, Tabs, Page };
    for (Victim victim : {Victim::Object, Victim::Tabs, Victim::Page}) {
        SCOPED_TRACE(int(victim));
        pages.clear();
        opened.clear();
        Build();
        // Tab 1 is selected while Build's listener is still installed, so it starts out red and
        // does not add to heard.
        tabs->OnClick(1);
        int heard = 0;
        UIPage* doomed = tabs;
        tabs->pageChangeEvent = [&](int, GameObject*) {
            ++heard;
            if (victim == Victim::Object) {
                Object::DestroyImmediate(doomed->gameObject());
            } else if (victim == Victim::Tabs) {
                Object::DestroyImmediate(doomed);
            } else {
                // Page 1 was open until this click. It vanishes before the click has dealt with
                // tab 1, and the click must still finish and turn that tab grey.
                Object::DestroyImmediate(pages[1].Get());
            }
        };
        tabs->btns[0].TryGet()->onClick();
        EXPECT_EQ(heard, 1);
        // The tab after the opened one is the current tab's look until the click goes on.
        EXPECT_EQ(Back(1), victim == Victim::Page ? Color::grey : Color::red);
        if (!doomed->IsDestroyed()) {
            Object::DestroyImmediate(doomed->gameObject());
        }
        Frame();
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Tabs, APaginationButtonKeepsItsSoundNames) {
    // Just one of the sound names is stored, which shows that loading leaves an absent field at
    // its default. The arrangement is stored by enumerator name and not by number.
    Ref<GameObject> loaded = ObjectJson::Load<GameObject>(R"({
        "$type": "GameObject", "name": "Stored",
        "components": [{"$type": "RectTransform"},
                       {"$type": "UIPaginationButton", "SFXOnClickDown": "down"},
                       {"$type": "UIScrollList", "mArrangeType": "RightToLeft"}]
    })",
                                                          "tabs.json");
    auto* button = loaded->GetComponent<UIPaginationButton>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->SFXOnClick, "ui_click_normal_button");
    EXPECT_EQ(button->SFXOnClickDown, "down");
    EXPECT_EQ(button->SFXOnClickUp, "");
    EXPECT_EQ(loaded->GetComponent<UIScrollList>()->mArrangeType, EScrollType::RightToLeft);
}

} // namespace
} // namespace Vantor
