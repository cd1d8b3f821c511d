/*
 * Checks two layout components on objects built in code: one places the active children along an
 * axis and sizes a background, the other switches off the layout group beside it some frames after
 * a refresh. Children start at an odd position, {7, 9, 3}, and their places are read back after
 * the refresh, so a coordinate the layout left alone can be told from one it wrote. The second
 * test runs frames by hand and records the group's enabled flag around them.
 */
#include "UITest.h"

#include "engine/canvas/LayoutGroup.h"
#include "engine/core/Time.h"
#include "ui/LayoutHelpers.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

class LayoutHelpers : public UITest {
protected:
    /// A root with children of the given sizes; those of negative size are inactive.
    Ref<GameObject> Row(std::initializer_list<Vector2> sizes) {
        Ref<GameObject> root = Element("Root");
        for (Vector2 size : sizes) {
            Ref<GameObject> child = Element("Child", root->transform());
            // The sign carries just the active flag, so the size drops it: {-50, 20} becomes an
            // inactive child 50 wide.
            RectOf(child.Get())->SetSizeDelta({std::fabs(size.x), std::fabs(size.y)});
            child->transform()->SetLocalPosition({7, 9, 3});
            child->SetActive(size.x >= 0 && size.y >= 0);
        }
        return root;
    }

    static std::vector<Vector3> Places(GameObject* root) {
        std::vector<Vector3> places;
        for (int i = 0; i < root->transform()->childCount(); ++i) {
            places.push_back(root->transform()->GetChild(i)->localPosition());
        }
        return places;
    }
};

TEST_F(LayoutHelpers, RowsAndColumnsPlaceTheActiveChildrenAndSizeTheBackground) {
    Ref<GameObject> row = Row({{100, 20}, {-50, 20}, {80, 20}});
    Ref<GameObject> background = Element("Bg");
    auto* layout = row->AddComponent<LayoutGroupInScreen>();
    layout->m_Bg = background->transform();
    layout->Refresh();
    // The inactive child keeps x = 7 and takes no room, so the third lands at 100, the width of
    // the first, and the background gets 100 + 80 = 180.
    EXPECT_THAT(Places(row.Get()),
                ElementsAre(Vector3(0, 9, 3), Vector3(7, 9, 3), Vector3(100, 9, 3)));
    EXPECT_EQ(RectOf(background.Get())->sizeDelta(), Vector2(180, 0));

    Ref<GameObject> column = Row({{30, 40}, {30, 60}});
    auto* inner = column->AddComponent<LayoutGroupInScreen>();
    inner->isHorizontal = false;
    inner->m_Bg = background->transform();
    inner->Refresh();
    EXPECT_EQ(Places(column.Get())[0].y, 0);
    // Columns run downwards, so the second child sits at minus the first one's height.
    EXPECT_EQ(Places(column.Get())[1].y, -40);
    EXPECT_EQ(RectOf(background.Get())->sizeDelta(), Vector2(0, 100));

    // The inner layout refreshes the outer one; layouts naming each other stop.
    inner->m_Parent = layout;
    // Moved off its place by hand, so that its return to 0 can come only from the outer layout's
    // refresh.
    row->transform()->GetChild(0)->SetLocalPosition({55, 9, 3});
    inner->Refresh();
    EXPECT_EQ(row->transform()->GetChild(0)->localPosition().x, 0);
    layout->m_Parent = inner;
    inner->Refresh();
    auto* same = column->AddComponent<LayoutGroupInScreen>();
    same->m_Parent = inner;
    same->Refresh();

    Ref<GameObject> mixed = Row({{10, 10}});
    GameObject::Create("Plain")->transform()->SetParent(mixed->transform(), false);
    auto* strict = mixed->AddComponent<LayoutGroupInScreen>();
    EXPECT_THROW(strict->Refresh(), InvalidOperationError);
}

TEST_F(LayoutHelpers, ALayoutControlSwitchesItsGroupOffTwoFramesAfterARefresh) {
    Ref<GameObject> object = Element("List");
    auto* group = object->AddComponent<VerticalLayoutGroup>();
    auto* control = object->AddComponent<LayoutControl>();
    std::vector<bool> on;
    for (int i = 0; i < 4; ++i) {
        Frame();
        on.push_back(group->enabled());
    }
    EXPECT_THAT(on, ElementsAre(true, true, false, false));
    on.clear();
    control->Refresh();
    Frame();
    control->Refresh();
    for (int i = 0; i < 4; ++i) {
        // The sample precedes the frame here, unlike in the loop above, so the first entry is the
        // state right after the second refresh.
        on.push_back(group->enabled());
        Frame();
    }
    // Called in frames F and F + 1: still on after F + 2, off from F + 3.
    EXPECT_THAT(on, ElementsAre(true, true, false, false));
}

} // namespace
} // namespace Vantor
