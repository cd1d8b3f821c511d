/*
 * Drives a renderer's blend shapes from slot values in two passes. Both Adjust overloads settle on
 * a renderer through UseRenderer, then Apply runs the chains while Collect gathers their results
 * by shape name in _cacheValue. Rules run only once that cache is complete, because a rule may
 * test a shape that a later slot reports. The cache, the name-to-index map and the renderer are
 * kept between calls, so repeated calls on one renderer reuse them. Chains are worked on in
 * EmotionVars and stored as the flat values list, with the two serialization hooks converting
 * between them.
 */
#include "character/EmotionAdjustData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/Mesh.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void EmotionAdjustValue::Describe(TypeBuilder<EmotionAdjustValue>& type) {
    using V = EmotionAdjustValue;
    type.Constructor<>()
        .Field("keyId", &V::keyId, Stored | Script)
        .Field("name", &V::name, Stored | Script)
        .Field("index", &V::index, Stored | Script)
        .Field("scale", &V::scale, Stored | Script)
        .Field("offset", &V::offset, Stored | Script);
}

// A free function, unlike the other descriptions here, because an enum cannot have member
// functions.
void Describe(TypeBuilder<EmotionAdjustRuleMethod>& type) {
    type.Value("Great", EmotionAdjustRuleMethod::Great)
        .Value("Less", EmotionAdjustRuleMethod::Less)
        .Value("Equal", EmotionAdjustRuleMethod::Equal)
        .Value("GreatEqual", EmotionAdjustRuleMethod::GreatEqual)
        .Value("LessEqual", EmotionAdjustRuleMethod::LessEqual);
}

void EmotionAdjustRuleCondition::Describe(TypeBuilder<EmotionAdjustRuleCondition>& type) {
    using C = EmotionAdjustRuleCondition;
    type.Constructor<>()
        .Field("srcBoneId", &C::srcBoneId, Stored | Script)
        .Field("disable", &C::disable, Stored | Script)
        .Field("method", &C::method, Stored | Script)
        .Field("srcValue", &C::srcValue, Stored | Script);
}

void EmotionAdjustRules::Describe(TypeBuilder<EmotionAdjustRules>& type) {
    using R = EmotionAdjustRules;
    type.Constructor<>()
        .Field("conditions", &R::conditions, Stored | Script)
        .Field("dstBoneId", &R::dstBoneId, Stored | Script)
        .Field("disable", &R::disable, Stored | Script)
        .Field("isSmooth", &R::isSmooth, Stored | Script)
        .Field("isPercent", &R::isPercent, Stored | Script)
        .Field("dstValue", &R::dstValue, Stored | Script);
}

void EmotionAdjustData::Describe(TypeBuilder<EmotionAdjustData>& type) {
    using E = EmotionAdjustData;
    // EmotionVars and Count are open to scripts but not stored, as both can be rebuilt from
    // values. The casts on Adjust choose between its overloads, since the bare member name would
    // be ambiguous.
    type.Base<DataAsset>()
        .Constructor<>()
        .Field("EmotionVars", &E::EmotionVars, Script)
        .Field("emotionRules", &E::emotionRules, Stored | Script)
        .Field("values", &E::values, Stored | Script)
        .Field("Count", &E::Count, Script)
        .Method("Adjust",
                static_cast<void (E::*)(GameObject*, const std::vector<float>&)>(&E::Adjust),
                Script)
        .Method(
            "Adjust",
            static_cast<void (E::*)(SkinnedMeshRenderer*, const std::vector<float>&)>(&E::Adjust),
            Script)
        .Method("AdjustData", &E::AdjustData, Script)
        .Method("AdjustValue", &E::AdjustValue, Script)
        .Method("CheckRules", &E::CheckRules, Script)
        .Method("CheckRule", &E::CheckRule, Script)
        .Method("GetRules", &E::GetRules, Script)
        .Method("GetAdjustData", &E::GetAdjustData, Script)
        .Method("GetAdjustDataByName", &E::GetAdjustDataByName, Script)
        .Method("AddEmotionAdjustValue", &E::AddEmotionAdjustValue, Script)
        .Method("RemoveEmotionAdjustValue", &E::RemoveEmotionAdjustValue, Script);
}

// The slot key is not written out: after loading, each step's own index decides which chain it
// joins. A slot whose chain is empty leaves no trace in the list.
void EmotionAdjustData::OnBeforeSerialize() {
    values.clear();
    for (const auto& [slot, chain] : EmotionVars) {
        values.insert(values.end(), chain.begin(), chain.end());
    }
}

void EmotionAdjustData::OnAfterDeserialize() {
    EmotionVars.Clear();
    // Appending in list order keeps each chain's steps in sequence, which matters because each
    // step works on the result of the one before.
    for (const EmotionAdjustValue& value : values) {
        EmotionVars[value.index].push_back(value);
    }
    // Counts steps over all slots, not slots: two chains of 3 and 2 steps give 5.
    Count = static_cast<int>(values.size());
}

bool EmotionAdjustData::UseRenderer(SkinnedMeshRenderer* renderer) {
    Mesh* mesh = Vantor::IsAlive(renderer) ? renderer->sharedMesh() : nullptr;
    // Set before the mesh test, so a failed call also replaces the renderer held until then. Both
    // callers return without reaching Apply in that case.
    _renderer = renderer;
    if (mesh == nullptr) {
        return false;
    }
    _blendNameToId.Clear();
    for (int i = 0; i < mesh->blendShapeCount(); ++i) {
        _blendNameToId.Set(mesh->GetBlendShapeName(i), i);
    }
    return true;
}

void EmotionAdjustData::Adjust(GameObject* face, const std::vector<float>& slotValues) {
    if (!Vantor::IsAlive(face)) {
        return;
    }
    // A face or renderer that died while held counts as none, so a new one is looked up.
    if (face != _go.TryGet() || !_renderer) {
        auto* found = static_cast<SkinnedMeshRenderer*>(
            face->GetComponentInChildren(TypeOf<SkinnedMeshRenderer>()));
        if (!UseRenderer(found)) {
            // Forgetting the face makes the next call with the previous one look again.
            _go = nullptr;
            return;
        }
        _go = face;
    }
    Apply(slotValues, false);
}

void EmotionAdjustData::Adjust(SkinnedMeshRenderer* renderer,
                               const std::vector<float>& slotValues) {
    if (!Vantor::IsAlive(renderer)) {
        return;
    }
    if (renderer != _renderer.TryGet()) {
        // The face object no longer names the renderer in use.
        _go = nullptr;
        if (!UseRenderer(renderer)) {
            return;
        }
    } else if (renderer->sharedMesh() == nullptr) {
        return;
    }
    // Only this overload asks for weights cut to hundredths; the one taking a face passes them on
    // in full.
    Apply(slotValues, true);
}

void EmotionAdjustData::Collect(const std::string& name, float value) {
    if (m_Written < _cacheValue.size() && _cacheValue.KeyAt(m_Written) == name) {
        // The same name as in the last call at this place: no earlier entry can hold it.
        _cacheValue.ValueAt(m_Written++) = value;
        return;
    }
    // Names diverge from the last call here, so its leftover tail goes before the duplicate test.
    // After A, B, C, a call reporting A, C drops B and C at place 1 and then adds C; with the old
    // C still present, the test below would throw.
    while (_cacheValue.size() > m_Written) {
        _cacheValue.EraseAt(_cacheValue.size() - 1);
    }
    // What remains was written by this call, so a hit is a real duplicate. Two steps of one chain
    // with the same name end up here too.
    if (_cacheValue.Contains(name)) {
        throw ArgumentError(Format("EmotionAdjustData.Adjust: shape \"{}\" is driven by two "
                                   "slots in one call",
                                   name));
    }
    _cacheValue.Set(name, value);
    ++m_Written;
}

void EmotionAdjustData::Apply(const std::vector<float>& slotValues, bool hundredths) {
    m_Written = 0;
    try {
        // The position in the list is the slot index. Slots past its end do not run, and a shape
        // that no step reports keeps the weight the renderer already has.
        for (size_t k = 0; k < slotValues.size(); ++k) {
            RunChain(static_cast<int>(k), slotValues[k],
                     [this](const std::string& name, float value) { Collect(name, value); });
        }
    } catch (...) {
        // Entries from this call and the last may be mixed at this point, so the cache is emptied
        // before the error goes on to the caller.
        _cacheValue.Clear();
        m_Written = 0;
        throw;
    }
    // Drops names left from a longer previous call; otherwise rules would read their old values
    // and their weights would be set again.
    while (_cacheValue.size() > m_Written) {
        _cacheValue.EraseAt(_cacheValue.size() - 1);
    }
    SkinnedMeshRenderer* target = _renderer.TryGet();
    if (target == nullptr) {
        return;
    }
    for (size_t i = 0; i < _cacheValue.size(); ++i) {
        const std::string& name = _cacheValue.KeyAt(i);
        // Results are not written back to the cache, so conditions see the values from before the
        // rules and the order of shapes does not affect the outcome.
        float result = CheckRules(name, _cacheValue.ValueAt(i));
        const int* shape = _blendNameToId.Find(name);
        // A name the mesh lacks gets no weight, yet its cached value can still serve as a rule's
        // source.
        if (shape == nullptr) {
            continue;
        }
        if (hundredths) {
            // Cuts toward zero rather than rounding: 33.337 becomes 3333, then 33.33.
            result = static_cast<float>(Mathf::FloatToInt(std::trunc(result * 100.0f))) * 0.01f;
        }
        target->SetBlendShapeWeight(*shape, result);
    }
}

template <class Report>
void EmotionAdjustData::RunChain(int slot, float value, Report&& report) {
    const std::vector<EmotionAdjustValue>* chain = EmotionVars.Find(slot);
    if (chain == nullptr) {
        return;
    }
    // By index: a report may change the chain.
    for (size_t i = 0; i < chain->size(); ++i) {
        const EmotionAdjustValue& step = (*chain)[i];
        // The clamped result is the next step's input. From 30, scale 2 and offset 50 give 110,
        // held to 100; a next step of scale 1 and offset -40 then gives 60, not 70.
        value = Mathf::Clamp(
            static_cast<float>(step.scale) * value + static_cast<float>(step.offset), 0.0f, 100.0f);
        report(step.name, value);
        // Looked up afresh because the report may have moved or removed the chain; step must not
        // be used after the report for the same reason.
        chain = EmotionVars.Find(slot);
        if (chain == nullptr) {
            return;
        }
    }
}

// Leaves the cache, the rules and the renderer alone: the caller gets the plain chain results.
void EmotionAdjustData::AdjustData(int slot, float value, const Call& call) {
    RunChain(slot, value, [&call](const std::string& name, float result) {
        if (call) {
            call(name, result);
        }
    });
}

float EmotionAdjustData::AdjustValue(const std::optional<EmotionAdjustValue>& step,
                                     float value) const {
    if (!step) {
        return value;
    }
    return Mathf::Clamp(static_cast<float>(step->scale) * value + static_cast<float>(step->offset),
                        0.0f, 100.0f);
}

const std::vector<EmotionAdjustRules>& EmotionAdjustData::GetRules(const std::string& shapeName) {
    if (const auto* cached = _ruleCache.Find(shapeName)) {
        return *cached;
    }
    std::vector<EmotionAdjustRules> found;
    for (const EmotionAdjustRules& rule : emotionRules) {
        if (rule.dstBoneId == shapeName) {
            found.push_back(rule);
        }
    }
    // An empty result is kept as well, so a shape without rules costs one scan. Changes to
    // emotionRules do not reach a shape that has already been asked for.
    return _ruleCache.Set(shapeName, std::move(found));
}

float EmotionAdjustData::CheckRules(const std::string& shapeName, float value) {
    // The reference into the rule cache stays good through the loop because CheckRule adds nothing
    // to that cache.
    const std::vector<EmotionAdjustRules>& rules = GetRules(shapeName);
    for (const EmotionAdjustRules& rule : rules) {
        // Each rule starts from the previous rule's result, so their order in emotionRules
        // matters.
        value = CheckRule(rule, value);
    }
    return value;
}

float EmotionAdjustData::CheckRule(const EmotionAdjustRules& rule, float p) const {
    auto clamp = [](float v) { return Mathf::Clamp(v, 0.0f, 100.0f); };
    if (rule.conditions.empty() || rule.disable) {
        return p;
    }
    if (rule.isSmooth) {
        // Only the first condition steers a smooth rule.
        const EmotionAdjustRuleCondition& condition = rule.conditions.front();
        if (condition.disable) {
            return p;
        }
        const float* source = _cacheValue.Find(condition.srcBoneId);
        if (source == nullptr) {
            return p;
        }
        float v = *source;
        float t = condition.srcValue;
        float result;
        if (condition.method == EmotionAdjustRuleMethod::Great ||
            condition.method == EmotionAdjustRuleMethod::GreatEqual) {
            // The blend grows with the source and is complete at the threshold: p 20, target 80, t
            // 50 and v 25 give 50. A zero threshold would divide by zero, so p stays.
            result = t == 0.0f ? p : Mathf::Lerp(p, rule.dstValue, Mathf::Clamp01(v / t));
        } else {
            // The mirror case, complete once the source falls to the threshold: with t 20, v 60
            // gives 40 / 80, half way to the target. A threshold of 100 would divide by zero and
            // takes the target directly.
            result = 100.0f - t == 0.0f ? rule.dstValue
                                        : Mathf::Lerp(p, rule.dstValue,
                                                      Mathf::Clamp01((100.0f - v) / (100.0f - t)));
            if (rule.isPercent) {
                result = result * p / 100.0f;
            }
        }
        return clamp(result);
    }
    for (const EmotionAdjustRuleCondition& condition : rule.conditions) {
        const float* source = _cacheValue.Find(condition.srcBoneId);
        // This lookup precedes the disable test, so even a disabled condition needs its shape to
        // have been reported in this call.
        if (source == nullptr) {
            return p;
        }
        if (condition.disable) {
            continue;
        }
        float v = *source;
        float t = condition.srcValue;
        bool passes = true;
        switch (condition.method) {
        case EmotionAdjustRuleMethod::Great:
            passes = v > t;
            break;
        case EmotionAdjustRuleMethod::Less:
            passes = v < t;
            break;
        case EmotionAdjustRuleMethod::Equal:
            // Tolerance for float results: against 50, a value of 50.005 passes and 50.02 does
            // not.
            passes = std::fabs(t - v) < 0.01f;
            break;
        case EmotionAdjustRuleMethod::GreatEqual:
            passes = v >= t;
            break;
        case EmotionAdjustRuleMethod::LessEqual:
            passes = v <= t;
            break;
        }
        if (!passes) {
            return clamp(p);
        }
    }
    // Reached when no enabled condition failed. With isPercent the target is a share of the
    // incoming value: dstValue 50 on p 40 gives 20.
    float result = rule.dstValue;
    if (rule.isPercent) {
        result = result * p / 100.0f;
    }
    return clamp(result);
}

std::optional<std::vector<EmotionAdjustValue>> EmotionAdjustData::GetAdjustData(int slot) const {
    // Returns a copy, so edits to it do not touch the asset. A slot whose last step was removed
    // yields an empty chain rather than none.
    if (const auto* chain = EmotionVars.Find(slot)) {
        return *chain;
    }
    return std::nullopt;
}

std::optional<EmotionAdjustValue>
EmotionAdjustData::GetAdjustDataByName(const std::string& shapeName) const {
    for (const auto& [slot, chain] : EmotionVars) {
        for (const EmotionAdjustValue& value : chain) {
            if (value.name == shapeName) {
                return value;
            }
        }
    }
    return std::nullopt;
}

void EmotionAdjustData::AddEmotionAdjustValue(const EmotionAdjustValue& value) {
    std::vector<EmotionAdjustValue> chain;
    if (const auto* existing = EmotionVars.Find(value.index)) {
        chain = *existing;
    }
    chain.push_back(value);
    EmotionVars.Set(value.index, std::move(chain));
    // Raised only after the new chain is in place, so an exception while the copy is built leaves
    // both the map and Count unchanged.
    ++Count;
}

void EmotionAdjustData::RemoveEmotionAdjustValue(const std::optional<EmotionAdjustValue>& value) {
    if (!value) {
        return;
    }
    std::vector<EmotionAdjustValue>* chain = EmotionVars.Find(value->index);
    if (chain == nullptr) {
        return;
    }
    // Equality covers all the fields, so a step differing only in keyId is not a match.
    auto found = std::find(chain->begin(), chain->end(), *value);
    if (found != chain->end()) {
        chain->erase(found);
        --Count;
    }
}

} // namespace Vantor
