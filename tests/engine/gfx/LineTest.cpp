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
        EXPECT_EQ(line->GetPositions(), test.kept) << test.name;
    }
}

TEST_F(Lines, ASteadyLineRebuildsIntoTheSameBuffers) {
    auto object = GameObject::Create("Line");
    auto* line = object->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    line->widthCurve = AnimationCurve::Linear(0, 1, 1, 0);
    Mesh* first = line->MeshForDraw(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->vertexCount(), 6);
    // The width curve reaches the strip: the last pair of vertices meets at the end.
    EXPECT_NEAR((first->vertices()[4] - first->vertices()[5]).magnitude(), 0.0f, 1e-5f);
    EXPECT_EQ(line->MeshForDraw(nullptr), first);
}

} // namespace
} // namespace Vantor
