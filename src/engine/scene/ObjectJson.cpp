/*
 * Turns trees of engine objects into JSON documents and back. Loading goes through an
 * ObjectReader, which makes the objects while it walks the JSON, notes each field that met an id
 * not yet defined, and reads those fields again in Finish before marks and hooks; a load that
 * throws is undone by Abandon. Saving goes through an ObjectWriter, which walks the objects twice
 * so that an id is known wherever it has to be written. Both sides share the installed asset
 * hooks, and the public functions finish the type registry before they make a reader or writer.
 */
#include "engine/scene/ObjectJson.h"

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Format.h"
#include "engine/reflect/Json.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

// The two hooks are set separately and either may be empty: the reader needs the resolver to turn
// a path into an object, the writer needs the path finder to turn an object into a path.
struct Installed {
    ObjectJson::AssetResolver resolver;
    ObjectJson::AssetPathFinder pathFinder;
};

// A function-local static is built on first use, so the hooks can be installed even from another
// file's static initialisation.
Installed& Hooks() {
    static Installed installed;
    return installed;
}

constexpr std::string_view TypeKey = ObjectJson::TypeKey;
constexpr std::string_view IdKey = ObjectJson::IdKey;
constexpr std::string_view RefKey = ObjectJson::RefKey;
constexpr std::string_view AssetKey = ObjectJson::AssetKey;

// Keys that are part of the format rather than stored fields. They are handed to CheckFieldNames
// as reserved; the longer list adds the three that ReadGameObject and WriteEntry handle
// themselves.
constexpr std::string_view ObjectKeys[] = {TypeKey, IdKey};
constexpr std::string_view GameObjectKeys[] = {TypeKey, IdKey, "active", "components", "children"};

/// The format's keys as they were spelt before they took their "$", which content written then
/// still uses.
struct OldKey {
    std::string_view old;
    std::string_view now;
};
constexpr OldKey OldKeys[] = {
    {"type", TypeKey}, {"id", IdKey}, {"ref", RefKey}, {"asset", AssetKey}};

bool StoresField(const TypeInfo& type, std::string_view name) {
    for (const MemberInfo* field : type.StoredFields()) {
        if (field->name == name) {
            return true;
        }
    }
    return false;
}

/// Members of classes take the object as an `Object*`.
void* SelfOf(const Object& object) {
    // The address taken is that of the Object base, which in a class with several bases can differ
    // from the start of the whole object. Reader and writer both go through here, so member access
    // sees the same kind of pointer in both.
    return const_cast<void*>(static_cast<const void*>(&object));
}

/// A `Ref` or an `InterfaceRef` holds its object; a `Handle` or a plain pointer does not.
bool IsOwning(const ValueType& type) {
    // For object references the trivial flag tells the two apart: a reference that counts its
    // object cannot be trivial. The answer decides whether an object may be embedded at this
    // place, in reading as in writing.
    return type.kind == ValueKind::Interface || (type.kind == ValueKind::Object && !type.trivial);
}

// Lets a catch block hand the text of a foreign exception to Fail, which reports it as an error of
// the document.
std::string MessageOf(const std::exception& error) {
    if (auto* own = dynamic_cast<const Error*>(&error)) {
        return own->Message();
    }
    return error.what();
}

/// Reads object documents: makes the objects, resolves local ids, and reads every field again
/// whose first reading met an id that the document defines further on.
class ObjectReader final : public JsonReader {
public:
    // Strict fields are switched on for the reader's whole life, so misspelt fields in embedded
    // objects are treated like those of the root.
    explicit ObjectReader(std::string_view fileName) : JsonReader(fileName) {
        SetStrictFields(true);
    }

    // The root is remembered because Finish marks it as a loaded asset even when it is not a scene
    // object. Loading a list of scene objects leaves m_Root null.
    Ref<Object> ReadRoot(const JsonValue& json, const TypeInfo& expected) {
        const TypeInfo& type = ReadType(json, expected);
        Ref<Object> root = MakeObject(json, type);
        m_Root = root.Get();
        return root;
    }

    Ref<GameObject> ReadSceneObject(const JsonValue& json) {
        // Called for its checks alone. The returned type is not needed, since ReadGameObject makes
        // a plain GameObject.
        ReadType(json, TypeOf<GameObject>());
        return ReadGameObject(json);
    }

    /// Second readings, then the marks and the data assets' hooks.
    void Finish() {
        // From here on an unknown id is an error instead of a reason to wait: by now every object
        // of the document has been made and its id recorded.
        m_Retrying = true;
        for (size_t i = 0; i < m_Retries.size(); ++i) {
            const Retry& retry = m_Retries[i];
            // The path saved with the first reading is put back, so that a failure is reported at
            // the field's own place and not at the end of the document.
            Path().Assign(retry.path);
            ReadMember(*retry.json, SelfOf(*retry.object), *retry.member);
        }
        Path().Assign({});
        if (m_Root) {
            m_Root->MarkAsLoadedAsset();
        }
        // Data assets are gathered first and their hooks run in two rounds. OnEnable of one asset
        // can thus rely on every other asset of the document having finished its deserialize step.
        // Within a round the order is that of m_Made, where an owner stands before the objects
        // embedded in it.
        std::vector<DataAsset*> assets;
        for (const Ref<Object>& object : m_Made) {
            if (auto* scene = dynamic_cast<GameObject*>(object.Get())) {
                scene->MarkAsLoadedAsset();
                for (const Ref<Component>& component : scene->Components()) {
                    // Components are not listed in m_Made, so they are reached and marked through
                    // their scene object.
                    component->MarkAsLoadedAsset();
                }
            } else if (auto* asset = dynamic_cast<DataAsset*>(object.Get())) {
                assets.push_back(asset);
            }
        }
        for (DataAsset* asset : assets) {
            asset->RunAfterDeserialize();
        }
        for (DataAsset* asset : assets) {
            asset->RunEnable();
        }
    }

    /// Destroys the scene objects of a failed load, which would otherwise hold themselves.
    void Abandon() noexcept {
        // m_Made holds a reference to each object during the loop, so destroying a parent does not
        // free a child that comes later in the list. Other objects need no call here and go when
        // their last reference does.
        for (const Ref<Object>& object : m_Made) {
            if (dynamic_cast<GameObject*>(object.Get())) {
                Object::DestroyImmediate(object.Get());
            }
        }
    }

protected:
    // Tries the forms of a reference in turn: null, an id, an asset path, and last an embedded
    // object, which only an owning reference accepts. The first three never make an object.
    // Whatever is found is stored through the value type, so one function serves Ref, Handle,
    // InterfaceRef and plain pointers.
    void ReadReference(const JsonValue& json, void* at, const ValueType& type) override {
        if (json.IsNull()) {
            type.storeObject(at, nullptr);
            return;
        }
        const TypeInfo& expected = *type.Described();
        if (!json.IsObject()) {
            Fail(Format("expected a reference to {}, got {}", expected.ScriptName(),
                        json.KindName()));
        }
        Ref<Object> object;
        if (const JsonValue* ref = json.Find(RefKey)) {
            OnlyKey(json, RefKey);
            object = ResolveId(*ref);
            if (!object) {
                // The id may be defined further on. The reference is null for now, and the flag
                // set by ResolveId makes ReadObjectFields queue the whole field for a second
                // reading.
                type.storeObject(at, nullptr);
                return;
            }
        } else if (const JsonValue* asset = json.Find(AssetKey)) {
            OnlyKey(json, AssetKey);
            object = ResolveAsset(*asset, expected);
        } else if (!IsOwning(type)) {
            RefuseOldKeys(json, expected);
            if (!json.Contains(TypeKey)) {
                Fail(Format("expected {{\"{}\": id}} or {{\"{}\": path}}", RefKey, AssetKey));
            }
            // Without an owner the new object would have nothing to keep it alive once the reader
            // and its m_Made are gone.
            Fail("an embedded object needs an owning reference (a Ref); this one only refers "
                 "to objects");
        } else if (auto cached = m_Embedded.find(&json); cached != m_Embedded.end()) {
            object = cached->second;
        } else {
            const TypeInfo& own =
                json.Contains(TypeKey) ? ReadType(json, expected) : OwnClass(json, expected);
            object = MakeObject(json, own);
            object->MarkAsEmbedded();
            m_Embedded.emplace(&json, object.Get());
        }
        try {
            // An exception thrown by the store is caught and raised again through Fail, so that it
            // carries the place in the document.
            type.storeObject(at, object.Get());
        } catch (const std::exception& error) {
            Fail(MessageOf(error));
        }
    }

private:
    /// An embedded object that names no class is of the field's own, when that can be made.
    const TypeInfo& OwnClass(const JsonValue& json, const TypeInfo& expected) {
        // Run first, so that an object written with the old "type" key is told the new spelling
        // rather than that its class is missing.
        RefuseOldKeys(json, expected);
        if (!expected.CanCreate() || expected.IsA<Component>()) {
            Fail(Format("expected {{\"{}\": id}}, {{\"{}\": path}} or an object with a \"{}\"",
                        RefKey, AssetKey, TypeKey));
        }
        return expected;
    }

    /// Fails at the first key of the format's old spelling that `type` does not store as a
    /// field of that name, naming the key's new spelling, so that older content can be mended
    /// from the message alone. Also refuses a "$" key that the format does not have.
    void RefuseOldKeys(const JsonValue& json, const TypeInfo& type) {
        if (!json.IsObject()) {
            return;
        }
        for (const JsonMember& member : json.Members()) {
            for (const OldKey& key : OldKeys) {
                // A class may really store a field called "type" or "id". The old spelling is
                // refused only where no such field exists, so {"id": 5} stays valid for a class
                // with a stored field named id.
                if (member.key == key.old && !StoresField(type, key.old)) {
                    JsonPath::Scope scope(Path(), member.key);
                    Fail(Format("the format's key \"{}\" is now spelt \"{}\"", key.old, key.now));
                }
            }
            if (member.key.starts_with('$') && member.key != TypeKey && member.key != IdKey &&
                member.key != RefKey && member.key != AssetKey) {
                JsonPath::Scope scope(Path(), member.key);
                Fail(Format("\"{}\" is not a key of the format, whose keys are \"{}\", \"{}\", "
                            "\"{}\" and \"{}\"",
                            member.key, TypeKey, IdKey, RefKey, AssetKey));
            }
        }
    }

    // Everything needed to read one field again: the object, the member, the JSON value and the
    // path to it. The JSON pointer leads into the caller's document, which must stay alive and
    // unchanged until Finish has run.
    struct Retry {
        Object* object;
        const MemberInfo* member;
        const JsonValue* json;
        std::vector<JsonPath::Segment> path;
    };

    // Finds the class that an entry names and checks that it is described, fits the expected class
    // and can be created. The code after each Fail, here and elsewhere in the reader, relies on
    // Fail not returning: the name is dereferenced straight after the null check.
    const TypeInfo& ReadType(const JsonValue& json, const TypeInfo& expected) {
        if (!json.IsObject()) {
            Fail(Format("expected an object with a \"{}\", got {}", TypeKey, json.KindName()));
        }
        const JsonValue* name = json.Find(TypeKey);
        if (name == nullptr) {
            RefuseOldKeys(json, expected);
            Fail(Format("an object needs a \"{}\"", TypeKey));
        }
        // From here the error path includes the type key, so a bad name is reported at the name
        // and not at the whole object.
        JsonPath::Scope scope(Path(), TypeKey);
        if (!name->IsString()) {
            Fail(Format("expected a type name, got {}", name->KindName()));
        }
        const TypeInfo* type = Registry::Instance().FindByName(name->AsString());
        if (type == nullptr || !type->IsObjectClass()) {
            Fail(Format("unknown type \"{}\"", name->AsString()));
        }
        if (!type->IsA(expected)) {
            Fail(Format("{} is not a {}", name->AsString(), expected.ScriptName()));
        }
        if (!type->CanCreate()) {
            Fail(Format("{} cannot be created", name->AsString()));
        }
        return *type;
    }

    /// A scene object with its hierarchy, or any other object but a component.
    Ref<Object> MakeObject(const JsonValue& json, const TypeInfo& type) {
        // A component needs a scene object to live on, so it can be neither a root nor an embedded
        // object. ReadComponents makes components through AddComponent instead.
        if (type.IsA<Component>()) {
            JsonPath::Scope scope(Path(), TypeKey);
            Fail("a component is stored in the \"components\" of its scene object");
        }
        if (type.IsA<GameObject>()) {
            return ReadGameObject(json);
        }
        Ref<Object> object = type.Create();
        // Listed before its fields are read. If a field fails, the object is already known to the
        // reader, and embedded objects made by those fields come later in the list.
        m_Made.push_back(object);
        // The id is recorded before the fields, so a reference from inside the object back to
        // itself resolves at the first reading.
        ReadId(json, *object);
        ReadObjectFields(json, *object, type, ObjectKeys);
        return object;
    }

    // Reads one scene object and, by recursion, its children: id, own fields, active switch,
    // components, then children. An entry without "active", "components" or "children" leaves that
    // part as the fresh object has it.
    Ref<GameObject> ReadGameObject(const JsonValue& json) {
        auto object = MakeRef<GameObject>();
        m_Made.push_back(object);
        ReadId(json, *object);
        ReadObjectFields(json, *object, TypeOf<GameObject>(), GameObjectKeys);
        if (const JsonValue* active = json.Find("active")) {
            JsonPath::Scope scope(Path(), "active");
            if (!active->IsBool()) {
                Fail(Format("expected a boolean, got {}", active->KindName()));
            }
            object->SetActive(active->AsBool()); // Detached: no hooks run.
        }
        if (const JsonValue* components = json.Find("components")) {
            JsonPath::Scope scope(Path(), "components");
            ReadComponents(*components, *object);
        }
        // Children come after the components because a component entry may bring another Transform
        // class. They are then parented to whichever transform the object ends up with.
        if (const JsonValue* children = json.Find("children")) {
            JsonPath::Scope scope(Path(), "children");
            if (!children->IsArray()) {
                Fail(Format("expected an array, got {}", children->KindName()));
            }
            for (size_t i = 0; i < children->Size(); ++i) {
                JsonPath::Scope item(Path(), i);
                const JsonValue& entry = (*children)[i];
                ReadType(entry, TypeOf<GameObject>());
                Ref<GameObject> child = ReadGameObject(entry);
                // The child has been read completely, with its own components and children, before
                // it is attached.
                child->transform()->SetParent(object->transform(), false);
            }
        }
        return object;
    }

    void ReadComponents(const JsonValue& list, GameObject& owner) {
        if (!list.IsArray()) {
            Fail(Format("expected an array, got {}", list.KindName()));
        }
        bool hadTransform = false;
        for (size_t i = 0; i < list.Size(); ++i) {
            JsonPath::Scope item(Path(), i);
            const JsonValue& entry = list[i];
            const TypeInfo& type = ReadType(entry, TypeOf<Component>());
            Component* component = nullptr;
            if (type.IsA<Transform>()) {
                // Every scene object is made with its transform; the entry fills it.
                JsonPath::Scope scope(Path(), TypeKey);
                // The exchange returns the old flag while setting it: the first Transform entry
                // sees false and passes, a second sees true and fails.
                if (std::exchange(hadTransform, true)) {
                    Fail("an object has exactly one Transform");
                }
                component = owner.transform();
                // The object starts with a transform of one class. An entry naming a different
                // class derived from Transform has to go through AddComponent, and the component
                // returned there is the one that gets the id and the fields.
                if (&type != &component->GetType()) {
                    try {
                        component = owner.AddComponent(type);
                    } catch (const std::exception& error) {
                        Fail(MessageOf(error));
                    }
                }
            } else {
                try {
                    component = owner.AddComponent(type);
                } catch (const std::exception& error) {
                    JsonPath::Scope scope(Path(), TypeKey);
                    Fail(MessageOf(error));
                }
            }
            ReadId(entry, *component);
            ReadObjectFields(entry, *component, type, ObjectKeys);
        }
    }

    void ReadId(const JsonValue& json, Object& object) {
        const JsonValue* id = json.Find(IdKey);
        if (id == nullptr) {
            return;
        }
        JsonPath::Scope scope(Path(), IdKey);
        if (!id->IsInteger() || id->IsLargeUnsigned()) {
            Fail(Format("expected an integer id, got {}", id->KindName()));
        }
        // emplace leaves an existing entry alone and reports false, which is how a duplicate is
        // noticed. The map holds plain pointers; the objects are kept alive by m_Made, or by their
        // scene object in the case of components.
        if (!m_Ids.emplace(id->AsInt64(), &object).second) {
            Fail(Format("the id {} is used twice", id->AsInt64()));
        }
    }

    /// The object's own fields, noting each one whose reading met an id not yet defined.
    void ReadObjectFields(const JsonValue& json, Object& object, const TypeInfo& type,
                          std::span<const std::string_view> reserved) {
        // Goes before the general name check, so that a key in its old spelling gets the message
        // that says how to mend it.
        RefuseOldKeys(json, type);
        CheckFieldNames(json, type, reserved);
        for (const MemberInfo* field : type.StoredFields()) {
            const JsonValue* value = json.Find(field->name);
            // A field absent from the document keeps the value that the new object was made with.
            if (value == nullptr) {
                continue;
            }
            JsonPath::Scope scope(Path(), field->name);
            // Reading a field can make an embedded object, which runs this loop again for its own
            // fields. Saving and clearing the flag lets each level see only its own unresolved
            // ids: an inner field waiting for id 7 is queued for the inner object, and the outer
            // field is not read again on its account. Line by line the flag is then put back, so
            // an earlier miss in the outer field is not lost.
            bool outer = std::exchange(m_Unresolved, false);
            ReadMember(*value, SelfOf(object), *field);
            if (m_Unresolved) {
                auto path = Path().Segments();
                // The segments are copied because the live path changes as soon as the scope ends.
                m_Retries.push_back({&object, field, value, {path.begin(), path.end()}});
            }
            m_Unresolved = outer;
        }
    }

    // Returns the object with this id, or null with m_Unresolved set when the id is not known yet.
    // Suppose the first of two objects refers to id 2 and the second defines it: the first reading
    // returns null, and the one in Finish finds the object.
    Ref<Object> ResolveId(const JsonValue& ref) {
        int64_t id = 0;
        {
            JsonPath::Scope scope(Path(), RefKey);
            if (!ref.IsInteger() || ref.IsLargeUnsigned()) {
                Fail(Format("expected an integer id, got {}", ref.KindName()));
            }
            id = ref.AsInt64();
        }
        auto found = m_Ids.find(id);
        if (found != m_Ids.end()) {
            return Ref<Object>(found->second);
        }
        if (m_Retrying) {
            Fail(Format("no object in this document has id {}", id));
        }
        m_Unresolved = true;
        return nullptr;
    }

    // Within a document a path that leads nowhere is an error, as is a missing resolver.
    // ObjectJson::ResolveAsset, by contrast, returns null when no resolver is installed.
    Ref<Object> ResolveAsset(const JsonValue& asset, const TypeInfo& expected) {
        JsonPath::Scope scope(Path(), AssetKey);
        if (!asset.IsString()) {
            Fail(Format("expected an asset path, got {}", asset.KindName()));
        }
        const auto& resolver = Hooks().resolver;
        if (!resolver) {
            Fail(Format("no asset resolver is installed to find \"{}\"", asset.AsString()));
        }
        Ref<Object> found;
        try {
            found = resolver(asset.AsString(), expected);
        } catch (const std::exception& error) {
            Fail(MessageOf(error));
        }
        if (!found) {
            Fail(Format("no {} at \"{}\"", expected.ScriptName(), asset.AsString()));
        }
        return found;
    }

    // A reference by id or path stands alone. Any further key would otherwise be dropped in
    // silence, for instance fields written beside a reference in the hope of overriding them.
    void OnlyKey(const JsonValue& json, std::string_view key) {
        for (const JsonMember& member : json.Members()) {
            if (member.key != key) {
                JsonPath::Scope scope(Path(), member.key);
                Fail(Format("unexpected key \"{}\" beside \"{}\"", member.key, key));
            }
        }
    }

    std::unordered_map<int64_t, Object*> m_Ids;
    // Keyed by the address of the JSON node, so it holds only for the one document tree being
    // read. The pointers do not own; m_Made does.
    std::unordered_map<const JsonValue*, Object*> m_Embedded;
    std::vector<Ref<Object>> m_Made; ///< Scene objects and other objects, not components.
    std::vector<Retry> m_Retries;
    Object* m_Root = nullptr;
    bool m_Unresolved = false; ///< The field being read met an id not yet defined.
    bool m_Retrying = false;
};

/// Writes object documents in two passes over the same walk: the first finds the objects that
/// the document holds and those that it refers to, the second writes, giving ids to the
/// objects referred to, in document order.
class ObjectWriter final : public JsonWriter {
public:
    // A writer serves one document: the order and the ids gathered for it are not cleared
    // afterwards.
    JsonValue WriteDocument(const Object& root) {
        return TwoPasses([&] { return WriteEntry(root); });
    }

    JsonValue WriteScene(std::span<GameObject* const> roots) {
        return TwoPasses([&] {
            JsonValue document = JsonValue::Object();
            JsonValue& objects = document["objects"] = JsonValue::Array();
            JsonPath::Scope scope(Path(), "objects");
            for (size_t i = 0; i < roots.size(); ++i) {
                JsonPath::Scope item(Path(), i);
                objects.Append(WriteEntry(*roots[i]));
            }
            return document;
        });
    }

protected:
    JsonValue WriteReference(const void* at, const ValueType& type) override {
        const Object* object = type.loadObject(at);
        // A destroyed object is written as null, just like an empty reference.
        if (object == nullptr || object->IsDestroyed()) {
            return JsonValue();
        }
        // The first owning reference to an object of no other document embeds it.
        if (IsOwning(type) && !m_Written.contains(object) && IsEmbeddable(*object)) {
            return WriteEntry(*object);
        }
        // In the first pass it is enough to note that the object is referred to. Whether it lies
        // inside the document is known only after the whole walk, so nothing can fail here yet.
        if (m_Collecting) {
            m_Referenced.insert(object);
            return JsonValue();
        }
        // An id wins over an asset path, so references within the document stay inside it even
        // when the object also has a path.
        if (auto id = m_Ids.find(object); id != m_Ids.end()) {
            JsonValue ref = JsonValue::Object();
            ref[RefKey] = id->second;
            return ref;
        }
        std::string path = AssetPathOf(*object);
        if (path.empty()) {
            Fail(Format("{} is outside the document and is not an asset", object->ToString()));
        }
        JsonValue asset = JsonValue::Object();
        asset[AssetKey] = std::move(path);
        return asset;
    }

private:
    template <class Walk>
    JsonValue TwoPasses(Walk&& walk) {
        // The result of the first walk is thrown away; what counts is m_Order and m_Referenced.
        // With A, B and C met in that order and references to C and A, A gets id 1, C gets 2 and B
        // none. An object referred to but absent from m_Order gets no id and must have an asset
        // path.
        m_Collecting = true;
        walk();
        int64_t next = 1;
        for (const Object* object : m_Order) {
            if (m_Referenced.contains(object)) {
                m_Ids.emplace(object, next++);
            }
        }
        m_Collecting = false;
        // Cleared so that the second walk embeds each object at the same reference as the first
        // did. If the walks differed, the ids would no longer match what is written.
        m_Written.clear();
        return walk();
    }

    static std::string AssetPathOf(const Object& object) {
        const auto& finder = Hooks().pathFinder;
        return finder ? finder(object) : std::string();
    }

    /// Objects that can be written inside the one that holds them: any object but a component,
    /// a scene object only as the root of a detached hierarchy, and no asset with a path.
    static bool IsEmbeddable(const Object& object) {
        if (dynamic_cast<const Component*>(&object)) {
            return false;
        }
        if (auto* scene = dynamic_cast<const GameObject*>(&object)) {
            // Such an object belongs to a scene or to another hierarchy, so a reference to it must
            // not pull it into this document as a copy.
            if (scene->scene() != nullptr || scene->transform()->parent() != nullptr) {
                return false;
            }
        }
        return AssetPathOf(object).empty();
    }

    JsonValue WriteEntry(const Object& object) {
        const TypeInfo& type = object.GetType();
        // typeid gives the object's real class. If that class is not described, GetType answers
        // with another one, and writing by it would lose fields and load back as the wrong class.
        if (type.CppType() != typeid(object)) {
            Fail(Format("the class of {} is not described, so it cannot be written",
                        object.ToString()));
        }
        // Marked before the fields are walked, so a reference from inside the object back to it
        // becomes an id instead of an endless recursion.
        m_Written.insert(&object);
        if (m_Collecting) {
            m_Order.push_back(&object);
            if (auto* asset = dynamic_cast<DataAsset*>(const_cast<Object*>(&object))) {
                // Runs in the first pass only, hence once per document, and before the asset's
                // fields are walked, so both passes see what the hook prepared.
                asset->RunBeforeSerialize();
            }
        }
        JsonValue entry = JsonValue::Object();
        entry[TypeKey] = Json::TypeName(type);
        if (auto id = m_Ids.find(&object); id != m_Ids.end()) {
            entry[IdKey] = id->second;
        }
        WriteFields(entry, SelfOf(object), type);
        if (auto* scene = dynamic_cast<const GameObject*>(&object)) {
            entry["active"] = scene->activeSelf();
            JsonValue& components = entry["components"] = JsonValue::Array();
            {
                JsonPath::Scope scope(Path(), "components");
                for (const Ref<Component>& component : scene->Components()) {
                    if (!component->IsDestroyed()) {
                        // The index is the count written so far, not the position in the source
                        // list, so the path matches the output when destroyed components are
                        // skipped.
                        JsonPath::Scope item(Path(), components.Size());
                        components.Append(WriteEntry(*component));
                    }
                }
            }
            auto children = scene->transform()->Children();
            if (!children.empty()) {
                JsonValue& list = entry["children"] = JsonValue::Array();
                JsonPath::Scope scope(Path(), "children");
                for (const Ref<Transform>& child : children) {
                    if (!child->gameObject()->IsDestroyed()) {
                        JsonPath::Scope item(Path(), list.Size());
                        list.Append(WriteEntry(*child->gameObject()));
                    }
                }
            }
        }
        return entry;
    }

    bool m_Collecting = true;
    std::vector<const Object*> m_Order;
    std::unordered_set<const Object*> m_Written;
    std::unordered_set<const Object*> m_Referenced;
    std::unordered_map<const Object*, int64_t> m_Ids;
};

/// A scene path as a file below the scene folder: relative, and never climbing out of it.
std::filesystem::path SceneFile(std::string_view path) {
    // Every ".." is refused, even in "a/../b", which would stay inside. The root checks matter as
    // well because joining a rooted path to the folder could replace the folder. "levels/one"
    // becomes "levels/one.json", while a path that has an extension keeps it.
    std::filesystem::path relative(path);
    bool climbs = false;
    for (const auto& part : relative) {
        climbs = climbs || part == "..";
    }
    if (path.empty() || relative.is_absolute() || relative.has_root_path() || climbs ||
        path.find('\0') != std::string_view::npos) {
        throw ArgumentError(Format("\"{}\" is not a scene path inside the scene folder", path));
    }
    if (!relative.has_extension()) {
        relative += ".json";
    }
    return relative;
}

std::string ReadText(const std::filesystem::path& file) {
    // Binary mode hands the bytes over without translating line ends.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw IOError(Format("cannot open {}", file.string()));
    }
    std::ostringstream text;
    // An empty file inserts no characters, which sets the fail bit of the text stream and not of
    // the file stream, so it comes back as an empty string and is left to the parser.
    text << stream.rdbuf();
    if (stream.bad()) {
        throw IOError(Format("cannot read {}", file.string()));
    }
    return std::move(text).str();
}

} // namespace

void ObjectJson::SetAssetResolver(AssetResolver resolver) {
    Hooks().resolver = std::move(resolver);
}

Ref<Object> ObjectJson::ResolveAsset(std::string_view path, const TypeInfo& type) {
    const auto& resolver = Hooks().resolver;
    return resolver ? resolver(path, type) : nullptr;
}

void ObjectJson::SetAssetPathFinder(AssetPathFinder finder) {
    Hooks().pathFinder = std::move(finder);
}

// The class is checked before anything is made. If the reading, the second readings or a hook
// throws, the scene objects made so far are destroyed and the same exception goes on to the
// caller.
Ref<Object> ObjectJson::LoadAs(const JsonValue& document, std::string_view fileName,
                               const TypeInfo& type) {
    Registry::Instance().Finish();
    ObjectReader reader(fileName);
    try {
        Ref<Object> root = reader.ReadRoot(document, type);
        reader.Finish();
        return root;
    } catch (...) {
        reader.Abandon();
        throw;
    }
}

Ref<Object> ObjectJson::FromTree(const JsonValue& document, std::string_view fileName) {
    return LoadAs(document, fileName, TypeOf<Object>());
}

Ref<Object> ObjectJson::Load(std::string_view text, std::string_view fileName) {
    return FromTree(JsonValue::Parse(text, fileName), fileName);
}

std::vector<Ref<GameObject>> ObjectJson::LoadSceneObjects(std::string_view text,
                                                          std::string_view fileName) {
    JsonValue document = JsonValue::Parse(text, fileName);
    Registry::Instance().Finish();
    ObjectReader reader(fileName);
    std::vector<Ref<GameObject>> roots;
    try {
        if (!document.IsObject()) {
            reader.Fail(Format("expected an object with \"objects\", got {}", document.KindName()));
        }
        for (const JsonMember& member : document.Members()) {
            if (member.key != "objects") {
                JsonPath::Scope scope(reader.Path(), member.key);
                reader.Fail(Format("a scene file has no \"{}\"", member.key));
            }
        }
        // A document without "objects" is accepted and gives an empty list. All roots share one
        // reader, so an object can refer by id to one under a different root.
        if (const JsonValue* objects = document.Find("objects")) {
            JsonPath::Scope scope(reader.Path(), "objects");
            if (!objects->IsArray()) {
                reader.Fail(Format("expected an array, got {}", objects->KindName()));
            }
            roots.reserve(objects->Size());
            for (size_t i = 0; i < objects->Size(); ++i) {
                JsonPath::Scope item(reader.Path(), i);
                roots.push_back(reader.ReadSceneObject((*objects)[i]));
            }
        }
        // Called once after the last root, since ids are resolved across all of them.
        reader.Finish();
    } catch (...) {
        reader.Abandon();
        throw;
    }
    return roots;
}

void ObjectJson::LoadScene(Scene& scene, std::string_view text, std::string_view fileName) {
    // Everything is read before the scene is touched, so a document that fails to load adds
    // nothing to it.
    std::vector<Ref<GameObject>> roots = LoadSceneObjects(text, fileName);
    // Every root goes into the scene asleep before any wakes, so that the first one's hooks
    // see all the roots in the scene, as in a scene load.
    std::vector<bool> active;
    active.reserve(roots.size());
    for (const Ref<GameObject>& root : roots) {
        // The stored switch is saved before it is turned off. For roots stored as on, off, on, the
        // second loop wakes the first and the third and leaves the second asleep.
        active.push_back(root->activeSelf());
        root->SetActive(false);
        SceneManager::MoveGameObjectToScene(root.Get(), &scene);
    }
    for (size_t i = 0; i < roots.size(); ++i) {
        if (active[i]) {
            roots[i]->SetActive(true);
        }
    }
}

void ObjectJson::UseSceneFolder(std::filesystem::path folder) {
    // The folder is moved into the function object, which keeps it for as long as the loader stays
    // installed. Errors name the file relative to that folder, with forward slashes on every
    // platform.
    SceneManager::SetSceneLoader([folder = std::move(folder)](Scene& scene, std::string_view path) {
        std::filesystem::path file = SceneFile(path);
        LoadScene(scene, ReadText(folder / file), file.generic_string());
    });
}

// Although the object is taken as const, a data asset in the document has its OnBeforeSerialize
// hook run, which may change it.
JsonValue ObjectJson::ToTree(const Object& object) {
    Registry::Instance().Finish();
    ObjectWriter writer;
    return writer.WriteDocument(object);
}

std::string ObjectJson::Write(const Object& object, bool indented) {
    return ToTree(object).Write(indented);
}

std::string ObjectJson::WriteScene(std::span<GameObject* const> roots, bool indented) {
    Registry::Instance().Finish();
    ObjectWriter writer;
    return writer.WriteScene(roots).Write(indented);
}

std::string ObjectJson::WriteScene(const Scene& scene, bool indented) {
    // The list is a local copy of the root pointers and outlives the call that spans it.
    std::vector<GameObject*> roots = scene.GetRootGameObjects();
    return WriteScene(roots, indented);
}

} // namespace Vantor
