#include "engine/scene/Instantiate.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/Format.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/ValueSlot.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

/// What values of a type may hold, worked out once per type.
struct Holds {
    bool references = false; ///< Any object reference: the copy may need remapping.
    bool subObjects = false; ///< An owning reference that may hold an embedded sub-object.

    Holds& operator|=(Holds other) {
        references = references || other.references;
        subObjects = subObjects || other.subObjects;
        return *this;
    }
};

struct FieldPlan {
    const MemberInfo* member;
    Holds holds;
};

/// How to copy one class: its stored fields that can be both read and written.
struct CopyPlan {
    std::vector<FieldPlan> fields;
    bool subObjects = false;
};

/// The facts above for every type met so far, thrown away when the registry grows.
class Plans {
public:
    static Plans& Instance() {
        static Plans plans;
        size_t types = Registry::Instance().Types().size();
        if (plans.m_Types != types) {
            plans.m_Values.clear();
            plans.m_Plans.clear();
            plans.m_Types = types;
        }
        return plans;
    }

    Holds Of(const ValueType& type) {
        auto [found, added] = m_Values.try_emplace(&type, Holds{true, true});
        if (!added) {
            return found->second; // While a recursive type is being worked out, assume the most.
        }
        Holds holds = Compute(type);
        m_Values[&type] = holds;
        return holds;
    }

    const CopyPlan& For(const TypeInfo& type) {
        auto found = m_Plans.find(&type);
        if (found != m_Plans.end()) {
            return found->second;
        }
        CopyPlan plan;
        plan.fields.reserve(type.StoredFields().size());
        for (const MemberInfo* field : type.StoredFields()) {
            if (field->IsReadable() && field->IsWritable()) {
                Holds holds = Of(*field->valueType);
                plan.fields.push_back({field, holds});
                plan.subObjects = plan.subObjects || holds.subObjects;
            }
        }
        return m_Plans.emplace(&type, std::move(plan)).first->second;
    }

private:
    Holds Compute(const ValueType& type) {
        Holds holds;
        switch (type.kind) {
        case ValueKind::Object: {
            // A plain pointer owns nothing, and a reference to scene objects never holds a
            // sub-object.
            const TypeInfo* target = type.Described();
            bool sceneOnly = target && (target->IsA<GameObject>() || target->IsA<Component>());
            return {true, !type.trivial && !sceneOnly};
        }
        case ValueKind::Interface:
            return {true, true};
        case ValueKind::Handle:
            return {true, false};
        case ValueKind::Struct:
            if (const TypeInfo* info = type.Described()) {
                for (const MemberInfo* field : info->StoredFields()) {
                    holds |= Of(*field->valueType);
                }
            }
            return holds;
        case ValueKind::List:
        case ValueKind::Map:
        case ValueKind::Optional:
            return Of(*type.element);
        case ValueKind::Tuple:
            for (const ValueType* item : type.tuple->items()) {
                holds |= Of(*item);
            }
            return holds;
        default:
            return holds;
        }
    }

    size_t m_Types = 0;
    std::unordered_map<const ValueType*, Holds> m_Values;
    std::unordered_map<const TypeInfo*, CopyPlan> m_Plans;
};

void* SelfOf(Object& object) {
    return static_cast<void*>(&object);
}

bool IsSceneObject(const Object& object) {
    return dynamic_cast<const GameObject*>(&object) || dynamic_cast<const Component*>(&object);
}

/// An object that an owning reference holds as part of its owner: not a scene object, not a
/// loaded asset, and of a class that can be made again.
bool IsSubObject(const Object& object) {
    return !IsSceneObject(object) && !object.IsDestroyed() && object.GetInstanceID() < 0 &&
           object.GetType().CanCreate();
}

void RequireDescribedClass(const Object& object) {
    if (object.GetType().CppType() != typeid(object)) {
        throw InvalidOperationError(Format(
            "the class of {} is not described, so it cannot be copied", object.ToString()));
    }
}

/// Walks a value through the parts that `holds` says may matter, calling `visit` on each
/// object reference in place.
template <class Visit>
void ForEachReference(void* at, const ValueType& type, bool subObjectsOnly, Plans& plans,
                      Visit& visit) {
    auto matters = [&](const ValueType& inner) {
        Holds holds = plans.Of(inner);
        return subObjectsOnly ? holds.subObjects : holds.references;
    };
    switch (type.kind) {
    case ValueKind::Object:
    case ValueKind::Handle:
    case ValueKind::Interface:
        visit(at, type);
        return;
    case ValueKind::Struct:
        for (const MemberInfo* field : type.Described()->StoredFields()) {
            if (!matters(*field->valueType)) {
                continue;
            }
            if (field->address) {
                ForEachReference(field->address(*field, at), *field->valueType, subObjectsOnly,
                                 plans, visit);
            } else if (field->IsReadable() && field->IsWritable()) {
                ValueSlot slot(*field->valueType);
                field->Read(at, slot.Get());
                ForEachReference(slot.Get(), *field->valueType, subObjectsOnly, plans, visit);
                field->Write(at, slot.Get());
            }
        }
        return;
    case ValueKind::List:
        if (matters(*type.element)) {
            size_t count = type.list->count(at);
            for (size_t i = 0; i < count; ++i) {
                ForEachReference(type.list->at(at, i), *type.element, subObjectsOnly, plans,
                                 visit);
            }
        }
        return;
    case ValueKind::Map:
        if (matters(*type.element)) {
            size_t count = type.map->count(at);
            for (size_t i = 0; i < count; ++i) {
                ForEachReference(type.map->valueAt(at, i), *type.element, subObjectsOnly, plans,
                                 visit);
            }
        }
        return;
    case ValueKind::Optional:
        if (type.optional->has(at)) {
            ForEachReference(type.optional->get(at), *type.element, subObjectsOnly, plans, visit);
        }
        return;
    case ValueKind::Tuple: {
        auto items = type.tuple->items();
        for (size_t i = 0; i < items.size(); ++i) {
            if (matters(*items[i])) {
                ForEachReference(type.tuple->item(at, i), *items[i], subObjectsOnly, plans,
                                 visit);
            }
        }
        return;
    }
    default:
        return;
    }
}

/// Makes the copies of one instantiation. The copies and their originals go into one flat table,
/// sorted by original once they are all made, through which every reference is remapped.
class Cloner {
public:
    /// Makes every copy and copies every field; returns the copy of `original`.
    Ref<Object> Copy(Object& original, GameObject* sourceRoot) {
        if (sourceRoot) {
            m_Pairs.reserve(32);
            m_RootCopy = CopyHierarchy(*sourceRoot);
        } else {
            RequireDescribedClass(original);
            Ref<Object> copy = original.GetType().Create();
            m_Held.push_back(copy);
            m_Pairs.push_back({&original, copy.Get()});
        }
        FindSubObjects();
        m_Sorted = m_Pairs;
        std::sort(m_Sorted.begin(), m_Sorted.end(),
                  [](const Pair& a, const Pair& b) { return a.source < b.source; });
        for (const Pair& pair : m_Pairs) {
            if (auto* asset = dynamic_cast<DataAsset*>(pair.source)) {
                asset->RunBeforeSerialize();
            }
        }
        for (const Pair& pair : m_Pairs) {
            CopyFields(*pair.source, *pair.copy);
        }
        Object& copy = *CopyOf(&original);
        Object& named = sourceRoot ? *m_RootCopy : copy;
        named.name = (sourceRoot ? sourceRoot->name : original.name) + "(Clone)";
        return Ref<Object>(&copy);
    }

    GameObject* RootCopy() const noexcept { return m_RootCopy.Get(); }

    void RunAssetHooks() {
        for (const Pair& pair : m_Pairs) {
            if (auto* asset = dynamic_cast<DataAsset*>(pair.copy)) {
                asset->RunAfterDeserialize();
            }
        }
        for (const Pair& pair : m_Pairs) {
            if (auto* asset = dynamic_cast<DataAsset*>(pair.copy)) {
                asset->RunEnable();
            }
        }
    }

    /// Destroys the copied scene objects after a failure; they would otherwise hold themselves.
    void Abandon() noexcept {
        for (const Pair& pair : m_Pairs) {
            if (dynamic_cast<GameObject*>(pair.copy)) {
                Object::DestroyImmediate(pair.copy);
            }
        }
    }

private:
    struct Pair {
        Object* source;
        Object* copy;
    };

    Ref<GameObject> CopyHierarchy(GameObject& source) {
        RequireDescribedClass(source);
        auto copy = MakeRef<GameObject>();
        m_Pairs.push_back({&source, copy.Get()});
        copy->SetActive(source.activeSelf()); // Detached: no hooks run.
        for (const Ref<Component>& component : source.Components()) {
            if (component->IsDestroyed()) {
                continue;
            }
            if (component.Get() == source.transform()) {
                m_Pairs.push_back({component.Get(), copy->transform()});
                continue;
            }
            RequireDescribedClass(*component);
            m_Pairs.push_back({component.Get(), copy->AddComponent(component->GetType())});
        }
        for (const Ref<Transform>& child : source.transform()->Children()) {
            if (!child->gameObject()->IsDestroyed()) {
                Ref<GameObject> childCopy = CopyHierarchy(*child->gameObject());
                childCopy->transform()->SetParent(copy->transform(), false);
            }
        }
        return copy;
    }

    /// Adds the embedded sub-objects that the copied objects own, and theirs in turn.
    void FindSubObjects() {
        Plans& plans = Plans::Instance();
        std::unordered_set<Object*> known;
        for (size_t i = 0; i < m_Pairs.size(); ++i) {
            Object& source = *m_Pairs[i].source;
            const CopyPlan& plan = plans.For(source.GetType());
            if (!plan.subObjects) {
                continue;
            }
            if (known.empty()) {
                for (const Pair& pair : m_Pairs) {
                    known.insert(pair.source);
                }
            }
            auto visit = [&](void* at, const ValueType& type) {
                if (type.kind == ValueKind::Handle || type.trivial) {
                    return;
                }
                Object* object = type.loadObject(at);
                if (object && IsSubObject(*object) && known.insert(object).second) {
                    RequireDescribedClass(*object);
                    Ref<Object> copy = object->GetType().Create();
                    m_Held.push_back(copy);
                    m_Pairs.push_back({object, copy.Get()});
                }
            };
            for (const FieldPlan& field : plan.fields) {
                if (field.holds.subObjects) {
                    VisitField(source, *field.member, true, plans, visit);
                }
            }
        }
    }

    template <class Visit>
    void VisitField(Object& object, const MemberInfo& member, bool subObjectsOnly, Plans& plans,
                    Visit& visit) {
        if (member.address) {
            ForEachReference(member.address(member, SelfOf(object)), *member.valueType,
                             subObjectsOnly, plans, visit);
        } else {
            ValueSlot slot(*member.valueType);
            member.Read(SelfOf(object), slot.Get());
            ForEachReference(slot.Get(), *member.valueType, subObjectsOnly, plans, visit);
        }
    }

    void CopyFields(Object& source, Object& copy) {
        Plans& plans = Plans::Instance();
        const CopyPlan& plan = plans.For(source.GetType());
        auto remap = [&](void* at, const ValueType& type) {
            if (Object* object = type.loadObject(at)) {
                if (Object* mapped = CopyOf(object)) {
                    type.storeObject(at, mapped);
                }
            }
        };
        for (const FieldPlan& field : plan.fields) {
            const MemberInfo& member = *field.member;
            const ValueType& type = *member.valueType;
            if (member.address) {
                void* to = member.address(member, SelfOf(copy));
                type.assign(to, member.address(member, SelfOf(source)));
                if (field.holds.references) {
                    ForEachReference(to, type, false, plans, remap);
                }
            } else {
                ValueSlot slot(type);
                member.Read(SelfOf(source), slot.Get());
                if (field.holds.references) {
                    ForEachReference(slot.Get(), type, false, plans, remap);
                }
                member.Write(SelfOf(copy), slot.Get());
            }
        }
    }

    Object* CopyOf(Object* source) const {
        auto found = std::lower_bound(
            m_Sorted.begin(), m_Sorted.end(), source,
            [](const Pair& pair, const Object* key) { return pair.source < key; });
        return found != m_Sorted.end() && found->source == source ? found->copy : nullptr;
    }

    std::vector<Pair> m_Pairs; ///< In the order made: the hierarchy depth first, then the rest.
    std::vector<Pair> m_Sorted;
    std::vector<Ref<Object>> m_Held; ///< Copies that no field holds yet.
    Ref<GameObject> m_RootCopy;
};

struct Placement {
    Transform* parent = nullptr;
    bool worldPositionStays = false;
    const Vector3* position = nullptr;
    const Quaternion* rotation = nullptr;
};

void Place(GameObject& copy, const GameObject& source, const Placement& placement) {
    Transform& transform = *copy.transform();
    Transform* parent = placement.parent;
    if (placement.position) {
        // A world pose: under a parent, the copy gets the local pose that puts it there.
        if (parent) {
            transform.SetLocalPositionAndRotation(
                parent->InverseTransformPoint(*placement.position),
                Quaternion::Inverse(parent->rotation()) * *placement.rotation);
            transform.SetParent(parent, false);
        } else {
            transform.SetLocalPositionAndRotation(*placement.position, *placement.rotation);
            SceneManager::MoveGameObjectToScene(&copy, SceneManager::GetActiveScene());
        }
        return;
    }
    if (parent) {
        if (placement.worldPositionStays) {
            const Transform& from = *source.transform();
            transform.SetLocalPositionAndRotation(from.position(), from.rotation());
            transform.SetLocalScale(from.lossyScale());
        }
        transform.SetParent(parent, placement.worldPositionStays);
        return;
    }
    SceneManager::MoveGameObjectToScene(&copy, SceneManager::GetActiveScene());
}

Ref<Object> InstantiateWith(Object* original, const Placement& placement) {
    if (original == nullptr) {
        throw ArgumentNullError("Instantiate needs an object to copy");
    }
    if (original->IsDestroyed()) {
        throw ArgumentError(Format("{} has been destroyed and cannot be copied",
                                   original->ToString()));
    }
    GameObject* sourceRoot = dynamic_cast<GameObject*>(original);
    if (auto* component = dynamic_cast<Component*>(original)) {
        sourceRoot = component->gameObject();
    }
    if (!sourceRoot && (placement.parent || placement.position)) {
        throw ArgumentError(Format("{} is not a scene object or a component: it has no place "
                                   "in a scene",
                                   original->ToString()));
    }
    Registry::Instance().Finish();
    Cloner cloner;
    try {
        Ref<Object> copy = cloner.Copy(*original, sourceRoot);
        cloner.RunAssetHooks();
        if (sourceRoot) {
            Place(*cloner.RootCopy(), *sourceRoot, placement);
        }
        return copy;
    } catch (...) {
        cloner.Abandon();
        throw;
    }
}

} // namespace

Ref<Object> Instantiate(Object* original) {
    return InstantiateWith(original, {});
}

Ref<Object> Instantiate(Object* original, Transform* parent) {
    return InstantiateWith(original, {parent, false, nullptr, nullptr});
}

Ref<Object> Instantiate(Object* original, Transform* parent, bool worldPositionStays) {
    return InstantiateWith(original, {parent, worldPositionStays, nullptr, nullptr});
}

Ref<Object> Instantiate(Object* original, const Vector3& position, const Quaternion& rotation) {
    return InstantiateWith(original, {nullptr, false, &position, &rotation});
}

Ref<Object> Instantiate(Object* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return InstantiateWith(original, {parent, false, &position, &rotation});
}

} // namespace Vantor
