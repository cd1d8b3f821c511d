/*
 * Scrolls a looping list until section headers pass the top of the view, and checks that one title
 * at a time moves under a shared pin object and goes home afterwards. SetUp builds the hierarchy
 * and the item callback, which wires each header's title to the pin, the clip mask and the
 * visible-area rectangle. ScrollBy moves the container in small steps with a frame after each, as
 * pinning is worked out while frames run, and Title finds a title in either of its two places. The
 * tests compare the statically held current title with its parent, the mask's padding and the
 * visible height.
 */
#include "UITest.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Mask.h"
#include "ui/ListScroller.h"
#include "ui/LoopFixTop.h"
#include "ui/LoopListItem.h"
#include "ui/LoopListView2.h"

namespace Vantor {
namespace {

/// A top-to-bottom list of 30-unit items, 4 apart, in a 200-unit view: sections of ten, each
/// headed by a header item whose title pins under "Pin".
class FixTop : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Ref<GameObject> root = Element("Canvas");
        root->AddComponent<Canvas>();
        Ref<GameObject> object = Element("List", root->transform());
        RectOf(object.Get())->SetSizeDelta({200, 200});
        clip = object->AddComponent<RectMask2D>();
        auto* scroller = object->AddComponent<ListScroller>();
        Ref<GameObject> content = Element("Content", object->transform());
        scroller->SetContent(RectOf(content.Get()));
        pin = Element("Pin", object->transform());
        visible = RectOf(Element("Visible", object->transform()).Get());
        // Stretched over the list with its pivot on the bottom edge, so a change of sizeDelta.y
        // moves the top alone: -30 leaves it 170 high in the 200-unit view.
        visible->SetAnchorMin({0, 0});
        visible->SetAnchorMax({1, 1});
        visible->SetPivot({0.5f, 0});
        visible->SetSizeDelta({0, 0});

        Ref<GameObject> cell = Element("Cell", root->transform());
        RectOf(cell.Get())->SetSizeDelta({180, 30});
        cell->AddComponent<LoopFixItem>();
        cell->AddComponent<CanvasGroup>();
        cell->SetActive(false);
        Ref<GameObject> header = Element("Header", root->transform());
        RectOf(header.Get())->SetSizeDelta({180, 30});
        Ref<GameObject> title = Element("Title", header->transform());
        RectOf(title.Get())->SetSizeDelta({180, 30});
        title->AddComponent<CanvasGroup>();
        title->AddComponent<LoopFixTop>()->offset = 30;
        header->SetActive(false);

        list = object->AddComponent<LoopListView2>();
        ItemPrefabConfData cellConf;
        cellConf.mItemPrefab = cell;
        cellConf.mPadding = 4;
        // Copying the cell's settings gives headers the same padding, so each item takes 30 + 4 =
        // 34 units and section 1 begins at 340. The scroll distances in the tests depend on this.
        ItemPrefabConfData headerConf = cellConf;
        headerConf.mItemPrefab = header;
        list->mItemPrefabDataList = {cellConf, headerConf};
        list->InitListView(
            40,
            [this](LoopListView2* owner, int index) -> LoopListViewItem2* {
                if (index < 0 || index >= owner->ItemTotalCount()) {
                    return nullptr;
                }
                int section = index / 10;
                if (index % 10 != 0) {
                    LoopListViewItem2* item = owner->NewListViewItem("Cell");
                    item->gameObject()->GetComponent<LoopFixItem>()->itype = section;
                    return item;
                }
                LoopListViewItem2* item = owner->NewListViewItem("Header");
                // GetChild(0) below needs a child. The title keeps the wiring it got earlier, so
                // there is nothing to renew while it is away.
                if (item->transform()->childCount() == 0) {
                    return item; // Its title is pinned.
                }
                Transform* titleAt = item->transform()->GetChild(0);
                auto* top = titleAt->gameObject()->GetComponent<LoopFixTop>();
                top->loop = owner;
                // Holds the section number, not the item index: item 20 gives 2. Title compares
                // against it when searching under the pin.
                top->myIndex = section;
                top->Parent = pin.Get();
                top->oldParent = item->gameObject();
                top->itemRect = static_cast<RectTransform*>(titleAt);
                top->mRectMask2D = clip;
                top->copyRect = visible;
                return item;
            },
            0, nullptr, 0.0f);
        Frame();
    }

    /// The title of section `section`'s header, wherever it is.
    LoopFixTop* Title(int section) {
        // A title at home is a child of its header, which has item index section * 10. A pinned
        // title has left that header, which may not even be shown, so the pin's children are
        // searched by section number. The result is null when neither place has it.
        LoopListViewItem2* item = list->GetShownItemByItemIndex(section * 10);
        if (item && item->transform()->childCount() > 0) {
            return item->transform()->GetChild(0)->gameObject()->GetComponent<LoopFixTop>();
        }
        for (int i = 0; i < pin->transform()->childCount(); ++i) {
            auto* top = pin->transform()->GetChild(i)->gameObject()->GetComponent<LoopFixTop>();
            if (top->myIndex == section) {
                return top;
            }
        }
        return nullptr;
    }

    /// Moves the list `y` units further down its content, 10 units a frame as a finger would
    /// (the list re-bases its container as it goes, so only moves add up).
    void ScrollBy(float y) {
        RectTransform* container = list->ContainerTrans();
        // A distance of 40 becomes four steps of 10, and -30 becomes three the other way. The
        // tolerance ends the loop when float subtraction leaves a tiny rest.
        for (float left = y; std::fabs(left) > 0.01f;) {
            float step = std::clamp(left, -10.0f, 10.0f);
            // Reads the position afresh, because the list may have shifted its container during
            // the last frame; a target computed up front would then be wrong.
            container->SetAnchoredPosition({0, container->anchoredPosition().y + step});
            list->ScrollRect()->StopMovement();
            left -= step;
            Frame();
        }
        Frame();
    }

    LoopListView2* list = nullptr;
    Ref<GameObject> pin;
    RectTransform* visible = nullptr;
    RectMask2D* clip = nullptr;
};

TEST_F(FixTop, AHeaderPinsWhileItsSectionSpansTheViewAndOneAtATime) {
    EXPECT_EQ(LoopFixTop::curLoopFixTop(), nullptr) << "the first section starts inside the view";

    // Header 0 covers 0 to 30, so at 40 it is wholly above the top, while its section runs on to
    // 336, past the view's bottom at 240.
    ScrollBy(40);
    LoopFixTop* first = Title(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LoopFixTop::curLoopFixTop(), first);
    EXPECT_EQ(first->transform()->parent(), pin->transform());
    EXPECT_EQ(clip->padding(), Vector4(0, 0, 0, 30));
    EXPECT_EQ(visible->sizeDelta(), Vector2(0, -30));

    // Nothing of the first section below the bottom any more: it goes home. The second header
    // is in view below the top.
    ScrollBy(160);
    // At 200 the view covers 200 to 400. Section 0 ended at 336, and header 1, at 340, is still
    // 140 below the top.
    EXPECT_EQ(LoopFixTop::curLoopFixTop(), nullptr);
    EXPECT_NE(first->transform()->parent(), pin->transform());
    EXPECT_EQ(clip->padding(), Vector4(0, 0, 0, 0));

    // Now 360 in all: header 1 covers 340 to 370, so 20 units of it are above the top.
    ScrollBy(160);
    LoopFixTop* second = Title(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(LoopFixTop::curLoopFixTop(), second);

    // Back up until nothing of the second section is above the top: released.
    ScrollBy(-30);
    // At 330 header 1 starts 10 units below the top again.
    EXPECT_EQ(LoopFixTop::curLoopFixTop(), nullptr);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(FixTop, HiddenOrDestroyedHeadersLeaveThePinFree) {
    Title(0)->gameObject()->GetComponent<CanvasGroup>()->SetAlpha(0);
    ScrollBy(40);
    EXPECT_EQ(LoopFixTop::curLoopFixTop(), nullptr) << "a hidden header does not pin";

    Title(0)->gameObject()->GetComponent<CanvasGroup>()->SetAlpha(1);
    Frame();
    LoopFixTop* first = Title(0);
    ASSERT_EQ(LoopFixTop::curLoopFixTop(), first);
    Object::DestroyImmediate(first->gameObject());
    // No frame runs between the destruction and these checks, so the pin, the padding and the
    // visible height must be given back as the title is destroyed.
    EXPECT_EQ(LoopFixTop::curLoopFixTop(), nullptr);
    EXPECT_EQ(clip->padding(), Vector4(0, 0, 0, 0));
    EXPECT_EQ(visible->sizeDelta(), Vector2(0, 0));

    // 40 + 320 = 360, the offset at which header 1 pins in the test above.
    ScrollBy(320);
    EXPECT_NE(LoopFixTop::curLoopFixTop(), nullptr) << "the next header may pin";
}

} // namespace
} // namespace Vantor
