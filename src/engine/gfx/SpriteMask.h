#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sprite.h"

namespace Vantor {

/// Marks the stencil in its sprite's shape, where the sprite's alpha is above `alphaCutoff`.
/// Renderers whose `maskInteraction` is `VisibleInsideMask` then show only there, and those set
/// to `VisibleOutsideMask` only elsewhere. Marks are cleared with each camera's depth.
class SpriteMask final : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteMask>& type);
    SpriteMask();

    Sprite* sprite() const;
    void SetSprite(Sprite* sprite);
    float alphaCutoff() const noexcept { return m_AlphaCutoff; }
    void SetAlphaCutoff(float cutoff);

    Bounds localBounds() const override;
    Mesh* MeshForDraw(const Camera* camera) override;
    const PropertySheet* PropertyBlock() const noexcept override { return &m_DrawBlock; }

    /// The material masks mark the stencil with.
    static Material* DefaultMaterial();

private:
    Ref<Sprite> m_Sprite;
    float m_AlphaCutoff = 0.2f;
    Ref<Mesh> m_Mesh;
    Sprite* m_BuiltFor = nullptr;
    PropertySheet m_DrawBlock;
};

} // namespace Vantor
