/*
 * Keeps the tree of scene objects: an object owns its components, the transform first, and reaches
 * its children through that transform. Switching an object updates the flags of its subtree and
 * then runs component hooks from a held copy of the list, since a hook may change objects.
 * Destroying runs disable hooks, then takes children, then components, then the links to parent,
 * scene and global list. Objects and components hold each other, so a destroyed object is freed
 * once that cycle is broken, at once or later by CollectDestroyed. Messages find receivers by
 * reflected method name; layer and tag names sit in process-wide tables.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectMessage.h"

#include <array>
#include <new>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Scratch.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/ValueSlot.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Vantor {

/// Destroyed objects waiting until nothing outside them holds them. What is still there when the
/// process ends has its cycles broken then, so that nothing leaks.
struct DestroyedObjects {
    std::vector<Ref<GameObject>> objects;
    ~DestroyedObjects();
};

namespace {

/// A list of the components that an activation or a destroy goes over, taken from lists kept for
/// reuse, so that switching objects on and off, or destroying them, allocates nothing once warm.
/// A hook that switches or destroys other objects takes a list of its own.
class ActivationList {
public:
    ActivationList() {
        if (!Spare().empty()) {
            m_List = std::move(Spare().back());
            Spare().pop_back();
        }
    }
    ~ActivationList() {
        // Cleared before it goes back: dropping the Refs can run destructors that take a list
        // themselves, and a spare list must hold no component alive.
        m_List.clear();
        Spare().push_back(std::move(m_List));
    }
    ActivationList(const ActivationList&) = delete;
    ActivationList& operator=(const ActivationList&) = delete;

    std::vector<Ref<Component>>& Get() noexcept { return m_List; }

private:
    static std::vector<std::vector<Ref<Component>>>& Spare() {
        // Never destroyed: objects may still be switched off while the process ends.
        static auto* spare = new std::vector<std::vector<Ref<Component>>>();
        return *spare;
    }

    std::vector<Ref<Component>> m_List;
};

std::vector<GameObject*>& AllObjects() {
    static std::vector<GameObject*> all;
    return all;
}

std::vector<Ref<GameObject>>& Graveyard() {
    static DestroyedObjects graveyard;
    return graveyard.objects;
}

std::array<std::string, 32>& LayerNames() {
    // 32 names, one for each bit of a mask. Slots left empty, at first 3 and 6 to 31, are layers
    // without a name, which NameToLayer skips.
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> initial;
        initial[0] = "Default";
        initial[1] = "TransparentFX";
        initial[2] = "Ignore Raycast";
        initial[4] = "Water";
        initial[5] = "UI";
        return initial;
    }();
    return names;
}

std::vector<std::string>& Tags() {
    static std::vector<std::string> tags = {"Untagged",   "Respawn", "Finish",        "EditorOnly",
                                            "MainCamera", "Player",  "GameController"};
    return tags;
}

// An interface is tested by a cast, a class by its chain of base types. The const_cast serves the
// cast's signature; only whether the result is null is looked at.
bool ComponentIsA(const Component& component, const TypeInfo& type) {
    return type.Kind() == TypeKind::Interface
               ? type.CastObject(const_cast<Component*>(&component)) != nullptr
               : component.GetType().IsA(type);
}

const TypeInfo& ComponentType(const TypeInfo* type) {
    if (type == nullptr) {
        throw ArgumentNullError("a component class is needed");
    }
    return *type;
}

/// What scripts call as `object:AddComponent(T)` and `object:GetComponent(T)`.
Component* AddComponentOfType(GameObject* object, const TypeInfo* type) {
    return object->AddComponent(ComponentType(type));
}

Component* GetComponentOfType(const GameObject* object, const TypeInfo* type) {
    return object->GetComponent(ComponentType(type));
}

/// `object:SendMessage(name, value)`: the message with an object argument.
void SendMessageWithObject(GameObject* object, const std::string& method, Object* value,
                           bool requireReceiver) {
    SendObjectMessage(*object, method, value, requireReceiver);
}

} // namespace

// Defaults follows the member whose last arguments it fills in, so a new entry must not be put
// between the two. The two SendMessage entries are overloads: one takes a name and the flag, the
// other an object as well. The cast on Factory names the signature of Create to use.
void GameObject::Describe(TypeBuilder<GameObject>& type) {
    type.Base<Object>()
        .Factory(static_cast<Ref<GameObject> (*)(std::string, Scene*)>(&GameObject::Create))
        .Defaults(std::string("GameObject"), static_cast<Scene*>(nullptr))
        .Property("transform", &GameObject::transform, Script)
        .Property("scene", &GameObject::scene, Script)
        .Property("layer", &GameObject::layer, &GameObject::SetLayer, Stored | Script)
        .Property("tag", &GameObject::tag, &GameObject::SetTag, Stored | Script)
        .Property("activeSelf", &GameObject::activeSelf, Script)
        .Property("activeInHierarchy", &GameObject::activeInHierarchy, Script)
        .Method("SetActive", &GameObject::SetActive, Script)
        .Method("AddComponent", &AddComponentOfType, Script | Extension)
        .Method("GetComponent", &GetComponentOfType, Script | Extension)
        .Method("CompareTag", &GameObject::CompareTag, Script)
        .Method("SendMessage", &GameObject::SendMessage, Script)
        .Defaults(false)
        .Method("SendMessage", &SendMessageWithObject, Script | Extension)
        .Defaults(false)
        .Method("BroadcastMessage", &GameObject::BroadcastMessage, Script)
        .Defaults(false)
        .Method("SendMessageUpwards", &GameObject::SendMessageUpwards, Script)
        .Defaults(false)
        .Method("Find", &GameObject::Find, Script)
        .Method("FindWithTag", &GameObject::FindWithTag, Script)
        .Method("FindGameObjectsWithTag", &GameObject::FindGameObjectsWithTag, Script);
}

// The transform is made here, so an object has one from the start, at the front of `m_Components`,
// which owns it. `m_Transform` is a plain pointer to it and must be read before the Ref is moved
// away.
GameObject::GameObject() {
    name = "GameObject";
    m_AllSlot = static_cast<int>(AllObjects().size());
    AllObjects().push_back(this);
    auto transform = MakeRef<Transform>();
    m_Transform = transform.Get();
    Adopt(std::move(transform));
}

GameObject::~GameObject() {
    LeaveAll();
}

void GameObject::LeaveAll() {
    auto& all = AllObjects();
    if (m_AllSlot < 0) {
        return;
    }
    // Swap-remove: the list has no order that anything relies on.
    GameObject* last = all.back();
    // With slots 0 to 3 and slot 1 leaving, the object from 3 moves to 1. When the leaving object
    // is itself the last, it is written over itself, and its slot must end as -1, so that
    // assignment has to come after this renumbering.
    all[static_cast<size_t>(m_AllSlot)] = last;
    last->m_AllSlot = m_AllSlot;
    all.pop_back();
    m_AllSlot = -1;
}

// Without a scene argument the object joins the active scene; if there is none either, it stays
// without a scene and so inactive, as ActiveNow shows. An unloaded scene is refused, and the new
// object is freed as the error leaves.
Ref<GameObject> GameObject::Create(std::string name, Scene* scene) {
    auto object = MakeRef<GameObject>();
    object->name = std::move(name);
    if (scene && scene->m_Unloaded) {
        throw InvalidOperationError(Format("the scene {} has been unloaded", scene->name));
    }
    Scene* target = scene ? scene : SceneManager::GetActiveScene();
    if (target) {
        object->m_Scene = target;
        target->AddRoot(object);
        object->RefreshActive();
    }
    return object;
}

std::span<GameObject* const> GameObject::All() noexcept {
    return AllObjects();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw ArgumentError(Format("a layer is 0 to 31, not {}", layer));
    }
    m_Layer = layer;
}

void GameObject::SetTag(std::string tag) {
    if (!TagManager::Exists(tag)) {
        throw ArgumentError(Format("the tag \"{}\" is not defined", tag));
    }
    m_Tag = std::move(tag);
}

// Under an inactive parent only the object's own flag changes: RefreshActive finds the effective
// state as it was, and no hook runs until the parent is switched on.
void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active || IsDestroyed()) {
        return;
    }
    m_ActiveSelf = active;
    RefreshActive();
}

namespace {

/// Whether an object is to be active in the hierarchy now. A scene that is still loading wakes
/// its objects once it is all there; an object that is being destroyed never wakes again,
/// whatever its destroy hooks do.
bool ActiveNow(const GameObject& object) {
    // A parent answers with its stored flag, not a fresh computation, so parents must be updated
    // before their children.
    const Transform* parent = object.transform()->parent();
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy()
                               : object.scene() != nullptr && object.scene()->isLoaded();
    return object.activeSelf() && parentActive && object.IsAlive() && !object.IsBeingDestroyed();
}

} // namespace

// Flips the stored flags from the top down and gathers the components of what changed, parents
// first, without running a hook. A child whose own flag is off does not change, and its whole
// subtree is skipped: with B off below A and C below B, switching A touches A alone.
void GameObject::CollectActivation(bool active, std::vector<Ref<Component>>& changed) {
    bool now = ActiveNow(*this);
    if (now == m_ActiveInHierarchy) {
        return;
    }
    m_ActiveInHierarchy = now;
    for (const Ref<Component>& component : m_Components) {
        changed.push_back(component);
    }
    for (const Ref<Transform>& child : m_Transform->Children()) {
        child->gameObject()->CollectActivation(active, changed);
    }
}

// Works in two steps, first the flags of the whole subtree and then the hooks, so that the first
// hook to run already finds the subtree switched.
void GameObject::RefreshActive() {
    if (ActiveNow(*this) == m_ActiveInHierarchy) {
        return; // Nothing in the subtree changes: say, an object moved within an inactive one.
    }
    // A hook may drop the last outside reference to this object while the loops still run.
    Ref<GameObject> keep(this);
    ActivationList list;
    std::vector<Ref<Component>>& changed = list.Get();
    bool wasActive = m_ActiveInHierarchy;
    CollectActivation(!wasActive, changed);
    if (m_ActiveInHierarchy == wasActive) {
        return;
    }
    if (m_ActiveInHierarchy) {
        // Every created hook of the activation runs before any enabled hook; a hook that
        // deactivates objects stops the hooks of what it deactivated.
        for (const Ref<Component>& component : changed) {
            if (component->gameObject()->activeInHierarchy()) {
                component->RunAwake();
            }
        }
        for (const Ref<Component>& component : changed) {
            component->RunEnable();
        }
    } else {
        // A hook that activates objects again keeps what it activated running. Routines stop
        // with their object, even those of a disabled behaviour.
        for (const Ref<Component>& component : changed) {
            if (!component->gameObject()->activeInHierarchy()) {
                component->RunDisable();
                component->StopAllRoutines();
            }
        }
    }
}

void GameObject::Adopt(Ref<Component> component) {
    component->Attach(*this);
    m_Components.push_back(std::move(component));
}

// On an active object the new component's created and enabled hooks run before this returns; on an
// inactive one they wait for RefreshActive.
Component* GameObject::AddComponent(const TypeInfo& type) {
    if (IsDestroyed() || IsBeingDestroyed()) {
        throw InvalidOperationError("cannot add a component to a destroyed object");
    }
    if (!type.IsA<Component>() || !type.CanCreate()) {
        throw ArgumentError(
            Format("{} is not a component class that can be added", type.ScriptName()));
    }
    if (type.IsA<Transform>()) {
        // A plain Transform may be replaced once by a subclass; asking for Transform itself, or
        // for a second replacement, is refused.
        if (&type == &TypeOf<Transform>() || &m_Transform->GetType() != &TypeOf<Transform>()) {
            throw ArgumentError("an object has exactly one Transform");
        }
        return ReplaceTransform(type);
    }
    Ref<Object> made = type.Create();
    Ref<Component> component(static_cast<Component*>(made.Get()));
    Adopt(component);
    if (m_ActiveInHierarchy) {
        component->RunAwake();
        component->RunEnable();
    }
    return component.Get();
}

// Swaps the plain transform for a subclass in place: pose, children and the position among the
// siblings carry over, so the order of the hierarchy stays as it was. The old transform is
// disabled but not destroyed through Object; it goes when its last Ref does.
Transform* GameObject::ReplaceTransform(const TypeInfo& type) {
    Ref<Object> made = type.Create();
    Ref<Transform> next(static_cast<Transform*>(made.Get()));
    Ref<Transform> old(m_Transform);
    // The plain transform leaves the engine's lists before it goes.
    old->RunDisable();
    next->m_LocalPosition = old->m_LocalPosition;
    next->m_LocalRotation = old->m_LocalRotation;
    next->m_LocalScale = old->m_LocalScale;
    next->m_EulerHint = old->m_EulerHint;
    next->m_Children = std::move(old->m_Children);
    old->m_Children.clear();
    for (const Ref<Transform>& child : next->m_Children) {
        child->m_Parent = next.Get();
    }
    if (Transform* parent = old->m_Parent) {
        for (Ref<Transform>& sibling : parent->m_Children) {
            if (sibling.Get() == old.Get()) {
                sibling = next;
            }
        }
        next->m_Parent = parent;
        old->m_Parent = nullptr;
    }
    // The transform stays the first component.
    next->Attach(*this);
    m_Components.front() = next;
    m_Transform = next.Get();
    // Signalled only once the parent, the children and `m_Transform` all point at the new
    // transform, so that whatever reacts finds a consistent tree.
    next->PoseChanged();
    Transform::HierarchyChanged();
    if (m_ActiveInHierarchy) {
        next->RunAwake();
        next->RunEnable();
    }
    return next.Get();
}

// Erases in place instead of swapping with the last: GetComponent returns the first match, and the
// transform must stay in front. A component that is not in the list changes nothing.
void GameObject::DetachComponent(Component& component) {
    auto found = std::find_if(m_Components.begin(), m_Components.end(),
                              [&](const Ref<Component>& item) { return item.Get() == &component; });
    if (found != m_Components.end()) {
        m_Components.erase(found);
    }
}

// Returns the match that comes first in the list; a subclass, or a class that implements the asked
// interface, counts too. A destroyed component can still be in the list, so it is passed over.
Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const Ref<Component>& component : m_Components) {
        if (!component->IsDestroyed() && ComponentIsA(*component, type)) {
            return component.Get();
        }
    }
    return nullptr;
}

void GameObject::GetComponents(const TypeInfo& type, std::vector<Component*>& found) const {
    for (const Ref<Component>& component : m_Components) {
        if (!component->IsDestroyed() && ComponentIsA(*component, type)) {
            found.push_back(component.Get());
        }
    }
}

// Searches depth first, the object itself before its children. Without `includeInactive` an
// inactive object ends its branch, as nothing below it can be active.
Component* GameObject::GetComponentInChildren(const TypeInfo& type, bool includeInactive) const {
    if (!includeInactive && !m_ActiveInHierarchy) {
        return nullptr;
    }
    if (Component* own = GetComponent(type)) {
        return own;
    }
    for (const Ref<Transform>& child : m_Transform->Children()) {
        if (Component* found = child->gameObject()->GetComponentInChildren(type, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

// Appends to `found` and never clears it, which the recursion relies on; a caller that reuses a
// vector keeps its earlier contents.
void GameObject::GetComponentsInChildren(const TypeInfo& type, bool includeInactive,
                                         std::vector<Component*>& found) const {
    if (!includeInactive && !m_ActiveInHierarchy) {
        return;
    }
    GetComponents(type, found);
    for (const Ref<Transform>& child : m_Transform->Children()) {
        child->gameObject()->GetComponentsInChildren(type, includeInactive, found);
    }
}

// An inactive object is passed over but the climb goes on, because its parent may be active: for
// an inactive child of an active parent, the parent's match is returned.
Component* GameObject::GetComponentInParent(const TypeInfo& type, bool includeInactive) const {
    for (const GameObject* at = this; at;) {
        if (includeInactive || at->m_ActiveInHierarchy) {
            if (Component* found = at->GetComponent(type)) {
                return found;
            }
        }
        Transform* parent = at->m_Transform->parent();
        at = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

void GameObject::GetComponentsInParent(const TypeInfo& type, bool includeInactive,
                                       std::vector<Component*>& found) const {
    for (const GameObject* at = this; at;) {
        if (includeInactive || at->m_ActiveInHierarchy) {
            at->GetComponents(type, found);
        }
        Transform* parent = at->m_Transform->parent();
        at = parent ? parent->gameObject() : nullptr;
    }
}

namespace {

/// Calls a method without arguments by name on each component that describes one.
bool SendTo(GameObject& object, std::string_view method) {
    bool received = false;
    // The receivers may add and remove components: the message goes to those there at the start.
    static std::vector<Ref<Component>> kept;
    Scratch<Ref<Component>> components(kept);
    components->assign(object.Components().begin(), object.Components().end());
    for (const Ref<Component>& component : *components) {
        if (component->IsDestroyed()) {
            continue;
        }
        for (const MemberInfo* member : component->GetType().FindMembers(method)) {
            if (member->kind == MemberKind::Method && !member->IsStatic() &&
                member->MinArguments() == 0 && member->params.empty()) {
                // Set before the call, so a receiver that throws still counts as one.
                received = true;
                try {
                    member->invoke(*member, static_cast<Object*>(component.Get()), nullptr,
                                   nullptr);
                } catch (const std::exception& error) {
                    Log::WriteException(error, component.Get());
                }
                break;
            }
        }
    }
    return received;
}

/// Calls `invoke` on a member, with a slot for its result when it has one.
void InvokeWithResult(const MemberInfo& member, Object* self, void* const* arguments) {
    const ValueType* result = member.result;
    if (!result || result->kind == ValueKind::Void || result->size == 0) {
        member.invoke(member, self, arguments, nullptr);
        return;
    }
    // Raised to at least the alignment of max_align_t: a result aligned to 8 gets 16 on usual
    // 64-bit platforms. The delete in Cleanup must be given the same value.
    std::align_val_t align{std::max<size_t>(result->align, alignof(std::max_align_t))};
    void* slot = ::operator new(result->size, align);
    result->construct(slot);
    // Set up after the construct and before the call, so the result is destructed and its memory
    // returned even when the method throws.
    struct Cleanup {
        const ValueType* type;
        void* slot;
        std::align_val_t align;
        ~Cleanup() {
            type->destruct(slot);
            ::operator delete(slot, align);
        }
    } cleanup{result, slot, align};
    member.invoke(member, self, arguments, slot);
}

/// The instance method `name` that takes one text, or failing that none.
const MemberInfo* FindReceiverMethod(const TypeInfo& type, std::string_view name) {
    const MemberInfo* withoutArguments = nullptr;
    for (const MemberInfo* member : type.FindMembers(name)) {
        if (member->kind != MemberKind::Method || member->IsStatic()) {
            continue;
        }
        if (member->params.size() == 1 && member->params[0].mode == ParamMode::In &&
            member->params[0].type == &ValueTypeOf<std::string>()) {
            return member;
        }
        if (member->params.empty() && !withoutArguments) {
            withoutArguments = member;
        }
    }
    return withoutArguments;
}

void RequireReceiver(bool received, bool required, std::string_view method,
                     const GameObject& object) {
    if (!received && required) {
        Log::Error(Format("SendMessage {} has no receiver!", method), &object);
    }
}

} // namespace

void GameObject::SendMessage(std::string_view method, bool requireReceiver) {
    Ref<GameObject> keep(this);
    RequireReceiver(SendTo(*this, method), requireReceiver, method, *this);
}

// For each component, the first method with a single object parameter that accepts the value wins;
// failing that, one without arguments; failing both, the component is skipped. Target and value
// are held throughout, since a receiver may destroy either.
void SendObjectMessage(GameObject& object, std::string_view method, Object* value,
                       bool requireReceiver) {
    Ref<GameObject> keep(&object);
    Ref<Object> held(value);
    std::vector<Ref<Component>> components(object.Components().begin(), object.Components().end());
    bool received = false;
    for (const Ref<Component>& component : components) {
        if (component->IsDestroyed()) {
            continue;
        }
        const MemberInfo* withObject = nullptr;
        const MemberInfo* withoutArguments = nullptr;
        for (const MemberInfo* member : component->GetType().FindMembers(method)) {
            if (member->kind != MemberKind::Method || member->IsStatic()) {
                continue;
            }
            if (member->params.size() == 1 && member->params[0].mode == ParamMode::In) {
                const ValueType* type = member->params[0].type;
                const TypeInfo* described = type ? type->Described() : nullptr;
                bool takes = type && type->storeObject &&
                             (type->kind == ValueKind::Object || type->kind == ValueKind::Handle);
                // A null value fits any object parameter. A parameter type that describes no class
                // is accepted as it is; otherwise the value's class must be the described one or
                // derive from it.
                if (takes && (!value || !described || value->GetType().IsA(*described))) {
                    withObject = member;
                    break;
                }
            }
            if (member->params.empty() && !withoutArguments) {
                withoutArguments = member;
            }
        }
        const MemberInfo* receiver = withObject ? withObject : withoutArguments;
        if (!receiver) {
            continue;
        }
        received = true;
        try {
            if (receiver == withObject) {
                ValueSlot argument(*receiver->params[0].type);
                receiver->params[0].type->storeObject(argument.Get(), value);
                void* arguments[] = {argument.Get()};
                InvokeWithResult(*receiver, component.Get(), arguments);
            } else {
                InvokeWithResult(*receiver, component.Get(), nullptr);
            }
        } catch (const std::exception& error) {
            Log::WriteException(error, component.Get());
        }
    }
    RequireReceiver(received, requireReceiver, method, object);
}

void GameObject::BroadcastMessage(std::string_view method, bool requireReceiver) {
    Ref<GameObject> keep(this);
    std::vector<Component*> transforms;
    // An object has one transform, so asking for transforms lists the active objects of the
    // subtree, parents first. An inactive sender therefore reaches nobody, itself included.
    GetComponentsInChildren(TypeOf<Transform>(), false, transforms);
    std::vector<Ref<GameObject>> targets;
    for (Component* transform : transforms) {
        targets.emplace_back(transform->gameObject());
    }
    bool received = false;
    for (const Ref<GameObject>& target : targets) {
        // The call stands left of the ||, so it is made even when an earlier target has received
        // the message.
        received = SendTo(*target, method) || received;
    }
    RequireReceiver(received, requireReceiver, method, *this);
}

void GameObject::SendMessageUpwards(std::string_view method, bool requireReceiver) {
    Ref<GameObject> keep(this);
    std::vector<Ref<GameObject>> targets;
    // Ancestors are gathered before the first send, so a receiver that changes a parent does not
    // alter the route. Inactive ones are included, unlike in BroadcastMessage.
    for (GameObject* at = this; at;) {
        targets.emplace_back(at);
        Transform* parent = at->m_Transform->parent();
        at = parent ? parent->gameObject() : nullptr;
    }
    bool received = false;
    for (const Ref<GameObject>& target : targets) {
        received = SendTo(*target, method) || received;
    }
    RequireReceiver(received, requireReceiver, method, *this);
}

// Reports whether a component took the message and logs no error when none did. Each component is
// asked separately, and its text overload is preferred to one without arguments.
bool GameObject::SendTextMessage(std::string_view method, std::string_view text) {
    Ref<GameObject> keep(this);
    std::vector<Ref<Component>> components(m_Components.begin(), m_Components.end());
    bool received = false;
    for (const Ref<Component>& component : components) {
        if (component->IsDestroyed()) {
            continue;
        }
        const MemberInfo* receiver = FindReceiverMethod(component->GetType(), method);
        if (!receiver) {
            continue;
        }
        received = true;
        std::string argument(text);
        void* arguments[] = {&argument};
        try {
            InvokeWithResult(*receiver, component.Get(),
                             receiver->params.empty() ? nullptr : arguments);
        } catch (const std::exception& error) {
            Log::WriteException(error, component.Get());
        }
    }
    return received;
}

// "/A/B/C" is split into first "A" and rest "B/C" and tries only scene roots named A; "A/B/C"
// tries any active object named A. Transform::Find resolves the rest from the candidate, and the
// search goes on to the next candidate when that finds nothing or ends at an inactive object.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    bool anchored = !nameOrPath.empty() && nameOrPath.front() == '/';
    std::string_view path = anchored ? nameOrPath.substr(1) : nameOrPath;
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        Scene* scene = SceneManager::GetSceneAt(i);
        std::vector<Transform*> candidates;
        if (anchored) {
            for (const Ref<GameObject>& root : scene->Roots()) {
                candidates.push_back(root->transform());
            }
        } else {
            std::vector<Component*> all;
            for (const Ref<GameObject>& root : scene->Roots()) {
                root->GetComponentsInChildren(TypeOf<Transform>(), false, all);
            }
            for (Component* transform : all) {
                candidates.push_back(static_cast<Transform*>(transform));
            }
        }
        for (Transform* candidate : candidates) {
            GameObject* object = candidate->gameObject();
            if (object->name != first || !object->activeInHierarchy()) {
                continue;
            }
            Transform* found = rest.empty() ? candidate : candidate->Find(rest);
            if (found && found->gameObject()->activeInHierarchy()) {
                return found->gameObject();
            }
        }
    }
    return nullptr;
}

// With several matches the answer is whichever comes first in AllObjects, whose order changes as
// objects leave, so the choice among them is not stable.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* object : AllObjects()) {
        if (object->m_Tag == tag && object->activeInHierarchy()) {
            return object;
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (GameObject* object : AllObjects()) {
        if (object->m_Tag == tag && object->activeInHierarchy()) {
            found.push_back(object);
        }
    }
    return found;
}

// The scene is stored in each object, so a subtree that changes scenes needs this walk. It sets
// the pointer alone: root lists and active flags are left to the caller.
void GameObject::SetSceneRecursive(Scene* scene) {
    m_Scene = scene;
    for (const Ref<Transform>& child : m_Transform->Children()) {
        child->gameObject()->SetSceneRecursive(scene);
    }
}

void GameObject::OnDestroyObject() {
    Ref<GameObject> keep(this);
    // Disabled hooks of the whole subtree first, then destroy hooks, children before parents.
    if (m_ActiveInHierarchy) {
        ActivationList list;
        std::vector<Ref<Component>>& changed = list.Get();
        // The object's own flag is off just long enough for CollectActivation to see it as
        // inactive. Putting back true restores the old value, since an object active in the
        // hierarchy has its own flag on.
        m_ActiveSelf = false;
        CollectActivation(false, changed);
        m_ActiveSelf = true;
        for (const Ref<Component>& component : changed) {
            // One that a disabled hook moved out under an active parent stays running.
            if (!component->gameObject()->activeInHierarchy()) {
                component->RunDisable();
            }
        }
    }
    while (m_Transform->childCount() > 0) {
        Ref<Transform> child = m_Transform->Children().back();
        Object::DestroyImmediate(child->gameObject());
        // A child that is still last in the list would be met again on the next turn; taking it
        // off here lets the loop go on.
        if (m_Transform->childCount() > 0 && m_Transform->Children().back() == child) {
            m_Transform->RemoveChild(*child);
        }
    }
    if (m_Components.size() == 1) {
        // Most objects have only their transform: no list to take.
        Ref<Component> only = m_Components.front();
        Object::DestroyImmediate(only.Get());
    } else {
        ActivationList list;
        std::vector<Ref<Component>>& components = list.Get();
        components.assign(m_Components.begin(), m_Components.end());
        // Backwards through a copy: a component goes before those added earlier, the transform
        // last of all, and a hook may change `m_Components` meanwhile.
        for (auto it = components.rbegin(); it != components.rend(); ++it) {
            Object::DestroyImmediate(it->Get());
        }
    }
    if (Transform* parent = m_Transform->parent()) {
        parent->RemoveChild(*m_Transform);
    } else if (m_Scene) {
        m_Scene->RemoveRoot(*this);
    }
    m_Scene = nullptr;
    m_ActiveInHierarchy = false;
    LeaveAll();
    if (!IsFreeingAtOnce()) {
        Graveyard().push_back(keep);
    }
}

bool GameObject::FreesAtOnce() const {
    return std::all_of(m_Components.begin(), m_Components.end(),
                       [](const Ref<Component>& c) { return c->FreesAtOnce(); });
}

// With 3 components the object's count must be 4 and each component's 2. A higher count means that
// something else still holds a part of the object.
bool GameObject::HeldOnlyByItself() const {
    // Its destroy's hold and its components' holds on it; each component held by it and by its
    // own destroy alone.
    return RefCount() == 1 + static_cast<int>(m_Components.size()) &&
           std::all_of(m_Components.begin(), m_Components.end(), [](const Ref<Component>& c) {
               return c->IsFreeingAtOnce() && c->RefCount() == 2;
           });
}

// Releasing breaks the cycle now; the graveyard leaves the question to CollectDestroyed, which
// asks it again at the end of each frame.
void GameObject::SettleDestroyed(bool unheld) {
    if (unheld) {
        ReleaseComponents();
    } else {
        Graveyard().emplace_back(this);
    }
}

// Breaks the cycle of holds between object and components. The components move to a local first,
// because letting go of the last one may free this object, and its members must not be in use
// then.
void GameObject::ReleaseComponents() {
    PooledVector<Ref<Component>> components = std::move(m_Components);
    m_Components.clear();
    m_Transform = nullptr;
    components.clear();
}

void GameObject::CollectDestroyed() {
    auto& graveyard = Graveyard();
    for (size_t i = 0; i < graveyard.size();) {
        GameObject& object = *graveyard[i];
        // Held only by the graveyard and by its own components, each held only by the object.
        bool unreachable = object.RefCount() == 1 + static_cast<int>(object.m_Components.size()) &&
                           std::all_of(object.m_Components.begin(), object.m_Components.end(),
                                       [](const Ref<Component>& c) { return c->RefCount() == 1; });
        // With 2 components the object's count must be exactly 3; a reference from elsewhere to
        // the object or to one of its components raises a count and keeps everything in place
        // until a later call.
        if (unreachable) {
            object.ReleaseComponents();
            graveyard[i] = std::move(graveyard.back());
            graveyard.pop_back();
        } else {
            ++i;
        }
    }
}

std::span<const Ref<GameObject>> GameObject::DestroyedButHeld() noexcept {
    return Graveyard();
}

// Releases the components but leaves the objects to the vector, whose own Refs are dropped right
// after this body.
DestroyedObjects::~DestroyedObjects() {
    for (const Ref<GameObject>& object : objects) {
        object->ReleaseComponents();
    }
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? LayerNames()[static_cast<size_t>(layer)] : none;
}

int LayerMask::NameToLayer(std::string_view name) {
    auto& names = LayerNames();
    for (size_t i = 0; i < names.size(); ++i) {
        // Without the first test an empty name would match the first unnamed layer.
        if (!names[i].empty() && names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        throw ArgumentError(Format("a layer is 0 to 31, not {}", layer));
    }
    LayerNames()[static_cast<size_t>(layer)] = std::move(name);
}

// With the initial names, "Default" and "UI" give bits 0 and 5, so 1 + 32 = 33. Unknown names add
// nothing. The shift is unsigned, so that layer 31 is well defined; a mask with that bit comes out
// negative after the cast.
int32_t LayerMask::GetMask(std::span<const std::string> names) {
    uint32_t mask = 0;
    for (const std::string& name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) {
            mask |= 1u << layer;
        }
    }
    return static_cast<int32_t>(mask);
}

bool TagManager::Exists(std::string_view tag) {
    const auto& tags = Tags();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void TagManager::Add(std::string tag) {
    if (!Exists(tag)) {
        Tags().push_back(std::move(tag));
    }
}

} // namespace Vantor
