/*
 * Keeps XML as a tree of its own nodes and uses pugixml only to read and write the text.
 * `XmlDocument::Parse` lets pugixml build a temporary tree, which `Convert` and `ConvertNode` copy
 * recursively into nodes made by the document's Create methods; `ToString` goes the other way
 * through `Write`. A new node belongs to the caller until `AppendChild` hands it to a parent.
 * Nodes hold a plain pointer to their document, so it has to outlive them.
 */
#include "engine/os/Xml.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/os/File.h"

namespace Vantor {

namespace {

const char* KindName(XmlNodeType type) {
    switch (type) {
    case XmlNodeType::Document:
        return "#document";
    case XmlNodeType::Text:
        return "#text";
    case XmlNodeType::Comment:
        return "#comment";
    case XmlNodeType::Declaration:
        return "xml";
    default:
        // Elements end up here: they have no fixed name and carry their own tag.
        return "";
    }
}

/// A node that only its document makes.
class PlainNode final : public XmlNode {
public:
    // The base constructor is protected, so `std::make_unique` needs a derived class with a public
    // one. As the class is local to this file, other code has to go through the document's Create
    // methods.
    PlainNode(XmlNodeType type, std::string name, XmlDocument* document)
        : XmlNode(type, std::move(name), document) {}
};

// Declared ahead because it and `ConvertNode` call each other, one level of nesting per round.
void Convert(const pugi::xml_node& from, XmlNode& to, XmlDocument& document);

std::unique_ptr<XmlNode> ConvertNode(const pugi::xml_node& from, XmlDocument& document) {
    std::unique_ptr<XmlNode> node;
    switch (from.type()) {
    case pugi::node_element:
        node = document.CreateElement(from.name());
        break;
    case pugi::node_pcdata:
        node = document.CreateTextNode(from.value());
        break;
    case pugi::node_cdata:
        // The CDATA mark is lost here, so `Write` puts the content out as ordinary escaped text:
        // the same characters in another notation.
        node = document.CreateTextNode(from.value());
        break;
    case pugi::node_comment:
        node = document.CreateComment(from.value());
        break;
    case pugi::node_declaration:
        node = document.CreateXmlDeclaration("", "");
        // Creating a declaration fills in version "1.0". Removing it leaves exactly the attributes
        // of the source, in their order; otherwise a declaration without a version would gain one.
        node->RemoveAttribute("version");
        node->RemoveAttribute("encoding");
        break;
    default:
        return nullptr; // Processing instructions and document types are not kept.
    }
    for (const pugi::xml_attribute& attribute : from.attributes()) {
        // Text and comment nodes have no attributes in pugixml, so the loop does not run for them
        // and `SetAttribute` does not throw. If a name occurs twice, the last value wins in the
        // first one's place.
        node->SetAttribute(attribute.name(), attribute.value());
    }
    Convert(from, *node, document);
    return node;
}

void Convert(const pugi::xml_node& from, XmlNode& to, XmlDocument& document) {
    for (const pugi::xml_node& child : from.children()) {
        // A null result marks a kind that is not kept; it is skipped with everything below it, and
        // its siblings move up.
        if (auto node = ConvertNode(child, document)) {
            to.AppendChild(std::move(node));
        }
    }
}

// `to` is a light handle passed by value: what is appended through it lands in the one pugixml
// document being built.
void Write(const XmlNode& from, pugi::xml_node to) {
    for (size_t i = 0; i < from.ChildCount(); ++i) {
        const XmlNode& child = from.ChildAt(i);
        pugi::xml_node made;
        switch (child.Type()) {
        case XmlNodeType::Element:
            made = to.append_child(child.Name().c_str());
            break;
        case XmlNodeType::Text:
            to.append_child(pugi::node_pcdata).set_value(child.InnerText().c_str());
            // Text and comments hold only a value, so the attribute and child steps below are
            // skipped. Special characters are escaped by pugixml on saving.
            continue;
        case XmlNodeType::Comment:
            to.append_child(pugi::node_comment).set_value(child.InnerText().c_str());
            continue;
        case XmlNodeType::Declaration:
            made = to.append_child(pugi::node_declaration);
            made.set_name("xml");
            break;
        case XmlNodeType::Document:
            continue;
        }
        for (const XmlAttribute& attribute : child.Attributes()) {
            made.append_attribute(attribute.name.c_str()).set_value(attribute.value.c_str());
        }
        Write(child, made);
    }
}

} // namespace

XmlNode::XmlNode(XmlNodeType type, std::string name, XmlDocument* document)
    : m_Type(type)
    , m_Name(std::move(name))
    , m_Document(document) {}

// Destroying a node destroys its whole subtree, so pointers and references to nodes below it end
// with it.
XmlNode::~XmlNode() = default;

XmlNode& XmlNode::AppendChild(std::unique_ptr<XmlNode> child) {
    if (!child) {
        throw ArgumentNullError("no node to append");
    }
    // Both checks run before anything changes, so a refused call leaves this node as it was. The
    // refused child is destroyed all the same, because the parameter owns it.
    if (child->m_Document != m_Document &&
        !(m_Type == XmlNodeType::Document && child->m_Document == this)) {
        throw ArgumentError("the node was made by another document");
    }
    child->m_Parent = this;
    m_Children.push_back(std::move(child));
    // The reference stays valid when more children are added: the vector may move its pointers,
    // but not the nodes they point to.
    return *m_Children.back();
}

std::string XmlNode::InnerText() const {
    if (m_Type == XmlNodeType::Text || m_Type == XmlNodeType::Comment) {
        return m_Value;
    }
    std::string text;
    for (const auto& child : m_Children) {
        // Comments below a node do not count as its text, although a comment asked directly
        // returns its own: <a>x<!--c--><b>y</b></a> gives "xy".
        if (child->m_Type != XmlNodeType::Comment) {
            text += child->InnerText();
        }
    }
    return text;
}

void XmlNode::SetInnerText(std::string_view text) {
    if (m_Type == XmlNodeType::Text || m_Type == XmlNodeType::Comment) {
        m_Value = text;
        return;
    }
    // The old children are destroyed here, not just detached.
    m_Children.clear();
    if (!text.empty()) {
        XmlDocument* document =
            m_Type == XmlNodeType::Document ? static_cast<XmlDocument*>(this) : m_Document;
        AppendChild(document->CreateTextNode(text));
    }
}

// Null means that the attribute is absent, while an empty value gives a pointer to an empty
// string. The pointer refers to the stored value, so do not keep it across changes to the
// attributes.
const std::string* XmlNode::GetAttribute(std::string_view name) const noexcept {
    for (const XmlAttribute& attribute : m_Attributes) {
        if (attribute.name == name) {
            return &attribute.value;
        }
    }
    return nullptr;
}

void XmlNode::SetAttribute(std::string_view name, std::string_view value) {
    if (!HasAttributeList()) {
        throw InvalidOperationError(Format("a {} node has no attributes", m_Name));
    }
    for (XmlAttribute& attribute : m_Attributes) {
        if (attribute.name == name) {
            attribute.value = value;
            return;
        }
    }
    // Reached only if no attribute has this name. It is the only place that adds to the list,
    // which keeps names unique.
    m_Attributes.push_back({std::string(name), std::string(value)});
}

bool XmlNode::RemoveAttribute(std::string_view name) {
    // True if an attribute was removed, false if there was none with that name.
    return std::erase_if(m_Attributes, [&](const XmlAttribute& a) { return a.name == name; }) != 0;
}

// The document is its own owner document, so nodes it makes pass the ownership test in
// `AppendChild` at the top level as well.
XmlDocument::XmlDocument() : XmlNode(XmlNodeType::Document, "#document", this) {}

std::unique_ptr<XmlDocument> XmlDocument::Parse(std::string_view text, std::string_view fileName) {
    pugi::xml_document parsed;
    // The default flags drop declarations and comments, so both are added. Text consisting only of
    // white space stays dropped, so the source's indentation does not turn into text nodes. Input
    // without any element is an error to pugixml.
    pugi::xml_parse_result result = parsed.load_buffer(
        text.data(), text.size(),
        pugi::parse_default | pugi::parse_declaration | pugi::parse_comments, pugi::encoding_utf8);
    if (!result) {
        // With a file name the message reads like "a.xml: at offset 12: ...", without one it
        // starts at "at offset". The offset counts from the start of the text, not by line.
        throw ParseError(Format("{}{}at offset {}: {}", fileName, fileName.empty() ? "" : ": ",
                                result.offset, result.description()));
    }
    auto document = std::make_unique<XmlDocument>();
    // The document appears twice because it is both the parent at the top level and the maker of
    // all nodes. The strings are copied, so `parsed` can go when the method returns.
    Convert(parsed, *document, *document);
    return document;
}

std::unique_ptr<XmlDocument> XmlDocument::Load(std::string_view path) {
    return Parse(File::ReadAllText(path), path);
}

std::unique_ptr<XmlNode> XmlDocument::CreateElement(std::string_view name) {
    if (name.empty()) {
        throw ArgumentError("an element needs a name");
    }
    return std::make_unique<PlainNode>(XmlNodeType::Element, std::string(name), this);
}

std::unique_ptr<XmlNode> XmlDocument::CreateTextNode(std::string_view text) {
    auto node = std::make_unique<PlainNode>(XmlNodeType::Text, KindName(XmlNodeType::Text), this);
    // On a text node this only sets the value; it does not come back here to make a child.
    node->SetInnerText(text);
    return node;
}

std::unique_ptr<XmlNode> XmlDocument::CreateComment(std::string_view text) {
    auto node =
        std::make_unique<PlainNode>(XmlNodeType::Comment, KindName(XmlNodeType::Comment), this);
    node->SetInnerText(text);
    return node;
}

std::unique_ptr<XmlNode> XmlDocument::CreateXmlDeclaration(std::string_view version,
                                                           std::string_view encoding,
                                                           std::string_view standalone) {
    auto node = std::make_unique<PlainNode>(XmlNodeType::Declaration,
                                            KindName(XmlNodeType::Declaration), this);
    // An empty version becomes "1.0", since XML requires one; the other two are left out when
    // empty. They are added in the order version, encoding, standalone, which the standard
    // prescribes.
    node->SetAttribute("version", version.empty() ? "1.0" : version);
    if (!encoding.empty()) {
        node->SetAttribute("encoding", encoding);
    }
    if (!standalone.empty()) {
        node->SetAttribute("standalone", standalone);
    }
    return node;
}

XmlNode* XmlDocument::DocumentElement() const noexcept {
    for (size_t i = 0; i < ChildCount(); ++i) {
        // Passes over a declaration or comments in front of the root. A document built by hand
        // gives null until an element is appended.
        if (ChildAt(i).Type() == XmlNodeType::Element) {
            return &ChildAt(i);
        }
    }
    return nullptr;
}

std::string XmlDocument::ToString() const {
    pugi::xml_document out;
    Write(*this, out);
    std::ostringstream text;
    // Without `format_no_declaration` pugixml would put its own declaration in front of a document
    // that lacks one. A declaration node in the tree is still written.
    out.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return text.str();
}

void XmlDocument::Save(std::string_view path) const {
    // The text is complete before the file is touched, so a failure while building it leaves the
    // old file alone.
    File::WriteAllTextAtomic(path, ToString());
}

} // namespace Vantor
