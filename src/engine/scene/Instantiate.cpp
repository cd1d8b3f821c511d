#include "engine/scene/Instantiate.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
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

/// Copies one of the engine's own stored fields from an original into its fresh copy in plain
/// C++: what the reflective copy does (read both, compare, set what differs through the setter),
/// without going through value slots.
using NativeCopy = void (*)(Object& source, Object& copy);

/// One stored field, with what copying it needs at hand.
struct FieldPlan {
    const MemberInfo* member;
    const ValueType* type;
    MemberInfo::Address address; ///< Null for a property.
    Holds holds;
    NativeCopy native = nullptr; ///< Set for the engine's own fields.
};

template <class T, class Value, class Setter>
void CopyIfDifferent(Object& source, Object& copy, const Value& (T::*getter)() const noexcept,
                     Setter setter) {
    const Value& value = (static_cast<T&>(source).*getter)();
    T& to = static_cast<T&>(copy);
    if (!((to.*getter)() == value)) {
        (to.*setter)(value);
    }
}

/// The engine's own stored fields that a copy takes in plain C++, by the class that declares
/// them. The setters of these fields act only on the object itself and on its transform's
/// subtree (a pose change), which is all a fresh copy's own: nothing else has seen it yet.
/// Fields of any other class, a subclass's own included, keep the reflective copy.
bool g_CopyEngineFieldsDirectly = true;

NativeCopy NativeCopyOf(const MemberInfo& member) {
    if (!g_CopyEngineFieldsDirectly) {
        return nullptr;
    }
    const std::string& name = member.name;
    if (member.owner == &TypeOf<Object>()) {
        if (name == "name") {
            return [](Object& source, Object& copy) { copy.name = source.name; };
        }
    } else if (member.owner == &TypeOf<GameObject>()) {
        if (name == "layer") {
            return [](Object& source, Object& copy) {
                auto& from = static_cast<GameObject&>(source);
                auto& to = static_cast<GameObject&>(copy);
                if (to.layer() != from.layer()) {
                    to.SetLayer(from.layer());
                }
            };
        }
        if (name == "tag") {
            return [](Object& source, Object& copy) {
                CopyIfDifferent<GameObject>(source, copy, &GameObject::tag, &GameObject::SetTag);
            };
        }
    } else if (member.owner == &TypeOf<Transform>()) {
        if (name == "localPosition") {
            return [](Object& source, Object& copy) {
                CopyIfDifferent<Transform>(source, copy, &Transform::localPosition,
                                           &Transform::SetLocalPosition);
            };
        }
        if (name == "localRotation") {
            return [](Object& source, Object& copy) {
                CopyIfDifferent<Transform>(source, copy, &Transform::localRotation,
                                           &Transform::SetLocalRotation);
            };
        }
        if (name == "localScale") {
            return [](Object& source, Object& copy) {
                CopyIfDifferent<Transform>(source, copy, &Transform::localScale,
                                           &Transform::SetLocalScale);
            };
        }
    } else if (member.owner == &TypeOf<Behaviour>()) {
        if (name == "enabled") {
            return [](Object& source, Object& copy) {
                auto& from = static_cast<Behaviour&>(source);
                auto& to = static_cast<Behaviour&>(copy);
                if (to.enabled() != from.enabled()) {
                    to.SetEnabled(from.enabled());
                }
            };
        }
    }
    return nullptr;
}

/// One step of copying an object: a field on its own, or a run of plain fields that lie side
/// by side and hold no reference, moved as bytes in one go.
struct CopyStep {
    const FieldPlan* field = nullptr; ///< Null for a run of plain bytes.
    uint32_t offset = 0;              ///< Of the run, from the object's start.
    uint32_t size = 0;
};

/// How to copy one class: its stored fields that can be both read and written, and the steps
/// that copy them in their order, laid out from the first object copied.
struct CopyPlan {
    std::vector<FieldPlan> fields;
    std::vector<CopyStep> steps;
    bool laidOut = false;
    bool subObjects = false;
};

/// Where a field lies from the object's start, when it lies inside the object: the same for the
/// original and its copy (a static field, say, does not).
std::optional<uint32_t> OffsetOf(const FieldPlan& field, Object& source, Object& copy) {
    auto* from = static_cast<std::byte*>(field.address(*field.member, static_cast<void*>(&source)));
    auto* to = static_cast<std::byte*>(field.address(*field.member, static_cast<void*>(&copy)));
    ptrdiff_t offset = from - reinterpret_cast<std::byte*>(&source);
    if (offset < 0 || offset > (1 << 20) || to - reinterpret_cast<std::byte*>(&copy) != offset) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(offset);
}

/// Works out the steps of `plan` from an original and its copy of the plan's class. A plain field
/// joins the run before it when it starts where that run ends.
void LayOut(CopyPlan& plan, Object& source, Object& copy) {
    plan.steps.clear();
    for (const FieldPlan& field : plan.fields) {
        std::optional<uint32_t> offset;
        if (field.address && !field.native && field.type->trivial && !field.holds.references) {
            offset = OffsetOf(field, source, copy);
        }
        if (!offset) {
            plan.steps.push_back({&field, 0, 0});
            continue;
        }
        if (!plan.steps.empty() && plan.steps.back().field == nullptr &&
            plan.steps.back().offset + plan.steps.back().size == *offset) {
            plan.steps.back().size += field.type->size;
        } else {
            plan.steps.push_back({nullptr, *offset, field.type->size});
        }
    }
    plan.laidOut = true;
}

/// The facts above for every type met so far, thrown away when the registry grows.
class Plans {
public:
    static Plans& Instance() {
        static Plans plans;
        return plans;
    }

    /// Forgets everything once the registry has grown: descriptions may have changed. Only
    /// between copies, never while one is under way.
    void Refresh() {
        size_t types = Registry::Instance().Types().size();
        if (m_Types != types || m_Direct != g_CopyEngineFieldsDirectly) {
            m_Direct = g_CopyEngineFieldsDirectly;
            m_Values.clear();
            m_Plans.clear();
            m_Recent = {};
            m_Types = types;
        }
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

    CopyPlan& For(const TypeInfo& type) {
        // A hierarchy has few classes, met over and over: the last few are looked at first.
        for (const auto& [recent, plan] : m_Recent) {
            if (recent == &type) {
                return *plan;
            }
        }
        CopyPlan& plan = Find(type);
        m_Recent[m_NextRecent++ % m_Recent.size()] = {&type, &plan};
        return plan;
    }

private:
    CopyPlan& Find(const TypeInfo& type) {
        auto found = m_Plans.find(&type);
        if (found != m_Plans.end()) {
            return found->second;
        }
        CopyPlan plan;
        plan.fields.reserve(type.StoredFields().size());
        for (const MemberInfo* field : type.StoredFields()) {
            if (field->IsReadable() && field->IsWritable()) {
                Holds holds = Of(*field->valueType);
                plan.fields.push_back(
                    {field, field->valueType, field->address, holds, NativeCopyOf(*field)});
                plan.subObjects = plan.subObjects || holds.subObjects;
            }
        }
        return m_Plans.emplace(&type, std::move(plan)).first->second;
    }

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
    bool m_Direct = true;
    std::array<std::pair<const TypeInfo*, CopyPlan*>, 8> m_Recent{};
    size_t m_NextRecent = 0;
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
    return object.IsEmbedded() && !IsSceneObject(object) && !object.IsDestroyed() &&
           object.GetInstanceID() < 0 && object.GetType().CanCreate();
}

void RequireDescribedClass(const Object& object) {
    if (object.GetType().CppType() != typeid(object)) {
        throw InvalidOperationError(
            Format("the class of {} is not described, so it cannot be copied", object.ToString()));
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
                ForEachReference(type.list->at(at, i), *type.element, subObjectsOnly, plans, visit);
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
                ForEachReference(type.tuple->item(at, i), *items[i], subObjectsOnly, plans, visit);
            }
        }
        return;
    }
    default:
        return;
    }
}

/// An original and its copy.
struct Pair {
    Object* source;
    Object* copy;
    CopyPlan* plan;
};

/// The tables of one instantiation. They are kept from one call to the next, so that a copy
/// allocates none of its own; a copy made while another is under way (from a setter) gets
/// fresh ones.
struct Tables {
    std::vector<Pair> pairs; ///< In the order made: the hierarchy depth first, then the rest.
    std::vector<Pair> sorted;
    bool inUse = false;
};

/// Makes the copies of one instantiation. The copies and their originals go into one flat table,
/// sorted by original once they are all made, through which every reference is remapped.
class Cloner {
public:
    Cloner() = default;
    ~Cloner() {
        m_Pairs.clear();
        m_Sorted.clear();
        m_Tables.inUse = false;
    }
    Cloner(const Cloner&) = delete;
    Cloner& operator=(const Cloner&) = delete;

    /// Makes every copy and copies every field; returns the copy of `original`.
    Ref<Object> Copy(Object& original, GameObject* sourceRoot) {
        if (sourceRoot) {
            CopyHierarchy(*sourceRoot, nullptr);
        } else {
            AddLoose(original);
        }
        FindSubObjects();
        for (const auto& [source, copy] : m_Assets) {
            source->RunBeforeSerialize();
        }
        for (const Pair& pair : m_Pairs) {
            pair.copy->ShareTypeOf(*pair.source); // Saves the copy a registry lookup.
            CopyFields(*pair.source, *pair.copy, *pair.plan);
        }
        Object& copy =
            m_Pairs.front().source == &original ? *m_Pairs.front().copy : *CopyOf(&original);
        Object& named = sourceRoot ? *m_RootCopy : copy;
        named.name = (sourceRoot ? sourceRoot->name : original.name) + "(Clone)";
        return Ref<Object>(&copy);
    }

    GameObject* RootCopy() const noexcept { return m_RootCopy.Get(); }

    void RunAssetHooks() {
        for (const auto& [source, copy] : m_Assets) {
            copy->RunAfterDeserialize();
        }
        for (const auto& [source, copy] : m_Assets) {
            copy->RunEnable();
        }
    }

    /// Destroys the copied scene objects after a failure; they would otherwise hold themselves.
    void Abandon() noexcept {
        if (m_RootCopy) {
            Object::DestroyImmediate(m_RootCopy.Get());
        }
    }

private:
    /// Adds an object that is not part of the hierarchy: the original itself or a sub-object.
    /// Only these can be data assets.
    void AddLoose(Object& source) {
        RequireDescribedClass(source);
        Ref<Object> copy = source.GetType().Create();
        if (source.IsEmbedded()) {
            copy->MarkAsEmbedded(); // Embedded in the copy of its owner.
        }
        m_Held.push_back(copy);
        m_Pairs.push_back({&source, copy.Get(), &m_Plans.For(source.GetType())});
        if (auto* asset = dynamic_cast<DataAsset*>(&source)) {
            m_Assets.push_back({asset, static_cast<DataAsset*>(copy.Get())});
        }
    }

    /// Copies a scene object, its components and its children, depth first. Each copy is put
    /// under its parent's copy at once, so that the root holds everything made so far.
    void CopyHierarchy(GameObject& source, GameObject* parentCopy) {
        RequireDescribedClass(source);
        auto copy = MakeRef<GameObject>();
        copy->ShareTypeOf(source); // Saves the copy and its transform a registry lookup each.
        copy->transform()->ShareTypeOf(*source.transform());
        m_Pairs.push_back({&source, copy.Get(), &m_Plans.For(source.GetType())});
        if (parentCopy) {
            copy->transform()->SetParent(parentCopy->transform(), false);
        } else {
            m_RootCopy = copy;
        }
        copy->SetActive(source.activeSelf()); // Detached: no hooks run.
        for (const Ref<Component>& component : source.Components()) {
            if (component->IsDestroyed()) {
                continue;
            }
            if (component.Get() == source.transform()) {
                const TypeInfo& type = component->GetType();
                if (&type != &copy->transform()->GetType()) {
                    copy->AddComponent(type);
                }
                m_Pairs.push_back({component.Get(), copy->transform(), &m_Plans.For(type)});
                continue;
            }
            RequireDescribedClass(*component);
            const TypeInfo& type = component->GetType();
            m_Pairs.push_back({component.Get(), copy->AddComponent(type), &m_Plans.For(type)});
        }
        for (const Ref<Transform>& child : source.transform()->Children()) {
            if (!child->gameObject()->IsDestroyed()) {
                CopyHierarchy(*child->gameObject(), copy.Get());
            }
        }
    }

    /// Adds the embedded sub-objects that the copied objects own, and theirs in turn.
    void FindSubObjects() {
        std::unordered_set<Object*> known;
        for (size_t i = 0; i < m_Pairs.size(); ++i) {
            Object& source = *m_Pairs[i].source;
            const CopyPlan& plan = *m_Pairs[i].plan;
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
                    AddLoose(*object);
                }
            };
            for (const FieldPlan& field : plan.fields) {
                if (field.holds.subObjects) {
                    VisitField(source, *field.member, true, m_Plans, visit);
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

    void CopyFields(Object& source, Object& copy, CopyPlan& plan) {
        auto remap = [&](void* at, const ValueType& type) {
            if (Object* object = type.loadObject(at)) {
                if (Object* mapped = CopyOf(object)) {
                    type.storeObject(at, mapped);
                }
            }
        };
        if (!plan.laidOut) {
            LayOut(plan, source, copy);
        }
        for (const CopyStep& step : plan.steps) {
            if (step.field == nullptr) {
                std::memcpy(reinterpret_cast<std::byte*>(&copy) + step.offset,
                            reinterpret_cast<const std::byte*>(&source) + step.offset, step.size);
                continue;
            }
            const FieldPlan& field = *step.field;
            if (field.native) {
                field.native(source, copy);
                continue;
            }
            const ValueType& type = *field.type;
            if (field.address) {
                void* to = field.address(*field.member, SelfOf(copy));
                const void* from = field.address(*field.member, SelfOf(source));
                if (type.trivial) {
                    std::memcpy(to, from, type.size);
                } else {
                    type.assign(to, from);
                }
                if (field.holds.references) {
                    ForEachReference(to, type, false, m_Plans, remap);
                }
                continue;
            }
            // A property. A setter can cost far more than a getter (a pose that spreads to the
            // children, a tag looked up), and a fresh copy mostly reads the defaults already:
            // a value that the copy already has is not set again.
            const MemberInfo& member = *field.member;
            ValueSlot value(type, ValueSlot::assignedFirst);
            member.Read(SelfOf(source), value.Get());
            if (field.holds.references) {
                ForEachReference(value.Get(), type, false, m_Plans, remap);
            } else if (type.equals) {
                ValueSlot current(type, ValueSlot::assignedFirst);
                member.Read(SelfOf(copy), current.Get());
                if (type.equals(current.Get(), value.Get())) {
                    continue;
                }
            }
            member.Write(SelfOf(copy), value.Get());
        }
    }

    /// The shared tables for the outermost copy, which may also refresh the plans; fresh ones
    /// for a copy made during another.
    Tables& Borrow(std::unique_ptr<Tables>& own) {
        static Tables shared;
        if (shared.inUse) {
            own = std::make_unique<Tables>();
            own->inUse = true;
            return *own;
        }
        m_Plans.Refresh();
        shared.inUse = true;
        return shared;
    }

    /// The copy of `source`, if it is one of the originals. The table is sorted on the first
    /// look, once every copy is made: a hierarchy without references needs no look at all.
    Object* CopyOf(Object* source) {
        if (!m_SortedReady) {
            m_Sorted = m_Pairs;
            std::sort(m_Sorted.begin(), m_Sorted.end(),
                      [](const Pair& a, const Pair& b) { return a.source < b.source; });
            m_SortedReady = true;
        }
        auto found =
            std::lower_bound(m_Sorted.begin(), m_Sorted.end(), source,
                             [](const Pair& pair, const Object* key) { return pair.source < key; });
        return found != m_Sorted.end() && found->source == source ? found->copy : nullptr;
    }

    Plans& m_Plans = Plans::Instance();
    std::unique_ptr<Tables> m_Own;
    Tables& m_Tables = Borrow(m_Own);
    std::vector<Pair>& m_Pairs = m_Tables.pairs;
    std::vector<Pair>& m_Sorted = m_Tables.sorted;
    bool m_SortedReady = false;
    std::vector<Ref<Object>> m_Held;                         ///< Copies that no field holds yet.
    std::vector<std::pair<DataAsset*, DataAsset*>> m_Assets; ///< Originals and copies.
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
        throw ArgumentError(
            Format("{} has been destroyed and cannot be copied", original->ToString()));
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

void CopyEngineFieldsDirectly(bool direct) {
    g_CopyEngineFieldsDirectly = direct;
}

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
