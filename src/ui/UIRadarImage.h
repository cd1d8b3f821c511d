#pragma once

#include <array>
#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Handle.h"
#include "engine/text/TextTypes.h"
#include "ui/UIImage.h"

namespace Vantor {

class GameObject;
class RectTransform;

/// An image drawn as a regular polygon whose corner distances run from 0 to 1 of the radius:
/// filled from the centre, or as a band `thickness` wide along the outline, with optional
/// markers on the corners. With `radar` off it is the plain image.
class UIRadarImage : public UIImage {
public:
    static void Describe(TypeBuilder<UIRadarImage>& type);

    bool radar = true;
    bool fill = true;
    float thickness = 5.0f;
    int sides = 3;
    /// Degrees of the first corner.
    float rotation = 0.0f;
    /// One per corner and one more that repeats the first.
    std::vector<float> VerticesDistances = {0.0f, 0.0f, 0.0f};
    Handle<GameObject> Point;
    bool showPoint = false;
    std::vector<Handle<GameObject>> points;
    Vector2 prevX;
    Vector2 prevY;
    Vector2 uv0{0.0f, 0.0f};
    Vector2 uv1{0.0f, 1.0f};
    Vector2 uv2{1.0f, 1.0f};
    Vector2 uv3{1.0f, 0.0f};
    Vector2 pos0;
    Vector2 pos1;
    Vector2 pos2;
    Vector2 pos3;
    Vector2 offset;
    Vector2 anchorPoint{0.5f, 0.5f};
    /// The quad drawing; false draws the corners' points.
    bool IsNormal = true;
    /// 1 counter-clockwise, -1 clockwise.
    float fDirect = 1.0f;

    /// Every corner at the full radius, unrotated.
    void DrawPolygon(int count);
    void DrawPolygon(int count, std::vector<float> distances);
    void DrawPolygon(int count, std::vector<float> distances, float angle);
    void ClearPoint();
    /// Makes one marker per corner unless there are as many already.
    void UpdatePoint();
    /// Gives the distances one entry per corner and one that repeats the first: an array of one
    /// per corner keeps its values, any other length becomes ones.
    void FitDistances();

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    void PopulateQuads(VertexHelper& helper, float w, float h);
    void PopulatePoints(VertexHelper& helper, float w, float h);

    std::array<UIVertex, 4> vbo{};
};

/// A pair of radar images, a filled area and its border, from one set of sides, rotation and
/// distances.
class UIRadarImages : public Behaviour {
public:
    static void Describe(TypeBuilder<UIRadarImages>& type);

    Handle<UIRadarImage> fillImg;
    Handle<UIRadarImage> borderImg;
    int sides = 5;
    float rotation = 0.0f;
    std::vector<float> VerticesDistances = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};

    void Refresh();
    /// Entry i takes data[i], or the first entry where data is shorter.
    void SetVerticesDistances(const std::vector<float>& data);

protected:
    void OnDestroy() override;
};

/// A bare graphic filled through marker rectangles on the chart, each scaled by a percentage.
class UIRadarChart : public MaskableGraphic {
public:
    static void Describe(TypeBuilder<UIRadarChart>& type);

    /// The corners at 100 %, by their anchored positions.
    std::vector<Handle<RectTransform>> points;
    std::vector<Vector3> vertexes;

    void OnDataUpdate(const std::vector<float>& percents);
    void Refresh() { SetVerticesDirty(); }

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    bool m_HasData = false;
};

} // namespace Vantor
