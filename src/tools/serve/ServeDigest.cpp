/*
 * Computes hex MD5 digests and Base64 text through OpenSSL and splits URL-encoded bodies into
 * decoded name and value pairs; the functions share no state.
 */
#include "tools/serve/ServeDigest.h"

#include <openssl/evp.h>

namespace Vantor::Serve {

std::string Md5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // The high nibble goes first, so byte 0x3f becomes "3f" and a leading zero is kept.
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

std::string Base64(std::string_view bytes) {
    // Four characters per started group of three bytes, plus one for the NUL that EVP_EncodeBlock
    // appends: 4 bytes need 4 * 2 + 1 = 9. The resize below cuts that NUL off again.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                 reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(length));
    return out;
}

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            // In form encoding a plus is a space; a literal plus arrives as %2B.
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            // An incomplete or non-hex escape stays as it came: "%4" and "%zz" pass through
            // unchanged.
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::vector<std::pair<std::string, std::string>> FormFields(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    // "a=1&b&" gives a = "1" and b = "": a missing equals sign means an empty value, and a
    // trailing ampersand adds no field.
    while (!body.empty()) {
        size_t end = body.find('&');
        std::string_view pair = body.substr(0, end);
        size_t equals = pair.find('=');
        fields.emplace_back(Unescape(pair.substr(0, equals)),
                            equals == std::string_view::npos ? std::string()
                                                             : Unescape(pair.substr(equals + 1)));
        if (end == std::string_view::npos) {
            break;
        }
        body.remove_prefix(end + 1);
    }
    return fields;
}

} // namespace Vantor::Serve
