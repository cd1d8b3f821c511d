#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

class Texture2D;

/// The QR payload of the desktop client: a JSON text run through the service's byte scramble,
/// Base64-encoded and prefixed with "qksdkqr://", and drawn as a QR image. Texts are bytes
/// throughout: a scrambled text may hold any byte, NUL included.
class QrCodeUtils {
public:
    static void Describe(TypeBuilder<QrCodeUtils>& type);

    static constexpr std::string_view SCHEME = "qksdkqr://";

    /// Lower-case hexadecimal MD5 of the text's bytes.
    static std::string calcSign(std::string_view text);

    /// The scramble, its own inverse: byte j is XORed with key byte (j + block) mod L, where the
    /// block of j is the smaller of j / count and count - 1, and count = ceil(n / L). A key of no
    /// bytes is an `ArgumentError`.
    static std::vector<uint8_t> sampleEncrypt(std::span<const uint8_t> source,
                                              std::span<const uint8_t> key);
    static std::vector<uint8_t> sampleDecrypt(std::span<const uint8_t> source,
                                              std::span<const uint8_t> key) {
        return sampleEncrypt(source, key);
    }
    static std::string encrypt(std::string_view source, std::string_view key);
    static std::string decrypt(std::string_view source, std::string_view key);
    /// "qksdkqr://" + Base64 of the scrambled bytes; without a key, the run's scramble key (the
    /// setting `QrCodeEncryptionKey`).
    static std::string encode(std::string_view sInfo,
                              const std::optional<std::string>& entryKey = std::nullopt);
    /// Drops every "qksdkqr://", decodes the Base64 and unscrambles it. Text that is not Base64
    /// is a `FormatError`.
    static std::string decode(std::string_view result,
                              const std::optional<std::string>& entryKey = std::nullopt);

    /// Base64 of the text's bytes in an encoding ("UTF-8" when absent, "Unicode" for UTF-16
    /// little-endian, "ASCII"); the source unchanged when it cannot be put in that encoding.
    static std::string Base64Encode(std::string_view source,
                                    const std::optional<std::string>& encodeType = std::nullopt);
    /// The decoded bytes read in the encoding; the input unchanged when they cannot be read so.
    /// Text that is not Base64 is a `FormatError`.
    static std::string Base64Decode(std::string_view result,
                                    const std::optional<std::string>& encodeType = std::nullopt);

    /// A new ARGB texture without mip levels holding the QR image of `encode`(sInfo, entryKey).
    static Ref<Texture2D>
    generateSecurityTexture2D(std::string_view sInfo, int width, int height,
                              const std::optional<std::string>& entryKey = std::nullopt);
    /// A new texture in the default format holding the QR image of sInfo as it stands.
    static Ref<Texture2D> generateTexture2D(std::string_view sInfo, int width, int height);

    /// The QR code (8-bit data, low error correction, a quiet zone of one module) of the text,
    /// as width x width grey levels row by row from the top: 0 dark, 255 light.
    static std::vector<uint8_t> GeneQRCode(std::string_view text, int width);

private:
    static std::string KeyOf(const std::optional<std::string>& entryKey);
    static Ref<Texture2D> DrawTexture(std::string_view text, int width, int height, bool security);
};

} // namespace Vantor
