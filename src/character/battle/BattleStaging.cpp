/*
 * Stages the sides of a battle: `BattleSplitSys` picks a slot by index and its `SetBattlePos` does
 * the work. `Init` must come first, as it records the rest position and the background materials
 * that later calls use. Placing a role sets the slot's head node and starts a look correction,
 * which `LateUpdate` repeats for a few frames, while a shake is started once and then advanced by
 * `Update`. `Reset` derives scale, background fit and facing from the camera, and leaves the
 * camera and scale that `_SimulateLookAt` needs.
 */
#include "character/battle/BattleStaging.h"

#include <cmath>

#include "character/SkeletonBind.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Screen.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

float FitBackground(const Camera& camera, const Transform& background, float bgWidth,
                    float bgHeight, float baseScale) {
    float distance = Vector3::Distance(camera.transform()->position(), background.position());
    // The view's height at that distance, from a vertical field of view in degrees. At distance 50
    // and 90 degrees it is 100, and with aspect 0.5 the width is 50. A 57 by 100 background then
    // gives ratios of about 0.88 and 1; the larger, 1, covers the view both ways, and a base scale
    // of 40 makes the result 40.
    float height = 2.0f * distance * std::tan(camera.fieldOfView() * Mathf::PI / 180.0f * 0.5f);
    float fit = std::max(height * camera.aspect() / bgWidth, height / bgHeight);
    return fit * baseScale;
}

void SetBattlePos::Describe(TypeBuilder<SetBattlePos>& type) {
    using S = SetBattlePos;
    const uint32_t f = Stored | Script;
    // Fields with `f` are settings kept with the object. Those with `Script` alone are working
    // values that `Init`, `Reset`, the shake and the look correction fill at run time.
    type.Base<Behaviour>()
        .Field("playerRotateY", &S::playerRotateY, f)
        .Field("playerScale", &S::playerScale, f)
        .Field("baseUIPos", &S::baseUIPos, f)
        .Field("curUIPos", &S::curUIPos, Script)
        .Field("id", &S::id, f)
        .Field("cameraTarget", &S::cameraTarget, f)
        .Field("offsetRootNode", &S::offsetRootNode, f)
        .Field("roleRootNode", &S::roleRootNode, f)
        .Field("bgRootNode", &S::bgRootNode, f)
        .Field("headNode", &S::headNode, f)
        .Field("shakeTime", &S::shakeTime, f)
        .Field("shakeStrength", &S::shakeStrength, f)
        .Field("shakeCurve", &S::shakeCurve, f)
        .Field("baseplayerScale", &S::baseplayerScale, f)
        .Field("baseDis", &S::baseDis, f)
        .Field("bgWidth", &S::bgWidth, f)
        .Field("bgHeight", &S::bgHeight, f)
        .Field("baseBGScale", &S::baseBGScale, f)
        .Field("cam", &S::cam, Script)
        .Field("bShakeOn", &S::bShakeOn, Script)
        .Field("shakeTimeContinue", &S::shakeTimeContinue, Script)
        .Field("lastPosition", &S::lastPosition, Script)
        .Field("listBGMats", &S::listBGMats, Script)
        .Field("size", &S::size, f)
        .Field("offset", &S::offset, f)
        .Field("baseStrengh", &S::baseStrengh, f)
        .Field("localPosition", &S::localPosition, Script)
        .Field("curPlayerScale", &S::curPlayerScale, Script)
        .Field("lastUIOffset", &S::lastUIOffset, Script)
        .Field("lookAtFrame", &S::lookAtFrame, Script)
        .Field("gogoodchair", &S::gogoodchair, f)
        .Field("gogooddesk", &S::gogooddesk, f)
        .Method("Init", &S::Init, Script)
        .Method("StartShake", &S::StartShake, Script)
        .Method("DoShake", &S::DoShake, Script)
        .Method("Reset", &S::Reset, Script)
        .Method("SimulateLookAt", &S::SimulateLookAt, Script)
        .Method("_SimulateLookAt", &S::_SimulateLookAt, Script)
        .Method("GetUIPos", &S::GetUIPos, Script)
        .Method("SetBGTex", &S::SetBGTex, Script)
        .Method("SetGoodActive", &S::SetGoodActive, Script);
}

void SetBattlePos::Init(float time, float strength, const AnimationCurve& curve) {
    shakeTime = time;
    shakeStrength = strength;
    shakeCurve = curve;
    if (Transform* background = bgRootNode.TryGet()) {
        // Cleared first so that a second `Init` doesn't list the materials twice. `DoShake` and
        // `SetBGTex` reach the background through this list alone.
        listBGMats.clear();
        std::vector<Component*> renderers;
        background->gameObject()->GetComponentsInChildren(TypeOf<Renderer>(), false, renderers);
        for (Component* component : renderers) {
            for (const Ref<Material>& material : static_cast<Renderer*>(component)->materials()) {
                if (material) {
                    material->SetMainTextureScale(size);
                    material->SetMainTextureOffset(offset);
                    listBGMats.push_back(material);
                }
            }
        }
    }
    // The base for every look correction. Calling `Init` again after a correction would take the
    // shifted place as the new base.
    localPosition = transform()->localPosition();
}

void SetBattlePos::StartShake() {
    Transform* shaken = offsetRootNode.TryGet();
    // A shake that starts during another keeps the rest position of the first: taking the
    // shaken position would leave the node higher after every quick repeat.
    if (!bShakeOn && shaken != nullptr) {
        lastPosition = shaken->localPosition();
    }
    // A repeat restarts the clock, so the shake runs its full time from the latest call.
    bShakeOn = true;
    shakeTimeContinue = 0.0f;
}

void SetBattlePos::DoShake() {
    Transform* shaken = offsetRootNode.TryGet();
    if (shaken == nullptr) {
        return;
    }
    // The progress from 0 to 1, reshaped by the curve if it has keys. Without keys the node climbs
    // evenly until `Update` puts it back. Halfway through, t is 0.5: a strength of 0.1 lifts the
    // node by 0.05, and with `baseStrengh` 0.5 the texture's vertical offset becomes 0.05 + 0.025
    // = 0.075.
    float t = Mathf::Clamp(shakeTimeContinue / shakeTime, 0.0f, 1.0f);
    if (shakeCurve.length() > 0) {
        t = shakeCurve.Evaluate(t);
    }
    shaken->SetLocalPosition(lastPosition + Vector3(0.0f, t * shakeStrength, 0.0f));
    if (bgRootNode) {
        for (const Ref<Material>& material : listBGMats) {
            material->SetMainTextureOffset({0.05f, 0.05f + t * shakeStrength * baseStrengh});
        }
    }
}

void SetBattlePos::Update() {
    if (!bShakeOn) {
        return;
    }
    // Applied before the time is added, so the first frame shows the start of the curve.
    DoShake();
    shakeTimeContinue += Time::deltaTime();
    if (shakeTimeContinue > shakeTime) {
        bShakeOn = false;
        if (Transform* shaken = offsetRootNode.TryGet()) {
            // Puts the node back exactly, since the curve need not end at 0.
            shaken->SetLocalPosition(lastPosition);
        }
    }
}

void SetBattlePos::LateUpdate() {
    // Each pass measures the head where the previous pass left it, so the error is worked off in
    // steps. `Reset` goes first because scale and facing also move the head on the screen.
    if (lookAtFrame > 0) {
        Reset();
        _SimulateLookAt();
        --lookAtFrame;
    }
}

void SetBattlePos::Reset() {
    Transform* eye = cameraTarget.TryGet();
    if (eye == nullptr) {
        return;
    }
    if (!cam) {
        cam = eye->gameObject()->GetComponent<Camera>();
    }
    Transform* self = transform();
    Transform* head = headNode.TryGet();
    float distance = Vector3::Distance(eye->position(), head ? head->position() : self->position());
    // Scale grows in proportion to distance, which keeps the character's apparent size about
    // constant. With the default settings, a distance of 13.1 gives 13.1 / 26.2 * 12.5 = 6.25.
    float s = distance / baseDis * baseplayerScale * playerScale;
    self->SetLocalScale({s, s, s});
    curPlayerScale = s;
    Camera* camera = cam.TryGet();
    if (Transform* background = bgRootNode.TryGet(); background && camera) {
        float fit = FitBackground(*camera, *background, bgWidth, bgHeight, baseBGScale);
        background->SetLocalScale({fit, fit, fit});
    }
    // Runs after the new scale is set, so the head is measured at that scale. Dividing by `s`
    // turns the world distance into units under this object's scale: 20 at scale 12.5 lowers the
    // node by 1.6.
    if (Transform* shaken = offsetRootNode.TryGet(); shaken && head) {
        shaken->SetLocalPosition(
            {0.0f, -Vector3::Distance(shaken->position(), head->position()) / s, 0.0f});
    }
    self->LookAt(eye->position());
    // Must follow `LookAt`, which sets the rotation anew and would discard this turn. For the same
    // reason repeated calls don't add up the angle.
    self->Rotate({0.0f, playerRotateY, 0.0f}, true);
}

// Gives fractions of the screen, not pixels: x 540 on a 1080 wide screen is 0.5. A null camera
// throws, so `_SimulateLookAt` tests for one beforehand.
Vector2 SetBattlePos::GetUIPos(Camera* camera, Vector3 worldPosition) {
    if (camera == nullptr) {
        throw ArgumentNullError("SetBattlePos.GetUIPos needs a camera");
    }
    Vector3 point = camera->WorldToScreenPoint(worldPosition);
    return {point.x / static_cast<float>(Screen::width()),
            point.y / static_cast<float>(Screen::height())};
}

void SetBattlePos::_SimulateLookAt() {
    Camera* camera = cam.TryGet();
    Transform* head = headNode.TryGet();
    if (camera == nullptr || head == nullptr) {
        return;
    }
    Vector2 p = GetUIPos(camera, head->position());
    curUIPos = p;
    // Sums the errors of all passes since `SimulateLookAt`. Once the head reaches `baseUIPos` the
    // sum stops changing and the shift holds; the latest error alone would drop to 0 and let the
    // head slip back.
    lastUIOffset = p - baseUIPos + lastUIOffset;
    float a = Mathf::Clamp(lastUIOffset.x / 0.3f, -1.0f, 1.0f);
    float b = Mathf::Clamp(lastUIOffset.y / 0.3f, -1.0f, 1.0f);
    // Shifts from the recorded base, against the error, by at most a tenth of the scale on each
    // axis. A summed x error of 0.03 gives a = 0.1, and at scale 12.5 the object moves by -0.125.
    transform()->SetLocalPosition({localPosition.x - a * curPlayerScale * 0.1f,
                                   localPosition.y - b * curPlayerScale * 0.1f, localPosition.z});
}

void SetBattlePos::SimulateLookAt() {
    // Starts a new correction, so errors summed for an earlier head or camera don't carry over.
    lastUIOffset = Vector2(0.0f, 0.0f);
    Reset();
    lookAtFrame = 3;
    _SimulateLookAt();
}

void SetBattlePos::SetBGTex(Texture* texture) {
    if (texture == nullptr) {
        return;
    }
    for (const Ref<Material>& material : listBGMats) {
        // Materials with "fengexian" in their name, in either case, keep their own texture.
        if (material && ToLower(material->name).find("fengexian") == std::string::npos) {
            material->SetMainTexture(texture);
        }
    }
}

void SetBattlePos::SetGoodActive(int goodkey) {
    // Comes before the range check: a side whose chair 1 is not set ignores the call, even with a
    // key out of range.
    if (gogoodchair.size() < 2 || !gogoodchair[1]) {
        return;
    }
    // Keys count from 0 and must fit both lists. Checking before the loops means a bad key throws
    // with the props unchanged.
    if (goodkey < 0 || static_cast<size_t>(goodkey) >= gogoodchair.size() ||
        static_cast<size_t>(goodkey) >= gogooddesk.size()) {
        throw IndexError(Format("SetBattlePos.SetGoodActive: no chair and desk {}", goodkey));
    }
    for (auto* props : {&gogoodchair, &gogooddesk}) {
        for (const Handle<GameObject>& prop : *props) {
            if (GameObject* own = prop.TryGet()) {
                own->SetActive(false);
            }
        }
        // An empty entry is accepted and leaves that whole list hidden.
        if (GameObject* chosen = (*props)[static_cast<size_t>(goodkey)].TryGet()) {
            chosen->SetActive(true);
        }
    }
}

// The battle scene's sides.

void BattleSplitSys::Describe(TypeBuilder<BattleSplitSys>& type) {
    using B = BattleSplitSys;
    type.Base<Behaviour>()
        .Field("battlePos", &B::battlePos, Stored | Script)
        .Field("headNodeName", &B::headNodeName, Stored | Script)
        .Field("shakeTime", &B::shakeTime, Stored | Script)
        .Field("shakeStrength", &B::shakeStrength, Stored | Script)
        .Field("shakeCurve", &B::shakeCurve, Stored | Script)
        .Method("AddPlayerToSlot", &B::AddPlayerToSlot, Script)
        .Method("SimulateLookAt", &B::SimulateLookAt, Script)
        .Method("ClearPlayer", &B::ClearPlayer, Script)
        .Method("PlayShake", &B::PlayShake, Script)
        .Method("SetBGTex", &B::SetBGTex, Script)
        .Method("SetGoodObjActive", &B::SetGoodObjActive, Script);
}

void BattleSplitSys::Awake() {
    for (const Handle<SetBattlePos>& slot : battlePos) {
        if (SetBattlePos* own = slot.TryGet()) {
            // The shared shake settings replace whatever the slot had stored for itself.
            own->Init(shakeTime, shakeStrength, shakeCurve);
        }
    }
}

// With `required`, the result is never null, so callers may use it directly. Without it, a bad
// index and an empty slot both give null. `operation` only names the caller in the error text.
SetBattlePos* BattleSplitSys::Slot(int index, const char* operation, bool required) const {
    if (index < 0 || static_cast<size_t>(index) >= battlePos.size()) {
        if (!required) {
            return nullptr;
        }
        throw IndexError(Format("BattleSplitSys.{}: there is no slot {} ({} slots)", operation,
                                index, battlePos.size()));
    }
    SetBattlePos* slot = battlePos[static_cast<size_t>(index)].TryGet();
    if (slot == nullptr && required) {
        throw NullReferenceError(Format("BattleSplitSys.{}: slot {} is empty", operation, index));
    }
    return slot;
}

// The role is moved only if its helper already lists the head bind, as `Fill` is not called here.
// A null role, or one without the bind, leaves the slot's former head node in place for the
// correction. Earlier occupants are not removed; that is left to `ClearPlayer`.
void BattleSplitSys::AddPlayerToSlot(int index, Transform* role) {
    SetBattlePos* slot = Slot(index, "AddPlayerToSlot", false);
    if (slot == nullptr) {
        return;
    }
    auto* helper =
        Vantor::IsAlive(role)
            ? static_cast<SkeletonBindHelper*>(
                  role->gameObject()->GetComponentInChildren(TypeOf<SkeletonBindHelper>()))
            : nullptr;
    Transform* head = helper ? helper->FindBind(headNodeName) : nullptr;
    Transform* roleRoot = slot->roleRootNode.TryGet();
    if (head != nullptr && roleRoot != nullptr) {
        role->SetParent(roleRoot, false);
        // Cleared so that the role sits exactly on the slot's root and takes its size from the
        // slot alone.
        role->SetLocalPosition(Vector3::zero);
        role->SetLocalRotation(Quaternion::identity);
        role->SetLocalScale(Vector3::one);
        slot->headNode = head;
    }
    slot->SimulateLookAt();
}

// A bad index, an empty slot or a slot without a role root is ignored here, unlike in the calls
// below.
void BattleSplitSys::ClearPlayer(int index) {
    SetBattlePos* slot = Slot(index, "ClearPlayer", false);
    Transform* roleRoot = slot ? slot->roleRootNode.TryGet() : nullptr;
    if (roleRoot == nullptr) {
        return;
    }
    for (int i = 0; i < roleRoot->childCount(); ++i) {
        Object::Destroy(roleRoot->GetChild(i)->gameObject());
    }
}

// This call and the three after it require the slot, so a bad index or an empty slot throws before
// anything changes.
void BattleSplitSys::SimulateLookAt(int index) {
    Slot(index, "SimulateLookAt", true)->SimulateLookAt();
}

// Only arms the shake; the slot's own `Update` moves the node.
void BattleSplitSys::PlayShake(int index) {
    Slot(index, "PlayShake", true)->StartShake();
}

void BattleSplitSys::SetBGTex(int index, Texture* texture) {
    Slot(index, "SetBGTex", true)->SetBGTex(texture);
}

void BattleSplitSys::SetGoodObjActive(int index, int goodkey) {
    Slot(index, "SetGoodObjActive", true)->SetGoodActive(goodkey);
}

void SkillEditorBase::Describe(TypeBuilder<SkillEditorBase>& type) {
    type.Base<Object>().Constructor<>().Field("preViewDelegate", &SkillEditorBase::preViewDelegate,
                                              Script);
}

} // namespace Vantor
