#pragma once

#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector4.h"
#include "engine/gfx/Texture2D.h"

namespace Vantor {

/// A region of a texture drawn as a picture: its rectangle in pixels, the pivot it turns and
/// scales about, how many pixels make a world unit, and the border that nine-slicing keeps
/// unstretched. A sprite packed into an atlas keeps its own rectangle and knows where in the
/// atlas (`textureRect`) its trimmed pixels went; the trimmed edges are its padding.
class Sprite final : public Object {
public:
    static void Describe(TypeBuilder<Sprite>& type);

    /// `ArgumentError` for a rectangle outside the texture or a non-positive pixels per unit.
    static Ref<Sprite> Create(Texture2D* texture, Rect rect, Vector2 pivot,
                              float pixelsPerUnit = 100.0f, Vector4 border = Vector4::zero);

    Texture2D* texture() const;
    /// The sprite's rectangle in pixels, untrimmed.
    Rect rect() const noexcept { return m_Rect; }
    /// The pivot in pixels from the rectangle's bottom left.
    Vector2 pivot() const noexcept { return {m_Pivot.x * m_Rect.width, m_Pivot.y * m_Rect.height}; }
    Vector2 normalizedPivot() const noexcept { return m_Pivot; }
    float pixelsPerUnit() const noexcept { return m_PixelsPerUnit; }
    /// Left, bottom, right, top, in pixels.
    Vector4 border() const noexcept { return m_Border; }
    bool packed() const noexcept { return m_Packed; }
    /// Where the pixels are in the texture (trimmed, in an atlas).
    Rect textureRect() const noexcept { return m_TextureRect; }
    /// Offset of `textureRect`'s content inside `rect`.
    Vector2 textureRectOffset() const noexcept { return m_TextureRectOffset; }
    /// The trimmed space on each side: left, bottom, right, top, in pixels.
    Vector4 padding() const noexcept;
    /// The texture coordinates of the rectangle's corners: x min, y min, x max, y max.
    Vector4 outerUV() const;
    /// The same, inside the border.
    Vector4 innerUV() const;
    /// The extent of the drawn quad in the sprite's own units.
    Bounds bounds() const;
    /// The quad's corners in local units (bottom left, top left, top right, bottom right), and
    /// their texture coordinates.
    std::vector<Vector2> vertices() const;
    std::vector<Vector2> uv() const;
    std::vector<int> triangles() const;

    /// For atlases: the sprite is in `atlas` at `textureRect`, trimmed by `offset`.
    void Pack(Texture2D* atlas, Rect textureRect, Vector2 offset);

    /// The stored form sets these in this order, each checked as `Create` checks it: the
    /// texture (a sprite without a rectangle yet covers all of it), the rectangle, the pivot
    /// from 0 to 1, the pixels per unit and the border.
    void SetTexture(Texture2D* texture);
    void SetRect(Rect rect);
    void SetNormalizedPivot(Vector2 pivot) noexcept { m_Pivot = pivot; }
    void SetPixelsPerUnit(float pixelsPerUnit);
    void SetBorder(Vector4 border);

private:
    Ref<Texture2D> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot{0.5f, 0.5f};
    float m_PixelsPerUnit = 100.0f;
    Vector4 m_Border;
    Rect m_TextureRect;
    Vector2 m_TextureRectOffset;
    bool m_Packed = false;
};

/// Sprites packed into one texture, so that pictures drawn from them share a texture and batch.
class SpriteAtlas final : public Object {
public:
    static void Describe(TypeBuilder<SpriteAtlas>& type);

    /// Packs the textures (each becomes a sprite named after it, pivot in the centre) into one
    /// texture no wider than `maxSize`, `padding` pixels apart. Fully transparent edges are
    /// trimmed. `ArgumentError` when they do not fit.
    static Ref<SpriteAtlas> Pack(const std::string& name,
                                 const std::vector<Ref<Texture2D>>& textures, int padding = 2,
                                 int maxSize = 2048, float pixelsPerUnit = 100.0f);

    Texture2D* texture() const { return m_Texture.Get(); }
    int spriteCount() const noexcept { return static_cast<int>(m_Sprites.size()); }
    /// The sprite of that name; null when there is none.
    Sprite* GetSprite(std::string_view spriteName) const;
    std::vector<Ref<Sprite>> GetSprites() const { return m_Sprites; }
    bool CanBindTo(const Sprite* sprite) const;

private:
    Ref<Texture2D> m_Texture;
    std::vector<Ref<Sprite>> m_Sprites;
};

} // namespace Vantor
