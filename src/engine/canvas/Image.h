#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"

namespace Vantor {

class Sprite;

/// Shows a sprite: stretched (simple), nine-sliced by its border, tiled, or filled part way
/// horizontally, vertically or radially. It is a layout element whose preferred size is the
/// sprite's, and it can refuse hits where the sprite is transparent.
class Image : public MaskableGraphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
    static void Describe(TypeBuilder<Image>& type);

    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Sprite* sprite() const;
    virtual void SetSprite(Sprite* sprite);
    /// Shown in place of the sprite while set.
    Sprite* overrideSprite() const;
    void SetOverrideSprite(Sprite* sprite);
    /// The override sprite when set, else the sprite.
    Sprite* activeSprite() const;

    Type type() const noexcept { return m_Type; }
    void SetType(Type type);
    bool preserveAspect() const noexcept { return m_PreserveAspect; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const noexcept { return m_FillCenter; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const noexcept { return m_FillMethod; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const noexcept { return m_FillAmount; }
    void SetFillAmount(float amount);
    bool fillClockwise() const noexcept { return m_FillClockwise; }
    void SetFillClockwise(bool value);
    int fillOrigin() const noexcept { return m_FillOrigin; }
    void SetFillOrigin(int origin);
    /// Hits count only where the sprite's alpha reaches this; 0 takes every hit in the rect.
    float alphaHitTestMinimumThreshold() const noexcept { return m_AlphaHitThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { m_AlphaHitThreshold = value; }
    float pixelsPerUnitMultiplier() const noexcept { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);
    bool useSpriteMesh() const noexcept { return m_UseSpriteMesh; }
    void SetUseSpriteMesh(bool value);

    bool hasBorder() const;
    /// Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    float multipliedPixelsPerUnit() const { return pixelsPerUnit() * m_PixelsPerUnitMultiplier; }

    Texture* mainTexture() const override;
    void SetNativeSize() override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

    /// The rectangle the sprite is drawn in: the pixel-adjusted rectangle, narrowed to the
    /// sprite's aspect when asked, less the sprite's trimmed padding (x min, y min, x max,
    /// y max).
    Vector4 GetDrawingDimensions(bool shouldPreserveAspect) const;
    /// Scales borders (left, bottom, right, top) that do not fit the rectangle.
    Vector4 GetAdjustedBorders(Vector4 border, const Rect& adjustedRect) const;
    void GenerateSimpleSprite(VertexHelper& helper, bool preserveAspect);
    void GenerateSlicedSprite(VertexHelper& helper);
    void GenerateTiledSprite(VertexHelper& helper);
    void GenerateFilledSprite(VertexHelper& helper, bool preserveAspect);

public:
    /// Adds a quad from corner to corner with its texture range.
    static void AddQuad(VertexHelper& helper, Vector2 posMin, Vector2 posMax, Color32 color,
                        Vector2 uvMin, Vector2 uvMax);
    static void AddQuad(VertexHelper& helper, const Vector3 (&positions)[4], Color32 color,
                        const Vector3 (&uvs)[4]);

private:
    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_OverrideSprite;
    Type m_Type = Type::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.0f;
    float m_AlphaHitThreshold = 0.0f;
    float m_PixelsPerUnitMultiplier = 1.0f;
    int m_FillOrigin = 0;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    bool m_FillClockwise = true;
    bool m_UseSpriteMesh = false;
};

/// Shows a texture, or a part of it (`uvRect`), stretched over its rectangle.
class RawImage : public MaskableGraphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    Texture* texture() const;
    void SetTexture(Texture* texture);
    Rect uvRect() const noexcept { return m_UVRect; }
    void SetUVRect(Rect rect);

    Texture* mainTexture() const override;
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    Ref<Texture> m_Texture;
    Rect m_UVRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Vantor
