#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/os/Xml.h"
#include "toolkit/EngineExtensions.h"

namespace Vantor::QKToolKit::Utilities {

/// Saving XML documents in the toolkit's text format, finding and appending children and
/// attributes, and typed readers with defaults.
class XmlExtensions {
public:
    /// Prepares the folder, then writes with two blanks of indentation, "\n" and UTF-8 without
    /// a byte-order mark.
    static void SaveToFile(const XmlDocument& document, std::string_view filePath);
    /// The first child of that name (ordinal); null when there is none.
    static XmlNode* GetChild(const XmlNode& node, std::string_view childName);
    /// Without repeats an existing child takes the value; otherwise a new element is appended.
    template <class V>
    static XmlNode& AppendChild(XmlNode& node, XmlDocument& document, std::string_view childName,
                                const V& value, bool allowRepeat = false) {
        return AppendChildText(node, document, childName, Detail::TextOf(value), allowRepeat);
    }
    /// Sets the attribute (replacing one of that name); a node without attributes is left as it
    /// is.
    template <class V>
    static XmlNode& AppendAttribute(XmlNode& node, XmlDocument& document,
                                    std::string_view attributeName, const V& value) {
        return AppendAttributeText(node, document, attributeName, Detail::TextOf(value));
    }

    static std::string GetElementString(const XmlNode& node, std::string_view name,
                                        std::string_view defaultValue);
    static int32_t GetElementInt(const XmlNode& node, std::string_view name, int32_t defaultValue);
    static float GetElementFloat(const XmlNode& node, std::string_view name, float defaultValue);
    static bool GetElementBool(const XmlNode& node, std::string_view name, bool defaultValue);
    /// The readers of attributes raise `InvalidOperationError` for a node without attributes.
    static std::string GetAttributeString(const XmlNode& node, std::string_view name,
                                          std::string_view defaultValue);
    static int32_t GetAttributeInt(const XmlNode& node, std::string_view name,
                                   int32_t defaultValue);
    static float GetAttributeFloat(const XmlNode& node, std::string_view name, float defaultValue);
    /// The default when missing; when present, its value, or 0 when it does not parse.
    static std::optional<int32_t> GetAttributeIntNullable(const XmlNode& node,
                                                          std::string_view name,
                                                          std::optional<int32_t> defaultValue = {});
    static std::optional<float> GetAttributeFloatNullable(const XmlNode& node,
                                                          std::string_view name,
                                                          std::optional<float> defaultValue = {});
    static bool GetAttributeBool(const XmlNode& node, std::string_view name, bool defaultValue);

private:
    static XmlNode& AppendChildText(XmlNode& node, XmlDocument& document,
                                    std::string_view childName, const std::string& text,
                                    bool allowRepeat);
    static XmlNode& AppendAttributeText(XmlNode& node, XmlDocument& document,
                                        std::string_view attributeName, const std::string& text);
};

} // namespace Vantor::QKToolKit::Utilities
