#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "binding/data/SharedText.h"
#include "engine/core/Color.h"
#include "engine/core/Vector4.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/DataAsset.h"

namespace Vantor {

class BindableObject;
class GameObject;
template <class T>
class TypeBuilder;

/// A designer-edited list of typed key and value pairs that fills a data object. Components
/// embed one; `BindableProfileAsset` shares one between templates. Profiles hold no colours and
/// no nested data.
struct BindableProfile {
    static void Describe(TypeBuilder<BindableProfile>& type);

    struct BoolProperty {
        static void Describe(TypeBuilder<BoolProperty>& type);
        std::string desc; ///< A note for designers; nothing reads it.
        std::string key;
        bool value = false;
        bool operator==(const BoolProperty&) const = default;
    };
    struct FloatProperty {
        static void Describe(TypeBuilder<FloatProperty>& type);
        std::string desc;
        std::string key;
        float value = 0.0f;
        bool operator==(const FloatProperty&) const = default;
    };
    struct StringProperty {
        static void Describe(TypeBuilder<StringProperty>& type);
        std::string desc;
        std::string key;
        std::string value;

        /// The value as one text object, the same one on every call while the value stays, so
        /// that applying a profile again notifies nobody.
        SharedText Text() const;

        bool operator==(const StringProperty& other) const {
            return desc == other.desc && key == other.key && value == other.value;
        }

    private:
        mutable SharedText m_Text;
    };
    struct IntProperty {
        static void Describe(TypeBuilder<IntProperty>& type);
        std::string desc;
        std::string key;
        int32_t value = 0;
        bool operator==(const IntProperty&) const = default;
    };
    struct VectorProperty {
        static void Describe(TypeBuilder<VectorProperty>& type);
        std::string desc;
        std::string key;
        Vector4 value;
        bool operator==(const VectorProperty&) const = default;
    };
    struct AssetProperty {
        static void Describe(TypeBuilder<AssetProperty>& type);
        std::string desc;
        std::string key;
        Ref<Object> value;
        bool operator==(const AssetProperty&) const = default;
    };
    struct GameObjectProperty {
        static void Describe(TypeBuilder<GameObjectProperty>& type);
        std::string desc;
        std::string key;
        Handle<GameObject> value;
        bool operator==(const GameObjectProperty&) const = default;
    };

    std::string desc;
    std::vector<BoolProperty> m_Bools;
    std::vector<IntProperty> m_Ints;
    std::vector<FloatProperty> m_Floats;
    std::vector<StringProperty> m_Strings;
    std::vector<VectorProperty> m_Vectors;
    std::vector<AssetProperty> m_Assets;
    std::vector<GameObjectProperty> m_GameObjects;

    /// Writes the entries with the setters of their kinds: integers, texts, floats, booleans,
    /// 4-vectors, assets, scene objects, each list in order. Entries with an empty key are
    /// skipped; a later entry of one key wins. Data must be present.
    void Apply(BindableObject& data) const;

    bool operator==(const BindableProfile&) const = default;
};

/// A data asset holding one profile, so that many templates can share it.
class BindableProfileAsset final : public DataAsset {
public:
    static void Describe(TypeBuilder<BindableProfileAsset>& type);

    void Apply(BindableObject& data) const { profile.Apply(data); }

private:
    BindableProfile profile;
};

/// The actions that a bindable value could drive; none are named yet.
enum class BindableActionDefine : int32_t {};

void Describe(TypeBuilder<BindableActionDefine>& type);

/// Hooks for value-driven actions on engine objects. None does anything yet, and nothing calls
/// them; they keep the script surface that content may already name.
class BindableActionManager {
public:
    static void Describe(TypeBuilder<BindableActionManager>& type);

    static void ActionFloat(Object* target, BindableActionDefine action, float value);
    static void ActionInt(Object* target, BindableActionDefine action, int32_t value);
    static void ActionString(Object* target, BindableActionDefine action, const std::string& value);
    static void ActionAsset(Object* target, BindableActionDefine action, Object* value);
    static void ActionVector(Object* target, BindableActionDefine action, Vector4 value);
    static void ActionColor(Object* target, BindableActionDefine action, Color value);
    /// Takes a colour, as the stored form has it.
    static void ActionGameObject(Object* target, BindableActionDefine action, Color value);
};

} // namespace Vantor
