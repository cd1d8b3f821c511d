#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

/// One step of an emotion slot's chain: scales and offsets the value, for one blend shape.
struct EmotionAdjustValue {
    static void Describe(TypeBuilder<EmotionAdjustValue>& type);

    int keyId = 0;
    /// The blend shape that the step's result drives.
    std::string name;
    /// The emotion slot whose chain the step belongs to.
    int index = 0;
    int scale = 0;
    int offset = 0;

    bool operator==(const EmotionAdjustValue&) const = default;
};

/// How a rule's condition compares a shape's value with its threshold. Stored data may hold
/// other codes, which pass every test.
enum class EmotionAdjustRuleMethod {
    Great = 0,
    Less = 1,
    Equal = 2,
    GreatEqual = 3,
    LessEqual = 4
};
void Describe(TypeBuilder<EmotionAdjustRuleMethod>& type);

struct EmotionAdjustRuleCondition {
    static void Describe(TypeBuilder<EmotionAdjustRuleCondition>& type);

    /// The blend shape whose value is tested.
    std::string srcBoneId;
    bool disable = false;
    EmotionAdjustRuleMethod method = EmotionAdjustRuleMethod::Great;
    float srcValue = 0.0f;

    bool operator==(const EmotionAdjustRuleCondition&) const = default;
};

/// Moves one shape to a value when other shapes pass thresholds, at once or gradually.
struct EmotionAdjustRules {
    static void Describe(TypeBuilder<EmotionAdjustRules>& type);

    std::vector<EmotionAdjustRuleCondition> conditions;
    /// The blend shape that the rule changes.
    std::string dstBoneId;
    bool disable = false;
    bool isSmooth = false;
    bool isPercent = false;
    float dstValue = 0.0f;

    bool operator==(const EmotionAdjustRules&) const = default;
};

/// Turns a face's emotion slot values into blend-shape weights: each slot feeds a chain of
/// scale-and-offset steps (results held to 0 .. 100), then rules let shapes depend on others.
class EmotionAdjustData final : public DataAsset {
public:
    static void Describe(TypeBuilder<EmotionAdjustData>& type);

    /// Receives each adjusted value: the shape's name and the value.
    using Call = Callback<void(std::string, float)>;

    /// Slot index to its chain, rebuilt from `values` after loading.
    OrderedMap<int, std::vector<EmotionAdjustValue>> EmotionVars;
    std::vector<EmotionAdjustRules> emotionRules;
    /// The stored form of `EmotionVars`: every chain, one after the other.
    std::vector<EmotionAdjustValue> values;
    int Count = 0;

    /// Applies the slot values to the first skinned renderer on or under `face`.
    void Adjust(GameObject* face, const std::vector<float>& slotValues);
    /// The same on a given renderer, the weights cut to hundredths.
    void Adjust(SkinnedMeshRenderer* renderer, const std::vector<float>& slotValues);
    /// Runs one slot's chain, reporting each step's result to `call` when it is set.
    void AdjustData(int slot, float value, const Call& call);
    /// clamp(scale x value + offset, 0, 100); the value itself without a step.
    float AdjustValue(const std::optional<EmotionAdjustValue>& step, float value) const;
    /// The value after every rule for the shape, in order.
    float CheckRules(const std::string& shapeName, float value);
    float CheckRule(const EmotionAdjustRules& rule, float value) const;
    /// The rules that change the shape, found once and kept for the asset's life.
    const std::vector<EmotionAdjustRules>& GetRules(const std::string& shapeName);
    std::optional<std::vector<EmotionAdjustValue>> GetAdjustData(int slot) const;
    /// The first step of that name, slot by slot in map order.
    std::optional<EmotionAdjustValue> GetAdjustDataByName(const std::string& shapeName) const;
    void AddEmotionAdjustValue(const EmotionAdjustValue& value);
    /// Removes the first equal step from its slot's chain; `Count` follows.
    void RemoveEmotionAdjustValue(const std::optional<EmotionAdjustValue>& value);

    GameObject* face() const { return _go.TryGet(); }
    SkinnedMeshRenderer* renderer() const { return _renderer.TryGet(); }
    const OrderedMap<std::string, float>& cacheValue() const noexcept { return _cacheValue; }

protected:
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

private:
    /// Whether a renderer with a mesh is in use; rebuilds the name map for a new one.
    bool UseRenderer(SkinnedMeshRenderer* renderer);
    void Apply(const std::vector<float>& slotValues, bool hundredths);
    template <class Report>
    void RunChain(int slot, float value, Report&& report);
    void Collect(const std::string& name, float value);

    OrderedMap<std::string, std::vector<EmotionAdjustRules>> _ruleCache;
    Handle<GameObject> _go;
    Handle<SkinnedMeshRenderer> _renderer;
    OrderedMap<std::string, float> _cacheValue;
    OrderedMap<std::string, int> _blendNameToId;
    /// How many of `_cacheValue`'s entries this call has written: a call that reports the
    /// same names as the last one overwrites them in place and allocates nothing.
    size_t m_Written = 0;
};

} // namespace Vantor
