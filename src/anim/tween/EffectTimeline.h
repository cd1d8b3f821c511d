#pragma once

#include <cstdint>
#include <string>

#include "engine/playable/PlayableAsset.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

/// A timeline track of effect objects. Bound to an object that holds an effect root; while
/// editing, its clips seek a clone of that object to the clip time, and while playing they only
/// show the object and leave it to the effect clock.
class TweenAniTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<TweenAniTrack>& type);
    const TypeInfo* BindingType() const override;
};

/// The clip of an effect track; it has no settings of its own.
class TweenAniAsset final : public PlayableAsset {
public:
    static void Describe(TypeBuilder<TweenAniAsset>& type);
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// What an effect clip does each frame: see `TweenAniTrack`.
class TweenAniPlayable final : public PlayableBehaviour {
public:
    static void Describe(TypeBuilder<TweenAniPlayable>& type);

    void OnBehaviourPlay(const Playable& playable, const FrameData& info) override;
    void ProcessFrame(const Playable& playable, const FrameData& info, Object* playerData) override;
    void OnBehaviourPause(const Playable& playable, const FrameData& info) override;

    GameObject* clone() const { return destTarget.TryGet(); }

private:
    void RemoveClone();

    bool _isPlay = false;
    Handle<GameObject> destTarget;
    Handle<GameObject> srcTarget;
};

/// An event with parameters, as timeline editing tools keep it.
struct TweenAniEvent {
    static void Describe(TypeBuilder<TweenAniEvent>& type);

    float time() const noexcept { return m_Time; }
    void SetTime(float value) noexcept { m_Time = value; }
    const std::string& eventName() const noexcept { return m_EventName; }
    void SetEventName(std::string value) { m_EventName = std::move(value); }
    const std::string& stringParameter() const noexcept { return m_StringParameter; }
    void SetStringParameter(std::string value) { m_StringParameter = std::move(value); }
    Object* objectReferenceParameter() const noexcept { return m_ObjectReferenceParameter.Get(); }
    void SetObjectReferenceParameter(Object* value) { m_ObjectReferenceParameter = Ref(value); }
    float floatParameter() const noexcept { return m_FloatParameter; }
    void SetFloatParameter(float value) noexcept { m_FloatParameter = value; }
    int32_t intParameter() const noexcept { return m_IntParameter; }
    void SetIntParameter(int32_t value) noexcept { m_IntParameter = value; }

    bool operator==(const TweenAniEvent&) const = default;

    float m_Time = 0.0f;
    std::string m_EventName;
    std::string m_StringParameter;
    Ref<Object> m_ObjectReferenceParameter;
    float m_FloatParameter = 0.0f;
    int32_t m_IntParameter = 0;
};

/// A time snapped to the frames of a frame rate.
struct TweenAniKeyTime {
    static void Describe(TypeBuilder<TweenAniKeyTime>& type);

    /// `Time` to scripts: the frame is the time's, rounded to the nearest.
    static TweenAniKeyTime FromTime(float time, float frameRate);
    /// `Frame` to scripts: a negative frame is 0.
    static TweenAniKeyTime FromFrame(int32_t frame, float frameRate);

    float frameRate() const noexcept { return m_FrameRate; }
    int32_t frame() const noexcept { return m_Frame; }
    float time() const noexcept { return m_Time; }
    float frameFloor() const noexcept;
    float frameCeiling() const noexcept;
    float timeRound() const noexcept;
    bool ContainsTime(float time) const noexcept;
    bool Equals(const TweenAniKeyTime& other) const noexcept;

    bool operator==(const TweenAniKeyTime&) const = default;

    float m_FrameRate = 0.0f;
    int32_t m_Frame = 0;
    float m_Time = 0.0f;
};

} // namespace Vantor
