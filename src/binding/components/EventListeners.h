#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "binding/components/BindTargets.h"
#include "binding/listeners/BindEventListener.h"
#include "engine/camera/CameraState.h"
#include "engine/scene/StoredEvent.h"

namespace Vantor {

class CameraBrain;
class Transform;
class VirtualCameraBase;

/// On each event, makes an empty "BindInsRoot" under a parent (or one of its bind points) and
/// loads a template into it; with `instancePropName` it keeps one root alive and writes it into
/// the data, and with `lifeTime` each root goes after that many seconds.
class BindEventToInstantiate : public BindEventListener {
public:
    static void Describe(TypeBuilder<BindEventToInstantiate>& type);

    std::string prefabPath;
    std::string prefabPathRuntimePropName;
    Handle<Transform> parentNode;
    std::string parentPropName;
    std::string pointName;
    bool isCloneData = false;
    float lifeTime = 0.0f;
    std::string instancePropName;

    /// The path of the last template asked for, lower-cased.
    const std::string& curPrefabPath() const noexcept { return m_CurPrafabPath; }

protected:
    void OnEventRaised(const BindEventData& eventData) override;

private:
    Transform* Parent(BindableObject* data) const;

    std::string m_CurPrafabPath;
    Handle<GameObject> m_Instance;
};

/// Copies a blend into the brain's default blend on each event.
class BindEventToLensorVirtualCameraBlend : public BindEventListener {
public:
    static void Describe(TypeBuilder<BindEventToLensorVirtualCameraBlend>& type);

    Handle<CameraBrain> targetBrain;
    CameraBlendDefinition blend;

protected:
    void OnEventRaised(const BindEventData& eventData) override;

private:
    Handle<CameraBrain> m_Brain;
};

/// Gives the virtual camera of its scene object the next camera priority on each event, so that
/// it becomes the live one.
class BindEventToLensorVirtualCameraPriority : public BindEventListener {
public:
    static void Describe(TypeBuilder<BindEventToLensorVirtualCameraPriority>& type);

protected:
    void OnEventRaised(const BindEventData& eventData) override;

private:
    OwnComponent<VirtualCameraBase> m_Camera;
};

/// Writes booleans of the bound data on each event: its own name, then each item in order.
class BindEventToSetBoolValue : public BindEventListener {
public:
    /// The values are those of stored templates.
    enum class Operation : int32_t { SetTrue = 0, SetFalse = 1, FlipFlop = 2 };
    struct Item {
        static void Describe(TypeBuilder<Item>& type);
        std::string propName;
        Operation operate = Operation::SetTrue;
        bool operator==(const Item&) const = default;
    };

    static void Describe(TypeBuilder<BindEventToSetBoolValue>& type);

    std::string propName;
    Operation operate = Operation::SetTrue;
    std::vector<Item> m_Items;

protected:
    void OnEventRaised(const BindEventData& eventData) override;
};

/// Writes or adds to integers of the bound data on each event: its own name, then each item.
class BindEventToSetIntValue : public BindEventListener {
public:
    /// The values are those of stored templates.
    enum class Operation : int32_t { Add = 0, Set = 1 };
    struct Item {
        static void Describe(TypeBuilder<Item>& type);
        std::string propName;
        Operation operate = Operation::Add;
        int32_t value = 0;
        bool operator==(const Item&) const = default;
    };

    static void Describe(TypeBuilder<BindEventToSetIntValue>& type);

    std::string propName;
    Operation operate = Operation::Add;
    int32_t value = 0;
    std::vector<Item> m_Items;

protected:
    void OnEventRaised(const BindEventData& eventData) override;
};

/// Invokes a stored event on each event.
class BindEventToEngineEvent : public BindEventListener {
public:
    static void Describe(TypeBuilder<BindEventToEngineEvent>& type);

    StoredEvent onEvent;

protected:
    void OnEventRaised(const BindEventData&) override { onEvent.Invoke(); }
};

void Describe(TypeBuilder<BindEventToSetBoolValue::Operation>& type);
void Describe(TypeBuilder<BindEventToSetIntValue::Operation>& type);

} // namespace Vantor
