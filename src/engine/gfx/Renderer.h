#pragma once

#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Camera;

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
/// Whether a renderer shows only inside the sprite masks' shapes, only outside them, or ignores
/// them.
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };
struct RenderStateBlock;

/// The sorting layers that order 2D and interface renderers, from the back. "Default" (id 0)
/// always exists.
struct SortingLayer {
    int id = 0;
    std::string name;
    int value = 0;

    static std::vector<SortingLayer> layers();
    /// Replaces the layers by name, back to front; "Default" is kept where it is or added first.
    static void SetLayers(const std::vector<std::string>& names);
    /// 0 (Default) for an unknown name.
    static int NameToID(std::string_view name);
    static std::string IDToName(int id);
    /// The layer's place from the back; 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);
    static bool IsValid(int id);

    bool operator==(const SortingLayer&) const = default;
};

/// Something drawn with materials: the base of mesh, skinned, sprite and line renderers and of
/// the interface's canvas renderers. It knows its bounds, its materials (shared, or its own
/// copies), a property block over them, and its place in the sorting layers.
///
/// When a camera starts or stops seeing it, the scene object's components hear
/// "OnBecameVisible" or "OnBecameInvisible".
class Renderer : public Behaviour {
public:
    static void Describe(TypeBuilder<Renderer>& type);
    ~Renderer() override;

    /// The shared materials, one per submesh.
    const std::vector<Ref<Material>>& sharedMaterials() const noexcept { return m_Materials; }
    void SetSharedMaterials(const std::vector<Ref<Material>>& materials);
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    /// This renderer's own copy of the first material, made on first access and named
    /// "<name> (Instance)"; later accesses give the same copy.
    Material* material();
    void SetMaterial(Material* material);
    /// Own copies of every material.
    std::vector<Ref<Material>> materials();
    void SetMaterials(const std::vector<Ref<Material>>& materials);

    void SetPropertyBlock(const MaterialPropertyBlock* block);
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    bool HasPropertyBlock() const noexcept { return !m_Block.Empty(); }
    /// The values a draw uses over the materials': the property block, and whatever the
    /// renderer adds (a sprite's texture).
    virtual const PropertySheet* PropertyBlock() const noexcept {
        return m_Block.Empty() ? nullptr : &m_Block;
    }

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int rendererPriority = 0;
    uint32_t renderingLayerMask = 1;
    bool forceRenderingOff = false;
    bool allowOcclusionWhenDynamic = true;
    /// Tested against the stencil that sprite masks mark; sprite renderers and skeletons set it.
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    /// The stencil test that `maskInteraction` asks for; null for none.
    const RenderStateBlock* MaskState() const noexcept;

    int sortingLayerID() const noexcept { return m_SortingLayerID; }
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const noexcept { return m_SortingOrder; }
    void SetSortingOrder(int order);

    /// World-space bounds.
    Bounds bounds() const;
    /// Bounds in the renderer's own space.
    virtual Bounds localBounds() const;
    /// Whether any camera saw it in the last frame that was drawn.
    bool isVisible() const noexcept { return m_WasVisible; }

    /// For the drawing core: the mesh to draw for a camera, built or updated first; null when
    /// there is nothing to draw.
    virtual Mesh* MeshForDraw(const Camera* camera);
    /// The matrix its mesh is drawn with.
    virtual Matrix4x4 DrawMatrix() const;
    /// The material of a submesh: the material of that index, the last one for submeshes past
    /// the end, or null.
    Material* MaterialForSubMesh(int submesh) const;
    /// The sorting key of its nearest sorting group, or its own when it has none.
    void SortingKey(int& layerValue, int& order, int& innerLayerValue, int& innerOrder) const;

    /// Every enabled renderer in an active object.
    static const std::vector<Renderer*>& All();
    /// Marks the renderer as seen by a camera in this frame.
    void MarkVisible() noexcept { m_VisibleNow = true; }
    /// Sends the became-visible and became-invisible hooks for the frame that was drawn.
    static void FinishVisibility();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<Ref<Material>> m_Materials;
    std::vector<bool> m_OwnCopy;
    PropertySheet m_Block;
    int m_SortingLayerID = 0;
    int m_SortingOrder = 0;
    bool m_VisibleNow = false;
    bool m_WasVisible = false;
};

/// Holds the mesh that a mesh renderer draws.
class MeshFilter final : public Component {
public:
    static void Describe(TypeBuilder<MeshFilter>& type);

    Mesh* sharedMesh() const;
    void SetSharedMesh(Mesh* mesh);
    /// This filter's own copy of the mesh, made on first access.
    Mesh* mesh();
    void SetMesh(Mesh* mesh);

private:
    Ref<Mesh> m_Mesh;
    bool m_OwnCopy = false;
};

/// Draws the mesh of the object's `MeshFilter`.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Bounds localBounds() const override;
    Mesh* MeshForDraw(const Camera* camera) override;
};

/// Sorts the renderers below it as one: with the group's layer and order, and among themselves
/// by their own.
class SortingGroup final : public Behaviour {
public:
    static void Describe(TypeBuilder<SortingGroup>& type);

    int sortingLayerID = 0;
    int sortingOrder = 0;
    std::string sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }
    void SetSortingLayerName(const std::string& name) {
        sortingLayerID = SortingLayer::NameToID(name);
    }
};

} // namespace Vantor
