#pragma once

#include <cstdint>
#include <string_view>

namespace Vantor {

/// How two texts are compared: by UTF-16 code units (ordinal), or by the rules of a language
/// (culture-aware: the process's default locale; invariant: the root locale's rules), each also
/// blind to letter case. The values are the ones that stored settings and scripts use.
enum class StringComparison : int32_t {
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};

/// Negative, zero or positive as a sorts before, with or after b.
int CompareStrings(std::string_view a, std::string_view b, StringComparison mode);
inline bool StringsEqual(std::string_view a, std::string_view b, StringComparison mode) {
    return CompareStrings(a, b, mode) == 0;
}
/// The UTF-16 index of the first match of value at or after startIndex, and its length in
/// UTF-16 units (a culture-aware match may differ in length from the value); index -1 when
/// there is none. An empty value is found at startIndex. A startIndex outside 0..length
/// raises `IndexError`.
struct StringMatch {
    int64_t index = -1;
    int64_t length = 0;
};
StringMatch FindString(std::string_view text, std::string_view value, int64_t startIndex,
                       StringComparison mode);

} // namespace Vantor
