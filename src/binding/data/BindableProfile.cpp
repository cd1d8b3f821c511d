#include "binding/data/BindableProfile.h"

#include "binding/data/BindableObject.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

template <class Entry>
void DescribeEntry(TypeBuilder<Entry>& type) {
    type.Constructor()
        .Field("desc", &Entry::desc, Stored | Script)
        .Field("key", &Entry::key, Stored | Script)
        .Field("value", &Entry::value, Stored | Script);
}

template <class Entry, class Write>
void ApplyEach(const std::vector<Entry>& entries, Write&& write) {
    for (const Entry& entry : entries) {
        if (!entry.key.empty()) {
            write(entry);
        }
    }
}

} // namespace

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
    Ref<BindableObject> keep(&data);
    // Listeners run during the writes and may change this profile; each list is walked as a copy.
    BindableProfile copy = *this;
    ApplyEach(copy.m_Ints, [&](const IntProperty& e) { data.SetInt(e.key, e.value); });
    ApplyEach(copy.m_Strings, [&](const StringProperty& e) { data.SetString(e.key, e.Text()); });
    ApplyEach(copy.m_Floats, [&](const FloatProperty& e) { data.SetFloat(e.key, e.value); });
    ApplyEach(copy.m_Bools, [&](const BoolProperty& e) { data.SetBool(e.key, e.value); });
    ApplyEach(copy.m_Vectors, [&](const VectorProperty& e) { data.SetVector(e.key, e.value); });
    ApplyEach(copy.m_Assets, [&](const AssetProperty& e) { data.SetAsset(e.key, e.value); });
    ApplyEach(copy.m_GameObjects,
              [&](const GameObjectProperty& e) { data.SetGameObject(e.key, e.value); });
}

void BindableProfileAsset::Describe(TypeBuilder<BindableProfileAsset>& type) {
    type.Base<DataAsset>()
        .Field("profile", &BindableProfileAsset::profile, Stored)
        .Method("Apply", &BindableProfileAsset::Apply, Script);
}

void Describe(TypeBuilder<BindableActionDefine>&) {}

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
