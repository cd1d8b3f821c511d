/*
 * Drives small scene behaviours (visibility by state number, aiming, pose following, holding an
 * attached scene) and describes them, along with some plain content holders, to the reflection
 * registry. Behaviours that refer to other objects do so through handles and resolve them with
 * TryGet at the point of use, so an empty target skips the step instead of being dereferenced.
 * Results that need a search, such as the main camera or a named child, are written back into a
 * handle on first success and reused from there. The remap helpers at the end hold no state and
 * work on their arguments alone.
 */
#include "stage/cameras/SceneUtility.h"

#include "content/resources/ResourceManager.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/gfx/Camera.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"
#include "shell/core/Logger.h"

namespace Vantor {

void RoleVisibleController::State::Describe(TypeBuilder<State>& type) {
    type.Field("desc", &State::desc, Stored | Script)
        .Field("state", &State::state, Stored | Script)
        .Field("visible", &State::visible, Stored | Script)
        .Constructor<>();
}

void RoleVisibleController::Describe(TypeBuilder<RoleVisibleController>& type) {
    type.Base<Behaviour>()
        .Field("startVisible", &RoleVisibleController::startVisible, Stored | Script)
        .Field("stateAnimations", &RoleVisibleController::stateAnimations, Stored | Script)
        .Method("Play", &RoleVisibleController::Play, Script);
}

// Acts on the object this component sits on. With the default startVisible of false the object
// switches itself off here, so a later Play has to come from outside code that holds a reference
// to this component.
void RoleVisibleController::Awake() {
    gameObject()->SetActive(startVisible);
}

// Scans in list order and stops at the first match. With entries {state 2, visible} and {state 2,
// hidden}, Play(2) shows the object and the second entry is never reached. An empty list, or a
// number that is not listed, leaves the active flag as it was.
void RoleVisibleController::Play(int32_t state) {
    for (const State& entry : stateAnimations) {
        if (entry.state == state) {
            gameObject()->SetActive(entry.visible);
            return;
        }
    }
}

void LookAt::Describe(TypeBuilder<LookAt>& type) {
    type.Base<Behaviour>().Field("target", &LookAt::target, Stored | Script);
}

void LookAt::Update() {
    if (Transform* aim = target.TryGet()) {
        transform()->LookAt(aim->position());
    }
}

void LookAtMainCamera::Describe(TypeBuilder<LookAtMainCamera>& type) {
    type.Base<Behaviour>().Field("target", &LookAtMainCamera::target, Stored | Script);
}

// The main camera is looked up only while target is empty, and the result is kept in target
// itself. A target assigned in content therefore wins, and a later switch to another main camera
// is not picked up while the handle still holds the first one. With no main camera yet, the lookup
// is tried again next frame.
void LookAtMainCamera::Update() {
    if (!target) {
        if (Camera* camera = Camera::main()) {
            target = camera->transform();
        }
    }
    if (Transform* aim = target.TryGet()) {
        transform()->LookAt(aim->position());
    }
}

void TranformContraint::Describe(TypeBuilder<TranformContraint>& type) {
    using Self = TranformContraint;
    // OT carries only the Script flag because Start fills it at run time; the settings below it
    // are also Stored.
    type.Base<Behaviour>()
        .Field("OT", &Self::OT, Script)
        .Field("target", &Self::target, Stored | Script)
        .Field("followPosX", &Self::followPosX, Stored | Script)
        .Field("followPosY", &Self::followPosY, Stored | Script)
        .Field("followPosZ", &Self::followPosZ, Stored | Script)
        .Field("followRotX", &Self::followRotX, Stored | Script)
        .Field("followRotY", &Self::followRotY, Stored | Script)
        .Field("followRotZ", &Self::followRotZ, Stored | Script)
        .Field("followSclX", &Self::followSclX, Stored | Script)
        .Field("followSclY", &Self::followSclY, Stored | Script)
        .Field("followSclZ", &Self::followSclZ, Stored | Script)
        .Field("useOffsetPos", &Self::useOffsetPos, Stored | Script)
        .Field("offsetPos", &Self::offsetPos, Stored | Script)
        .Field("useOffsetRot", &Self::useOffsetRot, Stored | Script)
        .Field("offsetRot", &Self::offsetRot, Stored | Script)
        .Field("useOffsetScl", &Self::useOffsetScl, Stored | Script)
        .Field("offsetScl", &Self::offsetScl, Stored | Script)
        .Method("Follow", &Self::Follow, Script);
}

// OT has to be set before Follow, which returns early without it. The direct call puts the object
// in place at once instead of leaving that to the first Update.
void TranformContraint::Start() {
    OT = transform();
    Follow();
}

void TranformContraint::Update() {
    Follow();
}

// Copies the target's pose on to OT in one pass. If either handle is empty nothing is written, so
// the object keeps its last pose.
void TranformContraint::Follow() {
    Transform* own = OT.TryGet();
    Transform* followed = target.TryGet();
    if (!own || !followed) {
        return;
    }
    Vector3 position = followed->position();
    // The offset is added along the world axes and does not turn with the target: a target at (1,
    // 0, 0) with offset (0, 2, 0) gives (1, 2, 0) whatever way it faces.
    if (useOffsetPos) {
        position += offsetPos;
    }
    own->SetPosition(position);
    // The offset is added to the Euler angles one by one, not composed as a rotation. A target at
    // (0, 90, 0) with offset (0, 45, 0) gives (0, 135, 0).
    if (useOffsetRot) {
        own->SetRotation(Quaternion::Euler(followed->rotation().eulerAngles() + offsetRot));
    } else {
        own->SetRotation(followed->rotation());
    }
    Vector3 scale = followed->localScale();
    // Unlike the other two offsets this one multiplies per axis, hence its default of ones: scale
    // (2, 2, 2) with (1, 0.5, 1) gives (2, 1, 2). Local scale is both read and written, so
    // differences between the parents' scales are not evened out.
    if (useOffsetScl) {
        scale = Vector3::Scale(scale, offsetScl);
    }
    own->SetLocalScale(scale);
}

void AttachScene::Describe(TypeBuilder<AttachScene>& type) {
    using Self = AttachScene;
    // The reflected name "gameObject" stands for the member attached, so scripts and stored
    // content must use the former and C++ code the latter.
    type.Base<Behaviour>()
        .Field("scenePrefab", &Self::scenePrefab, Stored | Script)
        .Field("sceneRootName", &Self::sceneRootName, Stored | Script)
        .Field("goodsRootName", &Self::goodsRootName, Stored | Script)
        .Field("root", &Self::root, Stored | Script)
        .Field("sceneRoot", &Self::sceneRoot, Stored | Script)
        .Field("gameObject", &Self::attached, Stored | Script)
        .Field("cameraTransform", &Self::cameraTransform, Stored | Script)
        .Method("GetSceneObject", &Self::GetSceneObject, Script)
        .Method("GetRootTransform", &Self::GetRootTransform, Script)
        .Method("GetCameraTransfrom", &Self::GetCameraTransfrom, Script)
        .Method("GetSceneRoot", &Self::GetSceneRoot, Script);
}

// A root already assigned is kept. If no object of that name is found, sceneRoot stays empty and a
// later call searches again, which lets a script retry once the root exists.
void AttachScene::GetSceneRoot() {
    if (sceneRoot) {
        return;
    }
    if (GameObject* found = GameObject::Find(sceneRootName)) {
        sceneRoot = found->transform();
    }
}

void AttachScene::OnEnable() {
    if (GameObject* scene = attached.TryGet()) {
        scene->SetActive(true);
    } else if (!scenePrefab.empty()) {
        // Fails with the resource manager's not-supported failure.
        ResourceManager::LoadAssetSync(scenePrefab, &TypeOf<GameObject>());
    }
}

// The attached scene is owned by this component and goes with it, so handles to its parts must not
// be relied on afterwards.
void AttachScene::OnDestroy() {
    if (GameObject* scene = attached.TryGet()) {
        Object::DestroyImmediate(scene);
    }
}

namespace {

// Searches depth first and returns the first match, or null. The starting transform itself is not
// tested. A child is compared before its own descendants, but those come before the next sibling:
// with children A (holding an X) and X, the X under A is returned.
Transform* FindNamed(Transform* at, const std::string& name) {
    for (int i = 0; i < at->childCount(); ++i) {
        Transform* child = at->GetChild(i);
        if (child->gameObject()->name == name) {
            return child;
        }
        if (Transform* deeper = FindNamed(child, name)) {
            return deeper;
        }
    }
    return nullptr;
}

} // namespace

// Searches below the attached scene for goodsRootName and keeps the result in root. A failed
// search is not remembered, so each call without a match walks the whole hierarchy again. Returns
// null when there is no scene or no match.
Transform* AttachScene::GetRootTransform() {
    if (!root) {
        if (GameObject* scene = attached.TryGet()) {
            root = FindNamed(scene->transform(), goodsRootName);
        }
    }
    return root.TryGet();
}

Transform* AttachScene::GetCameraTransfrom() {
    if (!cameraTransform) {
        if (GameObject* scene = attached.TryGet()) {
            // The lookup goes by runtime type and needs a downcast; the static_cast holds because
            // the type asked for is Camera.
            if (auto* camera =
                    static_cast<Camera*>(scene->GetComponentInChildren(TypeOf<Camera>(), false))) {
                cameraTransform = camera->transform();
            }
        }
    }
    return cameraTransform.TryGet();
}

void InteractiveItem::Describe(TypeBuilder<InteractiveItem>& type) {
    using Self = InteractiveItem;
    type.Base<Behaviour>()
        .Field("InteractiveItemId", &Self::InteractiveItemId, Stored | Script)
        .Field("InteractiveBonePath", &Self::InteractiveBonePath, Stored | Script)
        .Field("StartPoint", &Self::StartPoint, Stored | Script)
        .Field("BlindPoint", &Self::BlindPoint, Stored | Script)
        .Field("EndPoint", &Self::EndPoint, Stored | Script)
        .Field("ActionIsBeing", &Self::ActionIsBeing, Stored | Script);
}

void InteractiveItem::Start() {
    int layer = LayerMask::NameToLayer("interactiveItem");
    // A negative number means the layer name is not defined; the object then keeps the layer it
    // has.
    if (layer >= 0) {
        gameObject()->SetLayer(layer);
    }
    Logger::Log("----");
}

void FurnSlot::Describe(TypeBuilder<FurnSlot>& type) {
    using Self = FurnSlot;
    type.Base<Behaviour>()
        .Field("AreaID", &Self::AreaID, Stored | Script)
        .Field("SlotType", &Self::SlotType, Stored | Script)
        .Field("staticPosX", &Self::staticPosX, Stored | Script)
        .Field("staticPosY", &Self::staticPosY, Stored | Script)
        .Field("staticPosZ", &Self::staticPosZ, Stored | Script)
        .Field("PosX", &Self::PosX, Stored | Script)
        .Field("PosY", &Self::PosY, Stored | Script)
        .Field("PosZ", &Self::PosZ, Stored | Script)
        .Method("GetAreaID", &Self::GetAreaID, Script)
        .Method("GetSlotType", &Self::GetSlotType, Script)
        .Method("GetStatic", &Self::GetStatic, Script)
        .Method("GetPos", &Self::GetPos, Script)
        .Method("aaa", &Self::aaa, Script);
}

bool FurnSlot::GetStatic(const std::string& index) const {
    if (index == "X") {
        return staticPosX;
    }
    if (index == "Y") {
        return staticPosY;
    }
    if (index == "Z") {
        return staticPosZ;
    }
    return false;
}

// Keys are matched exactly, so "x" falls through to 0, which a caller cannot tell from a stored
// position of 0.
float FurnSlot::GetPos(const std::string& index) const {
    if (index == "X") {
        return PosX;
    }
    if (index == "Y") {
        return PosY;
    }
    if (index == "Z") {
        return PosZ;
    }
    return 0.0f;
}

void FurnSlot::aaa() {
    staticPosX = staticPosY = staticPosZ = true;
    PosX = PosY = PosZ = 1.0f;
    AreaID = 1;
    SlotType = 1;
    Log::Info("1");
    Log::Info("True");
    Log::Info("1");
}

void TransformInfo::Describe(TypeBuilder<TransformInfo>& type) {
    type.Field("index", &TransformInfo::index, Stored | Script)
        .Field("pos", &TransformInfo::pos, Stored | Script)
        .Field("rot", &TransformInfo::rot, Stored | Script)
        .Constructor<>()
        .Constructor<std::string, Vector3, Vector3>();
}

void TransformInfoData::Describe(TypeBuilder<TransformInfoData>& type) {
    using Self = TransformInfoData;
    type.Base<DataAsset>()
        .Constructor(Script)
        .Field("index", &Self::index, Stored | Script)
        .Field("DataList", &Self::DataList, Stored | Script)
        .Field("childList", &Self::childList, Stored | Script)
        .Field("DerivedList", &Self::DerivedList, Stored | Script);
}

void UIConfig::Describe(TypeBuilder<UIConfig>& type) {
    type.Base<Component>().Field("stageCfgs", &UIConfig::stageCfgs, Stored | Script);
}

// onEvent has only the Script flag, unlike desc: listeners are attached at run time and are not
// marked as stored content.
void FloatEventChannelSo::Describe(TypeBuilder<FloatEventChannelSo>& type) {
    type.Base<DataAsset>()
        .Constructor(Script)
        .Field("desc", &FloatEventChannelSo::desc, Stored | Script)
        .Field("onEvent", &FloatEventChannelSo::onEvent, Script);
}

void FloatExtension::Describe(TypeBuilder<FloatExtension>& type) {
    type.Method("Remap", &FloatExtension::Remap, Script);
}

// Maps linearly and does not clamp: 5 from 0..10 to 100..200 gives 5 * 100 / 10 + 100 = 150, and
// 15 gives 250. A reversed output range works too. InMin and InMax must differ, as their
// difference is the divisor.
float FloatExtension::Remap(float In, float InMin, float InMax, float OutMin, float OutMax) {
    return (In - InMin) * (OutMax - OutMin) / (InMax - InMin) + OutMin;
}

void VectorExtension::Describe(TypeBuilder<VectorExtension>& type) {
    type.Method("Remap", &VectorExtension::Remap, Script);
}

Vector3 VectorExtension::Remap(Vector3 In, Vector3 inMin, Vector3 inMax, Vector3 outMin,
                               Vector3 outMax) {
    // Each axis is mapped on its own with its own ranges: 1 from 0..4 to 10..20 gives 0.25 * 10 +
    // 10 = 12.5. The input range must be non-zero on all three axes, even one the caller does not
    // care about.
    auto one = [](float v, float a, float b, float c, float d) {
        return (v - a) / (b - a) * (d - c) + c;
    };
    return {one(In.x, inMin.x, inMax.x, outMin.x, outMax.x),
            one(In.y, inMin.y, inMax.y, outMin.y, outMax.y),
            one(In.z, inMin.z, inMax.z, outMin.z, outMax.z)};
}

} // namespace Vantor
