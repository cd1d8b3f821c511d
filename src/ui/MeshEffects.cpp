/*
 * Reshapes and recolours the meshes of UI graphics, and also holds a palette colour lookup, a gray
 * switch for images and texts, and an edge outline for textures. Mesh effects share one path:
 * `UIMeshEffect::ModifyMesh` unpacks the mesh into a vertex list, the subclass's `Modify` edits
 * that list in place, and the mesh is rebuilt from it. Four-sided gradients split the work again,
 * the base finding where a vertex lies and `Shade` colouring it. `SobelEdgeDetection` works on
 * pixels instead, and `Detect` fills the fields that its pixel readers use before it calls them.
 */
#include "ui/MeshEffects.h"

#include "engine/reflect/Registry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "ui/UIImage.h"
#include "ui/UIText.h"

namespace Vantor {

namespace {

// Extent in x and y only; depth plays no part in these effects. The zero defaults are what
// `BoundsOf` gives for an empty range.
struct Bounds {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
};

// Covers the half-open range from `from` up to but not including `to`, so one glyph's vertices can
// be measured as easily as the whole mesh.
Bounds BoundsOf(const std::vector<UIVertex>& vertices, size_t from, size_t to) {
    Bounds bounds;
    if (from >= to) {
        return bounds;
    }
    const Vector3& first = vertices[from].position;
    // Starts from a real vertex rather than from zero: vertices between x 50 and 80 would
    // otherwise report a minX of 0.
    bounds = {first.x, first.x, first.y, first.y};
    for (size_t i = from + 1; i < to; ++i) {
        const Vector3& p = vertices[i].position;
        bounds.minX = std::min(bounds.minX, p.x);
        bounds.maxX = std::max(bounds.maxX, p.x);
        bounds.minY = std::min(bounds.minY, p.y);
        bounds.maxY = std::max(bounds.maxY, p.y);
    }
    return bounds;
}

/// Where `value` lies from `low` to `high`; 0 when they are one.
float Factor(float value, float low, float high) {
    // The result is not clamped, so a value outside the range gives less than 0 or more than 1.
    // The exact test against 0 is enough, as it only has to keep the division defined.
    float range = high - low;
    return range != 0.0f ? (value - low) / range : 0.0f;
}

} // namespace

// --- UIMeshEffect ----------------------------------------------------------------------------

void UIMeshEffect::ModifyMesh(VertexHelper& helper) {
    // An inactive effect leaves the mesh exactly as it came.
    if (!IsActive()) {
        return;
    }
    // The stream is a plain triangle list, three vertices in a row to a triangle, so `Modify` has
    // to keep the order and whole triangles if it ever adds or removes vertices.
    helper.GetUIVertexStream(m_Stream);
    Modify(m_Stream);
    // The old geometry has to go before the edited stream is added, or both would be in the mesh.
    helper.Clear();
    helper.AddUIVertexTriangleStream(m_Stream);
}

// --- QEBSkewEffect ---------------------------------------------------------------------------

void QEBSkewEffect::Modify(std::vector<UIVertex>& vertices) {
    if (vertices.empty()) {
        return;
    }
    float left, top, right, bottom;
    // `FullRect` blends between the corners of the transform's rect, so the skew does not depend
    // on what is drawn inside it. The other mode uses the extent of the vertices themselves, so it
    // follows the content.
    if (m_SkewMode == SkewMode::FullRect) {
        RectTransform* rect = rectTransform();
        if (!rect) {
            return;
        }
        Rect area = rect->rect();
        left = area.xMin();
        top = area.yMax();
        right = area.xMax();
        bottom = area.yMin();
    } else {
        Bounds bounds = BoundsOf(vertices, 0, vertices.size());
        left = bounds.minX;
        top = bounds.maxY;
        right = bounds.maxX;
        bottom = bounds.minY;
    }
    // An extent without width or height gives no corners to blend between.
    if (right - left == 0.0f || top - bottom == 0.0f) {
        return;
    }
    const Vector2 ul = m_UpperLeftOffset, ur = m_UpperRightOffset;
    const Vector2 ll = m_LowerLeftOffset, lr = m_LowerRightOffset;
    // Each vertex moves by a bilinear blend of the four corner offsets. `h` is 1 at the left edge
    // and 0 at the right, `v` is 1 at the top and 0 at the bottom. With left 0, right 100 and a
    // vertex at x 25 on the top edge, h is 0.75; an upper left offset of 10 in x and an upper
    // right one of 0 give dx 7.5. In `FullRect` mode, vertices outside the rect are extrapolated,
    // as neither factor is clamped.
    for (UIVertex& vertex : vertices) {
        float h = (right - vertex.position.x) / (right - left);
        float v = (vertex.position.y - bottom) / (top - bottom);
        float dx = v * (h * ul.x + (1.0f - h) * ur.x) + (1.0f - v) * (h * ll.x + (1.0f - h) * lr.x);
        float dy = h * (v * ul.y + (1.0f - v) * ll.y) + (1.0f - h) * (v * ur.y + (1.0f - v) * lr.y);
        // Both offsets are worked out before either coordinate changes, since `h` and `v` must
        // come from the original position.
        vertex.position.x += dx;
        vertex.position.y += dy;
    }
}

void Describe(TypeBuilder<QEBSkewEffect::SkewMode>& type) {
    type.Value("TextArea", QEBSkewEffect::SkewMode::TextArea)
        .Value("FullRect", QEBSkewEffect::SkewMode::FullRect);
}

// --- GradientText ----------------------------------------------------------------------------

void GradientText::Modify(std::vector<UIVertex>& vertices) {
    // One extent for the whole mesh, so several lines of text share a single gradient instead of
    // each starting afresh. With heights from -20 to 20, a vertex at 10 gets 0.75 of the way to
    // `topColor`. The vertex's own colour is replaced, not multiplied.
    Bounds bounds = BoundsOf(vertices, 0, vertices.size());
    for (UIVertex& vertex : vertices) {
        // All vertices at one height (a text of spaces): the bottom colour, not a division by 0.
        float t = Factor(vertex.position.y, bounds.minY, bounds.maxY);
        vertex.color = Color32::Lerp(bottomColor, topColor, t);
    }
}

// --- Four-sided gradients --------------------------------------------------------------------

void UIFourSidedGradient::SetGradientOffsetVertical(float value) {
    // A factor runs from 0 to 1, so offsets from -1 to 1 cover every useful shift: at 1 all
    // vertices take the top colour, at -1 all take the bottom one.
    Change(m_gradientOffsetVertical, Mathf::Clamp(value, -1.0f, 1.0f));
}

void UIFourSidedGradient::SetGradientOffsetHorizontal(float value) {
    Change(m_gradientOffsetHorizontal, Mathf::Clamp(value, -1.0f, 1.0f));
}

void UIFourSidedGradient::SetSplitTextGradient(bool value) {
    Change(m_splitTextGradient, value);
}

// Finds each vertex's place between the edges, shifts it by the offsets and leaves the colouring
// to `Shade`. A vertex a quarter of the way up with a vertical offset of 0.5 is shaded at 0.75.
void UIFourSidedGradient::Modify(std::vector<UIVertex>& vertices) {
    Bounds bounds = BoundsOf(vertices, 0, vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        // With splitting on, the extent is measured again at the start of each group of
        // `ONE_TEXT_VERTEX` vertices, so every group runs through the full gradient. This counts
        // on the stream keeping each group's vertices together. The `std::min` keeps a shorter
        // last group inside the vector.
        if (m_splitTextGradient && i % ONE_TEXT_VERTEX == 0) {
            bounds = BoundsOf(vertices, i, std::min(i + ONE_TEXT_VERTEX, vertices.size()));
        }
        UIVertex& vertex = vertices[i];
        float tv = Factor(vertex.position.y, bounds.minY, bounds.maxY) + m_gradientOffsetVertical;
        float th = Factor(vertex.position.x, bounds.minX, bounds.maxX) + m_gradientOffsetHorizontal;
        // Clamped after the offset is added, so `Shade` can rely on both factors lying from 0 to
        // 1.
        Shade(vertex, Mathf::Clamp01(tv), Mathf::Clamp01(th));
    }
}

// The two gradients and the vertex's own colour are multiplied channel by channel, alpha included,
// so white sides change nothing. A white vertex with a vertical blend of (1, 0.5, 0.5) and a
// horizontal one of (0.5, 1, 1) ends at 0.5 in each of red, green and blue.
void GradientColor::Shade(UIVertex& vertex, float vertical, float horizontal) const {
    Color v = Color::Lerp(m_colorBottom, m_colorTop, vertical);
    Color h = Color::Lerp(m_colorLeft, m_colorRight, horizontal);
    Color own = vertex.color;
    vertex.color =
        Color32(Color(own.r * v.r * h.r, own.g * v.g * h.g, own.b * v.b * h.b, own.a * v.a * h.a));
}

// The four side alphas are held from 0 to 1, so the blends in `Shade` can only lower a vertex's
// alpha, not raise it.
void GradientAlpha::SetAlphaTop(float value) {
    Change(m_alphaTop, Mathf::Clamp01(value));
}
void GradientAlpha::SetAlphaBottom(float value) {
    Change(m_alphaBottom, Mathf::Clamp01(value));
}
void GradientAlpha::SetAlphaLeft(float value) {
    Change(m_alphaLeft, Mathf::Clamp01(value));
}
void GradientAlpha::SetAlphaRight(float value) {
    Change(m_alphaRight, Mathf::Clamp01(value));
}

// Only alpha changes; the colour channels stay as they are. An opaque vertex with both blends at
// 0.5 gets 0.25 of 255, which is 63.75 and is cut down to 63 by the cast.
void GradientAlpha::Shade(UIVertex& vertex, float vertical, float horizontal) const {
    float v = m_alphaBottom + (m_alphaTop - m_alphaBottom) * vertical;
    float h = m_alphaLeft + (m_alphaRight - m_alphaLeft) * horizontal;
    float alpha = Mathf::Clamp01(static_cast<float>(vertex.color.a) / 255.0f * v * h);
    vertex.color.a = static_cast<uint8_t>(alpha * 255.0f);
}

// --- ColorPallete ----------------------------------------------------------------------------

void ColorPallete::SetCustomColor(Color value) {
    // The palette colour is kept opaque whatever alpha the caller passes.
    customColor = Color(value.r, value.g, value.b, 1.0f);
    SetGraphicDirty();
}

// Looks the transform up on first use and keeps it in a handle; one given through `SetRtr` takes
// precedence, as the lookup runs only while the handle is empty.
RectTransform* ColorPallete::Rtr() {
    if (!rtr) {
        rtr = rectTransform();
    }
    return rtr.TryGet();
}

void ColorPallete::SetRtr(RectTransform* value) {
    rtr = value;
}

float ColorPallete::Width() {
    // -1 marks a width not yet known. It is measured once and then kept, and a value set or loaded
    // beforehand wins over the rect. Without a transform the result stays -1 and the next call
    // tries again.
    if (width == -1.0f) {
        if (RectTransform* rect = Rtr()) {
            width = rect->rect().width;
        }
    }
    return width;
}

float ColorPallete::Height() {
    if (height == -1.0f) {
        if (RectTransform* rect = Rtr()) {
            height = rect->rect().height;
        }
    }
    return height;
}

// Computes the colour at `pos` instead of reading a pixel: white blends into `customColor` from
// left to right, and the brightness grows with height. With width 200, x 50 and pure red, `across`
// is 0.25 and the base is (1, 0.75, 0.75); an `f` of 0.5 makes that (0.5, 0.375, 0.375). `pos`
// counts from the lower left corner and is not clamped.
Color ColorPallete::GetPixelColor(Vector2 pos) {
    float w = Width();
    float h = Height();
    // An empty palette has no colours to pick: its base, white, at full strength.
    float across = w > 0.0f ? pos.x / w : 0.0f;
    float up = h > 0.0f ? pos.y / h : 1.0f;
    Color base(across * customColor.r + (1.0f - across), across * customColor.g + (1.0f - across),
               across * customColor.b + (1.0f - across), 1.0f);
    // `colorPercent` scales the rise in brightness and `colorOffset` is the brightness at the
    // bottom edge.
    float f = up * colorPercent + colorOffset;
    return Color(f * base.r, f * base.g, f * base.b, 1.0f);
}

// Paints only the vertices on the right edge with the custom colour; the others keep theirs, and
// the blend across comes from interpolation over the triangles.
void ColorPallete::Modify(std::vector<UIVertex>& vertices) {
    if (vertices.empty()) {
        return;
    }
    float largest = vertices[0].position.x;
    for (const UIVertex& vertex : vertices) {
        largest = std::max(largest, vertex.position.x);
    }
    Color32 custom(Color(customColor.r, customColor.g, customColor.b, 1.0f));
    for (UIVertex& vertex : vertices) {
        float x = vertex.position.x;
        // The tolerance grows with the coordinates, about 0.0001 at x 100. The tiny floor matters
        // when the edge lies at 0: the comparison below is strict, and a tolerance of 0 would
        // reject even an exact match.
        float tolerance = std::max(1e-6f * std::max(std::fabs(x), std::fabs(largest)),
                                   8.0f * std::numeric_limits<float>::denorm_min());
        if (std::fabs(x - largest) < tolerance) {
            vertex.color = custom;
        }
    }
}

// --- UIGrayHelper ----------------------------------------------------------------------------

void UIGrayHelper::Awake() {
    // Materials are handed out before `Apply` sets the gray state on the same targets. Entries
    // whose target is gone are skipped, and a target keeps its own material when no gray one is
    // set.
    for (const Handle<UIImage>& image : images) {
        if (UIImage* target = image.TryGet(); target && imageGrayMaterial) {
            target->SetMaterial(imageGrayMaterial.Get());
        }
    }
    for (const Handle<UIText>& text : texts) {
        if (UIText* target = text.TryGet(); target && textGrayMaterial) {
            target->SetMaterial(textGrayMaterial.Get());
        }
    }
    // Called directly because `SetGray` returns early when the state is unchanged, which would
    // leave the targets without their first setting.
    Apply();
}

void UIGrayHelper::SetGray(bool gray) {
    if (gray == m_Gray) {
        return;
    }
    m_Gray = gray;
    Apply();
}

void UIGrayHelper::Apply() {
    for (const Handle<UIImage>& image : images) {
        if (UIImage* target = image.TryGet()) {
            target->SetGray(m_Gray);
        }
    }
    for (const Handle<UIText>& text : texts) {
        if (UIText* target = text.TryGet()) {
            target->SetGray(m_Gray);
        }
    }
}

// --- SobelEdgeDetection ----------------------------------------------------------------------

float SobelEdgeDetection::GetGray(float r, float g, float b) {
    // The weights add up to 1, so equal channels give that same value back.
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

Color SobelEdgeDetection::GetPixel(int x, int y) const {
    Texture2D* source = _sourceTexture.Get();
    if (!source) {
        return Color::clear;
    }
    // Coordinates past an edge read the nearest edge pixel, so x -1 reads column 0. The 3 by 3
    // window in `Detect` depends on this at the borders.
    x = std::clamp(x, 0, source->width() - 1);
    y = std::clamp(y, 0, source->height() - 1);
    return source->GetPixel(x, y);
}

// Reduces a pixel to inside or outside the shape by its alpha alone, so colour differences within
// an opaque area make no edges.
Color SobelEdgeDetection::GetBlackOrWhitePixel(int x, int y) const {
    return GetPixel(x, y).a >= _alphaThreshold ? Color::white : Color::black;
}

// Marks in red the outline of the area whose alpha reaches `alphaThreshold` and leaves the rest
// clear, in a new texture; the source is only read.
Ref<Texture2D> SobelEdgeDetection::Detect(Texture2D* texture, float alphaThreshold,
                                          float grayscaleThreshold) {
    if (!texture || !texture->isReadable()) {
        throw ArgumentError("SobelEdgeDetection.Detect: the texture must exist and be readable");
    }
    // Stored first because `GetPixel` and `GetBlackOrWhitePixel` read the source and the alpha
    // threshold from the fields. They keep these values after the call.
    _sourceTexture = texture;
    _alphaThreshold = alphaThreshold;
    _grayscaleThreshold = grayscaleThreshold;
    int width = texture->width();
    int height = texture->height();
    Ref<Texture2D> result = MakeRef<Texture2D>(width, height, TextureFormat::ARGB32, false);
    const Color red(1.0f, 0.0f, 0.0f, 1.0f);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // Pixels outside the shape are never marked, so the line falls on the inner side of
            // the outline.
            if (GetPixel(x, y).a < alphaThreshold) {
                result->SetPixel(x, y, Color::clear);
                continue;
            }
            Color gx = Color::clear;
            Color gy = Color::clear;
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    // `i` picks the row and `j` the column, each shifted by -1 so that the window
                    // is centred on the pixel.
                    Color c = GetBlackOrWhitePixel(x + j - 1, y + i - 1);
                    auto kx = static_cast<float>(sobelRectGx[i][j]);
                    auto ky = static_cast<float>(sobelRectGy[i][j]);
                    gx = Color(gx.r + c.r * kx, gx.g + c.g * kx, gx.b + c.b * kx, 0.0f);
                    gy = Color(gy.r + c.r * ky, gy.g + c.g * ky, gy.b + c.b * ky, 0.0f);
                }
            }
            float grayX = GetGray(gx.r, gx.g, gx.b);
            float grayY = GetGray(gy.r, gy.g, gy.b);
            // The squared length of the gradient is compared, without a square root, so a
            // threshold of 4 stands for a length of 2.
            bool edge = grayX * grayX + grayY * grayY > grayscaleThreshold;
            result->SetPixel(x, y, edge ? red : Color::clear);
        }
    }
    // A second pass closes the outline where the shape touches the texture's edge. Reads beyond
    // the edge repeat the edge pixels there, so the first pass may find no gradient.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            if (border && GetPixel(x, y).a >= alphaThreshold) {
                result->SetPixel(x, y, red);
            }
        }
    }
    result->Apply(false, false);
    return result;
}

// --- Descriptions ----------------------------------------------------------------------------

void UIMeshEffect::Describe(TypeBuilder<UIMeshEffect>& type) {
    type.Base<BaseMeshEffect>();
}

// Each offset is registered twice: for scripts through its getter and setter, and for storage as a
// bare field under its `m_` name. A new offset needs both entries.
void QEBSkewEffect::Describe(TypeBuilder<QEBSkewEffect>& type) {
    using Self = QEBSkewEffect;
    type.Base<UIMeshEffect>()
        .Property("m_SkewMode", &Self::skewMode, &Self::SetSkewMode, Stored | Script)
        .Property("upperLeftOffset", &Self::upperLeftOffset, &Self::SetUpperLeftOffset, Script)
        .Property("upperRightOffset", &Self::upperRightOffset, &Self::SetUpperRightOffset, Script)
        .Property("lowerLeftOffset", &Self::lowerLeftOffset, &Self::SetLowerLeftOffset, Script)
        .Property("lowerRightOffset", &Self::lowerRightOffset, &Self::SetLowerRightOffset, Script)
        .Field("m_UpperLeftOffset", &Self::m_UpperLeftOffset, Stored)
        .Field("m_UpperRightOffset", &Self::m_UpperRightOffset, Stored)
        .Field("m_LowerLeftOffset", &Self::m_LowerLeftOffset, Stored)
        .Field("m_LowerRightOffset", &Self::m_LowerRightOffset, Stored);
}

void GradientText::Describe(TypeBuilder<GradientText>& type) {
    using Self = GradientText;
    type.Base<UIMeshEffect>()
        .Property("topColor", &Self::TopColor, &Self::SetTopColor, Stored | Script)
        .Property("bottomColor", &Self::BottomColor, &Self::SetBottomColor, Stored | Script);
}

void UIFourSidedGradient::Describe(TypeBuilder<UIFourSidedGradient>& type) {
    using Self = UIFourSidedGradient;
    type.Base<UIMeshEffect>()
        .Property("m_gradientOffsetVertical", &Self::gradientOffsetVertical,
                  &Self::SetGradientOffsetVertical, Stored | Script)
        .Property("m_gradientOffsetHorizontal", &Self::gradientOffsetHorizontal,
                  &Self::SetGradientOffsetHorizontal, Stored | Script)
        .Property("m_splitTextGradient", &Self::splitTextGradient, &Self::SetSplitTextGradient,
                  Stored | Script);
}

void GradientColor::Describe(TypeBuilder<GradientColor>& type) {
    using Self = GradientColor;
    type.Base<UIFourSidedGradient>()
        .Property("m_colorTop", &Self::colorTop, &Self::SetColorTop, Stored | Script)
        .Property("m_colorBottom", &Self::colorBottom, &Self::SetColorBottom, Stored | Script)
        .Property("m_colorLeft", &Self::colorLeft, &Self::SetColorLeft, Stored | Script)
        .Property("m_colorRight", &Self::colorRight, &Self::SetColorRight, Stored | Script);
}

void GradientAlpha::Describe(TypeBuilder<GradientAlpha>& type) {
    using Self = GradientAlpha;
    type.Base<UIFourSidedGradient>()
        .Property("m_alphaTop", &Self::alphaTop, &Self::SetAlphaTop, Stored | Script)
        .Property("m_alphaBottom", &Self::alphaBottom, &Self::SetAlphaBottom, Stored | Script)
        .Property("m_alphaLeft", &Self::alphaLeft, &Self::SetAlphaLeft, Stored | Script)
        .Property("m_alphaRight", &Self::alphaRight, &Self::SetAlphaRight, Stored | Script);
}

// `customColor` is stored as a bare field, past `SetCustomColor`, which is why `Modify` and
// `GetPixelColor` set an alpha of 1 themselves.
void ColorPallete::Describe(TypeBuilder<ColorPallete>& type) {
    using Self = ColorPallete;
    type.Base<UIMeshEffect>()
        .Field("customColor", &Self::customColor, Stored)
        .Field("width", &Self::width, Stored)
        .Field("height", &Self::height, Stored)
        .Field("colorPercent", &Self::colorPercent, Stored)
        .Field("colorOffset", &Self::colorOffset, Stored)
        .Property("CustomColor", &Self::CustomColor, &Self::SetCustomColor, Script)
        .Property("Width", &Self::Width, &Self::SetWidth, Script)
        .Property("Height", &Self::Height, &Self::SetHeight, Script)
        .Field("ColorPercent", &Self::colorPercent, Script)
        .Field("ColorOffset", &Self::colorOffset, Script)
        .Property("Rtr", &Self::Rtr, &Self::SetRtr, Script)
        .Method("GetPixelColor", &Self::GetPixelColor, Script);
}

void UIGrayHelper::Describe(TypeBuilder<UIGrayHelper>& type) {
    using Self = UIGrayHelper;
    type.Base<Behaviour>()
        .Field("images", &Self::images, Stored)
        .Field("imageGrayMaterial", &Self::imageGrayMaterial, Stored)
        .Field("texts", &Self::texts, Stored)
        .Field("textGrayMaterial", &Self::textGrayMaterial, Stored)
        .Property("Gray", &Self::Gray, &Self::SetGray, Stored | Script);
}

// The pixel readers are open to scripts too, and work on whatever source and threshold the fields
// hold at that moment, whether loaded or left by the last `Detect`.
void SobelEdgeDetection::Describe(TypeBuilder<SobelEdgeDetection>& type) {
    using Self = SobelEdgeDetection;
    type.Base<Behaviour>()
        .Field("_alphaThreshold", &Self::_alphaThreshold, Stored)
        .Field("_grayscaleThreshold", &Self::_grayscaleThreshold, Stored)
        .Field("_sourceTexture", &Self::_sourceTexture, Stored)
        .Method("Detect", &Self::Detect, Script)
        .Method("GetGray", &Self::GetGray, Script)
        .Method("GetPixel", &Self::GetPixel, Script)
        .Method("GetBlackOrWhitePixel", &Self::GetBlackOrWhitePixel, Script);
}

} // namespace Vantor
