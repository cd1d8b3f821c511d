#include "binding/data/BindableSourceProperty.h"

#include <algorithm>

#include "binding/data/BindableObject.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

/// How many forwards may nest. Adding refuses loops of sources, but scripts can share one source
/// list between objects; the bound keeps a change or an event going round such a loop finite.
constexpr int kMaxForwardDepth = 128;
int s_ForwardDepth = 0;

/// Counts one forward for as long as it runs.
class ForwardScope {
public:
    ForwardScope() noexcept { ++s_ForwardDepth; }
    ~ForwardScope() { --s_ForwardDepth; }
    ForwardScope(const ForwardScope&) = delete;
    ForwardScope& operator=(const ForwardScope&) = delete;
    static bool Allowed() noexcept { return s_ForwardDepth < kMaxForwardDepth; }
};

} // namespace

void BindableSourceProperty::Describe(TypeBuilder<BindableSourceProperty>& type) {
    type.Base<Object>()
        .Property("items", &BindableSourceProperty::items, Script)
        .Method("Contains", &BindableSourceProperty::Contains, Script);
}

void BindableSourceProperty::Add(BindableObject& source) {
    // A listener of the replay may add the same source again; that nested call does nothing.
    if (Contains(&source) ||
        std::find(m_Adding.begin(), m_Adding.end(), &source) != m_Adding.end()) {
        return;
    }
    Ref<BindableSourceProperty> keep(this);
    Ref<BindableObject> keepSource(&source);
    m_Adding.push_back(&source);
    Subscribe(source);
    // The replay goes through the owner's store-wide events before the source is listed, so the
    // objects that list the owner store the values while the owner itself does not.
    try {
        if (BindableObject* to = owner) {
            Ref<BindableObject> keepOwner(to);
            to->m_Ints->RefreshValueListener(*source.m_Ints);
            to->m_Floats->RefreshValueListener(*source.m_Floats);
            to->m_Bools->RefreshValueListener(*source.m_Bools);
            to->m_Strings->RefreshValueListener(*source.m_Strings);
            to->m_GameObjects->RefreshValueListener(*source.m_GameObjects);
            to->m_Assets->RefreshValueListener(*source.m_Assets);
            to->m_Vectors->RefreshValueListener(*source.m_Vectors);
            to->m_Colors->RefreshValueListener(*source.m_Colors);
            to->m_Datas->RefreshValueListener(*source.m_Datas);
        }
    } catch (...) {
        m_Adding.erase(std::find(m_Adding.begin(), m_Adding.end(), &source));
        throw;
    }
    m_Adding.erase(std::find(m_Adding.begin(), m_Adding.end(), &source));
    m_Items.push_back(keepSource);
    source.m_ListedBy.emplace_back(this);
}

void BindableSourceProperty::Remove(BindableObject& source) {
    auto found = std::find(m_Items.begin(), m_Items.end(), &source);
    if (found == m_Items.end()) {
        return;
    }
    Ref<BindableObject> keep(&source);
    m_Items.erase(found);
    Unsubscribe(source);
    Unlist(source);
}

bool BindableSourceProperty::Contains(const BindableObject* source) const {
    return source != nullptr && std::find(m_Items.begin(), m_Items.end(), source) != m_Items.end();
}

void BindableSourceProperty::Clear() {
    std::vector<Ref<BindableObject>> items = std::move(m_Items);
    m_Items.clear();
    for (const Ref<BindableObject>& source : items) {
        Unsubscribe(*source);
        Unlist(*source);
    }
}

void BindableSourceProperty::Set(const BindableSourceProperty& other) {
    if (BindableObject* to = owner) {
        for (const Ref<BindableObject>& source : other.items()) {
            to->AddSource(source.Get());
        }
    }
}

std::vector<Ref<BindableObject>> BindableSourceProperty::items() const {
    std::vector<Ref<BindableObject>> list;
    list.reserve(m_Items.size());
    for (const Ref<BindableObject>& source : m_Items) {
        if (source) {
            list.push_back(source);
        }
    }
    return list;
}

void BindableSourceProperty::Subscribe(BindableObject& source) {
    using S = BindableSourceProperty;
    source.m_Ints->onPropertyChanged.Add({this, &S::OnIntChanged});
    source.m_Floats->onPropertyChanged.Add({this, &S::OnFloatChanged});
    source.m_Bools->onPropertyChanged.Add({this, &S::OnBoolChanged});
    source.m_Strings->onPropertyChanged.Add({this, &S::OnStringChanged});
    source.m_GameObjects->onPropertyChanged.Add({this, &S::OnGameObjectChanged});
    source.m_Assets->onPropertyChanged.Add({this, &S::OnAssetChanged});
    source.m_Vectors->onPropertyChanged.Add({this, &S::OnVectorChanged});
    source.m_Colors->onPropertyChanged.Add({this, &S::OnColorChanged});
    source.m_Datas->onPropertyChanged.Add({this, &S::OnDataChanged});
    source.m_Events->onEventTrigger.Add({this, &S::OnEventTrigger});
}

void BindableSourceProperty::Unsubscribe(BindableObject& source) {
    using S = BindableSourceProperty;
    source.m_Ints->onPropertyChanged.Remove({this, &S::OnIntChanged});
    source.m_Floats->onPropertyChanged.Remove({this, &S::OnFloatChanged});
    source.m_Bools->onPropertyChanged.Remove({this, &S::OnBoolChanged});
    source.m_Strings->onPropertyChanged.Remove({this, &S::OnStringChanged});
    source.m_GameObjects->onPropertyChanged.Remove({this, &S::OnGameObjectChanged});
    source.m_Assets->onPropertyChanged.Remove({this, &S::OnAssetChanged});
    source.m_Vectors->onPropertyChanged.Remove({this, &S::OnVectorChanged});
    source.m_Colors->onPropertyChanged.Remove({this, &S::OnColorChanged});
    source.m_Datas->onPropertyChanged.Remove({this, &S::OnDataChanged});
    source.m_Events->onEventTrigger.Remove({this, &S::OnEventTrigger});
}

void BindableSourceProperty::Unlist(BindableObject& source) {
    auto& listedBy = source.m_ListedBy;
    auto mine = std::find(listedBy.begin(), listedBy.end(), Handle<BindableSourceProperty>(this));
    if (mine != listedBy.end()) {
        listedBy.erase(mine);
    }
}

// Propagation writes through the owner's own setters, so its gate and its checks apply.

void BindableSourceProperty::OnIntChanged(const std::string& key, int32_t value) {
    if (owner && ForwardScope::Allowed()) {
        ForwardScope scope;
        owner->SetInt(key, value);
    }
}

void BindableSourceProperty::OnFloatChanged(const std::string& key, float value) {
    if (owner && ForwardScope::Allowed()) {
        ForwardScope scope;
        owner->SetFloat(key, value);
    }
}

void BindableSourceProperty::OnBoolChanged(const std::string& key, bool value) {
    if (owner && ForwardScope::Allowed()) {
        ForwardScope scope;
        owner->SetBool(key, value);
    }
}

void BindableSourceProperty::OnStringChanged(const std::string& key, SharedText value) {
    if (owner && ForwardScope::Allowed()) {
        ForwardScope scope;
        owner->SetString(key, std::move(value));
    }
}

void BindableSourceProperty::OnColorChanged(const std::string& key, Color value) {
    if (owner && ForwardScope::Allowed()) {
        ForwardScope scope;
        owner->SetColor(key, value);
    }
}

void BindableSourceProperty::OnVectorChanged(const std::string& key, Vector4 value) {
    if (owner && ForwardScope::Allowed()) {
        ForwardScope scope;
        owner->SetVector(key, value);
    }
}

void BindableSourceProperty::OnGameObjectChanged(const std::string& key, Handle<GameObject> value) {
    if (owner && ForwardScope::Allowed()) {
        ForwardScope scope;
        owner->SetGameObject(key, std::move(value));
    }
}

void BindableSourceProperty::OnAssetChanged(const std::string& key, Ref<Object> value) {
    if (owner && ForwardScope::Allowed()) {
        ForwardScope scope;
        owner->SetAsset(key, std::move(value));
    }
}

void BindableSourceProperty::OnDataChanged(const std::string& key, Ref<BindableObject> value) {
    if (owner && ForwardScope::Allowed()) {
        ForwardScope scope;
        owner->SetData(key, std::move(value));
    }
}

void BindableSourceProperty::OnEventTrigger(BindEventData data) {
    if (owner && ForwardScope::Allowed()) {
        ForwardScope scope;
        owner->TriggerEvent(data);
    }
}

} // namespace Vantor
