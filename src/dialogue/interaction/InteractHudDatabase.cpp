/*
 * Loads the interaction HUD's settings asset and its JSON table of talk rows, and answers lookups
 * by style, face index and interaction id. The shared database is created on the first use of
 * current(), which reads the asset at m_Path and then the talk table at that asset's
 * jsonConfigPath. LoadDatabase only swaps the path and drops the cached object, so the new asset
 * is read at the next call of current(). HUD lookups resolve a style through GetHudItem, and talk
 * lookups filter, sort and sometimes shuffle copies of the loaded rows. Failed lookups come back
 * as null or empty values.
 */
#include "dialogue/interaction/InteractHudDatabase.h"

#include <algorithm>

#include "content/lua/BundleManager.h"
#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceManager.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void Describe(TypeBuilder<InteractHudDatabase::HudContentType>& type) {
    using T = InteractHudDatabase::HudContentType;
    type.Value("Text", T::Text).Value("Face", T::Face);
}

void Describe(TypeBuilder<InteractHudDatabase::FaceItem::Type>& type) {
    using T = InteractHudDatabase::FaceItem::Type;
    type.Value("Image", T::Image).Value("Prefab", T::Prefab);
}

void InteractHudDatabase::HudItem::Describe(TypeBuilder<HudItem>& type) {
    type.Field("desc", &HudItem::desc, Stored | Script)
        .Field("type", &HudItem::type, Stored | Script)
        .Field("path", &HudItem::path, Stored | Script)
        .Field("contentType", &HudItem::contentType, Stored | Script)
        .Field("contentIndex", &HudItem::contentIndex, Stored | Script)
        .Constructor<>();
}

void InteractHudDatabase::FaceItem::Describe(TypeBuilder<FaceItem>& type) {
    type.Field("desc", &FaceItem::desc, Stored | Script)
        .Field("type", &FaceItem::type, Stored | Script)
        .Field("path", &FaceItem::path, Stored | Script)
        .Constructor<>();
}

void InteractHudDatabase::Talk::Step::Describe(TypeBuilder<Step>& type) {
    // These names are the keys of a talk row, while "empty" is computed by a getter and is offered
    // to scripts without being stored.
    type.Field("key_interactId", &Step::key_interactId, Stored | Script)
        .Field("group", &Step::group, Stored | Script)
        .Field("type", &Step::type, Stored | Script)
        .Field("key_step", &Step::key_step, Stored | Script)
        .Field("target", &Step::target, Stored | Script)
        .Field("bubble", &Step::bubble, Stored | Script)
        .Field("playtime", &Step::playtime, Stored | Script)
        .Field("interval_time", &Step::interval_time, Stored | Script)
        .Field("style", &Step::style, Stored | Script)
        .Field("audio", &Step::audio, Stored | Script)
        .Property("empty", &Step::empty, Script)
        .Constructor<>();
}

void InteractHudDatabase::Talk::Describe(TypeBuilder<Talk>& type) {
    // The name "m_Items" must match the key that LoadFromJson wraps around the array, or the rows
    // would not reach this field.
    type.Field("m_Items", &Talk::m_Items, Stored | Script)
        .Method("Load", &Talk::Load, Script)
        .Method("LoadFromJson", &Talk::LoadFromJson, Script)
        .Method("Clear", &Talk::Clear, Script)
        .Constructor<>();
}

void InteractHudDatabase::Describe(TypeBuilder<InteractHudDatabase>& type) {
    using D = InteractHudDatabase;
    // m_Path and m_Talk carry no Stored flag, unlike the settings around them: the path is runtime
    // state and the talk rows are read again from jsonConfigPath.
    type.Base<DataAsset>()
        .Field("m_Path", &D::m_Path, Script)
        .Field("parentRuntimeKey", &D::parentRuntimeKey, Stored | Script)
        .Field("parentRuntimePath", &D::parentRuntimePath, Stored | Script)
        .Field("jsonConfigPath", &D::jsonConfigPath, Stored | Script)
        .Field("faceItems", &D::faceItems, Stored | Script)
        .Field("hudItems", &D::hudItems, Stored | Script)
        .Field("m_Talk", &D::m_Talk, Script)
        .Property("current", &D::current, Script)
        .Method("Load", &D::Load, Script)
        .Method("LoadDatabase", &D::LoadDatabase, Script)
        .Method("LoadJson", &D::LoadJson, Script)
        .Method("LoadTalk", &D::LoadTalk, Script)
        .Method("GetContent", &D::GetContent, Script)
        .Method("GetFaceContent", &D::GetFaceContent, Script)
        .Method("GetTalkSequence", &D::GetTalkSequence, Script)
        .Method("GetHudPrefab", &D::GetHudPrefab, Script);
}

void InteractHudDatabase::ResetClassState() {
    m_Current.Reset();
    m_Path = kDefaultPath;
}

InteractHudDatabase* InteractHudDatabase::current() {
    if (!m_Current) {
        Ref<InteractHudDatabase> loaded = Load(m_Path);
        // A failed load caches an empty database, so callers get an object either way and the load
        // is not tried again until LoadDatabase or ResetClassState drops it.
        m_Current = loaded ? loaded : MakeRef<InteractHudDatabase>();
        m_Current->LoadTalk();
    }
    return m_Current.Get();
}

Ref<InteractHudDatabase> InteractHudDatabase::Load(const std::string& path) {
    Ref<Object> asset =
        BundleManager::GetScritableObjectAsset(ToLower(path), TypeOf<InteractHudDatabase>());
    // The cast gives null when the asset is missing or of another type, which current() relies on
    // to choose its fallback.
    return Ref<InteractHudDatabase>(dynamic_cast<InteractHudDatabase*>(asset.Get()));
}

void InteractHudDatabase::LoadDatabase(const std::string& path) {
    m_Current.Reset();
    m_Path = path;
}

Ref<TextAsset> InteractHudDatabase::LoadJson(const std::string& path) {
    return BundleManager::GetTextAsset(ToLower(path));
}

void InteractHudDatabase::Talk::LoadFromJson(const std::string& json, const std::string& fileName) {
    // Old rows go first, so empty or unreadable input leaves an empty table rather than the
    // previous one.
    Clear();
    if (json.empty()) {
        return;
    }
    // The file is an array of rows; it is read as the one member of the table.
    Talk read;
    // Reading goes into a local table that is moved over only on success, so an error halfway
    // through cannot leave part of the rows in m_Items.
    try {
        Json::Read("{\"m_Items\":" + json + "}", &read, ValueTypeOf<Talk>(), fileName);
    } catch (const Error& error) {
        Log::Error(Format("[InteractHudDatabase] the talk table {} cannot be read: {}", fileName,
                          error.what()));
        return;
    }
    m_Items = std::move(read.m_Items);
}

void InteractHudDatabase::Talk::Load(const std::string& path) {
    Clear();
    if (Ref<TextAsset> asset = LoadJson(path)) {
        LoadFromJson(asset->text(), path);
    }
}

void InteractHudDatabase::LoadTalk() {
    m_Talk.Load(jsonConfigPath);
}

// Finds the entry by its type value, not by its position; with duplicates the first one wins. The
// pointer refers into hudItems, so it must not be kept across changes to that list.
const InteractHudDatabase::HudItem* InteractHudDatabase::GetHudItem(int32_t style) const {
    for (const HudItem& item : hudItems) {
        if (item.type == style) {
            return &item;
        }
    }
    return nullptr;
}

// An unknown style calls back with null before this method returns; otherwise the answer comes
// from the load's completion. The callback may be empty.
void InteractHudDatabase::GetHudPrefab(int32_t style, Callback<void(GameObject*)> callback) const {
    const HudItem* item = GetHudItem(style);
    if (item == nullptr) {
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    // The operation is held by its own callback until the asset arrives, then given back.
    auto held = std::make_shared<Ref<LoadAssetOperation>>();
    *held =
        ResourceManager::LoadAssetAsync(ToLower(item->path), &TypeOf<GameObject>(),
                                        Callback<void(Object*)>([held, callback](Object* asset) {
                                            // Moving the reference out breaks the cycle in which
                                            // the operation keeps its callback and the callback
                                            // keeps the operation.
                                            Ref<LoadAssetOperation> operation = std::move(*held);
                                            if (callback) {
                                                callback(dynamic_cast<GameObject*>(asset));
                                            }
                                            // Given back only after the callback has returned, so
                                            // the load is still held while the receiver uses the
                                            // prefab.
                                            if (operation) {
                                                operation->GiveBack();
                                            }
                                        }));
}

std::string InteractHudDatabase::GetContent(int32_t style, const std::string& content) const {
    const HudItem* item = GetHudItem(style);
    // Only face styles turn the content into an asset path; text styles and unknown styles return
    // it unchanged.
    if (item != nullptr && item->contentType == HudContentType::Face) {
        return GetFaceContent(content, item->contentIndex);
    }
    return content;
}

// Builds a lowercase asset path from the face entry at the index. With path "UI/Face", value
// "Smile" and type Image the result is "ui/face/smile.png". An empty value or an index outside the
// list gives an empty string.
std::string InteractHudDatabase::GetFaceContent(const std::string& value, int32_t index) const {
    if (value.empty() || index < 0 || index >= static_cast<int32_t>(faceItems.size())) {
        return {};
    }
    const FaceItem& face = faceItems[static_cast<size_t>(index)];
    switch (face.type) {
    case FaceItem::Type::Prefab:
        return ToLower(face.path + "/" + value + ".prefab");
    case FaceItem::Type::Image:
        return ToLower(face.path + "/" + value + ".png");
    }
    return {};
}

// Returns copies of one group's rows for the id, so sorting and shuffling leave the loaded table
// untouched. A negative group asks for a random one; zero or above must match exactly, or the
// result is empty.
std::vector<InteractHudDatabase::Talk::Step>
InteractHudDatabase::GetTalkSequence(const std::string& id, int32_t group) const {
    if (id.empty()) {
        return kEmptyTalks;
    }
    // Groups in the order their values first appear.
    std::vector<int32_t> groups;
    for (const Talk::Step& step : m_Talk.m_Items) {
        if (step.key_interactId == id &&
            std::find(groups.begin(), groups.end(), step.group) == groups.end()) {
            groups.push_back(step.group);
        }
    }
    if (groups.empty()) {
        return kEmptyTalks;
    }
    int32_t chosen = 0;
    if (group < 0) {
        // The draw is over distinct groups, so a group's row count does not change its chance.
        // Rows with groups 2, 2, 5 give the list {2, 5}, and index 0 or 1 is drawn.
        chosen = groups[static_cast<size_t>(
            Random::Default().Range(0, static_cast<int32_t>(groups.size())))];
    } else if (std::find(groups.begin(), groups.end(), group) != groups.end()) {
        chosen = group;
    } else {
        return kEmptyTalks;
    }
    std::vector<Talk::Step> steps;
    for (const Talk::Step& step : m_Talk.m_Items) {
        if (step.key_interactId == id && step.group == chosen) {
            steps.push_back(step);
        }
    }
    // The stable sort keeps table order among rows with equal key_step.
    std::stable_sort(steps.begin(), steps.end(), [](const Talk::Step& a, const Talk::Step& b) {
        return a.key_step < b.key_step;
    });
    // The row with the lowest key_step decides for the whole sequence, so this test has to follow
    // the sort; a random type on a later row has no effect.
    if (!steps.empty() && steps.front().type == kRandomType) {
        RandomSteps(steps);
    }
    return steps;
}

void InteractHudDatabase::FillTalkSequence(const std::string& id, int32_t group,
                                           std::vector<Talk::Step>& steps) const {
    // Earlier contents are replaced, so an unknown id or group leaves the caller's vector empty.
    steps.clear();
    std::vector<Talk::Step> found = GetTalkSequence(id, group);
    steps.insert(steps.end(), found.begin(), found.end());
}

void InteractHudDatabase::RandomSteps(std::vector<Talk::Step>& steps) {
    // Every position swaps with any position, as stored orders have always been shuffled.
    int32_t count = static_cast<int32_t>(steps.size());
    // With steps A, B, C and draws 2, 2, 0 the order goes C B A, then C A B, then B A C. An empty
    // list skips the loop, so no number is drawn from an empty range.
    for (int32_t i = 0; i < count; ++i) {
        int32_t j = Random::Default().Range(0, count);
        if (j != i) {
            std::swap(steps[static_cast<size_t>(i)], steps[static_cast<size_t>(j)]);
        }
    }
}

} // namespace Vantor
