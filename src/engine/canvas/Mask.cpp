/*
 * Confines graphics to an object above them, in two separate ways. A stencil mask swaps the
 * material of its own graphic for a variant that marks stencil bits, taken from a cache that
 * counts its users. A rectangle mask is registered as a clipper while enabled;
 * ClipperRegistry::Cull has each clipper work out its rectangle in canvas space and hand it to its
 * targets. Both kinds look for enclosing masks by walking up the parents until an active canvas
 * that draws itself. The material cache and the clipper list are static, shared by all masks.
 */
#include "engine/canvas/Mask.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

// --- Stencil materials -----------------------------------------------------------------------

namespace {

// One derived material with the settings it was made for. The seven fields before `made` form the
// lookup key; `count` is the number of Add calls not yet matched by a Remove.
struct StencilEntry {
    Material* base = nullptr;
    int stencilID = 0;
    StencilOp operation = StencilOp::Keep;
    CompareFunction compare = CompareFunction::Always;
    ColorWriteMask colorMask = ColorWriteMask::All;
    int readMask = 255;
    int writeMask = 255;
    Ref<Material> made;
    // Holds the base for as long as the entry lives. The key compares raw addresses, so a base
    // freed earlier could let a new material at the same address match this entry.
    Ref<Material> keepBase;
    int count = 0;
};

std::vector<StencilEntry>& StencilEntries() {
    static std::vector<StencilEntry> entries;
    return entries;
}

struct StencilIds {
    int stencil = Shader::PropertyToID("_Stencil");
    int op = Shader::PropertyToID("_StencilOp");
    int comp = Shader::PropertyToID("_StencilComp");
    int readMask = Shader::PropertyToID("_StencilReadMask");
    int writeMask = Shader::PropertyToID("_StencilWriteMask");
    int colorMask = Shader::PropertyToID("_ColorMask");
};

const StencilIds& SIds() {
    static StencilIds ids;
    return ids;
}

} // namespace

// Returns a shared variant of the base for these settings and counts one more user; each call that
// yields a variant needs one Remove. A null base comes back as null, and a base that needs neither
// a stencil nor a colour mask comes back itself, uncounted.
Material* StencilMaterial::Add(Material* baseMaterial, int stencilID, StencilOp operation,
                               CompareFunction compareFunction, ColorWriteMask colorWriteMask,
                               int readMask, int writeMask) {
    if ((stencilID <= 0 && colorWriteMask == ColorWriteMask::All) || !baseMaterial) {
        return baseMaterial;
    }
    for (StencilEntry& entry : StencilEntries()) {
        if (entry.base == baseMaterial && entry.stencilID == stencilID &&
            entry.operation == operation && entry.compare == compareFunction &&
            entry.colorMask == colorWriteMask && entry.readMask == readMask &&
            entry.writeMask == writeMask) {
            ++entry.count;
            return entry.made.Get();
        }
    }
    StencilEntry entry;
    entry.base = baseMaterial;
    entry.keepBase = baseMaterial;
    entry.stencilID = stencilID;
    entry.operation = operation;
    entry.compare = compareFunction;
    entry.colorMask = colorWriteMask;
    entry.readMask = readMask;
    entry.writeMask = writeMask;
    entry.count = 1;
    entry.made = Material::Copy(*baseMaterial);
    entry.made->name =
        Format("Stencil Id:{}, Op:{}, Comp:{}, WriteMask:{}, ReadMask:{}, ColorMask:{} ({})",
               stencilID, static_cast<int>(operation), static_cast<int>(compareFunction), writeMask,
               readMask, static_cast<int>(colorWriteMask), baseMaterial->name);
    const StencilIds& ids = SIds();
    entry.made->SetFloat(ids.stencil, static_cast<float>(stencilID));
    entry.made->SetFloat(ids.op, static_cast<float>(operation));
    entry.made->SetFloat(ids.comp, static_cast<float>(compareFunction));
    entry.made->SetFloat(ids.readMask, static_cast<float>(readMask));
    entry.made->SetFloat(ids.writeMask, static_cast<float>(writeMask));
    entry.made->SetFloat(ids.colorMask, static_cast<float>(colorWriteMask));
    // A transparent pixel of a mask must not mark the stencil.
    if (operation != StencilOp::Keep && writeMask > 0) {
        entry.made->EnableKeyword("_UI_ALPHACLIP");
    }
    // Taken before the move, which may leave `entry.made` empty.
    Material* made = entry.made.Get();
    StencilEntries().push_back(std::move(entry));
    return made;
}

// Looks up by the variant, not by the base. Null or a material that is not in the cache matches
// nothing, so callers need no check of their own. The last user's call drops the entry and its
// references.
void StencilMaterial::Remove(Material* customMaterial) {
    auto& entries = StencilEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].made.Get() == customMaterial) {
            if (--entries[i].count <= 0) {
                entries.erase(entries.begin() + static_cast<ptrdiff_t>(i));
            }
            return;
        }
    }
}

// Drops the entries whatever their counts, so users still holding a raw pointer do not keep a
// variant alive.
void StencilMaterial::ClearAll() {
    StencilEntries().clear();
}

// --- Stencil mask ----------------------------------------------------------------------------

Graphic* Mask::graphic() const {
    return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

// The graphic is what draws the mask into the stencil, so without an active one the mask has no
// effect on depth or materials.
bool Mask::MaskEnabled() const {
    Graphic* shown = graphic();
    return isActiveAndEnabled() && shown && shown->isActiveAndEnabled();
}

void Mask::SetShowMaskGraphic(bool value) {
    if (value != m_ShowMaskGraphic) {
        m_ShowMaskGraphic = value;
        Dirty();
    }
}

// The mask's own graphic needs a new material, the graphics below a new masking state, and the
// canvas a new look at its hierarchy. The components are queried by type, so the downcast needs no
// check.
void Mask::Dirty() {
    if (Graphic* shown = graphic()) {
        shown->SetMaterialDirty();
    }
    if (GameObject* owner = gameObject()) {
        std::vector<Component*> below;
        owner->GetComponentsInChildren(TypeOf<MaskableGraphic>(), false, below);
        for (Component* component : below) {
            static_cast<MaskableGraphic*>(component)->RecalculateMasking();
        }
    }
    if (Graphic* shown = graphic()) {
        if (Canvas* canvas = shown->canvas()) {
            canvas->SetHierarchyDirty();
        }
    }
}

void Mask::OnEnable() {
    if (Graphic* shown = graphic()) {
        if (auto* maskable = dynamic_cast<MaskableGraphic*>(shown)) {
            maskable->SetIsMaskingGraphic(true);
        }
    }
    Dirty();
}

void Mask::OnDisable() {
    if (Graphic* shown = graphic()) {
        if (auto* maskable = dynamic_cast<MaskableGraphic*>(shown)) {
            maskable->SetIsMaskingGraphic(false);
        }
    }
    StencilMaterial::Remove(m_MaskMaterial);
    StencilMaterial::Remove(m_UnmaskMaterial);
    // Cleared after the release: a second Remove through an old pointer would take away the count
    // of another mask that shares the variant.
    m_MaskMaterial = nullptr;
    m_UnmaskMaterial = nullptr;
    Dirty();
}

// Counts enabled masks strictly above `at`, so a mask does not count itself: two enabled ones
// above give 2, and null gives 0. A mask on the same object as the canvas that ends the walk still
// counts, as it is tested first.
int Mask::StencilDepthAbove(const Transform* at) {
    int depth = 0;
    for (const Transform* t = at ? at->parent() : nullptr; t; t = t->parent()) {
        GameObject* owner = t->gameObject();
        if (auto* mask = owner->GetComponent<Mask>(); mask && mask->MaskEnabled()) {
            ++depth;
        }
        if (auto* canvas = owner->GetComponent<Canvas>();
            canvas && canvas->isActiveAndEnabled() && canvas->DrawsItself()) {
            break;
        }
    }
    return depth;
}

Material* Mask::GetModifiedMaterial(Material* baseMaterial) {
    if (!MaskEnabled()) {
        return baseMaterial;
    }
    int depth = StencilDepthAbove(transform());
    // Each level owns one bit of an 8-bit stencil, so depths 0 to 7 fit; depth 8 would need the
    // value 256.
    if (depth >= 8) {
        Log::Warning("Attempting to use a stencil mask with depth > 8", this);
        return baseMaterial;
    }
    int bit = 1 << depth;
    ColorWriteMask shown = m_ShowMaskGraphic ? ColorWriteMask::All : static_cast<ColorWriteMask>(0);
    Material* mask = nullptr;
    Material* unmask = nullptr;
    if (bit == 1) {
        // With no mask above there is nothing to test against: one material writes 1 everywhere it
        // draws, the other puts 0 back without touching colour.
        mask = StencilMaterial::Add(baseMaterial, 1, StencilOp::Replace, CompareFunction::Always,
                                    shown);
        unmask = StencilMaterial::Add(baseMaterial, 1, StencilOp::Zero, CompareFunction::Always,
                                      static_cast<ColorWriteMask>(0));
    } else {
        // A nested mask draws only where all outer bits are set, then adds its own. At depth 2,
        // bit is 4: the reference is 7, the read mask 3 and the write mask 7, so pixels whose low
        // bits equal 3 become 7. The unmask material writes 3 over them, which clears bit 4 and
        // leaves the outer masks intact.
        mask = StencilMaterial::Add(baseMaterial, bit | (bit - 1), StencilOp::Replace,
                                    CompareFunction::Equal, shown, bit - 1, bit | (bit - 1));
        unmask =
            StencilMaterial::Add(baseMaterial, bit - 1, StencilOp::Replace, CompareFunction::Equal,
                                 static_cast<ColorWriteMask>(0), bit - 1, bit | (bit - 1));
    }
    // Released only after the new ones are added: when Add returns the same variant its count goes
    // 1, 2, 1, rather than reaching 0 and having the material destroyed and rebuilt.
    StencilMaterial::Remove(m_MaskMaterial);
    StencilMaterial::Remove(m_UnmaskMaterial);
    m_MaskMaterial = mask;
    m_UnmaskMaterial = unmask;
    return mask;
}

// True means that this mask does not block the point, hence true when it is off. The test uses the
// rectangle, so a transparent part of the graphic still accepts the point.
bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    if (!isActiveAndEnabled()) {
        return true;
    }
    auto* rect = rectTransform();
    Canvas* canvas = graphic() ? graphic()->canvas() : nullptr;
    if (!rect || !canvas) {
        return true;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera,
                                                                  local)) {
        return false;
    }
    return rect->rect().Contains(local);
}

// --- Rectangle masks -------------------------------------------------------------------------

namespace {

// Non-owning pointers: a clipper has to unregister before it is destroyed.
std::vector<IClipper*>& Clippers() {
    static std::vector<IClipper*> clippers;
    return clippers;
}

} // namespace

void ClipperRegistry::Register(IClipper* clipper) {
    auto& all = Clippers();
    if (clipper && std::find(all.begin(), all.end(), clipper) == all.end()) {
        all.push_back(clipper);
    }
}

void ClipperRegistry::Unregister(IClipper* clipper) {
    auto& all = Clippers();
    all.erase(std::remove(all.begin(), all.end(), clipper), all.end());
}

// The index and the size read anew each round survive a clipper that registers another during the
// pass. Catching per clipper lets the rest run after one throws a std::exception.
void ClipperRegistry::Cull() {
    auto& all = Clippers();
    for (size_t i = 0; i < all.size(); ++i) {
        try {
            all[i]->PerformClipping();
        } catch (const std::exception& error) {
            Log::WriteException(error);
        }
    }
}

RectMask2D::~RectMask2D() {
    ClipperRegistry::Unregister(this);
}

void RectMask2D::OnEnable() {
    ClipperRegistry::Register(this);
    // Turning the mask on need not move anything, so without this flag PerformClipping could find
    // the poses unchanged and skip its work.
    m_ForceClip = true;
    if (GameObject* owner = gameObject()) {
        std::vector<Component*> below;
        owner->GetComponentsInChildren(TypeOf<MaskableGraphic>(), false, below);
        for (Component* component : below) {
            static_cast<MaskableGraphic*>(component)->RecalculateClipping();
        }
    }
}

void RectMask2D::OnDisable() {
    ClipperRegistry::Unregister(this);
    // A copy, so that a target which removes itself during these calls does not disturb the loop.
    auto targets = m_MaskableTargets;
    for (MaskableGraphic* target : targets) {
        target->SetClipRect(Rect(), false);
        target->Cull(Rect(), true);
    }
    m_MaskableTargets.clear();
    m_ClipTargets.clear();
    if (GameObject* owner = gameObject()) {
        std::vector<Component*> below;
        owner->GetComponentsInChildren(TypeOf<MaskableGraphic>(), false, below);
        for (Component* component : below) {
            static_cast<MaskableGraphic*>(component)->RecalculateClipping();
        }
    }
}

// Insets in the order left, bottom, right, top; negative values enlarge the area. With x from 0 to
// 200, a padding x of 10 and z of 20 leave 10 to 180.
void RectMask2D::SetPadding(Vector4 padding) {
    m_Padding = padding;
    m_ForceClip = true;
}

void RectMask2D::SetSoftness(Vector2Int softness) {
    m_Softness = {std::max(0, softness.x), std::max(0, softness.y)};
    m_ForceClip = true;
}

Canvas* RectMask2D::canvas() const {
    for (const Transform* t = transform(); t; t = t->parent()) {
        auto* found = t->gameObject()->GetComponent<Canvas>();
        if (found && found->isActiveAndEnabled() && found->DrawsItself()) {
            return found;
        }
    }
    return nullptr;
}

// Gives the upright box, in the canvas's space, around the four transformed corners. A rotated
// mask therefore clips to more than its own shape: a 100 by 100 square turned by 45 degrees gives
// a box about 141 wide. Padding is applied first, in local units, so it scales with the mask.
Rect RectMask2D::ClipRectIn(const Canvas& canvas) const {
    auto* rect = rectTransform();
    if (!rect) {
        return Rect();
    }
    Matrix4x4 toCanvas = canvas.transform()->worldToLocalMatrix() * rect->localToWorldMatrix();
    Rect own = rect->rect();
    Rect padded = Rect::MinMaxRect(own.xMin() + m_Padding.x, own.yMin() + m_Padding.y,
                                   own.xMax() - m_Padding.z, own.yMax() - m_Padding.w);
    Vector3 low = toCanvas.MultiplyPoint3x4({padded.xMin(), padded.yMin(), 0.0f});
    Vector3 high = low;
    for (Vector3 corner :
         {Vector3(padded.xMin(), padded.yMax(), 0.0f), Vector3(padded.xMax(), padded.yMax(), 0.0f),
          Vector3(padded.xMax(), padded.yMin(), 0.0f)}) {
        Vector3 p = toCanvas.MultiplyPoint3x4(corner);
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Rect RectMask2D::canvasRect() const {
    Canvas* drawing = canvas();
    return drawing ? ClipRectIn(*drawing) : Rect();
}

// The search includes `at` itself, so callers that want the masks above an object pass its parent.
// Masks are tested before the canvas, so one on the canvas's own object is still found.
RectMask2D* RectMask2D::NearestAbove(const Transform* at) {
    for (; at; at = at->parent()) {
        GameObject* owner = at->gameObject();
        for (const Ref<Component>& component : owner->Components()) {
            auto* mask = dynamic_cast<RectMask2D*>(component.Get());
            if (mask && mask->isActiveAndEnabled()) {
                return mask;
            }
        }
        if (auto* canvas = owner->GetComponent<Canvas>();
            canvas && canvas->isActiveAndEnabled() && canvas->DrawsItself()) {
            return nullptr;
        }
    }
    return nullptr;
}

// Keeps each target once, in one of two lists by its type; RemoveClippable splits the same way.
// The pointers do not own their targets.
void RectMask2D::AddClippable(IClippable* clippable) {
    if (!clippable) {
        return;
    }
    m_ForceClip = true;
    if (auto* maskable = dynamic_cast<MaskableGraphic*>(clippable)) {
        if (std::find(m_MaskableTargets.begin(), m_MaskableTargets.end(), maskable) ==
            m_MaskableTargets.end()) {
            m_MaskableTargets.push_back(maskable);
        }
    } else if (std::find(m_ClipTargets.begin(), m_ClipTargets.end(), clippable) ==
               m_ClipTargets.end()) {
        m_ClipTargets.push_back(clippable);
    }
}

void RectMask2D::RemoveClippable(IClippable* clippable) {
    if (!clippable) {
        return;
    }
    clippable->SetClipRect(Rect(), false);
    if (auto* maskable = dynamic_cast<MaskableGraphic*>(clippable)) {
        maskable->SetClipSoftness(Vector4());
        std::erase(m_MaskableTargets, maskable);
    } else {
        std::erase(m_ClipTargets, clippable);
    }
    m_ForceClip = true;
}

void RectMask2D::PerformClipping() {
    Canvas* drawing = canvas();
    // Returns with m_ForceClip untouched, so a forced update waits until there is a canvas.
    if (!drawing) {
        return;
    }
    // Folds two global change counters into one stamp, the second shifted clear of the low bits: 5
    // and 3 give 3145733. A move anywhere leads to a new calculation here, not only a move of this
    // mask.
    uint64_t poses = Transform::PoseChanges() ^ (RectTransform::DimensionChanges() << 20);
    if (!m_ForceClip && poses == m_SeenPoses) {
        return;
    }
    m_SeenPoses = poses;
    Rect clip = ClipRectIn(*drawing);
    // Masks above clip too: the rectangle is what all of them leave.
    for (RectMask2D* above = NearestAbove(transform() ? transform()->parent() : nullptr); above;
         above = NearestAbove(above->transform()->parent())) {
        Rect outer = above->ClipRectIn(*drawing);
        // Intersects the two: 0 to 100 with 60 to 200 leaves 60 to 100.
        clip = Rect::MinMaxRect(
            std::max(clip.xMin(), outer.xMin()), std::max(clip.yMin(), outer.yMin()),
            std::min(clip.xMax(), outer.xMax()), std::min(clip.yMax(), outer.yMax()));
    }
    bool valid = clip.width > 0.0f && clip.height > 0.0f;
    bool changed = m_ForceClip || clip != m_LastClipRect || valid != m_LastValid;
    // Cleared after `changed` has read it but before the targets are called, so a target added or
    // removed during those calls forces the next pass.
    m_ForceClip = false;
    m_LastClipRect = clip;
    m_LastValid = valid;
    for (size_t i = 0; i < m_MaskableTargets.size(); ++i) {
        MaskableGraphic* target = m_MaskableTargets[i];
        if (changed) {
            target->SetClipRect(clip, valid);
        }
        // Runs even when the rectangle is the same, because the target itself may have moved into
        // or out of it.
        target->Cull(clip, valid);
    }
    for (size_t i = 0; i < m_ClipTargets.size(); ++i) {
        if (changed) {
            m_ClipTargets[i]->SetClipRect(clip, valid);
        }
        m_ClipTargets[i]->Cull(clip, valid);
    }
    UpdateClipSoftness();
}

void RectMask2D::UpdateClipSoftness() {
    Vector4 soft(static_cast<float>(m_Softness.x), static_cast<float>(m_Softness.y),
                 static_cast<float>(m_Softness.x), static_cast<float>(m_Softness.y));
    for (MaskableGraphic* target : m_MaskableTargets) {
        target->SetClipSoftness(soft);
    }
    for (IClippable* target : m_ClipTargets) {
        target->SetClipSoftness(soft);
    }
}

// Applies the same padding as the clipping, but tests in the mask's local space, so a rotated mask
// is matched by its true shape and not by its upright box. Masks further up are not consulted
// here.
bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    if (!isActiveAndEnabled()) {
        return true;
    }
    auto* rect = rectTransform();
    if (!rect) {
        return true;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera,
                                                                  local)) {
        return false;
    }
    Rect own = rect->rect();
    Rect padded = Rect::MinMaxRect(own.xMin() + m_Padding.x, own.yMin() + m_Padding.y,
                                   own.xMax() - m_Padding.z, own.yMax() - m_Padding.w);
    return padded.Contains(local);
}

} // namespace Vantor
