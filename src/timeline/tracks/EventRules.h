#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "binding/data/BindableObject.h"
#include "engine/playable/PlayableAsset.h"
#include "engine/playable/PlayableBehaviour.h"
#include "engine/reflect/Callback.h"
#include "engine/scene/DataAsset.h"
#include "stage/SingletonDontDestroy.h"
#include "timeline/core/EventPlayableTrack.h"

namespace Vantor {

class BindableObject;
class GameObject;

/// An event clip whose argument data object is filled with constants.
class EventConstantBehaviour final : public EventBaseBehaviour {
public:
    struct StringItem {
        static void Describe(TypeBuilder<StringItem>& type);
        std::string key;
        std::string value;
        bool isValid() const noexcept { return !key.empty(); }
        bool operator==(const StringItem&) const = default;
    };
    struct IntItem {
        static void Describe(TypeBuilder<IntItem>& type);
        std::string key;
        int32_t value = 0;
        bool isValid() const noexcept { return !key.empty(); }
        bool operator==(const IntItem&) const = default;
    };
    struct FloatItem {
        static void Describe(TypeBuilder<FloatItem>& type);
        std::string key;
        float value = 0.0f;
        bool isValid() const noexcept { return !key.empty(); }
        bool operator==(const FloatItem&) const = default;
    };
    struct BoolItem {
        static void Describe(TypeBuilder<BoolItem>& type);
        std::string key;
        bool value = false;
        bool isValid() const noexcept { return !key.empty(); }
        bool operator==(const BoolItem&) const = default;
    };

    static void Describe(TypeBuilder<EventConstantBehaviour>& type);

    std::vector<StringItem> stringItems;
    std::vector<IntItem> intItems;
    std::vector<FloatItem> floatItems;
    std::vector<BoolItem> boolItems;

    /// Raises `key` on the event bus with a new data object that `SetArgs` fills.
    void PlayEvent() override;
    /// Floats, then texts, then integers, then booleans, skipping items without a key.
    void SetArgs(BindableObject* args) const;
};

class EventConstantAsset final : public EventClipAsset {
public:
    static void Describe(TypeBuilder<EventConstantAsset>& type);
    Ref<EventConstantBehaviour> templateBehaviour = MakeRef<EventConstantBehaviour>();
    EventBaseBehaviour* eventTemplate() const override { return templateBehaviour.Get(); }
    /// The null playable for an empty key.
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

/// A condition of an event rule, checked against a context data object.
class EventBaseCondition : public DataAsset {
public:
    static void Describe(TypeBuilder<EventBaseCondition>& type);
    int32_t id = 0;
    virtual bool Check(BindableObject* context) = 0;
};

/// An action of an event rule, run with a context data object.
class EventBaseAction : public DataAsset {
public:
    static void Describe(TypeBuilder<EventBaseAction>& type);
    int32_t id = 0;
    virtual void Execute(BindableObject* context) = 0;
};

/// Rules of conditions and actions, enabled per scene object. Rules are recorded only: nothing
/// evaluates them yet.
class EventHandleRule final : public DataAsset {
public:
    /// The values are those of stored content.
    enum class Compare : int32_t { And = 0, Or = 1 };
    struct Condition {
        static void Describe(TypeBuilder<Condition>& type);
        Ref<EventBaseCondition> condition;
        bool convert = false;
        Compare compare = Compare::And;
        bool operator==(const Condition&) const = default;
    };
    struct Rule {
        static void Describe(TypeBuilder<Rule>& type);
        std::string desc;
        std::vector<Condition> conditions;
        std::vector<Ref<EventBaseAction>> actions;
        bool operator==(const Rule&) const = default;
    };

    static void Describe(TypeBuilder<EventHandleRule>& type);

    std::vector<Rule> m_Rules;
    std::vector<Ref<EventBaseCondition>> m_Conditions;
    std::vector<Ref<EventBaseAction>> m_Actions;
};

void Describe(TypeBuilder<EventHandleRule::Compare>& type);

/// Records which rule assets are enabled on which scene objects, each object with a context data
/// object from the pool; instances of destroyed objects go at the next frame.
class EventHandleManager final : public SingletonDontDestroy<EventHandleManager> {
public:
    class Instance final : public Object {
    public:
        static void Describe(TypeBuilder<Instance>& type);
        Handle<GameObject> target;
        Ref<BindableObject> context;
        std::vector<Ref<EventHandleRule>> rules;
        /// Returns the context to the pool.
        void ReturnContext();
    };

    using HandleAction = Callback<void(std::string, BindableObject*)>;

    static void Describe(TypeBuilder<EventHandleManager>& type);

    /// Kept for scripts that register handles; the registrations are not used.
    static void RegisterConditionHandle(const std::string& key, HandleAction action);
    static void RegisterActionHandle(const std::string& key, HandleAction action);

    void Clear();
    void DeleteInstance(GameObject* target);
    void EnableRule(GameObject* target, EventHandleRule* rule);
    void DisableRule(GameObject* target, EventHandleRule* rule);
    Instance* GetInstance(GameObject* go, bool autoCreate);
    BindableObject* GetInstanceContext(GameObject* go);
    int32_t instanceCount() const noexcept { return static_cast<int32_t>(m_Instances.size()); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<Ref<Instance>> m_Instances;
};

/// Enables its rule on its own scene object for as long as it exists.
class EventHandleRuleBinder final : public Behaviour {
public:
    static void Describe(TypeBuilder<EventHandleRuleBinder>& type);
    Ref<EventHandleRule> rule;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vantor
