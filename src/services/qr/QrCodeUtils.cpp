/*
 * Scrambles text with a repeating-key XOR, wraps it in Base64 and draws QR codes as textures. The
 * encode path goes from KeyOf through sampleEncrypt to Base64 with the scheme in front, and decode
 * runs it backwards, so both need the same key. generateSecurityTexture2D draws encode's result
 * while generateTexture2D draws the text as given; both go through DrawTexture, which paints the
 * pixels that GeneQRCode works out. Base64Encode and Base64Decode stand apart and use no key.
 */
#include "services/qr/QrCodeUtils.h"

#include <qrencode.h>

#include <memory>

#include "engine/core/Base64.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/gfx/Texture2D.h"
#include "engine/os/Digest.h"
#include "engine/reflect/TypeBuilder.h"
#include "services/sdk/SimpleSDKObject.h"

namespace Vantor {
namespace {

// A view, not a copy: the text must outlive the span.
std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string TextOf(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

enum class Encoding { Utf8, Utf16, Ascii };

Encoding EncodingOf(const std::optional<std::string>& name) {
    if (!name || name->empty()) {
        return Encoding::Utf8;
    }
    std::string lower = ToLower(*name);
    if (lower == "utf-8" || lower == "utf8") {
        return Encoding::Utf8;
    }
    // "Unicode" here means UTF-16, which Base64Encode writes low byte first.
    if (lower == "unicode" || lower == "utf-16" || lower == "utf16") {
        return Encoding::Utf16;
    }
    if (lower == "ascii" || lower == "us-ascii") {
        return Encoding::Ascii;
    }
    throw ArgumentError(
        Format("[QrCodeUtils] unknown encoding \"{}\": UTF-8, Unicode or ASCII", *name));
}

bool IsAscii(std::string_view text) {
    // Reading as unsigned matters: where plain char is signed, a byte such as 0xC3 would be
    // negative and pass the test.
    for (unsigned char c : text) {
        if (c >= 0x80) {
            return false;
        }
    }
    return true;
}

} // namespace

void QrCodeUtils::Describe(TypeBuilder<QrCodeUtils>& type) {
    using Q = QrCodeUtils;
    const std::optional<std::string> none;
    // Each Defaults(none) belongs to the method before it, whose last parameter is optional: no
    // key means the one from the settings, no encoding means UTF-8.
    type.Method("calcSign", &Q::calcSign, Script)
        .Method("encrypt", &Q::encrypt, Script)
        .Method("decrypt", &Q::decrypt, Script)
        .Method("encode", &Q::encode, Script)
        .Defaults(none)
        .Method("decode", &Q::decode, Script)
        .Defaults(none)
        .Method("Base64Encode", &Q::Base64Encode, Script)
        .Defaults(none)
        .Method("Base64Decode", &Q::Base64Decode, Script)
        .Defaults(none)
        .Method("generateSecurityTexture2D", &Q::generateSecurityTexture2D, Script)
        .Defaults(none)
        .Method("generateTexture2D", &Q::generateTexture2D, Script);
}

std::string QrCodeUtils::calcSign(std::string_view text) {
    return Digest::Hex(Digest::Md5(text));
}

// XORs each byte with a key byte picked from its position and the two lengths alone, so a second
// pass with the same key gives the source back. The result has the source's length.
std::vector<uint8_t> QrCodeUtils::sampleEncrypt(std::span<const uint8_t> source,
                                                std::span<const uint8_t> key) {
    if (key.empty()) {
        throw ArgumentError("[QrCodeUtils] a scramble key of no bytes scrambles nothing");
    }
    size_t n = source.size();
    size_t length = key.size();
    // The number of key-length blocks, rounded up. An empty source makes it 0, but then the loop
    // that divides by it does not run.
    size_t count = (n + length - 1) / length;
    std::vector<uint8_t> out(n);
    for (size_t j = 0; j < n; ++j) {
        // The key shifts one more step every count bytes, up to count - 1. With 10 source bytes
        // and a 4-byte key, count is 3: byte 5 has shift 1 and uses key[2]; byte 9 would have
        // shift 3, is capped at 2 and uses key[3].
        size_t block = std::min(j / count, count - 1);
        out[j] = source[j] ^ key[(j + block) % length];
    }
    return out;
}

std::string QrCodeUtils::encrypt(std::string_view source, std::string_view key) {
    // The XORed bytes come back raw and need not be valid UTF-8; encode gives a form that is plain
    // text.
    return TextOf(sampleEncrypt(BytesOf(source), BytesOf(key)));
}

std::string QrCodeUtils::decrypt(std::string_view source, std::string_view key) {
    return TextOf(sampleDecrypt(BytesOf(source), BytesOf(key)));
}

std::string QrCodeUtils::KeyOf(const std::optional<std::string>& entryKey) {
    // A key that is passed wins even when empty, in which case sampleEncrypt throws; the setting
    // is read only when none is passed.
    if (entryKey) {
        return *entryKey;
    }
    std::string key = SimpleSDKObject::QrCodeEncryptionKey();
    if (key.empty()) {
        throw InvalidOperationError("[QrCodeUtils] no QR scramble key is set "
                                    "(the setting QrCodeEncryptionKey is empty)");
    }
    return key;
}

std::string QrCodeUtils::encode(std::string_view sInfo,
                                const std::optional<std::string>& entryKey) {
    std::string key = KeyOf(entryKey);
    return std::string(SCHEME) + Base64::Encode(sampleEncrypt(BytesOf(sInfo), BytesOf(key)));
}

std::string QrCodeUtils::decode(std::string_view result,
                                const std::optional<std::string>& entryKey) {
    std::string key = KeyOf(entryKey);
    // The steps of encode undone in reverse: scheme off, Base64 off, then the XOR.
    std::vector<uint8_t> scrambled = Base64::Decode(Replace(result, SCHEME, ""));
    return TextOf(sampleDecrypt(scrambled, BytesOf(key)));
}

std::string QrCodeUtils::Base64Encode(std::string_view source,
                                      const std::optional<std::string>& encodeType) {
    switch (EncodingOf(encodeType)) {
    case Encoding::Utf8:
        return Base64::Encode(source);
    case Encoding::Ascii:
        // Text that does not fit the encoding comes back unchanged instead of raising an error; so
        // does invalid UTF-8 in the UTF-16 case.
        return IsAscii(source) ? Base64::Encode(source) : std::string(source);
    case Encoding::Utf16: {
        if (!IsValidUtf8(source)) {
            return std::string(source);
        }
        std::vector<uint8_t> bytes;
        // Low byte first: "A" (U+0041) becomes 41 00. A character beyond U+FFFF is two units, so
        // four bytes.
        for (char16_t unit : ToUtf16(source)) {
            bytes.push_back(static_cast<uint8_t>(unit & 0xff));
            bytes.push_back(static_cast<uint8_t>(unit >> 8));
        }
        return Base64::Encode(bytes);
    }
    }
    return std::string(source);
}

std::string QrCodeUtils::Base64Decode(std::string_view result,
                                      const std::optional<std::string>& encodeType) {
    // Worked out ahead of the decoding, so an unknown name throws whatever the input holds.
    Encoding encoding = EncodingOf(encodeType);
    std::string bytes = Base64::DecodeToString(result);
    switch (encoding) {
    case Encoding::Utf8:
        return IsValidUtf8(bytes) ? bytes : std::string(result);
    case Encoding::Ascii:
        return IsAscii(bytes) ? bytes : std::string(result);
    case Encoding::Utf16: {
        // Two bytes make a unit, so an odd count cannot be UTF-16 and the input is returned as it
        // came.
        if (bytes.size() % 2 != 0) {
            return std::string(result);
        }
        std::u16string units;
        for (size_t i = 0; i < bytes.size(); i += 2) {
            // The casts to uint8_t stop a signed char from spreading its sign bit over the other
            // byte; 41 00 gives U+0041.
            units.push_back(static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) |
                                                  static_cast<uint8_t>(bytes[i + 1]) << 8));
        }
        return ToUtf8(units);
    }
    }
    return std::string(result);
}

std::vector<uint8_t> QrCodeUtils::GeneQRCode(std::string_view text, int width) {
    // The largest texture there is; checked before the pixels are allocated.
    constexpr int kLargest = 16384;
    if (width < 1 || width > kLargest) {
        throw ArgumentError(Format("[QrCodeUtils] a QR image {} pixels wide", width));
    }
    // Version 0 lets the library pick a code size that fits the bytes, at error correction level
    // L. The result is null when encoding fails, and the deleter frees the code on every way out,
    // exceptions included.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(text.size()),
                          reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_L),
        &QRcode_free);
    if (!code) {
        throw ArgumentError(Format("[QrCodeUtils] {} bytes do not fit in a QR code", text.size()));
    }
    constexpr int kQuietZone = 1;
    int modules = code->width;
    int total = modules + 2 * kQuietZone;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(width), 255);
    for (int y = 0; y < width; ++y) {
        // Each pixel is scaled back to the module it lies in, with a margin one module wide. For
        // 21 modules, total is 23; at width 46, pixel rows 0 and 1 give -1 (margin), 2 and 3 give
        // 0, and 44 and 45 give 21, margin again. A width below total leaves some modules without
        // a pixel.
        int row = static_cast<int>(static_cast<int64_t>(y) * total / width) - kQuietZone;
        for (int x = 0; x < width; ++x) {
            int column = static_cast<int>(static_cast<int64_t>(x) * total / width) - kQuietZone;
            if (row < 0 || column < 0 || row >= modules || column >= modules) {
                continue;
            }
            // The low bit of each module tells dark from light; the others are the encoder's.
            if (code->data[row * modules + column] & 1) {
                pixels[static_cast<size_t>(y) * static_cast<size_t>(width) +
                       static_cast<size_t>(x)] = 0;
            }
        }
    }
    return pixels;
}

Ref<Texture2D> QrCodeUtils::DrawTexture(std::string_view text, int width, int height,
                                        bool security) {
    if (height < 1 || height > 16384) {
        throw ArgumentError(Format("[QrCodeUtils] a QR image {} pixels high", height));
    }
    // GeneQRCode also checks the width, so it runs before the texture and texels are sized by it.
    std::vector<uint8_t> code = GeneQRCode(text, width);
    Ref<Texture2D> texture =
        security ? Texture2D::Create(width, height, TextureFormat::ARGB32, false, false)
                 : MakeRef<Texture2D>(width, height);
    std::vector<Color32> texels(static_cast<size_t>(width) * static_cast<size_t>(height),
                                Color32(255, 255, 255, 255));
    // Texture rows run from the bottom; the code's from the top. A texture taller than the code
    // keeps light rows above it.
    for (int y = 0; y < std::min(width, height); ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t level =
                code[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            // With width 4 and height 6, code row 0 goes to texture row 5 and row 3 to row 2,
            // while texture rows 0 and 1 stay light. A height below the width leaves out the
            // code's last rows.
            texels[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) +
                   static_cast<size_t>(x)] = Color32(level, level, level, 255);
        }
    }
    texture->SetPixels32(texels);
    texture->Apply();
    return texture;
}

Ref<Texture2D> QrCodeUtils::generateSecurityTexture2D(std::string_view sInfo, int width, int height,
                                                      const std::optional<std::string>& entryKey) {
    // The drawn text is longer than sInfo, as Base64 makes 4 characters from 3 bytes, so less
    // input fits than in generateTexture2D.
    return DrawTexture(encode(sInfo, entryKey), width, height, true);
}

Ref<Texture2D> QrCodeUtils::generateTexture2D(std::string_view sInfo, int width, int height) {
    return DrawTexture(sInfo, width, height, false);
}

} // namespace Vantor
