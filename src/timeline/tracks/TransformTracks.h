#pragma once

#include <string>
#include <vector>

#include "engine/camera/CameraPath.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/playable/ExposedReference.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

class BindableObject;
class GameObject;
class PathBase;
class PlayableDirector;
class Transform;

/// Moves the bound transform by offset curves of the clip's normalised time.
class PositionPlayableBehaviour final : public PlayableBehaviour {
public:
    struct Position {
        static void Describe(TypeBuilder<Position>& type);
        float time = 0.0f;
        Vector3 value;
        bool operator==(const Position&) const = default;
    };

    static void Describe(TypeBuilder<PositionPlayableBehaviour>& type);

    AnimationCurve m_XCurve;
    AnimationCurve m_YCurve;
    AnimationCurve m_ZCurve;
    /// Puts the start position back when the clip pauses.
    bool autoRestore = true;

    void OnBehaviourPlay(const Playable& playable, const FrameData& info) override;
    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
    void OnBehaviourPause(const Playable& playable, const FrameData& info) override;

private:
    bool m_FirstFrame = true;
    Vector3 m_StartPosition;
    Handle<Transform> m_Target;
};

class PositionPlayableAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<PositionPlayableAsset>& type);
    std::vector<PositionPlayableBehaviour::Position> positions;
    bool autoRestore = true;
    /// The null playable for an empty list.
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Turns the bound transform by Euler curves, or orbits it around a point ahead of it.
class RotationPlayableBehaviour final : public PlayableBehaviour {
public:
    /// The values are those of stored content.
    enum class RotateType : int32_t { Normal = 0, Orbital = 1 };
    struct Rotation {
        static void Describe(TypeBuilder<Rotation>& type);
        float time = 0.0f;
        Vector3 value; ///< Euler degrees.
        bool operator==(const Rotation&) const = default;
    };

    static void Describe(TypeBuilder<RotationPlayableBehaviour>& type);

    RotateType type = RotateType::Normal;
    AnimationCurve m_XCurve;
    AnimationCurve m_YCurve;
    AnimationCurve m_ZCurve;
    Handle<Transform> orbitalPoint;
    bool autoRestore = true;

    void OnBehaviourPlay(const Playable& playable, const FrameData& info) override;
    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
    void OnBehaviourPause(const Playable& playable, const FrameData& info) override;
    void OnPlayableDestroy(const Playable& playable) override;

private:
    void DestroyPivot();

    bool m_FirstFrame = true;
    Vector3 m_StartPosition;
    Handle<Transform> m_Target;
    Vector3 m_OrbitalOffset{0.0f, 0.0f, 1.0f};
    Handle<Transform> m_OrbitalTransform;
    Vector3 m_OrbitalPoint;
    Vector3 m_OrbitalPosition;
    Quaternion m_OrbitalRotation = Quaternion::identity;
    Quaternion m_StartRotation = Quaternion::identity;
};

void Describe(TypeBuilder<RotationPlayableBehaviour::RotateType>& type);

class RotationPlayableAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<RotationPlayableAsset>& type);
    RotationPlayableBehaviour::RotateType type = RotationPlayableBehaviour::RotateType::Normal;
    ExposedReference orbitalPointRef;
    std::vector<RotationPlayableBehaviour::Rotation> rotations;
    bool autoRestore = true;
    /// The null playable for an empty list, or an orbit without its point.
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Slides an interface rectangle by half its size times the curves' values.
class RectTransformMovePlayableBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<RectTransformMovePlayableBehaviour>& type);
    Vector2 pivot{0.5f, 0.5f};
    AnimationCurve posXCurve = AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    AnimationCurve posYCurve = AnimationCurve::Constant(0.0f, 1.0f, 0.0f);

    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
};

class RectTransformMovePlayableAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<RectTransformMovePlayableAsset>& type);
    Ref<RectTransformMovePlayableBehaviour> templateBehaviour =
        MakeRef<RectTransformMovePlayableBehaviour>();
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Keeps the bound transform at a pose relative to a source transform.
class SyncTransformPlayableBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<SyncTransformPlayableBehaviour>& type);
    Handle<Transform> source;
    Vector3 posOffset;
    Vector3 angleOffset;
    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
};

class SyncTransformPlayableAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<SyncTransformPlayableAsset>& type);
    ExposedReference sourceRef;
    std::string sourceRuntimeKey;
    Vector3 posOffset;
    Vector3 angleOffset;
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Puts the bound transform at a point once, on the clip's first frame.
class TransferPlayableBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<TransferPlayableBehaviour>& type);
    Handle<Transform> point;
    void OnBehaviourPlay(const Playable& playable, const FrameData& info) override;
    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;

private:
    bool m_FirstFrame = true;
};

class TransferPlayableAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<TransferPlayableAsset>& type);
    ExposedReference pointRef;
    std::string pointRuntimeKey;
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Carries the bound transform along a path through keyed scene objects, taken where they stand
/// when the clip starts.
class WayPointPathPlayableBehaviour final : public PlayableBehaviour {
public:
    struct WayPoint {
        static void Describe(TypeBuilder<WayPoint>& type);
        std::string key; ///< A key of the scene object registry.
        Vector3 offset;  ///< In that object's local space.
        bool operator==(const WayPoint&) const = default;
    };

    static void Describe(TypeBuilder<WayPointPathPlayableBehaviour>& type);

    std::vector<WayPoint> wayPoints;
    bool loopped = false;
    bool smoothPath = true;
    bool controlAngle = true;

    /// The world position of `offset` by the registry's object under `key`; zero without one.
    static Vector3 GetWayPointPosition(const std::string& key, const Vector3& offset);
    void GeneratePath();
    PathBase* path() const noexcept { return m_Path.TryGet(); }

    void OnPlayableCreate(const Playable& playable) override;
    void OnBehaviourPlay(const Playable& playable, const FrameData& info) override;
    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
    void OnPlayableDestroy(const Playable& playable) override;

private:
    Handle<PathBase> m_Path;
};

class WayPointPathPlayableAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<WayPointPathPlayableAsset>& type);
    std::vector<WayPointPathPlayableBehaviour::WayPoint> wayPoints;
    bool loopped = false;
    bool smoothPath = true;
    bool controlAngle = true;
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// Carries the bound transform along a path of the scene by a curve of the clip's time.
class DollyCartPlayableBehaviour final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<DollyCartPlayableBehaviour>& type);
    Handle<PathBase> path;
    std::string pathRuntimeKey;
    bool controlAngle = true;
    AnimationCurve curve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
};

class DollyCartPlayableAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<DollyCartPlayableAsset>& type);
    ExposedReference pathRef;
    std::string pathRuntimeKey;
    bool pathUseGlobal = false;
    bool controlAngle = true;
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// A track of transform motion clips, bound to a transform. Each clip writes the transform
/// itself while it plays, whatever its weight.
class PositionPlayableTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<PositionPlayableTrack>& type);
    static void InitPlayable();
    static void OnBindPositionPlayableTrack(Object* track, PlayableDirector* director,
                                            BindableObject* data, GameObject* source);
    const TypeInfo* BindingType() const override;
};

/// A track of interface rectangle moves, bound to an interface rectangle.
class RectTransformMovePlayableTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<RectTransformMovePlayableTrack>& type);
    static void InitPlayable();
    static void OnBindTrack(Object* track, PlayableDirector* director, BindableObject* data,
                            GameObject* source);
    const TypeInfo* BindingType() const override;
};

} // namespace Vantor
