#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "binding/data/BindableEvent.h"
#include "binding/data/BindableProperty.h"
#include "binding/data/BindableSourceProperty.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/ValueType.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

/// The observable data object through which scripts, services and binding components share
/// state: values of nine kinds under text keys, named events, and sources that it reads through
/// to and copies from. Objects are pooled and never freed while the program runs: `New` hands one
/// out under a fresh id from a counter that only grows, `Delete` empties it, marks it with the id
/// -1 and queues it for reuse. A deleted object stays a valid object that does nothing: every
/// keyed operation on it is ignored and every getter answers the miss of its kind.
///
/// Getters of texts and 4-vectors look through sources of sources at any depth; the others ask
/// only the direct sources' own stores; every presence test recurses. A miss is 0, false, white,
/// the zero vector, the empty text or none, by kind.
class BindableObject final : public Object {
public:
    static void Describe(TypeBuilder<BindableObject>& type);

    using IntListener = BindableIntProperty::Listener;
    using FloatListener = BindableFloatProperty::Listener;
    using BoolListener = BindableBoolProperty::Listener;
    using ColorListener = BindableColorProperty::Listener;
    using VectorListener = BindableVectorProperty::Listener;
    using StringListener = BindableStringProperty::Listener;
    using GameObjectListener = BindableGameObjectProperty::Listener;
    using AssetListener = BindableAssetProperty::Listener;
    using DataListener = BindableDataProperty::Listener;
    using EventListener = BindableEvent::Handler;

    /// A live object: from the front of the pool, or new.
    static BindableObject* New();
    /// One deleted, empty object that is never handed out: what a holder passes on in place of
    /// an object that was deleted (and may have been handed out again) since it was taken.
    static BindableObject* Deleted();
    /// The number of live objects.
    static int allCount();
    /// Every live object, in the order they were handed out.
    static std::vector<BindableObject*> allBindableObjects();
    /// Back to program start: every object emptied and deleted, none pooled, the counter at 1.
    static void ResetClassState();

    /// The id; -1 means deleted.
    int32_t id = -1;
    // The members, made with the object and never null: scripts may replace one with another
    // store of its kind, which changes nothing else.
    Ref<BindableAssetProperty> m_Assets;
    Ref<BindableBoolProperty> m_Bools;
    Ref<BindableColorProperty> m_Colors;
    Ref<BindableDataProperty> m_Datas;
    Ref<BindableEvent> m_Events;
    Ref<BindableFloatProperty> m_Floats;
    Ref<BindableGameObjectProperty> m_GameObjects;
    Ref<BindableIntProperty> m_Ints;
    Ref<BindableSourceProperty> m_Sources;
    Ref<BindableStringProperty> m_Strings;
    Ref<BindableVectorProperty> m_Vectors;

    bool valid() const noexcept { return id != -1; }

    /// Empties every store, its listeners and store-wide handlers included, and the event table
    /// (its table-wide handlers stay), and drops every source. Nobody is notified.
    void Clear();
    /// Drops the values and sources only. The text, scene-object, asset and nested-data keys
    /// first hear (none, old value, key); the others go silently.
    void ClearValue();
    /// Empties the object, unlists it from the objects that list it as a source, marks it -1 and
    /// queues it in the pool. Nothing on a deleted object.
    void Delete();
    /// Writes every value of other into this object through the setters, and adds other's
    /// sources. Keys that only this object holds stay.
    void Set(const BindableObject* other);

    void AddIntListener(const std::string& key, IntListener callback);
    void RemoveIntListener(const std::string& key, const IntListener& callback);
    void SetInt(const std::string& key, int32_t value);
    bool HasInt(const std::string& key) const;
    int32_t GetInt(const std::string& key) const;
    bool GetInt(const std::string& key, int32_t& value) const;
    std::vector<std::string> GetIntKeys() const;

    void AddFloatListener(const std::string& key, FloatListener callback);
    void RemoveFloatListener(const std::string& key, const FloatListener& callback);
    void SetFloat(const std::string& key, float value);
    bool HasFloat(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    bool GetFloat(const std::string& key, float& value) const;
    std::vector<std::string> GetFloatKeys() const;

    void AddBoolListener(const std::string& key, BoolListener callback);
    void RemoveBoolListener(const std::string& key, const BoolListener& callback);
    void SetBool(const std::string& key, bool value);
    bool HasBool(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    bool GetBool(const std::string& key, bool& value) const;
    std::vector<std::string> GetBoolKeys() const;

    void AddColorListener(const std::string& key, ColorListener callback);
    void RemoveColorListener(const std::string& key, const ColorListener& callback);
    void SetColor(const std::string& key, Color value);
    bool HasColor(const std::string& key) const;
    Color GetColor(const std::string& key) const;
    bool GetColor(const std::string& key, Color& value) const;
    std::vector<std::string> GetColorKeys() const;

    void AddVectorListener(const std::string& key, VectorListener callback);
    void RemoveVectorListener(const std::string& key, const VectorListener& callback);
    void SetVector(const std::string& key, Vector4 value);
    bool HasVector(const std::string& key) const;
    Vector4 GetVector(const std::string& key) const;
    bool GetVector(const std::string& key, Vector4& value) const;
    std::vector<std::string> GetVectorKeys() const;
    /// Stored as (x, y, z, 0) and (x, y, 0, 0).
    void SetVector3(const std::string& key, Vector3 value);
    void SetVector2(const std::string& key, Vector2 value);
    Vector3 GetVector3(const std::string& key) const;
    bool GetVector3(const std::string& key, Vector3& value) const;
    Vector2 GetVector2(const std::string& key) const;
    bool GetVector2(const std::string& key, Vector2& value) const;

    void AddStringListener(const std::string& key, StringListener callback);
    void RemoveStringListener(const std::string& key, const StringListener& callback);
    void SetString(const std::string& key, SharedText value);
    bool HasString(const std::string& key) const;
    SharedText GetString(const std::string& key) const;
    bool GetString(const std::string& key, SharedText& value) const;
    std::vector<std::string> GetStringKeys() const;

    /// Also writes " +++++++++++++ " and the key to the engine's log.
    void AddGameObjectListener(const std::string& key, GameObjectListener callback);
    void RemoveGameObjectListener(const std::string& key, const GameObjectListener& callback);
    void SetGameObject(const std::string& key, Handle<GameObject> value);
    bool HasGameObject(const std::string& key) const;
    Handle<GameObject> GetGameObject(const std::string& key) const;
    bool GetGameObject(const std::string& key, Handle<GameObject>& value) const;
    std::vector<std::string> GetGameObjectKeys() const;

    void AddAssetListener(const std::string& key, AssetListener callback);
    void RemoveAssetListener(const std::string& key, const AssetListener& callback);
    void SetAsset(const std::string& key, Ref<Object> value);
    bool HasAsset(const std::string& key) const;
    Ref<Object> GetAsset(const std::string& key) const;
    bool GetAsset(const std::string& key, Ref<Object>& value) const;
    /// The asset as a T: none on a miss, a type-mismatch error for an asset of another class.
    template <class T>
    T* GetAsset(const std::string& key) const {
        return CastAsset<T>(GetAsset(key).Get());
    }
    template <class T>
    bool GetAsset(const std::string& key, Ref<T>& value) const {
        Ref<Object> found;
        bool hit = GetAsset(key, found);
        value = CastAsset<T>(found.Get());
        return hit;
    }
    std::vector<std::string> GetAssetKeys() const;

    void AddDataListener(const std::string& key, DataListener callback);
    void RemoveDataListener(const std::string& key, const DataListener& callback);
    void SetData(const std::string& key, Ref<BindableObject> value);
    bool HasData(const std::string& key) const;
    Ref<BindableObject> GetData(const std::string& key) const;
    bool GetData(const std::string& key, Ref<BindableObject>& value) const;
    std::vector<std::string> GetDataKeys() const;

    void AddEventListener(const std::string& key, EventListener callback);
    void RemoveEventListener(const std::string& key, const EventListener& callback);
    /// Raises {evt, this object}; nothing for an empty name.
    void TriggerEvent(const std::string& evt);
    /// Raises the record as it is, sender included.
    void TriggerEvent(const BindEventData& data);

    /// Nothing for a missing, deleted or listed source, this object itself, or a source that
    /// leads back to this object through its own sources.
    void AddSource(BindableObject* source);
    void RemoveSource(BindableObject* source);
    bool ContainsSource(const BindableObject* source) const;
    /// A new list of the sources, in the order they were added.
    std::vector<Ref<BindableObject>> GetSources() const;

private:
    friend class BindableSourceProperty;

    /// Takes the next id from the counter.
    BindableObject();
    /// Takes no id: the stand-in for deleted objects uses none up.
    struct Unnumbered {};
    explicit BindableObject(Unnumbered);
    bool CanBeDestroyed() const override { return false; }

    template <class T>
    static T* CastAsset(Object* asset) {
        if (asset == nullptr) {
            return nullptr;
        }
        if (T* cast = dynamic_cast<T*>(asset)) {
            return cast;
        }
        ThrowWrongClass(asset, TypeOf<T>());
    }

    /// Whether this object can be reached from `from` through sources of sources.
    bool IsReachableFrom(const BindableObject& from) const;

    template <class Store, class T>
    bool Lookup(Ref<Store> BindableObject::*member, const std::string& key, T& value, bool deep,
                int depth) const;
    template <class Store>
    bool Holds(Ref<Store> BindableObject::*member, const std::string& key, int depth) const;

    /// The source lists that list this object, so that `Delete` can leave them.
    std::vector<Handle<BindableSourceProperty>> m_ListedBy;
    int32_t m_RegisteredId = -1;
};

} // namespace Vantor
