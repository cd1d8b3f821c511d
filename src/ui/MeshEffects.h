#pragma once

#include <vector>

#include "engine/canvas/VertexHelper.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture2D.h"

namespace Vantor {

class RectTransform;
class UIImage;
class UIText;

/// The base of the kit's vertex effects: the graphic's mesh as a triangle list (six vertices a
/// quad), rewritten by `Modify` and put back. The list is kept, so that an unchanged mesh
/// allocates nothing.
class UIMeshEffect : public BaseMeshEffect {
public:
    static void Describe(TypeBuilder<UIMeshEffect>& type);

    void ModifyMesh(VertexHelper& helper) final;

protected:
    virtual void Modify(std::vector<UIVertex>& vertices) = 0;
    /// Stores a value and has the graphic build its mesh again.
    template <class V>
    void Set(V& field, V value) {
        field = value;
        SetGraphicDirty();
    }

private:
    std::vector<UIVertex> m_Stream;
};

/// Skews a graphic by moving each corner of its extent: the text's own glyphs or its rectangle.
class QEBSkewEffect : public UIMeshEffect {
public:
    static void Describe(TypeBuilder<QEBSkewEffect>& type);

    enum class SkewMode { TextArea = 0, FullRect = 1 };

    SkewMode m_SkewMode = SkewMode::TextArea;
    Vector2 m_UpperLeftOffset;
    Vector2 m_UpperRightOffset;
    Vector2 m_LowerLeftOffset;
    Vector2 m_LowerRightOffset;

    SkewMode skewMode() const noexcept { return m_SkewMode; }
    void SetSkewMode(SkewMode mode) { Set(m_SkewMode, mode); }
    Vector2 upperLeftOffset() const noexcept { return m_UpperLeftOffset; }
    void SetUpperLeftOffset(Vector2 value) { Set(m_UpperLeftOffset, value); }
    Vector2 upperRightOffset() const noexcept { return m_UpperRightOffset; }
    void SetUpperRightOffset(Vector2 value) { Set(m_UpperRightOffset, value); }
    Vector2 lowerLeftOffset() const noexcept { return m_LowerLeftOffset; }
    void SetLowerLeftOffset(Vector2 value) { Set(m_LowerLeftOffset, value); }
    Vector2 lowerRightOffset() const noexcept { return m_LowerRightOffset; }
    void SetLowerRightOffset(Vector2 value) { Set(m_LowerRightOffset, value); }

protected:
    void Modify(std::vector<UIVertex>& vertices) override;
};

void Describe(TypeBuilder<QEBSkewEffect::SkewMode>& type);

/// Colours a graphic from `bottomColor` at its lowest vertex to `topColor` at its highest.
class GradientText : public UIMeshEffect {
public:
    static void Describe(TypeBuilder<GradientText>& type);

    Color32 topColor{255, 255, 255, 255};
    Color32 bottomColor{0, 0, 0, 255};

    Color32 TopColor() const noexcept { return topColor; }
    void SetTopColor(Color32 value) { Set(topColor, value); }
    Color32 BottomColor() const noexcept { return bottomColor; }
    void SetBottomColor(Color32 value) { Set(bottomColor, value); }

protected:
    void Modify(std::vector<UIVertex>& vertices) override;
};

/// What the four-sided gradients share: the offsets, the split per character and the blend
/// factors of a vertex in its bounds.
class UIFourSidedGradient : public UIMeshEffect {
public:
    static void Describe(TypeBuilder<UIFourSidedGradient>& type);

    /// Vertices of one character in the triangle list.
    static constexpr int ONE_TEXT_VERTEX = 6;

    float m_gradientOffsetVertical = 0.0f;
    float m_gradientOffsetHorizontal = 0.0f;
    bool m_splitTextGradient = false;

    float gradientOffsetVertical() const noexcept { return m_gradientOffsetVertical; }
    void SetGradientOffsetVertical(float value);
    float gradientOffsetHorizontal() const noexcept { return m_gradientOffsetHorizontal; }
    void SetGradientOffsetHorizontal(float value);
    bool splitTextGradient() const noexcept { return m_splitTextGradient; }
    void SetSplitTextGradient(bool value);

protected:
    void Modify(std::vector<UIVertex>& vertices) override;
    /// Changes one vertex by its vertical and horizontal factors, both clamped to 0..1.
    virtual void Shade(UIVertex& vertex, float vertical, float horizontal) const = 0;
    template <class V>
    void Change(V& field, V value) {
        if (field != value) {
            Set(field, value);
        }
    }
};

/// Multiplies a graphic's colours by a vertical and a horizontal blend of four colours.
class GradientColor : public UIFourSidedGradient {
public:
    static void Describe(TypeBuilder<GradientColor>& type);

    Color m_colorTop = Color::white;
    Color m_colorBottom = Color::white;
    Color m_colorLeft = Color::white;
    Color m_colorRight = Color::white;

    Color colorTop() const noexcept { return m_colorTop; }
    void SetColorTop(Color value) { Change(m_colorTop, value); }
    Color colorBottom() const noexcept { return m_colorBottom; }
    void SetColorBottom(Color value) { Change(m_colorBottom, value); }
    Color colorLeft() const noexcept { return m_colorLeft; }
    void SetColorLeft(Color value) { Change(m_colorLeft, value); }
    Color colorRight() const noexcept { return m_colorRight; }
    void SetColorRight(Color value) { Change(m_colorRight, value); }

protected:
    void Shade(UIVertex& vertex, float vertical, float horizontal) const override;
};

/// Fades a graphic's alpha by a vertical and a horizontal blend of four values.
class GradientAlpha : public UIFourSidedGradient {
public:
    static void Describe(TypeBuilder<GradientAlpha>& type);

    float m_alphaTop = 1.0f;
    float m_alphaBottom = 1.0f;
    float m_alphaLeft = 1.0f;
    float m_alphaRight = 1.0f;

    float alphaTop() const noexcept { return m_alphaTop; }
    void SetAlphaTop(float value);
    float alphaBottom() const noexcept { return m_alphaBottom; }
    void SetAlphaBottom(float value);
    float alphaLeft() const noexcept { return m_alphaLeft; }
    void SetAlphaLeft(float value);
    float alphaRight() const noexcept { return m_alphaRight; }
    void SetAlphaRight(float value);

protected:
    void Shade(UIVertex& vertex, float vertical, float horizontal) const override;
};

/// A colour picker's fill: the right edge of the graphic takes `customColor`, so the fill runs
/// from the graphic's colour to it; `GetPixelColor` tells the colour at a point of the palette.
class ColorPallete : public UIMeshEffect {
public:
    static void Describe(TypeBuilder<ColorPallete>& type);

    Color customColor = Color::white;
    Handle<RectTransform> rtr;
    float width = -1.0f;
    float height = -1.0f;
    float colorPercent = 1.0f;
    float colorOffset = 0.0f;

    Color CustomColor() const noexcept { return customColor; }
    /// Red, green and blue; alpha is always 1.
    void SetCustomColor(Color value);
    float Width();
    void SetWidth(float value) { width = value; }
    float Height();
    void SetHeight(float value) { height = value; }
    RectTransform* Rtr();
    void SetRtr(RectTransform* value);

    /// The palette's colour at a point from its bottom left.
    Color GetPixelColor(Vector2 pos);

protected:
    void Modify(std::vector<UIVertex>& vertices) override;
};

/// Turns a group of images and texts gray together.
class UIGrayHelper : public Behaviour {
public:
    static void Describe(TypeBuilder<UIGrayHelper>& type);

    std::vector<Handle<UIImage>> images;
    Ref<Material> imageGrayMaterial;
    std::vector<Handle<UIText>> texts;
    Ref<Material> textGrayMaterial;

    bool Gray() const noexcept { return m_Gray; }
    void SetGray(bool gray);

protected:
    void Awake() override;

private:
    void Apply();

    bool m_Gray = false;
};

/// Outlines the opaque area of a texture in red, by the Sobel operator over its alpha.
class SobelEdgeDetection : public Behaviour {
public:
    static void Describe(TypeBuilder<SobelEdgeDetection>& type);

    static constexpr int sobelRectGx[3][3] = {{-1, 0, 1}, {-2, 0, 2}, {-1, 0, 1}};
    static constexpr int sobelRectGy[3][3] = {{-1, -2, -1}, {0, 0, 0}, {1, 2, 1}};

    float _alphaThreshold = 0.0f;
    float _grayscaleThreshold = 0.0f;
    Ref<Texture2D> _sourceTexture;

    /// A new texture of the source's size; `ArgumentError` for a missing or unreadable one.
    Ref<Texture2D> Detect(Texture2D* texture, float alphaThreshold, float grayscaleThreshold);
    static float GetGray(float r, float g, float b);
    /// The source's pixel, clamped to its edges.
    Color GetPixel(int x, int y) const;
    /// White where the source's alpha reaches the threshold, black elsewhere.
    Color GetBlackOrWhitePixel(int x, int y) const;
};

} // namespace Vantor
