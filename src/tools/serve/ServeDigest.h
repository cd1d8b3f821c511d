#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor::Serve {

/// The stand-ins' own MD5 (lower-case hexadecimal) and Base64, so that they check the client
/// with code that is not the client's.
std::string Md5Hex(std::string_view text);
std::string Base64(std::string_view bytes);

/// The fields of a form body ("a=1&b=2"), in the order sent, decoded.
std::vector<std::pair<std::string, std::string>> FormFields(std::string_view body);

} // namespace Vantor::Serve
