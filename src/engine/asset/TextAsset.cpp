/*
 * Serves stored bytes to scripts as text or as a copy, while native code reads them in place
 * through a span that the storage reference keeps valid.
 */
#include "engine/asset/TextAsset.h"

#include "engine/core/Text.h"

namespace Vantor {

void TextAsset::Describe(TypeBuilder<TextAsset>& type) {
    type.Base<Object>()
        .Constructor<std::string>()
        .Property("text", &TextAsset::text, Script)
        .Property("bytes", &TextAsset::CopyBytes, Script)
        .Property("dataSize", &TextAsset::dataSize, Script);
}

void BytesAsset::Describe(TypeBuilder<BytesAsset>& type) {
    type.Base<TextAsset>().Constructor<std::string>();
}

TextAsset::TextAsset(std::string text) : m_Storage(SharedBytes::Adopt(std::move(text))) {
    // Taken from the storage, since `text` has been moved from.
    m_Bytes = m_Storage->Bytes();
}

TextAsset::TextAsset(Ref<SharedBytes> storage, std::span<const uint8_t> bytes)
    : m_Storage(std::move(storage))
    , m_Bytes(bytes) {}

std::string TextAsset::text() const {
    std::string_view text = view();
    // Only the view is shortened, so `dataSize` and `CopyBytes` still include the mark's three
    // bytes.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    return IsValidUtf8(text) ? std::string(text) : MakeValidUtf8(text);
}

Bytes TextAsset::CopyBytes() const {
    return Bytes{std::vector<uint8_t>(m_Bytes.begin(), m_Bytes.end())};
}

} // namespace Vantor
