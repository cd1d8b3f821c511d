/*
 * Answers typed lookups in one stage's configured properties, copies those properties into a data
 * object, and keeps an index of stage configurations by name. A lookup scans the list of its own
 * type and falls back to false, 0, an empty string or a default vector, so a missing key is no
 * error. The database is loaded or created the first time current() is called and shared from then
 * on. Its index is built by Load, which must run again when the list of profiles changes.
 */
#include "stage/StageConfigData.h"

#include "binding/data/BindableObject.h"
#include "binding/data/SharedText.h"
#include "content/lua/BundleManager.h"
#include "engine/core/Text.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vantor {

namespace {

// Linear search, so the first of several equal keys wins. The pointer leads into the vector and is
// good only until that vector changes.
template <class P>
const P* FirstOf(const std::vector<P>& properties, const std::string& key) {
    for (const P& property : properties) {
        if (property.key == key) {
            return &property;
        }
    }
    return nullptr;
}

} // namespace

// A missing key and a stored false give the same answer; a caller cannot tell them apart.
bool StageConfigData::GetBool(const std::string& key) const {
    if (key.empty()) {
        return false;
    }
    const BoolProperty* found = FirstOf(m_BoolProperties, key);
    return found && found->value;
}

int32_t StageConfigData::GetInt(const std::string& key) const {
    if (key.empty()) {
        return 0;
    }
    const IntProperty* found = FirstOf(m_IntProperties, key);
    return found ? found->value : 0;
}

float StageConfigData::GetFloat(const std::string& key) const {
    if (key.empty()) {
        return 0.0f;
    }
    const FloatProperty* found = FirstOf(m_FloatProperties, key);
    return found ? found->value : 0.0f;
}

std::string StageConfigData::GetString(const std::string& key) const {
    const StringProperty* found = FirstOf(m_StringProperties, key);
    return found ? found->value : std::string();
}

Vector4 StageConfigData::GetVector(const std::string& key) const {
    const VectorProperty* found = FirstOf(m_VectorProperties, key);
    return found ? found->value : Vector4();
}

// Entries without a key are skipped. With two float entries speed = 1 and speed = 2, data ends
// with 2 while GetFloat returns 1, because a lookup stops at the first.
void StageConfigData::SetData(BindableObject* data) const {
    if (data == nullptr) {
        return;
    }
    for (const IntProperty& property : m_IntProperties) {
        if (!property.key.empty()) {
            data->SetInt(property.key, property.value);
        }
    }
    for (const StringProperty& property : m_StringProperties) {
        if (!property.key.empty()) {
            data->SetString(property.key, SharedText(property.value));
        }
    }
    for (const FloatProperty& property : m_FloatProperties) {
        if (!property.key.empty()) {
            data->SetFloat(property.key, property.value);
        }
    }
    for (const BoolProperty& property : m_BoolProperties) {
        if (!property.key.empty()) {
            data->SetBool(property.key, property.value);
        }
    }
    for (const VectorProperty& property : m_VectorProperties) {
        if (!property.key.empty()) {
            data->SetVector(property.key, property.value);
        }
    }
}

StageDatabase* StageDatabase::current() {
    if (!m_Current) {
        Ref<Object> found =
            BundleManager::GetScritableObjectAsset(ToLower(path), TypeOf<StageDatabase>());
        // The cast gives null both for a missing asset and for one of another type. Either way an
        // empty database takes its place and is kept, so the bundles are not asked again on every
        // call.
        m_Current = Ref<StageDatabase>(dynamic_cast<StageDatabase*>(found.Get()));
        if (!m_Current) {
            m_Current = MakeRef<StageDatabase>();
            m_Current->Load();
        }
    }
    return m_Current.Get();
}

// Passing null clears the shared database, and the next current() reads the bundles again.
void StageDatabase::SetCurrent(StageDatabase* database) {
    m_Current = Ref<StageDatabase>(database);
}

void StageDatabase::Load() {
    // Starts from an empty index so that the names of removed profiles do not linger.
    m_ConfigDict = {};
    for (const Ref<StageConfigData>& profile : profiles) {
        if (profile) {
            m_ConfigDict.Set(profile->name, profile);
        }
    }
}

// The pointer is borrowed from the index, which holds the reference; null means that no profile
// has the name.
StageConfigData* StageDatabase::GetConfig(const std::string& id) const {
    if (id.empty()) {
        return nullptr;
    }
    const Ref<StageConfigData>* found = m_ConfigDict.Find(id);
    return found ? found->Get() : nullptr;
}

// Stored fields. Neither class is part of the script surface.

void StageConfigData::Item::Describe(TypeBuilder<Item>& type) {
    // The strings are the stored names of the fields, so changing one cuts the link to data saved
    // under it.
    type.Field("desc", &Item::desc, Stored)
        .Field("key", &Item::key, Stored)
        .Field("position", &Item::position, Stored)
        .Field("angle", &Item::angle, Stored)
        .Field("scale", &Item::scale, Stored)
        .Field("path", &Item::path, Stored)
        .Field("asyncLoad", &Item::asyncLoad, Stored)
        .Field("active", &Item::active, Stored);
}

void StageConfigData::BoolProperty::Describe(TypeBuilder<BoolProperty>& type) {
    type.Field("key", &BoolProperty::key, Stored).Field("value", &BoolProperty::value, Stored);
}

void StageConfigData::IntProperty::Describe(TypeBuilder<IntProperty>& type) {
    type.Field("key", &IntProperty::key, Stored).Field("value", &IntProperty::value, Stored);
}

void StageConfigData::FloatProperty::Describe(TypeBuilder<FloatProperty>& type) {
    type.Field("key", &FloatProperty::key, Stored).Field("value", &FloatProperty::value, Stored);
}

void StageConfigData::StringProperty::Describe(TypeBuilder<StringProperty>& type) {
    type.Field("key", &StringProperty::key, Stored).Field("value", &StringProperty::value, Stored);
}

void StageConfigData::VectorProperty::Describe(TypeBuilder<VectorProperty>& type) {
    type.Field("key", &VectorProperty::key, Stored).Field("value", &VectorProperty::value, Stored);
}

void StageConfigData::Describe(TypeBuilder<StageConfigData>& type) {
    using S = StageConfigData;
    type.Base<DataAsset>()
        .Field("desc", &S::desc, Stored)
        .Field("group", &S::group, Stored)
        .Field("items", &S::items, Stored)
        .Field("m_BoolProperties", &S::m_BoolProperties, Stored)
        .Field("m_IntProperties", &S::m_IntProperties, Stored)
        .Field("m_FloatProperties", &S::m_FloatProperties, Stored)
        .Field("m_StringProperties", &S::m_StringProperties, Stored)
        .Field("m_VectorProperties", &S::m_VectorProperties, Stored);
}

void StageDatabase::Describe(TypeBuilder<StageDatabase>& type) {
    // Only the list is stored. m_ConfigDict is left out because Load rebuilds it from profiles,
    // and OnEnable runs Load.
    type.Base<DataAsset>().Field("profiles", &StageDatabase::profiles, Stored);
}

} // namespace Vantor
