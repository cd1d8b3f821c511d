/*
 * Gathers the graphics below each canvas into one mesh with a submesh per batch, and draws it over
 * the screen or hands it to cameras. CollectAll walks the hierarchy into m_Entries, Batch
 * refreshes those entries, writes their vertices into shared arrays and groups them by material
 * variant, and DrawOverlays or MeshForDraw use the result. Dirty flags, version numbers and change
 * counters decide how much of this a pass repeats. CanvasGroup supplies the alpha folded into
 * vertex colours, and CanvasScaler the scale that PlaceRoot applies to a screen canvas.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>

#include "engine/canvas/CanvasUpdateRegistry.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scratch.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderContext.h"
#include "engine/gfx/RenderPipeline.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

/// One draw of a graphic: its mesh where it lies in the batched buffers, and what it was
/// batched with.
struct Canvas::Entry {
    Ref<Graphic> graphic;
    Material* material = nullptr;
    Texture* texture = nullptr;
    Material* drawn = nullptr;
    // The all-ones versions stand for "not looked at yet", so the first RefreshEntry after a
    // Collect takes everything from the graphic.
    uint32_t materialVersion = ~0u;
    uint32_t geometry = ~0u;
    uint32_t pose = ~0u;
    float alpha = 1.0f;
    int vertexStart = 0;
    // Negative between RefreshEntry and WriteEntry, where it marks the entry as waiting to be
    // written; otherwise the number of vertices it owns from vertexStart on.
    int vertexCount = 0;
    bool pop = false;       ///< The draw after a mask's children that clears its stencil.
    bool reordered = false; ///< Batched ahead of draws it does not overlap.
    // Index into the batch arrays, or -1 while the entry belongs to no batch, as for hidden and
    // empty ones.
    int batch = -1;
    Vector2 low; ///< Its mesh's bounds in the canvas's space.
    Vector2 high;
    bool hidden = false;
    bool clip = false;
    Vector4 clipRect;
    Vector4 clipSoftness;
};

/// The material of a batch: a graphic's material with the batch's texture and clip.
struct Canvas::Variant {
    Material* base = nullptr;
    /// Keeps the base alive while its copy is drawn, so that its changes can be followed.
    Ref<Material> keep;
    /// The base's version when it was last copied.
    uint32_t baseVersion = 0;
    Texture* texture = nullptr;
    bool clip = false;
    Vector4 clipRect;
    Vector4 clipSoftness;
    Ref<Material> made;
    // The g_BuildStamp of the last build that used this variant. A variant with an older stamp may
    // be rewritten for another clip, and is dropped at the end of a build that did not use it.
    uint32_t stamp = 0;
};

namespace {

// Enabled canvases in the order of enabling. DrawOverlays relies on that order to settle ties
// between equal sorting orders.
std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> all;
    return all;
}

struct CanvasIds {
    int clipRect = Shader::PropertyToID("_ClipRect");
    int clipSoftness = Shader::PropertyToID("_ClipSoftness");
    int zTest = Shader::PropertyToID("_ZTestMode");
};

// Built on the first call, so the property ids are looked up when they are first needed and not
// during static initialization.
const CanvasIds& Ids() {
    static CanvasIds ids;
    return ids;
}

// Raised at the start of each BuildBatches, on whichever canvas, so a variant's stamp tells
// whether the running build has already used it.
uint32_t g_BuildStamp = 0;

// The comparisons are strict, so boxes that merely touch do not overlap: 0..10 and 10..20 side by
// side may still be reordered.
bool Overlap(Vector2 lowA, Vector2 highA, Vector2 lowB, Vector2 highB) {
    return lowA.x < highB.x && lowB.x < highA.x && lowA.y < highB.y && lowB.y < highA.y;
}

// Scales bytes to 0..1 and applies the group alpha to the alpha channel alone. A vertex alpha of
// 255 with a fade of 0.5 and a group alpha of 0.5 ends at 0.25.
Color Multiply(Color32 vertex, Color fade, float alpha) {
    constexpr float scale = 1.0f / 255.0f;
    return {vertex.r * scale * fade.r, vertex.g * scale * fade.g, vertex.b * scale * fade.b,
            vertex.a * scale * fade.a * alpha};
}

} // namespace

Canvas::Canvas() {
    SetSharedMaterials({});
    // Interface batches neither cast nor take shadows.
    shadowCastingMode = ShadowCastingMode::Off;
    receiveShadows = false;
}

Canvas::~Canvas() = default;

const std::vector<Canvas*>& Canvas::All() {
    return Canvases();
}

Event<void()>& Canvas::willRenderCanvases() {
    return CanvasUpdateRegistry::willRenderCanvases;
}

Material* Canvas::GetDefaultCanvasMaterial() {
    return Graphic::defaultGraphicMaterial();
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdateRegistry::PerformUpdate();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    // The canvas joins the list before NotifyHierarchy, whose loop over that list marks the
    // canvases whose walks this one may alter.
    Canvases().push_back(this);
    NotifyHierarchy();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    auto& all = Canvases();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    m_Entries.clear();
    m_Drawn.clear();
    NotifyHierarchy();
}

void Canvas::OnDestroy() {
    Renderer::OnDestroy();
    m_Entries.clear();
    m_Drawn.clear();
}

void Canvas::NotifyHierarchy() {
    // The graphics below look for their canvas again, and the canvases around redo their walk.
    m_HierarchyDirty = true;
    m_BatchDirty = true;
    // On disable this canvas has already left the list, which is why its own flag is set
    // separately above.
    for (Canvas* other : Canvases()) {
        other->SetHierarchyDirty();
    }
    if (GameObject* owner = gameObject()) {
        std::vector<Component*> below;
        owner->GetComponentsInChildren(TypeOf<Graphic>(), false, below);
        for (Component* component : below) {
            static_cast<Graphic*>(component)->ForgetCanvas();
        }
    }
}

// The mode of a root decides the mode of the canvases nested in it, so a change is announced to
// the hierarchy and not just kept here.
void Canvas::SetRenderMode(RenderMode mode) {
    if (mode != m_RenderMode) {
        m_RenderMode = mode;
        NotifyHierarchy();
    }
}

Camera* Canvas::worldCamera() const {
    Camera* camera = m_WorldCamera.TryGet();
    // A camera that has been destroyed counts as none, which lets EffectiveRenderMode fall back to
    // an overlay.
    return camera && camera->IsAlive() ? camera : nullptr;
}

void Canvas::SetWorldCamera(Camera* camera) {
    m_WorldCamera = camera;
    m_BatchDirty = true;
}

void Canvas::SetPlaneDistance(float distance) {
    // A non-finite distance is ignored and the old one stays. No flag is raised, as PlaceRoot
    // reads the value whenever it runs.
    if (Mathf::IsFinite(distance)) {
        m_PlaneDistance = distance;
    }
}

// Switching this moves the graphics below between this canvas's entries and those of a canvas
// above, because DrawsItself and CollectBelow both depend on it.
void Canvas::SetOverrideSorting(bool value) {
    if (value != m_OverrideSorting) {
        m_OverrideSorting = value;
        NotifyHierarchy();
    }
}

void Canvas::SetPixelPerfect(bool value) {
    m_PixelPerfect = value;
}

void Canvas::SetScaleFactor(float factor) {
    // PlaceRoot divides the canvas size by this factor, so zero, negative and non-finite values
    // are refused and the previous factor is kept.
    if (Mathf::IsFinite(factor) && factor > 0.0f) {
        m_ScaleFactor = factor;
    }
}

void Canvas::SetReferencePixelsPerUnit(float value) {
    if (Mathf::IsFinite(value) && value > 0.0f) {
        m_ReferencePixelsPerUnit = value;
    }
}

// Climbs to the top of the hierarchy without stopping at the first find, so the result is the
// highest enabled canvas, or this one when none lies above it.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* at = transform() ? transform()->parent() : nullptr; at; at = at->parent()) {
        auto* above = at->gameObject()->GetComponent<Canvas>();
        if (above && above->isActiveAndEnabled()) {
            root = above;
        }
    }
    return root;
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

// A nested canvas without its own sorting keeps no entries: its graphics are gathered by the
// canvas above it that does draw.
bool Canvas::DrawsItself() const {
    return m_OverrideSorting || isRootCanvas();
}

RenderMode Canvas::EffectiveRenderMode() const {
    Canvas* root = rootCanvas();
    RenderMode mode = root->m_RenderMode;
    // Camera mode needs a living camera. PlaceRoot relies on this check when it uses the camera
    // without testing it for null.
    if (mode == RenderMode::ScreenSpaceCamera && !root->worldCamera()) {
        return RenderMode::ScreenSpaceOverlay;
    }
    return mode;
}

Camera* Canvas::EventCamera() const {
    Canvas* root = rootCanvas();
    RenderMode mode = EffectiveRenderMode();
    if (mode == RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    Camera* camera = root->worldCamera();
    // Reached without a camera only in world space, where the main camera stands in; this can
    // still be null.
    return camera ? camera : Camera::main();
}

Rect Canvas::pixelRect() const {
    // Only camera mode takes the camera's rectangle. Overlay and world space canvases report the
    // whole screen.
    if (Camera* camera = EventCamera(); camera && EffectiveRenderMode() != RenderMode::WorldSpace) {
        return camera->pixelRect();
    }
    return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()),
                static_cast<float>(Screen::height()));
}

Vector2 Canvas::renderingDisplaySize() const {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

int Canvas::batchCount() const {
    return m_BatchCount;
}

// Fits a screen canvas to its pixels: the size in canvas units is the pixel size over the scale,
// and the local scale multiplies it back. For an overlay of 1920 by 1080 at scale 2 the rectangle
// becomes 960 by 540 with a local scale of 2. World space canvases keep the transform they were
// given.
void Canvas::PlaceRoot() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    RenderMode mode = EffectiveRenderMode();
    if (!rect || mode == RenderMode::WorldSpace) {
        return;
    }
    Rect pixels = pixelRect();
    // At least one pixel each way, so an empty screen or viewport causes no division by zero
    // further down.
    Vector2 size(std::max(pixels.width, 1.0f), std::max(pixels.height, 1.0f));
    // The scaler is asked before m_ScaleFactor is read below, so a new screen size takes effect in
    // this same pass. While it is enabled it overwrites values set by hand.
    if (auto* scaler = gameObject()->GetComponent<CanvasScaler>();
        scaler && scaler->isActiveAndEnabled()) {
        SetScaleFactor(scaler->ScaleFactorFor(size, Screen::dpi()));
        SetReferencePixelsPerUnit(scaler->referencePixelsPerUnit);
    }
    float scale = m_ScaleFactor;
    Vector3 position(pixels.x + size.x * 0.5f, pixels.y + size.y * 0.5f, 0.0f);
    Quaternion rotation = Quaternion::identity;
    float unit = scale;
    if (mode == RenderMode::ScreenSpaceCamera) {
        Camera* camera = worldCamera();
        Transform* eye = camera->transform();
        // The height the camera sees at the plane distance. With a field of view of 60 degrees and
        // a distance of 100 it is 2 * 100 * tan(30), about 115.5; over 1080 pixels at scale 1 that
        // gives 0.107 world units for each canvas unit.
        float worldHeight =
            camera->orthographic()
                ? camera->orthographicSize() * 2.0f
                : 2.0f * m_PlaneDistance * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
        unit = worldHeight / size.y * scale;
        rotation = eye->rotation();
        position = eye->position() + eye->forward() * m_PlaneDistance;
    }
    // Written only when they change, so that a still canvas moves nothing.
    if (rect->anchorMin() != Vector2::zero || rect->anchorMax() != Vector2::zero) {
        rect->SetAnchorMin(Vector2::zero);
        rect->SetAnchorMax(Vector2::zero);
    }
    if (rect->pivot() != Vector2(0.5f, 0.5f)) {
        rect->SetPivot({0.5f, 0.5f});
    }
    Vector2 delta(size.x / scale, size.y / scale);
    if (rect->sizeDelta() != delta) {
        rect->SetSizeDelta(delta);
    }
    if (rect->localScale() != Vector3(unit, unit, unit)) {
        rect->SetLocalScale({unit, unit, unit});
    }
    // A screen canvas is placed in the world, whatever object it hangs under.
    if (rect->position() != position || rect->rotation() != rotation) {
        rect->SetPositionAndRotation(position, rotation);
    }
}

void Canvas::PlaceRoots() {
    auto& all = Canvases();
    // The size is read again on each turn, so canvases that join the list meanwhile are reached.
    // The Ref holds the canvas during its turn, and an exception is logged without stopping the
    // others.
    for (size_t i = 0; i < all.size(); ++i) {
        Ref<Canvas> canvas(all[i]);
        try {
            if (canvas->isRootCanvas()) {
                canvas->PlaceRoot();
            }
        } catch (const std::exception& error) {
            Log::WriteException(error, canvas.Get());
        }
    }
}

void Canvas::BatchAll() {
    auto& all = Canvases();
    for (size_t i = 0; i < all.size(); ++i) {
        Ref<Canvas> canvas(all[i]);
        try {
            canvas->Batch();
        } catch (const std::exception& error) {
            Log::WriteException(error, canvas.Get());
        }
    }
}

void Canvas::CollectAll() {
    static uint64_t seen = ~uint64_t(0);
    uint64_t changes = Transform::HierarchyChanges();
    auto& all = Canvases();
    // The count covers the whole scene, so any change to it marks every canvas; those left clean
    // are skipped in the loop below.
    if (changes != seen) {
        seen = changes;
        for (Canvas* canvas : all) {
            canvas->SetHierarchyDirty();
        }
    }
    for (size_t i = 0; i < all.size(); ++i) {
        Ref<Canvas> canvas(all[i]);
        if (!canvas->m_HierarchyDirty) {
            continue;
        }
        try {
            canvas->Collect();
            // Collect has already cleared m_HierarchyDirty, so this flag is what tells Batch that
            // the entries are new and need a full layout.
            canvas->m_Collected = true;
            // Clipping is worked out again right after the walk, before Batch reads each graphic's
            // culling and clip rectangle.
            for (Graphic* graphic : canvas->m_Drawn) {
                if (auto* maskable = dynamic_cast<MaskableGraphic*>(graphic)) {
                    maskable->RecalculateClipping();
                }
            }
        } catch (const std::exception& error) {
            Log::WriteException(error, canvas.Get());
        }
    }
}

void Canvas::Collect() {
    m_HierarchyDirty = false;
    // Graphics from the previous walk lose their depth and index first. Those still below get new
    // ones from CollectBelow, and the rest stay at -1, which Batch treats as not drawn here.
    for (Entry& entry : m_Entries) {
        entry.graphic->SetDepth(-1);
        entry.graphic->SetEntryIndex(-1);
    }
    m_Entries.clear();
    // The new entries have not been looked at, so the next Batch must go through all of them and
    // not just the graphics that reported a change.
    m_DirtyOverflow = true;
    m_HasPops = false;
    m_Drawn.clear();
    if (DrawsItself() && isActiveAndEnabled()) {
        CollectBelow(*transform(), 1.0f, false);
    }
}

// Walks depth first, a parent before its children and siblings in order, so an entry's index is
// its painting order. For a masked panel with two images the entries are panel, image, image, and
// the panel again as a pop.
void Canvas::CollectBelow(Transform& at, float alpha, bool groupsOff) {
    GameObject* owner = at.gameObject();
    if (!owner || !owner->activeInHierarchy()) {
        return;
    }
    // The starting object is exempt: its own canvas is this one, and the test would end the walk
    // at once when it overrides sorting.
    if (&at != transform()) {
        auto* nested = owner->GetComponent<Canvas>();
        if (nested && nested->isActiveAndEnabled() && nested->m_OverrideSorting) {
            return; // It draws itself.
        }
    }
    auto* graphic = owner->GetComponent<Graphic>();
    if (graphic && !graphic->isActiveAndEnabled()) {
        graphic = nullptr;
    }
    if (graphic) {
        Entry entry;
        entry.graphic = graphic;
        // Depth counts graphics while the entry index counts draws, so the two drift apart once a
        // pop has been added.
        graphic->SetDepth(static_cast<int>(m_Drawn.size()));
        graphic->SetEntryIndex(static_cast<int>(m_Entries.size()));
        m_Entries.push_back(std::move(entry));
        m_Drawn.push_back(graphic);
    }
    for (const Ref<Transform>& child : at.Children()) {
        CollectBelow(*child, alpha, groupsOff);
    }
    if (graphic) {
        // Comes after the children, as the stencil must stay set until the last of them is drawn.
        // The pop shares the graphic but is not given an entry index, so EntryIndex keeps naming
        // the first draw.
        auto* mask = owner->GetComponent<Mask>();
        if (mask && mask->MaskEnabled()) {
            m_HasPops = true;
            Entry pop;
            pop.graphic = graphic;
            pop.pop = true;
            m_Entries.push_back(std::move(pop));
        }
    }
}

// Goes through all entries and reports whether any needs writing. layoutChanged is only ever
// raised, so a value of true from the caller survives.
bool Canvas::RefreshEntries(bool& layoutChanged) {
    bool faded = CanvasGroup::Changes() != m_SeenGroups;
    bool any = false;
    for (Entry& entry : m_Entries) {
        // The call stands before the ||, because in the other order the first change found would
        // stop the later entries from being refreshed.
        any = RefreshEntry(entry, faded, layoutChanged) || any;
    }
    m_SeenGroups = CanvasGroup::Changes();
    return any;
}

// Compares one entry with its graphic's current versions. A return of true means its vertices must
// be rewritten, while layoutChanged means that offsets, batches or materials no longer fit and
// everything is laid out again.
bool Canvas::RefreshEntry(Entry& entry, bool faded, bool& layoutChanged) {
    {
        Graphic& graphic = *entry.graphic;
        if (!graphic.IsAlive()) {
            // The entry stays until the next Collect; the full layout gives it no vertices, so it
            // drops out of the batches.
            layoutChanged = true;
            return false;
        }
        Material* material = entry.material;
        Texture* texture = entry.texture;
        if (graphic.MaterialVersion() != entry.materialVersion) {
            entry.materialVersion = graphic.MaterialVersion();
            // The same graphic appears twice for a mask, and only the material differs: this draw
            // undoes the stencil that the first one set.
            if (entry.pop) {
                auto* mask = graphic.gameObject()->GetComponent<Mask>();
                material = mask ? mask->UnmaskMaterial() : nullptr;
            } else {
                material = graphic.materialForRendering();
            }
            texture = graphic.mainTexture();
            // Graphics without a texture all take the same white one, so they can share a variant
            // and a batch.
            if (!texture) {
                texture = Texture2D::whiteTexture();
            }
        }
        bool hidden = graphic.IsCulled() || !material;
        bool clip = graphic.HasClipRect();
        // Texture and clip are part of a variant, so a change to either may send the entry to
        // another batch, and rewriting its vertices would not be enough.
        if (material != entry.material || texture != entry.texture || hidden != entry.hidden ||
            clip != entry.clip ||
            (clip && (graphic.ClipRect() != entry.clipRect ||
                      graphic.ClipSoftnessInUnits() != entry.clipSoftness))) {
            entry.material = material;
            entry.texture = texture;
            entry.hidden = hidden;
            entry.clip = clip;
            entry.clipRect = graphic.ClipRect();
            entry.clipSoftness = graphic.ClipSoftnessInUnits();
            layoutChanged = true;
        }
        int count = hidden ? 0 : static_cast<int>(graphic.MeshVertices().size());
        if (count != entry.vertexCount) {
            layoutChanged = true;
        }
        float alpha = entry.alpha;
        // AlphaAbove climbs the parents, so it runs only when some group has changed or the entry
        // is new. A move to another parent gives new entries through Collect.
        if (faded || entry.geometry == ~0u) {
            alpha = CanvasGroup::AlphaAbove(graphic.transform());
        }
        uint32_t pose = graphic.transform()->poseVersion();
        if (graphic.GeometryVersion() != entry.geometry || pose != entry.pose ||
            alpha != entry.alpha) {
            entry.geometry = graphic.GeometryVersion();
            entry.pose = pose;
            entry.alpha = alpha;
            // The count is stored shifted so that zero is negative too: 4 vertices become -5 and 0
            // becomes -1.
            entry.vertexCount = -1 - count; // Marks it for writing.
            m_Touched.push_back(static_cast<int>(&entry - m_Entries.data()));
            return true;
        }
    }
    return false;
}

// Writes the vertices in canvas space at vertexStart and measures their box. The shared arrays
// must already have their size and the entry its offset, which Batch sees to beforehand.
void Canvas::WriteEntry(Entry& entry) {
    Graphic& graphic = *entry.graphic;
    const std::vector<UIVertex>& vertices = graphic.MeshVertices();
    int count = entry.hidden ? 0 : static_cast<int>(vertices.size());
    entry.vertexCount = count;
    if (count == 0) {
        return;
    }
    // From the graphic's space through the world into the canvas's, so all entries share one mesh
    // and one draw matrix.
    Matrix4x4 toCanvas =
        transform()->worldToLocalMatrix() * graphic.transform()->localToWorldMatrix();
    Color fade = graphic.crossFadeColor();
    auto start = static_cast<size_t>(entry.vertexStart);
    Vector2 low(Mathf::Infinity, Mathf::Infinity);
    Vector2 high(-Mathf::Infinity, -Mathf::Infinity);
    for (int i = 0; i < count; ++i) {
        const UIVertex& vertex = vertices[static_cast<size_t>(i)];
        size_t at = start + static_cast<size_t>(i);
        Vector3 p = toCanvas.MultiplyPoint3x4(vertex.position);
        m_Positions[at] = p;
        m_Colors[at] = Multiply(vertex.color, fade, entry.alpha);
        m_UV0[at] = vertex.uv0;
        m_UV1[at] = vertex.uv1;
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    // Without reordering each batch is a run of neighbouring draws, and a move cannot upset their
    // order. With it, the first moved entry is tested by OrderHolds and a second forces a rebuild,
    // as entries still waiting to be written hold old boxes that the test cannot rely on.
    if (m_AnyReordered && entry.batch >= 0 && (low != entry.low || high != entry.high)) {
        entry.low = low;
        entry.high = high;
        if (++m_Moved > 1 || !OrderHolds(entry)) {
            m_Rebatch = true;
        }
        return;
    }
    entry.low = low;
    entry.high = high;
}

bool Canvas::OrderHolds(const Entry& entry) const {
    // Drawn in batch order: a batch after the entry's must hold nothing from before it that
    // lies under it, and a batch before it nothing from after it.
    auto index = static_cast<int>(&entry - m_Entries.data());
    // Take entry 5 in batch 1 moving over entry 3 in batch 2: entry 3 belongs underneath but is
    // drawn later, so the order fails. Batches whose box misses the entry are passed over without
    // looking at their members.
    for (int b = 0; b < m_BatchCount; ++b) {
        const BatchBounds& bounds = m_BatchBounds[static_cast<size_t>(b)];
        if (b == entry.batch || !Overlap(entry.low, entry.high, bounds.low, bounds.high)) {
            continue;
        }
        for (int member : m_BatchEntries[static_cast<size_t>(b)]) {
            const Entry& other = m_Entries[static_cast<size_t>(member)];
            bool misplaced =
                (b > entry.batch && member < index) || (b < entry.batch && member > index);
            if (misplaced && Overlap(entry.low, entry.high, other.low, other.high)) {
                return false;
            }
        }
    }
    return true;
}

// Brings the mesh up to date with as little work as the changes allow: nothing, the touched
// vertices, or a full layout. CollectAll and PlaceRoots should have run before it for this frame's
// hierarchy and sizes, though it collects by itself when still marked dirty.
void Canvas::Batch() {
    if (!DrawsItself() || !isActiveAndEnabled()) {
        // A canvas that stopped drawing for itself lets go of its entries here; with DrawsItself
        // false or the canvas off, Collect only clears.
        if (!m_Entries.empty()) {
            Collect();
        }
        return;
    }
    FollowMaterialChanges();
    uint64_t poses = Transform::PoseChanges();
    // Taken and reset in one step, so a walk done by CollectAll counts as structural exactly once.
    bool structural = std::exchange(m_Collected, false);
    if (m_HierarchyDirty) {
        Collect();
        structural = true;
    }
    // The pose counter is shared by all transforms, so movement elsewhere also leads to a full
    // look. The versions kept in each entry then show that nothing needs writing.
    bool moved = poses != m_SeenPoses || CanvasGroup::Changes() != m_SeenGroups;
    if (!m_BatchDirty && !moved && !structural) {
        return;
    }
    m_BatchDirty = false;
    m_SeenPoses = poses;
    m_Touched.clear();
    bool any = false;
    // Pops rule out the short path: a pop shares its graphic with another entry, and EntryIndex
    // leads to that other one, so a change would miss the pop.
    if (moved || structural || m_DirtyOverflow || m_HasPops) {
        any = RefreshEntries(structural);
    } else {
        // Only the graphics that said they changed are looked at.
        for (Graphic* graphic : m_DirtyGraphics) {
            int index = graphic->EntryIndex();
            // The index may be -1 or date from another canvas's walk, so it counts only when the
            // entry it names holds this very graphic.
            if (index < 0 || static_cast<size_t>(index) >= m_Entries.size() ||
                m_Entries[static_cast<size_t>(index)].graphic.Get() != graphic) {
                continue;
            }
            any = RefreshEntry(m_Entries[static_cast<size_t>(index)], false, structural) || any;
        }
    }
    m_DirtyGraphics.clear();
    m_DirtyOverflow = false;
    if (!any && !structural) {
        return;
    }
    ++m_BatchRebuilds;
    if (structural) {
        int total = 0;
        // Offsets are running totals: counts of 4, 0 and 6 give starts of 0, 4 and 4 and a total
        // of 10. They must be complete before the arrays are resized and written.
        for (Entry& entry : m_Entries) {
            bool drawn = entry.graphic->IsAlive() && !entry.hidden;
            int count = drawn ? static_cast<int>(entry.graphic->MeshVertices().size()) : 0;
            entry.vertexStart = total;
            entry.vertexCount = count;
            total += count;
        }
        auto size = static_cast<size_t>(total);
        m_Positions.resize(size);
        m_Colors.resize(size);
        m_UV0.resize(size);
        m_UV1.resize(size);
        for (Entry& entry : m_Entries) {
            if (entry.graphic->IsAlive()) {
                WriteEntry(entry);
            }
        }
        // Comes after every WriteEntry, since the choice of a batch depends on the boxes measured
        // there.
        BuildBatches();
    } else {
        m_Rebatch = false;
        m_Moved = 0;
        for (int index : m_Touched) {
            Entry& entry = m_Entries[static_cast<size_t>(index)];
            if (entry.vertexCount < 0) {
                WriteEntry(entry);
            }
        }
        if (m_Rebatch) {
            BuildBatches();
            // The rebuild changed the submeshes and perhaps their materials, so indices and
            // materials must be sent again even though the vertex offsets stayed.
            structural = true;
        }
    }
    if (!m_Mesh) {
        m_Mesh = MakeRef<Mesh>();
        m_Mesh->name = "Canvas Batch";
        m_Mesh->MarkDynamic();
    }
    if (structural) {
        m_Mesh->Clear(false);
        // A 16-bit index goes no higher than 65535, so larger meshes take 32-bit ones.
        if (m_Positions.size() > 65535) {
            m_Mesh->SetIndexFormat(IndexFormat::UInt32);
        }
    }
    // The vertex arrays are handed over whole on each rebuild; indices and materials below follow
    // only when the layout changed.
    m_Mesh->SetVertices(m_Positions);
    m_Mesh->SetColors(m_Colors);
    m_Mesh->SetUVs(0, m_UV0);
    m_Mesh->SetUVs(1, m_UV1);
    if (structural) {
        m_Mesh->SetSubMeshCount(m_BatchCount);
        for (int b = 0; b < m_BatchCount; ++b) {
            m_Mesh->SetTriangles(m_BatchIndices[static_cast<size_t>(b)], b, false);
        }
        // The list keeps slots from earlier, larger builds, so only the first m_BatchCount
        // materials are current.
        std::vector<Ref<Material>> materials(m_BatchMaterials.begin(),
                                             m_BatchMaterials.begin() + m_BatchCount);
        SetSharedMaterials(materials);
    }
    if (structural) {
        m_Mesh->RecalculateBounds();
    } else {
        // What was written can only grow the box; a looser box only culls less.
        Bounds box = m_Mesh->bounds();
        for (int index : m_Touched) {
            const Entry& entry = m_Entries[static_cast<size_t>(index)];
            if (entry.vertexCount > 0) {
                box.Encapsulate(Vector3(entry.low.x, entry.low.y, box.center.z));
                box.Encapsulate(Vector3(entry.high.x, entry.high.y, box.center.z));
            }
        }
        m_Mesh->SetBounds(box);
    }
}

// Finds or makes the copy for one combination of base, texture and clip. Within a build, equal
// combinations get the same pointer, which is what lets BuildBatches compare materials by address.
Material* Canvas::VariantFor(Material* base, Texture* texture, const Graphic* graphic) {
    bool clip = graphic->HasClipRect();
    Vector4 rect = graphic->ClipRect();
    Vector4 soft = graphic->ClipSoftnessInUnits();
    Variant* reuse = nullptr;
    for (Variant& variant : m_Variants) {
        if (variant.base != base || variant.texture != texture || variant.clip != clip) {
            continue;
        }
        if (!clip || (variant.clipRect == rect && variant.clipSoftness == soft)) {
            if (variant.stamp != g_BuildStamp) {
                variant.stamp = g_BuildStamp;
                // The base may have changed since the copy was made.
                FillVariant(variant);
            }
            return variant.made.Get();
        }
        // Only a variant not yet used in this build may be rewritten; an earlier batch already
        // points at the others. A scrolling clip rectangle thus refills one copy instead of making
        // a new one each time.
        if (variant.stamp != g_BuildStamp) {
            reuse = &variant;
        }
    }
    if (!reuse) {
        m_Variants.emplace_back();
        reuse = &m_Variants.back();
        reuse->made = Material::Copy(*base);
        reuse->made->name = base->name + " (Canvas)";
    }
    reuse->base = base;
    reuse->keep = base;
    reuse->texture = texture;
    reuse->clip = clip;
    reuse->clipRect = rect;
    reuse->clipSoftness = soft;
    reuse->stamp = g_BuildStamp;
    FillVariant(*reuse);
    return reuse->made.Get();
}

void Canvas::FillVariant(Variant& variant) {
    // Copying from the base overwrites texture and clip values, so these are set afterwards. The
    // version is noted so that FollowMaterialChanges can see later writes to the base.
    Material& base = *variant.keep;
    variant.baseVersion = base.Version();
    variant.made->SetShader(base.shader());
    variant.made->CopyPropertiesFromMaterial(base);
    variant.made->SetMainTexture(variant.texture);
    if (variant.clip) {
        variant.made->EnableKeyword("_UI_CLIP_RECT");
        variant.made->SetVector(Ids().clipRect, variant.clipRect);
        variant.made->SetVector(Ids().clipSoftness, variant.clipSoftness);
    } else {
        variant.made->DisableKeyword("_UI_CLIP_RECT");
    }
}

void Canvas::FollowMaterialChanges() {
    // A script or effect that writes into a material drawn here changes no graphic; the copy
    // the batch draws follows it.
    for (Variant& variant : m_Variants) {
        // Filling in place keeps the same Material object, so the batches and shared materials
        // need no rebuild.
        if (variant.keep && variant.keep->IsAlive() &&
            variant.keep->Version() != variant.baseVersion) {
            FillVariant(variant);
        }
    }
}

void Canvas::BuildBatches() {
    ++g_BuildStamp;
    m_BatchCount = 0;
    m_AnyReordered = false;
    m_BatchBounds.clear();
    for (Entry& entry : m_Entries) {
        entry.reordered = false;
        entry.batch = -1;
        // Hidden entries have no vertices and leave here. Those without a material are hidden as
        // well, so VariantFor has a base to copy.
        if (entry.vertexCount == 0 || !entry.graphic->IsAlive()) {
            continue;
        }
        Material* drawn = VariantFor(entry.material, entry.texture, entry.graphic.Get());
        entry.drawn = drawn;
        // A draw joins the latest batch of its material when nothing drawn after that batch
        // lies under it: its order among what it overlaps stays.
        int target = -1;
        // Counts the members compared for this entry over all batches. Set to -1, on an overlap or
        // once past 4096, it also ends the outer loop, and the entry opens a new batch.
        int checks = 0;
        // Searches from the newest batch back. With draws A, B, C where A and C share a variant, C
        // joins A's batch if it misses B, making two batches; if it overlaps B, three are needed.
        for (int b = m_BatchCount - 1; b >= 0 && checks >= 0; --b) {
            if (m_BatchMaterials[static_cast<size_t>(b)].Get() == drawn) {
                target = b;
                break;
            }
            const BatchBounds& bounds = m_BatchBounds[static_cast<size_t>(b)];
            if (!Overlap(entry.low, entry.high, bounds.low, bounds.high)) {
                continue;
            }
            // The batch's box is coarse: look at what it holds, within a budget.
            for (int member : m_BatchEntries[static_cast<size_t>(b)]) {
                const Entry& other = m_Entries[static_cast<size_t>(member)];
                if (++checks > 4096 || Overlap(entry.low, entry.high, other.low, other.high)) {
                    checks = -1;
                    break;
                }
            }
        }
        auto index = static_cast<int>(&entry - m_Entries.data());
        entry.batch = target;
        if (target < 0) {
            // The per-batch lists are kept from one build to the next and only cleared, so their
            // memory is used again; they may be longer than m_BatchCount.
            if (m_BatchIndices.size() <= static_cast<size_t>(m_BatchCount)) {
                m_BatchIndices.emplace_back();
                m_BatchMaterials.emplace_back();
            }
            m_BatchIndices[static_cast<size_t>(m_BatchCount)].clear();
            m_BatchMaterials[static_cast<size_t>(m_BatchCount)] = drawn;
            m_BatchBounds.push_back({entry.low, entry.high, index, index});
            if (m_BatchEntries.size() <= static_cast<size_t>(m_BatchCount)) {
                m_BatchEntries.emplace_back();
            }
            m_BatchEntries[static_cast<size_t>(m_BatchCount)].clear();
            target = m_BatchCount++;
            entry.batch = target;
        } else {
            m_BatchBounds[static_cast<size_t>(target)].last = index;
            // Joining any batch but the last means being drawn ahead of later batches, which
            // obliges WriteEntry to check the order when something moves.
            entry.reordered = target != m_BatchCount - 1;
            m_AnyReordered = m_AnyReordered || entry.reordered;
            BatchBounds& bounds = m_BatchBounds[static_cast<size_t>(target)];
            bounds.low = {std::min(bounds.low.x, entry.low.x), std::min(bounds.low.y, entry.low.y)};
            bounds.high = {std::max(bounds.high.x, entry.high.x),
                           std::max(bounds.high.y, entry.high.y)};
        }
        m_BatchEntries[static_cast<size_t>(target)].push_back(index);
        std::vector<int>& indices = m_BatchIndices[static_cast<size_t>(target)];
        for (int index : entry.graphic->MeshIndices()) {
            // A graphic counts from its own first vertex: 0, 1, 2 with a start of 8 become 8, 9,
            // 10. An index outside its range would reach into a neighbour's vertices and is left
            // out.
            if (index >= 0 && index < entry.vertexCount) {
                indices.push_back(entry.vertexStart + index);
            }
        }
    }
    // Variants that no batch uses any more go.
    std::erase_if(m_Variants, [](const Variant& v) { return v.stamp != g_BuildStamp; });
}

Bounds Canvas::localBounds() const {
    return m_Mesh ? m_Mesh->bounds() : Bounds();
}

Matrix4x4 Canvas::DrawMatrix() const {
    return transform()->localToWorldMatrix();
}

// A null result keeps the canvas out of this camera's drawing. In camera mode only the root's
// camera gets the mesh, while in world space every camera that asks does.
Mesh* Canvas::MeshForDraw(const Camera* camera) {
    if (!m_Mesh || m_BatchCount == 0 || !DrawsItself()) {
        return nullptr;
    }
    RenderMode mode = EffectiveRenderMode();
    if (mode == RenderMode::ScreenSpaceOverlay) {
        return nullptr; // Drawn over the cameras, not by them.
    }
    if (mode == RenderMode::ScreenSpaceCamera && camera != rootCanvas()->worldCamera()) {
        return nullptr;
    }
    return m_Mesh.Get();
}

void Canvas::DrawOverlays() {
    if (!Display::HasContext()) {
        return;
    }
    std::vector<Canvas*>& all = Canvases();
    // A first look without side effects: with no overlay to draw, the render target, viewport and
    // depth test are left as they are.
    bool any = false;
    for (Canvas* canvas : all) {
        any = any || (canvas->m_Mesh && canvas->m_BatchCount > 0 && canvas->DrawsItself() &&
                      canvas->EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay);
    }
    if (!any) {
        return;
    }
    // Sorted by their order; the sort is stable, so equal orders keep the order of enabling.
    // An insertion sort in place: the canvases are few and mostly in order already, and
    // std::stable_sort would take a buffer from the heap every frame.
    static std::vector<Canvas*> order;
    // The static list keeps its capacity between frames and is refilled on each call, so pointers
    // from the last frame are not used.
    order.assign(all.begin(), all.end());
    auto before = [](const Canvas* a, const Canvas* b) {
        int la = SortingLayer::GetLayerValueFromID(a->sortingLayerID());
        int lb = SortingLayer::GetLayerValueFromID(b->sortingLayerID());
        return la != lb ? la < lb : a->sortingOrder() < b->sortingOrder();
    };
    for (size_t i = 1; i < order.size(); ++i) {
        Canvas* moving = order[i];
        size_t at = i;
        // Stops at an equal canvas, as before() is false for ties, and this is what keeps the sort
        // stable. The sorting layer is compared first and the order within it second.
        for (; at > 0 && before(moving, order[at - 1]); --at) {
            order[at] = order[at - 1];
        }
        order[at] = moving;
    }
    RenderContext& context = RenderPipelineManager::context();
    RenderTargetIdentifier screen(BuiltinRenderTextureType::CameraTarget);
    context.SetRenderTarget(screen, screen);
    auto width = static_cast<float>(Screen::width());
    auto height = static_cast<float>(Screen::height());
    context.SetViewport(Rect(0.0f, 0.0f, width, height));
    // One unit is one pixel with the origin at the lower left, the same space in which PlaceRoot
    // positions an overlay.
    context.SetViewProjection(Matrix4x4::identity,
                              Matrix4x4::Ortho(0.0f, width, 0.0f, height, -10000.0f, 10000.0f));
    // Overlays draw over whatever depth the cameras left.
    Shader::SetGlobalFloat(Ids().zTest, static_cast<float>(CompareFunction::Always));
    int drawn = 0;
    for (Canvas* canvas : order) {
        if (!canvas->m_Mesh || canvas->m_BatchCount == 0 || !canvas->DrawsItself() ||
            canvas->EffectiveRenderMode() != RenderMode::ScreenSpaceOverlay) {
            continue;
        }
        // Counts only the overlays really drawn, from 0 at the back upwards.
        canvas->m_RenderOrder = drawn++;
        Matrix4x4 matrix = canvas->DrawMatrix();
        // Batches go out in index order, which carries the painting order from the hierarchy; a
        // submesh and its material share that index.
        for (int b = 0; b < canvas->m_BatchCount; ++b) {
            DrawRequest request;
            request.mesh = canvas->m_Mesh.Get();
            request.submesh = b;
            request.material = canvas->m_BatchMaterials[static_cast<size_t>(b)].Get();
            request.objectToWorld = matrix;
            GraphicsDevice::Draw(request);
        }
    }
    // The depth test is a global shader value, so it is put back for whatever is drawn after the
    // overlays.
    Shader::SetGlobalFloat(Ids().zTest, static_cast<float>(CompareFunction::LessEqual));
}

// --- Canvas group ----------------------------------------------------------------------------

namespace {

uint64_t g_GroupChanges = 0;

} // namespace

uint64_t CanvasGroup::Changes() noexcept {
    return g_GroupChanges;
}

void CanvasGroup::Changed() {
    // Raised even without an owner. Canvases compare this number with the one they last saw, and a
    // difference makes them work out the alpha of their entries again.
    ++g_GroupChanges;
    GameObject* owner = gameObject();
    if (!owner) {
        return;
    }
    // Fades change a group every frame: the list is kept between calls.
    static std::vector<Component*> s_Below;
    Scratch<Component*> below(s_Below);
    owner->GetComponentsInChildren(TypeOf<UIBehaviour>(), false, *below);
    for (Component* component : *below) {
        static_cast<UIBehaviour*>(component)->OnCanvasGroupChanged();
    }
}

void CanvasGroup::SetAlpha(float alpha) {
    // A non-finite alpha falls back to the current one and so changes nothing; 1.5 is stored as 1.
    alpha = Mathf::IsFinite(alpha) ? Mathf::Clamp01(alpha) : m_Alpha;
    if (alpha != m_Alpha) {
        m_Alpha = alpha;
        Changed();
    }
}

void CanvasGroup::SetInteractable(bool value) {
    if (value != m_Interactable) {
        m_Interactable = value;
        Changed();
    }
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (value != m_BlocksRaycasts) {
        m_BlocksRaycasts = value;
        Changed();
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (value != m_IgnoreParentGroups) {
        m_IgnoreParentGroups = value;
        Changed();
    }
}

// The answer is the same for any point and camera: the switch holds for the whole group.
bool CanvasGroup::IsRaycastLocationValid(Vector2, Camera*) {
    return m_BlocksRaycasts;
}

// Multiplies the alpha of the enabled groups from the object upwards: 0.5 under 0.8 gives 0.4. A
// group that ignores its parents still counts itself, then ends the climb.
float CanvasGroup::AlphaAbove(const Transform* at) {
    float alpha = 1.0f;
    for (; at; at = at->parent()) {
        GameObject* owner = at->gameObject();
        auto components = owner->Components();
        for (const Ref<Component>& component : components) {
            auto* group = dynamic_cast<CanvasGroup*>(component.Get());
            if (group && group->isActiveAndEnabled()) {
                alpha *= group->m_Alpha;
                if (group->m_IgnoreParentGroups) {
                    return alpha;
                }
            }
        }
        // Tested after the object's own components, so a group on the root canvas itself still
        // fades it, while groups above have no effect.
        if (auto* canvas = owner->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
            break;
        }
    }
    return alpha;
}

bool CanvasGroup::InteractableAbove(const Transform* at) {
    for (; at; at = at->parent()) {
        for (const Ref<Component>& component : at->gameObject()->Components()) {
            auto* group = dynamic_cast<CanvasGroup*>(component.Get());
            if (group && group->isActiveAndEnabled()) {
                // Looked at before m_IgnoreParentGroups, so a group that is off blocks even when
                // it ignores its parents. Unlike AlphaAbove, this climb does not end at the root
                // canvas.
                if (!group->m_Interactable) {
                    return false;
                }
                if (group->m_IgnoreParentGroups) {
                    return true;
                }
            }
        }
    }
    return true;
}

// --- Canvas scaler ---------------------------------------------------------------------------

float CanvasScaler::ScaleFactorFor(Vector2 screenSize, float dpi) const {
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
        // The floor keeps a zero or negative reference size from dividing by zero or turning the
        // scale negative.
        float rw = std::max(referenceResolution.x, 1e-5f);
        float rh = std::max(referenceResolution.y, 1e-5f);
        float w = screenSize.x / rw;
        float h = screenSize.y / rh;
        switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blended in log space, so that halving and doubling weigh the same.
            float t = Mathf::Clamp01(matchWidthOrHeight);
            float logW = std::log2(std::max(w, 1e-5f));
            float logH = std::log2(std::max(h, 1e-5f));
            // With a width ratio of 2, a height ratio of 0.5 and a match of 0.5, the logs 1 and -1
            // meet at 0 and the scale is 1; a plain average would give 1.25.
            return std::pow(2.0f, logW + (logH - logW) * t);
        }
        case ScreenMatchMode::Expand:
            // On a 1920 by 1080 screen with a reference of 800 by 600 the ratios are 2.4 and 1.8.
            // Taking 1.8 leaves a canvas of about 1067 by 600, no smaller than the reference
            // either way; Shrink takes 2.4 and gives 800 by 450.
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
        }
        return 1.0f;
    }
    case ScaleMode::ConstantPhysicalSize: {
        // A screen that reports no density, as zero or less, is measured with the fallback value.
        float screenDpi = dpi > 0.0f ? dpi : fallbackScreenDPI;
        float perInch = 72.0f;
        switch (physicalUnit) {
        case Unit::Centimeters:
            perInch = 2.54f;
            break;
        case Unit::Millimeters:
            perInch = 25.4f;
            break;
        case Unit::Inches:
            perInch = 1.0f;
            break;
        case Unit::Points:
            perInch = 72.0f;
            break;
        case Unit::Picas:
            perInch = 6.0f;
            break;
        }
        // Pixels for each physical unit: 96 dots per inch give about 37.8 for a centimetre and
        // 1.33 for a point.
        return screenDpi / perInch;
    }
    }
    return 1.0f;
}

} // namespace Vantor
