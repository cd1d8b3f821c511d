#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/ScriptFunction.h"
#include "engine/text/TextTypes.h"

namespace Vantor {

/// One slice of a pie: its fraction of the whole and its colour.
class PieData : public Object {
public:
    static void Describe(TypeBuilder<PieData>& type);
    PieData() = default;
    /// `percent` of the whole, in per cent.
    PieData(float percent, Color color) : Percent(percent / 100.0f), Color(color) {}
    /// A grey as light as the fraction, its alpha too.
    explicit PieData(float percent);

    float Percent = 0.0f;
    Vantor::Color Color{0.0f, 0.0f, 0.0f, 0.0f};
};

/// The slices of one chart.
class Pies : public Object {
public:
    static void Describe(TypeBuilder<Pies>& type);
    std::vector<Ref<PieData>> PieDatas;
};

/// Where a slice's label goes: the end of its leader line, local to the graph. `IsLeft` is true
/// for labels on the right half, whose text starts at the point and runs right.
class PieContentInfo : public Object {
public:
    static void Describe(TypeBuilder<PieContentInfo>& type);
    Vector2 Position;
    bool IsLeft = false;
};

/// A label record for scripts; the graph does not read it.
class PieText : public Object {
public:
    static void Describe(TypeBuilder<PieText>& type);
    std::string Content;
    Vector2 Position;
    bool IsLeft = true;
};

/// A pie chart drawn as one mesh: ring or disc slices with small gaps, a leader line from each
/// slice to its label, and legend swatches. The settings take effect at the next `SetPieData`.
class PieGraph : public MaskableGraphic {
public:
    static void Describe(TypeBuilder<PieGraph>& type);

    float PieRadius = 60.0f;
    float HollowWidth = 0.0f;
    /// Degrees between neighbouring slices.
    float BoomDegree = 1.5f;
    /// Arc segments per full circle.
    float Smooth = 100.0f;
    /// Stored templates use this spelling.
    bool IsShowPercnet = true;
    float BrokenLineWidth = 2.0f;
    bool IsShowThumbnail = false;
    Ref<Pies> PieData;
    std::vector<Ref<PieContentInfo>> _pieContentList;
    std::vector<UIVertex> _drawPie;

    void SetPieData(Ref<Pies> pieData);
    /// The label anchors as a table at keys 1 to n.
    ScriptValue GetContentData() const;

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    void Build();
    void Triangle(Vector2 a, Vector2 b, Vector2 c, Color32 color);
};

} // namespace Vantor
