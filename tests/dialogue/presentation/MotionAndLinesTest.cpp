// Way-point walks, snapshots, layouts and line builders.

#include <gmock/gmock.h>

#include "dialogue/presentation/MotionAndLines.h"
#include "dialogue/presentation/PresentationTypes.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// Runs the engine on a hand-driven clock, so a test decides how much time passes and when. Objects
// are made through Make, which keeps them alive, and components are usually configured while their
// object is inactive, because several of them do their work at the moment they wake.
class MotionAndLinesTest : public testing::Test {
protected:
    // Types are registered before the registry is finished, and the manual clock is installed
    // before Time is reset, so that no test starts from the real clock or from the time of the
    // test before it.
    void SetUp() override {
        RegisterPresentationTypes();
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
    }
    // The order matters: the objects go first, then the engine, and the clock last. Clock holds a
    // bare pointer to m_Clock, a member of this fixture, so it has to be cleared before the
    // fixture is destroyed.
    void TearDown() override {
        m_Objects.clear();
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    // Returns a bare pointer that stays good until TearDown, because m_Objects holds the
    // reference. The object is left as Create made it; a test that must set fields before the wake
    // calls SetActive(false) itself.
    GameObject* Make(const char* name, Vector3 at = {}) {
        Ref<GameObject> object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        m_Objects.push_back(object);
        return object.Get();
    }
    // The clock moves before the step, so the step sees the half second as its own. A mover with
    // speed 100 may thus cover 50 units in a frame, far more than the 1 unit between the way
    // points below.
    void Frame() {
        m_Clock.Advance(0.5);
        Engine::Step();
    }

    ManualClock m_Clock;
    std::vector<Ref<GameObject>> m_Objects;
};

// Records place and mirroring after each of twelve frames, enough for one full trip out and back
// and the start of a second.
TEST_F(MotionAndLinesTest, AWalkerGoesToAndFroAndFlipsOnTheWayBack) {
    GameObject* walker = Make("walker");
    // Kept inactive until the speed and the three points are set, so the component never wakes
    // with an empty path.
    walker->SetActive(false);
    auto* move = walker->AddComponent<TransformPathMove>();
    move->speed = 100.0f; // Each frame reaches the next point.
    for (float x : {0.0f, 1.0f, 2.0f}) {
        move->points.emplace_back(Make("point", {x, 0, 0})->transform());
    }
    walker->SetActive(true);
    std::vector<int> visits;
    std::vector<float> scales;
    for (int i = 0; i < 12; ++i) {
        Frame();
        // Rounded rather than cut off: a plain cast would turn a position of 0.9999 into 0.
        visits.push_back(static_cast<int>(std::lround(walker->transform()->position().x)));
        scales.push_back(walker->transform()->localScale().x);
    }
    // A frame to move, a frame to arrive: 1, 2, then back to 1, 0, and out again. The far end
    // holds a frame longer: its next point clamps to itself before the path counts as over.
    EXPECT_THAT(visits, ElementsAre(1, 1, 2, 2, 2, 1, 1, 0, 0, 1, 1, 2));
    // Index 5 is the first frame back at x = 1 after the far end, so the x scale must be mirrored
    // by then.
    EXPECT_FLOAT_EQ(scales[5], -1.0f);
    // Index 11 is the arrival at x = 2 on the second way out: the mirroring was undone at the near
    // end.
    EXPECT_FLOAT_EQ(scales[11], 1.0f);
}

// Covers the position count at both small cases: a closed ring needs one position more than it has
// sides, and a path line asked for fewer than two still gets both ends.
TEST_F(MotionAndLinesTest, LinesCloseTheirCircleAndAPathLineHasTwoEndsAtLeast) {
    GameObject* ring = Make("ring");
    ring->SetActive(false);
    ring->AddComponent<LineRenderer>();
    auto* circle = ring->AddComponent<CircleLine>();
    circle->sideCount = 4;
    circle->radius = 2.0f;
    // No frame is run after this, so the positions read below must have been built by the
    // activation itself.
    ring->SetActive(true);
    auto* line = ring->GetComponent<LineRenderer>();
    // Four sides give five positions, the last one repeating the first to close the ring.
    ASSERT_EQ(line->positionCount(), 5);
    // The first position is at the top, (0, 2), and the next a quarter turn clockwise, at (2, 0).
    EXPECT_NEAR(line->GetPosition(0).y, 2.0f, 1e-5f);
    EXPECT_NEAR(line->GetPosition(1).x, 2.0f, 1e-5f);
    EXPECT_NEAR((line->GetPosition(4) - line->GetPosition(0)).magnitude(), 0.0f, 1e-5f);

    GameObject* way = Make("way");
    auto* path = way->AddComponent<WaypointPath>();
    path->waypoints = {{Vector3(0, 0, 0), {}, 0}, {Vector3(4, 0, 0), {}, 0}};
    GameObject* trace = Make("trace");
    trace->SetActive(false);
    trace->AddComponent<LineRenderer>();
    auto* along = trace->AddComponent<LineRenderWithPath>();
    along->path = path;
    // One position is the awkward request: spacing the samples by index / (count - 1) would divide
    // zero by zero.
    along->positionCount = 1;
    trace->SetActive(true);
    auto* traced = trace->GetComponent<LineRenderer>();
    ASSERT_EQ(traced->positionCount(), 2);
    // Asked separately so that a failed division shows itself as such, and not just as a wrong end
    // point.
    EXPECT_FALSE(std::isnan(traced->GetPosition(1).x));
    EXPECT_NEAR(traced->GetPosition(1).x, 4.0f, 1e-4f);
}

// Builds lines from one mesh through different sources and position types, then checks
// simplification and a mesh whose data can no longer be read.
TEST_F(MotionAndLinesTest, AMeshLineTakesVerticesOrFacesAndTheRenderersTurnNotItsPlace) {
    // A 2 x 1 rectangle in two triangles.
    auto mesh = MakeRef<Mesh>();
    const std::vector<Vector3> corners = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
    mesh->SetVertices(corners);
    // Both triangles use the diagonal 0-2, so taking positions by face yields six, with corners 0
    // and 2 twice, where taking them by vertex yields four.
    mesh->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
    // The place is far from zero in all three axes, so a line that wrongly included it would miss
    // the expected positions by a wide margin.
    GameObject* model = Make("model", {10, 20, 30});
    model->AddComponent<MeshFilter>()->SetSharedMesh(mesh.Get());
    auto* renderer = model->AddComponent<MeshRenderer>();
    model->transform()->SetEulerAngles({0, 0, 90});
    model->transform()->SetLocalScale({2, 2, 2});

    using L = LineRenderWithMesh;
    // One combination of source and position type, with the positions the line must then have, in
    // order. As an example of the turned case, corner (2, 1) is doubled to (4, 2) and turned to
    // (-2, 4).
    struct Case {
        L::MeshType meshType;
        L::PositionType positionType;
        std::vector<Vector3> positions;
    };
    // Turned 90 degrees about z and doubled: (x, y) becomes (-2y, 2x); the place is left out.
    const Case cases[] = {
        {L::MeshType::Mesh, L::PositionType::Vertex, corners},
        {L::MeshType::Mesh,
         L::PositionType::Face,
         {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]}},
        {L::MeshType::MeshRenderer,
         L::PositionType::Vertex,
         {{0, 0, 0}, {0, 4, 0}, {-2, 4, 0}, {-2, 0, 0}}},
    };
    for (const Case& c : cases) {
        GameObject* trace = Make("trace");
        trace->SetActive(false);
        trace->AddComponent<LineRenderer>();
        auto* builder = trace->AddComponent<LineRenderWithMesh>();
        builder->meshType = c.meshType;
        builder->positionType = c.positionType;
        // Both sources are given in each case, so meshType alone decides which one is used and
        // whether the model's turn and size count.
        builder->meshAsset = mesh;
        builder->meshRenderer = renderer;
        // With no tolerance the line keeps all its corners, even those the face case visits twice.
        builder->simpleTolerance = 0.0f;
        trace->SetActive(true); // Built on waking.
        auto* line = trace->GetComponent<LineRenderer>();
        // Stops the test on a wrong count, because the loop below reads the line by index.
        ASSERT_EQ(line->positionCount(), static_cast<int>(c.positions.size()));
        for (size_t i = 0; i < c.positions.size(); ++i) {
            EXPECT_NEAR((line->GetPosition(static_cast<int>(i)) - c.positions[i]).magnitude(), 0.0f,
                        1e-4f)
                << static_cast<int>(c.meshType) << " " << static_cast<int>(c.positionType) << " at "
                << i;
        }
    }

    // Simplified whatever the tolerance; an unreadable mesh builds nothing.
    GameObject* trace = Make("trace");
    // This object stays active, so the fields are set after the component has been added and Build
    // is called by hand.
    auto* line = trace->AddComponent<LineRenderer>();
    auto* builder = trace->AddComponent<LineRenderWithMesh>();
    builder->meshAsset = mesh;
    builder->simpleTolerance = 5.0f;
    builder->Build();
    // No two corners are farther apart than the diagonal, about 2.24, so no inner corner strays 5
    // from the line between the ends and only the first and last positions remain.
    EXPECT_EQ(line->positionCount(), 2); // Only the ends are farther than 5 from nothing.
    // A marker the mesh could not produce, since its corners all have z = 0. If it survives the
    // next Build, the line was neither cleared nor rebuilt.
    line->SetPositions(std::vector<Vector3>{{7, 7, 7}});
    // Passing true gives up the readable copy of the mesh data, which is what makes the mesh
    // unreadable to the builder.
    mesh->UploadMeshData(true);
    builder->Build();
    ASSERT_EQ(line->positionCount(), 1);
    EXPECT_EQ(line->GetPosition(0), Vector3(7, 7, 7));
}

// Draws lines and reads pixels back, to check that each builder's positions end up in the right
// space on screen and not only in the line renderer's list.
class LinePictures : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterPresentationTypes();
        Registry::Instance().Finish();
    }
    // The objects are released before the base fixture takes down what they were drawn with.
    void TearDown() override {
        m_Objects.clear();
        DrawingTest::TearDown();
    }
    GameObject* Make(const char* name, Vector3 at = {}) {
        Ref<GameObject> object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        m_Objects.push_back(object);
        return object.Get();
    }
    /// An inactive object with a line renderer of one colour, drawn with the line's own material.
    GameObject* Line(const char* name, Color color, Vector3 at = {}) {
        Ref<GameObject> object = GameObject::Create(name);
        // Left inactive for the caller, who adds a builder, sets its fields and then activates the
        // object to build the line.
        object->SetActive(false);
        object->transform()->SetPosition(at);
        auto* line = object->AddComponent<LineRenderer>();
        // Start and end share one colour, so a sample has the same expected colour anywhere along
        // the line.
        line->SetStartColor(color);
        line->SetEndColor(color);
        line->widthMultiplier = 0.12f;
        m_Objects.push_back(object);
        return object.Get();
    }
    /// The screen pixel of a world point; the camera sees 2.5 units either side of the middle
    /// vertically, 48 pixels a unit.
    Color At(float x, float y) {
        // World (0, 0) is pixel (160, 120), and y grows upwards in both. For example (-2.2, 1.5)
        // gives 54.4 and 192, read at pixel (54, 192).
        return Pixel(static_cast<int>(160.0f + x * 48.0f), static_cast<int>(120.0f + y * 48.0f));
    }

    std::vector<Ref<GameObject>> m_Objects;
};

// Draws three lines in one picture, each with its own rule for space, and samples points on the
// lines and in the gaps between them.
TEST_F(LinePictures, ACircleAPathAndAMeshOutlineDrawWhereTheirSpacesPutThem) {
    VANTOR_NEED_DRAWING();
    Ref<GameObject> eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.1f, 0.1f, 0.15f, 1.0f);
    camera->SetOrthographic(true);
    // Tied to the 48 in At: 2.5 units either side make 5 units over 240 pixels. Change one and the
    // other has to follow.
    camera->SetOrthographicSize(2.5f);
    m_Objects.push_back(eye);

    // A ring of radius 1 in its object's space, around (-2.2, 0.5).
    GameObject* ring = Line("ring", Color::red, {-2.2f, 0.5f, 0});
    auto* circle = ring->AddComponent<CircleLine>();
    circle->radius = 1.0f;
    circle->width = 0.12f;
    ring->SetActive(true);

    // A path up to a peak and down again, in world space.
    GameObject* way = Make("way");
    auto* path = way->AddComponent<WaypointPath>();
    path->waypoints = {{Vector3(0.5f, -1.8f, 0), {}, 0},
                       {Vector3(1.7f, 1.5f, 0), {}, 0},
                       {Vector3(2.9f, -1.8f, 0), {}, 0}};
    // The line's own object stays at the origin, so the path's world positions can be compared
    // with the samples directly.
    GameObject* trace = Line("trace", Color::green);
    auto* along = trace->AddComponent<LineRenderWithPath>();
    along->path = path;
    along->positionCount = 21;
    along->widthMultiplier = 0.12f;
    trace->SetActive(true);

    // A triangle's corners through a model far off screen, turned half round and enlarged: the
    // outline takes the turn and the size, not the place.
    auto mesh = MakeRef<Mesh>();
    // Turned by 180 degrees and enlarged 1.2 times, the corners become (0, 0), (-1.2, 0) and (0,
    // -1.2).
    mesh->SetVertices(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles(std::vector<int>{0, 1, 2});
    // At x = 20 the model is well outside the view, which reaches about 3.3 units to each side. If
    // the outline took the model's place, none of it would be seen.
    GameObject* model = Make("model", {20, 20, 0});
    model->AddComponent<MeshFilter>()->SetSharedMesh(mesh.Get());
    auto* renderer = model->AddComponent<MeshRenderer>();
    model->transform()->SetEulerAngles({0, 0, 180});
    model->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    GameObject* outline = Line("outline", Color::blue);
    auto* fromMesh = outline->AddComponent<LineRenderWithMesh>();
    fromMesh->meshType = LineRenderWithMesh::MeshType::MeshRenderer;
    fromMesh->meshRenderer = renderer;
    fromMesh->simpleTolerance = 0.0f;
    outline->SetActive(true);

    Frame();
    std::string picture = SavePicture("lines-circle-path-mesh");
    const Color background(0.1f, 0.1f, 0.15f, 1.0f);
    struct Case {
        const char* where;
        float x, y;
        Color color;
    };
    // The path samples are the middles of its legs: (0.5, -1.8) to (1.7, 1.5) has its middle at
    // (1.1, -0.15). The outline is 0.12 wide, so 0.045 above or below its first side is still
    // inside the half width of 0.06. Three positions draw two sides; the side from (0, -1.2) back
    // to (0, 0) is left out, so its middle shows the background.
    const Case cases[] = {
        {"ring top", -2.2f, 1.5f, Color::red},
        {"ring right", -1.2f, 0.5f, Color::red},
        {"ring bottom", -2.2f, -0.5f, Color::red},
        {"ring middle", -2.2f, 0.5f, background},
        {"path rising", 1.1f, -0.15f, Color::green},
        {"path falling", 2.3f, -0.15f, Color::green},
        {"under the peak", 1.7f, -1.0f, background},
        {"outline's first side", -0.6f, 0.0f, Color::blue},
        // Its full width runs up to the corner.
        {"first side's upper edge near the corner", -1.0f, 0.045f, Color::blue},
        {"first side's lower edge near the corner", -1.0f, -0.045f, Color::blue},
        {"outline's second side", -0.6f, -0.6f, Color::blue},
        {"outline left open", 0.0f, -0.6f, background},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(At(c.x, c.y), c.color, 0.05f))
            << c.where << ": " << At(c.x, c.y).ToString() << " " << picture;
    }
}

// Two components that copy transform values: one puts back its own object's earlier state, the
// other applies a layout chosen by number.
TEST_F(MotionAndLinesTest, SnapshotsRestoreAndLayoutsCopyTheirSlots) {
    GameObject* prop = Make("prop", {1, 2, 3});
    // The snapshot is taken as the component is added to an active object; the changes below come
    // after it and must be undone.
    auto* reset = prop->AddComponent<TransformResetController>();
    prop->transform()->SetPosition({9, 9, 9});
    prop->transform()->SetLocalScale({2, 2, 2});
    reset->Restore();
    EXPECT_EQ(prop->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(prop->transform()->localScale(), Vector3(1, 1, 1));

    GameObject* control = Make("control");
    auto* rect = control->AddComponent<RectTransform>();
    GameObject* layoutObject = Make("wide");
    layoutObject->AddComponent<RectTransform>();
    auto* layout = layoutObject->AddComponent<FreeLayoutControlElement>();
    GameObject* slot = Make("slot");
    auto* slotRect = slot->AddComponent<RectTransform>();
    slotRect->SetParent(layoutObject->transform(), false);
    slotRect->SetPivot({0, 1});
    slotRect->SetAnchoredPosition({30, -40});
    auto* controller = Make("layouts")->AddComponent<FreeLayoutController>();
    // The second control is null and the layout has one slot only, so Apply must cope with an
    // empty entry as well as fill the first control.
    controller->m_Controls = {rect, nullptr};
    controller->m_Layouts.push_back({"wide screens", 7, layout});
    controller->Apply(3); // No such layout.
    // An unknown number leaves the control as it was, here at the default centre pivot.
    EXPECT_EQ(rect->pivot(), Vector2(0.5f, 0.5f));
    controller->Apply(7);
    EXPECT_EQ(rect->pivot(), Vector2(0, 1));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(30, -40));
}

} // namespace
} // namespace Vantor
