#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"
#include "stage/StageConfigData.h"

namespace Vantor {

class Transform;

/// Shows or hides its object by state number.
class RoleVisibleController final : public Behaviour {
public:
    static void Describe(TypeBuilder<RoleVisibleController>& type);

    struct State {
        static void Describe(TypeBuilder<State>& type);
        std::string desc; ///< A note for designers.
        int32_t state = 0;
        bool visible = true;
        bool operator==(const State&) const = default;
    };

    bool startVisible = false;
    std::vector<State> stateAnimations;

    /// The first entry of that state decides; without one nothing changes.
    void Play(int32_t state);

protected:
    void Awake() override;
};

/// Turns its object to look at a target each frame.
class LookAt final : public Behaviour {
public:
    static void Describe(TypeBuilder<LookAt>& type);
    Handle<Transform> target;

protected:
    void Update() override;
};

/// Turns its object to look at a target, the main camera unless set, each frame.
class LookAtMainCamera final : public Behaviour {
public:
    static void Describe(TypeBuilder<LookAtMainCamera>& type);
    Handle<Transform> target;

protected:
    void Update() override;
};

/// Follows a target's position, rotation and scale each frame, with optional offsets. The
/// per-axis switches are kept for content; every axis follows.
class TranformContraint final : public Behaviour {
public:
    static void Describe(TypeBuilder<TranformContraint>& type);

    Handle<Transform> OT;
    Handle<Transform> target;
    bool followPosX = false;
    bool followPosY = false;
    bool followPosZ = false;
    bool followRotX = false;
    bool followRotY = false;
    bool followRotZ = false;
    bool followSclX = false;
    bool followSclY = false;
    bool followSclZ = false;
    bool useOffsetPos = false;
    Vector3 offsetPos;
    bool useOffsetRot = false;
    Vector3 offsetRot;
    bool useOffsetScl = false;
    Vector3 offsetScl{1.0f, 1.0f, 1.0f};

    void Follow();

protected:
    void Start() override;
    void Update() override;
};

/// Holds a scene attached to an interface: its root, its goods root and its camera.
class AttachScene final : public Behaviour {
public:
    static void Describe(TypeBuilder<AttachScene>& type);

    std::string scenePrefab;
    std::string sceneRootName = "UISceneRoot";
    std::string goodsRootName = "SceneChildRoot";
    Handle<Transform> root;
    Handle<Transform> sceneRoot;
    Handle<GameObject> attached; ///< The attached scene object.
    Handle<Transform> cameraTransform;

    GameObject* GetSceneObject() const { return attached.TryGet(); }
    Transform* GetRootTransform();
    Transform* GetCameraTransfrom();
    void GetSceneRoot();

protected:
    void Awake() override { GetSceneRoot(); }
    void OnEnable() override;
    void OnDestroy() override;
};

/// Marks an object that the player can interact with.
class InteractiveItem final : public Behaviour {
public:
    static void Describe(TypeBuilder<InteractiveItem>& type);

    int32_t InteractiveItemId = 0;
    std::string InteractiveBonePath;
    Handle<Transform> StartPoint;
    Handle<Transform> BlindPoint;
    Handle<Transform> EndPoint;
    bool ActionIsBeing = false;

protected:
    void Start() override;
};

/// A furniture slot: its area, its type and per-axis fixed positions.
class FurnSlot final : public Behaviour {
public:
    static void Describe(TypeBuilder<FurnSlot>& type);

    int32_t AreaID = 0;
    int32_t SlotType = 0;
    bool staticPosX = false;
    bool staticPosY = false;
    bool staticPosZ = false;
    float PosX = 0.0f;
    float PosY = 0.0f;
    float PosZ = 0.0f;

    int32_t GetAreaID() const { return AreaID; }
    int32_t GetSlotType() const { return SlotType; }
    /// By "X", "Y" or "Z", exactly; false for anything else.
    bool GetStatic(const std::string& index) const;
    float GetPos(const std::string& index) const;
    /// Fills every field with a test value and logs three of them.
    void aaa();
};

/// A named pose.
struct TransformInfo {
    static void Describe(TypeBuilder<TransformInfo>& type);

    TransformInfo() = default;
    TransformInfo(std::string index, Vector3 pos, Vector3 rot)
        : index(std::move(index))
        , pos(pos)
        , rot(rot) {}

    std::string index;
    Vector3 pos;
    Vector3 rot;
    bool operator==(const TransformInfo&) const = default;
};

/// Poses kept as content.
class TransformInfoData final : public DataAsset {
public:
    static void Describe(TypeBuilder<TransformInfoData>& type);

    TransformInfo index;
    std::vector<TransformInfo> DataList;
    std::vector<TransformInfo> childList;
    std::vector<TransformInfo> DerivedList;
};

/// The stage configurations that an interface template carries; it only holds them.
class UIConfig final : public Component {
public:
    static void Describe(TypeBuilder<UIConfig>& type);

    std::vector<Ref<StageConfigData>> stageCfgs;
};

/// A float event channel kept as content.
class FloatEventChannelSo final : public DataAsset {
public:
    static void Describe(TypeBuilder<FloatEventChannelSo>& type);

    std::string desc;
    Callback<void(float)> onEvent;
};

class FloatExtension {
public:
    static void Describe(TypeBuilder<FloatExtension>& type);
    static float Remap(float In, float InMin, float InMax, float OutMin, float OutMax);
};

class VectorExtension {
public:
    static void Describe(TypeBuilder<VectorExtension>& type);
    static Vector3 Remap(Vector3 In, Vector3 remapInMin, Vector3 remapInMax, Vector3 remapOutMin,
                         Vector3 remapOutMax);
};

} // namespace Vantor
