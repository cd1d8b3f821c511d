/*
 * Builds the geometry of radar charts from a distance per corner. UIRadarImage draws quads or bare
 * points around an anchor in its rectangle and can keep marker objects on the corners;
 * UIRadarImages holds one set of values and copies it into a fill image and a border image;
 * UIRadarChart fills a fan through scaled marker positions. Changes store values and mark the
 * vertices dirty, and the mesh itself is made later in OnPopulateMesh.
 */
#include "ui/UIRadarImage.h"

#include <cmath>
#include <numbers>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace Vantor {

void UIRadarImage::Describe(TypeBuilder<UIRadarImage>& type) {
    using Self = UIRadarImage;
    using One = void (Self::*)(int);
    using Two = void (Self::*)(int, std::vector<float>);
    using Three = void (Self::*)(int, std::vector<float>, float);
    // DrawPolygon is overloaded, so each registration casts to one exact signature to say which is
    // meant.
    type.Base<UIImage>()
        .Field("radar", &Self::radar, Stored | Script)
        .Field("fill", &Self::fill, Stored | Script)
        .Field("thickness", &Self::thickness, Stored | Script)
        .Field("sides", &Self::sides, Stored | Script)
        .Field("rotation", &Self::rotation, Stored | Script)
        .Field("VerticesDistances", &Self::VerticesDistances, Stored | Script)
        .Field("Point", &Self::Point, Stored | Script)
        .Field("showPoint", &Self::showPoint, Stored | Script)
        .Field("points", &Self::points, Script)
        .Field("anchorPoint", &Self::anchorPoint, Stored)
        .Field("IsNormal", &Self::IsNormal, Stored | Script)
        .Field("fDirect", &Self::fDirect, Stored | Script)
        .Method("DrawPolygon", static_cast<One>(&Self::DrawPolygon), Script)
        .Method("DrawPolygon", static_cast<Two>(&Self::DrawPolygon), Script)
        .Method("DrawPolygon", static_cast<Three>(&Self::DrawPolygon), Script)
        .Method("ClearPoint", &Self::ClearPoint, Script);
}

void UIRadarImage::FitDistances() {
    // At least 1 even for zero or negative sides, which keeps front() and back() below valid. With
    // 5 sides, five values gain a sixth, six stay, and any other length becomes six ones.
    size_t wanted = static_cast<size_t>(std::max(sides, 0)) + 1;
    if (VerticesDistances.size() + 1 == wanted) {
        // One value per corner: the closing entry is added, the values stay.
        VerticesDistances.push_back(0.0f);
    } else if (VerticesDistances.size() != wanted) {
        VerticesDistances.assign(wanted, 1.0f);
    }
    // The drawing loops visit the closing entry as a corner of its own, so it must equal the first
    // for the outline to meet.
    VerticesDistances.back() = VerticesDistances.front();
}

void UIRadarImage::DrawPolygon(int count) {
    sides = count;
    VerticesDistances.assign(static_cast<size_t>(std::max(count, 0)) + 1, 1.0f);
    rotation = 0.0f;
    SetVerticesDirty();
}

void UIRadarImage::DrawPolygon(int count, std::vector<float> distances) {
    sides = count;
    // Taken at whatever length it comes; FitDistances settles the length when the mesh is built.
    VerticesDistances = std::move(distances);
    rotation = 0.0f;
    SetVerticesDirty();
}

void UIRadarImage::DrawPolygon(int count, std::vector<float> distances, float angle) {
    sides = count;
    VerticesDistances = std::move(distances);
    rotation = angle;
    // Needs the new sides, since the marker count is compared with it.
    UpdatePoint();
    SetVerticesDirty();
}

void UIRadarImage::ClearPoint() {
    std::vector<Handle<GameObject>> gone;
    // The list is emptied before the first marker is destroyed, so points never holds a marker
    // that is being torn down here.
    gone.swap(points);
    for (const Handle<GameObject>& marker : gone) {
        if (GameObject* object = marker.TryGet()) {
            Object::DestroyImmediate(object);
        }
    }
}

void UIRadarImage::UpdatePoint() {
    // Only the count is compared. To get markers from a different template with the same number of
    // sides, call ClearPoint first.
    if (points.size() == static_cast<size_t>(std::max(sides, 0))) {
        return;
    }
    // Done before the checks below, so old markers go even when no new ones are to be made.
    ClearPoint();
    GameObject* model = Point.TryGet();
    if (!showPoint || !model) {
        return;
    }
    for (int i = 0; i < sides; ++i) {
        Ref<Object> made = Instantiate(model, transform(), false);
        auto* marker = static_cast<GameObject*>(made.Get());
        marker->SetActive(true);
        points.emplace_back(marker);
    }
}

void UIRadarImage::OnPopulateMesh(VertexHelper& helper) {
    if (!radar) {
        UIImage::OnPopulateMesh(helper);
        return;
    }
    helper.Clear();
    // Also keeps the division of 360 by sides in the drawing methods away from zero.
    if (sides < 1) {
        return; // No corners: nothing to draw.
    }
    // Must run before either drawing method, as both read entries 0 up to and including sides.
    FitDistances();
    RectTransform* rect = rectTransform();
    Rect area = rect ? rect->rect() : Rect();
    Vector2 pivot = rect ? rect->pivot() : Vector2(0.5f, 0.5f);
    float w = area.width;
    float h = area.height;
    // Vertices are relative to the pivot, while the polygon is computed around the anchor. For a
    // 200 by 100 rectangle with its pivot at (0, 0) and the anchor at (0.5, 0.5), the offset is
    // (100, 50), the middle.
    offset = {w * (anchorPoint.x - pivot.x), h * (anchorPoint.y - pivot.y)};
    // Clears what the last build left behind, since the first quad starts from these values.
    prevX = prevY = Vector2::zero;
    if (IsNormal) {
        PopulateQuads(helper, w, h);
    } else {
        PopulatePoints(helper, w, h);
    }
}

namespace {

// Maps a position measured from the anchor to texture coordinates: at width 200 and anchor 0.5, x
// = -100 gives 0 and x = 100 gives 1. A zero width or height falls back to the anchor instead of
// dividing by it.
Vector4 UvOf(Vector2 position, float w, float h, Vector2 anchor) {
    float u = w != 0.0f ? position.x / w + anchor.x : anchor.x;
    float v = h != 0.0f ? position.y / h + anchor.y : anchor.y;
    return {u, v, 0.0f, 0.0f};
}

} // namespace

void UIRadarImage::PopulateQuads(VertexHelper& helper, float w, float h) {
    float step = 360.0f / static_cast<float>(sides);
    Color32 tint(color());
    // Each pass joins the previous corner to this one, hence one pass more than there are sides:
    // the last returns to the first corner. With fill on, the quad of pass 0 has no area and
    // serves to record the starting corner.
    for (int i = 0; i <= sides; ++i) {
        // The direction multiplies the rotation too. With 3 sides and a rotation of 90, the angles
        // are 90, 210, 330 and 450 degrees for 1, and the same values negated for -1.
        float a = fDirect * (step * static_cast<float>(i) + rotation) *
                  static_cast<float>(std::numbers::pi) / 180.0f;
        float d = VerticesDistances[static_cast<size_t>(i)];
        float c = std::cos(a) * d;
        float s = std::sin(a) * d;
        pos0 = prevX;
        pos1 = {anchorPoint.x * w * c, anchorPoint.y * h * s};
        if (fill) {
            // Two corners meet at the centre, which turns the quad into one triangle of the fan.
            pos2 = pos3 = Vector2::zero;
        } else {
            // The thickness comes off before the distance scales the result. At width 200, anchor
            // 0.5, thickness 5 and angle 0, distance 1 gives a band from 95 to 100, and distance
            // 0.5 one from 47.5 to 50.
            pos2 = {(anchorPoint.x * w - thickness) * c, (anchorPoint.y * h - thickness) * s};
            pos3 = prevY;
        }
        prevX = pos1;
        prevY = pos2;
        const Vector2 corners[] = {pos0, pos1, pos2, pos3};
        for (size_t k = 0; k < 4; ++k) {
            vbo[k] = UIVertex();
            vbo[k].position = Vector3(corners[k].x + offset.x, corners[k].y + offset.y, 0.0f);
            vbo[k].color = tint;
            vbo[k].uv0 = UvOf(corners[k], w, h, anchorPoint);
        }
        helper.AddUIVertexQuad(vbo);
        // The closing pass is left out because it repeats corner 0 and has no marker of its own.
        // Markers get the same offset as the vertices, so they follow the corners at each rebuild
        // in this mode.
        if (showPoint && Point && i < sides && static_cast<size_t>(i) < points.size()) {
            if (GameObject* marker = points[static_cast<size_t>(i)].TryGet()) {
                marker->transform()->SetLocalPosition({pos1.x + offset.x, pos1.y + offset.y, 0.0f});
            }
        }
    }
}

void UIRadarImage::PopulatePoints(VertexHelper& helper, float w, float h) {
    // One vertex per corner that has a distance; the first three make the one triangle, which
    // every further vertex adds again.
    float step = 360.0f / static_cast<float>(sides);
    Color32 tint(color());
    int made = 0;
    for (int i = 0; i <= sides; ++i) {
        float d = VerticesDistances[static_cast<size_t>(i)];
        if (d <= 0.0f) {
            continue;
        }
        float a = fDirect * (step * static_cast<float>(i) + rotation) *
                  static_cast<float>(std::numbers::pi) / 180.0f;
        Vector2 at(std::cos(a) * d * anchorPoint.x * w, std::sin(a) * d * anchorPoint.y * h);
        helper.AddVert(Vector3(at.x + offset.x, at.y + offset.y, 0.0f), tint,
                       UvOf(at, w, h, anchorPoint));
        // Counts the vertices added, not the corners visited: a skipped corner leaves no vertex,
        // and indices 0 to 2 exist only after three have been added.
        if (++made >= 3) {
            helper.AddTriangle(0, 1, 2);
        }
    }
}

// --- UIRadarImages ---------------------------------------------------------------------------

void UIRadarImages::Describe(TypeBuilder<UIRadarImages>& type) {
    using Self = UIRadarImages;
    type.Base<Behaviour>()
        .Field("fillImg", &Self::fillImg, Stored | Script)
        .Field("borderImg", &Self::borderImg, Stored | Script)
        .Field("sides", &Self::sides, Stored | Script)
        .Field("rotation", &Self::rotation, Stored | Script)
        .Field("VerticesDistances", &Self::VerticesDistances, Stored | Script)
        .Method("Refresh", &Self::Refresh, Script)
        .Method("SetVerticesDistances", &Self::SetVerticesDistances, Script);
}

namespace {

// Sizes like FitDistances, but the added entry copies the first value, or is 1 when the array was
// empty. The result has at least one entry, which the callers rely on for front() and back().
void FitTo(std::vector<float>& distances, int sides) {
    size_t wanted = static_cast<size_t>(std::max(sides, 0)) + 1;
    if (distances.size() + 1 == wanted) {
        distances.push_back(distances.empty() ? 1.0f : distances.front());
    } else if (distances.size() != wanted) {
        distances.assign(wanted, 1.0f);
    }
}

} // namespace

void UIRadarImages::Refresh() {
    FitTo(VerticesDistances, sides);
    // The images close their outline on the first value; the one array says so too.
    VerticesDistances.back() = VerticesDistances.front();
    for (UIRadarImage* image : {fillImg.TryGet(), borderImg.TryGet()}) {
        if (!image) {
            continue;
        }
        // Sides must be set before UpdatePoint, which makes one marker per side. Each image
        // receives its own copy of the distances, so a later change here reaches them only through
        // another Refresh.
        image->sides = sides;
        image->rotation = rotation;
        image->VerticesDistances = VerticesDistances;
        image->UpdatePoint();
        image->SetVerticesDirty();
    }
}

void UIRadarImages::SetVerticesDistances(const std::vector<float>& data) {
    // Sized first, so that the values written are the ones kept.
    FitTo(VerticesDistances, sides);
    for (size_t i = 0; i < static_cast<size_t>(std::max(sides, 0)); ++i) {
        // With 5 sides and data 0.8, 0.6 the entries become 0.8, 0.6, 0.8, 0.8, 0.8, and Refresh
        // closes with 0.8. Empty data spreads the first entry already held over all the corners.
        VerticesDistances[i] = i < data.size() ? data[i] : VerticesDistances.front();
    }
    Refresh();
}

void UIRadarImages::OnDestroy() {
    // The markers belong to the images, so they are removed through them; an image that is already
    // gone is skipped.
    for (UIRadarImage* image : {fillImg.TryGet(), borderImg.TryGet()}) {
        if (image) {
            image->ClearPoint();
        }
    }
}

// --- UIRadarChart ----------------------------------------------------------------------------

void UIRadarChart::Describe(TypeBuilder<UIRadarChart>& type) {
    using Self = UIRadarChart;
    type.Base<MaskableGraphic>()
        .Field("points", &Self::points, Stored | Script)
        .Field("vertexes", &Self::vertexes, Script)
        .Method("OnDataUpdate", &Self::OnDataUpdate, Script)
        .Method("Refresh", &Self::Refresh, Script);
}

void UIRadarChart::OnDataUpdate(const std::vector<float>& percents) {
    // Values and corners pair up by index, so a different count is refused and the last shape
    // stays.
    if (percents.size() != points.size()) {
        Log::Error("雷达图顶点数据不完整", this);
        return;
    }
    vertexes.resize(percents.size());
    for (size_t j = 0; j < percents.size(); ++j) {
        RectTransform* corner = points[j].TryGet();
        // The values act as factors, with 1 for the full distance: a corner at (0, 80) with 0.5
        // lands at (0, 40). A corner whose rectangle is gone falls to the origin, which keeps the
        // other indices in step.
        Vector2 at = corner ? corner->anchoredPosition() * percents[j] : Vector2::zero;
        vertexes[j] = Vector3(at.x, at.y, 0.0f);
    }
    m_HasData = true;
    SetVerticesDirty();
}

void UIRadarChart::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    // Nothing is drawn until OnDataUpdate has accepted a first set of values, even if a refresh is
    // asked for earlier.
    if (!m_HasData) {
        return;
    }
    Color32 tint(color());
    for (const Vector3& vertex : vertexes) {
        helper.AddVert(vertex, tint, Vector4(0.0f, 0.0f, 0.0f, 0.0f));
    }
    // Makes a fan around vertex 0: five vertices give (0, 1, 2), (0, 2, 3) and (0, 3, 4), and
    // fewer than three give no triangle.
    for (int k = 1; k + 1 < static_cast<int>(vertexes.size()); ++k) {
        helper.AddTriangle(0, k, k + 1);
    }
}

} // namespace Vantor
