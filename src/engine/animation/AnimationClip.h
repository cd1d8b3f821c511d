#pragma once

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/DataAsset.h"

namespace Vantor {

class GameObject;

/// One keyed curve of a clip, over one value below the object that plays it.
///
/// - `path`: a slash path of child names from that object; empty for the object itself.
/// - `component`: the registered class that has the value: "Transform" for the local pose
///   ("localPosition.x", "localRotation.w", "localEulerAngles.y", "localScale.z"),
///   "SkinnedMeshRenderer" for a blend shape ("blendShape.<shape name>", 0 to 100), "GameObject"
///   for the object's own fields, any other class for one of its stored number or boolean fields
///   or properties, or a number field inside one that is a value ("offset.x").
struct PropertyCurve {
    static void Describe(TypeBuilder<PropertyCurve>& type);

    std::string path;
    std::string component;
    std::string property;
    AnimationCurve curve;

    bool operator==(const PropertyCurve&) const = default;
};

/// A call that a clip makes on the components of the object that plays it when its time
/// passes `time`: the script-visible method `functionName`, with no argument or with one of the
/// parameters (the one whose type the method takes), or with the event itself.
struct AnimationEvent {
    static void Describe(TypeBuilder<AnimationEvent>& type);

    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    Ref<Object> objectReferenceParameter;

    bool operator==(const AnimationEvent&) const = default;
};

/// Keyed curves over the transforms, blend shapes and registered properties of a hierarchy, in
/// seconds, with the events that it calls on the way. Clips load from JSON, and from glTF
/// animations through `LoadGltf`.
class AnimationClip final : public DataAsset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    std::vector<PropertyCurve> curves;
    /// Kept in time order by `AddEvent`; loaded ones are read in any order.
    std::vector<AnimationEvent> events;
    /// Keys per second, for the authoring tools and frame counts.
    float frameRate = 60.0f;
    /// `Loop` and `PingPong` repeat; anything else holds the last pose.
    WrapMode wrapMode = WrapMode::Default;
    /// Played by the legacy animation component rather than by an animator.
    bool legacy = false;

    /// The time of the last key of any curve, or the last event's when that is later.
    float length() const;
    bool isLooping() const noexcept {
        return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong;
    }
    bool empty() const noexcept { return curves.empty(); }
    /// Counts changes to the curves made through the clip's own operations, so that those who
    /// found the curves' targets find them again.
    uint64_t version() const noexcept { return m_Version; }

    void AddEvent(const AnimationEvent& event);
    /// Replaces the curve of that value, or adds it; an empty curve removes it.
    void SetCurve(const std::string& relativePath, const std::string& component,
                  const std::string& propertyName, const AnimationCurve& curve);
    void ClearCurves();
    /// Where time falls in the clip's own span: wrapped for a looping clip, clamped otherwise.
    float WrapTime(double time) const;
    /// Poses `target` (and what is below it) as the clip has it at `time`, at once.
    void SampleAnimation(GameObject* target, float time);

    /// Calls `visit` for every event passed when the clip's time goes from `from` (excluded) to
    /// `to` (included), on the unwrapped time line: a looping clip passes each event once per
    /// cycle.
    template <class F>
    void ForEachEventBetween(double from, double to, F&& visit) const;

    /// The animations of a glTF model, one clip each, with the names that the model gives them.
    /// Paths are from the model's root object, as `GltfImporter` builds it.
    static std::vector<Ref<AnimationClip>> LoadGltf(const std::string& path);
    static std::vector<Ref<AnimationClip>> LoadGltfMemory(std::span<const uint8_t> bytes,
                                                          const std::string& name);

protected:
    void OnAfterDeserialize() override { ++m_Version; }

private:
    uint64_t m_Version = 0;
};

template <class F>
void AnimationClip::ForEachEventBetween(double from, double to, F&& visit) const {
    if (!(to > from) || events.empty()) {
        return;
    }
    double span = length();
    if (!isLooping() || span <= 0.0) {
        for (const AnimationEvent& event : events) {
            if (event.time > from && event.time <= to) {
                visit(event);
            }
        }
        return;
    }
    // Each cycle that the step touches, at most a few in a frame; a huge step is cut short.
    double first = std::floor(from / span);
    double last = std::floor(to / span);
    for (double cycle = first; cycle <= last && cycle < first + 16.0; cycle += 1.0) {
        for (const AnimationEvent& event : events) {
            double at = cycle * span + event.time;
            if (at > from && at <= to) {
                visit(event);
            }
        }
    }
}

} // namespace Vantor
