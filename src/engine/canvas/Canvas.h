#pragma once

#include <vector>

#include "engine/canvas/UIBehaviour.h"
#include "engine/core/Rect.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class Camera;
class Graphic;
class Mesh;
class RectTransform;
class Texture;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// The root of an interface: it batches the graphics below it into one mesh, draws that share
/// material and texture into one where nothing between them lies under them, and is drawn over the
/// cameras (overlay), by its camera at a plane distance (camera), or in the world among the other
/// renderers (world). A canvas below another draws with it unless it overrides the sorting; then it
/// is drawn on its own, in its own sorting order.
///
/// Only what changed is rebuilt: a frame in which nothing below it changed costs a few checks
/// and allocates nothing.
class Canvas : public Renderer {
public:
    static void Describe(TypeBuilder<Canvas>& type);
    Canvas();
    ~Canvas() override;

    RenderMode renderMode() const noexcept { return m_RenderMode; }
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const noexcept { return m_PlaneDistance; }
    void SetPlaneDistance(float distance);
    bool overrideSorting() const noexcept { return m_OverrideSorting; }
    void SetOverrideSorting(bool value);
    bool pixelPerfect() const noexcept { return m_PixelPerfect; }
    void SetPixelPerfect(bool value);
    float scaleFactor() const noexcept { return m_ScaleFactor; }
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const noexcept { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value);
    int targetDisplay() const noexcept { return m_TargetDisplay; }
    void SetTargetDisplay(int display) { m_TargetDisplay = display; }
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    /// Whether it draws on its own: a root, or a nested canvas that overrides the sorting.
    bool DrawsItself() const;
    /// The render mode of its root.
    RenderMode EffectiveRenderMode() const;
    /// The camera that events and conversions use: none in overlay mode.
    Camera* EventCamera() const;
    /// Screen pixels that it covers.
    Rect pixelRect() const;
    Vector2 renderingDisplaySize() const;
    /// Its order among the canvases drawn this frame.
    int renderOrder() const noexcept { return m_RenderOrder; }

    /// Rebuilds everything that is queued and batches every canvas now.
    static void ForceUpdateCanvases();
    static Material* GetDefaultCanvasMaterial();
    /// Every enabled canvas.
    static const std::vector<Canvas*>& All();
    /// Before the canvases batch.
    static Event<void()>& willRenderCanvases();

    /// The graphics it draws, in drawing order (after a batch).
    const std::vector<Graphic*>& Graphics() const noexcept { return m_Drawn; }
    /// Draws it would make, as last batched.
    int batchCount() const;
    /// How many times it rebuilt its batches, and how many meshes it merged; for tests and
    /// benchmarks.
    uint32_t BatchRebuilds() const noexcept { return m_BatchRebuilds; }
    /// For graphics: something below changed and the batches must be looked at.
    void SetBatchDirty() noexcept {
        m_BatchDirty = true;
        m_DirtyOverflow = true;
    }
    /// For graphics: this one changed; only it is looked at.
    void SetBatchDirty(Graphic* graphic) {
        m_BatchDirty = true;
        if (m_DirtyGraphics.size() < 256) {
            m_DirtyGraphics.push_back(graphic);
        } else {
            m_DirtyOverflow = true;
        }
    }
    /// For graphics and canvases: the set of graphics below changed.
    void SetHierarchyDirty() noexcept {
        m_HierarchyDirty = true;
        m_BatchDirty = true;
    }

    /// Sizes and places the root canvases to their screen or camera; first in a rebuild.
    static void PlaceRoots();
    /// Walks again the canvases whose hierarchy changed; the rebuild queue calls it before
    /// clipping.
    static void CollectAll();
    /// Places root canvases and batches the ones that changed; the rebuild queue calls it.
    static void BatchAll();
    /// Draws the overlay canvases over the screen, in sorting order.
    static void DrawOverlays();

    Bounds localBounds() const override;
    Mesh* MeshForDraw(const Camera* camera) override;
    Matrix4x4 DrawMatrix() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Entry;
    struct Variant;

    void PlaceRoot();
    void Collect();
    void CollectBelow(Transform& at, float alpha, bool groupsOff);
    void Batch();
    bool RefreshEntries(bool& layoutChanged);
    bool RefreshEntry(Entry& entry, bool faded, bool& layoutChanged);
    void WriteEntry(Entry& entry);
    bool OrderHolds(const Entry& entry) const;
    void BuildBatches();
    Material* VariantFor(Material* base, Texture* texture, const Graphic* graphic);
    void FillVariant(Variant& variant);
    void FollowMaterialChanges();
    void NotifyHierarchy();

    std::vector<Entry> m_Entries;
    std::vector<Graphic*> m_Drawn;
    std::vector<Variant> m_Variants;
    std::vector<Vector3> m_Positions;
    std::vector<Color> m_Colors;
    std::vector<Vector4> m_UV0;
    std::vector<Vector4> m_UV1;
    struct BatchBounds {
        Vector2 low;
        Vector2 high;
        int first = 0; ///< Its first and last entries.
        int last = 0;
    };
    std::vector<std::vector<int>> m_BatchIndices;
    std::vector<BatchBounds> m_BatchBounds;
    std::vector<Graphic*> m_DirtyGraphics;
    std::vector<int> m_Touched;
    std::vector<std::vector<int>> m_BatchEntries;
    std::vector<Ref<Material>> m_BatchMaterials;
    Ref<Mesh> m_Mesh;
    Handle<Camera> m_WorldCamera;
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    float m_PlaneDistance = 100.0f;
    float m_ScaleFactor = 1.0f;
    float m_ReferencePixelsPerUnit = 100.0f;
    int m_TargetDisplay = 0;
    int m_RenderOrder = 0;
    int m_BatchCount = 0;
    uint64_t m_SeenPoses = ~uint64_t(0);
    uint64_t m_SeenGroups = ~uint64_t(0);
    uint32_t m_BatchRebuilds = 0;
    Matrix4x4 m_SeenMatrix;
    bool m_OverrideSorting = false;
    bool m_PixelPerfect = false;
    bool m_HierarchyDirty = true;
    bool m_Collected = false;
    bool m_Rebatch = false;
    bool m_DirtyOverflow = true;
    bool m_HasPops = false;
    bool m_AnyReordered = false;
    int m_Moved = 0;
    bool m_BatchDirty = true;
};

/// Fades, and switches off the hits and the interaction of, everything below it.
class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float alpha() const noexcept { return m_Alpha; }
    void SetAlpha(float alpha);
    bool interactable() const noexcept { return m_Interactable; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const noexcept { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const noexcept { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

    /// Counts changes of any group, for the canvases' cheap look.
    static uint64_t Changes() noexcept;
    /// The alpha of every group above a transform, up to one that ignores its parents.
    static float AlphaAbove(const Transform* at);
    /// Whether every group above a transform lets it be interacted with.
    static bool InteractableAbove(const Transform* at);

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

/// Sets the scale factor of the canvas on its object from the screen: a constant factor, a
/// match to a reference resolution, or a physical size.
class CanvasScaler : public UIBehaviour {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float referencePixelsPerUnit = 100.0f;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0.0f;
    Unit physicalUnit = Unit::Points;
    float fallbackScreenDPI = 96.0f;
    float defaultSpriteDPI = 96.0f;
    float dynamicPixelsPerUnit = 1.0f;

    /// The factor for a screen of this size and density.
    float ScaleFactorFor(Vector2 screenSize, float dpi) const;
};

} // namespace Vantor
