/*
 * Implements the pooled data objects: one program-wide registry holds the live ones, and a queue
 * holds the deleted ones until `New` hands them out again. Each keyed operation passes through to
 * the store of its kind; reads that find nothing there go on to the sources, in list order.
 * Setters write to the object's own store only. `Delete` must unlist and empty an object before
 * queueing it, because `New` takes it from the queue without emptying it again.
 */
#include "binding/data/BindableObject.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

/// How deep a lookup follows sources of sources. Adding refuses cycles, but scripts can share a
/// source list between objects; this bound keeps a lookup through such a loop finite.
constexpr int kMaxSourceDepth = 128;

// What `GetColor` gives on a miss. A missing key thus reads the same as a stored opaque white; the
// bool result of the two-argument getter tells them apart.
const Color kMissingColor(1.0f, 1.0f, 1.0f, 1.0f);

/// The registry of live objects, the id counter and the pool: one for the whole program.
struct BindableObjects {
    OrderedMap<int32_t, Ref<BindableObject>> m_BindableObjects; ///< Exactly the live objects.
    std::deque<Ref<BindableObject>> m_Pools;                    ///< Deleted, first in first out.
    int32_t m_NextID = 1;                                       ///< Only grows.

    ~BindableObjects() {
        // Values may refer back to their own objects; emptying them first lets every object go.
        for (auto& [id, object] : m_BindableObjects) {
            object->Clear();
        }
        for (const Ref<BindableObject>& object : m_Pools) {
            object->Clear();
        }
    }
};

// Built on the first call, so it is ready even for an object made while other statics are still
// being set up. Nothing here locks, so the registry, pool and counter are for one thread at a
// time.
BindableObjects& All() {
    static BindableObjects all;
    return all;
}

// The member is a template argument, so each instance is a plain function that can be registered
// as a property getter. The pointer is borrowed; the object goes on owning the store.
template <class Store, Ref<Store> BindableObject::*Member>
Store* ReadMember(BindableObject* self) {
    return (self->*Member).Get();
}

// Refusing null here keeps the rule that members are never null. The operations below dereference
// them without a check.
template <class Store, Ref<Store> BindableObject::*Member>
void WriteMember(BindableObject* self, Store* store) {
    if (store == nullptr) {
        throw ArgumentNullError("a data object's member cannot be none");
    }
    self->*Member = Ref<Store>(store);
}

} // namespace

// The number taken here is replaced when the object comes from `New`, which draws another one.
BindableObject::BindableObject() : BindableObject(Unnumbered{}) {
    id = All().m_NextID++;
}

// Leaves `id` at its default of -1, so an object made through this constructor alone counts as
// deleted.
BindableObject::BindableObject(Unnumbered)
    : m_Assets(MakeRef<BindableAssetProperty>())
    , m_Bools(MakeRef<BindableBoolProperty>())
    , m_Colors(MakeRef<BindableColorProperty>())
    , m_Datas(MakeRef<BindableDataProperty>())
    , m_Events(MakeRef<BindableEvent>())
    , m_Floats(MakeRef<BindableFloatProperty>())
    , m_GameObjects(MakeRef<BindableGameObjectProperty>())
    , m_Ints(MakeRef<BindableIntProperty>())
    , m_Sources(MakeRef<BindableSourceProperty>())
    , m_Strings(MakeRef<BindableStringProperty>())
    , m_Vectors(MakeRef<BindableVectorProperty>()) {
    // Of the eleven members, only the source list is told here which object it belongs to.
    m_Sources->owner = this;
}

// The registry keeps the object alive, so the caller gets a borrowed pointer. Taking from the
// front while `Delete` appends at the back reuses the object that has been deleted longest.
BindableObject* BindableObject::New() {
    BindableObjects& all = All();
    Ref<BindableObject> object;
    if (!all.m_Pools.empty()) {
        object = std::move(all.m_Pools.front());
        all.m_Pools.pop_front();
    } else {
        object = Ref<BindableObject>(new BindableObject());
    }
    // Reused and new objects both get a fresh id, so an id remembered from an earlier life no
    // longer matches. With the counter at 1, the first call builds an object that takes 1 and then
    // gets id 2 here. If it is deleted and handed out again, it gets 3.
    object->id = all.m_NextID++;
    // A private copy of the registry key. `id` is a public field, so `Delete` cannot rely on it to
    // find the entry.
    object->m_RegisteredId = object->id;
    all.m_BindableObjects[object->id] = object;
    return object.Get();
}

BindableObject* BindableObject::Deleted() {
    // Kept for the whole run: it outlives every holder, also while statics are torn down.
    static auto* deleted = [] {
        // It enters neither the registry nor the pool, so `New` cannot reach it and `allCount`
        // does not count it.
        return new Ref<BindableObject>(new BindableObject(Unnumbered{}));
    }();
    return deleted->Get();
}

// Unlike `Delete`, this pools nothing: the objects are released, and one that is still held
// elsewhere lives on as a deleted object.
void BindableObject::ResetClassState() {
    BindableObjects& all = All();
    for (auto& [id, object] : all.m_BindableObjects) {
        object->Clear();
        // Has to happen before the registry is emptied, while the objects can still be reached, so
        // that remaining holders see them as deleted.
        object->id = -1;
        object->m_RegisteredId = -1;
    }
    for (const Ref<BindableObject>& object : all.m_Pools) {
        object->Clear();
    }
    all.m_BindableObjects.Clear();
    all.m_Pools.clear();
    // Ids start over, so a number remembered from before the reset may later belong to a different
    // object.
    all.m_NextID = 1;
}

int BindableObject::allCount() {
    return static_cast<int>(All().m_BindableObjects.size());
}

// A snapshot of borrowed pointers: later `New` and `Delete` calls do not change the returned list,
// but an object in it may be deleted meanwhile, so check `valid` when using it later.
std::vector<BindableObject*> BindableObject::allBindableObjects() {
    std::vector<BindableObject*> objects;
    objects.reserve(All().m_BindableObjects.size());
    for (const auto& [id, object] : All().m_BindableObjects) {
        objects.push_back(object.Get());
    }
    return objects;
}

// The order matters: leave the source lists, empty the stores, leave the registry, mark as
// deleted, and only then enter the pool.
void BindableObject::Delete() {
    // Without this check a second call would queue the object twice, and `New` would hand the same
    // object to two owners.
    if (!valid()) {
        return;
    }
    // The registry may hold the last reference, and the erase below drops it. This one carries the
    // object over into the pool.
    Ref<BindableObject> keep(this);
    // Left listed, a pooled object handed out again would feed an unrelated object's values and
    // events to its old owners.
    std::vector<Handle<BindableSourceProperty>> listedBy = m_ListedBy;
    // Walks the copy, so that `m_ListedBy` may change while the lists are being left. A list that
    // no longer exists is skipped.
    for (const Handle<BindableSourceProperty>& list : listedBy) {
        if (BindableSourceProperty* sources = list.TryGet()) {
            sources->Remove(*this);
        }
    }
    m_ListedBy.clear();
    Clear();
    // Erases by the number given at registration, so the right entry goes even if `id` was changed
    // since.
    All().m_BindableObjects.Erase(m_RegisteredId);
    m_RegisteredId = -1;
    id = -1;
    // Comes last, so `New` can only meet objects that are already emptied and marked.
    All().m_Pools.push_back(keep);
}

// Does not ask `valid`, because the reset and the registry's destructor also use it on pooled
// objects, whose id is -1.
void BindableObject::Clear() {
    m_Ints->Clear();
    m_Floats->Clear();
    m_Bools->Clear();
    m_Strings->Clear();
    m_Events->Clear();
    m_Assets->Clear();
    m_GameObjects->Clear();
    m_Vectors->Clear();
    m_Colors->Clear();
    m_Sources->Clear();
    m_Datas->Clear();
}

// The event table is left out on purpose of what this call covers: it holds handlers, not values.
void BindableObject::ClearValue() {
    // Some stores call listeners while they drop their values, and a listener may let go of this
    // object. The reference keeps the remaining stores usable.
    Ref<BindableObject> keep(this);
    m_Ints->ClearValue();
    m_Floats->ClearValue();
    m_Bools->ClearValue();
    m_Strings->ClearValue();
    m_Assets->ClearValue();
    m_GameObjects->ClearValue();
    m_Vectors->ClearValue();
    m_Colors->ClearValue();
    m_Sources->ClearValue();
    m_Datas->ClearValue();
}

// Copies kind by kind, so listeners of an early kind can run before later kinds have been written.
// Events and listeners of `other` are not copied.
void BindableObject::Set(const BindableObject* other) {
    if (other == nullptr || !valid() || !other->valid()) {
        return;
    }
    // Listeners that run during the copy may release either object, so both are held until the
    // end.
    Ref<BindableObject> keep(this);
    Ref<const BindableObject> keepOther(other);
    m_Ints->Set(*other->m_Ints);
    m_Floats->Set(*other->m_Floats);
    m_Bools->Set(*other->m_Bools);
    m_Strings->Set(*other->m_Strings);
    m_Assets->Set(*other->m_Assets);
    m_GameObjects->Set(*other->m_GameObjects);
    m_Vectors->Set(*other->m_Vectors);
    m_Colors->Set(*other->m_Colors);
    for (const Ref<BindableObject>& source : other->m_Sources->items()) {
        // Goes through `AddSource` so that its checks apply to each source. If `other` lists this
        // object as a source, for example, that entry is skipped instead of making the object its
        // own source.
        AddSource(source.Get());
    }
    m_Datas->Set(*other->m_Datas);
}

// Asks the own store first, then the sources in order, and the first hit wins. When `deep` is
// false, only the direct sources' own stores are asked. Take A with source B, and B with source C,
// where only C holds the key: `GetString` on A finds it, while `GetInt` on A misses and gives 0.
template <class Store, class T>
bool BindableObject::Lookup(Ref<Store> BindableObject::*member, const std::string& key, T& value,
                            bool deep, int depth) const {
    // `depth` is 0 for the object that was asked and grows by one per source, so depths 0 to 128
    // are searched and 129 answers a miss.
    if (!valid() || key.empty() || depth > kMaxSourceDepth) {
        return false;
    }
    // A separate variable, so that `value` is written only on a hit and the caller's preset miss
    // value survives.
    T found;
    if ((this->*member)->Get(key, found)) {
        value = std::move(found);
        return true;
    }
    // Lookups call out to nobody, so the list cannot change under the walk.
    for (const Ref<BindableObject>& source : m_Sources->Items()) {
        bool hit = deep ? source->Lookup(member, key, found, true, depth + 1)
                        : (source.Get()->*member)->Get(key, found);
        if (hit) {
            value = std::move(found);
            return true;
        }
    }
    return false;
}

// The same walk as a deep `Lookup`, but for every kind. A presence test can therefore be true
// where the getter misses: if only a source's source holds an int, `HasInt` is true and `GetInt`
// gives 0.
template <class Store>
bool BindableObject::Holds(Ref<Store> BindableObject::*member, const std::string& key,
                           int depth) const {
    if (!valid() || key.empty() || depth > kMaxSourceDepth) {
        return false;
    }
    if ((this->*member)->Has(key)) {
        return true;
    }
    for (const Ref<BindableObject>& source : m_Sources->Items()) {
        if (source->Holds(member, key, depth + 1)) {
            return true;
        }
    }
    return false;
}

// Walks the sources with its own stack instead of recursion, and so is not bound by
// `kMaxSourceDepth`. It is true at once when `from` is this object.
bool BindableObject::IsReachableFrom(const BindableObject& from) const {
    std::vector<const BindableObject*> pending{&from};
    std::vector<const BindableObject*> seen;
    while (!pending.empty()) {
        const BindableObject* at = pending.back();
        pending.pop_back();
        if (at == this) {
            return true;
        }
        if (std::find(seen.begin(), seen.end(), at) != seen.end()) {
            // Visits an object shared by several sources once, and ends the walk if the sources
            // already form a loop.
            continue;
        }
        seen.push_back(at);
        for (const Ref<BindableObject>& source : at->m_Sources->Items()) {
            pending.push_back(source.Get());
        }
    }
    return false;
}

// The nine kinds. Each operation checks that the object is live, then hands over to the store.

#define VANTOR_BINDABLE_KIND(Kind, Member, Type, Callback, Miss, Deep)                             \
    void BindableObject::Add##Kind##Listener(const std::string& key, Callback callback) {          \
        if (valid()) {                                                                             \
            Member->AddListener(key, std::move(callback));                                         \
        }                                                                                          \
    }                                                                                              \
    void BindableObject::Remove##Kind##Listener(const std::string& key,                            \
                                                const Callback& callback) {                        \
        if (valid()) {                                                                             \
            Member->RemoveListener(key, callback);                                                 \
        }                                                                                          \
    }                                                                                              \
    void BindableObject::Set##Kind(const std::string& key, Type value) {                           \
        if (valid()) {                                                                             \
            Member->Set(key, std::move(value));                                                    \
        }                                                                                          \
    }                                                                                              \
    bool BindableObject::Has##Kind(const std::string& key) const {                                 \
        return Holds(&BindableObject::Member, key, 0);                                             \
    }                                                                                              \
    bool BindableObject::Get##Kind(const std::string& key, Type& value) const {                    \
        value = Miss;                                                                              \
        return Lookup(&BindableObject::Member, key, value, Deep, 0);                               \
    }                                                                                              \
    Type BindableObject::Get##Kind(const std::string& key) const {                                 \
        Type value;                                                                                \
        Get##Kind(key, value);                                                                     \
        return value;                                                                              \
    }                                                                                              \
    std::vector<std::string> BindableObject::Get##Kind##Keys() const {                             \
        return Member->GetKeys();                                                                  \
    }

// The last two arguments are the miss value and whether the getter searches sources of sources;
// only vectors and strings do. The two-argument getter stores the miss value first, so a caller's
// old content never survives a miss. The key lists name the own store's keys only, not those of
// the sources. Scene objects, the ninth kind, are written out below because their add also logs.
VANTOR_BINDABLE_KIND(Int, m_Ints, int32_t, IntListener, 0, false)
VANTOR_BINDABLE_KIND(Float, m_Floats, float, FloatListener, 0.0f, false)
VANTOR_BINDABLE_KIND(Bool, m_Bools, bool, BoolListener, false, false)
VANTOR_BINDABLE_KIND(Color, m_Colors, Color, ColorListener, kMissingColor, false)
VANTOR_BINDABLE_KIND(Vector, m_Vectors, Vector4, VectorListener, Vector4(), true)
VANTOR_BINDABLE_KIND(String, m_Strings, SharedText, StringListener, SharedText::Empty(), true)
VANTOR_BINDABLE_KIND(Asset, m_Assets, Ref<Object>, AssetListener, nullptr, false)
VANTOR_BINDABLE_KIND(Data, m_Datas, Ref<BindableObject>, DataListener, nullptr, false)

#undef VANTOR_BINDABLE_KIND

void BindableObject::AddGameObjectListener(const std::string& key, GameObjectListener callback) {
    if (valid()) {
        Log::Info(" +++++++++++++ " + key);
        m_GameObjects->AddListener(key, std::move(callback));
    }
}

void BindableObject::RemoveGameObjectListener(const std::string& key,
                                              const GameObjectListener& callback) {
    if (valid()) {
        m_GameObjects->RemoveListener(key, callback);
    }
}

void BindableObject::SetGameObject(const std::string& key, Handle<GameObject> value) {
    if (valid()) {
        m_GameObjects->Set(key, std::move(value));
    }
}

bool BindableObject::HasGameObject(const std::string& key) const {
    return Holds(&BindableObject::m_GameObjects, key, 0);
}

bool BindableObject::GetGameObject(const std::string& key, Handle<GameObject>& value) const {
    // Set before the search, as in the macro's getters, so a miss clears whatever the caller
    // passed in.
    value = nullptr;
    return Lookup(&BindableObject::m_GameObjects, key, value, false, 0);
}

Handle<GameObject> BindableObject::GetGameObject(const std::string& key) const {
    Handle<GameObject> value;
    GetGameObject(key, value);
    return value;
}

std::vector<std::string> BindableObject::GetGameObjectKeys() const {
    // Needs no `valid` check for the object's own stores, since `Delete` has emptied them.
    return m_GameObjects->GetKeys();
}

// Shares one store with the 2- and 4-component vectors, so the same key set through any of them
// replaces the value. `SetVector2` with (3, 4) stores (3, 4, 0, 0), which `GetVector3` then reads
// as (3, 4, 0).
void BindableObject::SetVector3(const std::string& key, Vector3 value) {
    SetVector(key, Vector4(value.x, value.y, value.z, 0.0f));
}

void BindableObject::SetVector2(const std::string& key, Vector2 value) {
    SetVector(key, Vector4(value.x, value.y, 0.0f, 0.0f));
}

// Built on `GetVector`, so it also searches sources of sources, and a miss gives the zero vector.
bool BindableObject::GetVector3(const std::string& key, Vector3& value) const {
    Vector4 found;
    bool hit = GetVector(key, found);
    value = Vector3(found.x, found.y, found.z);
    return hit;
}

Vector3 BindableObject::GetVector3(const std::string& key) const {
    Vector3 value;
    GetVector3(key, value);
    return value;
}

// Drops the last two components without a sign: a stored (1, 2, 3, 4) reads as (1, 2) and still
// counts as a hit.
bool BindableObject::GetVector2(const std::string& key, Vector2& value) const {
    Vector4 found;
    bool hit = GetVector(key, found);
    value = Vector2(found.x, found.y);
    return hit;
}

Vector2 BindableObject::GetVector2(const std::string& key) const {
    Vector2 value;
    GetVector2(key, value);
    return value;
}

void BindableObject::AddEventListener(const std::string& key, EventListener callback) {
    if (valid()) {
        m_Events->AddListener(key, std::move(callback));
    }
}

void BindableObject::RemoveEventListener(const std::string& key, const EventListener& callback) {
    if (valid()) {
        m_Events->RemoveListener(key, callback);
    }
}

void BindableObject::TriggerEvent(const std::string& evt) {
    if (valid() && !evt.empty()) {
        // The record holds a counted reference to this object, so the sender stays alive while the
        // handlers run.
        m_Events->Trigger(BindEventData{evt, Ref<BindableObject>(this)});
    }
}

// An empty key is let through here, unlike in the overload that takes a name; such a record
// reaches only the table-wide handlers.
void BindableObject::TriggerEvent(const BindEventData& data) {
    if (valid()) {
        m_Events->Trigger(data);
    }
}

// Example of a refused loop: B lists C, and C lists A. Adding B to A walks B, then C, then reaches
// A, so nothing is added.
void BindableObject::AddSource(BindableObject* source) {
    if (source == nullptr || source == this || !source->valid() || !valid()) {
        return;
    }
    // A loop of sources would make lookups and events go round for ever.
    if (m_Sources->Contains(source) || IsReachableFrom(*source)) {
        return;
    }
    m_Sources->Add(*source);
}

void BindableObject::RemoveSource(BindableObject* source) {
    // Ignoring a deleted source loses nothing, since `Delete` already took it out of the lists
    // that held it.
    if (source == nullptr || source == this || !source->valid() || !valid()) {
        return;
    }
    m_Sources->Remove(*source);
}

bool BindableObject::ContainsSource(const BindableObject* source) const {
    // A deleted object answers false without asking its list.
    return valid() && m_Sources->Contains(source);
}

std::vector<Ref<BindableObject>> BindableObject::GetSources() const {
    return m_Sources->items();
}

// The names given here are what scripts call, so renaming one breaks the scripts that use it.
// Overloaded methods need a cast to choose one; of the getters, only the forms that return the
// value are registered, not those with an output argument. The store members are written through
// `WriteMember`, so a script cannot set one to none.
void BindableObject::Describe(TypeBuilder<BindableObject>& type) {
    using B = BindableObject;
    using Key = const std::string&;
    type.Base<Object>()
        .Method("New", &B::New, Script)
        .Property("allCount", &B::allCount, Script)
        .Property("allBindableObjects", &B::allBindableObjects, Script)
        .Property("valid", &B::valid, Script)
        .Field("id", &B::id, Script)
        .Property("m_Assets", &ReadMember<BindableAssetProperty, &B::m_Assets>,
                  &WriteMember<BindableAssetProperty, &B::m_Assets>, Script)
        .Property("m_Bools", &ReadMember<BindableBoolProperty, &B::m_Bools>,
                  &WriteMember<BindableBoolProperty, &B::m_Bools>, Script)
        .Property("m_Colors", &ReadMember<BindableColorProperty, &B::m_Colors>,
                  &WriteMember<BindableColorProperty, &B::m_Colors>, Script)
        .Property("m_Datas", &ReadMember<BindableDataProperty, &B::m_Datas>,
                  &WriteMember<BindableDataProperty, &B::m_Datas>, Script)
        .Property("m_Events", &ReadMember<BindableEvent, &B::m_Events>,
                  &WriteMember<BindableEvent, &B::m_Events>, Script)
        .Property("m_Floats", &ReadMember<BindableFloatProperty, &B::m_Floats>,
                  &WriteMember<BindableFloatProperty, &B::m_Floats>, Script)
        .Property("m_GameObjects", &ReadMember<BindableGameObjectProperty, &B::m_GameObjects>,
                  &WriteMember<BindableGameObjectProperty, &B::m_GameObjects>, Script)
        .Property("m_Ints", &ReadMember<BindableIntProperty, &B::m_Ints>,
                  &WriteMember<BindableIntProperty, &B::m_Ints>, Script)
        .Property("m_Sources", &ReadMember<BindableSourceProperty, &B::m_Sources>,
                  &WriteMember<BindableSourceProperty, &B::m_Sources>, Script)
        .Property("m_Strings", &ReadMember<BindableStringProperty, &B::m_Strings>,
                  &WriteMember<BindableStringProperty, &B::m_Strings>, Script)
        .Property("m_Vectors", &ReadMember<BindableVectorProperty, &B::m_Vectors>,
                  &WriteMember<BindableVectorProperty, &B::m_Vectors>, Script)
        .Method("Clear", &B::Clear, Script)
        .Method("ClearValue", &B::ClearValue, Script)
        .Method("Delete", &B::Delete, Script)
        .Method("Set", &B::Set, Script)
        .Method("SetVector3", &B::SetVector3, Script)
        .Method("SetVector2", &B::SetVector2, Script)
        .Method("GetVector3", static_cast<Vector3 (B::*)(Key) const>(&B::GetVector3), Script)
        .Method("GetVector2", static_cast<Vector2 (B::*)(Key) const>(&B::GetVector2), Script)
        .Method("AddEventListener", &B::AddEventListener, Script)
        .Method("RemoveEventListener", &B::RemoveEventListener, Script)
        .Method("TriggerEvent", static_cast<void (B::*)(Key)>(&B::TriggerEvent), Script)
        .Method("TriggerEvent", static_cast<void (B::*)(const BindEventData&)>(&B::TriggerEvent),
                Script)
        .Method("AddSource", &B::AddSource, Script)
        .Method("RemoveSource", &B::RemoveSource, Script)
        .Method("ContainsSource", &B::ContainsSource, Script)
        .Method("GetSources", &B::GetSources, Script);
// Builds the script names from the kind: `Int` gives "AddIntListener", "SetInt", "GetIntKeys" and
// so on. A kind added to the definitions above stays unknown to scripts until it has a line here
// too.
#define VANTOR_DESCRIBE_KIND(Kind, Type)                                                           \
    type.Method("Add" #Kind "Listener", &B::Add##Kind##Listener, Script)                           \
        .Method("Remove" #Kind "Listener", &B::Remove##Kind##Listener, Script)                     \
        .Method("Set" #Kind, &B::Set##Kind, Script)                                                \
        .Method("Has" #Kind, &B::Has##Kind, Script)                                                \
        .Method("Get" #Kind, static_cast<Type (B::*)(Key) const>(&B::Get##Kind), Script)           \
        .Method("Get" #Kind "Keys", &B::Get##Kind##Keys, Script)
    // The type has to match the getter's return type exactly, or the cast finds no overload and
    // the build fails. Scene objects are in this list as well, since their handwritten methods
    // follow the same naming.
    VANTOR_DESCRIBE_KIND(Int, int32_t);
    VANTOR_DESCRIBE_KIND(Float, float);
    VANTOR_DESCRIBE_KIND(Bool, bool);
    VANTOR_DESCRIBE_KIND(Color, Color);
    VANTOR_DESCRIBE_KIND(Vector, Vector4);
    VANTOR_DESCRIBE_KIND(String, SharedText);
    VANTOR_DESCRIBE_KIND(GameObject, Handle<GameObject>);
    VANTOR_DESCRIBE_KIND(Asset, Ref<Object>);
    VANTOR_DESCRIBE_KIND(Data, Ref<BindableObject>);
#undef VANTOR_DESCRIBE_KIND
}

} // namespace Vantor
