/*
 * Drives a UITrend chart from lists of TrendInfo and checks the points, segments, markers and
 * labels it lays out. The fixture builds a canvas, a plot and the templates; each test then calls
 * SetTrendInfo and reads the result from the plot's children or from the infos, which receive
 * their x positions. Segments and markers are told apart by name prefix, and activeSelf separates
 * what is shown from what rests in a pool. The tests also cover alignment, fixed ranges, animated
 * growth cut short, calls from Lua and drawn pixels.
 */
#include "UITest.h"

#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"
#include "engine/tween/Tweens.h"
#include "ui/UITrend.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A trend over a plot 600 x 200, with one line template, a marker and labels.
class Trend : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Ref<GameObject> canvas = Element("Canvas");
        canvas->AddComponent<Canvas>();
        Ref<GameObject> object = Element("Trend", canvas->transform());
        trend = object->AddComponent<UITrend>();
        Ref<GameObject> plotObject = Element("Plot", object->transform());
        plot = RectOf(plotObject.Get());
        plot->SetSizeDelta({600, 200});
        line = Element("Line");
        // The template's height of 4 is the line's thickness; its width is the length, which
        // drawing sets for each segment.
        RectOf(line.Get())->SetSizeDelta({0, 4});
        marker = Element("Marker");
        label = Element("Label");
        label->AddComponent<Vantor::Text>();
        // Labels get a parent outside the plot, so the plot's child count covers segments and
        // markers but no labels.
        labels = Element("Labels", object->transform());
        trend->lineItems = {line.Get()};
        trend->linePoint = marker.Get();
        trend->lineRect = plot;
        trend->showBottom = true;
        trend->bottomText = label->GetComponent<Vantor::Text>();
        trend->bottomParent = labels->transform();
    }

    // Makes one info per value, with the bottom text "v10" for 10. The list holds references, so a
    // copy of it still names the same infos.
    static std::vector<Ref<TrendInfo>> Values(std::initializer_list<int> values,
                                              bool points = true) {
        std::vector<Ref<TrendInfo>> list;
        for (int value : values) {
            auto info = MakeRef<TrendInfo>();
            info->value = value;
            info->isShowPoint = points;
            info->bottomInfo = Format("v{}", value);
            list.push_back(info);
        }
        return list;
    }

    // Reads pointX, which holds a position only once SetTrendInfo has run on these same infos.
    static std::vector<int> Xs(const std::vector<Ref<TrendInfo>>& list) {
        std::vector<int> xs;
        for (const Ref<TrendInfo>& info : list) {
            xs.push_back(info->pointX);
        }
        return xs;
    }

    /// The plot's active children whose names start with `prefix`.
    std::vector<RectTransform*> Active(const std::string& prefix) const {
        // The result keeps child order, which is also drawing order, and the tests index into it.
        // The cast relies on every child of the plot having a RectTransform.
        std::vector<RectTransform*> found;
        for (int i = 0; i < plot->childCount(); ++i) {
            auto* child = static_cast<RectTransform*>(plot->GetChild(i));
            if (child->gameObject()->activeSelf() &&
                child->gameObject()->name.rfind(prefix, 0) == 0) {
                found.push_back(child);
            }
        }
        return found;
    }

    // Needs no name filter: the label template is not a child of this parent.
    int ActiveLabels() const {
        int shown = 0;
        for (int i = 0; i < labels->transform()->childCount(); ++i) {
            shown += labels->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        }
        return shown;
    }

    // The trend and plot pointers own nothing and die with the trend's object, while the Refs hold
    // on to the templates.
    UITrend* trend = nullptr;
    RectTransform* plot = nullptr;
    Ref<GameObject> line;
    Ref<GameObject> marker;
    Ref<GameObject> label;
    Ref<GameObject> labels;
};

TEST_F(Trend, PointsSegmentsMarkersAndLabelsFollowTheValues) {
    auto values = Values({10, 30, 20});
    trend->SetTrendInfo(values);
    EXPECT_EQ(trend->minValue, 10);
    // The plot's height over the value range: 200 / (30 - 10) = 10 units a step, so 10, 30 and 20
    // land at heights 0, 200 and 100.
    EXPECT_FLOAT_EQ(trend->ratio, 10);
    EXPECT_THAT(Xs(values), ElementsAre(-100, 0, 100));
    std::vector<RectTransform*> segments = Active("LineItem_");
    ASSERT_EQ(segments.size(), 2u);
    // Segments go first among the children: the last drawn is the first child.
    RectTransform* rising = segments[1];
    RectTransform* falling = segments[0];
    // A segment sits at its start point and is turned towards the next one. From (-100, 0) to (0,
    // 200) it goes 100 across and 200 up: atan(2) is 63.435 degrees.
    EXPECT_EQ(rising->anchoredPosition(), Vector2(-100, 0));
    EXPECT_NEAR(rising->localEulerAngles().z, 63.435f, 0.01f);
    EXPECT_NEAR(rising->sizeDelta().x, std::sqrt(100.0f * 100 + 200 * 200), 0.01f);
    EXPECT_FLOAT_EQ(rising->sizeDelta().y, 4) << "the thickness stays";
    // From (0, 200) down to (100, 100): equal steps across and down give -45 degrees and a length
    // of 100 * sqrt(2).
    EXPECT_EQ(falling->anchoredPosition(), Vector2(0, 200));
    EXPECT_NEAR(falling->localEulerAngles().z, -45, 0.01f);
    EXPECT_NEAR(falling->sizeDelta().x, 141.42f, 0.01f);
    std::vector<RectTransform*> markers = Active("LinePoint_");
    ASSERT_EQ(markers.size(), 3u) << "the last value's marker too";
    EXPECT_EQ(markers[2]->anchoredPosition(), Vector2(100, 100));
    EXPECT_EQ(ActiveLabels(), 3);

    // Fewer values: the spares rest in their pools, and a further redraw pools nothing twice.
    trend->SetTrendInfo(Values({5, 5}));
    EXPECT_EQ(Active("LineItem_").size(), 1u);
    EXPECT_EQ(Active("LinePoint_").size(), 2u);
    EXPECT_EQ(ActiveLabels(), 2);
    // childCount includes inactive children, so an equal count after growing back to three values
    // shows that no new object was made.
    int children = plot->childCount();
    trend->SetTrendInfo(Values({5, 5}));
    trend->SetTrendInfo(Values({1, 2, 3}));
    EXPECT_EQ(plot->childCount(), children) << "the pooled objects serve again";
    EXPECT_EQ(Active("LineItem_").size(), 2u);

    // One value: its label and its marker, no segment.
    trend->SetTrendInfo(Values({7}));
    EXPECT_EQ(Active("LineItem_").size(), 0u);
    EXPECT_EQ(Active("LinePoint_").size(), 1u);
    EXPECT_EQ(ActiveLabels(), 1);

    // An empty list is reported and leaves the chart as it was, so the marker of the value 7 still
    // shows.
    trend->SetTrendInfo({});
    EXPECT_TRUE(Logged("Count less than 1"));
    EXPECT_EQ(Active("LinePoint_").size(), 1u) << "nothing drawn or cleared";
}

TEST_F(Trend, AlignmentsAndFixedRangesPlaceThePoints) {
    // With points 100 apart on a plot from -300 to 300, alignments 0 and 3 centre the row, 1
    // starts it at the left edge and 2 ends it at the right edge.
    struct Row {
        int alignment;
        std::vector<int> values;
        std::vector<int> xs;
    } rows[] = {
        {3, {1, 2, 3, 4}, {-150, -50, 50, 150}},
        {0, {1, 2, 3}, {-100, 0, 100}},
        {1, {1, 2, 3}, {-300, -200, -100}},
        {2, {1, 2, 3}, {100, 200, 300}},
    };
    for (const Row& row : rows) {
        trend->alignment = row.alignment;
        std::vector<Ref<TrendInfo>> values;
        for (int value : row.values) {
            values.push_back(MakeRef<TrendInfo>());
            values.back()->value = value;
        }
        trend->SetTrendInfo(values);
        EXPECT_THAT(Xs(values), ElementsAreArray(row.xs)) << row.alignment;
    }
    auto values = Values({50, 51});
    // Equal bounds would divide by zero; with the range taken as 1, the ratio is 200 / 1.
    trend->SetTrendInfo(values, 50, 50);
    EXPECT_FLOAT_EQ(trend->ratio, 200) << "an empty range counts as 1";
    EXPECT_EQ(trend->minValue, 50);
}

TEST_F(Trend, ARedrawOrDestructionMidGrowthLeavesNoTweenBehind) {
    trend->isShowAnimation = true;
    trend->totalTime = 0.3f;
    trend->SetTrendInfo(Values({0, 10, 0}));
    // The total time is shared among the values, not the segments: 0.3 / 3, although three values
    // make two segments.
    EXPECT_FLOAT_EQ(trend->singleItemTime, 0.1f);
    Frame();
    Frame();
    std::vector<RectTransform*> growing = Active("LineItem_");
    ASSERT_EQ(growing.size(), 1u) << "one segment at a time";
    EXPECT_GT(growing[0]->sizeDelta().x, 0.0f);
    for (int i = 0; i < 12; ++i) {
        Frame();
    }
    EXPECT_EQ(Active("LineItem_").size(), 2u) << "the second follows the first";

    trend->SetTrendInfo(Values({0, 10, 0}));
    Frame();
    // Redraws while a segment is still growing. Two values need one segment, so at least one
    // earlier segment must go back to the pool.
    trend->SetTrendInfo(Values({3, 3}), 0, 10);
    RectTransform* pooled = nullptr;
    for (int i = 0; i < plot->childCount(); ++i) {
        GameObject* child = plot->GetChild(i)->gameObject();
        if (!child->activeSelf() && child->name.rfind("LineItem_", 0) == 0) {
            pooled = static_cast<RectTransform*>(plot->GetChild(i));
        }
    }
    ASSERT_NE(pooled, nullptr);
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    // A growth tween that outlived the redraw would have widened this segment during the 30
    // frames.
    EXPECT_FLOAT_EQ(pooled->sizeDelta().x, 0.0f) << "no old growth stretches a pooled segment";
    EXPECT_EQ(Active("LineItem_").size(), 1u);

    trend->SetTrendInfo(Values({0, 10, 0}));
    Frame();
    // The plot and labels are children of this object and go with it, so nothing below may touch
    // trend or plot.
    Object::DestroyImmediate(trend->gameObject());
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    // KillAll returns how many tweens it ended, so zero means the destroyed chart had already
    // stopped its own.
    EXPECT_EQ(Tweens::KillAll(), 0) << "no tween left";
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Trend, AScriptSeesThePositionsWrittenBack) {
    LuaState state;
    state.Create();
    state.SetGlobal("theTrend", trend);
    // The script passes a plain table and reads pointX from its own a and b, so the chart must
    // write to those objects and not to copies. Two points 100 apart, centred, give -50 and 50.
    // Only b asks for a marker.
    auto results = state.Run(R"lua(
        local a, b = TrendInfo(), TrendInfo()
        a.value, b.value = 1, 4
        b.isShowPoint = true
        theTrend:SetTrendInfo({ a, b })
        return a.pointX, b.pointX
    )lua",
                             "trend");
    EXPECT_EQ(ScriptCast<int>(results.at(0)), -50);
    EXPECT_EQ(ScriptCast<int>(results.at(1)), 50);
    EXPECT_EQ(Active("LinePoint_").size(), 1u) << "the last value's marker";
    state.Close();
}

TEST_F(Trend, TheChartDrawsItsSegmentsAndMarkers) {
    VANTOR_NEED_DRAWING();
    line->AddComponent<Image>()->SetColor(Color::green);
    RectOf(marker.Get())->SetSizeDelta({10, 10});
    // The first segment starts under the first marker, yet red is expected there: segments come
    // earlier among the children, so markers are drawn over them.
    marker->AddComponent<Image>()->SetColor(Color::red);
    plot->SetSizeDelta({300, 150});
    plot->SetAnchoredPosition({0, 0});
    trend->intervalX = 60;
    // The fixed range of 3 over a height of 150 gives the 50 units a step.
    trend->SetTrendInfo(Values({0, 2, 1, 3}), 3, 0);
    Frame();
    // The plot's bottom centre is at (160, 45) on the 320 x 240 screen; points at x -90, -30, 30
    // and 90, 50 units high a step.
    EXPECT_TRUE(Near(Pixel(160 - 90, 45), Color::red)) << "the first marker";
    EXPECT_TRUE(Near(Pixel(160 + 90, 45 + 150), Color::red)) << "the last marker";
    // The first segment runs from (-90, 0) to (-30, 100) relative to the bottom centre, so its
    // middle is (-60, 50), clear of both 10 x 10 markers.
    EXPECT_TRUE(Near(Pixel(160 - 60, 45 + 50), Color::green)) << "halfway up the first segment";
    SavePicture("trend_chart");
}

} // namespace
} // namespace Vantor
