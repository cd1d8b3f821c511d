/*
 * Checks the pie graph's mesh, its label anchors and its drawn ring. The fixture registers a Lua
 * state for the helpers, then puts a graph of 240 x 240 on a canvas. Slices go in through
 * SetPieData, from C++ or from a script, and results are read from the vertex list, the anchors or
 * pixels at polar points. Graph settings are changed before SetPieData, which is the call that
 * uses them.
 */
#include "UITest.h"

#include <cmath>

#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"
#include "shell/helpers/CommonUtil.h"
#include "ui/PieGraph.h"

namespace Vantor {
namespace {

using testing::HasSubstr;

class Pie : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        state.Create();
        // The helpers only borrow the state, so TearDown clears this pointer before it closes the
        // state.
        CommonUtil::SetLuaState(&state);
        Ref<GameObject> canvas = Element("Canvas");
        canvas->AddComponent<Canvas>();
        object = Element("Pie", canvas->transform());
        RectOf(object.Get())->SetSizeDelta({240, 240});
        graph = object->AddComponent<PieGraph>();
    }

    void TearDown() override {
        CommonUtil::SetLuaState(nullptr);
        state.Close();
        UITest::TearDown();
    }

    // Shares are given in percent from 0 to 100; PieData itself stores them as fractions.
    static Ref<Pies> Slices(std::initializer_list<std::pair<float, Color>> slices) {
        auto pies = MakeRef<Pies>();
        for (const auto& [percent, color] : slices) {
            pies->PieDatas.push_back(MakeRef<PieData>(percent, color));
        }
        return pies;
    }

    /// The colour at a polar point around the pie's centre (160, 120) on the screen.
    Color At(float degrees, float radius) {
        // Angles run counter-clockwise from the right. At(90, 60) reads pixel (160, 180), straight
        // above the centre; rounding to the nearest pixel absorbs the small float error in the
        // cosine.
        float a = degrees * 3.14159265f / 180.0f;
        return Pixel(160 + static_cast<int>(std::lround(std::cos(a) * radius)),
                     120 + static_cast<int>(std::lround(std::sin(a) * radius)));
    }

    LuaState state;
    Ref<GameObject> object;
    PieGraph* graph = nullptr;
};

TEST_F(Pie, OneWholeSliceHasNoGapAndAboutAHundredSegments) {
    graph->IsShowPercnet = false;
    graph->SetPieData(Slices({{100, Color::red}}));
    // A segment is a quad of two triangles, so 6 vertices.
    size_t quads = graph->_drawPie.size() / 6;
    // One segment more is allowed, because adding up fractional steps may or may not reach the end
    // exactly.
    EXPECT_GE(quads, 100u);
    EXPECT_LE(quads, 101u);
    EXPECT_NEAR(graph->_drawPie[1].position.x, 60, 0.001f) << "the first edge lies at angle 0";
    EXPECT_NEAR(graph->_drawPie[1].position.y, 0, 0.001f);

    // Without a colour a slice is half-transparent grey, and 50 percent is stored as 0.5.
    PieData grey(50);
    EXPECT_FLOAT_EQ(grey.Percent, 0.5f);
    EXPECT_EQ(grey.Color, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(Pie, AScriptSetsHalvesAndReadsTheirLabelAnchors) {
    state.SetGlobal("thePie", graph);
    // The anchors come back as a plain Lua table and count from 1, while PieDatas is read from 0.
    // The last result checks that the list holds the script's own record and not a copy.
    auto results = state.Run(R"lua(
        local data = Pies()
        local red = PieData(50, Color(1, 0, 0, 1))
        data.PieDatas = { red, PieData(50, Color(0, 0, 1, 1)) }
        thePie:SetPieData(data)
        local anchors = thePie:GetContentData()
        local first, second = anchors[1], anchors[2]
        return #anchors, first.Position.x, first.Position.y, first.IsLeft,
               second.Position.x, second.Position.y, second.IsLeft,
               data.PieDatas[0] == red
    )lua",
                             "pie");
    ASSERT_EQ(results.size(), 8u);
    EXPECT_EQ(ScriptCast<int>(results[0]), 2);
    // The first half runs from 1.5 to 180 degrees: its middle, 90.75, is just left of the top.
    float m = (90.75f) * 3.14159265f / 180.0f;
    // The cosine of 90.75 degrees is about -0.013, so x is about -0.94 - 66 = -66.94: the label is
    // pushed outwards from a point at radius 72.
    EXPECT_NEAR(ScriptCast<double>(results[1]), 72 * std::cos(m) - 66, 0.01);
    EXPECT_NEAR(ScriptCast<double>(results[2]), 72 * std::sin(m) - 1, 0.01);
    // Go by the value and not the name: IsLeft is false for the label pushed left and true for the
    // one pushed right.
    EXPECT_FALSE(ScriptCast<bool>(results[3])) << "a label on the left half";
    // The second half runs from 181.5 to 360 degrees, so its middle is 270.75.
    float m2 = (270.75f) * 3.14159265f / 180.0f;
    EXPECT_NEAR(ScriptCast<double>(results[4]), 72 * std::cos(m2) + 66, 0.01);
    EXPECT_NEAR(ScriptCast<double>(results[5]), 72 * std::sin(m2) - 1, 0.01);
    EXPECT_TRUE(ScriptCast<bool>(results[6])) << "the right half";
    EXPECT_TRUE(ScriptCast<bool>(results[7])) << "the script's records are the graph's";

    // pcall turns the two refusals into results: asking for anchors before any data was set, and
    // setting data with a Smooth of 0.
    auto failures = state.Run(R"lua(
        local fresh = GameObject("Other"):AddComponent(PieGraph)
        local ok1, before = pcall(function() return fresh:GetContentData() end)
        fresh.Smooth = 0
        local ok2, smooth = pcall(function() fresh:SetPieData(Pies()) end)
        return ok1, tostring(before), ok2, tostring(smooth)
    )lua",
                              "failures");
    EXPECT_FALSE(ScriptCast<bool>(failures[0]));
    EXPECT_THAT(ScriptCast<std::string>(failures[1]), HasSubstr("no label anchors"));
    EXPECT_FALSE(ScriptCast<bool>(failures[2]));
    EXPECT_THAT(ScriptCast<std::string>(failures[3]), HasSubstr("Smooth must be above 0"));
}

TEST_F(Pie, RingSlicesDrawWithTheirGapsAndLegend) {
    VANTOR_NEED_DRAWING();
    graph->PieRadius = 100;
    graph->HollowWidth = 30;
    // A gap of 10 degrees opens each half, so 5 and 185 degrees fall into the gaps and 90 and 270
    // well inside the slices.
    graph->BoomDegree = 10;
    graph->IsShowPercnet = false;
    graph->IsShowThumbnail = true;
    graph->SetPieData(Slices({{50, Color::red}, {50, Color::blue}}));
    Frame();
    // Radius 60 lies in the coloured ring, 15 in the hollow and 95 just inside the outer edge at
    // 100.
    EXPECT_TRUE(Near(At(90, 60), Color::red));
    EXPECT_TRUE(Near(At(270, 60), Color::blue));
    EXPECT_TRUE(Near(At(5, 60), Color::black)) << "the gap before the first slice";
    EXPECT_TRUE(Near(At(185, 60), Color::black)) << "and before the second";
    EXPECT_TRUE(Near(At(45, 15), Color::black)) << "the hollow";
    EXPECT_TRUE(Near(At(45, 95), Color::red));
    SavePicture("pie_ring");
}

} // namespace
} // namespace Vantor
