/*
 * Drives the look and playback of 2D skeletons at two levels. Rig2DAnimationController works on
 * one skeleton and its renderer, and keeps flags for the mask, grey, fill and speed it last set.
 * Rig2DController stores one wanted look for a group, marks the changed aspect dirty and runs
 * Refresh, which pushes just the dirty aspects to a cached list of child controllers. That list
 * stays empty until ChangeChildren has been called and a refresh with something dirty has run.
 * Rig2DRendererMaterialController is separate: after Init it swaps materials and sets shader
 * floats on one renderer.
 */
#include "character/Rig2D.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"

namespace Vantor {

// --- Rig2DAnimationController ---

void Rig2DAnimationController::Describe(TypeBuilder<Rig2DAnimationController>& type) {
    using C = Rig2DAnimationController;
    // The strings are the names scripts see, so renaming a C++ member does not rename them.
    // Defaults belongs to the method just before it: PauseAnimation called with a name alone gets
    // a stopTime of 0.
    type.Base<Behaviour>()
        .Field("hasExtraNake", &C::hasExtraNake, Stored | Script)
        .Field("extraNake", &C::extraNake, Stored | Script)
        .Field("skeletonAnimation", &C::skeletonAnimation, Stored | Script)
        .Field("meshRenderer", &C::meshRenderer, Stored | Script)
        .Method("OpenAlphaChange", &C::OpenAlphaChange, Script)
        .Method("CloseAlphaChange", &C::CloseAlphaChange, Script)
        .Method("SetFill", &C::SetFill, Script)
        .Method("CancelFill", &C::CancelFill, Script)
        .Method("SetGray", &C::SetGray, Script)
        .Method("CancelGray", &C::CancelGray, Script)
        .Method("SetMask", &C::SetMask, Script)
        .Method("SetReverseMask", &C::SetReverseMask, Script)
        .Method("CancelMask", &C::CancelMask, Script)
        .Method("SetMatStencil", &C::SetMatStencil, Script)
        .Method("SetMix", &C::SetMix, Script)
        .Method("PlayAnimation", &C::PlayAnimation, Script)
        .Method("PauseAnimation", &C::PauseAnimation, Script)
        .Defaults(0.0f)
        .Method("GetCurrentAnimationElapsedTime", &C::GetCurrentAnimationElapsedTime, Script)
        .Method("GetCurrentAnimationName", &C::GetCurrentAnimationName, Script)
        .Method("PlayAnimations", &C::PlayAnimations, Script)
        .Method("SetRig2DSpeed", &C::SetRig2DSpeed, Script)
        .Method("ChangeLayer", &C::ChangeLayer, Script)
        .Method("RevertLayer", &C::RevertLayer, Script);
}

Rig2DAnimationController::~Rig2DAnimationController() = default;

// The local static looks the id up on the first call and keeps it, so nothing asks the shader
// system during static initialisation. The id functions below work the same way.
int Rig2DAnimationController::FillColorID() {
    static const int id = Shader::PropertyToID("_FillColor");
    return id;
}
int Rig2DAnimationController::FillValueID() {
    static const int id = Shader::PropertyToID("_FillPhase");
    return id;
}
int Rig2DAnimationController::GrayPhaseID() {
    static const int id = Shader::PropertyToID("_GrayPhase");
    return id;
}
int Rig2DAnimationController::StencilID() {
    static const int id = Shader::PropertyToID("_Stencil");
    return id;
}

// For calls that cannot work without a skeleton. Paths that may run during teardown, such as
// CloseAlphaChange and ClearMaskMark, use TryGet instead and skip a missing one.
Skeleton2D& Rig2DAnimationController::Skeleton() const {
    Skeleton2D* skeleton = skeletonAnimation.TryGet();
    if (skeleton == nullptr) {
        throw NullReferenceError(
            Format("Rig2DAnimationController on \"{}\" has no skeletonAnimation",
                   gameObject() ? gameObject()->name : std::string()));
    }
    return *skeleton;
}

// An assigned meshRenderer wins. The fallback is not stored in the field, so it is looked up again
// on each call; with neither available this throws and never returns null.
MeshRenderer& Rig2DAnimationController::Renderer() const {
    MeshRenderer* renderer = meshRenderer.TryGet();
    if (renderer == nullptr) {
        // Without one set, the skeleton's own renderer.
        if (Skeleton2D* skeleton = skeletonAnimation.TryGet()) {
            renderer = skeleton->gameObject()->GetComponent<MeshRenderer>();
        }
    }
    if (renderer == nullptr) {
        throw NullReferenceError(Format("Rig2DAnimationController on \"{}\" has no meshRenderer",
                                        gameObject() ? gameObject()->name : std::string()));
    }
    return *renderer;
}

// Finds the atlas's primary material once and holds a reference to it. It is the key of the
// height-alpha override, so adding and removing must name the same material; the cached copy
// ensures that.
Material* Rig2DAnimationController::OriginalMaterial() {
    if (!m_originalMaterial) {
        Skeleton2DData* data = Skeleton().skeletonData();
        Material* primary = data && data->atlas() ? data->atlas()->primaryMaterial() : nullptr;
        if (primary == nullptr) {
            throw InvalidOperationError(Format("the skeleton on \"{}\" has no atlas material",
                                               Skeleton().gameObject()->name));
        }
        m_originalMaterial = Ref<Material>(primary);
    }
    return m_originalMaterial.Get();
}

// Fades the skeleton by height by putting an override material in place of the atlas material. The
// original is resolved first, so a skeleton without an atlas throws before any material is made.
void Rig2DAnimationController::OpenAlphaChange(float height, float startY, float stepY) {
    Material* original = OriginalMaterial();
    if (!m_overrideMaterial) {
        Shader* shader = Shader::Find(OVERRIDE_SHADER);
        if (shader == nullptr) {
            throw InvalidOperationError(
                Format("the height-alpha shader \"{}\" is not loaded", OVERRIDE_SHADER));
        }
        // Made on the first open and reused until CloseAlphaChange drops it. A second open with
        // other numbers therefore updates this same material.
        m_overrideMaterial = MakeRef<Material>(shader);
        m_overrideMaterial->name = OVERRIDE_SHADER;
    }
    static const int mainTex = Shader::PropertyToID("_MainTex");
    static const int heightId = Shader::PropertyToID("_Height");
    static const int startId = Shader::PropertyToID("_StartY");
    static const int stepId = Shader::PropertyToID("_StepY");
    // The override has its own shader and starts without a texture of ours, so it borrows the one
    // the original material uses.
    m_overrideMaterial->SetTexture(mainTex, original->GetTexture(mainTex));
    m_overrideMaterial->SetFloat(heightId, height);
    m_overrideMaterial->SetFloat(startId, startY);
    m_overrideMaterial->SetFloat(stepId, stepY);
    Skeleton().SetMaterialOverride(original, m_overrideMaterial.Get());
}

// May be called when nothing is open: each half checks its own material. The override is taken off
// the skeleton before the material is destroyed, so the skeleton is not left drawing with a
// destroyed one.
void Rig2DAnimationController::CloseAlphaChange() {
    if (m_originalMaterial) {
        if (Skeleton2D* skeleton = skeletonAnimation.TryGet()) {
            skeleton->RemoveMaterialOverride(m_originalMaterial.Get());
        }
    }
    if (m_overrideMaterial) {
        Object::DestroyImmediate(m_overrideMaterial.Get());
        // Clearing the reference makes the next OpenAlphaChange build a fresh material, and makes
        // overrideMaterial() report null.
        m_overrideMaterial = nullptr;
    }
}

// Unlike SetGray, a repeated call is not ignored, so phase and colour can be changed step by step
// while the fill is on.
void Rig2DAnimationController::SetFill(float fillPhase, float r, float g, float b, float a) {
    m_setFill = true;
    if (!m_fillProperty) {
        m_fillProperty = MakeRef<MaterialPropertyBlock>();
    }
    MeshRenderer& renderer = Renderer();
    // Fill and grey use separate blocks on the same renderer. Reading the renderer's current block
    // first carries over what the other one wrote; without it, writing this block back would drop
    // the grey phase.
    renderer.GetPropertyBlock(*m_fillProperty);
    m_fillProperty->SetColor(FillColorID(), Color(r, g, b, a));
    m_fillProperty->SetFloat(FillValueID(), fillPhase);
    renderer.SetPropertyBlock(m_fillProperty.Get());
}

// Does nothing unless SetFill came first, so a group can cancel on all its children without
// touching their renderers. The fill is turned off by writing phase 0 and white, not by removing
// the block.
void Rig2DAnimationController::CancelFill() {
    if (!m_setFill) {
        return;
    }
    m_setFill = false;
    if (!m_fillProperty) {
        m_fillProperty = MakeRef<MaterialPropertyBlock>();
    }
    MeshRenderer& renderer = Renderer();
    renderer.GetPropertyBlock(*m_fillProperty);
    m_fillProperty->SetColor(FillColorID(), Color::white);
    m_fillProperty->SetFloat(FillValueID(), 0.0f);
    renderer.SetPropertyBlock(m_fillProperty.Get());
}

// To change the grey value, call CancelGray first: SetGray(0.5) followed by SetGray(1) leaves 0.5.
void Rig2DAnimationController::SetGray(float grayValue) {
    // A second call while grey is ignored, even with another value: callers rely on the first.
    if (m_isGray) {
        return;
    }
    m_isGray = true;
    if (!m_grayProperty) {
        m_grayProperty = MakeRef<MaterialPropertyBlock>();
    }
    MeshRenderer& renderer = Renderer();
    renderer.GetPropertyBlock(*m_grayProperty);
    m_grayProperty->SetFloat(GrayPhaseID(), grayValue);
    renderer.SetPropertyBlock(m_grayProperty.Get());
}

// Writes phase 0 over the renderer's current block, so a fill that is on stays. Clearing the flag
// is also what lets the next SetGray through.
void Rig2DAnimationController::CancelGray() {
    if (!m_isGray) {
        return;
    }
    m_isGray = false;
    if (!m_grayProperty) {
        m_grayProperty = MakeRef<MaterialPropertyBlock>();
    }
    MeshRenderer& renderer = Renderer();
    renderer.GetPropertyBlock(*m_grayProperty);
    m_grayProperty->SetFloat(GrayPhaseID(), 0.0f);
    renderer.SetPropertyBlock(m_grayProperty.Get());
}

// The mark remembers the last request, so repeating it skips the mesh refresh. Switching straight
// from the reverse mask works, as only an equal mark returns early.
void Rig2DAnimationController::SetMask() {
    if (m_maskMark == Rig2DMaskMarks::Mask) {
        return;
    }
    m_maskMark = Rig2DMaskMarks::Mask;
    Skeleton2D& skeleton = Skeleton();
    skeleton.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    skeleton.RefreshMesh();
}

void Rig2DAnimationController::SetReverseMask() {
    if (m_maskMark == Rig2DMaskMarks::ReverseMask) {
        return;
    }
    m_maskMark = Rig2DMaskMarks::ReverseMask;
    Skeleton2D& skeleton = Skeleton();
    skeleton.SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    skeleton.RefreshMesh();
}

void Rig2DAnimationController::CancelMask() {
    if (m_maskMark != Rig2DMaskMarks::None) {
        ClearMaskMark();
    }
}

// Acts even when the mark is already None, unlike CancelMask, so it also resets an interaction set
// on the skeleton by other means. A missing skeleton is accepted because OnDisable calls this.
void Rig2DAnimationController::ClearMaskMark() {
    m_maskMark = Rig2DMaskMarks::None;
    if (Skeleton2D* skeleton = skeletonAnimation.TryGet()) {
        skeleton->SetMaskInteraction(SpriteMaskInteraction::None);
    }
}

void Rig2DAnimationController::SetMatStencil(float) {}

// The mix is stored on the skeleton's data, not in this controller, so nothing here resets it on
// disable.
void Rig2DAnimationController::SetMix(const std::string& from, const std::string& to,
                                      float duration) {
    Skeleton2DData* data = Skeleton().skeletonData();
    if (data == nullptr) {
        throw InvalidOperationError("SetMix: the skeleton has no data");
    }
    data->SetMix(from, to, duration);
}

// m_speed mirrors the skeleton's timeScale, and both are written together. Code that sets
// timeScale directly leaves the mirror stale, and the comparison here may then skip a needed
// write.
void Rig2DAnimationController::ResetSpeed() {
    if (m_speed != 1.0f) {
        m_speed = 1.0f;
        Skeleton().timeScale = 1.0f;
    }
}

// Ends at normal speed, which also resumes a skeleton stopped by PauseAnimation. A custom speed is
// lost too: after SetRig2DSpeed(2) this puts it back to 1, so set the speed after playing.
void Rig2DAnimationController::PlayAnimation(const std::string& name, float startTime) {
    Skeleton2D& skeleton = Skeleton();
    if (skeleton.AnimationName() == name) {
        Skeleton2DState* state = skeleton.state();
        Skeleton2DTrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
        if (entry != nullptr && entry->trackTime != startTime) {
            entry->trackTime = startTime;
            // A step of zero seconds applies the pose at the new track time without advancing it,
            // and the mesh is then rebuilt to show that pose.
            skeleton.Update(0.0f);
            skeleton.RefreshMesh();
        }
    } else {
        skeleton.SetAnimationName(name);
    }
    ResetSpeed();
}

// Plays the names one after another on track 0. If the first is already current it is not
// restarted, and the rest are queued behind it.
void Rig2DAnimationController::PlayAnimations(const std::vector<std::string>& names) {
    if (names.empty()) {
        throw ArgumentError("PlayAnimations needs at least one animation name");
    }
    Skeleton2D& skeleton = Skeleton();
    Skeleton2DState* state = skeleton.state();
    if (state == nullptr) {
        throw InvalidOperationError("PlayAnimations: the skeleton has no data");
    }
    if (skeleton.AnimationName() != names[0]) {
        state->SetAnimation(0, names[0], false);
    }
    for (size_t i = 1; i < names.size(); ++i) {
        // Only the last queued name loops. With {a, b, c}, a is set without looping, b has i = 1
        // and 2 != 3, so it plays once, and c has i = 2 and 3 == 3, so it repeats.
        state->AddAnimation(0, names[i], i + 1 == names.size(), 0.0f);
    }
    ResetSpeed();
}

// Freezes by setting the time scale to 0 and leaves the entry on the track, so the getters still
// report its name and time. Without a state it returns quietly, where PlayAnimations throws.
void Rig2DAnimationController::PauseAnimation(const std::string& name, float stopTime) {
    Skeleton2D& skeleton = Skeleton();
    Skeleton2DState* state = skeleton.state();
    if (state == nullptr) {
        return;
    }
    if (skeleton.AnimationName() != name) {
        skeleton.SetAnimationName(name);
    }
    // The stop time goes to the entry now playing: the one that was replaced no longer shows.
    if (Skeleton2DTrackEntry* entry = state->GetCurrent(0)) {
        entry->trackTime = stopTime;
    }
    if (m_speed != 0.0f) {
        m_speed = 0.0f;
        skeleton.timeScale = 0.0f;
    }
}

// Returns 0 when nothing plays on track 0, which looks the same as an animation at its start; an
// empty GetCurrentAnimationName tells the two apart.
float Rig2DAnimationController::GetCurrentAnimationElapsedTime() const {
    Skeleton2DState* state = Skeleton().state();
    Skeleton2DTrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
    return entry ? entry->trackTime : 0.0f;
}

std::string Rig2DAnimationController::GetCurrentAnimationName() const {
    Skeleton2DState* state = Skeleton().state();
    Skeleton2DTrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
    return entry ? entry->animationName() : std::string();
}

// A speed equal to the remembered one returns before the skeleton is looked up, so that call does
// not throw even without a skeleton.
void Rig2DAnimationController::SetRig2DSpeed(float speed) {
    if (speed != m_speed) {
        m_speed = speed;
        Skeleton().timeScale = speed;
    }
}

// Leaves m_oldLayer alone, so after several changes RevertLayer still goes back to the layer seen
// at the last enable.
void Rig2DAnimationController::ChangeLayer(int layer) {
    gameObject()->SetLayer(layer);
}

void Rig2DAnimationController::RevertLayer() {
    gameObject()->SetLayer(m_oldLayer);
}

void Rig2DAnimationController::OnEnable() {
    // Taken anew on every enable, so a layer given to the object while it was disabled becomes the
    // one to return to.
    m_oldLayer = gameObject()->layer();
    if (Skeleton2D* skeleton = skeletonAnimation.TryGet()) {
        skeleton->SetEnabled(true);
    }
}

void Rig2DAnimationController::OnDisable() {
    gameObject()->SetLayer(m_oldLayer);
    ClearMaskMark();
    // CancelGray needs a renderer and throws if it finds none. During teardown the skeleton may
    // already be gone, so grey is left alone then.
    if (skeletonAnimation) {
        CancelGray();
    }
}

// --- Rig2DController ---

void Rig2DController::Describe(TypeBuilder<Rig2DController>& type) {
    using C = Rig2DController;
    // As above, Defaults applies to the method before it: CancelAlpha called from script without
    // an argument gets false.
    type.Base<Behaviour>()
        .Method("SetSortingOrder", &C::SetSortingOrder, Script)
        .Method("SetSortingLayerName", &C::SetSortingLayerName, Script)
        .Method("SetSortingLayerID", &C::SetSortingLayerID, Script)
        .Method("SetMask", &C::SetMask, Script)
        .Method("SetReverseMask", &C::SetReverseMask, Script)
        .Method("CancelMask", &C::CancelMask, Script)
        .Method("SetGray", &C::SetGray, Script)
        .Method("CancelGray", &C::CancelGray, Script)
        .Method("SetFillPhase", &C::SetFillPhase, Script)
        .Method("CancelFill", &C::CancelFill, Script)
        .Method("SetAlphaChangeData", &C::SetAlphaChangeData, Script)
        .Method("CancelAlpha", &C::CancelAlpha, Script)
        .Defaults(false)
        .Method("ChangeChildren", &C::ChangeChildren, Script)
        .Method("DoAlpha", &C::DoAlpha, Script)
        .Method("OnChangeLayer", &C::OnChangeLayer, Script)
        .Method("UpdateMask", &C::UpdateMask, Script)
        .Method("UpdateAlpha", &C::UpdateAlpha, Script)
        .Method("UpdateGray", &C::UpdateGray, Script)
        .Method("UpdateFill", &C::UpdateFill, Script);
}

// The group is looked up here and nowhere else. One added later is not noticed, and the sorting
// setters then throw through Group().
void Rig2DController::Awake() {
    if (auto* group = gameObject()->GetComponent<SortingGroup>()) {
        m_sortingGroup = Handle<SortingGroup>(group);
        group->sortingOrder = 1;
    }
}

SortingGroup& Rig2DController::Group() const {
    SortingGroup* group = m_sortingGroup.TryGet();
    if (group == nullptr) {
        throw NullReferenceError(
            Format("Rig2DController on \"{}\" has no SortingGroup", gameObject()->name));
    }
    return *group;
}

void Rig2DController::SetSortingOrder(int order) {
    Group().sortingOrder = order;
}

void Rig2DController::SetSortingLayerName(const std::string& name) {
    Group().SetSortingLayerName(name);
}

void Rig2DController::SetSortingLayerID(int id) {
    Group().sortingLayerID = id;
}

// Marks the mask dirty even if the mark is unchanged, so children found since the last push get it
// too; those already masked ignore the call.
void Rig2DController::SetMask() {
    m_maskMark = Rig2DMaskMarks::Mask;
    UpdateMask();
}

void Rig2DController::SetReverseMask() {
    m_maskMark = Rig2DMaskMarks::ReverseMask;
    UpdateMask();
}

void Rig2DController::CancelMask() {
    if (m_maskMark != Rig2DMaskMarks::None) {
        m_maskMark = Rig2DMaskMarks::None;
        UpdateMask();
    }
}

// The new value reaches only children that are not grey yet, since a grey child ignores SetGray.
// Call CancelGray first to change the value for all of them.
void Rig2DController::SetGray(float value) {
    m_grayValue = value;
    m_isGray = true;
    UpdateGray();
}

void Rig2DController::CancelGray() {
    m_isGray = false;
    UpdateGray();
}

void Rig2DController::SetFillPhase(float phase, float r, float g, float b) {
    m_phaseValue = phase;
    // Callers give no alpha, so the stored one is kept; it starts as the alpha of white.
    m_fillColor = Color(r, g, b, m_fillColor.a);
    m_setFill = true;
    UpdateFill();
}

void Rig2DController::CancelFill() {
    m_setFill = false;
    UpdateFill();
}

void Rig2DController::SetAlphaChangeData(float height, float startY, float stepY) {
    m_alphaHeight = height;
    m_alphaStartY = startY;
    m_alphaStepY = stepY;
    // The height alone does not open the effect. (2000, 0, 1) opens it, while (2000, 0, 0) closes
    // it on the children.
    m_alphaChangeOpen = startY != 0.0f || stepY != 0.0f;
    UpdateAlpha();
}

void Rig2DController::CancelAlpha(bool isDisable) {
    if (!m_alphaChangeOpen) {
        return;
    }
    m_alphaChangeOpen = false;
    // Refreshes at once, while the flag is still false, so the children close their override
    // before the flag may be raised again below.
    UpdateAlpha();
    if (isDisable) {
        m_alphaChangeOpen = true; // Back on with the next enable, without another update.
    }
}

// Only asks for a new search. It happens in the next refresh that has something dirty, and the new
// children get just the aspects dirty in that pass; call the other Update methods to give them the
// rest.
void Rig2DController::ChangeChildren() {
    m_isChildrenChange = true;
}

// Goes straight to the skeletons of the cached children and records nothing, so a child found
// later does not get this alpha. Children without a skeleton are skipped.
void Rig2DController::DoAlpha(float alpha, float duration) {
    for (size_t i = 0; i < m_rig2DAnimationController.size(); ++i) {
        Rig2DAnimationController* child = m_rig2DAnimationController[i].TryGet();
        Skeleton2D* skeleton = child ? child->skeletonAnimation.TryGet() : nullptr;
        if (skeleton == nullptr) {
            continue;
        }
        if (duration == 0.0f) {
            Color c = skeleton->color();
            c.a = alpha;
            skeleton->SetColor(c);
            continue;
        }
        Tweens::ToProperty<float>(
            skeleton, [](Skeleton2D& s) { return s.color().a; },
            [](Skeleton2D& s, float a) {
                // Reads the colour again at every step and replaces only its alpha, so a tint
                // changed while the tween runs is kept.
                Color c = s.color();
                c.a = a;
                s.SetColor(c);
            },
            alpha, duration);
    }
}

void Rig2DController::OnChangeLayer() {}

void Rig2DController::UpdateMask() {
    m_isMaskDirty = true;
    m_isUpdateStencil = true;
    Refresh();
}

void Rig2DController::UpdateAlpha() {
    m_isAlphaDirty = true;
    Refresh();
}

void Rig2DController::UpdateGray() {
    m_isGrayDirty = true;
    Refresh();
}

void Rig2DController::UpdateFill() {
    m_setFillDirty = true;
    Refresh();
}

// The Update methods above refresh by themselves, so this usually returns at the first check. It
// picks up flags still set because an earlier refresh threw.
void Rig2DController::Update() {
    Refresh();
}

// Pushes each dirty aspect to every live child, then clears the flags. The child search runs only
// here and only when asked for, so a refresh normally costs no walk through the hierarchy.
void Rig2DController::Refresh() {
    if (!m_isGrayDirty && !m_isMaskDirty && !m_setFillDirty && !m_isAlphaDirty) {
        return;
    }
    if (m_isChildrenChange) {
        m_isChildrenChange = false;
        std::vector<Component*> found;
        gameObject()->GetComponentsInChildren(TypeOf<Rig2DAnimationController>(), false, found);
        m_rig2DAnimationController.clear();
        for (Component* component : found) {
            auto* child = static_cast<Rig2DAnimationController*>(component);
            // A controller disabled at this moment is left out, and enabling it later does not add
            // it; that takes another ChangeChildren.
            if (child->enabled()) {
                m_rig2DAnimationController.emplace_back(child);
            }
        }
    }
    // By index, and each child checked: a child's calls can destroy others.
    for (size_t i = 0; i < m_rig2DAnimationController.size(); ++i) {
        // The list holds handles, which do not keep a child alive. The Ref does so for this pass,
        // so a child destroyed by one of its own calls can still be used until the end of the loop
        // body.
        Ref<Rig2DAnimationController> child(m_rig2DAnimationController[i].TryGet());
        if (!child) {
            continue;
        }
        if (m_isMaskDirty) {
            switch (m_maskMark) {
            case Rig2DMaskMarks::ReverseMask:
                child->SetReverseMask();
                break;
            case Rig2DMaskMarks::Mask:
                child->SetMask();
                break;
            default:
                // Clears unconditionally, where CancelMask would do nothing for a child whose own
                // mark is already None.
                child->ClearMaskMark();
                break;
            }
        }
        if (m_isGrayDirty) {
            if (m_isGray) {
                child->SetGray(m_grayValue);
            } else {
                child->CancelGray();
            }
        }
        if (m_setFillDirty) {
            if (m_setFill) {
                child->SetFill(m_phaseValue, m_fillColor.r, m_fillColor.g, m_fillColor.b,
                               m_fillColor.a);
            } else {
                child->CancelFill();
            }
        }
        if (m_isAlphaDirty) {
            if (m_alphaChangeOpen) {
                child->OpenAlphaChange(m_alphaHeight, m_alphaStartY, m_alphaStepY);
            } else {
                child->CloseAlphaChange();
            }
        }
    }
    // Cleared only after the whole loop: if a child throws, the flags stay set and the next Update
    // tries again.
    m_isGrayDirty = false;
    m_isMaskDirty = false;
    m_setFillDirty = false;
    m_isAlphaDirty = false;
}

// Grey and fill are not pushed, because OnDisable switched them off for good. The height alpha
// keeps its open flag and numbers through a disable, so it is what comes back here.
void Rig2DController::OnEnable() {
    UpdateMask();
    UpdateAlpha();
}

// Each Update call pushes at once, so the children are reset before this returns. State is changed
// before its push, since Refresh reads the fields and not arguments.
void Rig2DController::OnDisable() {
    m_isGray = false;
    UpdateGray();
    if (m_maskMark != Rig2DMaskMarks::None) {
        m_maskMark = Rig2DMaskMarks::None;
        UpdateMask();
    }
    m_setFill = false;
    UpdateFill();
    if (m_alphaChangeOpen) {
        m_alphaChangeOpen = false;
        UpdateAlpha();
        m_alphaChangeOpen = true; // The height alpha returns with the next enable.
    }
}

// --- Rig2DRendererMaterialController ---

void Rig2DRendererMaterialController::Describe(TypeBuilder<Rig2DRendererMaterialController>& type) {
    using C = Rig2DRendererMaterialController;
    type.Base<Object>()
        .Constructor<>()
        .Method("Init", &C::Init, Script)
        .Method("SetMaterials", &C::SetMaterials, Script)
        .Method("Restore", &C::Restore, Script)
        .Method("SetFloat", &C::SetFloat, Script);
}

// The block exists from the start, so SetFloat may be called before Init.
Rig2DRendererMaterialController::Rig2DRendererMaterialController()
    : m_MaterialPropertyBlock(MakeRef<MaterialPropertyBlock>()) {}

// Must come before SetMaterials and Restore, which do nothing without a skeleton. A renderer whose
// object has no skeleton is accepted, and SetFloat still works on it.
void Rig2DRendererMaterialController::Init(Renderer* renderer) {
    if (renderer == nullptr) {
        throw ArgumentNullError("Init needs a renderer");
    }
    m_Renderer = Handle<Renderer>(renderer);
    Skeleton2D* skeleton = renderer->gameObject()->GetComponent<Skeleton2D>();
    m_Skeleton = skeleton ? Handle<Skeleton2D>(skeleton) : Handle<Skeleton2D>();
    // A snapshot of the renderer's materials at this time. They are the keys SetMaterials
    // overrides, in slot order, so call Init again if the renderer's materials change.
    m_BaseMaterials = renderer->sharedMaterials();
}

// Pairs materials with the base ones by index, all or nothing: with two base materials, a list of
// one or three changes nothing and raises no error. Empty base slots are skipped, as there is no
// material to override.
void Rig2DRendererMaterialController::SetMaterials(const std::vector<Ref<Material>>& materials) {
    Skeleton2D* skeleton = m_Skeleton.TryGet();
    if (skeleton == nullptr || materials.empty() || materials.size() != m_BaseMaterials.size()) {
        return;
    }
    for (size_t i = 0; i < materials.size(); ++i) {
        if (m_BaseMaterials[i]) {
            skeleton->SetMaterialOverride(m_BaseMaterials[i].Get(), materials[i].Get());
        }
    }
}

// Names no material, so it is not limited to the overrides SetMaterials added; a height-alpha
// override on the same skeleton is cleared too.
void Rig2DRendererMaterialController::Restore() {
    if (Skeleton2D* skeleton = m_Skeleton.TryGet()) {
        skeleton->ClearMaterialOverrides();
    }
}

// The block collects values across calls, so each call sends the earlier floats as well. A value
// set before Init is kept and goes out with the first call after it.
void Rig2DRendererMaterialController::SetFloat(const std::string& name, float value) {
    m_MaterialPropertyBlock->SetFloat(Shader::PropertyToID(name), value);
    if (Renderer* renderer = m_Renderer.TryGet()) {
        renderer->SetPropertyBlock(m_MaterialPropertyBlock.Get());
    }
}

void Describe(TypeBuilder<Rig2DMaskMarks>& type) {
    type.Value("None", Rig2DMaskMarks::None)
        .Value("Mask", Rig2DMaskMarks::Mask)
        .Value("ReverseMask", Rig2DMaskMarks::ReverseMask);
}

} // namespace Vantor
