/*
 * Keeps the program-wide lists of enabled renderers and sorting layers, and implements what a
 * renderer brings to a draw: materials, property values, bounds, matrix and sorting key. A
 * renderer joins the enabled list in OnEnable and leaves it on disable or destruction. MarkVisible
 * flags it during a frame; FinishVisibility then compares the flags with the previous frame's and
 * sends the hooks. Renderers store layer ids, while the layer values looked up from them give the
 * order. The material and mesh getters copy on first access, tracked by an own-copy flag that
 * assigning another object resets.
 */
#include "engine/gfx/Renderer.h"

#include "engine/core/Format.h"
#include "engine/core/Scratch.h"
#include "engine/gfx/RenderState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

struct RendererState {
    // These pointers own nothing, which is why OnDisable, OnDestroy and the destructor each erase
    // the renderer. Erasing one that is already gone does nothing.
    std::vector<Renderer*> enabled;
    /// Renderers that were visible in the last frame drawn, to tell when they stop being.
    std::vector<Handle<Renderer>> visible;
    // Kept between frames so that a steady frame allocates nothing.
    std::vector<Handle<Renderer>> visibleNext;
    // Strong references, so that a renderer destroyed by one hook can still be asked whether it is
    // alive when its own turn comes.
    std::vector<Ref<Renderer>> appeared;
    std::vector<Ref<Renderer>> vanished;
};

RendererState& State() {
    static RendererState state;
    return state;
}

struct SortingLayerTable {
    std::vector<SortingLayer> layers{{0, "Default", 0}};
    // Starts at 1 because id 0 belongs to Default.
    int nextId = 1;
};

SortingLayerTable& Layers() {
    static SortingLayerTable table;
    return table;
}

} // namespace

std::vector<SortingLayer> SortingLayer::layers() {
    return Layers().layers;
}

// Builds the new list beside the old one, which is still needed to look up ids, then numbers it.
// The names Background, Default, UI first get the values 0, 1, 2 and, less Default's place, end as
// -1, 0, 1. UI alone gives Default 0 and UI 1.
void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    SortingLayerTable& table = Layers();
    std::vector<SortingLayer> layers;
    bool hasDefault = std::find(names.begin(), names.end(), "Default") != names.end();
    if (!hasDefault) {
        layers.push_back({0, "Default", 0});
    }
    for (const std::string& name : names) {
        // A repeated name is dropped, so its first occurrence decides its place and no two entries
        // share an id.
        if (std::any_of(layers.begin(), layers.end(),
                        [&](const SortingLayer& layer) { return layer.name == name; })) {
            continue;
        }
        int id = name == "Default" ? 0 : -1;
        for (const SortingLayer& old : table.layers) {
            if (old.name == name) {
                id = old.id; // A layer keeps its id when the list is reordered.
            }
        }
        // Ids are handed out upwards and not reused. A renderer that still holds a removed layer's
        // id therefore can't land on a new layer; its value lookup falls back to 0, the same as
        // Default.
        if (id < 0) {
            id = table.nextId++;
        }
        layers.push_back({id, name, 0});
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        layers[i].value = static_cast<int>(i);
    }
    // Default sits at value 0 whatever its place, as renderers on it expect.
    int defaultPlace = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].id == 0) {
            defaultPlace = static_cast<int>(i);
        }
    }
    for (SortingLayer& layer : layers) {
        layer.value -= defaultPlace;
    }
    table.layers = std::move(layers);
}

int SortingLayer::NameToID(std::string_view name) {
    for (const SortingLayer& layer : Layers().layers) {
        if (layer.name == name) {
            return layer.id;
        }
    }
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    for (const SortingLayer& layer : Layers().layers) {
        if (layer.id == id) {
            return layer.name;
        }
    }
    return {};
}

int SortingLayer::GetLayerValueFromID(int id) {
    for (const SortingLayer& layer : Layers().layers) {
        if (layer.id == id) {
            return layer.value;
        }
    }
    return 0;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    return GetLayerValueFromID(NameToID(name));
}

bool SortingLayer::IsValid(int id) {
    const auto& layers = Layers().layers;
    return std::any_of(layers.begin(), layers.end(),
                       [id](const SortingLayer& layer) { return layer.id == id; });
}

// The two blocks are built once and live as long as the program, so callers may keep the pointer
// but don't own it.
const RenderStateBlock* Renderer::MaskState() const noexcept {
    // Sprite masks write 1 where they show; inside passes where it is 1, outside elsewhere.
    static const RenderStateBlock inside = [] {
        RenderStateBlock block;
        block.mask = static_cast<int>(RenderStateMask::Stencil);
        block.stencilState.enabled = true;
        // With a zero write mask the renderer tests the stencil without changing it, so renderers
        // drawn later meet the same mask.
        block.stencilState.writeMask = 0;
        block.stencilState.compareFunction = CompareFunction::Equal;
        block.stencilReference = 1;
        return block;
    }();
    static const RenderStateBlock outside = [] {
        // Copies the block above, which must therefore be initialised first; only the comparison
        // differs.
        RenderStateBlock block = inside;
        block.stencilState.compareFunction = CompareFunction::NotEqual;
        return block;
    }();
    switch (maskInteraction) {
    case SpriteMaskInteraction::VisibleInsideMask:
        return &inside;
    case SpriteMaskInteraction::VisibleOutsideMask:
        return &outside;
    default:
        return nullptr;
    }
}

Renderer::~Renderer() {
    std::erase(State().enabled, this);
}

void Renderer::OnEnable() {
    auto& enabled = State().enabled;
    // A second entry would make FinishVisibility collect the renderer twice and send its hook
    // twice.
    if (std::find(enabled.begin(), enabled.end(), this) == enabled.end()) {
        enabled.push_back(this);
    }
}

void Renderer::OnDisable() {
    std::erase(State().enabled, this);
}

void Renderer::OnDestroy() {
    std::erase(State().enabled, this);
}

// This is the live list, not a copy: enabling, disabling or destroying a renderer while looping
// over it invalidates the iterators.
const std::vector<Renderer*>& Renderer::All() {
    return State().enabled;
}

// Works in three stages: collect the changes, update the flags, send the hooks. A renderer seen in
// both frames lands in neither change list; one seen only now appeared, and one seen only before
// vanished. Call it once per drawn frame, after the cameras have marked what they see.
void Renderer::FinishVisibility() {
    RendererState& state = State();
    Scratch<Ref<Renderer>> appeared(state.appeared);
    Scratch<Ref<Renderer>> vanished(state.vanished);
    std::vector<Handle<Renderer>>& visible = state.visibleNext;
    visible.clear();
    for (Renderer* renderer : state.enabled) {
        if (renderer->m_VisibleNow) {
            visible.emplace_back(renderer);
            if (!renderer->m_WasVisible) {
                appeared->emplace_back(renderer);
            }
        }
    }
    for (const Handle<Renderer>& handle : state.visible) {
        Renderer* renderer = handle.TryGet();
        // The handle gives null for a renderer that no longer exists, which then gets no hook.
        if (renderer && !renderer->m_VisibleNow && renderer->m_WasVisible) {
            vanished->emplace_back(renderer);
        }
    }
    // The old flags may change only now that both comparisons have read them. Clearing the old
    // list before marking the new one leaves a renderer that is in both marked as visible.
    for (const Handle<Renderer>& handle : state.visible) {
        if (Renderer* renderer = handle.TryGet()) {
            renderer->m_WasVisible = false;
        }
    }
    for (const Handle<Renderer>& handle : visible) {
        handle.TryGet()->m_WasVisible = true;
    }
    // Marks count for one frame, so cameras have to set them again before the next call.
    for (Renderer* renderer : state.enabled) {
        renderer->m_VisibleNow = false;
    }
    std::swap(state.visible, state.visibleNext);
    state.visibleNext.clear();
    // Hooks run last: they may enable, disable or destroy renderers.
    for (const Ref<Renderer>& renderer : *vanished) {
        // Tested just before each message, since a hook that ran earlier in these loops may have
        // destroyed this renderer.
        if (renderer->IsAlive() && renderer->gameObject()) {
            renderer->gameObject()->SendMessage("OnBecameInvisible");
        }
    }
    for (const Ref<Renderer>& renderer : *appeared) {
        if (renderer->IsAlive() && renderer->gameObject()) {
            renderer->gameObject()->SendMessage("OnBecameVisible");
        }
    }
}

void Renderer::SetSharedMaterials(const std::vector<Ref<Material>>& materials) {
    m_Materials = materials;
    // Holds one flag per material. Both vectors must stay the same length, as materials() walks
    // them with one index.
    m_OwnCopy.assign(materials.size(), false);
}

Material* Renderer::sharedMaterial() const {
    return m_Materials.empty() ? nullptr : m_Materials.front().Get();
}

void Renderer::SetSharedMaterial(Material* material) {
    if (m_Materials.empty()) {
        m_Materials.emplace_back(material);
        m_OwnCopy.push_back(false);
    } else {
        m_Materials.front() = material;
        m_OwnCopy.front() = false;
    }
}

Material* Renderer::material() {
    if (m_Materials.empty() || !m_Materials.front()) {
        return nullptr;
    }
    // The copy takes the shared material's slot, so draws and sharedMaterial() see it from now on,
    // and changes to it leave the original alone.
    if (!m_OwnCopy.front()) {
        Ref<Material> copy = Material::Copy(*m_Materials.front());
        copy->name = m_Materials.front()->name + " (Instance)";
        m_Materials.front() = copy;
        m_OwnCopy.front() = true;
    }
    return m_Materials.front().Get();
}

void Renderer::SetMaterial(Material* material) {
    // The given material counts as shared, so the next material() call copies it.
    SetSharedMaterial(material);
}

std::vector<Ref<Material>> Renderer::materials() {
    for (size_t i = 0; i < m_Materials.size(); ++i) {
        // Null slots stay null, and slots already copied keep their copy.
        if (m_Materials[i] && !m_OwnCopy[i]) {
            Ref<Material> copy = Material::Copy(*m_Materials[i]);
            copy->name = m_Materials[i]->name + " (Instance)";
            m_Materials[i] = copy;
            m_OwnCopy[i] = true;
        }
    }
    return m_Materials;
}

void Renderer::SetMaterials(const std::vector<Ref<Material>>& materials) {
    SetSharedMaterials(materials);
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock* block) {
    // Clearing first makes this a replacement rather than a merge. Null just empties the block,
    // and draws fall back to the materials' values.
    m_Block.Clear();
    if (block) {
        m_Block.Merge(block->Sheet());
    }
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
    block.Clear();
    // Rebuilds the block through the typed setters, so each value keeps its kind. A float is
    // stored in the x of the vector, and colours are vectors told apart by a flag.
    for (const PropertySheet::Value& value : m_Block.Values()) {
        switch (value.kind) {
        case PropertySheet::Kind::Float:
            block.SetFloat(value.id, value.vector.x);
            break;
        case PropertySheet::Kind::Vector:
            if (value.isColor) {
                block.SetColor(value.id, Color(value.vector));
            } else {
                block.SetVector(value.id, value.vector);
            }
            break;
        case PropertySheet::Kind::Matrix:
            block.SetMatrix(value.id, value.matrix);
            break;
        case PropertySheet::Kind::Texture:
            block.SetTexture(value.id, value.texture.Get());
            break;
        case PropertySheet::Kind::FloatArray:
            block.SetFloatArray(value.id, value.floats);
            break;
        case PropertySheet::Kind::VectorArray:
            block.SetVectorArray(value.id, value.vectors);
            break;
        case PropertySheet::Kind::MatrixArray:
            block.SetMatrixArray(value.id, value.matrices);
            break;
        }
    }
}

void Renderer::SetSortingLayerID(int id) {
    m_SortingLayerID = SortingLayer::IsValid(id) ? id : 0;
}

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(m_SortingLayerID);
}

void Renderer::SetSortingLayerName(const std::string& name) {
    m_SortingLayerID = SortingLayer::NameToID(name);
}

void Renderer::SetSortingOrder(int order) {
    // Stored in 16 bits by the engines that content comes from; kept in range here too.
    m_SortingOrder = Mathf::Clamp(order, -32768, 32767);
}

Bounds Renderer::localBounds() const {
    return Bounds();
}

Bounds Renderer::bounds() const {
    Bounds local = localBounds();
    // Uses the draw matrix, so an override of DrawMatrix moves the bounds along with the mesh.
    // Example: a quarter turn about z has m01 = -1 and m10 = 1, so extents (2, 1, 0) become (1, 2,
    // 0). Without the absolute values x would come out as -1.
    Matrix4x4 m = DrawMatrix();
    Vector3 center = m.MultiplyPoint3x4(local.center);
    Vector3 e = local.extents;
    // The world box of a transformed box: each axis reaches as far as its column's absolute
    // values allow.
    Vector3 extents(Mathf::Abs(m.m00) * e.x + Mathf::Abs(m.m01) * e.y + Mathf::Abs(m.m02) * e.z,
                    Mathf::Abs(m.m10) * e.x + Mathf::Abs(m.m11) * e.y + Mathf::Abs(m.m12) * e.z,
                    Mathf::Abs(m.m20) * e.x + Mathf::Abs(m.m21) * e.y + Mathf::Abs(m.m22) * e.z);
    Bounds world;
    world.center = center;
    world.extents = extents;
    return world;
}

Mesh* Renderer::MeshForDraw(const Camera*) {
    return nullptr;
}

Matrix4x4 Renderer::DrawMatrix() const {
    Transform* t = transform();
    return t ? t->localToWorldMatrix() : Matrix4x4::identity;
}

Material* Renderer::MaterialForSubMesh(int submesh) const {
    // Negative indices must be caught before the cast below, which would turn them into huge
    // values and pick the last material.
    if (m_Materials.empty() || submesh < 0) {
        return nullptr;
    }
    // With two materials, submesh 5 gives min(5, 1) = 1, the last one.
    size_t index = std::min(static_cast<size_t>(submesh), m_Materials.size() - 1);
    return m_Materials[index].Get();
}

void Renderer::SortingKey(int& layerValue, int& order, int& innerLayerValue,
                          int& innerOrder) const {
    // The inner pair is the renderer's own key, for ordering within a group. The outer pair starts
    // out equal to it and changes only when an active group is found.
    innerLayerValue = SortingLayer::GetLayerValueFromID(m_SortingLayerID);
    innerOrder = m_SortingOrder;
    layerValue = innerLayerValue;
    order = innerOrder;
    if (!gameObject()) {
        return;
    }
    static const TypeInfo& groupType = TypeOf<SortingGroup>();
    if (!groupType.IsDescribed()) {
        return;
    }
    if (auto* group =
            static_cast<SortingGroup*>(gameObject()->GetComponentInParent(groupType, false))) {
        // A disabled group leaves the renderer's own key in place; the search doesn't go on to a
        // group further up.
        if (group->isActiveAndEnabled()) {
            layerValue = SortingLayer::GetLayerValueFromID(group->sortingLayerID);
            order = group->sortingOrder;
        }
    }
}

Mesh* MeshFilter::sharedMesh() const {
    Mesh* mesh = m_Mesh.Get();
    // A destroyed mesh can still be referenced here, so it is reported as null and not drawn.
    return mesh && !mesh->IsDestroyed() ? mesh : nullptr;
}

void MeshFilter::SetSharedMesh(Mesh* mesh) {
    m_Mesh = mesh;
    m_OwnCopy = false;
}

Mesh* MeshFilter::mesh() {
    if (!m_Mesh) {
        // A filter without a mesh gets a new one, already marked as its own, so later calls return
        // it without copying.
        m_Mesh = MakeRef<Mesh>();
        m_OwnCopy = true;
    } else if (!m_OwnCopy) {
        Ref<Mesh> copy = Mesh::Copy(*m_Mesh);
        copy->name = m_Mesh->name + " Instance";
        m_Mesh = copy;
        m_OwnCopy = true;
    }
    return m_Mesh.Get();
}

void MeshFilter::SetMesh(Mesh* mesh) {
    SetSharedMesh(mesh);
}

Bounds MeshRenderer::localBounds() const {
    auto* filter = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
    Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    return mesh ? mesh->bounds() : Bounds();
}

Mesh* MeshRenderer::MeshForDraw(const Camera*) {
    auto* filter = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
    return filter ? filter->sharedMesh() : nullptr;
}

} // namespace Vantor
