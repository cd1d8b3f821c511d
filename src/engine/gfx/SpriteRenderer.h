#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sprite.h"

namespace Vantor {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

/// Draws a sprite as a quad in the object's XY plane, tinted, flipped, and for sliced and tiled
/// sprites stretched to `size` with the border kept or the picture repeated.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);
    SpriteRenderer();

    Sprite* sprite() const;
    void SetSprite(Sprite* sprite);
    Color color() const noexcept { return m_Color; }
    void SetColor(Color color);
    bool flipX() const noexcept { return m_FlipX; }
    void SetFlipX(bool flip);
    bool flipY() const noexcept { return m_FlipY; }
    void SetFlipY(bool flip);
    SpriteDrawMode drawMode() const noexcept { return m_DrawMode; }
    void SetDrawMode(SpriteDrawMode mode);
    /// The drawn size in units for sliced and tiled sprites.
    Vector2 size() const noexcept { return m_Size; }
    void SetSize(Vector2 size);

    Bounds localBounds() const override;
    Mesh* MeshForDraw(const Camera* camera) override;
    const PropertySheet* PropertyBlock() const noexcept override;

    /// The material sprites draw with unless one is set.
    static Material* DefaultMaterial();

private:
    void Rebuild();

    Ref<Sprite> m_Sprite;
    Color m_Color = Color::white;
    bool m_FlipX = false;
    bool m_FlipY = false;
    SpriteDrawMode m_DrawMode = SpriteDrawMode::Simple;
    Vector2 m_Size{1.0f, 1.0f};
    Ref<Mesh> m_Mesh;
    PropertySheet m_DrawBlock;
    bool m_Dirty = true;
    uint32_t m_BlockVersion = 0;
    uint32_t m_TextureCount = 0;
};

} // namespace Vantor
