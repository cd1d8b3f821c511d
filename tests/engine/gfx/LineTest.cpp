/*
 * Checks how a line's points are thinned out and how its strip of vertices is built, two for each
 * point. The tests read the mesh from MeshForDraw directly, without running a frame, so widths and
 * corners are measured as distances between vertices.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/gfx/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {
namespace {

class Lines : public DrawingTest {};

TEST_F(Lines, SimplifyKeepsTheEndsAndThePointsThatStandOut) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        float tolerance;
        std::vector<Vector3> kept;
    };
    // In the corner case, (1, 1.02) lies about 0.014 from the chord between (0, 0) and (2, 2),
    // within the 0.1 tolerance, while (2, 2) stands 2 above the whole chord. In the case past the
    // chord's end, (3, 0) is on the infinite line through the ends but 2 away from the segment, so
    // distance must be measured to the segment.
    const Case cases[] = {
        {"collinear points go",
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}},
         0.0f,
         {{0, 0, 0}, {3, 0, 0}}},
        {"near points go",
         {{0, 0, 0}, {1, 0.05f, 0}, {2, -0.05f, 0}, {3, 0, 0}},
         0.1f,
         {{0, 0, 0}, {3, 0, 0}}},
        {"a corner stays",
         {{0, 0, 0}, {1, 1.02f, 0}, {2, 2, 0}, {3, 1.01f, 0}, {4, 0, 0}},
         0.1f,
         {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}}},
        {"tolerance 0 keeps every bend",
         {{0, 0, 0}, {1, 0.001f, 0}, {2, 0, 0}},
         0.0f,
         {{0, 0, 0}, {1, 0.001f, 0}, {2, 0, 0}}},
        {"a negative tolerance counts as 0",
         {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}},
         -5.0f,
         {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}},
        {"two points stay", {{0, 0, 0}, {5, 5, 5}}, 100.0f, {{0, 0, 0}, {5, 5, 5}}},
        {"a point past the chord's end stays",
         {{0, 0, 0}, {3, 0, 0}, {1, 0, 0}},
         0.5f,
         {{0, 0, 0}, {3, 0, 0}, {1, 0, 0}}},
        {"repeated points go",
         {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {2, 1, 1}},
         0.0f,
         {{1, 1, 1}, {2, 1, 1}}},
    };
    auto object = GameObject::Create("Line");
    auto* line = object->AddComponent<LineRenderer>();
    for (const Case& test : cases) {
        line->SetPositions(test.points);
        line->Simplify(test.tolerance);
        // The comparison is exact: points that stay are not moved.
        EXPECT_EQ(line->GetPositions(), test.kept) << test.name;
    }
}

TEST_F(Lines, ASteadyLineRebuildsIntoTheSameBuffers) {
    auto object = GameObject::Create("Line");
    auto* line = object->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    // The width falls from 1 at the start to 0 at the end, which is what lets the last pair of
    // vertices meet.
    line->widthCurve = AnimationCurve::Linear(0, 1, 1, 0);
    Mesh* first = line->MeshForDraw(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->vertexCount(), 6);
    // The width curve reaches the strip: the last pair of vertices meets at the end.
    EXPECT_NEAR((first->vertices()[4] - first->vertices()[5]).magnitude(), 0.0f, 1e-5f);
    // Asking again with nothing changed must return the same mesh, not a new one.
    EXPECT_EQ(line->MeshForDraw(nullptr), first);
}

TEST_F(Lines, ACornerKeepsTheWidthOfBothItsSides) {
    // Each corner's two vertices, seen along the line's facing, stand half the width off both
    // sides' centre lines; past the miter limit they stop at four half widths from the corner.
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        float offFirst; // From the first side's centre line, y = 0.
        float offSecond;
    };
    const float h = 0.1f;
    // A miter reaches h / sin(half the angle between the sides): about 1.41h for the right angle
    // and 2.61h for the sharp corner of 45 degrees, both under the limit of 4h. An exact reversal
    // has no finite miter, yet its vertices must still stand h off.
    const Case cases[] = {
        {"a right angle", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, h, h},
        {"a sharp corner", {{0, 0, 0}, {2, 0, 0}, {0, -2, 0}}, h, h},
        {"doubling back", {{0, 0, 0}, {3, 0, 0}, {1, 0, 0}}, h, h},
    };
    auto object = GameObject::Create("Line");
    auto* line = object->AddComponent<LineRenderer>();
    line->alignment = LineAlignment::TransformZ;
    // The multiplier is the full width, so each edge lies h from the centre line.
    line->widthMultiplier = 2.0f * h;
    for (const Case& test : cases) {
        line->SetPositions(test.points);
        Mesh* mesh = line->MeshForDraw(nullptr);
        ASSERT_EQ(mesh->vertexCount(), 6) << test.name;
        Vector3 corner = test.points[1];
        Vector3 second = (test.points[2] - corner).normalized();
        // With two vertices for each point, 2 and 3 belong to the middle point, the corner.
        for (int v : {2, 3}) {
            Vector3 off = mesh->vertices()[static_cast<size_t>(v)] - corner;
            EXPECT_NEAR(std::abs(off.y), test.offFirst, 1e-5f) << test.name << " " << v;
            // Taking away the part along the second side leaves the distance at right angles to
            // it. The first side runs along x, so y alone serves there.
            Vector3 across = off - second * Vector3::Dot(off, second);
            EXPECT_NEAR(across.magnitude(), test.offSecond, 1e-5f) << test.name << " " << v;
        }
    }
    // Nearly doubling back, the miter is cut off.
    line->SetPositions({{0, 0, 0}, {2, 0, 0}, {0, -0.01f, 0}});
    Mesh* mesh = line->MeshForDraw(nullptr);
    for (int v : {2, 3}) {
        float reach = (mesh->vertices()[static_cast<size_t>(v)] - Vector3(2, 0, 0)).magnitude();
        EXPECT_NEAR(reach, 4.0f * h, 1e-5f);
    }
}

} // namespace
} // namespace Vantor
