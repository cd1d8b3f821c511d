/*
 * Turns a sprite, its colour, flips and draw mode into a small mesh, and pairs that mesh with a
 * property block carrying the sprite's texture. The setters that affect the mesh store a value and
 * mark it stale; MeshForDraw does the rebuilding, so many changes between two draws cost one
 * rebuild. MeshForDraw also refreshes the draw block that PropertyBlock then hands out, so a draw
 * has to call MeshForDraw before it reads the block.
 */
#include "engine/gfx/SpriteRenderer.h"

#include "engine/scene/GameObject.h"

namespace Vantor {

SpriteRenderer::SpriteRenderer() {
    SetSharedMaterial(DefaultMaterial());
}

// Made on the first call and then shared, so a change to this material shows in each renderer that
// kept the default. Detach takes the pointer out of the Ref, whose end would otherwise drop its
// reference.
Material* SpriteRenderer::DefaultMaterial() {
    static Material* material = [] {
        Ref<Material> made = MakeRef<Material>(Shader::Find("Sprites/Default"));
        made->name = "Sprites-Default";
        made->hideFlags = HideFlags::HideAndDontSave;
        return made.Detach();
    }();
    return material;
}

Sprite* SpriteRenderer::sprite() const {
    Sprite* sprite = m_Sprite.Get();
    return sprite && !sprite->IsDestroyed() ? sprite : nullptr;
}

void SpriteRenderer::SetSprite(Sprite* sprite) {
    m_Sprite = sprite;
    // In Simple mode the size follows the sprite, so a later switch to Sliced or Tiled starts from
    // the sprite's natural size. A null sprite leaves the last size in place.
    if (sprite && m_DrawMode == SpriteDrawMode::Simple) {
        Bounds b = sprite->bounds();
        m_Size = {b.size().x, b.size().y};
    }
    m_Dirty = true;
}

void SpriteRenderer::SetColor(Color color) {
    m_Color = color;
    m_Dirty = true;
}

void SpriteRenderer::SetFlipX(bool flip) {
    m_FlipX = flip;
    m_Dirty = true;
}

void SpriteRenderer::SetFlipY(bool flip) {
    m_FlipY = flip;
    m_Dirty = true;
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    m_DrawMode = mode;
    m_Dirty = true;
}

void SpriteRenderer::SetSize(Vector2 size) {
    m_Size = {Mathf::IsFinite(size.x) ? std::max(size.x, 0.0f) : 0.0f,
              Mathf::IsFinite(size.y) ? std::max(size.y, 0.0f) : 0.0f};
    m_Dirty = true;
}

Bounds SpriteRenderer::localBounds() const {
    Sprite* s = sprite();
    if (!s) {
        return Bounds();
    }
    if (m_DrawMode == SpriteDrawMode::Simple) {
        return s->bounds();
    }
    Vector2 pivot = s->normalizedPivot();
    // Places the pivot at the local origin: with pivot (0.5, 0.5) and size (4, 2) the box runs
    // from (-2, -1) to (2, 1).
    Vector3 low(-pivot.x * m_Size.x, -pivot.y * m_Size.y, 0.0f);
    Bounds b;
    b.SetMinMax(low, low + Vector3(m_Size.x, m_Size.y, 0.0f));
    return b;
}

namespace {

struct QuadBuilder {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;

    void Quad(Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1) {
        int base = static_cast<int>(positions.size());
        positions.insert(positions.end(), {Vector3(p0.x, p0.y, 0.0f), Vector3(p0.x, p1.y, 0.0f),
                                           Vector3(p1.x, p1.y, 0.0f), Vector3(p1.x, p0.y, 0.0f)});
        uvs.insert(uvs.end(), {{uv0.x, uv0.y}, {uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}});
        // Both triangles run clockwise with x to the right and y up. The indices start at the
        // vertex count taken before this quad's corners were added.
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
};

} // namespace

void SpriteRenderer::Rebuild() {
    Sprite* s = sprite();
    if (!m_Mesh) {
        m_Mesh = MakeRef<Mesh>();
        m_Mesh->name = "Sprite";
        m_Mesh->MarkDynamic();
    }
    QuadBuilder quads;
    if (s) {
        Vector4 outer = s->outerUV();
        Bounds local = localBounds();
        Vector2 low(local.min().x, local.min().y);
        Vector2 high(local.max().x, local.max().y);
        if (m_DrawMode == SpriteDrawMode::Simple) {
            std::vector<Vector2> corners = s->vertices();
            quads.Quad(corners[0], corners[2], {outer.x, outer.y}, {outer.z, outer.w});
        } else if (m_DrawMode == SpriteDrawMode::Sliced) {
            // Nine cells: the border keeps its size in units, the middle stretches.
            Vector4 inner = s->innerUV();
            Vector4 border = s->border() / s->pixelsPerUnit();
            float xs[4] = {low.x, low.x + border.x, high.x - border.z, high.x};
            float ys[4] = {low.y, low.y + border.y, high.y - border.w, high.y};
            // When the two borders are wider than the sprite, both cuts move to the middle and the
            // centre column vanishes. A width of 1 with borders of 1 gives cuts at 0.5 and -0.5,
            // which both become 0.
            if (xs[1] > xs[2]) {
                xs[1] = xs[2] = (low.x + high.x) * 0.5f;
            }
            if (ys[1] > ys[2]) {
                ys[1] = ys[2] = (low.y + high.y) * 0.5f;
            }
            float us[4] = {outer.x, inner.x, inner.z, outer.z};
            float vs[4] = {outer.y, inner.y, inner.w, outer.w};
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    if (xs[column + 1] - xs[column] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) {
                        continue;
                    }
                    quads.Quad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                               {us[column], vs[row]}, {us[column + 1], vs[row + 1]});
                }
            }
        } else {
            // Tiled: whole copies of the sprite from the bottom left, the last ones cut.
            Bounds one = s->bounds();
            // The floor keeps the loop steps and the divisions below from being zero for a sprite
            // without width or height.
            float tileW = std::max(one.size().x, 1e-4f);
            float tileH = std::max(one.size().y, 1e-4f);
            int limit = 4096; // Enough for any sane size; more would be a mistake, not a picture.
            for (float y = low.y; y < high.y - 1e-6f && limit > 0; y += tileH) {
                // A width of 2.5 over tiles of 1 gives columns at 0, 1 and 2; the last is 0.5 wide
                // and its u1 stops halfway across the sprite. The 1e-6 margin avoids a sliver tile
                // from rounding.
                for (float x = low.x; x < high.x - 1e-6f && limit > 0; x += tileW, --limit) {
                    float x1 = std::min(x + tileW, high.x);
                    float y1 = std::min(y + tileH, high.y);
                    float u1 = outer.x + (outer.z - outer.x) * (x1 - x) / tileW;
                    float v1 = outer.y + (outer.w - outer.y) * (y1 - y) / tileH;
                    quads.Quad({x, y}, {x1, y1}, {outer.x, outer.y}, {u1, v1});
                }
            }
        }
        if (m_FlipX || m_FlipY) {
            // Mirrored about the pivot, which is the local origin.
            for (Vector3& p : quads.positions) {
                p.x = m_FlipX ? -p.x : p.x;
                p.y = m_FlipY ? -p.y : p.y;
            }
            // One mirror reverses the winding, so two indices of each triangle are swapped to keep
            // the front side in front. Two mirrors amount to a half turn, which leaves the winding
            // as it was.
            if (m_FlipX != m_FlipY) {
                for (size_t i = 0; i + 2 < quads.triangles.size(); i += 3) {
                    std::swap(quads.triangles[i + 1], quads.triangles[i + 2]);
                }
            }
        }
    }
    std::vector<Color> colors(quads.positions.size(), m_Color);
    m_Mesh->Clear();
    m_Mesh->SetVertices(quads.positions);
    m_Mesh->SetUV(0, quads.uvs);
    m_Mesh->SetColors(colors);
    m_Mesh->SetTriangles(quads.triangles);
    m_Dirty = false;
}

Mesh* SpriteRenderer::MeshForDraw(const Camera*) {
    Sprite* s = sprite();
    if (!s) {
        return nullptr;
    }
    if (m_Dirty) {
        Rebuild();
    }
    const PropertySheet* own = Renderer::PropertyBlock();
    uint32_t version = own ? own->Version() : 0;
    // The renderer's own block is copied again when its version moves, or when nothing has been
    // copied yet. Clearing first drops properties that the own block no longer holds.
    if (version != m_BlockVersion || m_DrawBlock.Empty()) {
        m_DrawBlock.Clear();
        if (own) {
            m_DrawBlock.Merge(*own);
        }
        m_BlockVersion = version;
    }
    static const int mainTex = Shader::PropertyToID("_MainTex");
    const PropertySheet::Value* bound = m_DrawBlock.Find(mainTex, PropertySheet::Kind::Texture);
    // Compared at each draw, because a fresh copy of the own block may lack the texture or name
    // another one. The sprite's texture wins over a _MainTex set on the renderer.
    if (!bound || bound->texture.Get() != s->texture()) {
        m_DrawBlock.SetTexture(mainTex, s->texture());
    }
    return m_Mesh.Get();
}

const PropertySheet* SpriteRenderer::PropertyBlock() const noexcept {
    return m_DrawBlock.Empty() ? Renderer::PropertyBlock() : &m_DrawBlock;
}

} // namespace Vantor
