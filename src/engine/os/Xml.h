#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

class XmlDocument;

enum class XmlNodeType : uint8_t {
    Document,
    Element,
    Text,
    Comment,
    Declaration, ///< `<?xml version="1.0" encoding="utf-8"?>`
};

struct XmlAttribute {
    std::string name;
    std::string value;
};

/// One node of an XML document: a name, ordered children, and for elements (and the
/// declaration) an ordered list of attributes with unique names. Nodes are made by their
/// document and owned by their parent.
class XmlNode {
public:
    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;
    virtual ~XmlNode();

    XmlNodeType Type() const noexcept { return m_Type; }
    /// The element's tag; "#text", "#comment", "#document" or "xml" for the other kinds. CDATA
    /// sections read as text.
    const std::string& Name() const noexcept { return m_Name; }
    XmlNode* Parent() const noexcept { return m_Parent; }
    XmlDocument* OwnerDocument() const noexcept { return m_Document; }

    size_t ChildCount() const noexcept { return m_Children.size(); }
    XmlNode& ChildAt(size_t index) const { return *m_Children.at(index); }
    /// Takes a node made by the same document and puts it last; returns it.
    XmlNode& AppendChild(std::unique_ptr<XmlNode> child);
    void RemoveAllChildren() noexcept { m_Children.clear(); }

    /// The text of a text node, or of every text below an element joined in order.
    std::string InnerText() const;
    /// Replaces the children of an element by one text node (none for an empty text), or sets
    /// the text of a text node.
    void SetInnerText(std::string_view text);

    /// Elements and the declaration have attributes; other kinds have none.
    bool HasAttributeList() const noexcept {
        return m_Type == XmlNodeType::Element || m_Type == XmlNodeType::Declaration;
    }
    const std::vector<XmlAttribute>& Attributes() const noexcept { return m_Attributes; }
    const std::string* GetAttribute(std::string_view name) const noexcept;
    /// Replaces the value of the attribute with that name, keeping its place, or appends one.
    /// `InvalidOperationError` for a node without attributes.
    void SetAttribute(std::string_view name, std::string_view value);
    bool RemoveAttribute(std::string_view name);

protected:
    XmlNode(XmlNodeType type, std::string name, XmlDocument* document);

private:
    friend class XmlDocument;

    XmlNodeType m_Type;
    std::string m_Name;
    std::string m_Value; ///< The text of text, CDATA and comment nodes.
    XmlNode* m_Parent = nullptr;
    XmlDocument* m_Document;
    std::vector<std::unique_ptr<XmlNode>> m_Children;
    std::vector<XmlAttribute> m_Attributes;
};

/// An XML document: parse it from text, build it node by node, and write it with two blanks of
/// indentation a level, "\n" line breaks, as UTF-8 without a byte-order mark.
class XmlDocument : public XmlNode {
public:
    XmlDocument();

    /// `ParseError` naming the offset of the fault.
    static std::unique_ptr<XmlDocument> Parse(std::string_view text,
                                              std::string_view fileName = {});
    static std::unique_ptr<XmlDocument> Load(std::string_view path);

    std::unique_ptr<XmlNode> CreateElement(std::string_view name);
    std::unique_ptr<XmlNode> CreateTextNode(std::string_view text);
    std::unique_ptr<XmlNode> CreateComment(std::string_view text);
    std::unique_ptr<XmlNode> CreateXmlDeclaration(std::string_view version,
                                                  std::string_view encoding,
                                                  std::string_view standalone = {});
    /// The first element child.
    XmlNode* DocumentElement() const noexcept;

    std::string ToString() const;
    /// Replaces the file in one step.
    void Save(std::string_view path) const;
};

} // namespace Vantor
