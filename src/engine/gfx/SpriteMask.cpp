/*
 * Draws a sprite's quad with one material common to all masks, while the cutoff and texture that
 * differ per mask travel in the renderer's own draw block. The quad's mesh is built on the first
 * draw and reused until the sprite is set again.
 */
#include "engine/gfx/SpriteMask.h"

#include "engine/core/Mathf.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void SpriteMask::Describe(TypeBuilder<SpriteMask>& type) {
    type.Base<Renderer>()
        .Property("sprite", &SpriteMask::sprite, &SpriteMask::SetSprite, Stored | Script)
        .Property("alphaCutoff", &SpriteMask::alphaCutoff, &SpriteMask::SetAlphaCutoff,
                  Stored | Script);
}

SpriteMask::SpriteMask() {
    SetSharedMaterial(DefaultMaterial());
    // Puts the initial cutoff into the draw block, which otherwise would hold none until someone
    // set it.
    SetAlphaCutoff(m_AlphaCutoff);
}

Material* SpriteMask::DefaultMaterial() {
    // Made once, on first use. Detaching keeps the material alive after the local reference ends,
    // and the static pointer then serves every later call.
    static Material* material = [] {
        Ref<Material> made = MakeRef<Material>(Shader::Find("Hidden/SpriteMask"));
        made->name = "Sprites-Mask";
        made->hideFlags = HideFlags::HideAndDontSave;
        return made.Detach();
    }();
    return material;
}

Sprite* SpriteMask::sprite() const {
    Sprite* sprite = m_Sprite.Get();
    return sprite && !sprite->IsDestroyed() ? sprite : nullptr;
}

void SpriteMask::SetSprite(Sprite* sprite) {
    m_Sprite = Ref<Sprite>(sprite);
    // Cleared even when the same sprite is set again, so doing that rebuilds the quad after its
    // rectangle or pivot has changed.
    m_BuiltFor = nullptr;
}

void SpriteMask::SetAlphaCutoff(float cutoff) {
    m_AlphaCutoff = Mathf::Clamp01(cutoff);
    static const int cutoffId = Shader::PropertyToID("_Cutoff");
    m_DrawBlock.SetFloat(cutoffId, m_AlphaCutoff);
}

Bounds SpriteMask::localBounds() const {
    Sprite* s = sprite();
    return s ? s->bounds() : Bounds();
}

Mesh* SpriteMask::MeshForDraw(const Camera*) {
    Sprite* s = sprite();
    if (!s) {
        return nullptr;
    }
    // Compares the sprite's address only; edits to the sprite itself do not trigger a rebuild.
    if (m_BuiltFor != s || !m_Mesh) {
        if (!m_Mesh) {
            m_Mesh = MakeRef<Mesh>();
            m_Mesh->name = "SpriteMask";
        }
        std::vector<Vector2> corners = s->vertices();
        std::vector<Vector3> positions;
        for (Vector2 corner : corners) {
            positions.emplace_back(corner.x, corner.y, 0.0f);
        }
        m_Mesh->Clear();
        m_Mesh->SetVertices(positions);
        std::vector<Vector2> uv = s->uv();
        m_Mesh->SetUV(0, uv);
        std::vector<int> triangles = s->triangles();
        m_Mesh->SetTriangles(triangles);
        m_BuiltFor = s;
    }
    static const int mainTex = Shader::PropertyToID("_MainTex");
    // Set on every call, including those that reuse the mesh.
    m_DrawBlock.SetTexture(mainTex, s->texture());
    return m_Mesh.Get();
}

} // namespace Vantor
