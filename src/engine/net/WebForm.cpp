/*
 * Collects form fields in order and writes them out as URL-encoded text. Both AddBinaryData
 * overloads end in one place, which fills in the default file name and type. UrlEncoded joins the
 * parts with the help of EscapeUrlComponent, which works byte by byte.
 */
#include "engine/net/WebForm.h"

#include "engine/reflect/Registry.h"

namespace Vantor {

namespace {

// AddBinaryData is overloaded, so this names the version that takes Bytes. A function pointer
// carries no default arguments, hence the two empty strings given to Defaults in Describe.
void AddBinary(WebForm* form, const std::string& name, const Bytes& data,
               const std::string& fileName, const std::string& mimeType) {
    form->AddBinaryData(name, data, fileName, mimeType);
}

} // namespace

void WebForm::Describe(TypeBuilder<WebForm>& type) {
    type.Base<Object>()
        .Constructor()
        .Method("AddField", &WebForm::AddField, Script)
        .Method("AddBinaryData", &AddBinary, Script | Extension)
        .Defaults(std::string(), std::string())
        .Property("count", &WebForm::count, Script)
        .Property("containsBinaryData", &WebForm::containsBinaryData, Script)
        .Method("UrlEncoded", &WebForm::UrlEncoded, Script);
}

void WebForm::AddField(std::string_view name, std::string_view value) {
    m_Parts.push_back(Part{std::string(name), std::string(value)});
}

void WebForm::AddBinaryData(std::string_view name, const Bytes& data, std::string_view fileName,
                            std::string_view mimeType) {
    // Passing a view of the bytes selects the text overload; nothing is copied until the part is
    // built there.
    AddBinaryData(
        name, std::string_view(reinterpret_cast<const char*>(data.data.data()), data.data.size()),
        fileName, mimeType);
}

void WebForm::AddBinaryData(std::string_view name, std::string_view data, std::string_view fileName,
                            std::string_view mimeType) {
    Part part{std::string(name), std::string(data), true};
    part.fileName = fileName.empty() ? "file.dat" : std::string(fileName);
    part.mimeType = mimeType.empty() ? "application/octet-stream" : std::string(mimeType);
    m_Parts.push_back(std::move(part));
}

// Tests the flag, not the content, so an empty file still counts as binary.
bool WebForm::containsBinaryData() const noexcept {
    return std::any_of(m_Parts.begin(), m_Parts.end(),
                       [](const Part& part) { return part.binary; });
}

std::string WebForm::UrlEncoded() const {
    std::string encoded;
    for (const Part& part : m_Parts) {
        // Even a nameless, empty first field has left "=" behind, so testing for empty text is
        // enough: it gives "=&a=1".
        if (!encoded.empty()) {
            encoded += '&';
        }
        encoded += EscapeUrlComponent(part.name);
        encoded += '=';
        encoded += EscapeUrlComponent(part.value);
    }
    return encoded;
}

std::string EscapeUrlComponent(std::string_view text, bool spaceAsPlus) {
    static const char digits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // Unsigned, so that the shift below stays within 0 to 15. The byte 0x26 ('&') gives digits
        // 2 and 6, "%26".
        auto byte = static_cast<unsigned char>(c);
        bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                          byte == '_' || byte == '~';
        if (unreserved) {
            escaped += c;
        } else if (byte == ' ' && spaceAsPlus) {
            escaped += '+';
        } else {
            escaped += '%';
            escaped += digits[byte >> 4];
            escaped += digits[byte & 15];
        }
    }
    return escaped;
}

} // namespace Vantor
