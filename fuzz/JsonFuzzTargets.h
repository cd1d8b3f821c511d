#pragma once

// What the JSON fuzzer does with each input, shared with the test that replays its corpus: read
// it through every JSON reader that content reaches (the tree, records driven by their
// descriptions, and object documents). Errors are the expected end; anything else (a crash, a
// sanitizer report, a foreign exception, a tree that does not survive writing) is a finding.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/SceneTypes.h"

namespace Vantor::Fuzz {

enum class JsonShade : int8_t { Light = 0, Dark = 3 };

inline void Describe(TypeBuilder<JsonShade>& type) {
    type.Value("Light", JsonShade::Light).Value("Dark", JsonShade::Dark);
}

/// A record with a field of each kind that stored records use.
struct JsonRecord {
    std::string title;
    int8_t small = 0;
    uint32_t count = 0;
    int64_t wide = 0;
    float ratio = 0;
    double precise = 0;
    bool flag = false;
    JsonShade shade = JsonShade::Light;
    Vector3 position;
    Color tint;
    std::vector<std::string> names;
    std::vector<JsonRecord> children;
    OrderedMap<std::string, int> scores;
    OrderedMap<int, std::string> labels;
    std::optional<int> maybe;
    Bytes blob;
    std::tuple<int, std::string> pair;

    bool operator==(const JsonRecord&) const = default;

    static void Describe(TypeBuilder<JsonRecord>& type) {
        type.Field("title", &JsonRecord::title, Stored)
            .Field("small", &JsonRecord::small, Stored)
            .Field("count", &JsonRecord::count, Stored)
            .Field("wide", &JsonRecord::wide, Stored)
            .Field("ratio", &JsonRecord::ratio, Stored)
            .Field("precise", &JsonRecord::precise, Stored)
            .Field("flag", &JsonRecord::flag, Stored)
            .Field("shade", &JsonRecord::shade, Stored)
            .Field("position", &JsonRecord::position, Stored)
            .Field("tint", &JsonRecord::tint, Stored)
            .Field("names", &JsonRecord::names, Stored)
            .Field("children", &JsonRecord::children, Stored)
            .Field("scores", &JsonRecord::scores, Stored)
            .Field("labels", &JsonRecord::labels, Stored)
            .Field("maybe", &JsonRecord::maybe, Stored)
            .Field("blob", &JsonRecord::blob, Stored)
            .Field("pair", &JsonRecord::pair, Stored);
    }
};

inline void PrepareJsonOnce() {
    static bool prepared = [] {
        RegisterCoreTypes();
        RegisterSceneTypes();
        Registry::Instance().Register<JsonShade>();
        Registry::Instance().Register<JsonRecord>();
        Log::SetOutput([](LogType, std::string_view) {});
        return true;
    }();
    (void)prepared;
}

/// A tree that parses is written, read and written again, and must give the same text (and,
/// without non-finite numbers, the same tree); a record that reads is written and read again.
inline void ReadJson(std::span<const uint8_t> data) {
    PrepareJsonOnce();
    std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    try {
        JsonValue tree = JsonValue::Parse(text, "fuzz");
        std::string written = tree.Write();
        JsonValue again = JsonValue::Parse(written, "fuzz (written)");
        bool finite = written.find("\"NaN\"") == std::string::npos &&
                      written.find("Infinity\"") == std::string::npos;
        if (again.Write() != written || (finite && !(again == tree))) {
            throw std::logic_error("a parsed tree changed on its way through writing");
        }
        (void)JsonValue::Parse(tree.Write(true), "fuzz (indented)");
    } catch (const Error&) {
    }
    try {
        auto record = Json::FromJson<JsonRecord>(text, "fuzz");
        (void)Json::FromJson<JsonRecord>(Json::ToJson(record), "fuzz (written)");
    } catch (const Error&) {
    }
    try {
        if (Ref<Object> object = ObjectJson::Load(text, "fuzz")) {
            if (auto* root = dynamic_cast<GameObject*>(object.Get())) {
                Object::DestroyImmediate(root);
            }
        }
    } catch (const Error&) {
    }
    try {
        for (const Ref<GameObject>& root : ObjectJson::LoadSceneObjects(text, "fuzz")) {
            Object::DestroyImmediate(root.Get());
        }
    } catch (const Error&) {
    }
    GameObject::CollectDestroyed();
}

} // namespace Vantor::Fuzz
