#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "anim/custom/IAnimAction.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Vector2.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor::CustomAnim {

/// The property an entry animates. The values are those of stored assets: 20 to 99 mean nothing,
/// and the colour channels and the curved-interface angle start at 100.
enum class AnimType : int32_t {
    None = 0,
    Scale = 1,
    ScaleX = 2,
    ScaleY = 3,
    ScaleZ = 4,
    PositionX = 5,
    PositionY = 6,
    PositionZ = 7,
    AnchoredPosX = 8,
    AnchoredPosY = 9,
    RotateX = 10,
    RotateY = 11,
    RotateZ = 12,
    Alpha = 13,
    SizeDeltaWidth = 14,
    SizeDeltaHeight = 15,
    ObjActive = 16,
    Comp_DissCurve_ZoomValue = 17,
    Comp_DissCurve_DistortPower = 18,
    Image_FillAmount = 19,
    ColorR = 100,
    ColorG = 101,
    ColorB = 102,
    ArcCanvasSettings_AnimAngle = 103,
};
void Describe(TypeBuilder<AnimType>& type);

/// What a clip does when it ends.
enum class AnimEndAction : int32_t { Hold = 0, Hide = 1, Destroy = 2, Loop = 3 };
void Describe(TypeBuilder<AnimEndAction>& type);

/// One asset bound to named targets, or several assets with one target each.
enum class AnimAssetMode : int32_t { SingleAsset = 0, MultiAsset = 1 };
void Describe(TypeBuilder<AnimAssetMode>& type);

/// An entry that yields a value of one type at a time.
template <class T>
class IAnim {
public:
    virtual ~IAnim() = default;
    virtual bool TryGetValue(float time, T& value) const = 0;
};

/// The base of every entry of an animation asset: which property it animates, for how long and
/// after which delay, and the identifier by which binding records refer to it.
class AnimBase : public Object {
public:
    static void Describe(TypeBuilder<AnimBase>& type);

    /// The identifier counter; every new entry advances it.
    static int32_t idCnt;

    /// The name under which single-asset controllers take run-time targets.
    std::string name;
    AnimType type = AnimType::None;
    std::string uid;
    /// Seconds the entry runs when no binding record says otherwise.
    float defaultActTime = 0.0f;
    /// Seconds after the clip's own start delay at which the entry starts.
    float defaultDelayTime = 0.0f;

    /// A fresh identifier: the local date and time, then the counter in four digits or more.
    static std::string GenrateUid();
    /// The identifier as it would be made at `now`.
    static std::string GenrateUid(const DateTime& now);

protected:
    AnimBase() : uid(GenrateUid()) {}
};

/// An entry whose values come from a curve. The curve's keys, 0 to `maxTime`, are stretched over
/// the entry's duration by the actions.
class AnimCurve final : public AnimBase, public IAnim<float> {
public:
    static void Describe(TypeBuilder<AnimCurve>& type);

    /// The time of the curve's last key, as stored with the asset.
    float maxTime = 0.0f;
    std::optional<AnimationCurve> curve;
    /// Actions add the value to the default that they captured from the target.
    bool relativeAnim = false;

    /// The curve at the smaller of `time` and `maxTime`; false without keys.
    bool TryGetValue(float time, float& value) const override;
    void SetMaxTime() { maxTime = GetMaxTime(curve); }
    /// The time of the last key; 0 without a curve or keys.
    static float GetMaxTime(const std::optional<AnimationCurve>& curve);
};

/// An entry of one constant flag.
class AnimBool final : public AnimBase, public IAnim<bool> {
public:
    static void Describe(TypeBuilder<AnimBool>& type);

    bool flag = false;

    bool TryGetValue(float time, bool& value) const override;
};

/// A designer's animation: a list of curve entries.
class AnimAsset final : public DataAsset {
public:
    static void Describe(TypeBuilder<AnimAsset>& type);

    std::vector<Ref<AnimCurve>> curves;

    AnimCurve* GetAnimByUid(std::string_view uid) const;
    std::vector<Ref<AnimBase>> GetAllAnims() const;
    void Clear() { curves.clear(); }
    bool ContainsAlphaAnim() const;
};

/// One entry's binding: its target and the times that replace the entry's own.
struct AnimInfo {
    static void Describe(TypeBuilder<AnimInfo>& type);

    float delayTime = 0.0f;
    float actionTime = 0.0f;
    Handle<GameObject> obj;
    std::string animUid;
    /// Left empty by the controller.
    Ref<IAnimAction> action;

    float totalTime() const noexcept { return delayTime + actionTime; }
    bool operator==(const AnimInfo&) const = default;
};

/// One asset of a multi-asset controller, with the target of all its entries.
struct AssetInfo {
    static void Describe(TypeBuilder<AssetInfo>& type);

    Ref<AnimAsset> asset;
    std::vector<AnimInfo> animInfos;
    /// Added to the start delay of every entry of the asset.
    float delayTime = 0.0f;
    /// Scales the entries' default times in `InitAnimInfos`.
    float timeScale = 1.0f;
    Handle<GameObject> obj;

    /// One record per entry of the asset, with its scaled default times.
    void InitAnimInfos();
    bool operator==(const AssetInfo&) const = default;
};

/// A timed callback of a controller.
struct ActionEvent {
    static void Describe(TypeBuilder<ActionEvent>& type);

    float delayTime = 0.0f;
    Callback<void()> action;
    /// Not called when a skipping move reaches it; still marked done.
    bool ignoreIfQuickEnd = false;
    bool triggered = false;

    bool operator==(const ActionEvent&) const = default;
};

/// One effect that a controller spawns.
struct AnimEffectInfo {
    static void Describe(TypeBuilder<AnimEffectInfo>& type);

    /// The effect template's asset path; nothing is spawned when it is empty.
    std::string effectPath;
    /// The parent below the controller, by a path of names; empty for the controller itself.
    std::string parentNodePath;
    /// An explicit parent, which wins over the path while it lives.
    Handle<Transform> parentTrans;
    Vector2 anchoredPos;
    float delayTime = 0.0f;
    /// The effect removes itself at its group's end and is skipped when the clip jumps over it.
    bool endRemove = false;

    bool operator==(const AnimEffectInfo&) const = default;
};

/// A shared list of effects.
class AnimEffectAsset final : public DataAsset {
public:
    static void Describe(TypeBuilder<AnimEffectAsset>& type);

    std::vector<AnimEffectInfo> effectInfos;
};

/// Names a data definition for the authoring tools.
class AnimDataDefAttribate final : public Object {
public:
    static void Describe(TypeBuilder<AnimDataDefAttribate>& type);
    AnimDataDefAttribate() = default;
    explicit AnimDataDefAttribate(std::string name) : name(std::move(name)) {}
    std::string name;
};

/// How the authoring tools draw a flag.
class AnimFieldBoolDisplayAttribute final : public Object {
public:
    static void Describe(TypeBuilder<AnimFieldBoolDisplayAttribute>& type);
    AnimFieldBoolDisplayAttribute() = default;
    AnimFieldBoolDisplayAttribute(std::string title, std::string ratio1, std::string ratio2)
        : title(std::move(title))
        , ratio1(std::move(ratio1))
        , ratio2(std::move(ratio2)) {}
    std::string title;
    std::string ratio1;
    std::string ratio2;
};

/// Ties a record to the class it configures, for the authoring tools.
class AnimInfoTypeAttribute final : public Object {
public:
    static void Describe(TypeBuilder<AnimInfoTypeAttribute>& type);
    AnimInfoTypeAttribute() = default;
    explicit AnimInfoTypeAttribute(std::string typeName) : typeName(std::move(typeName)) {}
    std::string typeName;
    /// Whether the record is of the class of that short name.
    bool IsValidType(std::string_view className) const;
};

/// What the authoring tools export of one animated property.
struct ExportItem {
    static void Describe(TypeBuilder<ExportItem>& type);

    bool selected = true;
    std::string exportName;
    bool relative = false;
    bool relative_subFirst = false;
    bool trimStartToDelay = true;
    AnimType type = AnimType::None;
    bool canRelative = false;
    Handle<GameObject> gameObject;
    std::string errLog;
    bool nodeExist = false;

    bool operator==(const ExportItem&) const = default;
};

/// Which export options a property type offers.
struct ExportCfg {
    static void Describe(TypeBuilder<ExportCfg>& type);

    ExportCfg() = default;
    ExportCfg(AnimType type, bool canSubFirstFrame = true, bool defaultSubFirstFrame = true)
        : type(type)
        , canSubFirstFrame(canSubFirstFrame)
        , defaultSubFirstFrame(canSubFirstFrame && defaultSubFirstFrame) {}

    AnimType type = AnimType::None;
    bool canSubFirstFrame = false;
    bool defaultSubFirstFrame = false;

    bool operator==(const ExportCfg&) const = default;
};

/// Marks the root of a sub-animation for the authoring tools' export.
class CustomSubAnimMark final : public Behaviour {
public:
    static void Describe(TypeBuilder<CustomSubAnimMark>& type);

    std::string assetExportPath;
    OrderedMap<std::string, std::vector<ExportItem>> list_curves;
    std::string pathToAnimatorNode;
};

} // namespace Vantor::CustomAnim
