/*
 * Layout components are added to a panel with three children of known preferred sizes, and the
 * places the children end up in are compared with numbers worked out by hand. A test sets up the
 * component, runs a frame to let the layout happen, then reads each child's rectangle through the
 * fixture. The numbers are in the panel's own space with its centre at zero and y pointing up, so
 * the 300 x 100 panel runs from -150 to 150 and from -50 to 50.
 */
#include "CanvasTest.h"

#include "engine/canvas/CanvasUpdateRegistry.h"
#include "engine/canvas/LayoutGroup.h"

namespace Vantor {
namespace {

class Layouts : public CanvasTest {
protected:
    /// A 300 x 100 panel of three children of preferred widths 50, 100 and 30 and heights 20,
    /// 40 and 10.
    void SetUp() override {
        CanvasTest::SetUp();
        canvas = OverlayCanvas();
        panel = Element("Panel", canvas->transform());
        RectOf(panel.Get())->SetSizeDelta({300, 100});
        const float widths[] = {50, 100, 30};
        const float heights[] = {20, 40, 10};
        for (int i = 0; i < 3; ++i) {
            Ref<GameObject> child = Element("Item", panel->transform());
            auto* element = child->AddComponent<LayoutElement>();
            element->SetPreferredWidth(widths[i]);
            element->SetPreferredHeight(heights[i]);
            // Kept in the order the children were added, which is also the order the layouts place
            // them in.
            items.push_back(RectOf(child.Get()));
        }
    }

    /// Where a child's rectangle lies in the panel's space: x min, y min, x max, y max.
    Vector4 Placed(int i) {
        auto corners = items[static_cast<size_t>(i)]->WorldCorners();
        // Corners 0 and 2 are the lower left and upper right. Taking them back through the panel's
        // transform removes the canvas's own position and scale from the numbers.
        Vector3 low = RectOf(panel.Get())->InverseTransformPoint(corners[0]);
        Vector3 high = RectOf(panel.Get())->InverseTransformPoint(corners[2]);
        return {low.x, low.y, high.x, high.y};
    }

    Canvas* canvas = nullptr;
    Ref<GameObject> panel;
    std::vector<RectTransform*> items;
};

TEST_F(Layouts, ARowGivesPreferredWidthsAndSharesTheRest) {
    auto* row = panel->AddComponent<HorizontalLayoutGroup>();
    // With expansion off, children keep their preferred sizes and the spare room stays empty.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetSpacing(10);
    row->padding()->left = 5;
    row->padding()->top = 4;
    Frame();
    // From the left edge, -150 + 5 = -145, and 50 wide ends at -95. From the top, 50 - 4 = 46, and
    // 20 high ends at 26.
    EXPECT_EQ(Placed(0), Vector4(-145, 26, -95, 46)) << "5 in from the left, 4 down";
    // The next child starts one spacing on, at -95 + 10 = -85, and the one after at 15 + 10 = 25.
    // All of them hang from the same top, 46.
    EXPECT_EQ(Placed(1), Vector4(-85, 6, 15, 46));
    EXPECT_EQ(Placed(2), Vector4(25, 36, 55, 46));
    EXPECT_EQ(row->preferredWidth(), 5 + 50 + 10 + 100 + 10 + 30);

    row->SetChildForceExpandWidth(true);
    Frame();
    // The 95 left over is shared out evenly: each child grows by a third.
    float extra = (300.0f - 205.0f) / 3.0f;
    // The extra is about 31.67, which a float cannot hold exactly, so these two checks allow a
    // small difference.
    EXPECT_NEAR(Placed(0).z - Placed(0).x, 50 + extra, 1e-3f);
    EXPECT_NEAR(Placed(2).z, 150.0f, 1e-3f) << "the last one ends at the right edge";
}

TEST_F(Layouts, AColumnAlignsItsChildren) {
    auto* column = panel->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildAlignment(TextAnchor::UpperCenter);
    // At 200 high the panel's top is at 100. The children stack down from there, 100 to 80 to 40
    // to 30, each centred on x = 0.
    RectOf(panel.Get())->SetSizeDelta({300, 200});
    Frame();
    EXPECT_EQ(Placed(0), Vector4(-25, 80, 25, 100));
    EXPECT_EQ(Placed(1), Vector4(-50, 40, 50, 80));
    EXPECT_EQ(Placed(2), Vector4(-15, 30, 15, 40));
    EXPECT_EQ(column->preferredHeight(), 70.0f);
}

TEST_F(Layouts, AGridFillsRowsFromItsStartCorner) {
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({40, 30});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    Frame();
    // The second column starts at -150 + 40 + 10 = -100. With two columns the third child wraps,
    // and its row's top is 50 - 30 - 5 = 15.
    EXPECT_EQ(Placed(0), Vector4(-150, 20, -110, 50));
    EXPECT_EQ(Placed(1), Vector4(-100, 20, -60, 50));
    EXPECT_EQ(Placed(2), Vector4(-150, -15, -110, 15)) << "the second row";
    grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    Frame();
    // The two columns, 90 wide with their spacing, stay at the panel's left. Only the filling
    // order turns round, so the first child now takes the right column.
    EXPECT_EQ(Placed(0), Vector4(-100, 20, -60, 50)) << "rows now run right to left";
}

TEST_F(Layouts, AFitterSizesToItsContentAndAnAddedChildCounts) {
    auto* row = panel->AddComponent<HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    auto* fitter = panel->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frame();
    // 50 + 100 + 30 with no spacing. The fitter shrinks the panel from the 300 it was given.
    EXPECT_EQ(RectOf(panel.Get())->rect().width, 180.0f);

    Ref<GameObject> more = Element("More", panel->transform());
    // Nothing asks for a new layout here; adding the child has to be enough to bring one about by
    // the next frame.
    more->AddComponent<LayoutElement>()->SetPreferredWidth(20);
    Frame();
    EXPECT_EQ(RectOf(panel.Get())->rect().width, 200.0f) << "a new child is laid out";

    // Takes the child of width 100 out of the sum: 50 + 30 + 20 = 100.
    items[1]->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(RectOf(panel.Get())->rect().width, 100.0f) << "an inactive child is left out";
}

TEST_F(Layouts, AForcedRebuildLaysOutAtOnceAndIgnoredChildrenStayPut) {
    auto* row = panel->AddComponent<HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    items[0]->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    items[0]->SetAnchoredPosition({7, 7});
    // No frame is run in this test, so the positions below can only come from this call.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(panel.Get()));
    EXPECT_EQ(Placed(1).x, -150.0f) << "the second child comes first";
    EXPECT_EQ(items[0]->anchoredPosition(), Vector2(7, 7));
}

TEST_F(Layouts, ASettledLayoutQueuesNothing) {
    panel->AddComponent<HorizontalLayoutGroup>();
    Frame();
    // The first frame does the layout. The second shows that placing the children did not mark
    // anything for another one; a layout that did would be rebuilt in every frame.
    Frame();
    EXPECT_EQ(CanvasUpdateRegistry::QueuedLayouts(), 0u);
    EXPECT_EQ(CanvasUpdateRegistry::QueuedGraphics(), 0u);
}

} // namespace
} // namespace Vantor
