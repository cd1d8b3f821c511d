/*
 * Keeps a list of enabled brains and, once per frame stage, works out the view each should show
 * and writes it to its object's transform and camera. ManualUpdate drives one brain: ComputeOutput
 * takes the newest override that has a camera, or else the top live virtual camera, and leaves the
 * view in m_Output for WriteCamera. StartBlend sets up the change from one camera to the next, and
 * ComputeOutput then advances it on each update. The queries read the same override and blend
 * state without changing it, so between updates they describe the last choice made.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

// The registry shared by all brains. The pointers do not own the brains; each brain's m_Slot is
// its index here, and both must change together.
struct BrainList {
    std::vector<CameraBrain*> items;
    bool handlerAdded = false;
};

// A function-local static is built on first use, so a brain can register without depending on the
// initialisation order of globals.
BrainList& Brains() {
    static BrainList list;
    return list;
}

} // namespace

void CameraBrain::Describe(TypeBuilder<CameraBrain>& type) {
    type.Base<Behaviour>()
        .Field("defaultBlend", &CameraBrain::defaultBlend, Stored | Script)
        .Property("OutputCamera", &CameraBrain::OutputCamera, Script)
        .Property("ActiveVirtualCamera", &CameraBrain::ActiveVirtualCamera, Script)
        .Property("IsBlending", &CameraBrain::IsBlending, Script)
        .Method("IsLive", &CameraBrain::IsLive, Script)
        .Property("CurrentCameraState", &CameraBrain::CurrentCameraState, Script)
        .Property("ActiveBlendFrom", &CameraBrain::ActiveBlendFrom, Script)
        .Property("ActiveBlendWeight", &CameraBrain::ActiveBlendWeight, Script)
        .Property("ActiveBlendDuration", &CameraBrain::ActiveBlendDuration, Script)
        .Property("ActiveBlendTime", &CameraBrain::ActiveBlendTime, Script)
        .Method("SetCameraOverride", &CameraBrain::SetCameraOverride, Script)
        .Method("ReleaseCameraOverride", &CameraBrain::ReleaseCameraOverride, Script)
        .Method("ManualUpdate", &CameraBrain::ManualUpdate, Script)
        .Method("IsLiveInAnyBrain", &CameraBrain::IsLiveInAnyBrain, Script)
        .Method("AllBrains", &CameraBrain::AllBrains, Script);
}

// A brain destroyed while still registered takes itself off the list, which would otherwise keep a
// dangling pointer.
CameraBrain::~CameraBrain() {
    if (m_Slot >= 0) {
        OnDisable();
    }
}

void CameraBrain::EnsureStage() {
    BrainList& list = Brains();
    if (!list.handlerAdded) {
        // Nothing here clears the flag, so the handler stays in place after the last brain is
        // disabled and is not added again for the next one.
        list.handlerAdded = true;
        Engine::AddStageHandler(FrameStage::CameraBrains, &CameraBrain::UpdateBrains);
    }
}

void CameraBrain::OnEnable() {
    EnsureStage();
    BrainList& list = Brains();
    // The slot doubles as the "registered" flag: a second enable without a disable adds no
    // duplicate entry.
    if (m_Slot < 0) {
        m_Slot = static_cast<int>(list.items.size());
        list.items.push_back(this);
    }
}

void CameraBrain::OnDisable() {
    BrainList& list = Brains();
    if (m_Slot >= 0) {
        list.items.erase(list.items.begin() + m_Slot);
        // Erasing shifts later brains down by one, so their slots must follow. With A, B, C in
        // slots 0, 1, 2, removing B leaves C at index 1 and its slot becomes 1.
        for (size_t i = static_cast<size_t>(m_Slot); i < list.items.size(); ++i) {
            list.items[i]->m_Slot = static_cast<int>(i);
        }
        m_Slot = -1;
    }
}

void CameraBrain::UpdateBrains() {
    // Groups first: cameras follow and face where their groups are this frame.
    CameraTargetGroup::UpdateGroups();
    BrainList& list = Brains();
    float deltaTime = Time::deltaTime();
    // By index: a brain's update may enable or disable others through the cameras it moves.
    for (size_t i = 0; i < list.items.size(); ++i) {
        Ref<CameraBrain> keep(list.items[i]);
        // A standard exception from one brain is logged against that brain, and the loop goes on
        // to the next.
        try {
            keep->ManualUpdate(deltaTime);
        } catch (const std::exception& error) {
            Log::WriteException(error, keep.Get());
        }
    }
}

// Returns a copy of the list, so a caller can enable or disable brains while walking it.
std::vector<CameraBrain*> CameraBrain::AllBrains() {
    return Brains().items;
}

bool CameraBrain::IsLiveInAnyBrain(const VirtualCameraBase* camera) {
    for (CameraBrain* brain : Brains().items) {
        if (brain->IsLive(camera)) {
            return true;
        }
    }
    return false;
}

Camera* CameraBrain::OutputCamera() const {
    GameObject* object = gameObject();
    return object ? object->GetComponent<Camera>() : nullptr;
}

VirtualCameraBase* CameraBrain::ActiveVirtualCamera() const {
    if (const Override* active = CurrentOverride()) {
        // The camera blended towards counts as active whatever the weight; A stands in only when B
        // is absent.
        VirtualCameraBase* b = active->cameraB.TryGet();
        return b ? b : active->cameraA.TryGet();
    }
    return m_Active.TryGet();
}

const CameraBrain::Override* CameraBrain::CurrentOverride() const {
    // The latest opened override that still has a camera.
    for (size_t i = m_Overrides.size(); i-- > 0;) {
        const Override& entry = m_Overrides[i];
        if (entry.cameraA || entry.cameraB) {
            return &entry;
        }
    }
    return nullptr;
}

bool CameraBrain::IsBlending() const {
    if (const Override* active = CurrentOverride()) {
        // At weight 0 or 1 a pair shows one camera alone, so it is no blend, although IsLive still
        // reports both cameras.
        return active->cameraA && active->cameraB && active->weightB > 0.0f &&
               active->weightB < 1.0f;
    }
    return m_Blending;
}

bool CameraBrain::IsLive(const VirtualCameraBase* camera) const {
    if (camera == nullptr) {
        return false;
    }
    // While an override holds, the brain's own active camera does not count as live unless the
    // override names it.
    if (const Override* active = CurrentOverride()) {
        if (camera == active->cameraA.TryGet() || camera == active->cameraB.TryGet()) {
            return true;
        }
    } else if (camera == m_Active.TryGet() || (m_Blending && camera == m_BlendFrom.TryGet())) {
        return true;
    }
    // Climbs through the managing cameras until one is live or there is no parent.
    VirtualCameraBase* parent = camera->ParentCamera();
    return parent != nullptr && IsLive(parent);
}

VirtualCameraBase* CameraBrain::ActiveBlendFrom() const {
    if (const Override* active = CurrentOverride()) {
        return IsBlending() ? active->cameraA.TryGet() : nullptr;
    }
    return m_Blending ? m_BlendFrom.TryGet() : nullptr;
}

float CameraBrain::ActiveBlendWeight() const {
    if (const Override* active = CurrentOverride()) {
        return IsBlending() ? active->weightB : 0.0f;
    }
    // The duration check also guards the division below.
    if (!m_Blending || m_BlendDuration <= 0.0f) {
        return 0.0f;
    }
    return m_Blend.Weight(m_BlendTime / m_BlendDuration);
}

int CameraBrain::SetCameraOverride(int overrideId, VirtualCameraBase* cameraA,
                                   VirtualCameraBase* cameraB, float weightB) {
    auto found =
        std::find_if(m_Overrides.begin(), m_Overrides.end(),
                     [overrideId](const Override& entry) { return entry.id == overrideId; });
    if (found == m_Overrides.end()) {
        Override entry;
        // Ids count up from 1, so -1 matches no entry. A released id is not revived: passing it
        // again opens a new override under a new id, which the caller must keep.
        entry.id = m_NextOverrideId++;
        m_Overrides.push_back(entry);
        found = m_Overrides.end() - 1;
    }
    found->cameraA = cameraA;
    found->cameraB = cameraB;
    // A weight that is not finite shows B in full; others are clamped, so 1.4 becomes 1.
    found->weightB = Mathf::IsFinite(weightB) ? Mathf::Clamp01(weightB) : 1.0f;
    return found->id;
}

void CameraBrain::ReleaseCameraOverride(int overrideId) {
    std::erase_if(m_Overrides,
                  [overrideId](const Override& entry) { return entry.id == overrideId; });
}

// Must run before m_Active is replaced, since it reads the outgoing camera from there.
void CameraBrain::StartBlend(VirtualCameraBase* incoming) {
    VirtualCameraBase* outgoing = m_Active.TryGet();
    float duration = defaultBlend.BlendTime();
    // With no view shown yet, no incoming camera or no blend time, the change is a cut.
    if (!m_HasOutput || incoming == nullptr || duration <= 0.0f) {
        m_Blending = false;
        m_BlendFrom = nullptr;
        return;
    }
    // A blend cut short goes on from the view as it is; otherwise from the live outgoing camera.
    m_BlendFromFrozen = m_Blending || outgoing == nullptr;
    if (m_BlendFromFrozen) {
        // m_Output is the view last computed, so the new blend starts without a jump even if the
        // old camera is gone.
        m_BlendFromState = m_Output;
        m_BlendFrom = nullptr;
    } else {
        m_BlendFrom = outgoing;
    }
    // The definition is copied, so rewriting defaultBlend midway affects the next blend and not
    // this one.
    m_Blend = defaultBlend;
    m_BlendDuration = duration;
    m_BlendTime = 0.0f;
    m_Blending = true;
}

bool CameraBrain::ComputeOutput(float deltaTime) {
    if (const Override* active = CurrentOverride()) {
        VirtualCameraBase* a = active->cameraA.TryGet();
        VirtualCameraBase* b = active->cameraB.TryGet();
        float weight = active->weightB;
        if (a) {
            a->UpdateCameraState(deltaTime);
        }
        if (b) {
            b->UpdateCameraState(deltaTime);
        }
        if (a && b) {
            m_Output = CameraState::Lerp(a->State(), b->State(), weight);
        } else {
            // CurrentOverride returns only entries with a camera, so when A is null B is the one
            // to show.
            m_Output = (a ? a : b)->State();
        }
        // When the timeline lets go, the brain blends from the camera that it showed last.
        m_Active = b ? b : a;
        // An override drops the brain's own blend; it is not resumed after release.
        m_Blending = false;
        return true;
    }

    VirtualCameraBase* wanted = VirtualCameraBase::TopLive();
    // A destroyed active camera reads as null here, so its replacement also goes through
    // StartBlend and blends from the frozen view.
    if (wanted != m_Active.TryGet()) {
        StartBlend(wanted);
        m_Active = wanted;
    }
    VirtualCameraBase* shown = m_Active.TryGet();
    // With nothing live the engine camera stays where it was, and m_Output is kept as the start
    // for a later blend.
    if (shown == nullptr) {
        m_Blending = false;
        return false;
    }
    shown->UpdateCameraState(deltaTime);
    if (!m_Blending) {
        m_Output = shown->State();
        return true;
    }
    // Time never runs backwards in a blend. The first update already counts: with a 2 second blend
    // and a 0.5 second step, the curve is first sampled at 0.25.
    m_BlendTime += Mathf::Max(deltaTime, 0.0f);
    const CameraState* from = &m_BlendFromState;
    if (!m_BlendFromFrozen) {
        // The outgoing camera keeps updating, so it goes on moving while it fades out.
        if (VirtualCameraBase* outgoing = m_BlendFrom.TryGet()) {
            outgoing->UpdateCameraState(deltaTime);
            from = &outgoing->State();
        }
        // An outgoing camera destroyed mid-blend leaves the view it last gave.
        m_BlendFromState = *from;
    }
    // Finishing here shows the incoming state exactly and keeps the ratio below under 1.
    if (m_BlendTime >= m_BlendDuration) {
        m_Blending = false;
        m_BlendFrom = nullptr;
        m_Output = shown->State();
        return true;
    }
    m_Output =
        CameraState::Lerp(*from, shown->State(), m_Blend.Weight(m_BlendTime / m_BlendDuration));
    return true;
}

void CameraBrain::ManualUpdate(float deltaTime) {
    // An infinite step would otherwise finish any running blend at once.
    if (!Mathf::IsFinite(deltaTime)) {
        deltaTime = 0.0f;
    }
    if (!ComputeOutput(deltaTime)) {
        return;
    }
    // From now on a change of camera has a view to blend from.
    m_HasOutput = true;
    WriteCamera();
}

void CameraBrain::WriteCamera() {
    Transform* own = transform();
    if (own == nullptr) {
        return; // A destroyed brain updated by hand has no camera left to move.
    }
    own->SetPositionAndRotation(m_Output.position, m_Output.rotation);
    if (Camera* camera = OutputCamera()) {
        camera->SetFieldOfView(m_Output.lens.fieldOfView);
        camera->SetOrthographicSize(m_Output.lens.orthographicSize);
        camera->SetNearClipPlane(m_Output.lens.nearClipPlane);
        camera->SetFarClipPlane(m_Output.lens.farClipPlane);
    }
}

} // namespace Vantor
