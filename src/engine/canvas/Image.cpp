/*
 * Builds the quads that show a sprite or a plain texture in a rectangle, and answers what texture,
 * preferred size and alpha hit test go with them. Setters store a value only when it differs and
 * mark the vertices, layout or material dirty; the mesh is made later, when `OnPopulateMesh` reads
 * that state and hands over to one generator per image type. The generators share a pipeline: take
 * the pixel-adjusted rectangle, divide sprite pixels by the pixels per unit, pair positions with
 * the sprite's outer and inner texture coordinates, and append quads. Radial fills also cut those
 * quads along a ray before appending them.
 */
#include "engine/canvas/Image.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"

namespace Vantor {

namespace {

// Does not clamp `t`, so callers that need to stay between the two ends clamp it first, as the hit
// test does.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Indexes a border by edge: 0 left, 1 bottom, 2 right, 3 top. An axis and its opposite edge are
// therefore two apart, which lets `GetAdjustedBorders` treat both axes in one loop. Any other
// index falls to `w`.
float& At(Vector4& v, int i) {
    switch (i) {
    case 0:
        return v.x;
    case 1:
        return v.y;
    case 2:
        return v.z;
    default:
        return v.w;
    }
}

/// Cuts one corner quad along the ray of the fill angle.
void RadialCutCorners(Vector3 (&xy)[4], float cos, float sin, bool invert, int corner) {
    // `i0` is the corner the ray turns about, `i2` the opposite one, and `i1` and `i3` its
    // neighbours in the quad's order of bottom left, top left, top right, bottom right. At an odd
    // corner the neighbours swap axes, hence the two mirrored halves.
    int i0 = corner;
    int i1 = (corner + 1) % 4;
    int i2 = (corner + 2) % 4;
    int i3 = (corner + 3) % 4;
    if ((corner & 1) == 1) {
        // Dividing by the larger of the two scales the ray until it meets the quad's far edge, so
        // the smaller one becomes the fraction along that edge. At 22.5 degrees, cos 0.924 and sin
        // 0.383 become 1 and about 0.414.
        if (sin > cos) {
            cos /= sin;
            sin = 1.0f;
            if (invert) {
                xy[i1].x = Lerp(xy[i0].x, xy[i2].x, cos);
                xy[i2].x = xy[i1].x;
            }
        } else if (cos > sin) {
            sin /= cos;
            cos = 1.0f;
            if (!invert) {
                xy[i2].y = Lerp(xy[i0].y, xy[i2].y, sin);
                xy[i3].y = xy[i2].y;
            }
        } else {
            cos = 1.0f;
            sin = 1.0f;
        }
        // Reading `i2` after it may have moved works because this step reads the other axis: when
        // not inverted only its y has changed, and when inverted only its x.
        if (!invert) {
            xy[i3].x = Lerp(xy[i0].x, xy[i2].x, cos);
        } else {
            xy[i1].y = Lerp(xy[i0].y, xy[i2].y, sin);
        }
    } else {
        if (cos > sin) {
            sin /= cos;
            cos = 1.0f;
            // On a unit quad cut at corner 0 with the ray at 22.5 degrees, this puts `i1` and `i2`
            // at height 0.414, and the last step moves `i1` to the right edge. The corners become
            // (0, 0), (1, 0.414), (1, 0.414), (1, 0): one triangle of the quad has no area and the
            // other is the wedge.
            if (!invert) {
                xy[i1].y = Lerp(xy[i0].y, xy[i2].y, sin);
                xy[i2].y = xy[i1].y;
            }
        } else if (sin > cos) {
            cos /= sin;
            sin = 1.0f;
            if (invert) {
                xy[i2].x = Lerp(xy[i0].x, xy[i2].x, cos);
                xy[i3].x = xy[i2].x;
            }
        } else {
            cos = 1.0f;
            sin = 1.0f;
        }
        if (invert) {
            xy[i3].y = Lerp(xy[i0].y, xy[i2].y, sin);
        } else {
            xy[i1].x = Lerp(xy[i0].x, xy[i2].x, cos);
        }
    }
}

// Cuts positions and texture coordinates by the same fractions, so the picture stays in place
// while the shape sweeps over it. Both arrays are changed in place and must hold an uncut quad on
// entry. A false result means nothing is to be drawn, and the arrays are untouched.
bool RadialCut(Vector3 (&xy)[4], Vector3 (&uv)[4], float fill, bool invert, int corner) {
    if (fill < 0.001f) {
        return false;
    }
    // The cut works in the mirrored sense at odd corners, so flipping here makes `invert` mean the
    // same turning direction at all four.
    if ((corner & 1) == 1) {
        invert = !invert;
    }
    if (!invert && fill > 0.999f) {
        return true;
    }
    float angle = Mathf::Clamp01(fill);
    // The inverted side keeps what lies beyond the ray, so the ray has to start at the far end and
    // come back. A fill of 0.25 puts it at 0.75 of 90 degrees, 67.5, leaving a wedge of 22.5
    // degrees.
    if (invert) {
        angle = 1.0f - angle;
    }
    angle *= 90.0f * Mathf::Deg2Rad;
    float c = std::cos(angle);
    float s = std::sin(angle);
    RadialCutCorners(xy, c, s, invert, corner);
    RadialCutCorners(uv, c, s, invert, corner);
    return true;
}

} // namespace

// Gives null for a sprite that is still referenced but no longer alive, so the drawing code needs
// only a null test.
Sprite* Image::sprite() const {
    Sprite* s = m_Sprite.Get();
    return s && s->IsAlive() ? s : nullptr;
}

void Image::SetSprite(Sprite* sprite) {
    if (sprite == m_Sprite.Get()) {
        return;
    }
    // The old size has to be read before the member is replaced. Layout is marked dirty only when
    // the size differs, so swapping equally sized frames of an animation redraws without a new
    // layout pass.
    Vector2 before = m_Sprite ? m_Sprite->rect().size() : Vector2::zero;
    m_Sprite = sprite;
    Vector2 after = sprite ? sprite->rect().size() : Vector2::zero;
    if (before != after) {
        SetLayoutDirty();
    }
    SetVerticesDirty();
    SetMaterialDirty();
}

Sprite* Image::overrideSprite() const {
    Sprite* s = m_OverrideSprite.Get();
    return s && s->IsAlive() ? s : nullptr;
}

// Unlike `SetSprite`, it compares no sizes and marks everything dirty, layout included.
void Image::SetOverrideSprite(Sprite* sprite) {
    if (sprite != m_OverrideSprite.Get()) {
        m_OverrideSprite = sprite;
        SetAllDirty();
    }
}

// The sprite that drawing, sizing and hit testing use. Once an override is cleared or no longer
// alive, the image falls back to its own sprite.
Sprite* Image::activeSprite() const {
    Sprite* over = overrideSprite();
    return over ? over : sprite();
}

void Image::SetType(Type type) {
    if (type != m_Type) {
        m_Type = type;
        SetVerticesDirty();
    }
}

void Image::SetPreserveAspect(bool value) {
    if (value != m_PreserveAspect) {
        m_PreserveAspect = value;
        SetVerticesDirty();
    }
}

void Image::SetFillCenter(bool value) {
    if (value != m_FillCenter) {
        m_FillCenter = value;
        SetVerticesDirty();
    }
}

// An origin number means an edge for some methods and a corner for others, so it goes back to 0
// with each change of method. A caller that wants another origin has to set it after the method.
void Image::SetFillMethod(FillMethod method) {
    if (method != m_FillMethod) {
        m_FillMethod = method;
        m_FillOrigin = 0;
        SetVerticesDirty();
    }
}

void Image::SetFillAmount(float amount) {
    // A NaN or infinite amount is replaced by the current one, so the test below sees no change. A
    // stored NaN would differ from itself and mark the vertices dirty on each call.
    amount = Mathf::IsFinite(amount) ? Mathf::Clamp01(amount) : m_FillAmount;
    if (amount != m_FillAmount) {
        m_FillAmount = amount;
        SetVerticesDirty();
    }
}

void Image::SetFillClockwise(bool value) {
    if (value != m_FillClockwise) {
        m_FillClockwise = value;
        SetVerticesDirty();
    }
}

// Takes the number without a range check. Horizontal and vertical fills test it for 1, the far
// edge, and treat anything else as the near one; `Radial90` uses it directly as a corner index
// into four vertices, so there it must be 0 to 3.
void Image::SetFillOrigin(int origin) {
    if (origin != m_FillOrigin) {
        m_FillOrigin = origin;
        SetVerticesDirty();
    }
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // The floor of 0.01 keeps the multiplier above zero, and a value that is not finite leaves the
    // present one in place.
    value = Mathf::IsFinite(value) ? std::max(0.01f, value) : m_PixelsPerUnitMultiplier;
    if (value != m_PixelsPerUnitMultiplier) {
        m_PixelsPerUnitMultiplier = value;
        SetVerticesDirty();
    }
}

void Image::SetUseSpriteMesh(bool value) {
    if (value != m_UseSpriteMesh) {
        m_UseSpriteMesh = value;
        SetVerticesDirty();
    }
}

// One edge wider than zero is enough. Sliced images without a border are drawn as simple ones, and
// tiled images skip their edge strips and corners.
bool Image::hasBorder() const {
    Sprite* s = activeSprite();
    return s && s->border().sqrMagnitude() > 0.0f;
}

// Sprite pixels per canvas unit: 200 on the sprite over a reference of 100 gives 2, so 64 pixels
// cover 32 units. Without a sprite or canvas, 100 stands in for the value concerned, and a
// reference of zero or less is left out of the division.
float Image::pixelsPerUnit() const {
    float spritePixels = 100.0f;
    if (Sprite* s = activeSprite()) {
        spritePixels = s->pixelsPerUnit();
    }
    float reference = 100.0f;
    if (Canvas* drawing = canvas()) {
        reference = drawing->referencePixelsPerUnit();
    }
    return reference > 0.0f ? spritePixels / reference : spritePixels;
}

// Tries the active sprite's texture, then that of a live material set on the image, then plain
// white, so an image with neither still shows its colour.
Texture* Image::mainTexture() const {
    if (Sprite* s = activeSprite()) {
        if (Texture2D* texture = s->texture()) {
            return texture;
        }
    }
    if (Material* own = m_Material.Get(); own && own->IsAlive()) {
        if (Texture* texture = own->mainTexture()) {
            return texture;
        }
    }
    return Texture2D::whiteTexture();
}

void Image::SetNativeSize() {
    Sprite* s = activeSprite();
    RectTransform* rect = rectTransform();
    if (!s || !rect) {
        return;
    }
    float ppu = multipliedPixelsPerUnit();
    Vector2 size(s->rect().width / ppu, s->rect().height / ppu);
    // Bringing both anchors together makes the size delta the actual size; with the anchors apart
    // it would be added to the stretch of the parent.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(size);
    SetAllDirty();
}

float Image::preferredWidth() const {
    Sprite* s = activeSprite();
    if (!s) {
        return 0.0f;
    }
    // Sliced and tiled images ask only for their two opposite borders, since the middle can shrink
    // to nothing. With borders of 10 and 10 pixels at 2 pixels per unit the width is 10, however
    // wide the sprite is.
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) {
        Vector4 border = s->border();
        return (border.x + border.z) / multipliedPixelsPerUnit();
    }
    return s->rect().width / multipliedPixelsPerUnit();
}

float Image::preferredHeight() const {
    Sprite* s = activeSprite();
    if (!s) {
        return 0.0f;
    }
    // The vertical counterpart, from the bottom and top borders.
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) {
        Vector4 border = s->border();
        return (border.y + border.w) / multipliedPixelsPerUnit();
    }
    return s->rect().height / multipliedPixelsPerUnit();
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    // The cheap answers come first: a threshold of zero or less accepts the whole rectangle
    // without reading the texture, and one above 1 can be met by no alpha.
    if (m_AlphaHitThreshold <= 0.0f) {
        return true;
    }
    if (m_AlphaHitThreshold > 1.0f) {
        return false;
    }
    Sprite* s = activeSprite();
    RectTransform* rect = rectTransform();
    if (!s || !rect) {
        return true;
    }
    Texture2D* texture = s->texture();
    if (!texture || !texture->isReadable()) {
        return true; // Nothing to read the alpha from: the rectangle decides.
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera,
                                                                  local)) {
        return false;
    }
    Rect r = GetPixelAdjustedRect();
    Vector4 uv = s->outerUV();
    // Turns the local point into a fraction of the rectangle and then into the sprite's part of
    // the texture. With x at -50, width 100 and a local x of 0, the fraction is 0.5; between
    // coordinates 0.25 and 0.75 that reads the texture at 0.5. An empty rectangle uses fraction 0
    // instead of dividing by zero.
    float u = r.width > 0.0f ? (local.x - r.x) / r.width : 0.0f;
    float v = r.height > 0.0f ? (local.y - r.y) / r.height : 0.0f;
    u = Lerp(uv.x, uv.z, Mathf::Clamp01(u));
    v = Lerp(uv.y, uv.w, Mathf::Clamp01(v));
    return texture->GetPixelBilinear(u, v).a >= m_AlphaHitThreshold;
}

// Returns the corners to draw between as minimum x, minimum y, maximum x, maximum y. The sprite's
// padding is kept as empty space: 10 pixels on the left of a 100-pixel sprite start the quad a
// tenth of the way into the rectangle.
Vector4 Image::GetDrawingDimensions(bool shouldPreserveAspect) const {
    Sprite* s = activeSprite();
    Vector4 padding = s ? s->padding() : Vector4();
    Vector2 size = s ? s->rect().size() : Vector2::zero;
    Rect r = GetPixelAdjustedRect();
    float spriteW = std::round(size.x);
    float spriteH = std::round(size.y);
    Vector4 v = spriteW > 0.0f && spriteH > 0.0f
                    ? Vector4(padding.x / spriteW, padding.y / spriteH,
                              (spriteW - padding.z) / spriteW, (spriteH - padding.w) / spriteH)
                    : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    if (shouldPreserveAspect && size.x > 0.0f && size.y > 0.0f && r.width > 0.0f &&
        r.height > 0.0f) {
        Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2(0.5f, 0.5f);
        float spriteRatio = size.x / size.y;
        float rectRatio = r.width / r.height;
        // A sprite wider in proportion than the rectangle keeps the full width and loses height;
        // otherwise the reverse. The spare room is shared out by the pivot: a 100 by 50 sprite in
        // a 200 by 200 rectangle becomes 100 high, and a pivot of 0.5 moves it up by 50.
        if (spriteRatio > rectRatio) {
            float oldHeight = r.height;
            r.height = r.width / spriteRatio;
            r.y += (oldHeight - r.height) * pivot.y;
        } else {
            float oldWidth = r.width;
            r.width = r.height * spriteRatio;
            r.x += (oldWidth - r.width) * pivot.x;
        }
    }
    return {r.x + r.width * v.x, r.y + r.height * v.y, r.x + r.width * v.z, r.y + r.height * v.w};
}

// Works on its own copy of the border, already in canvas units, and returns it fitted to the
// rectangle.
Vector4 Image::GetAdjustedBorders(Vector4 border, const Rect& adjustedRect) const {
    Rect original = rectTransform() ? rectTransform()->rect() : adjustedRect;
    for (int axis = 0; axis <= 1; ++axis) {
        float originalSize = axis == 0 ? original.width : original.height;
        float adjustedSize = axis == 0 ? adjustedRect.width : adjustedRect.height;
        // Follows the pixel adjustment: the border grows or shrinks by the same ratio as the
        // rectangle did. A size of zero is skipped because it cannot be divided by.
        if (originalSize != 0.0f) {
            float ratio = adjustedSize / originalSize;
            At(border, axis) *= ratio;
            At(border, axis + 2) *= ratio;
        }
        float combined = At(border, axis) + At(border, axis + 2);
        // Opposite borders that would overlap are shrunk together and keep their proportion. Two
        // borders of 30 in a width of 40 are scaled by 2/3 to 20 each, so they just meet.
        if (adjustedSize < combined && combined != 0.0f) {
            float ratio = adjustedSize / combined;
            At(border, axis) *= ratio;
            At(border, axis + 2) *= ratio;
        }
    }
    return border;
}

void Image::AddQuad(VertexHelper& helper, Vector2 posMin, Vector2 posMax, Color32 color,
                    Vector2 uvMin, Vector2 uvMax) {
    // Indices are counted from the vertices already present, so quads can be appended one after
    // another. The order is bottom left, top left, top right, bottom right, and the two triangles
    // share the diagonal from the first to the third.
    int start = helper.currentVertCount();
    helper.AddVert({posMin.x, posMin.y, 0.0f}, color, {uvMin.x, uvMin.y, 0.0f, 0.0f});
    helper.AddVert({posMin.x, posMax.y, 0.0f}, color, {uvMin.x, uvMax.y, 0.0f, 0.0f});
    helper.AddVert({posMax.x, posMax.y, 0.0f}, color, {uvMax.x, uvMax.y, 0.0f, 0.0f});
    helper.AddVert({posMax.x, posMin.y, 0.0f}, color, {uvMax.x, uvMin.y, 0.0f, 0.0f});
    helper.AddTriangle(start, start + 1, start + 2);
    helper.AddTriangle(start + 2, start + 3, start);
}

// Takes four free corners, for quads that a radial cut has bent out of shape. They must come in
// the same order as in the other overload.
void Image::AddQuad(VertexHelper& helper, const Vector3 (&positions)[4], Color32 color,
                    const Vector3 (&uvs)[4]) {
    int start = helper.currentVertCount();
    for (int i = 0; i < 4; ++i) {
        helper.AddVert(positions[i], color, {uvs[i].x, uvs[i].y, 0.0f, 0.0f});
    }
    helper.AddTriangle(start, start + 1, start + 2);
    helper.AddTriangle(start + 2, start + 3, start);
}

void Image::OnPopulateMesh(VertexHelper& helper) {
    // Without a sprite the base class fills the helper with its plain coloured quad. The
    // generators below only append, so for them the helper is cleared first.
    if (!activeSprite()) {
        Graphic::OnPopulateMesh(helper);
        return;
    }
    helper.Clear();
    switch (m_Type) {
    case Type::Simple:
        GenerateSimpleSprite(helper, m_PreserveAspect);
        break;
    case Type::Sliced:
        GenerateSlicedSprite(helper);
        break;
    case Type::Tiled:
        GenerateTiledSprite(helper);
        break;
    case Type::Filled:
        GenerateFilledSprite(helper, m_PreserveAspect);
        break;
    }
}

void Image::GenerateSimpleSprite(VertexHelper& helper, bool preserveAspect) {
    Vector4 v = GetDrawingDimensions(preserveAspect);
    Sprite* s = activeSprite();
    Vector4 uv = s ? s->outerUV() : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    AddQuad(helper, {v.x, v.y}, {v.z, v.w}, Color32(m_Color), {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::GenerateSlicedSprite(VertexHelper& helper) {
    // Without a border there is nothing to hold fixed, so one stretched quad does, and the aspect
    // setting is not applied.
    if (!hasBorder()) {
        GenerateSimpleSprite(helper, false);
        return;
    }
    Sprite* s = activeSprite();
    Vector4 outer = s->outerUV();
    Vector4 inner = s->innerUV();
    float ppu = multipliedPixelsPerUnit();
    Vector4 padding = s->padding() / ppu;
    Rect r = GetPixelAdjustedRect();
    Vector4 border = GetAdjustedBorders(s->border() / ppu, r);
    // Each entry holds one vertical and one horizontal grid line, and the loops combine the x of
    // one entry with the y of another, giving a 4 by 4 grid of points. For a width of 100 with
    // borders 10 and 20 and no padding, the vertical lines are at 0, 10, 80 and 100.
    Vector2 vert[4] = {{padding.x, padding.y},
                       {border.x, border.y},
                       {r.width - border.z, r.height - border.w},
                       {r.width - padding.z, r.height - padding.w}};
    for (Vector2& p : vert) {
        p.x += r.x;
        p.y += r.y;
    }
    Vector2 uv[4] = {
        {outer.x, outer.y}, {inner.x, inner.y}, {inner.z, inner.w}, {outer.z, outer.w}};
    Color32 color(m_Color);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!m_FillCenter && x == 1 && y == 1) {
                continue;
            }
            AddQuad(helper, {vert[x].x, vert[y].y}, {vert[x + 1].x, vert[y + 1].y}, color,
                    {uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y});
        }
    }
}

void Image::GenerateTiledSprite(VertexHelper& helper) {
    Sprite* s = activeSprite();
    Vector4 outer = s->outerUV();
    Vector4 inner = s->innerUV();
    Vector4 spriteBorder = s->border();
    Vector2 spriteSize = s->rect().size();
    float ppu = multipliedPixelsPerUnit();
    Rect r = GetPixelAdjustedRect();
    // A tile is the sprite without its borders: 64 pixels with borders of 8 and 8 at 2 pixels per
    // unit give 24 units.
    float tileWidth = (spriteSize.x - spriteBorder.x - spriteBorder.z) / ppu;
    float tileHeight = (spriteSize.y - spriteBorder.y - spriteBorder.w) / ppu;
    Vector4 border = GetAdjustedBorders(spriteBorder / ppu, r);
    Vector2 uvMin(inner.x, inner.y);
    Vector2 uvMax(inner.z, inner.w);
    // These four bound the middle area, measured from the rectangle's own corner; `at` moves each
    // quad into place when it is added.
    float xMin = border.x;
    float xMax = r.width - border.z;
    float yMin = border.y;
    float yMax = r.height - border.w;
    Color32 color(m_Color);
    Vector2 at(r.x, r.y);
    // A sprite whose borders leave no middle would need endless tiles, so a single tile spans the
    // area instead.
    if (tileWidth <= 0.0f) {
        tileWidth = xMax - xMin;
    }
    if (tileHeight <= 0.0f) {
        tileHeight = yMax - yMin;
    }
    bool border4 = hasBorder();
    Texture2D* texture = s->texture();
    // The texture's wrap repeats the whole texture, so it tiles only a sprite that covers all of
    // it; a region of a larger texture (a picture of an atlas) is laid tile by tile.
    bool repeats = texture && texture->wrapMode() == TextureWrapMode::Repeat &&
                   uvMin == Vector2(0.0f, 0.0f) && uvMax == Vector2(1.0f, 1.0f);
    if (border4 || s->packed() || !repeats) {
        long long tilesW = 0;
        long long tilesH = 0;
        if (m_FillCenter) {
            // Rounds up, so the last tile may stick out and is clipped below: a span of 100 with
            // tiles of 24 takes 5. A tile size still not above zero, when the borders fill the
            // rectangle, gives no tiles.
            tilesW =
                tileWidth > 0.0f ? static_cast<long long>(std::ceil((xMax - xMin) / tileWidth)) : 0;
            tilesH = tileHeight > 0.0f
                         ? static_cast<long long>(std::ceil((yMax - yMin) / tileHeight))
                         : 0;
            // The added 2 stand for the border strips and corners around the tiles. For 3 by 2
            // tiles that is 5 * 4 = 20 quads, or 80 vertices.
            long long vertices = border4 ? (tilesW + 2) * (tilesH + 2) * 4 : tilesW * tilesH * 4;
            if (vertices > 65000 && tilesH > 0) {
                // Bigger tiles keep the mesh within 65,000 vertices.
                double maxTiles = 65000.0 / 4.0;
                double ratio = border4 ? static_cast<double>(tilesW + 2) / (tilesH + 2)
                                       : static_cast<double>(tilesW) / tilesH;
                double targetW = std::sqrt(maxTiles / ratio);
                double targetH = targetW * ratio;
                if (border4) {
                    targetW -= 2;
                    targetH -= 2;
                }
                tilesW = std::max(1LL, static_cast<long long>(std::floor(targetW)));
                tilesH = std::max(1LL, static_cast<long long>(std::floor(targetH)));
                // With the count capped, the tile size is worked out again so that the tiles cover
                // the span exactly; the old size would leave part of it bare.
                tileWidth = (xMax - xMin) / static_cast<float>(tilesW);
                tileHeight = (yMax - yMin) / static_cast<float>(tilesH);
            }
        } else if (border4) {
            tilesW =
                tileWidth > 0.0f ? static_cast<long long>(std::ceil((xMax - xMin) / tileWidth)) : 0;
            tilesH = tileHeight > 0.0f
                         ? static_cast<long long>(std::ceil((yMax - yMin) / tileHeight))
                         : 0;
            // Without the centre only the ring counts: two strips per row, two per column and four
            // corners. For 3 by 2 tiles that is 14 quads, or 56 vertices.
            long long vertices = (tilesH + tilesW + 2) * 2 * 4;
            if (vertices > 65000 && tilesH > 0) {
                double maxTiles = 65000.0 / 4.0;
                double ratio = static_cast<double>(tilesW) / tilesH;
                double target = (maxTiles - 4) / (2 * (1.0 + ratio));
                tilesW = std::max(1LL, static_cast<long long>(std::floor(target)));
                tilesH = std::max(1LL, static_cast<long long>(std::floor(target * ratio)));
                tileWidth = (xMax - xMin) / static_cast<float>(tilesW);
                tileHeight = (yMax - yMin) / static_cast<float>(tilesH);
            }
        }
        if (m_FillCenter) {
            for (long long j = 0; j < tilesH; ++j) {
                float y1 = yMin + static_cast<float>(j) * tileHeight;
                float y2 = yMin + static_cast<float>(j + 1) * tileHeight;
                Vector2 clipped = uvMax;
                if (y2 > yMax) {
                    // Cuts the texture in the same proportion as the tile, so the last row is
                    // cropped and not squeezed. A tile from 96 to 120 in a span that ends at 100
                    // keeps 4/24, a sixth, of its texture height.
                    clipped.y = uvMin.y + (uvMax.y - uvMin.y) * (yMax - y1) / (y2 - y1);
                    y2 = yMax;
                }
                for (long long i = 0; i < tilesW; ++i) {
                    float x1 = xMin + static_cast<float>(i) * tileWidth;
                    float x2 = xMin + static_cast<float>(i + 1) * tileWidth;
                    // Has to be set afresh for each tile, while the y clipped above holds for the
                    // whole row.
                    clipped.x = uvMax.x;
                    if (x2 > xMax) {
                        clipped.x = uvMin.x + (uvMax.x - uvMin.x) * (xMax - x1) / (x2 - x1);
                        x2 = xMax;
                    }
                    AddQuad(helper, Vector2(x1, y1) + at, Vector2(x2, y2) + at, color, uvMin,
                            clipped);
                }
            }
        }
        // Left and right strips repeat along the rows, bottom and top strips along the columns.
        // They use the tile counts and sizes settled above, so they line up with the middle tiles
        // and are cropped like them.
        if (border4) {
            for (long long j = 0; j < tilesH; ++j) {
                float y1 = yMin + static_cast<float>(j) * tileHeight;
                float y2 = yMin + static_cast<float>(j + 1) * tileHeight;
                Vector2 clipped = uvMax;
                if (y2 > yMax) {
                    clipped.y = uvMin.y + (uvMax.y - uvMin.y) * (yMax - y1) / (y2 - y1);
                    y2 = yMax;
                }
                AddQuad(helper, Vector2(0.0f, y1) + at, Vector2(xMin, y2) + at, color,
                        {outer.x, uvMin.y}, {uvMin.x, clipped.y});
                AddQuad(helper, Vector2(xMax, y1) + at, Vector2(r.width, y2) + at, color,
                        {uvMax.x, uvMin.y}, {outer.z, clipped.y});
            }
            for (long long i = 0; i < tilesW; ++i) {
                float x1 = xMin + static_cast<float>(i) * tileWidth;
                float x2 = xMin + static_cast<float>(i + 1) * tileWidth;
                Vector2 clipped = uvMax;
                if (x2 > xMax) {
                    clipped.x = uvMin.x + (uvMax.x - uvMin.x) * (xMax - x1) / (x2 - x1);
                    x2 = xMax;
                }
                AddQuad(helper, Vector2(x1, 0.0f) + at, Vector2(x2, yMin) + at, color,
                        {uvMin.x, outer.y}, {clipped.x, uvMin.y});
                AddQuad(helper, Vector2(x1, yMax) + at, Vector2(x2, r.height) + at, color,
                        {uvMin.x, uvMax.y}, {clipped.x, outer.w});
            }
        }
    } else if (m_FillCenter) {
        // One quad whose texture coordinates run past 1; the texture's wrap repeats it.
        Vector2 scale((xMax - xMin) / tileWidth, (yMax - yMin) / tileHeight);
        // A span of 100 with tiles of 25 gives a scale of 4, so the coordinates run from 0 to 4
        // and the wrap shows four copies. Multiplying works only because this branch requires the
        // coordinates to start at 0.
        AddQuad(helper, Vector2(xMin, yMin) + at, Vector2(xMax, yMax) + at, color,
                {uvMin.x * scale.x, uvMin.y * scale.y}, {uvMax.x * scale.x, uvMax.y * scale.y});
    }
    // The corners are drawn once each and never repeated. A sprite with a border always takes the
    // tile-by-tile path, so the strips they join are already there.
    if (border4) {
        AddQuad(helper, at, Vector2(xMin, yMin) + at, color, {outer.x, outer.y}, uvMin);
        AddQuad(helper, Vector2(xMax, 0.0f) + at, Vector2(r.width, yMin) + at, color,
                {uvMax.x, outer.y}, {outer.z, uvMin.y});
        AddQuad(helper, Vector2(0.0f, yMax) + at, Vector2(xMin, r.height) + at, color,
                {outer.x, uvMax.y}, {uvMin.x, outer.w});
        AddQuad(helper, Vector2(xMax, yMax) + at, Vector2(r.width, r.height) + at, color, uvMax,
                {outer.z, outer.w});
    }
}

void Image::GenerateFilledSprite(VertexHelper& helper, bool preserveAspect) {
    // Leaves the mesh empty, the helper having been cleared by `OnPopulateMesh`. `RadialCut` uses
    // the same limit for each part.
    if (m_FillAmount < 0.001f) {
        return;
    }
    Vector4 v = GetDrawingDimensions(preserveAspect);
    Sprite* s = activeSprite();
    Vector4 outer = s ? s->outerUV() : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
    float tx0 = outer.x;
    float ty0 = outer.y;
    float tx1 = outer.z;
    float ty1 = outer.w;
    // Straight fills shorten the quad and its texture range together, so the picture is uncovered
    // and not squashed. From 0 to 200 with a fill of 0.25 and origin 1, the left edge moves to 150
    // and the texture starts at three quarters of its range.
    if (m_FillMethod == FillMethod::Horizontal) {
        float fill = (tx1 - tx0) * m_FillAmount;
        if (m_FillOrigin == 1) {
            v.x = v.z - (v.z - v.x) * m_FillAmount;
            tx0 = tx1 - fill;
        } else {
            v.z = v.x + (v.z - v.x) * m_FillAmount;
            tx1 = tx0 + fill;
        }
    } else if (m_FillMethod == FillMethod::Vertical) {
        float fill = (ty1 - ty0) * m_FillAmount;
        if (m_FillOrigin == 1) {
            v.y = v.w - (v.w - v.y) * m_FillAmount;
            ty0 = ty1 - fill;
        } else {
            v.w = v.y + (v.w - v.y) * m_FillAmount;
            ty1 = ty0 + fill;
        }
    }
    Vector3 xy[4] = {{v.x, v.y, 0.0f}, {v.x, v.w, 0.0f}, {v.z, v.w, 0.0f}, {v.z, v.y, 0.0f}};
    Vector3 uv[4] = {{tx0, ty0, 0.0f}, {tx0, ty1, 0.0f}, {tx1, ty1, 0.0f}, {tx1, ty0, 0.0f}};
    Color32 color(m_Color);
    // Sets all four corners of both arrays to a part of the full quad, given as fractions. It has
    // to run before each cut, because `RadialCut` leaves the previous part's corners changed; `v`
    // and the texture limits stay whole throughout.
    auto setPart = [&](float fx0, float fx1, float fy0, float fy1) {
        xy[0].x = Lerp(v.x, v.z, fx0);
        xy[1].x = xy[0].x;
        xy[2].x = Lerp(v.x, v.z, fx1);
        xy[3].x = xy[2].x;
        xy[0].y = Lerp(v.y, v.w, fy0);
        xy[1].y = Lerp(v.y, v.w, fy1);
        xy[2].y = xy[1].y;
        xy[3].y = xy[0].y;
        uv[0].x = Lerp(tx0, tx1, fx0);
        uv[1].x = uv[0].x;
        uv[2].x = Lerp(tx0, tx1, fx1);
        uv[3].x = uv[2].x;
        uv[0].y = Lerp(ty0, ty1, fy0);
        uv[1].y = Lerp(ty0, ty1, fy1);
        uv[2].y = uv[1].y;
        uv[3].y = uv[0].y;
    };
    // A full radial fill needs no cut and falls through to the single quad at the end, as
    // horizontal and vertical fills do.
    if (m_FillAmount < 1.0f && m_FillMethod != FillMethod::Horizontal &&
        m_FillMethod != FillMethod::Vertical) {
        if (m_FillMethod == FillMethod::Radial90) {
            if (RadialCut(xy, uv, m_FillAmount, m_FillClockwise, m_FillOrigin)) {
                AddQuad(helper, xy, color, uv);
            }
            return;
        }
        if (m_FillMethod == FillMethod::Radial180) {
            for (int side = 0; side < 2; ++side) {
                if (m_FillOrigin == 0 || m_FillOrigin == 2) {
                    setPart(side == 0 ? 0.0f : 0.5f, side == 0 ? 0.5f : 1.0f, 0.0f, 1.0f);
                } else {
                    setPart(0.0f, 1.0f, side == 0 ? 0.5f : 0.0f, side == 0 ? 1.0f : 0.5f);
                }
                // Each half takes half of the sweep, and the second starts when the first is full.
                // Clockwise from origin 0 at a fill of 0.75, the left half gets 1.5, clamped to 1,
                // and the right half 0.5, both turning about the middle of the bottom edge.
                float value = m_FillClockwise ? m_FillAmount * 2.0f - static_cast<float>(side)
                                              : m_FillAmount * 2.0f - static_cast<float>(1 - side);
                if (RadialCut(xy, uv, Mathf::Clamp01(value), m_FillClockwise,
                              (side + m_FillOrigin + 3) % 4)) {
                    AddQuad(helper, xy, color, uv);
                }
            }
            return;
        }
        // Goes round the quarters from bottom left to top left, top right and bottom right.
        for (int corner = 0; corner < 4; ++corner) {
            float fx0 = corner < 2 ? 0.0f : 0.5f;
            float fx1 = corner < 2 ? 0.5f : 1.0f;
            float fy0 = (corner == 0 || corner == 3) ? 0.0f : 0.5f;
            float fy1 = (corner == 0 || corner == 3) ? 0.5f : 1.0f;
            setPart(fx0, fx1, fy0, fy1);
            // The quarter's place in the clockwise sweep; counting it from 3 downwards gives the
            // other direction. Clockwise from origin 0 at a fill of 0.6, the quarters get 2.4,
            // 1.4, 0.4 and -0.6, clamped to 1, 1, 0.4 and 0, and the last adds no quad.
            int turn = (corner + m_FillOrigin) % 4;
            float value = m_FillClockwise ? m_FillAmount * 4.0f - static_cast<float>(turn)
                                          : m_FillAmount * 4.0f - static_cast<float>(3 - turn);
            // The corner opposite a quarter's outer one is the centre of the image, so all four
            // cuts turn about the same point.
            if (RadialCut(xy, uv, Mathf::Clamp01(value), m_FillClockwise, (corner + 2) % 4)) {
                AddQuad(helper, xy, color, uv);
            }
        }
        return;
    }
    AddQuad(helper, xy, color, uv);
}

// --- Raw image -------------------------------------------------------------------------------

Texture* RawImage::texture() const {
    // As with sprites, a texture that is no longer alive counts as none.
    Texture* t = m_Texture.Get();
    return t && t->IsAlive() ? t : nullptr;
}

void RawImage::SetTexture(Texture* texture) {
    if (texture != m_Texture.Get()) {
        m_Texture = texture;
        // The mesh depends on the texture too, since its coordinates are scaled by the texture's
        // size and texel size.
        SetVerticesDirty();
        SetMaterialDirty();
    }
}

void RawImage::SetUVRect(Rect rect) {
    if (rect != m_UVRect) {
        m_UVRect = rect;
        SetVerticesDirty();
    }
}

// The same fallbacks as for an image, starting from its own texture.
Texture* RawImage::mainTexture() const {
    if (Texture* own = texture()) {
        return own;
    }
    if (Material* m = m_Material.Get(); m && m->IsAlive() && m->mainTexture()) {
        return m->mainTexture();
    }
    return Texture2D::whiteTexture();
}

void RawImage::SetNativeSize() {
    Texture* t = mainTexture();
    RectTransform* rect = rectTransform();
    if (!t || !rect) {
        return;
    }
    // Sizes to the part of the texture shown: 256 pixels with a rectangle 0.5 wide give 128. No
    // pixels per unit come in here, so one texel is one unit.
    float w = std::round(static_cast<float>(t->width()) * m_UVRect.width);
    float h = std::round(static_cast<float>(t->height()) * m_UVRect.height);
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({w, h});
}

void RawImage::OnPopulateMesh(VertexHelper& helper) {
    helper.Clear();
    Texture* t = mainTexture();
    if (!t) {
        return;
    }
    Rect r = GetPixelAdjustedRect();
    Vector4 v(r.x, r.y, r.x + r.width, r.y + r.height);
    // Comes to 1 when the texel size is one over the texture's size, as 256 * 1/256, and the
    // rectangle is then used as it is. Any other texel size stretches the coordinates to match.
    float scaleX = static_cast<float>(t->width()) * t->texelSize().x;
    float scaleY = static_cast<float>(t->height()) * t->texelSize().y;
    Color32 color(m_Color);
    Rect uv = m_UVRect;
    // The rectangle may reach past 0 to 1, and what appears there is up to the texture's wrap
    // mode.
    Image::AddQuad(helper, Vector2(v.x, v.y), Vector2(v.z, v.w), color,
                   {uv.xMin() * scaleX, uv.yMin() * scaleY},
                   {uv.xMax() * scaleX, uv.yMax() * scaleY});
}

} // namespace Vantor
