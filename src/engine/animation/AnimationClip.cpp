/*
 * Holds a clip's keyed curves and timed events and works out what a given time means for them.
 * `length` derives the span from the last key or event, and `WrapTime` folds a time into that span
 * by the wrap mode. `SetCurve` and `ClearCurves` raise `m_Version`, which tells users of the clip
 * that the curve targets they found may be out of date. Both glTF loaders hand their imported
 * animations to `ClipsOf`, and `SampleAnimation` poses a hierarchy once through bindings that live
 * only for the call.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/reflect/Registry.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationBindings.h"
#include "engine/core/Format.h"
#include "engine/gfx/GltfImporter.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void PropertyCurve::Describe(TypeBuilder<PropertyCurve>& type) {
    type.Constructor<>()
        .Field("path", &PropertyCurve::path, Stored | Script)
        .Field("component", &PropertyCurve::component, Stored | Script)
        .Field("property", &PropertyCurve::property, Stored | Script)
        .Field("curve", &PropertyCurve::curve, Stored | Script);
}

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
    type.Constructor<>()
        .Field("time", &AnimationEvent::time, Stored | Script)
        .Field("functionName", &AnimationEvent::functionName, Stored | Script)
        .Field("stringParameter", &AnimationEvent::stringParameter, Stored | Script)
        .Field("floatParameter", &AnimationEvent::floatParameter, Stored | Script)
        .Field("intParameter", &AnimationEvent::intParameter, Stored | Script)
        .Field("objectReferenceParameter", &AnimationEvent::objectReferenceParameter,
               Stored | Script);
}

// The computed values are open to scripts but not stored, since they follow from the curves, the
// events and the wrap mode.
void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    using C = AnimationClip;
    type.Base<DataAsset>()
        .Constructor<>()
        .Field("curves", &C::curves, Stored | Script)
        .Field("events", &C::events, Stored | Script)
        .Field("frameRate", &C::frameRate, Stored | Script)
        .Field("wrapMode", &C::wrapMode, Stored | Script)
        .Field("legacy", &C::legacy, Stored | Script)
        .Property("length", &C::length, Script)
        .Property("isLooping", &C::isLooping, Script)
        .Property("empty", &C::empty, Script)
        .Method("AddEvent", &C::AddEvent, Script)
        .Method("SetCurve", &C::SetCurve, Script)
        .Method("ClearCurves", &C::ClearCurves, Script)
        .Method("SampleAnimation", &C::SampleAnimation, Script)
        .Method("LoadGltf", &C::LoadGltf, Script);
}

float AnimationClip::length() const {
    float last = 0.0f;
    for (const PropertyCurve& curve : curves) {
        // Looks at the last key alone, so it relies on the curve keeping its keys in time order. A
        // curve without keys adds nothing.
        auto keys = curve.curve.keys();
        if (!keys.empty()) {
            last = std::max(last, keys.back().time);
        }
    }
    for (const AnimationEvent& event : events) {
        // Events put straight into the list do not pass the check in `AddEvent`, so a time that is
        // not finite is left out here rather than becoming the length.
        if (std::isfinite(event.time)) {
            last = std::max(last, event.time);
        }
    }
    return last;
}

void AnimationClip::AddEvent(const AnimationEvent& event) {
    if (!std::isfinite(event.time)) {
        throw ArgumentError(
            Format("an animation event's time must be a number, not {}", event.time));
    }
    // Goes after the events with an equal time, so those keep the order in which they were added:
    // a new event at 1.0 among 0.5, 1.0 and 2.0 lands at index 2.
    auto at =
        std::upper_bound(events.begin(), events.end(), event.time,
                         [](float time, const AnimationEvent& other) { return time < other.time; });
    events.insert(at, event);
}

void AnimationClip::SetCurve(const std::string& relativePath, const std::string& component,
                             const std::string& propertyName, const AnimationCurve& curve) {
    auto same = std::find_if(curves.begin(), curves.end(), [&](const PropertyCurve& c) {
        return c.path == relativePath && c.component == component && c.property == propertyName;
    });
    if (curve.length() == 0) {
        if (same != curves.end()) {
            curves.erase(same);
        }
    } else if (same != curves.end()) {
        same->curve = curve;
    } else {
        curves.push_back({relativePath, component, propertyName, curve});
    }
    // Raised on each call, even when an empty curve found nothing to remove.
    ++m_Version;
}

void AnimationClip::ClearCurves() {
    curves.clear();
    ++m_Version;
}

float AnimationClip::WrapTime(double time) const {
    double span = length();
    // A clip without a span would divide by zero in `fmod` below, and a time that is not finite
    // has no place in the span.
    if (span <= 0.0 || !std::isfinite(time)) {
        return 0.0f;
    }
    if (wrapMode == WrapMode::Loop) {
        // `fmod` keeps the sign of the time, so negative results move up by one span: with a span
        // of 2, -0.5 becomes 1.5. A time of exactly 2 gives 0, the start of the next cycle.
        double wrapped = std::fmod(time, span);
        return static_cast<float>(wrapped < 0.0 ? wrapped + span : wrapped);
    }
    if (wrapMode == WrapMode::PingPong) {
        // One period is there and back. With a span of 2, a time of 3 is past the turn and gives 4
        // - 3 = 1.
        double wrapped = std::fmod(time, 2.0 * span);
        wrapped = wrapped < 0.0 ? wrapped + 2.0 * span : wrapped;
        return static_cast<float>(wrapped > span ? 2.0 * span - wrapped : wrapped);
    }
    return static_cast<float>(std::clamp(time, 0.0, span));
}

void AnimationClip::SampleAnimation(GameObject* target, float time) {
    if (!Vantor::IsAlive(target)) {
        throw ArgumentError("SampleAnimation needs a live scene object");
    }
    AnimationBindings bindings;
    bindings.Bind(target);
    AnimationPose& pose = bindings.BeginPose();
    // Samples at full weight, at the time as given. Events are neither queued nor dispatched on
    // this path.
    bindings.Sample(*this, time, 1.0f, pose, false);
    bindings.Apply(pose);
}

namespace {

std::vector<Ref<AnimationClip>> ClipsOf(std::vector<ImportedAnimation> animations) {
    std::vector<Ref<AnimationClip>> clips;
    for (ImportedAnimation& animation : animations) {
        auto clip = MakeRef<AnimationClip>();
        clip->name = animation.name;
        for (ImportedCurve& curve : animation.curves) {
            // Goes into the list directly, without raising the version: the clip is new, so nobody
            // has looked up its targets yet. The strings are moved out of `animations`, which this
            // function owns by value.
            clip->curves.push_back({std::move(curve.path), std::move(curve.component),
                                    std::move(curve.property), AnimationCurve(curve.keys)});
        }
        clips.push_back(std::move(clip));
    }
    return clips;
}

} // namespace

std::vector<Ref<AnimationClip>> AnimationClip::LoadGltf(const std::string& path) {
    return ClipsOf(GltfImporter::LoadAnimationsFile(path));
}

std::vector<Ref<AnimationClip>> AnimationClip::LoadGltfMemory(std::span<const uint8_t> bytes,
                                                              const std::string& name) {
    return ClipsOf(GltfImporter::LoadAnimations(bytes, name));
}

} // namespace Vantor
