#pragma once

#include <string>
#include <vector>

#include "binding/data/BindableEvent.h"
#include "binding/data/SharedText.h"
#include "engine/core/Color.h"
#include "engine/core/Vector4.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/Object.h"

namespace Vantor {

class BindableObject;
class GameObject;
template <class T>
class TypeBuilder;

/// The sources of a data object, in the order they were added. The owner's lookups go on to them
/// when it lacks a key; every value change in a source is written into the owner through its own
/// setters, and every event raised on a source is raised again on the owner with its first
/// sender. Adding replays the source's values to the owner's listeners without storing them.
///
/// The owner's `AddSource` and `RemoveSource` check the source first; these operations trust
/// their argument.
class BindableSourceProperty final : public Object {
public:
    static void Describe(TypeBuilder<BindableSourceProperty>& type);

    /// The data object whose source list this is. It owns the list, so it outlives it.
    BindableObject* owner = nullptr;

    /// Lists and subscribes to the source, then replays its values; nothing when it is listed.
    void Add(BindableObject& source);
    /// Unlists and unsubscribes; values copied from the source stay in the owner.
    void Remove(BindableObject& source);
    bool Contains(const BindableObject* source) const;
    /// Unlists and unsubscribes every source.
    void Clear();
    void ClearValue() { Clear(); }
    /// Adds every source of other to the owner, through the owner's checks.
    void Set(const BindableSourceProperty& other);

    /// A new list of the sources, in order.
    std::vector<Ref<BindableObject>> items() const;
    /// The sources without a copy, for the owner's lookups.
    const std::vector<Ref<BindableObject>>& Items() const noexcept { return m_Items; }

private:
    bool CanBeDestroyed() const override { return false; }

    void Subscribe(BindableObject& source);
    void Unsubscribe(BindableObject& source);
    /// Forgets this list among the lists that list the source.
    void Unlist(BindableObject& source);

    void OnIntChanged(const std::string& key, int32_t value);
    void OnFloatChanged(const std::string& key, float value);
    void OnBoolChanged(const std::string& key, bool value);
    void OnStringChanged(const std::string& key, SharedText value);
    void OnColorChanged(const std::string& key, Color value);
    void OnVectorChanged(const std::string& key, Vector4 value);
    void OnGameObjectChanged(const std::string& key, Handle<GameObject> value);
    void OnAssetChanged(const std::string& key, Ref<Object> value);
    void OnDataChanged(const std::string& key, Ref<BindableObject> value);
    void OnEventTrigger(BindEventData data);

    std::vector<Ref<BindableObject>> m_Items;
    std::vector<BindableObject*> m_Adding; ///< Sources whose replay is running.
};

} // namespace Vantor
