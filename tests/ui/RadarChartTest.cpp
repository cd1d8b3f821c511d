/*
 * Checks the radar images: where the corners land, which pixels the filled or hollow polygon
 * covers, and how a pair and a chart handle their data. Build() makes an image with a marker
 * template; DrawPolygon() and a frame then produce the mesh and the corner markers. At() reads a
 * marker in the image's local space, and White() turns such a local point into a screen pixel.
 */
#include "UITest.h"

#include <cmath>

#include "engine/scene/ObjectJson.h"
#include "ui/UIRadarImage.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

/// A 200 x 200 radar image in the middle of the 320 x 240 screen (its centre at (160, 120)),
/// white on black, with a marker on each corner.
class Radar : public UITest {
protected:
    UIRadarImage* Build(const char* name = "Radar") {
        // The first call makes the canvas and later calls share it, while marker is replaced each
        // time and holds the newest template.
        if (!canvas) {
            canvas = Element("Canvas");
            canvas->AddComponent<Canvas>();
        }
        Ref<GameObject> object = Element(name, canvas->transform());
        RectOf(object.Get())->SetSizeDelta({200, 200});
        auto* image = object->AddComponent<UIRadarImage>();
        image->SetColor(Color::white);
        marker = Element("Marker");
        marker->SetActive(false);
        image->Point = marker.Get();
        image->showPoint = true;
        return image;
    }

    static Vector2 At(UIRadarImage* image, int corner) {
        Vector3 at =
            image->points.at(static_cast<size_t>(corner)).TryGet()->transform()->localPosition();
        return {at.x, at.y};
    }

    bool White(Vector2 local) {
        // Rounds instead of truncating: -47.55 becomes -48 and so pixel 112.
        return Near(Pixel(160 + static_cast<int>(std::lround(local.x)),
                          120 + static_cast<int>(std::lround(local.y))),
                    Color::white, 0.1f);
    }

    Ref<GameObject> canvas;
    Ref<GameObject> marker;
};

TEST_F(Radar, AFiveSidedChartPutsItsCornersWhereTheAnglesSay) {
    UIRadarImage* image = Build();
    // Corner i lies at 90 + 72 * i degrees, at its share of the radius of 100. Corner 1: 50 * cos
    // 162 = -47.55 and 50 * sin 162 = 15.45.
    image->DrawPolygon(5, {1, 0.5f, 1, 0.5f, 1}, 90);
    Frame();
    ASSERT_EQ(image->points.size(), 5u);
    EXPECT_NEAR(At(image, 0).x, 0, 0.01f);
    EXPECT_NEAR(At(image, 0).y, 100, 0.01f);
    EXPECT_NEAR(At(image, 1).x, -47.55f, 0.05f) << "162 degrees at half the radius";
    EXPECT_NEAR(At(image, 1).y, 15.45f, 0.05f);
    EXPECT_THAT(image->VerticesDistances, ElementsAre(1, 0.5f, 1, 0.5f, 1, 1))
        << "one value per corner keeps its values and gains the closing one";

    VANTOR_NEED_DRAWING();
    EXPECT_TRUE(White({0, 92}));
    EXPECT_FALSE(White({0, 106}));
    EXPECT_TRUE(White({-47.55f * 0.85f, 15.45f * 0.85f}));
    // This point is 60 units from the centre. A pentagon with all its corners at 100 would cover
    // it, as its sides come no closer than 81.
    EXPECT_FALSE(White({-47.55f * 1.2f, 15.45f * 1.2f})) << "the half-radius corner dips in";
    SavePicture("radar_five_sides");

    // The sign applies to the whole angle, start included: corner 0 goes to -90 and corner 1 to
    // -162 degrees. Reversing just the step would leave corner 0 at the top.
    image->fDirect = -1;
    image->SetVerticesDirty();
    Frame();
    EXPECT_NEAR(At(image, 0).y, -100, 0.01f) << "clockwise mirrors the corners";
    EXPECT_NEAR(At(image, 1).x, -47.55f, 0.05f);
    EXPECT_NEAR(At(image, 1).y, -15.45f, 0.05f);
}

TEST_F(Radar, ABandLeavesTheMiddleAndAHexagonTouchesTheInscribedCircle) {
    UIRadarImage* image = Build();
    // Without fill a ring remains whose inner edge runs at 95 % of the corner distances, 5 units
    // wide at the far corners and 2.5 at the near ones.
    image->fill = false;
    image->DrawPolygon(4, {1, 0.5f, 1, 0.5f}, 90);
    Frame();
    VANTOR_NEED_DRAWING();
    EXPECT_TRUE(White({0, 97})) << "the band: 95 to 100 at distance 1";
    EXPECT_FALSE(White({0, 90}));
    EXPECT_FALSE(White({0, 0}));
    EXPECT_TRUE(White({-48.8f, 0})) << "47.5 to 50 at distance 0.5";
    EXPECT_FALSE(White({-45, 0}));
    SavePicture("radar_band");

    image->fill = true;
    image->DrawPolygon(6, {1, 1, 1, 1, 1, 1}, 0);
    Frame();
    for (int corner = 0; corner < 6; ++corner) {
        EXPECT_NEAR(At(image, corner).magnitude(), 100, 0.01f) << corner;
    }
    image->DrawPolygon(0);
    Frame();
    image->DrawPolygon(-3, {}, 0);
    Frame();
    EXPECT_TRUE(image->points.empty());
    // The point lay inside the hexagon drawn before, so black also shows that the old mesh is
    // gone.
    EXPECT_FALSE(White({0, 50})) << "no corners, nothing drawn";
}

TEST_F(Radar, APairSharesOneDistanceArrayAndAChartChecksItsData) {
    Ref<GameObject> object = Element("Pair");
    auto* pair = object->AddComponent<UIRadarImages>();
    UIRadarImage* fillImage = Build("Fill");
    UIRadarImage* border = Build("Border");
    pair->fillImg = fillImage;
    pair->borderImg = border;
    pair->SetVerticesDistances({0.8f, 0.3f});
    // Two values for five sides are filled up to six: the gaps and the closing entry hold 0.8, the
    // first value, not the 0.3 given last.
    EXPECT_THAT(pair->VerticesDistances, ElementsAre(0.8f, 0.3f, 0.8f, 0.8f, 0.8f, 0.8f));
    EXPECT_EQ(fillImage->VerticesDistances, pair->VerticesDistances);
    EXPECT_EQ(border->VerticesDistances, pair->VerticesDistances);
    EXPECT_EQ(border->sides, 5);
    EXPECT_EQ(fillImage->points.size(), 5u);
    Object::DestroyImmediate(object.Get());
    EXPECT_TRUE(fillImage->points.empty()) << "the pair's markers go with it";

    Ref<GameObject> chartObject = Element("Chart", canvas->transform());
    auto* chart = chartObject->AddComponent<UIRadarChart>();
    for (Vector2 corner : {Vector2(0, 100), Vector2(-95, 31), Vector2(95, 31)}) {
        Ref<GameObject> point = Element("Point", chartObject->transform());
        RectOf(point.Get())->SetAnchoredPosition(corner);
        chart->points.push_back(RectOf(point.Get()));
    }
    chart->OnDataUpdate({1, 0.5f});
    EXPECT_TRUE(Logged("雷达图顶点数据不完整"));
    EXPECT_TRUE(chart->vertexes.empty()) << "the old shape stays";
    chart->OnDataUpdate({1, 0.5f, 0.2f});
    // Each corner is scaled by its value: (-95, 31) * 0.5 = (-47.5, 15.5) and (95, 31) * 0.2 =
    // (19, 6.2).
    EXPECT_THAT(chart->vertexes,
                ElementsAre(Vector3(0, 100, 0), Vector3(-47.5f, 15.5f, 0), Vector3(19, 6.2f, 0)));
}

} // namespace
} // namespace Vantor
