/*
 * Shows a bound effect object for the span of a timeline clip, and provides keys that tie a time
 * to a frame. `ProcessFrame` does the main work: while playing it only activates the object, while
 * editing it seeks a clone of it to the clip's time. `OnBehaviourPlay` raises a flag that the next
 * editing frame uses up to swap source for clone. `OnBehaviourPause` hides the source and destroys
 * the clone, so the next entry into a clip starts from a new copy.
 */
#include "anim/tween/EffectTimeline.h"

#include "anim/tween/TweenGroup.h"
#include "engine/core/Mathf.h"
#include "engine/os/Application.h"
#include "engine/playable/Playable.h"
#include "engine/playable/PlayableGraph.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace Vantor {

const TypeInfo* TweenAniTrack::BindingType() const {
    return &TypeOf<GameObject>();
}

Playable TweenAniAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    return ScriptPlayable<TweenAniPlayable>::Create(graph);
}

void TweenAniPlayable::OnBehaviourPlay(const Playable&, const FrameData&) {
    _isPlay = true;
}

// Clears the handle even when the clone is already gone, so the next editing frame finds none and
// makes a new one.
void TweenAniPlayable::RemoveClone() {
    if (GameObject* copy = destTarget.TryGet(); Vantor::IsAlive(copy)) {
        Object::DestroyImmediate(copy);
    }
    destTarget = Handle<GameObject>();
}

void TweenAniPlayable::ProcessFrame(const Playable& playable, const FrameData&,
                                    Object* playerData) {
    auto* source = dynamic_cast<GameObject*>(playerData);
    // A null binding, or one that is not a `GameObject`, also ends here because the cast gives
    // null.
    if (!Vantor::IsAlive(source)) {
        return;
    }
    srcTarget = source;
    if (Application::isPlaying()) {
        // A clone left from editing would otherwise stand beside the live object.
        RemoveClone();
        source->SetActive(true);
        return;
    }
    GameObject* copy = destTarget.TryGet();
    if (!Vantor::IsAlive(copy)) {
        Ref<GameObject> made = Instantiate<GameObject>(source);
        made->transform()->SetParent(source->transform()->parent(), false);
        destTarget = made.Get();
        copy = made.Get();
    }
    // Runs once per clip entry. The clone is activated explicitly because an earlier pause may
    // have left the source it was made from inactive.
    if (_isPlay) {
        source->SetActive(false);
        copy->SetActive(true);
        _isPlay = false;
    }
    std::vector<Component*> components;
    copy->GetComponents(TypeOf<Component>(), components);
    for (Component* component : components) {
        if (auto* controller = dynamic_cast<ITweenController*>(component)) {
            controller->StepPlay(static_cast<float>(playable.GetTime()));
            // Only the first controller found on the clone is stepped.
            break;
        }
    }
}

void TweenAniPlayable::OnBehaviourPause(const Playable&, const FrameData&) {
    // Leaving the clip leaves the bound object hidden: the preview shows only the clip's span.
    if (GameObject* source = srcTarget.TryGet(); Vantor::IsAlive(source)) {
        source->SetActive(false);
    }
    RemoveClone();
}

// Keeps the exact time next to the rounded frame: 0.49 at rate 30 gives frame 15, `time` stays
// 0.49 and `timeRound` returns 0.5. A negative time is not clamped.
TweenAniKeyTime TweenAniKeyTime::FromTime(float time, float frameRate) {
    TweenAniKeyTime key;
    key.m_Time = time;
    key.m_FrameRate = frameRate;
    key.m_Frame = Mathf::RoundToInt(time * frameRate);
    return key;
}

// The time is computed from the clamped frame, so frame -3 gives time 0, and frame 15 at rate 30
// gives 0.5. The rate must not be 0.
TweenAniKeyTime TweenAniKeyTime::FromFrame(int32_t frame, float frameRate) {
    TweenAniKeyTime key;
    key.m_Frame = frame < 0 ? 0 : frame;
    key.m_FrameRate = frameRate;
    key.m_Time = static_cast<float>(key.m_Frame) / frameRate;
    return key;
}

float TweenAniKeyTime::frameFloor() const noexcept {
    return (static_cast<float>(m_Frame) - 0.5f) / m_FrameRate;
}

float TweenAniKeyTime::frameCeiling() const noexcept {
    return (static_cast<float>(m_Frame) + 0.5f) / m_FrameRate;
}

float TweenAniKeyTime::timeRound() const noexcept {
    return static_cast<float>(m_Frame) / m_FrameRate;
}

// The span is half-open: frame 15 at rate 30 covers about 0.4833 up to 0.5167, and the upper edge
// itself belongs to frame 16.
bool TweenAniKeyTime::ContainsTime(float time) const noexcept {
    return frameFloor() <= time && time < frameCeiling();
}

// Tolerates rounding in the time only, whereas `==` compares all three fields exactly.
bool TweenAniKeyTime::Equals(const TweenAniKeyTime& other) const noexcept {
    return m_Frame == other.m_Frame && m_FrameRate == other.m_FrameRate &&
           Mathf::Approximately(m_Time, other.m_Time);
}

void TweenAniTrack::Describe(TypeBuilder<TweenAniTrack>& type) {
    type.Base<TrackAsset>();
}

void TweenAniAsset::Describe(TypeBuilder<TweenAniAsset>& type) {
    type.Base<PlayableAsset>().Constructor<>();
}

void TweenAniPlayable::Describe(TypeBuilder<TweenAniPlayable>& type) {
    type.Base<PlayableBehaviour>();
}

void TweenAniEvent::Describe(TypeBuilder<TweenAniEvent>& type) {
    using E = TweenAniEvent;
    type.Constructor<>()
        .Field("m_Time", &E::m_Time, Stored)
        .Field("m_EventName", &E::m_EventName, Stored)
        .Field("m_StringParameter", &E::m_StringParameter, Stored)
        .Field("m_ObjectReferenceParameter", &E::m_ObjectReferenceParameter, Stored)
        .Field("m_FloatParameter", &E::m_FloatParameter, Stored)
        .Field("m_IntParameter", &E::m_IntParameter, Stored)
        .Property("time", &E::time, &E::SetTime, Script)
        .Property("eventName", &E::eventName, &E::SetEventName, Script)
        .Property("stringParameter", &E::stringParameter, &E::SetStringParameter, Script)
        .Property("objectReferenceParameter", &E::objectReferenceParameter,
                  &E::SetObjectReferenceParameter, Script)
        .Property("floatParameter", &E::floatParameter, &E::SetFloatParameter, Script)
        .Property("intParameter", &E::intParameter, &E::SetIntParameter, Script);
}

// The properties have no setters, so scripts obtain keys through `Time` and `Frame`, which keep
// frame and time in step.
void TweenAniKeyTime::Describe(TypeBuilder<TweenAniKeyTime>& type) {
    using K = TweenAniKeyTime;
    type.Constructor<>()
        .Field("m_FrameRate", &K::m_FrameRate, Stored)
        .Field("m_Frame", &K::m_Frame, Stored)
        .Field("m_Time", &K::m_Time, Stored)
        .Method("Time", &K::FromTime, Script)
        .Method("Frame", &K::FromFrame, Script)
        .Property("frameRate", &K::frameRate, Script)
        .Property("frame", &K::frame, Script)
        .Property("time", &K::time, Script)
        .Property("frameFloor", &K::frameFloor, Script)
        .Property("frameCeiling", &K::frameCeiling, Script)
        .Property("timeRound", &K::timeRound, Script)
        .Method("ContainsTime", &K::ContainsTime, Script)
        .Method("Equals", &K::Equals, Script);
}

} // namespace Vantor
