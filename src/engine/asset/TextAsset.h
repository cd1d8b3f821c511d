#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/asset/SharedBytes.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

/// Text from a bundle or a resource file: Lua sources, tables, JSON for scripts. Its bytes are
/// read in place from the bundle's mapping, which it keeps alive, so that a script compiles
/// without a copy.
class TextAsset : public Object {
public:
    static void Describe(TypeBuilder<TextAsset>& type);

    TextAsset() = default;
    /// A text asset made by a script, holding its own copy.
    explicit TextAsset(std::string text);
    /// Bytes that lie in `storage`.
    TextAsset(Ref<SharedBytes> storage, std::span<const uint8_t> bytes);

    /// The bytes as stored, in place.
    std::span<const uint8_t> bytes() const noexcept { return m_Bytes; }
    std::string_view view() const noexcept {
        return {reinterpret_cast<const char*>(m_Bytes.data()), m_Bytes.size()};
    }
    /// The text without a leading byte-order mark, with ill-formed UTF-8 replaced.
    std::string text() const;
    /// A copy of the bytes, as scripts see them.
    Bytes CopyBytes() const;
    int64_t dataSize() const noexcept { return static_cast<int64_t>(m_Bytes.size()); }

private:
    Ref<SharedBytes> m_Storage;
    std::span<const uint8_t> m_Bytes;
};

/// Raw bytes from a bundle (".bytes" files): a text asset that makes no claim to be text.
class BytesAsset final : public TextAsset {
public:
    static void Describe(TypeBuilder<BytesAsset>& type);

    using TextAsset::TextAsset;
};

} // namespace Vantor
