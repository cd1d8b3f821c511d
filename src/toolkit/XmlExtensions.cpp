/*
 * Reads typed values out of XML nodes, writes values back as children or attributes, and saves
 * whole documents. The readers go through one of two lookups: elements are searched among the
 * direct children, attributes on the node itself. The text found is then converted, and the
 * caller's default stands in when nothing is found. The writers receive text that the header's
 * templates have already formatted. No state is kept between calls.
 */
#include "toolkit/XmlExtensions.h"

#include "engine/core/Error.h"
#include "engine/core/Number.h"
#include "engine/os/File.h"
#include "toolkit/PathUtils.h"

namespace Vantor::QKToolKit::Utilities {

namespace {

// Looks at direct children in index order and stops at the first match, so later elements of the
// same name are ignored. The type test keeps a non-element node that shares the name from being
// read as a value. The pointer refers into the tree; the caller does not own it.
const XmlNode* FirstElement(const XmlNode& node, std::string_view name) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        const XmlNode& child = node.ChildAt(i);
        if (child.Type() == XmlNodeType::Element && child.Name() == name) {
            return &child;
        }
    }
    return nullptr;
}

const std::string* Attribute(const XmlNode& node, std::string_view name) {
    // Keeps two cases apart for the attribute readers: a node without an attribute list throws,
    // while one that merely lacks this name gives null and so leads to the default.
    if (!node.HasAttributeList()) {
        throw InvalidOperationError("the node has no attributes: " + node.Name());
    }
    return node.GetAttribute(name);
}

} // namespace

void XmlExtensions::SaveToFile(const XmlDocument& document, std::string_view filePath) {
    // The folder has to be ready before Save writes the file, so this call comes first.
    PathUtils::CheckPath(std::string(filePath), true);
    document.Save(filePath);
}

XmlNode* XmlExtensions::GetChild(const XmlNode& node, std::string_view childName) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        // Unlike FirstElement, this compares names alone, so a child of any node type can match.
        if (node.ChildAt(i).Name() == childName) {
            return &node.ChildAt(i);
        }
    }
    return nullptr;
}

XmlNode& XmlExtensions::AppendChildText(XmlNode& node, XmlDocument& document,
                                        std::string_view childName, const std::string& text,
                                        bool allowRepeat) {
    // With repeats off, only the first match is rewritten: for children a, b, b, setting b changes
    // the second child and leaves the third as it is.
    if (XmlNode* child = GetChild(node, childName); child && !allowRepeat) {
        child->SetInnerText(text);
        return *child;
    }
    // The element is filled while still owned here; the move then hands it to the parent, and the
    // returned reference is to the node in the tree.
    std::unique_ptr<XmlNode> element = document.CreateElement(childName);
    element->SetInnerText(text);
    return node.AppendChild(std::move(element));
}

XmlNode& XmlExtensions::AppendAttributeText(XmlNode& node, XmlDocument&,
                                            std::string_view attributeName,
                                            const std::string& text) {
    // A node without an attribute list is skipped silently here, whereas the attribute readers
    // throw for it. The same node is returned either way, so calls can be chained.
    if (node.HasAttributeList()) {
        node.SetAttribute(attributeName, text);
    }
    return node;
}

std::string XmlExtensions::GetElementString(const XmlNode& node, std::string_view name,
                                            std::string_view defaultValue) {
    const XmlNode* element = FirstElement(node, name);
    // An element that is present but empty gives its own empty text, not the default.
    return element ? element->InnerText() : std::string(defaultValue);
}

int32_t XmlExtensions::GetElementInt(const XmlNode& node, std::string_view name,
                                     int32_t defaultValue) {
    const XmlNode* element = FirstElement(node, name);
    // The default serves twice: for a missing element and for text that does not parse.
    return element ? EngineExtensions::ToInt(element->InnerText(), defaultValue) : defaultValue;
}

float XmlExtensions::GetElementFloat(const XmlNode& node, std::string_view name,
                                     float defaultValue) {
    const XmlNode* element = FirstElement(node, name);
    return element ? EngineExtensions::ToFloat(element->InnerText(), defaultValue) : defaultValue;
}

bool XmlExtensions::GetElementBool(const XmlNode& node, std::string_view name, bool defaultValue) {
    const XmlNode* element = FirstElement(node, name);
    return element ? EngineExtensions::ToBool(element->InnerText(), defaultValue) : defaultValue;
}

std::string XmlExtensions::GetAttributeString(const XmlNode& node, std::string_view name,
                                              std::string_view defaultValue) {
    const std::string* value = Attribute(node, name);
    return value ? *value : std::string(defaultValue);
}

int32_t XmlExtensions::GetAttributeInt(const XmlNode& node, std::string_view name,
                                       int32_t defaultValue) {
    const std::string* value = Attribute(node, name);
    return value ? EngineExtensions::ToInt(*value, defaultValue) : defaultValue;
}

float XmlExtensions::GetAttributeFloat(const XmlNode& node, std::string_view name,
                                       float defaultValue) {
    const std::string* value = Attribute(node, name);
    return value ? EngineExtensions::ToFloat(*value, defaultValue) : defaultValue;
}

std::optional<int32_t> XmlExtensions::GetAttributeIntNullable(const XmlNode& node,
                                                              std::string_view name,
                                                              std::optional<int32_t> defaultValue) {
    const std::string* value = Attribute(node, name);
    // A present value never yields the caller's default: with a default of 5, a missing attribute
    // gives 5 but the text "abc" gives 0. GetAttributeInt would give 5 for both.
    return value ? std::optional(EngineExtensions::ToInt(*value, 0)) : defaultValue;
}

std::optional<float> XmlExtensions::GetAttributeFloatNullable(const XmlNode& node,
                                                              std::string_view name,
                                                              std::optional<float> defaultValue) {
    const std::string* value = Attribute(node, name);
    return value ? std::optional(EngineExtensions::ToFloat(*value, 0.0f)) : defaultValue;
}

bool XmlExtensions::GetAttributeBool(const XmlNode& node, std::string_view name,
                                     bool defaultValue) {
    const std::string* value = Attribute(node, name);
    return value ? EngineExtensions::ToBool(*value, defaultValue) : defaultValue;
}

} // namespace Vantor::QKToolKit::Utilities
