#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Object.h"
#include "engine/reflect/ValueType.h"

namespace Vantor {

template <class T>
class TypeBuilder;

/// The fields of a form to post, kept in the order in which they were added; a name may come more
/// than once. A form of text fields is sent URL-encoded; one with binary data as multipart.
class WebForm final : public Object {
public:
    static void Describe(TypeBuilder<WebForm>& type);

    struct Part {
        std::string name;
        std::string value;
        /// Set for binary data: the file name and type that the part announces.
        bool binary = false;
        std::string fileName;
        std::string mimeType;
    };

    void AddField(std::string_view name, std::string_view value);
    /// A file part; an empty file name announces "file.dat", an empty type
    /// "application/octet-stream".
    void AddBinaryData(std::string_view name, const Bytes& data, std::string_view fileName = "",
                       std::string_view mimeType = "");
    /// The same from text, for native callers.
    void AddBinaryData(std::string_view name, std::string_view data, std::string_view fileName = "",
                       std::string_view mimeType = "");

    const std::vector<Part>& parts() const noexcept { return m_Parts; }
    int count() const noexcept { return static_cast<int>(m_Parts.size()); }
    bool containsBinaryData() const noexcept;

    /// "name=value&name=value", each escaped as an HTML form does (a space as "+").
    std::string UrlEncoded() const;

private:
    std::vector<Part> m_Parts;
};

/// Escapes text for a form or a query: letters, digits and "-._~" stay, a space becomes "+" when
/// `spaceAsPlus`, anything else "%XX".
std::string EscapeUrlComponent(std::string_view text, bool spaceAsPlus = true);

} // namespace Vantor
