#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Registry.h"

namespace Vantor::QKToolKit::Utilities {

/// Wraps a list, or a map as two parallel lists, so that the record JSON writer, which writes
/// only records, can write and read it. Register each closed form with the registry.
template <class... T>
class Serialization;

template <class T>
class Serialization<T> {
public:
    static void Describe(TypeBuilder<Serialization>& type) {
        type.Field("_target", &Serialization::_target, Stored);
    }

    Serialization() = default;
    explicit Serialization(std::vector<T> target) : _target(std::move(target)) {}
    const std::vector<T>& ToList() const noexcept { return _target; }

    std::vector<T> _target;
};

template <class TKey, class TValue>
class Serialization<TKey, TValue> {
public:
    static void Describe(TypeBuilder<Serialization>& type) {
        type.Field("_keys", &Serialization::_keys, Stored)
            .Field("_values", &Serialization::_values, Stored)
            .template SerializationHooks<&Serialization::OnBeforeSerialize,
                                         &Serialization::OnAfterDeserialize>();
    }

    Serialization() = default;
    explicit Serialization(OrderedMap<TKey, TValue> target) : _target(std::move(target)) {}
    const OrderedMap<TKey, TValue>& ToDictionary() const noexcept { return _target; }

    /// The two lists from the map, in its order.
    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : _target) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }
    /// The map from the lists, as far as both reach; `KeyError` for a repeated key.
    void OnAfterDeserialize() {
        size_t count = std::min(_keys.size(), _values.size());
        _target = OrderedMap<TKey, TValue>();
        _target.Reserve(count);
        for (size_t i = 0; i < count; ++i) {
            if (!_target.TryAdd(_keys[i], _values[i])) {
                throw KeyError("a key is repeated in the stored map");
            }
        }
    }

    std::vector<TKey> _keys;
    std::vector<TValue> _values;
    OrderedMap<TKey, TValue> _target;
};

} // namespace Vantor::QKToolKit::Utilities
