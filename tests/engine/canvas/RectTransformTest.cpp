/*
 * Checks how anchors, pivot, size and anchored position become a rectangle and a local position,
 * and how that layout holds through resizing, reparenting, loading and copying. The tests build
 * small trees with Element, change them through setters and read the results straight back, with
 * no frame run in between. The layout numbers follow one rule: the anchors mark a point or span in
 * the parent's rectangle, sizeDelta is added to that span, and anchoredPosition moves the pivot
 * away from its reference point there. Later tests take the same rule through a replaced
 * Transform, stored JSON, Instantiate and screen points.
 */
#include "CanvasTest.h"

#include "engine/canvas/RectTransformUtility.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"

namespace Vantor {
namespace {

class RectTransforms : public CanvasTest {};

// The rows below fill this struct by position, so a field that is moved or added here has to be
// moved or added in every row as well.
struct Placement {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 sizeDelta;
    Vector2 anchoredPosition;
    Rect rect;     ///< Expected, in its own space.
    Vector2 local; ///< Expected local position in a 200 x 100 parent centred on its pivot.
    // The lower-left corner measured from the anchorMin point, which is anchoredPosition -
    // sizeDelta * pivot. The top-right row gives (-5, -5) - (50, 10) = (-55, -15).
    Vector2 offsetMin;
    // The upper-right corner measured from the anchorMax point, which is anchoredPosition +
    // sizeDelta * (1 - pivot). The stretched row gives (-20, -10) * 0.5 = (-10, -5), negative
    // because the corner lies inside the parent.
    Vector2 offsetMax;
};

// The parent spans -100 to 100 by -50 to 50. In the bottom-left row the anchor sits at (-100,
// -50), and the offset (5, 5) puts the pivot at (-95, -45). In the stretched row the anchors span
// 200 x 100, and a sizeDelta of (-20, -10) leaves 180 x 90.
TEST_F(RectTransforms, AnchorsPivotAndSizeGiveTheRectangleAtOnce) {
    const Placement cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {40, 20},
         {0, 0},
         Rect(-20, -10, 40, 20),
         {0, 0},
         {-20, -10},
         {20, 10}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -10},
         {0, 0},
         Rect(-90, -45, 180, 90),
         {0, 0},
         {10, 5},
         {-10, -5}},
        {"bottom-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {30, 30},
         {5, 5},
         Rect(0, 0, 30, 30),
         {-95, -45},
         {5, 5},
         {35, 35}},
        {"top-right pivot",
         {1, 1},
         {1, 1},
         {1, 1},
         {50, 10},
         {-5, -5},
         Rect(-50, -10, 50, 10),
         {95, 45},
         {-55, -15},
         {-5, -5}},
        {"left column",
         {0, 0},
         {0, 1},
         {0, 0.5f},
         {60, 0},
         {0, 0},
         Rect(0, -50, 60, 100),
         {-100, 0},
         {0, 0},
         {60, 0}},
    };
    Ref<GameObject> parent = Element("Parent");
    RectOf(parent.Get())->SetSizeDelta({200, 100});
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<GameObject> child = Element("Child", parent->transform());
        RectTransform* rect = RectOf(child.Get());
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rect->rect(), c.rect);
        EXPECT_EQ(Vector2(rect->localPosition().x, rect->localPosition().y), c.local);
        EXPECT_EQ(rect->offsetMin(), c.offsetMin);
        EXPECT_EQ(rect->offsetMax(), c.offsetMax);
        // Removed at once, so each row starts with a parent that has no other children.
        Object::DestroyImmediate(child.Get());
    }
}

// Local corners are measured from the pivot and ignore the object's own position. World corners
// add it, so bottom-left is (100 - 20, 50 - 10) = (80, 40).
TEST_F(RectTransforms, CornersRunFromBottomLeftClockwise) {
    Ref<GameObject> object = Element("Box");
    RectTransform* rect = RectOf(object.Get());
    rect->SetSizeDelta({40, 20});
    rect->SetLocalPosition({100, 50, 0});
    auto local = rect->LocalCorners();
    EXPECT_EQ(local[0], Vector3(-20, -10, 0)) << "bottom-left";
    EXPECT_EQ(local[1], Vector3(-20, 10, 0)) << "top-left";
    EXPECT_EQ(local[2], Vector3(20, 10, 0)) << "top-right";
    EXPECT_EQ(local[3], Vector3(20, -10, 0)) << "bottom-right";
    auto world = rect->WorldCorners();
    EXPECT_EQ(world[0], Vector3(80, 40, 0));
    EXPECT_EQ(world[2], Vector3(120, 60, 0));
}

// Resizing the parent changes what the anchors resolve to and leaves the children's stored
// anchoredPosition and sizeDelta alone. One child is pinned to a corner and the other is
// stretched, because position and size respond differently.
TEST_F(RectTransforms, ChildrenFollowTheirParentsSizeAndKeepTheirAnchoredPosition) {
    Ref<GameObject> parent = Element("Parent");
    RectTransform* outer = RectOf(parent.Get());
    outer->SetSizeDelta({200, 100});
    Ref<GameObject> child = Element("Corner", parent->transform());
    RectTransform* corner = RectOf(child.Get());
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetSizeDelta({10, 10});
    corner->SetAnchoredPosition({-5, -5});
    Ref<GameObject> fill = Element("Fill", parent->transform());
    RectTransform* filler = RectOf(fill.Get());
    filler->SetAnchorMin({0, 0});
    filler->SetAnchorMax({1, 1});
    filler->SetSizeDelta({0, 0});

    // The children are already laid out against 200 x 100 here, so the checks below pass only if a
    // parent's resize reaches them. The top-right anchor moves to (200, 150), and (-5, -5) from
    // there is (195, 145).
    outer->SetSizeDelta({400, 300});

    EXPECT_EQ(corner->anchoredPosition(), Vector2(-5, -5));
    EXPECT_EQ(corner->localPosition(), Vector3(195, 145, 0)) << "moved with the corner";
    EXPECT_EQ(filler->rect().size(), Vector2(400, 300)) << "stretched with the parent";
    // Moving the pivot does not shift localPosition to compensate, so the rectangle slides
    // instead. Its top-right corner is now (400, 300) from the pivot, which puts the corner child
    // at (395, 295).
    outer->SetPivot({0, 0});
    EXPECT_EQ(outer->rect(), Rect(0, 0, 400, 300)) << "the rectangle moved around the pivot";
    EXPECT_EQ(outer->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(corner->localPosition(), Vector3(395, 295, 0));
}

TEST_F(RectTransforms, InsetsFromEdgesAndSizesAlongAnAxis) {
    Ref<GameObject> parent = Element("Parent");
    RectOf(parent.Get())->SetSizeDelta({200, 100});
    Ref<GameObject> child = Element("Child", parent->transform());
    RectTransform* rect = RectOf(child.Get());
    // The two calls act on separate axes, so the second leaves the first in force. The top edge is
    // 50 - 10 = 40 and the bottom 40 - 30 = 10; the left edge is -100 + 20 = -80 and the right -80
    // + 50 = -30.
    rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
    rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 50);
    auto world = rect->WorldCorners();
    EXPECT_EQ(world[1], Vector3(-80, 40, 0)) << "top-left corner 20 in and 10 down";
    EXPECT_EQ(world[3], Vector3(-30, 10, 0));
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 0});
    // The size asked for is the final width, so sizeDelta takes the difference from the anchor
    // span: 150 - 200 = -50.
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    EXPECT_EQ(rect->rect().width, 150.0f);
    EXPECT_EQ(rect->sizeDelta().x, -50.0f);
}

// An object has exactly one transform, so adding a RectTransform swaps the old one out. The
// parent's child list, the child's parent link, the first component slot and the local position
// must all carry over to the new component.
TEST_F(RectTransforms, ReplacesAPlainTransformAndKeepsItsPlace) {
    Ref<GameObject> parent = GameObject::Create("Parent");
    Ref<GameObject> object = GameObject::Create("Object");
    Ref<GameObject> child = GameObject::Create("Child");
    object->transform()->SetParent(parent->transform(), false);
    child->transform()->SetParent(object->transform(), false);
    object->transform()->SetLocalPosition({1, 2, 3});

    // The plain Transform is gone after this call, so the checks fetch transform() again and use
    // no pointer taken earlier.
    auto* rect = object->AddComponent<RectTransform>();

    EXPECT_EQ(object->transform(), rect);
    EXPECT_EQ(object->GetComponent<Transform>(), rect) << "still the first component";
    EXPECT_EQ(rect->parent(), parent->transform());
    EXPECT_EQ(parent->transform()->GetChild(0), rect);
    EXPECT_EQ(child->transform()->parent(), rect);
    EXPECT_EQ(rect->localPosition(), Vector3(1, 2, 3));
    // Once the rectangle is in place, a second transform of either kind is refused by throwing.
    EXPECT_THROW(object->AddComponent<RectTransform>(), ArgumentError);
    EXPECT_THROW(object->AddComponent<Transform>(), ArgumentError);
}

// SetParent's second argument decides what is kept: false keeps the anchored layout and lets the
// world place change, true keeps the world place and recomputes anchoredPosition.
TEST_F(RectTransforms, MovedUnderAnotherParentItKeepsItsLayoutUnlessTheWorldPlaceStays) {
    Ref<GameObject> small = Element("small");
    RectOf(small.Get())->SetSizeDelta({100, 40});
    Ref<GameObject> large = Element("large");
    RectOf(large.Get())->SetSizeDelta({300, 200});
    Ref<GameObject> child = Element("child", small->transform());
    RectTransform* rect = RectOf(child.Get());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 0});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 30});
    rect->SetAnchoredPosition({0, 2});
    Ref<GameObject> grandchild = Element("grandchild", child->transform());
    RectOf(grandchild.Get())->SetAnchorMin({1, 1});
    RectOf(grandchild.Get())->SetAnchorMax({1, 1});
    RectOf(grandchild.Get())->SetAnchoredPosition({-5, -5});

    // The bottom anchor of the 200-high parent lies at -100, and 2 above it is -98. The child is
    // now 300 wide with its pivot at the top centre, so its top-right corner is (150, 0) and the
    // grandchild lands at (145, -5).
    rect->SetParent(large->transform(), false);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 2));
    EXPECT_EQ(rect->rect().width, 300) << "stretched across its new parent";
    EXPECT_EQ(rect->localPosition(), Vector3(0, -98, 0)) << "2 above the bottom edge";
    EXPECT_EQ(RectOf(grandchild.Get())->anchoredPosition(), Vector2(-5, -5));
    EXPECT_EQ(RectOf(grandchild.Get())->localPosition(), Vector3(145, -5, 0));

    Vector3 world = rect->position();
    // The pivot stays at y -98 while the bottom anchor of the 40-high parent lies at -20, so the
    // anchored position becomes -98 + 20 = -78.
    rect->SetParent(small->transform(), true);
    EXPECT_EQ(rect->position(), world) << "kept in the world, the anchored position follows";
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, -78));
}

TEST_F(RectTransforms, LoadFromStoredContentAndCopy) {
    const char* json = R"({
        "$type": "GameObject", "name": "Panel",
        "components": [
            {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
             "sizeDelta": [-10, -10]},
            {"$type": "Image", "color": [1, 0, 0, 1], "raycastTarget": false}
        ],
        "children": [
            {"$type": "GameObject", "name": "Label",
             "components": [{"$type": "RectTransform", "sizeDelta": [30, 12],
                             "anchoredPosition": [4, 5]}]}
        ]
    })";
    // loaded holds the reference that keeps the tree alive; panel and the component pointers below
    // only borrow from it.
    Ref<Object> loaded = ObjectJson::Load(json, "panel.json");
    auto* panel = dynamic_cast<GameObject*>(loaded.Get());
    ASSERT_TRUE(panel);
    auto* rect = dynamic_cast<RectTransform*>(panel->transform());
    ASSERT_TRUE(rect) << "the stored transform is a rectangle";
    EXPECT_EQ(rect->sizeDelta(), Vector2(-10, -10));
    auto* image = panel->GetComponent<Image>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->color(), Color::red);
    EXPECT_FALSE(image->raycastTarget());

    // Copies the whole tree, so the child's layout is checked through the copy's own Label and not
    // through the loaded one.
    Ref<Object> copy = Instantiate(panel);
    auto* copied = dynamic_cast<GameObject*>(copy.Get());
    ASSERT_TRUE(copied);
    auto* copiedRect = dynamic_cast<RectTransform*>(copied->transform());
    ASSERT_TRUE(copiedRect);
    EXPECT_EQ(copiedRect->anchorMax(), Vector2(1, 1));
    auto* label = dynamic_cast<RectTransform*>(copied->transform()->Find("Label"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->anchoredPosition(), Vector2(4, 5));
}

// Instantiate can copy engine fields in two ways, and both must give the same stored content,
// world positions, rectangles and pose versions. Each copy is flattened into a string so that one
// comparison covers everything and a mismatch shows where they part.
TEST_F(RectTransforms, ACopyTakesTheEngineFieldsDirectlyAndLaysOutAsThroughTheirDescriptions) {
    Ref<GameObject> panel = Element("Panel");
    RectTransform* rect = RectOf(panel.Get());
    rect->SetSizeDelta({120, 80});
    rect->SetLocalRotation(Quaternion::Euler(0, 0, 30));
    rect->SetLocalScale({2, 2, 1});
    Ref<GameObject> label = Element("Label", panel->transform());
    RectOf(label.Get())->SetAnchorMin({0, 1});
    RectOf(label.Get())->SetAnchorMax({1, 1});
    RectOf(label.Get())->SetAnchoredPosition({3, -7});
    // Adds a depth of 5, which the two-dimensional anchoredPosition cannot hold, so a copy that
    // carried only the anchored layout would lose it.
    label->transform()->SetLocalPosition(label->transform()->localPosition() + Vector3(0, 0, 5));

    auto copy = [&](bool direct) {
        CopyEngineFieldsDirectly(direct);
        Ref<GameObject> made = Instantiate(panel);
        std::string state = ObjectJson::Write(*made, false);
        for (Transform* at : {made->transform(), made->transform()->GetChild(0)}) {
            auto* copied = static_cast<RectTransform*>(at);
            // Position and rectangle are read before the pose version is formatted, so any layout
            // these reads set off is counted in it, in the same order for both copies.
            Vector3 world = copied->position();
            Rect area = copied->rect();
            state += Format("\n{} v{} world {} {} {} rect {} {} {} {}", at->gameObject()->name,
                            at->poseVersion(), world.x, world.y, world.z, area.x, area.y,
                            area.width, area.height);
        }
        return state;
    };
    std::string described = copy(false);
    std::string direct = copy(true);
    EXPECT_EQ(direct, described);
    // Two copies that had both lost their values would still be equal, so one known value is
    // checked outright.
    EXPECT_THAT(direct, testing::HasSubstr("\"anchoredPosition\":{\"x\":3.0,\"y\":-7.0}"));
}

TEST_F(RectTransforms, ScreenPointsMeetRectanglesOverTheScreenAndUnderACamera) {
    Ref<GameObject> object = Element("Box");
    RectTransform* rect = RectOf(object.Get());
    rect->SetSizeDelta({40, 20});
    rect->SetLocalPosition({100, 50, 0});
    Vector2 local;
    // With a null camera, screen pixels are taken as world units, so (110, 55) less the box's
    // position (100, 50) is (10, 5).
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {110, 55}, nullptr, local));
    EXPECT_EQ(local, Vector2(10, 5));
    // The box reaches from 80 to 120 across and 40 to 60 up, so 119 falls just inside and 121 just
    // outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {119, 59}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {121, 50}));
}

} // namespace
} // namespace Vantor
