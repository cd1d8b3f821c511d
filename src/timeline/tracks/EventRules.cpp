/*
 * Plays timeline events whose arguments are constants, and keeps a per-object list of enabled
 * rules. On the event side, the asset hands its template to a playable, and PlayEvent later raises
 * the key with a callback that fills the arguments through SetArgs. On the rule side, a binder
 * enables its rule in Awake and disables it in OnDestroy, and the manager keeps one instance per
 * target in m_Instances, each owning a context object. Whichever way an instance leaves that list,
 * ReturnContext has to follow, or its context is not given back.
 */
#include "timeline/tracks/EventRules.h"

#include <algorithm>

#include "binding/data/BindableObject.h"
#include "engine/scene/GameObject.h"
#include "timeline/tracks/TrackServices.h"

namespace Vantor {

void EventConstantBehaviour::PlayEvent() {
    // The callback holds a counted reference, so this behaviour and its item lists outlive the
    // graph if the callback is still held then.
    Ref<EventConstantBehaviour> self(this);
    TrackServices::bus().RaiseNewCustom(key, [self](BindableObject* args) { self->SetArgs(args); });
}

void EventConstantBehaviour::SetArgs(BindableObject* args) const {
    if (args == nullptr) {
        return;
    }
    // The four lists are written one after another, so a key present in two of them is set twice:
    // with "hp" in both floatItems and intItems, SetFloat runs first and SetInt after it.
    for (const FloatItem& item : floatItems) {
        if (item.isValid()) {
            args->SetFloat(item.key, item.value);
        }
    }
    for (const StringItem& item : stringItems) {
        if (item.isValid()) {
            args->SetString(item.key, SharedText(item.value));
        }
    }
    for (const IntItem& item : intItems) {
        if (item.isValid()) {
            args->SetInt(item.key, item.value);
        }
    }
    for (const BoolItem& item : boolItems) {
        if (item.isValid()) {
            args->SetBool(item.key, item.value);
        }
    }
}

Playable EventConstantAsset::CreatePlayable(PlayableGraph& graph, GameObject*) {
    // The null test must come first, because the template is a plain reference that can be cleared
    // and its key is read right after.
    if (templateBehaviour == nullptr || templateBehaviour->key.empty()) {
        return Playable::Null();
    }
    return ScriptPlayable<EventConstantBehaviour>::Create(graph, templateBehaviour.Get());
}

void EventHandleManager::Instance::ReturnContext() {
    // Dropping the pointer after Delete makes a second call do nothing, so a context cannot be
    // returned twice.
    if (context != nullptr) {
        context->Clear();
        context->Delete();
        context = nullptr;
    }
}

void EventHandleManager::RegisterConditionHandle(const std::string&, HandleAction) {}

void EventHandleManager::RegisterActionHandle(const std::string&, HandleAction) {}

void EventHandleManager::Clear() {
    // The list is emptied before any context is returned. Code that runs during ReturnContext then
    // sees no instances, and changes it makes to m_Instances cannot disturb this loop.
    std::vector<Ref<Instance>> instances;
    instances.swap(m_Instances);
    for (const Ref<Instance>& instance : instances) {
        instance->ReturnContext();
    }
}

void EventHandleManager::DeleteInstance(GameObject* target) {
    // Walking backwards keeps the index right after an erase: with three entries, removing index 1
    // moves the old entry 2 into its place, and that one was already visited. The size is tested
    // again on each pass because ReturnContext runs inside the loop and the list may have shrunk.
    for (size_t i = m_Instances.size(); i-- > 0;) {
        if (i < m_Instances.size() && m_Instances[i]->target == target) {
            // This reference keeps the instance alive after the erase drops the list's own, so
            // ReturnContext still has an object to work on.
            Ref<Instance> instance = m_Instances[i];
            m_Instances.erase(m_Instances.begin() + static_cast<std::ptrdiff_t>(i));
            instance->ReturnContext();
        }
    }
}

// A linear search by target. The pointer returned is borrowed: the list owns the instance, so it
// should not be kept past a Clear, DeleteInstance or Update that may remove the entry.
EventHandleManager::Instance* EventHandleManager::GetInstance(GameObject* go, bool autoCreate) {
    for (const Ref<Instance>& instance : m_Instances) {
        if (instance->target == go) {
            return instance.Get();
        }
    }
    if (!autoCreate) {
        return nullptr;
    }
    auto instance = MakeRef<Instance>();
    instance->target = go;
    instance->context = BindableObject::New();
    m_Instances.push_back(instance);
    return instance.Get();
}

// Looking up a context never creates one; an object without an instance gives null.
BindableObject* EventHandleManager::GetInstanceContext(GameObject* go) {
    Instance* instance = GetInstance(go, false);
    return instance != nullptr ? instance->context.Get() : nullptr;
}

void EventHandleManager::EnableRule(GameObject* target, EventHandleRule* rule) {
    // Liveness is checked before GetInstance is told to create, otherwise a dead target would get
    // an instance and a context that the next Update throws away.
    if (!Vantor::IsAlive(target) || rule == nullptr) {
        return;
    }
    Instance* instance = GetInstance(target, true);
    // Rules are compared by reference and held once. Enabling the same rule twice leaves one
    // entry, so a single DisableRule removes it; enables are not counted.
    auto held =
        std::find(instance->rules.begin(), instance->rules.end(), Ref<EventHandleRule>(rule));
    if (held == instance->rules.end()) {
        instance->rules.emplace_back(rule);
    }
}

void EventHandleManager::DisableRule(GameObject* target, EventHandleRule* rule) {
    // Only null is refused here, not a dying target as in EnableRule, so a rule can still be taken
    // off while its object is being destroyed.
    if (target == nullptr || rule == nullptr) {
        return;
    }
    Instance* instance = GetInstance(target, false);
    if (instance == nullptr) {
        return;
    }
    // The instance and its context stay even when the last rule goes, so GetInstanceContext keeps
    // answering for this target.
    std::erase(instance->rules, Ref<EventHandleRule>(rule));
}

void EventHandleManager::Update() {
    for (size_t i = m_Instances.size(); i-- > 0;) {
        // A target handle that no longer resolves marks the instance for removal, with the same
        // backward walk and local reference as in DeleteInstance.
        if (i < m_Instances.size() && !m_Instances[i]->target) {
            Ref<Instance> instance = m_Instances[i];
            m_Instances.erase(m_Instances.begin() + static_cast<std::ptrdiff_t>(i));
            instance->ReturnContext();
        }
    }
}

void EventHandleManager::OnDestroy() {
    SingletonDontDestroy<EventHandleManager>::OnDestroy();
    Clear();
}

void EventHandleRuleBinder::Awake() {
    // Without a current manager the rule is not recorded, and nothing here tries again later.
    if (EventHandleManager* manager = EventHandleManager::current()) {
        manager->EnableRule(gameObject(), rule.Get());
    }
}

void EventHandleRuleBinder::OnDestroy() {
    // The manager may already be gone when scene objects are torn down, so its absence is
    // accepted.
    if (EventHandleManager* manager = EventHandleManager::current()) {
        manager->DisableRule(gameObject(), rule.Get());
    }
}

// Descriptions.

void EventConstantBehaviour::StringItem::Describe(TypeBuilder<StringItem>& type) {
    // Here and in the other item types, isValid is computed from the key, so it is shown to
    // scripts but not stored.
    type.Field("key", &StringItem::key, Stored | Script)
        .Field("value", &StringItem::value, Stored | Script)
        .Property("isValid", &StringItem::isValid, Script);
}

void EventConstantBehaviour::IntItem::Describe(TypeBuilder<IntItem>& type) {
    type.Field("key", &IntItem::key, Stored | Script)
        .Field("value", &IntItem::value, Stored | Script)
        .Property("isValid", &IntItem::isValid, Script);
}

void EventConstantBehaviour::FloatItem::Describe(TypeBuilder<FloatItem>& type) {
    type.Field("key", &FloatItem::key, Stored | Script)
        .Field("value", &FloatItem::value, Stored | Script)
        .Property("isValid", &FloatItem::isValid, Script);
}

void EventConstantBehaviour::BoolItem::Describe(TypeBuilder<BoolItem>& type) {
    type.Field("key", &BoolItem::key, Stored | Script)
        .Field("value", &BoolItem::value, Stored | Script)
        .Property("isValid", &BoolItem::isValid, Script);
}

void EventConstantBehaviour::Describe(TypeBuilder<EventConstantBehaviour>& type) {
    using B = EventConstantBehaviour;
    type.Base<EventBaseBehaviour>()
        .Constructor<>()
        .Field("stringItems", &B::stringItems, Stored | Script)
        .Field("intItems", &B::intItems, Stored | Script)
        .Field("floatItems", &B::floatItems, Stored | Script)
        .Field("boolItems", &B::boolItems, Stored | Script)
        .Method("SetArgs", &B::SetArgs, Script);
}

void EventConstantAsset::Describe(TypeBuilder<EventConstantAsset>& type) {
    // The stored name differs from the member because "template" is a reserved word in C++.
    // Renaming the string would lose the link to existing content.
    type.Base<EventClipAsset>().Constructor<>().Field(
        "template", &EventConstantAsset::templateBehaviour, Stored | Script);
}

void EventBaseCondition::Describe(TypeBuilder<EventBaseCondition>& type) {
    // No constructor is registered because Check is pure virtual; only derived conditions can be
    // made. EventBaseAction follows the same pattern.
    type.Base<DataAsset>()
        .Field("id", &EventBaseCondition::id, Stored | Script)
        .Method("Check", &EventBaseCondition::Check, Script);
}

void EventBaseAction::Describe(TypeBuilder<EventBaseAction>& type) {
    type.Base<DataAsset>()
        .Field("id", &EventBaseAction::id, Stored | Script)
        .Method("Execute", &EventBaseAction::Execute, Script);
}

void Describe(TypeBuilder<EventHandleRule::Compare>& type) {
    type.Value("And", EventHandleRule::Compare::And).Value("Or", EventHandleRule::Compare::Or);
}

void EventHandleRule::Condition::Describe(TypeBuilder<Condition>& type) {
    type.Field("condition", &Condition::condition, Stored | Script)
        .Field("convert", &Condition::convert, Stored | Script)
        .Field("compare", &Condition::compare, Stored | Script);
}

void EventHandleRule::Rule::Describe(TypeBuilder<Rule>& type) {
    type.Field("desc", &Rule::desc, Stored | Script)
        .Field("conditions", &Rule::conditions, Stored | Script)
        .Field("actions", &Rule::actions, Stored | Script);
}

void EventHandleRule::Describe(TypeBuilder<EventHandleRule>& type) {
    using R = EventHandleRule;
    type.Base<DataAsset>()
        .Constructor<>()
        .Field("m_Rules", &R::m_Rules, Stored | Script)
        .Field("m_Conditions", &R::m_Conditions, Stored | Script)
        .Field("m_Actions", &R::m_Actions, Stored | Script);
}

void EventHandleManager::Instance::Describe(TypeBuilder<Instance>& type) {
    // Nothing here is stored: instances exist only at run time and are rebuilt by the binders.
    type.Field("target", &Instance::target, Script)
        .Field("context", &Instance::context, Script)
        .Field("rules", &Instance::rules, Script);
}

void EventHandleManager::Describe(TypeBuilder<EventHandleManager>& type) {
    using M = EventHandleManager;
    type.Base<Behaviour>()
        .Property("current", &M::current, Script)
        .Method("RegisterConditionHandle", &M::RegisterConditionHandle, Script)
        .Method("RegisterActionHandle", &M::RegisterActionHandle, Script)
        .Method("Clear", &M::Clear, Script)
        .Method("DeleteInstance", &M::DeleteInstance, Script)
        .Method("EnableRule", &M::EnableRule, Script)
        .Method("DisableRule", &M::DisableRule, Script)
        .Method("GetInstance", &M::GetInstance, Script)
        .Method("GetInstanceContext", &M::GetInstanceContext, Script)
        .Property("instanceCount", &M::instanceCount, Script);
}

void EventHandleRuleBinder::Describe(TypeBuilder<EventHandleRuleBinder>& type) {
    type.Base<Behaviour>().Field("rule", &EventHandleRuleBinder::rule, Stored | Script);
}

} // namespace Vantor
