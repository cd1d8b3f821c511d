/*
 * Keeps the dialogue system's data in class-wide state: one profile, one current dialogue and the
 * NPC tables. The first call of `Profile` loads the profile asset and then both NPC tables, whose
 * paths the profile holds; later calls return the kept one. `LoadDialogue` asks the profile for a
 * group's folder, loads the JSON text through `LoadAsset` and fills the one `Dialogue` object by
 * reflection, after which steps are looked up by number. The `Describe` functions at the end offer
 * the same calls to scripts, handing out steps as copies.
 */
#include "dialogue/dialogue/DialogueDatabase.h"

#include "content/lua/BundleManager.h"
#include "content/resources/IManifestProvider.h"
#include "content/resources/ResourceManager.h"
#include "dialogue/dialogue/DialogueProfile.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Registry.h"

namespace Vantor::DovuDurizuvizu {

// Defined here because the header only forward-declares `DialogueProfile`, while this file sees
// the complete type.
Ref<DialogueProfile> DialogueDatabase::m_Profile;

namespace {

// Strict, unlike `ReadText`: an element that is no object, lacks the key or holds something other
// than an integer there stops the whole table with a ParseError naming the file.
int32_t ReadKey(const JsonValue& element, std::string_view key, std::string_view file) {
    const JsonValue* value = element.IsObject() ? element.Find(key) : nullptr;
    if (value == nullptr || !value->IsInteger()) {
        throw ParseError(Format("{}: an entry has no integer \"{}\"", file, key));
    }
    return static_cast<int32_t>(value->AsInt64());
}

// A missing key and a value that is not a string both give an empty text. The element must be an
// object, which the table loaders make sure of by calling `ReadKey` on it first.
std::string ReadText(const JsonValue& element, std::string_view key) {
    const JsonValue* value = element.Find(key);
    return value != nullptr && value->IsString() ? value->AsString() : std::string();
}

/// The NPC table at the path as a JSON array; none when the loader delivers no text.
std::optional<JsonValue> ReadTable(const std::string& path) {
    // `LoadTextString` gives an empty string both for a missing asset and for an empty one, so an
    // empty file also counts as no table. Text that is there but is not an array throws.
    std::string text = DialogueDatabase::LoadTextString(path);
    if (text.empty()) {
        return std::nullopt;
    }
    JsonValue table = JsonValue::Parse(text, path);
    if (!table.IsArray()) {
        throw ParseError(Format("{}: expected an array of NPC entries", path));
    }
    return table;
}

/// The bundle that holds a file of the game which is not a bundle of its own: the one of its
/// top folder ("assets/game/data/json/npcres.json" is in "assets/game/data.bundle"); empty
/// when the path names a bundle.
std::string SharedBundleOf(const std::string& lower) {
    constexpr std::string_view game = "assets/game/";
    IManifestProvider* manifest = ResourceManager::ManifestProvider();
    // A path that the manifest knows as a bundle needs no second name, and a path outside the game
    // folder has no shared bundle here. The prefix test is case-sensitive, so the path must be
    // lower-cased already.
    if (manifest->GetAssetBundleHash(lower).isValid() || !lower.starts_with(game)) {
        return {};
    }
    // The search begins behind the prefix and finds the slash that ends the top folder. A file
    // directly in "assets/game/" has no such slash, and a doubled slash would make the folder name
    // empty; both give no shared bundle.
    size_t slash = lower.find('/', game.size());
    if (slash == std::string::npos || slash == game.size()) {
        return {};
    }
    return lower.substr(0, slash) + ".bundle";
}

} // namespace

// Steps and dialogues.

std::string DialogueDatabase::Dialogue::Step::roleID() const {
    // The main role is decided by `dialog_show_person` alone, whatever `npc_id` holds. For others
    // the NPC table is asked: id 12 with the model "guard" gives "guard", and without a model it
    // gives "12".
    if (isShowMainRole()) {
        return "Source";
    }
    std::string model = GetNpcModel(npc_id);
    return model.empty() ? std::to_string(npc_id) : model;
}

void DialogueDatabase::Dialogue::Clear() {
    m_Items.clear();
    m_ItemDict.clear();
    m_Empty = true;
}

// The dictionary holds positions in `m_Items`, not pointers. The returned pointer leads into that
// vector, so it must not be kept across `Clear` or `Load`.
const DialogueDatabase::Step* DialogueDatabase::Dialogue::Find(int32_t step) const {
    auto found = m_ItemDict.find(step);
    return found == m_ItemDict.end() ? nullptr : &m_Items[found->second];
}

// The file is a bare array of steps, and "m_Items" names the field that it is read into. The
// lookup is rebuilt afterwards because its positions belong to the new vector.
void DialogueDatabase::Dialogue::Load(const std::string& id, const std::string& json) {
    JsonToObject(json, this, "m_Items");
    m_ItemDict.clear();
    for (size_t i = 0; i < m_Items.size(); ++i) {
        // The id is not among the registered stored fields of a step, so each step gets it here.
        m_Items[i].m_Id = id;
        m_ItemDict[m_Items[i].key_step] = i; // A later step of the same number wins.
    }
    // Set after any load that does not throw, even one with empty text: `empty()` tells whether a
    // load has run since the last `Clear`, not whether there are steps.
    m_Empty = false;
}

// The profile.

DialogueProfile* DialogueDatabase::Profile() {
    if (m_Profile) {
        return m_Profile.Get();
    }
    // `Load` gives null for a missing asset and for one of another type. An empty profile then
    // takes its place, so callers get an object and the load is not tried again on each call. The
    // NPC tables are not read in that case.
    Ref<DialogueProfile> loaded = Load(profilePath);
    if (!loaded) {
        auto empty = MakeRef<DialogueProfile>();
        empty->hideFlags = HideFlags::HideAndDontSave;
        m_Profile = empty;
        return m_Profile.Get();
    }
    // `m_Profile` must be set before the tables load, because both loaders call `Profile()` again
    // and would otherwise recurse without end. The resource table goes first: the define table
    // copies each NPC's `pic_id` out of it.
    m_Profile = loaded;
    LoadNpcResJson();
    LoadNpcDefineJson();
    return m_Profile.Get();
}

// Drops only the profile. The next `Profile()` call loads it anew and, if it is found, reads the
// NPC tables again; the current dialogue stays.
void DialogueDatabase::RefreshProfile() {
    m_Profile.Reset();
}

Ref<DialogueProfile> DialogueDatabase::Load(const std::string& path) {
    Ref<Object> asset =
        BundleManager::GetScritableObjectAsset(ToLower(path), TypeOf<DialogueProfile>());
    return Ref<DialogueProfile>(dynamic_cast<DialogueProfile*>(asset.Get()));
}

// Loading at once.

void DialogueDatabase::ThrowNotSupportedForSync() {
    // The Error is made for its trace, which goes into the message so that the caller can be
    // found.
    Error here("trace");
    throw NotSupportedError("[ResourceManager] This method is not supported! \n" + here.Trace());
}

Ref<Object> DialogueDatabase::LoadAsset(const std::string& path, const TypeInfo& type) {
    // Everything that loads through here needs its asset within the call, so the forced
    // synchronous load serves it; before the content's manifest is known nothing can be found.
    if (path.empty() || ResourceManager::ManifestProvider() == nullptr) {
        return nullptr;
    }
    // The manifest lookup, the prefix test and the load all work on the lower-cased path.
    std::string lower = ToLower(path);
    Ref<LoadAssetOperation> operation;
    std::string shared = SharedBundleOf(lower);
    // Without a shared bundle the path itself is what gets loaded; otherwise the bundle is named
    // first and the file within it second.
    if (shared.empty()) {
        operation = ResourceManager::LoadAssetForceSync(lower, &type);
    } else {
        operation = ResourceManager::LoadAssetForceSync(shared, lower, &type);
    }
    // The asset is taken into a Ref before the operation is given back, so it is held
    // independently of the operation.
    Ref<Object> asset(operation->GetAsset());
    operation->GiveBack();
    // An asset of an unrelated type counts as not found, while a type derived from the requested
    // one passes.
    if (asset && !asset->GetType().IsA(type)) {
        return nullptr;
    }
    return asset;
}

std::string DialogueDatabase::LoadTextString(const std::string& assetPath) {
    Ref<TextAsset> text = LoadAsset<TextAsset>(assetPath);
    return text ? std::string(text->view()) : std::string();
}

// Fills an existing object and does nothing for a null target or empty text, which leaves the
// target's old fields in place. `LoadDialogue` therefore clears the dialogue before it loads.
void DialogueDatabase::JsonToObject(const std::string& json, Object* target,
                                    const std::string& convertStr) {
    if (target == nullptr || json.empty()) {
        return;
    }
    // The reader wants an object at the top. With `convertStr` "m_Items" the text [{"key_step":1}]
    // becomes {"m_Items":[{"key_step":1}]}; with an empty `convertStr` the text is taken as it
    // stands.
    std::string text = convertStr.empty() ? json : "{\"" + convertStr + "\":" + json + "}";
    JsonValue tree = JsonValue::Parse(text, convertStr);
    JsonReader reader(target->GetType().Name());
    reader.ReadFields(tree, target, target->GetType());
}

void DialogueDatabase::LoadJsonToObject(const std::string& assetPath, Object* target,
                                        const std::string& convertStr) {
    JsonToObject(LoadTextString(assetPath), target, convertStr);
}

// The current dialogue.

void DialogueDatabase::ResetClassState() {
    m_Profile.Reset();
    // A new object replaces the old dialogue instead of clearing it, so code that still holds a
    // Ref to the old one keeps its steps.
    m_Dialogue = MakeRef<Dialogue>();
    m_Group = "0";
    m_ID.clear();
    m_Npclist.clear();
    m_NpcPicIDDict.Clear();
    m_NpcModelDict.Clear();
}

void DialogueDatabase::Clear() {
    m_Dialogue->Clear();
}

const DialogueDatabase::Step* DialogueDatabase::FindStep(int32_t step) {
    return m_Dialogue->Find(step);
}

// Group and id are recorded before anything loads, so an empty id serves to close the dialogue: it
// leaves no steps and reads no file. Only the path is lower-cased; `m_ID` and the steps keep the
// id's own spelling.
void DialogueDatabase::LoadDialogue(const std::string& group, const std::string& id) {
    m_Group = group;
    m_ID = id;
    m_Dialogue->Clear();
    if (id.empty()) {
        return;
    }
    std::string path = ToLower(Profile()->GetDialoguePath(group) + "/" + id + ".json");
    m_Dialogue->Load(id, LoadTextString(path));
}

// NPC tables.

void DialogueDatabase::LoadNpcResJson() {
    // Both maps are emptied before the table is read, so a table that cannot be loaded leaves no
    // old entries behind.
    m_NpcPicIDDict.Clear();
    m_NpcModelDict.Clear();
    const std::string& path = Profile()->npcProfile.resFile;
    std::optional<JsonValue> table = ReadTable(path);
    if (!table) {
        return;
    }
    for (const JsonValue& element : table->Items()) {
        int32_t key = ReadKey(element, "key_id", path);
        m_NpcPicIDDict.Set(key, ReadText(element, "pic_id"));
        m_NpcModelDict.Set(key, ReadText(element, "model"));
    }
}

void DialogueDatabase::LoadNpcDefineJson() {
    m_Npclist.clear();
    const std::string& path = Profile()->npcProfile.defineFile;
    std::optional<JsonValue> table = ReadTable(path);
    if (!table) {
        return;
    }
    for (const JsonValue& element : table->Items()) {
        // The key is demanded even of an entry that is about to be skipped: one without both a
        // name and an integer key still throws.
        int32_t key = ReadKey(element, "key_npc_id", path);
        std::string name = ReadText(element, "name");
        // An entry without a name gets no NpcInfo, so `GetNpcInfo` returns null for its id.
        if (name.empty()) {
            continue;
        }
        auto info = MakeRef<NpcInfo>();
        info->npcid = key;
        info->npcname = std::move(name);
        info->npctitle = ReadText(element, "title");
        info->englishname = ReadText(element, "english_name");
        info->dubber = ReadText(element, "dubber");
        // Copied now, not looked up later: a resource table loaded afterwards does not change the
        // infos already made.
        info->pic_id = GetNpcPicID(key);
        m_Npclist.push_back(std::move(info));
    }
}

// A linear search in table order, so the first of two entries with the same id is returned. The
// list keeps ownership; the pointer holds only as long as the entry stays in it.
DialogueDatabase::NpcInfo* DialogueDatabase::GetNpcInfo(int32_t npcid) {
    for (const Ref<NpcInfo>& info : m_Npclist) {
        if (info->npcid == npcid) {
            return info.Get();
        }
    }
    return nullptr;
}

// Reads the map as it is and does not load the profile. Before the tables are read, each id gives
// an empty string, the same answer as for an unknown NPC.
std::string DialogueDatabase::GetNpcPicID(int32_t npcid) {
    const std::string* found = m_NpcPicIDDict.Find(npcid);
    return found ? *found : std::string();
}

std::string DialogueDatabase::GetNpcModel(int32_t npcid) {
    const std::string* found = m_NpcModelDict.Find(npcid);
    return found ? *found : std::string();
}

// Script and designer surface.

void DialogueDatabase::Dialogue::Step::Describe(TypeBuilder<Step>& type) {
    using S = Step;
    // The names are the keys expected in dialogue files, so renaming one here also changes which
    // JSON key fills the field. `id` is offered as a read-out property because it comes from the
    // load, not from the file.
    type.Field("key_step", &S::key_step, Stored | Script)
        .Field("plot_type", &S::plot_type, Stored | Script)
        .Field("stay_time", &S::stay_time, Stored | Script)
        .Field("dialogue_content", &S::dialogue_content, Stored | Script)
        .Field("dialog_show_person", &S::dialog_show_person, Stored | Script)
        .Field("npc_name", &S::npc_name, Stored | Script)
        .Field("emotion", &S::emotion, Stored | Script)
        .Field("npc_id", &S::npc_id, Stored | Script)
        .Field("next_id", &S::next_id, Stored | Script)
        .Field("step_title", &S::step_title, Stored | Script)
        .Field("expression", &S::expression, Stored | Script)
        .Field("effect_sound", &S::effect_sound, Stored | Script)
        .Field("option_reward", &S::option_reward, Stored | Script)
        .Field("cond", &S::cond, Stored | Script)
        .Property("id", &S::id, Script)
        .Property("hasSound", &S::hasSound, Script)
        .Property("hasCond", &S::hasCond, Script)
        .Property("isShowMainRole", &S::isShowMainRole, Script)
        .Property("roleID", &S::roleID, Script);
}

void DialogueDatabase::Dialogue::Describe(TypeBuilder<Dialogue>& type) {
    using D = Dialogue;
    // "m_Items" must stay spelled like the text that `Dialogue::Load` passes to `JsonToObject`.
    // "Get" returns a copy or nothing, so a script holds no pointer into a vector that the next
    // load refills.
    type.Base<Object>()
        .Constructor<>()
        .Field("m_Items", &D::m_Items, Stored | Script)
        .Property("empty", &D::empty, Script)
        .Method("Clear", &D::Clear, Script)
        .Method("Load", &D::Load, Script)
        .Method(
            "Get",
            +[](const Dialogue* self, int32_t step) -> std::optional<Step> {
                const Step* found = self->Find(step);
                return found ? std::optional<Step>(*found) : std::nullopt;
            },
            Script | Extension);
}

void DialogueDatabase::NpcInfo::Describe(TypeBuilder<NpcInfo>& type) {
    using N = NpcInfo;
    type.Base<Object>()
        .Constructor<>()
        .Field("npcid", &N::npcid, Script)
        .Field("npcname", &N::npcname, Script)
        .Field("npctitle", &N::npctitle, Script)
        .Field("englishname", &N::englishname, Script)
        .Field("dubber", &N::dubber, Script)
        .Field("pic_id", &N::pic_id, Script);
}

void DialogueDatabase::Describe(TypeBuilder<DialogueDatabase>& type) {
    using D = DialogueDatabase;
    // `LoadAsset` goes through a lambda because the name is overloaded and because a script may
    // pass no type; that is refused before the pointer is dereferenced. "GetStep" copies the step
    // for the same reason as the dialogue's "Get".
    type.Field("profilePath", &D::profilePath, Script)
        .Property("Profile", &D::Profile, Script)
        .Property("group", &D::group, Script)
        .Property("id", &D::id, Script)
        .Property("dialogue", &D::dialogue, Script)
        .Method("RefreshProfile", &D::RefreshProfile, Script)
        .Method("Load", &D::Load, Script)
        .Method(
            "LoadAsset",
            +[](const std::string& path, const TypeInfo* assetType) -> Ref<Object> {
                if (assetType == nullptr) {
                    throw ArgumentError("[DialogueDatabase] LoadAsset needs an asset type");
                }
                return LoadAsset(path, *assetType);
            },
            Script)
        .Method("ThrowNotSupportedForSync", &D::ThrowNotSupportedForSync, Script)
        .Method("Clear", &D::Clear, Script)
        .Method(
            "GetStep",
            +[](int32_t step) -> std::optional<Step> {
                const Step* found = FindStep(step);
                return found ? std::optional<Step>(*found) : std::nullopt;
            },
            Script)
        .Method("JsonToObject", &D::JsonToObject, Script)
        .Method("LoadJsonToObject", &D::LoadJsonToObject, Script)
        .Method("LoadTextString", &D::LoadTextString, Script)
        .Method("LoadDialogue", &D::LoadDialogue, Script)
        .Method("GetNpcInfo", &D::GetNpcInfo, Script)
        .Method("LoadNpcDefineJson", &D::LoadNpcDefineJson, Script)
        .Method("GetNpcPicID", &D::GetNpcPicID, Script)
        .Method("GetNpcModel", &D::GetNpcModel, Script)
        .Method("LoadNpcResJson", &D::LoadNpcResJson, Script);
}

} // namespace Vantor::DovuDurizuvizu
