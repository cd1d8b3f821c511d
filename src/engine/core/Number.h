#pragma once

// The one place where numbers become text and text becomes numbers. Nothing here looks at the
// locale: the decimal point is '.', the group separator ',' and the names of the special values
// "NaN", "Infinity" and "-Infinity".
//
// Without a format, a float or double is written as the shortest text that reads back as the
// same value: fixed notation when 0.0001 <= |value| < 1e15 ("1.5", "0.1", "100000000000000"),
// otherwise scientific with a signed exponent of at least two digits ("1E+20", "1.5E-05").
// Negative zero is "-0". A float is shortened as a float ("0.1", not "0.100000001490116").
//
// Format strings are the standard numeric ones: a letter and an optional precision.
//   F/f  fixed, precision decimals (default 2)          1234.5 "F2" -> "1234.50"
//   N/n  fixed with group separators (default 2)        1234.5 "N1" -> "1,234.5"
//   P/p  percent: times 100, grouped, then " %"         0.125 "P1" -> "12.5 %"
//   E/e  scientific, precision decimals (default 6)     1234.5 "E2" -> "1.23E+003"
//   G/g  general: shortest (as above) or precision significant digits, scientific when the
//        decimal exponent is below -4 or at least the precision (integers: all digits)
//   R/r  round trip: the shortest text, as without a format
//   D/d  integers only: at least precision digits        42 "D5" -> "00042"
//   X/x  integers only: hexadecimal, at least precision digits; negative values as their
//        two's complement in the value's width (32 bits for int32, else 64)
// Anything else is a custom pattern: 0 (a digit or zero), # (a digit if any), . (the decimal
// point), , (group separators between placeholders; before the decimal point, a division by
// 1000 each), % (times 100), E+0 / E-0 / E0 (scientific), ; (sections for positive, negative
// and zero), 'quoted' or "quoted" text and \c, taken as they stand; any other character is
// copied. A bad format raises `FormatError`.
//
// Rounding is of the exact binary value, half away from zero: 0.125 "F2" is "0.13", while 2.675
// (really 2.67499999...) is "2.67". A value that rounds to zero shows no minus sign.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

// Parsing is strict: an optional sign and the digits, with ASCII white space allowed only at the
// ends. Integers out of range are absent. Floats take "1.5", ".5", "5.", "1e-3", "Infinity",
// "-Infinity" and "NaN" (case-insensitive); no group separators, no hexadecimal. Values too
// large for the type read as infinity, too small as zero.
std::optional<int32_t> TryParseInt32(std::string_view text) noexcept;
std::optional<int64_t> TryParseInt64(std::string_view text) noexcept;
std::optional<float> TryParseFloat(std::string_view text) noexcept;
std::optional<double> TryParseDouble(std::string_view text) noexcept;
/// "true" or "false", case-insensitive.
std::optional<bool> TryParseBool(std::string_view text) noexcept;
/// The value of one hexadecimal digit of either case; -1 for any other character.
int HexDigitValue(char c) noexcept;

std::string ToString(int32_t value);
std::string ToString(int64_t value);
std::string ToString(uint64_t value);
std::string ToString(float value);
std::string ToString(double value);

std::string ToString(int32_t value, std::string_view format);
std::string ToString(int64_t value, std::string_view format);
std::string ToString(uint64_t value, std::string_view format);
std::string ToString(float value, std::string_view format);
std::string ToString(double value, std::string_view format);

} // namespace Vantor
