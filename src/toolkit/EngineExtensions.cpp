#include "toolkit/EngineExtensions.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace Vantor::QKToolKit::Utilities {

void Detail::ThrowShrunk(size_t index, size_t count) {
    throw IndexError(Format("index {} is outside the list, which shrank to {}", index, count));
}

void EngineExtensions::CheckSerializable(const TypeInfo& type) {
    if (!type.IsSerializable()) {
        throw ArgumentError("The type must be serializable. (Parameter 'source')");
    }
}

Ref<Object> EngineExtensions::CloneObject(const Object& source) {
    const TypeInfo& type = source.GetType();
    Ref<Object> copy = type.Create(true);
    JsonValue fields = JsonValue::Object();
    JsonWriter writer;
    writer.WriteFields(fields, &source, type);
    JsonReader reader("DeepClone");
    reader.ReadFields(fields, copy.Get(), type);
    return copy;
}

void EngineExtensions::ClearStaticEvent(const TypeInfo* type, std::string_view eventName,
                                        Object* target, BindingFlags flags) {
    if (type == nullptr || eventName.empty()) {
        return;
    }
    uint32_t f = static_cast<uint32_t>(flags);
    for (const MemberInfo* member : type->FindMembers(eventName)) {
        if (member->kind != MemberKind::Field || member->valueType->kind != ValueKind::Event ||
            member->address == nullptr) {
            continue;
        }
        bool binding = member->IsStatic() ? (f & uint32_t(BindingFlags::Static)) != 0
                                          : (f & uint32_t(BindingFlags::Instance)) != 0;
        bool visible = member->Has(Private) ? (f & uint32_t(BindingFlags::NonPublic)) != 0
                                            : (f & uint32_t(BindingFlags::Public)) != 0;
        if (!binding || !visible || (!member->IsStatic() && target == nullptr)) {
            continue;
        }
        member->valueType->event->clear(member->address(*member, target));
        return;
    }
}

void EngineExtensions::ClearInstanceEvent(Object* target, std::string_view eventName,
                                          BindingFlags flags) {
    if (target != nullptr) {
        ClearStaticEvent(&target->GetType(), eventName, target, flags);
    }
}

bool EngineExtensions::IsImplementedGenericType(const TypeInfo* type,
                                                const TypeInfo* genericDefinition) {
    if (type == nullptr || genericDefinition == nullptr ||
        !genericDefinition->IsGenericTypeDefinition()) {
        return false;
    }
    Registry::Instance().Finish();
    for (const TypeInfo* at = type; at != nullptr && at != &TypeOf<Object>(); at = at->Base()) {
        if (at->GenericTypeDefinition() == genericDefinition) {
            return true;
        }
        for (const TypeInfo* face : at->Interfaces()) {
            if (IsImplementedGenericType(face, genericDefinition)) {
                return true;
            }
        }
    }
    return false;
}

bool EngineExtensions::IsPowerN(int32_t value, int32_t base) noexcept {
    if (value <= 0 || base <= 0) {
        return false;
    }
    if (base == 1) {
        return value == 1;
    }
    while (value % base == 0) {
        value /= base;
    }
    return value == 1;
}

void EngineExtensions::Merge(AnimationCurve& curve, const AnimationCurve& other) {
    for (const Keyframe& key : other.keys()) {
        curve.AddKey(key);
    }
}

void EngineExtensions::Replace(AnimationCurve& curve, const AnimationCurve& other) {
    auto replacement = other.keys();
    if (replacement.empty()) {
        return;
    }
    float s = replacement.front().time;
    float e = replacement.back().time;
    if (s > e) {
        Log::Error(
            Format("Invalid Replace Range: {} - {}", Vantor::ToString(s), Vantor::ToString(e)));
        return;
    }
    // Every old key within s..e goes, also when the range starts before the curve's first key.
    std::vector<Keyframe> kept;
    for (const Keyframe& key : curve.keys()) {
        bool inside = (key.time >= s || Mathf::Approximately(key.time, s)) &&
                      (key.time <= e || Mathf::Approximately(key.time, e));
        if (!inside) {
            kept.push_back(key);
        }
    }
    if (kept.size() != curve.keys().size()) {
        curve.SetKeys(kept);
    }
    Merge(curve, other);
}

int EngineExtensions::GetIndex(float time, std::span<const Keyframe> keys) {
    if (keys.empty() || time < keys.front().time) {
        return 0;
    }
    int last = static_cast<int>(keys.size()) - 1;
    if (time >= keys.back().time) {
        return last;
    }
    return GetIndex(time, keys, 0, last);
}

int EngineExtensions::GetIndex(float time, std::span<const Keyframe> keys, int min, int max) {
    int mid = (min + max) / 2;
    while (mid != min) {
        float at = keys[static_cast<size_t>(mid)].time;
        if (time < at) {
            max = mid;
        } else if (at < time) {
            min = mid;
        } else {
            break;
        }
        mid = (min + max) / 2;
    }
    return mid;
}

float EngineExtensions::GetTimeSpan(const AnimationCurve& curve) noexcept {
    auto keys = curve.keys();
    return keys.size() < 2 ? 0.0f : keys.back().time - keys.front().time;
}

bool EngineExtensions::GetLastFrame(const AnimationCurve& curve, Keyframe& keyframe) noexcept {
    if (curve.keys().empty()) {
        keyframe = Keyframe(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        return false;
    }
    keyframe = curve.keys().back();
    return true;
}

void EngineExtensions::AppendKey(AnimationCurve& curve, float time, float value) {
    auto keys = curve.keys();
    if (keys.size() > 1 && Mathf::Approximately(keys[keys.size() - 1].value, value) &&
        Mathf::Approximately(keys[keys.size() - 2].value, value)) {
        curve.RemoveKey(curve.length() - 1);
    }
    curve.AddKey(Keyframe(time, value, 0.0f, 0.0f));
}

int EngineExtensions::GetKeyIndx(const AnimationCurve& curve, float lengthRatio) {
    float ratio = Mathf::Clamp01(lengthRatio);
    return GetIndex(ratio * GetTimeSpan(curve), curve.keys());
}

} // namespace Vantor::QKToolKit::Utilities
