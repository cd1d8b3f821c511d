/*
 * Turns slice fractions into a flat list of coloured triangles and hands that list to the canvas
 * on request. SetPieData checks its input, stores the slices and has Build compute the geometry
 * and the label anchors once; OnPopulateMesh then replays the stored triangles without computing
 * anything. GetContentData gives scripts the anchors, so it has to follow a SetPieData call made
 * with IsShowPercnet on.
 */
#include "ui/PieGraph.h"

#include <cmath>
#include <numbers>

#include "engine/canvas/VertexHelper.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/script/LuaValue.h"
#include "shell/helpers/CommonUtil.h"

namespace Vantor {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// More segments than this in one slice is a setting gone wrong, not a smoother pie.
constexpr double kMostSegments = 1000000.0;

// The point at `length` from the centre; the angle is in radians, counter-clockwise from the
// positive x axis.
Vector2 Along(float angle, float length) {
    return {std::cos(angle) * length, std::sin(angle) * length};
}

} // namespace

PieData::PieData(float percent) : Percent(percent / 100.0f) {
    float f = Percent;
    // The member Color hides the type of the same name here, hence the qualified name. For 25 per
    // cent each channel is 0.25.
    Color = Vantor::Color(f, f, f, f);
}

void PieData::Describe(TypeBuilder<PieData>& type) {
    type.Field("Percent", &PieData::Percent, Stored | Script)
        .Field("Color", &PieData::Color, Stored | Script)
        .Constructor<>()
        .Constructor<float, Vantor::Color>()
        .Constructor<float>();
}

void Pies::Describe(TypeBuilder<Pies>& type) {
    type.Field("PieDatas", &Pies::PieDatas, Stored | Script).Constructor<>();
}

void PieContentInfo::Describe(TypeBuilder<PieContentInfo>& type) {
    type.Field("Position", &PieContentInfo::Position, Script)
        .Field("IsLeft", &PieContentInfo::IsLeft, Script)
        .Constructor<>();
}

void PieText::Describe(TypeBuilder<PieText>& type) {
    type.Field("Content", &PieText::Content, Script)
        .Field("Position", &PieText::Position, Script)
        .Field("IsLeft", &PieText::IsLeft, Script)
        .Constructor<>();
}

void PieGraph::Describe(TypeBuilder<PieGraph>& type) {
    using Self = PieGraph;
    type.Base<MaskableGraphic>()
        .Field("PieRadius", &Self::PieRadius, Stored | Script)
        .Field("HollowWidth", &Self::HollowWidth, Stored | Script)
        .Field("BoomDegree", &Self::BoomDegree, Stored | Script)
        .Field("Smooth", &Self::Smooth, Stored | Script)
        .Field("IsShowPercnet", &Self::IsShowPercnet, Stored | Script)
        .Field("BrokenLineWidth", &Self::BrokenLineWidth, Stored | Script)
        .Field("IsShowThumbnail", &Self::IsShowThumbnail, Stored | Script)
        .Field("PieData", &Self::PieData, Script)
        .Field("_pieContentList", &Self::_pieContentList, Script)
        .Method("SetPieData", &Self::SetPieData, Script)
        .Method("GetContentData", &Self::GetContentData, Script);
}

void PieGraph::SetPieData(Ref<Pies> pieData) {
    if (!pieData) {
        throw ArgumentNullError("PieGraph.SetPieData: the slices are missing");
    }
    // Written as a negation so that NaN is refused too; Build divides by Smooth.
    if (!(Smooth > 0.0f)) {
        throw ArgumentError(Format("PieGraph.SetPieData: Smooth must be above 0, not {}", Smooth));
    }
    PieData = std::move(pieData);
    // Build creates anchors just for an empty list, so without this a new chart would keep the
    // anchor count of the old one.
    _pieContentList.clear();
    Build();
    SetVerticesDirty();
}

ScriptValue PieGraph::GetContentData() const {
    if (_pieContentList.empty()) {
        throw InvalidOperationError("PieGraph.GetContentData: no label anchors before the data");
    }
    LuaTable table = CommonUtil::NewLuaTable();
    for (size_t i = 0; i < _pieContentList.size(); ++i) {
        table.Set(static_cast<int64_t>(i) + 1, _pieContentList[i]);
    }
    return table.Value();
}

// Appends three vertices of its own for each triangle, as the triangle stream in OnPopulateMesh
// takes them; corners are not shared.
void PieGraph::Triangle(Vector2 a, Vector2 b, Vector2 c, Color32 color) {
    for (Vector2 at : {a, b, c}) {
        UIVertex vertex;
        vertex.position = Vector3(at.x, at.y, 0.0f);
        vertex.color = color;
        _drawPie.push_back(vertex);
    }
}

void PieGraph::Build() {
    _drawPie.clear();
    const std::vector<Ref<Vantor::PieData>>& slices = PieData->PieDatas;
    size_t n = slices.size();
    if (IsShowPercnet && _pieContentList.empty()) {
        for (size_t i = 0; i < n; ++i) {
            _pieContentList.push_back(MakeRef<PieContentInfo>());
        }
    }
    // A single slice gets no gap, so it can close the circle. Otherwise the gaps come off the full
    // turn first and the slices share the rest: four slices at 1.5 degrees leave 354, so a 25 per
    // cent slice spans 88.5 degrees and the first runs from 1.5 to 90.
    float gap = n == 1 ? 0.0f : BoomDegree / 180.0f * kPi;
    float step = 2.0f * kPi / Smooth;
    float usable = 2.0f * kPi - gap * static_cast<float>(n);
    float e = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const Vantor::PieData* slice = slices[i].Get();
        // A missing slice counts as 0 per cent in a clear colour. It gets no arc, but still takes
        // up its gap and its anchor, so indices stay aligned with the input.
        float p = slice ? slice->Percent : 0.0f;
        Color32 color(slice ? slice->Color : Color::clear);
        float start = e + gap;
        float end = start + usable * p;
        // Counted rather than stepped, so that a step too small to move the angle ends too.
        double segments = end > start ? std::ceil((static_cast<double>(end) - start) / step) : 0.0;
        // Tested while still a double, because converting a value beyond the int range is
        // undefined. With Smooth at 100 a step is 3.6 degrees, and 88.5 degrees take 25 segments.
        if (segments > kMostSegments) {
            throw ArgumentError(
                Format("PieGraph.SetPieData: Smooth {} makes too many segments", Smooth));
        }
        for (int k = 0; k < static_cast<int>(segments); ++k) {
            float a = start + step * static_cast<float>(k);
            float b = a + step;
            Vector2 innerA = Along(a, HollowWidth);
            Vector2 outerA = Along(a, PieRadius);
            Vector2 innerB = Along(b, HollowWidth);
            Vector2 outerB = Along(b, PieRadius);
            // Two triangles make one segment of the ring. With HollowWidth at 0 the inner points
            // meet at the centre, the first triangle has no area and the second is the disc's
            // wedge.
            Triangle(innerA, outerA, innerB, color);
            Triangle(innerB, outerA, outerB, color);
        }
        if (IsShowPercnet && i < _pieContentList.size()) {
            // The leader line leaves the rim at the middle of the slice and runs outwards to 1.2
            // times the radius; `first` and `second` shift it sideways by half its width.
            float m = start + usable * p / 2.0f;
            Vector2 d(std::cos(m), std::sin(m));
            Vector2 p0 = d * PieRadius;
            Vector2 p1 = p0 + d * (0.2f * PieRadius);
            float half = BrokenLineWidth / 2.0f;
            Vector2 first = Vector2(std::sin(m), -std::cos(m)) * half;
            Vector2 second = Vector2(-std::sin(m), std::cos(m)) * half;
            Vector2 a = p0 + first;
            Vector2 b = p0 + second;
            Vector2 c = p1 + first;
            Vector2 dd = p1 + second;
            Triangle(a, b, c, color);
            Triangle(c, b, dd, color);
            Vector2 t1 = p1 + Vector2(0.0f, half);
            Vector2 t2 = p1 - Vector2(0.0f, half);
            // Past the bend the line runs level, away from the chart, for 1.1 times the radius.
            // For the 25 per cent slice above, with radius 60, the middle is at 45.75 degrees, the
            // bend at about (50.2, 51.6) and the anchor at about (116.2, 50.6).
            bool leftHalf = m > kPi / 2.0f && m < 3.0f * kPi / 2.0f;
            float length = (leftHalf ? -5.5f : 5.5f) * 0.2f * PieRadius;
            Vector2 e1 = t1 + Vector2(length, 0.0f);
            Vector2 e2 = t2 + Vector2(length, 0.0f);
            // The first two triangles join the end of the slanted part to the upright edge t1-t2,
            // and the next two form the level part.
            Triangle(c, dd, t1, color);
            Triangle(t1, t2, c, color);
            Triangle(t1, t2, e1, color);
            Triangle(e1, e2, t2, color);
            PieContentInfo& anchor = *_pieContentList[i];
            anchor.Position = e2;
            anchor.IsLeft = !leftHalf;
        }
        e = end;
    }
    if (IsShowThumbnail) {
        // Swatches are 12 wide and 6 high, stacked upwards from the lower right with 3 units
        // between them. At radius 60 the first covers x 72 to 84 and y -54 to -48.
        Vector2 origin(1.2f * PieRadius, -PieRadius);
        for (size_t i = 0; i < n; ++i) {
            Color32 color(slices[i] ? slices[i]->Color : Color::clear);
            float y = origin.y + 9.0f * static_cast<float>(i);
            Vector2 low(origin.x, y + 6.0f);
            Vector2 high(origin.x + 12.0f, y + 12.0f);
            Triangle(low, {low.x, high.y}, high, color);
            Triangle(high, {high.x, low.y}, low, color);
        }
    }
}

void PieGraph::OnPopulateMesh(VertexHelper& helper) {
    // Cleared even when there is nothing to draw, so an empty chart leaves no old mesh behind.
    helper.Clear();
    if (!_drawPie.empty()) {
        helper.AddUIVertexTriangleStream(_drawPie);
    }
}

} // namespace Vantor
