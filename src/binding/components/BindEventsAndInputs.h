#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "binding/data/BindBaseListener.h"
#include "binding/data/BindableProfile.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

namespace CustomAnim {
class CustomAnimController;
}
class LoadAssetOperation;
class Toggle;

/// Makes a template instance under its own transform for each item whose data event arrives;
/// a second event of the item replaces the first instance.
class BindEventsToInstantiate final : public BindBaseListener {
public:
    static void Describe(TypeBuilder<BindEventsToInstantiate>& type);

    struct Item {
        static void Describe(TypeBuilder<Item>& type);

        std::string desc;
        std::string eventKey;
        std::string prefabPath;
        Vector3 localPosition;
        Handle<GameObject> m_Instance; ///< The root of the present instance.

        bool valid() const noexcept { return !prefabPath.empty() && !eventKey.empty(); }
        bool operator==(const Item&) const = default;
    };

    std::vector<Item> m_Items;

protected:
    void OnBind(BindableObject& data) override;
    void OnUnbind(BindableObject& data) override;
    void OnDisable() override;

private:
    void OnEvent(BindEventData data);
    void Recreate(size_t index);
};

/// Plays, stops, pauses, resumes, resets or flips custom animation controllers on data events.
class BindEventsToControlCustomAnims final : public BindBaseListener {
public:
    static void Describe(TypeBuilder<BindEventsToControlCustomAnims>& type);

    enum class Operation : int32_t {
        Play = 0,
        Stop = 1,
        Pause = 2,
        Resume = 3,
        Reset = 4,
        PlayFlip = 5
    };

    struct Item {
        static void Describe(TypeBuilder<Item>& type);

        std::string desc;
        std::string eventKey;
        Handle<CustomAnim::CustomAnimController> controller;
        Operation operation = Operation::Play;
        std::string playCompleteEvent;   ///< Sent on the data when a play completes.
        std::string rewindCompleteEvent; ///< Sent when a flip's rewind completes.

        bool valid() const noexcept { return controller && !eventKey.empty(); }
        bool operator==(const Item&) const = default;
    };

    std::vector<Item> m_Items;

protected:
    void OnBind(BindableObject& data) override;
    void OnUnbind(BindableObject& data) override;

private:
    void OnEvent(BindEventData data);
    void Run(const Item& item);
    /// A completion callback that sends key on the data bound when it runs, if any.
    Callback<void()> Sending(const std::string& key);

    /// The keys of the valid items at the first binding; items edited later get no handler.
    std::vector<std::string> m_EventKeys;
    bool m_KeysTaken = false;
};

void Describe(TypeBuilder<BindEventsToControlCustomAnims::Operation>& type);

/// Plays interface sound effects on data events: every item of the event's key, in list order.
class BindEventsToPlayUISFX final : public BindBaseListener {
public:
    static void Describe(TypeBuilder<BindEventsToPlayUISFX>& type);

    struct Item {
        static void Describe(TypeBuilder<Item>& type);

        std::string desc;
        std::string eventKey;
        std::string sfxName;

        bool valid() const noexcept { return !sfxName.empty() && !eventKey.empty(); }
        bool operator==(const Item&) const = default;
    };

    std::vector<Item> m_Items;

protected:
    void OnBind(BindableObject& data) override;
    void OnUnbind(BindableObject& data) override;

private:
    void OnEvent(BindEventData data);

    /// The keys of the valid items at the first binding; items edited later get no handler.
    std::vector<std::string> m_EventKeys;
    bool m_KeysTaken = false;
};

/// Writes the values of a profile asset and of its own profile into the data, at bind time or
/// when asked.
class SetBindableValueBehaviour final : public BindBaseListener {
public:
    static void Describe(TypeBuilder<SetBindableValueBehaviour>& type);

    Ref<BindableProfileAsset> profileAsset;
    /// Applies at bind time; stored templates use this name.
    bool autoAuto = true;
    BindableProfile overrideProfile;

    /// The asset's profile first, then the override, so that the override wins.
    void Apply(BindableObject* data);
    void Apply() { Apply(curData()); }

protected:
    void OnBind(BindableObject& data) override;
};

/// Mirrors whether scene objects are active into bool keys of the data.
class TriggerBoolValuesOnGameObjectActive final : public BindBaseListener {
public:
    static void Describe(TypeBuilder<TriggerBoolValuesOnGameObjectActive>& type);

    struct Item {
        static void Describe(TypeBuilder<Item>& type);

        std::string desc;
        std::string key;
        bool isInvert = false;
        Handle<GameObject> gameObject;
        bool curActive = false; ///< The object's own flag as last written.

        bool valid() const noexcept { return !key.empty() && gameObject; }
        bool operator==(const Item&) const = default;
    };

    std::vector<Item> m_Items;

protected:
    void Start() override;
    void Update() override;

private:
    void Write(const Item& item);
};

/// Sends one data event when the toggle of its object is switched on and another when it is
/// switched off.
class TriggerEventOnToggleValueChange final : public BindBaseListener {
public:
    static void Describe(TypeBuilder<TriggerEventOnToggleValueChange>& type);

    std::string trueEventKey;
    std::string falseEventKey;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnValueChanged(bool isOn);

    Handle<Toggle> m_Toggle;
};

/// Writes the value of the first switched-on toggle of its items into an int key.
class TriggerIntValuesOnToggleOn final : public BindBaseListener {
public:
    static void Describe(TypeBuilder<TriggerIntValuesOnToggleOn>& type);

    struct Item {
        static void Describe(TypeBuilder<Item>& type);

        std::string desc;
        Handle<Toggle> toggle;
        int32_t value = 0;

        bool valid() const noexcept { return static_cast<bool>(toggle); }
        bool operator==(const Item&) const = default;
    };

    std::string key;
    std::vector<Item> m_Items;

protected:
    void OnBind(BindableObject& data) override;
    void OnUnbind(BindableObject& data) override;

private:
    void OnToggleChanged(bool isOn);
};

} // namespace Vantor
