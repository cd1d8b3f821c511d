#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Json.h"
#include "toolkit/Serialization.h"

namespace Vantor::QKToolKit::Utilities {

/// Lists and maps to and from JSON through the record writer, wrapped in `Serialization`. A
/// text that does not parse raises `ParseError`.
class JsonUtils {
public:
    template <class T>
    static std::string ListToJson(const std::vector<T>& list, bool prettyPrint = false) {
        Registry::Instance().Register<Serialization<T>>();
        return Json::ToJson(Serialization<T>(list), prettyPrint);
    }
    template <class T>
    static std::vector<T> JsonToList(std::string_view json) {
        Registry::Instance().Register<Serialization<T>>();
        return Json::FromJson<Serialization<T>>(json).ToList();
    }
    template <class K, class V>
    static std::string DictionaryToJson(const OrderedMap<K, V>& map, bool prettyPrint = false) {
        Registry::Instance().Register<Serialization<K, V>>();
        return Json::ToJson(Serialization<K, V>(map), prettyPrint);
    }
    template <class K, class V>
    static OrderedMap<K, V> JsonToDictionary(std::string_view json) {
        Registry::Instance().Register<Serialization<K, V>>();
        return Json::FromJson<Serialization<K, V>>(json).ToDictionary();
    }
};

} // namespace Vantor::QKToolKit::Utilities
