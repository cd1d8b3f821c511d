/*
 * Derives keys and events of a bound data object from its other keys or, in one case, from an
 * event on EventPlayManager. A component adds its listener in OnBind and removes the same one in
 * OnUnbind; the listener applies the rules or settings and writes back through curData, doing
 * nothing when that is null. Components that compute a value also read the base key once at bind
 * time, so the result need not wait for a change; those that send events do not. Rule lists are
 * tried in order and the first match ends the search.
 */
#include "binding/components/BindComputed.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/reflect/Registry.h"
#include "timeline/core/EventPlayManager.h"

namespace Vantor {

// Great and Less are strict: with compareValue 5, a value of 5 passes neither, and only Equal
// holds. There is no "at least" case, so "5 or more" has to be written as Great with 4.
bool Compares(BindCompare compare, int32_t value, int32_t compareValue) noexcept {
    switch (compare) {
    case BindCompare::Great:
        return value > compareValue;
    case BindCompare::Less:
        return value < compareValue;
    case BindCompare::Equal:
        return value == compareValue;
    case BindCompare::NotEqual:
        return value != compareValue;
    }
    // Reached when compare holds a number outside the enum; such a rule never holds, so the search
    // moves on to the next one.
    return false;
}

namespace {

/// The first rule that holds for value, or none.
template <class Rule>
const Rule* FirstHolding(const std::vector<Rule>& rules, int32_t value) {
    // List order decides between rules that overlap. With Great 0 before Great 10, a value of 20
    // stops at Great 0 and the second rule is never reached, so the narrower rule has to come
    // first.
    for (const Rule& rule : rules) {
        if (Compares(rule.compare, value, rule.compareValue)) {
            return &rule;
        }
    }
    // The returned pointer points into the caller's vector, so it is good only until that vector
    // changes. Null also covers an empty list.
    return nullptr;
}

} // namespace

// Listens first, then applies the value that is already there, since the listener alone would
// leave the key unset until the next change. Refresh writes through curData and not through the
// parameter, so the base class must have set its data before this call for the first write to
// happen.
void BindComputedBoolFromInt::OnBind(BindableObject& data) {
    data.AddIntListener(baseKey, {this, &BindComputedBoolFromInt::OnBaseChanged});
    int32_t value = 0;
    // When GetInt gives no value nothing is computed; the 0 above is not run through the rules.
    if (data.GetInt(baseKey, value)) {
        Refresh(value);
    }
}

// Removal names the same key, object and method as OnBind did, so baseKey must still be what it
// was at bind time.
void BindComputedBoolFromInt::OnUnbind(BindableObject& data) {
    data.RemoveIntListener(baseKey, {this, &BindComputedBoolFromInt::OnBaseChanged});
}

void BindComputedBoolFromInt::OnBaseChanged(int32_t value, int32_t, const std::string&) {
    Refresh(value);
}

// Takes the base value as a parameter instead of reading baseKey, so a script can also call it
// with a value of its own. It writes nothing when no rule holds or no data is bound.
void BindComputedBoolFromInt::Refresh(int32_t value) {
    BindableObject* data = curData();
    if (const ValueRule* rule = FirstHolding(m_ValueRules, value); rule && data) {
        data->SetBool(key, rule->targetValue);
    }
}

// Same order as the bool version: listener first, then one pass over the present value.
void BindComputedIntFromInt::OnBind(BindableObject& data) {
    data.AddIntListener(baseKey, {this, &BindComputedIntFromInt::OnBaseChanged});
    int32_t value = 0;
    if (data.GetInt(baseKey, value)) {
        Refresh(value);
    }
}

void BindComputedIntFromInt::OnUnbind(BindableObject& data) {
    data.RemoveIntListener(baseKey, {this, &BindComputedIntFromInt::OnBaseChanged});
}

void BindComputedIntFromInt::OnBaseChanged(int32_t value, int32_t, const std::string&) {
    Refresh(value);
}

// With the rules Equal 1 to 10 and Great 1 to 20, a base value of 1 writes 10, 3 writes 20, and 0
// matches neither, so the key keeps its last value. Both keys are ints of the same data, so key
// should differ from baseKey, or the write lands on the very key being followed.
void BindComputedIntFromInt::Refresh(int32_t value) {
    BindableObject* data = curData();
    if (const ValueRule* rule = FirstHolding(m_ValueRules, value); rule && data) {
        data->SetInt(key, rule->targetValue);
    }
}

// Pure conversion without touching the bound data, which is why scripts can call it apart from
// Refresh.
float BindComputedFloatFromFloat::Convert(float value) const {
    switch (operate) {
    case Operation::OneMinus:
        // Clamped at both ends: 0.25 gives 0.75, 1.5 gives -0.5 and then 0, and -1 gives 2 and
        // then 1.
        return Mathf::Clamp(1.0f - value, 0.0f, 1.0f);
    case Operation::Negative:
        return -value;
    case Operation::Abstract:
        return std::fabs(value);
    case Operation::Remap:
        // Linear map. With remapIn (0, 10) and remapOut (100, 200), 2.5 gives 100 + 2.5 * 100 / 10
        // = 125, and 12 gives 220, past the end of the range. The two ends of remapIn must differ,
        // because their distance is the divisor.
        return remapOut.x +
               (value - remapIn.x) * (remapOut.y - remapOut.x) / (remapIn.y - remapIn.x);
    case Operation::AnimationCurve:
        return animCurve.Evaluate(value);
    }
    // An operation outside the enum passes the value through unchanged.
    return value;
}

void BindComputedFloatFromFloat::OnBind(BindableObject& data) {
    data.AddFloatListener(baseKey, {this, &BindComputedFloatFromFloat::OnBaseChanged});
    float value = 0.0f;
    if (data.GetFloat(baseKey, value)) {
        Refresh(value);
    }
}

void BindComputedFloatFromFloat::OnUnbind(BindableObject& data) {
    data.RemoveFloatListener(baseKey, {this, &BindComputedFloatFromFloat::OnBaseChanged});
}

void BindComputedFloatFromFloat::OnBaseChanged(float value, float, const std::string&) {
    Refresh(value);
}

// There are no rules here, so while data is bound each call writes a result.
void BindComputedFloatFromFloat::Refresh(float value) {
    if (BindableObject* data = curData()) {
        data->SetFloat(key, Convert(value));
    }
}

// The present value is not read, unlike in the computed values above: binding to data whose key
// already equals a rule's value must not send that rule's event.
void BindComputedEventFromBoolChanged::OnBind(BindableObject& data) {
    data.AddBoolListener(baseKey, {this, &BindComputedEventFromBoolChanged::OnBaseChanged});
}

void BindComputedEventFromBoolChanged::OnUnbind(BindableObject& data) {
    data.RemoveBoolListener(baseKey, {this, &BindComputedEventFromBoolChanged::OnBaseChanged});
}

// The old value is ignored. At most one event goes out per change, so a second rule with the same
// targetValue has no effect.
void BindComputedEventFromBoolChanged::OnBaseChanged(bool value, bool, const std::string&) {
    for (const ValueRule& rule : m_ValueRules) {
        if (rule.targetValue == value) {
            if (BindableObject* data = curData()) {
                data->TriggerEvent(rule.eventKey);
            }
            return;
        }
    }
}

void BindComputedEventFromIntChanged::OnBind(BindableObject& data) {
    data.AddIntListener(baseKey, {this, &BindComputedEventFromIntChanged::OnBaseChanged});
}

void BindComputedEventFromIntChanged::OnUnbind(BindableObject& data) {
    data.RemoveIntListener(baseKey, {this, &BindComputedEventFromIntChanged::OnBaseChanged});
}

// Needs the old value as well, for rules that set useFromValue.
void BindComputedEventFromIntChanged::OnBaseChanged(int32_t value, int32_t old,
                                                    const std::string&) {
    for (const ValueRule& rule : m_ValueRules) {
        // fromValue counts only with useFromValue set. Given a rule "3, from 1" followed by a
        // plain "3", a change from 1 to 3 sends the first event and one from 2 to 3 sends the
        // second. In the other order the plain rule would take both.
        if (rule.targetValue == value && (!rule.useFromValue || rule.fromValue == old)) {
            if (BindableObject* data = curData()) {
                data->TriggerEvent(rule.eventKey);
            }
            return;
        }
    }
}

void BindComputedEventFromStringChanged::OnBind(BindableObject& data) {
    data.AddStringListener(baseKey, {this, &BindComputedEventFromStringChanged::OnBaseChanged});
}

void BindComputedEventFromStringChanged::OnUnbind(BindableObject& data) {
    data.RemoveStringListener(baseKey, {this, &BindComputedEventFromStringChanged::OnBaseChanged});
}

// Neither text is looked at; the change itself is the signal, and what the key now holds has to be
// read from the data by whoever handles the event.
void BindComputedEventFromStringChanged::OnBaseChanged(SharedText, SharedText, const std::string&) {
    if (BindableObject* data = curData()) {
        data->TriggerEvent(eventKey);
    }
}

// Registers with the manager and not with the bound data, so the parameter goes unused. Binding
// still sets the time span: events are followed only while there is a target to write to.
void BindComputedPropertyFromEventPlay::OnBind(BindableObject&) {
    EventPlayManager::Register(eventKey, {this, &BindComputedPropertyFromEventPlay::OnEventPlay});
}

// Must pair with OnBind under the same eventKey, or the manager would keep a callback to this
// component after it is unbound.
void BindComputedPropertyFromEventPlay::OnUnbind(BindableObject&) {
    EventPlayManager::Unregister(eventKey, {this, &BindComputedPropertyFromEventPlay::OnEventPlay});
}

// Reads argKey from the event's argument and writes key in the bound data. These are two different
// objects, so both are checked before use.
void BindComputedPropertyFromEventPlay::OnEventPlay(BindableObject* argument) {
    BindableObject* data = curData();
    if (argument == nullptr || data == nullptr) {
        return;
    }
    // The type picks both the getter and the setter, so no conversion takes place between kinds.
    switch (type) {
    case Type::Bool:
        // When the getter gives no value the bound key is left alone, rather than being
        // overwritten with the false set here. The other cases work the same way.
        if (bool value = false; argument->GetBool(argKey, value)) {
            data->SetBool(key, value);
        }
        break;
    case Type::Int:
        if (int32_t value = 0; argument->GetInt(argKey, value)) {
            data->SetInt(key, value);
        }
        break;
    case Type::Float:
        if (float value = 0.0f; argument->GetFloat(argKey, value)) {
            data->SetFloat(key, value);
        }
        break;
    case Type::String:
        if (SharedText value; argument->GetString(argKey, value)) {
            data->SetString(key, value);
        }
        break;
    }
}

// Ties each name to its enumerator; a new comparison needs an entry here and a case in Compares.
void Describe(TypeBuilder<BindCompare>& type) {
    type.Value("Great", BindCompare::Great)
        .Value("Less", BindCompare::Less)
        .Value("Equal", BindCompare::Equal)
        .Value("NotEqual", BindCompare::NotEqual);
}

// The default constructor is registered along with the fields, so that rules can be created
// through reflection as elements of m_ValueRules.
void BindComputedBoolFromInt::ValueRule::Describe(TypeBuilder<ValueRule>& type) {
    type.Constructor<>()
        .Field("desc", &ValueRule::desc, Stored | Script)
        .Field("compare", &ValueRule::compare, Stored | Script)
        .Field("compareValue", &ValueRule::compareValue, Stored | Script)
        .Field("targetValue", &ValueRule::targetValue, Stored | Script);
}

// Refresh is registered for scripts; the private listener is not.
void BindComputedBoolFromInt::Describe(TypeBuilder<BindComputedBoolFromInt>& type) {
    type.Base<BindBaseListener>()
        .Field("key", &BindComputedBoolFromInt::key, Stored | Script)
        .Field("baseKey", &BindComputedBoolFromInt::baseKey, Stored | Script)
        .Field("m_ValueRules", &BindComputedBoolFromInt::m_ValueRules, Stored | Script)
        .Method("Refresh", &BindComputedBoolFromInt::Refresh, Script);
}

void BindComputedIntFromInt::ValueRule::Describe(TypeBuilder<ValueRule>& type) {
    type.Constructor<>()
        .Field("desc", &ValueRule::desc, Stored | Script)
        .Field("compare", &ValueRule::compare, Stored | Script)
        .Field("compareValue", &ValueRule::compareValue, Stored | Script)
        .Field("targetValue", &ValueRule::targetValue, Stored | Script);
}

void BindComputedIntFromInt::Describe(TypeBuilder<BindComputedIntFromInt>& type) {
    type.Base<BindBaseListener>()
        .Field("key", &BindComputedIntFromInt::key, Stored | Script)
        .Field("baseKey", &BindComputedIntFromInt::baseKey, Stored | Script)
        .Field("m_ValueRules", &BindComputedIntFromInt::m_ValueRules, Stored | Script)
        .Method("Refresh", &BindComputedIntFromInt::Refresh, Script);
}

void Describe(TypeBuilder<BindComputedFloatFromFloat::Operation>& type) {
    using Operation = BindComputedFloatFromFloat::Operation;
    type.Value("OneMinus", Operation::OneMinus)
        .Value("Negative", Operation::Negative)
        .Value("Abstract", Operation::Abstract)
        .Value("Remap", Operation::Remap)
        .Value("AnimationCurve", Operation::AnimationCurve);
}

// The remap ranges and the curve are registered whatever the operation is; Convert reads them just
// for Remap and AnimationCurve.
void BindComputedFloatFromFloat::Describe(TypeBuilder<BindComputedFloatFromFloat>& type) {
    type.Base<BindBaseListener>()
        .Field("key", &BindComputedFloatFromFloat::key, Stored | Script)
        .Field("baseKey", &BindComputedFloatFromFloat::baseKey, Stored | Script)
        .Field("operate", &BindComputedFloatFromFloat::operate, Stored | Script)
        .Field("remapIn", &BindComputedFloatFromFloat::remapIn, Stored | Script)
        .Field("remapOut", &BindComputedFloatFromFloat::remapOut, Stored | Script)
        .Field("animCurve", &BindComputedFloatFromFloat::animCurve, Stored | Script)
        .Method("Convert", &BindComputedFloatFromFloat::Convert, Script)
        .Method("Refresh", &BindComputedFloatFromFloat::Refresh, Script);
}

void BindComputedEventFromBoolChanged::ValueRule::Describe(TypeBuilder<ValueRule>& type) {
    type.Constructor<>()
        .Field("desc", &ValueRule::desc, Stored | Script)
        .Field("targetValue", &ValueRule::targetValue, Stored | Script)
        .Field("eventKey", &ValueRule::eventKey, Stored | Script);
}

void BindComputedEventFromBoolChanged::Describe(
    TypeBuilder<BindComputedEventFromBoolChanged>& type) {
    type.Base<BindBaseListener>()
        .Field("baseKey", &BindComputedEventFromBoolChanged::baseKey, Stored | Script)
        .Field("m_ValueRules", &BindComputedEventFromBoolChanged::m_ValueRules, Stored | Script);
}

// fromValue and useFromValue are separate fields because every int, 0 included, is a possible old
// value, so none can stand for "from anything".
void BindComputedEventFromIntChanged::ValueRule::Describe(TypeBuilder<ValueRule>& type) {
    type.Constructor<>()
        .Field("desc", &ValueRule::desc, Stored | Script)
        .Field("targetValue", &ValueRule::targetValue, Stored | Script)
        .Field("fromValue", &ValueRule::fromValue, Stored | Script)
        .Field("useFromValue", &ValueRule::useFromValue, Stored | Script)
        .Field("eventKey", &ValueRule::eventKey, Stored | Script);
}

void BindComputedEventFromIntChanged::Describe(TypeBuilder<BindComputedEventFromIntChanged>& type) {
    type.Base<BindBaseListener>()
        .Field("baseKey", &BindComputedEventFromIntChanged::baseKey, Stored | Script)
        .Field("m_ValueRules", &BindComputedEventFromIntChanged::m_ValueRules, Stored | Script);
}

void BindComputedEventFromStringChanged::Describe(
    TypeBuilder<BindComputedEventFromStringChanged>& type) {
    type.Base<BindBaseListener>()
        .Field("baseKey", &BindComputedEventFromStringChanged::baseKey, Stored | Script)
        .Field("eventKey", &BindComputedEventFromStringChanged::eventKey, Stored | Script);
}

void Describe(TypeBuilder<BindComputedPropertyFromEventPlay::Type>& type) {
    using Type = BindComputedPropertyFromEventPlay::Type;
    type.Value("Bool", Type::Bool)
        .Value("Int", Type::Int)
        .Value("Float", Type::Float)
        .Value("String", Type::String);
}

// The parameter named type is the builder and hides the member of that name, which is therefore
// reached through its qualified name below.
void BindComputedPropertyFromEventPlay::Describe(
    TypeBuilder<BindComputedPropertyFromEventPlay>& type) {
    type.Base<BindBaseListener>()
        .Field("key", &BindComputedPropertyFromEventPlay::key, Stored | Script)
        .Field("eventKey", &BindComputedPropertyFromEventPlay::eventKey, Stored | Script)
        .Field("argKey", &BindComputedPropertyFromEventPlay::argKey, Stored | Script)
        .Field("type", &BindComputedPropertyFromEventPlay::type, Stored | Script);
}

} // namespace Vantor
