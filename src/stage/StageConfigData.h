#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/scene/DataAsset.h"

namespace Vantor {

class BindableObject;

/// The configuration of one stage, a data asset named after its stage key: the objects to build
/// under the stage's root (templates or empty objects, at local poses) and typed default values
/// that the stage writes into its items' data objects. Designers author one per stage; the stage
/// manager reads it from the Lua bundles.
class StageConfigData final : public DataAsset {
public:
    static void Describe(TypeBuilder<StageConfigData>& type);

    /// One object of the stage.
    struct Item {
        static void Describe(TypeBuilder<Item>& type);

        std::string desc;
        std::string key; ///< The item's key within the stage.
        Vector3 position;
        Vector3 angle; ///< Euler angles in degrees.
        Vector3 scale = Vector3::one;
        std::string path; ///< The template; empty for an empty object named after the key.
        bool asyncLoad = true;
        bool active = true;

        bool operator==(const Item&) const = default;
    };

    template <class V>
    struct Property {
        std::string key;
        V value{};

        bool operator==(const Property&) const = default;
    };
    struct BoolProperty : Property<bool> {
        static void Describe(TypeBuilder<BoolProperty>& type);
        bool operator==(const BoolProperty&) const = default;
    };
    struct IntProperty : Property<int32_t> {
        static void Describe(TypeBuilder<IntProperty>& type);
        bool operator==(const IntProperty&) const = default;
    };
    struct FloatProperty : Property<float> {
        static void Describe(TypeBuilder<FloatProperty>& type);
        bool operator==(const FloatProperty&) const = default;
    };
    struct StringProperty : Property<std::string> {
        static void Describe(TypeBuilder<StringProperty>& type);
        bool operator==(const StringProperty&) const = default;
    };
    struct VectorProperty : Property<Vector4> {
        static void Describe(TypeBuilder<VectorProperty>& type);
        bool operator==(const VectorProperty&) const = default;
    };

    std::string desc;
    std::string group;
    std::vector<Item> items;
    std::vector<BoolProperty> m_BoolProperties;
    std::vector<IntProperty> m_IntProperties;
    std::vector<FloatProperty> m_FloatProperties;
    std::vector<StringProperty> m_StringProperties;
    std::vector<VectorProperty> m_VectorProperties;

    // Each answers the first property of the key; a later one of the same key is shadowed.

    bool GetBool(const std::string& key) const;
    int32_t GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    Vector4 GetVector(const std::string& key) const;

    /// Writes every property with a key into data: ints, strings, floats, bools, vectors, each
    /// list in order, so that within a type the last of a key is what data keeps.
    void SetData(BindableObject* data) const;
};

/// An older way of reaching stage configurations: one data asset that lists them.
class StageDatabase final : public DataAsset {
public:
    static void Describe(TypeBuilder<StageDatabase>& type);

    static inline const std::string path = "Assets/Game/Stages/stagedatabase.asset";

    std::vector<Ref<StageConfigData>> profiles;
    OrderedMap<std::string, Ref<StageConfigData>> m_ConfigDict;

    /// The database read from the Lua bundles on first use, or a new empty one.
    static StageDatabase* current();
    static void SetCurrent(StageDatabase* database);

    /// Indexes the present profiles by asset name; a later one of a name replaces an earlier.
    void Load();
    /// The profile of that name; none for an empty id.
    StageConfigData* GetConfig(const std::string& id) const;

protected:
    void OnEnable() override { Load(); }

private:
    static inline Ref<StageDatabase> m_Current;
};

} // namespace Vantor
