/*
 * Answers JSON posts on three image paths and judges each one by a chain of checks in which the
 * first failure decides the reason. Content type and JSON form come first, then the type in "a5",
 * which selects the path and the keys to expect, then the key order, the numbers and the digest.
 * Later checks rely on the earlier ones having passed. Handlers share the list of accepted records
 * and the last refusal under one mutex.
 */
#include "tools/serve/BeaconCollector.h"

#include <initializer_list>

#include "engine/core/Error.h"
#include "engine/os/Digest.h"

namespace Vantor {
namespace {

// The 23 keys that open every record, in this order; the keys of its type follow. Type 102 adds 6,
// so its record must have exactly 29.
const std::vector<std::string_view> kGeneral = {"pa", "pb", "pc", "pd", "pe", "pf", "a", "b",
                                                "c",  "d",  "e",  "f",  "g",  "h",  "i", "j",
                                                "k",  "l",  "m",  "o",  "s",  "a6", "a5"};

struct TypeKeys {
    int type;
    std::string_view path;
    std::vector<std::string_view> keys;
};

const TypeKeys kTypes[] = {
    {101, "/_pb.gif", {}},
    {102, "/_pb.gif", {"n", "p", "q", "r", "t", "u"}},
    {103, "/_pb.gif", {"n", "p", "q", "r", "t", "u", "e1"}},
    {201, "/_pe.gif", {"v", "w", "x", "a4"}},
    {202, "/_pe.gif", {"y", "z", "a1", "a2", "a3", "a4"}},
    {301, "/_pg.gif", {"w", "x", "a3", "a4", "b1", "b2", "b3", "b4", "b5", "b6"}},
    {302, "/_pg.gif", {"w", "x", "a3", "a4", "b4", "b5", "b6", "b7", "b8"}},
};

// A missing key and a value that is not a string both give empty text, so neither stops the digest
// from being computed.
std::string TextOf(const JsonValue& record, std::string_view key) {
    const JsonValue* value = record.Find(key);
    return value && value->IsString() ? value->AsString() : std::string();
}

} // namespace

std::string BeaconCollector::Check(std::string_view path, std::string_view contentType,
                                   std::string_view body, JsonValue& record) {
    if (contentType != "application/json;charset=utf-8") {
        return "the content type is " + std::string(contentType);
    }
    try {
        record = JsonValue::Parse(body, "beacon");
    } catch (const Error& error) {
        return "not JSON: " + error.Message();
    }
    if (!record.IsObject()) {
        return "not a JSON object";
    }
    const JsonValue* type = record.Find("a5");
    if (!type || !type->IsInteger()) {
        return "no number a5";
    }
    const TypeKeys* entry = nullptr;
    // The types in the table are distinct, so at most one entry matches and running on to the end
    // changes nothing.
    for (const TypeKeys& candidate : kTypes) {
        if (candidate.type == type->AsInt64()) {
            entry = &candidate;
        }
    }
    if (!entry) {
        return "an unknown type " + type->Write();
    }
    if (entry->path != path) {
        return "type " + type->Write() + " posted to " + std::string(path);
    }
    std::vector<std::string_view> expected = kGeneral;
    expected.insert(expected.end(), entry->keys.begin(), entry->keys.end());
    auto members = record.Members();
    // Comparing the sizes first keeps `members[i]` in range in the loop below.
    if (members.size() != expected.size()) {
        return "the record has " + std::to_string(members.size()) + " keys, not " +
               std::to_string(expected.size());
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        if (members[i].key != expected[i]) {
            return "key " + std::to_string(i) + " is " + members[i].key + ", not " +
                   std::string(expected[i]);
        }
    }
    for (std::string_view number : {"pd", "pe", "pf"}) {
        // `Find` can be dereferenced here because the key comparison above has already proved that
        // the three keys are present.
        if (!record.Find(number)->IsInteger()) {
            return std::string(number) + " is not a number";
        }
    }
    std::string digest = Digest::Hex(
        Digest::Md5(TextOf(record, "a") + TextOf(record, "b") + TextOf(record, "g") + "qorvp"));
    if (TextOf(record, "a6") != digest) {
        return "a6 is not the device digest";
    }
    return {};
}

void BeaconCollector::Install(LocalServer& server) {
    for (std::string path : {"/_pb.gif", "/_pe.gif", "/_pg.gif"}) {
        server.Handle(path, [this, path](const ServerRequest& request) {
            JsonValue record;
            // The check runs before the lock is taken, as it touches no member; the mutex covers
            // just the two results.
            std::string refusal = request.method != "POST"
                                      ? "not a POST"
                                      : Check(path, request.Header("Content-Type").value_or(""),
                                              request.body, record);
            std::lock_guard lock(m_Mutex);
            if (!refusal.empty()) {
                // A later accepted record does not clear this text.
                m_LastRefusal = refusal;
                return ServerResponse{400, {{"Content-Type", "text/plain"}}, refusal};
            }
            m_Records.push_back(std::move(record));
            return ServerResponse{200, {{"Content-Type", "image/gif"}}, "GIF89a"};
        });
    }
}

std::vector<JsonValue> BeaconCollector::Records() const {
    std::lock_guard lock(m_Mutex);
    return m_Records;
}

std::string BeaconCollector::LastRefusal() const {
    std::lock_guard lock(m_Mutex);
    return m_LastRefusal;
}

} // namespace Vantor
