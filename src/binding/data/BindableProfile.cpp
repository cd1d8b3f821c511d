/*
 * Registers the profile types for storage and scripts, and writes a profile's typed entries into a
 * data object. Apply goes through one list per kind and hands each entry with a key to the
 * matching setter, which may run listeners. Because those listeners can change the profile itself,
 * entries are copied before the write. Text entries take a separate path so that their cached text
 * object is reused between calls.
 */
#include "binding/data/BindableProfile.h"

#include "binding/data/BindableObject.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

// The entry types differ only in the type of value, so one template registers the same three names
// for each of them.
template <class Entry>
void DescribeEntry(TypeBuilder<Entry>& type) {
    type.Constructor()
        .Field("desc", &Entry::desc, Stored | Script)
        .Field("key", &Entry::key, Stored | Script)
        .Field("value", &Entry::value, Stored | Script);
}

/// Listeners run during the writes; the walk goes by index and checks its bounds each time.
template <class Entry, class Write>
void ApplyEach(const std::vector<Entry>& entries, Write&& write) {
    // If a write at index 3 of five entries shrinks the list to two, the walk ends there; an entry
    // appended by a write is applied in the same walk.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].key.empty()) {
            // A copy, because a listener that changes the list could free the key and value while
            // the setter still uses them.
            const Entry entry = entries[i];
            write(entry);
        }
    }
}

} // namespace

// Each entry type has its own Describe, and the builder's type tells the shared template which
// entry it registers.
void BindableProfile::BoolProperty::Describe(TypeBuilder<BoolProperty>& type) {
    DescribeEntry(type);
}
void BindableProfile::FloatProperty::Describe(TypeBuilder<FloatProperty>& type) {
    DescribeEntry(type);
}
void BindableProfile::StringProperty::Describe(TypeBuilder<StringProperty>& type) {
    DescribeEntry(type);
}
void BindableProfile::IntProperty::Describe(TypeBuilder<IntProperty>& type) {
    DescribeEntry(type);
}
void BindableProfile::VectorProperty::Describe(TypeBuilder<VectorProperty>& type) {
    DescribeEntry(type);
}
void BindableProfile::AssetProperty::Describe(TypeBuilder<AssetProperty>& type) {
    DescribeEntry(type);
}
void BindableProfile::GameObjectProperty::Describe(TypeBuilder<GameObjectProperty>& type) {
    DescribeEntry(type);
}

SharedText BindableProfile::StringProperty::Text() const {
    // Built on first use and again once value differs from the cached text, so value can be edited
    // directly without resetting anything. The cache is mutable, which lets a const profile fill
    // it, and it takes no part in the comparison of entries.
    if (!m_Text || m_Text.View() != value) {
        m_Text = SharedText(value);
    }
    return m_Text;
}

void BindableProfile::Describe(TypeBuilder<BindableProfile>& type) {
    type.Constructor()
        .Field("desc", &BindableProfile::desc, Stored | Script)
        .Field("m_Bools", &BindableProfile::m_Bools, Stored | Script)
        .Field("m_Ints", &BindableProfile::m_Ints, Stored | Script)
        .Field("m_Floats", &BindableProfile::m_Floats, Stored | Script)
        .Field("m_Strings", &BindableProfile::m_Strings, Stored | Script)
        .Field("m_Vectors", &BindableProfile::m_Vectors, Stored | Script)
        .Field("m_Assets", &BindableProfile::m_Assets, Stored | Script)
        .Field("m_GameObjects", &BindableProfile::m_GameObjects, Stored | Script)
        .Method("Apply", &BindableProfile::Apply, Script);
}

void BindableProfile::Apply(BindableObject& data) const {
    // A listener may release the data object during the writes, so it is held until the last list
    // is done.
    Ref<BindableObject> keep(&data);
    // Listeners run between the writes, so one that hears an integer change still reads the
    // earlier texts, floats and other kinds from the data.
    ApplyEach(m_Ints, [&](const IntProperty& e) { data.SetInt(e.key, e.value); });
    // Not done with ApplyEach: that copies the entry, and a text built in the copy would be lost
    // with it, giving a new text object on each Apply.
    for (size_t i = 0; i < m_Strings.size(); ++i) {
        if (!m_Strings[i].key.empty()) {
            // Only the key is copied, since a listener may change m_Strings while SetString is
            // still using it.
            std::string key = m_Strings[i].key;
            data.SetString(key, m_Strings[i].Text()); // The cached text of the stored entry.
        }
    }
    ApplyEach(m_Floats, [&](const FloatProperty& e) { data.SetFloat(e.key, e.value); });
    ApplyEach(m_Bools, [&](const BoolProperty& e) { data.SetBool(e.key, e.value); });
    ApplyEach(m_Vectors, [&](const VectorProperty& e) { data.SetVector(e.key, e.value); });
    ApplyEach(m_Assets, [&](const AssetProperty& e) { data.SetAsset(e.key, e.value); });
    ApplyEach(m_GameObjects,
              [&](const GameObjectProperty& e) { data.SetGameObject(e.key, e.value); });
}

// The profile is registered as stored but not for scripts, so scripts use the asset through Apply
// and do not reach its lists.
void BindableProfileAsset::Describe(TypeBuilder<BindableProfileAsset>& type) {
    type.Base<DataAsset>()
        .Field("profile", &BindableProfileAsset::profile, Stored)
        .Method("Apply", &BindableProfileAsset::Apply, Script);
}

// The enum has no enumerators, so there are no names to register.
void Describe(TypeBuilder<BindableActionDefine>&) {}

// The hooks are registered although their bodies are empty, so a script call to one of them
// resolves and has no effect.
void BindableActionManager::Describe(TypeBuilder<BindableActionManager>& type) {
    using M = BindableActionManager;
    type.Method("ActionFloat", &M::ActionFloat, Script)
        .Method("ActionInt", &M::ActionInt, Script)
        .Method("ActionString", &M::ActionString, Script)
        .Method("ActionAsset", &M::ActionAsset, Script)
        .Method("ActionVector", &M::ActionVector, Script)
        .Method("ActionColor", &M::ActionColor, Script)
        .Method("ActionGameObject", &M::ActionGameObject, Script);
}

// No action is defined yet, so each of these has nothing to do.
void BindableActionManager::ActionFloat(Object*, BindableActionDefine, float) {}
void BindableActionManager::ActionInt(Object*, BindableActionDefine, int32_t) {}
void BindableActionManager::ActionString(Object*, BindableActionDefine, const std::string&) {}
void BindableActionManager::ActionAsset(Object*, BindableActionDefine, Object*) {}
void BindableActionManager::ActionVector(Object*, BindableActionDefine, Vector4) {}
void BindableActionManager::ActionColor(Object*, BindableActionDefine, Color) {}
void BindableActionManager::ActionGameObject(Object*, BindableActionDefine, Color) {}

} // namespace Vantor
