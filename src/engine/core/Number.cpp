/*
 * Converts numbers and booleans to and from text. Parsing trims ASCII spaces, checks the whole
 * text and returns an empty optional when it does not fit. Formatting wraps the value in a Number,
 * which FormatNumber sends either to a standard letter format or to a custom pattern. Apart from
 * hexadecimal and non-finite values, both routes turn the value into a Decimal, a string of digits
 * with a scale, round that, and lay out characters from it. Rounding therefore works on decimal
 * digits, never on binary floating point, and format strings that cannot be honoured raise
 * FormatError.
 */
#include "engine/core/Number.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Error.h"
#include "engine/core/Format.h"

namespace Vantor {
namespace {

// Parsing.

bool IsAsciiSpace(char c) {
    // The range from '\t' to '\r' also takes in line feed, vertical tab and form feed. Direct
    // comparison avoids isspace, which depends on the locale and is undefined for negative char
    // values.
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Narrows the view without copying, so the result lives only as long as the caller's text. Text
// made only of spaces ends up empty.
std::string_view TrimAscii(std::string_view text) {
    while (!text.empty() && IsAsciiSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsAsciiSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Folds only A to Z, by adding 32 ('A' is 65, 'a' is 97). Other bytes, such as those of accented
// UTF-8 letters, must match exactly.
bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
        if (x != y) {
            return false;
        }
    }
    return true;
}

// Accepts one optional sign followed by digits up to the end, so "12a" and "- 5" give no value
// rather than a partial one.
template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
    text = TrimAscii(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Accumulate the magnitude unsigned, so that the most negative value fits.
    using Unsigned = std::make_unsigned_t<Int>;
    // A negative number may reach one further than a positive one: for int32_t the limit is
    // 2147483648 after a minus and 2147483647 otherwise.
    Unsigned limit = negative ? Unsigned(std::numeric_limits<Int>::max()) + 1u
                              : Unsigned(std::numeric_limits<Int>::max());
    Unsigned magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        Unsigned digit = static_cast<Unsigned>(c - '0');
        // Tests whether magnitude * 10 + digit stays within the limit without computing it, since
        // the product could wrap. With limit 2147483647 and magnitude 214748364, digit 7 gives
        // 2147483640 / 10 = 214748364 and passes; digit 8 gives 214748363 and is refused.
        if (magnitude > (limit - digit) / 10u) {
            return std::nullopt;
        }
        magnitude = magnitude * 10u + digit;
    }
    // The negation is done unsigned because the lowest value has no positive counterpart in Int: 0
    // - 2147483648 wraps to 2147483648, which converts to -2147483648.
    return negative ? static_cast<Int>(Unsigned(0) - magnitude) : static_cast<Int>(magnitude);
}

// Well-formed text whose value is out of range still succeeds, as infinity or zero; an empty
// result means the text is not a number.
template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
    text = TrimAscii(text);
    bool negative = false;
    std::string_view body = text;
    // from_chars does not accept a leading '+', so the sign is taken off here and applied to the
    // finished value. That also makes "-0" a negative zero.
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (EqualsAsciiIgnoreCase(body, "infinity")) {
        return negative ? -std::numeric_limits<Real>::infinity()
                        : std::numeric_limits<Real>::infinity();
    }
    // Compares the text with its sign still on, so "-nan" is refused while "-infinity" is accepted
    // above.
    if (EqualsAsciiIgnoreCase(text, "nan")) {
        return std::numeric_limits<Real>::quiet_NaN();
    }
    // Check the shape first: digits, an optional point and fraction, an optional exponent.
    size_t i = 0;
    // Counts digits on both sides of the point, so "5." and ".5" pass but "." does not. The shape
    // check also keeps out spellings that from_chars would take by itself, such as "inf".
    size_t mantissaDigits = 0;
    int leadingZeros = 0; // Of the integer part, to tell overflow from underflow below.
    int integerDigits = 0;
    bool seenNonZero = false;
    int zerosAfterPoint = 0;
    while (i < body.size() && IsDigit(body[i])) {
        if (body[i] != '0') {
            seenNonZero = true;
        } else if (!seenNonZero) {
            ++leadingZeros;
        }
        ++integerDigits;
        ++mantissaDigits;
        ++i;
    }
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && IsDigit(body[i])) {
            if (body[i] != '0') {
                seenNonZero = true;
            } else if (!seenNonZero) {
                // Only zeros before the first significant digit count: "0.00102" gives 2.
                ++zerosAfterPoint;
            }
            ++mantissaDigits;
            ++i;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    int64_t exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            negativeExponent = body[i] == '-';
            ++i;
        }
        size_t exponentStart = i;
        while (i < body.size() && IsDigit(body[i])) {
            // The cap keeps the sum from overflowing however many exponent digits follow, and is
            // still far outside the range of a double.
            exponent = std::min<int64_t>(exponent * 10 + (body[i] - '0'), 100000);
            ++i;
        }
        // "1e" and "1e+" are refused here; from_chars would read the 1 and stop before the letter.
        if (i == exponentStart) {
            return std::nullopt;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (i != body.size()) {
        return std::nullopt;
    }
    Real value = 0;
    auto [end, error] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Where the first significant digit stands decides which way the range was left.
        int64_t magnitude = integerDigits - leadingZeros > 0
                                ? integerDigits - leadingZeros + exponent
                                : -zerosAfterPoint + exponent;
        // from_chars leaves value untouched when out of range, so the result is chosen here.
        // "1e400" gives 1 + 400 = 401, hence infinity; "0.001e-400" gives -2 - 400 = -402, hence
        // zero.
        value = magnitude > 0 ? std::numeric_limits<Real>::infinity() : Real(0);
    } else if (error != std::errc() || end != body.data() + body.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// Formatting. Every number is first turned into decimal digits, then laid out.

/// value = 0.d1 d2 d3 ... x 10^scale; no leading or trailing zeros, so zero has no digits.
struct Decimal {
    // Kept apart from the digits, so rounding treats both signs alike. It stays set when rounding
    // removes all digits, and the text builders decide whether to show it.
    bool negative = false;
    std::string digits;
    // Places the point relative to the first digit: 1200 is "12" with scale 4, and 0.005 is "5"
    // with scale -2.
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
    /// The digit at index (0 is the first significant one), '0' outside the stored digits.
    char DigitAt(int index) const {
        // Lets the layout loops run past either end of the digits. The last two places of 1200
        // read as '0', as do the zeros after the point in 0.005, which have negative indexes.
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }

    // Restores the form the struct promises. Each leading zero removed lowers the scale by one,
    // while trailing zeros do not affect it: "00120" with scale 5 becomes "12" with scale 3, both
    // meaning 120.
    void StripZeros() {
        size_t first = digits.find_first_not_of('0');
        if (first == std::string::npos) {
            digits.clear();
            scale = 0;
            return;
        }
        digits.erase(0, first);
        scale -= static_cast<int>(first);
        digits.erase(digits.find_last_not_of('0') + 1);
    }

    /// Keeps the first `keep` digits, rounding half away from zero.
    void Round(int keep) {
        if (keep >= static_cast<int>(digits.size())) {
            return;
        }
        // The cut lies at least one place before the first digit, so the value is under a tenth of
        // the last kept unit and can only round to zero: 0.009 (scale -2) to one decimal gives
        // keep = -1.
        if (keep < 0) {
            digits.clear();
            scale = 0;
            return;
        }
        // With keep equal to 0 the first digit alone decides: 0.7 to no decimals has scale 0, and
        // becomes "1" with scale 1.
        bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            // Carries through trailing nines. For 9.995 with keep 3, "999" turns into "000", a '1'
            // goes in front and the scale rises from 1 to 2, giving 10.
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') {
                digits[i] = '0';
                --i;
            }
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.begin(), '1');
                ++scale;
            }
        }
        // Both a carry and a plain cut can leave zeros at the end, as when "1004" is cut to "100".
        StripZeros();
    }
};

/// The digits of "d.ddde[+-]x" or "ddd.ddd" text as written by to_chars.
Decimal ParseCharsOutput(std::string_view text, bool negative) {
    Decimal decimal;
    decimal.negative = negative;
    int pointAt = -1;
    int digitCount = 0;
    size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            pointAt = digitCount;
        } else {
            decimal.digits += text[i];
            ++digitCount;
        }
    }
    int exponent = 0;
    if (i < text.size()) {
        // Steps over the 'e' and a '+', which to_chars writes but from_chars does not read. A '-'
        // is left in place for from_chars.
        std::from_chars(text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0),
                        text.data() + text.size(), exponent);
    }
    // "1.25e+02" has digits "125", the point after 1 digit and exponent 2, so the scale is 3 and
    // 0.125 x 10^3 = 125. Without a point, it stands after the last digit.
    decimal.scale = (pointAt < 0 ? digitCount : pointAt) + exponent;
    decimal.StripZeros();
    return decimal;
}

template <class Real>
Decimal ShortestDecimal(Real value) {
    std::array<char, 64> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                std::chars_format::scientific);
    return ParseCharsOutput({buffer.data(), result.ptr}, std::signbit(value));
}

/// Every digit of the binary value: a double's fraction ends after at most 1074 places.
Decimal ExactDecimal(double value) {
    double magnitude = std::fabs(value);
    int precision = 0;
    if (magnitude != 0.0) {
        int exponent;
        // Finds the weight of the lowest set bit, since a fraction ending at 2^-n needs exactly n
        // decimals. For 0.375, frexp gives 0.75 and exponent -1; the mantissa 3 x 2^51 has 51
        // trailing zeros, so lowestBit is -1 - 53 + 51 = -3 and the precision is 3.
        double fraction = std::frexp(magnitude, &exponent);
        auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
        int lowestBit = exponent - 53 + std::countr_zero(mantissa);
        precision = lowestBit < 0 ? -lowestBit : 0;
    }
    // The largest double has 309 digits before the point and the smallest needs 1074 places after
    // it. Values with a fraction are below 2^53, so the two lengths never add up, and the buffer
    // is large enough.
    std::array<char, 1500> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                std::chars_format::fixed, precision);
    return ParseCharsOutput({buffer.data(), result.ptr}, std::signbit(value));
}

Decimal IntegerDecimal(bool negative, uint64_t magnitude) {
    std::array<char, 24> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    return ParseCharsOutput({buffer.data(), result.ptr}, negative);
}

/// What is being formatted: an integer of some width, or a float or double.
struct Number {
    enum class Kind { Integer, Float, Double };
    Kind kind = Kind::Integer;
    bool negative = false;
    uint64_t magnitude = 0;
    // Only hexadecimal output depends on the width, to cut a negative number to its own size.
    int bits = 64;
    // A float is stored widened, which is exact; kind remembers where it came from.
    double real = 0.0;

    static Number Integer(int64_t value, int bits) {
        Number number;
        number.negative = value < 0;
        // Converts before negating, because negating the lowest int64_t as a signed value would
        // overflow.
        number.magnitude =
            value < 0 ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        number.bits = bits;
        return number;
    }
    static Number Unsigned(uint64_t value) {
        Number number;
        number.magnitude = value;
        return number;
    }
    static Number Real(double value, Kind kind) {
        Number number;
        number.kind = kind;
        number.real = value;
        // signbit also sees the sign of -0.0, which a comparison with zero would miss.
        number.negative = std::signbit(value);
        return number;
    }

    bool IsInteger() const { return kind == Kind::Integer; }
    Decimal Exact() const {
        return IsInteger() ? IntegerDecimal(negative, magnitude) : ExactDecimal(real);
    }
    Decimal Shortest() const {
        if (IsInteger()) {
            return IntegerDecimal(negative, magnitude);
        }
        // Narrowing gives back the original float, so the digits are the shortest for that type.
        return kind == Kind::Float ? ShortestDecimal(static_cast<float>(real))
                                   : ShortestDecimal(real);
    }
};

// A comma follows a digit when a multiple of three digits is still to come: in "1234567" that is
// after the 1 (6 left) and after the 4 (3 left).
void AppendGrouped(std::string& out, std::string_view digits, bool grouping) {
    for (size_t i = 0; i < digits.size(); ++i) {
        out += digits[i];
        size_t remaining = digits.size() - 1 - i;
        if (grouping && remaining > 0 && remaining % 3 == 0) {
            out += ',';
        }
    }
}

// A value that has rounded to zero shows no minus: -0.001 with two decimals is "0.00".
void AppendSign(std::string& out, const Decimal& decimal) {
    if (decimal.negative && !decimal.IsZero()) {
        out += '-';
    }
}

/// The exponent as a sign and at least minDigits digits.
void AppendExponent(std::string& out, int exponent, bool alwaysSign, int minDigits) {
    if (exponent < 0) {
        out += '-';
    } else if (alwaysSign) {
        out += '+';
    }
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(minDigits - digits.size(), '0');
    }
    out += digits;
}

/// Fixed notation with exactly `decimals` places; the value must already be rounded to them.
std::string FixedText(const Decimal& decimal, int decimals, bool grouping) {
    std::string out;
    AppendSign(out, decimal);
    std::string integer;
    // A scale of zero or less leaves no integer digits, and a single "0" is written instead.
    for (int i = 0; i < decimal.scale; ++i) {
        integer += decimal.DigitAt(i);
    }
    AppendGrouped(out, integer.empty() ? "0" : integer, grouping);
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) {
            // The first place after the point is at index scale. For 0.005 that is -2, so two
            // zeros come before the 5.
            out += decimal.DigitAt(decimal.scale + i);
        }
    }
    return out;
}

// The integer part takes up scale digits, so scale + decimals are kept. 0.125 with two decimals
// keeps 2 of "125" and becomes 0.13. The parameter is a copy because rounding changes it.
std::string FixedFormat(Decimal decimal, int decimals, bool grouping) {
    decimal.Round(decimal.scale + decimals);
    return FixedText(decimal, decimals, grouping);
}

/// "d.dddE+ddd": `decimals` places, or only the significant ones when decimals is negative.
std::string ScientificText(const Decimal& decimal, int decimals, char e, int exponentDigits) {
    std::string out;
    AppendSign(out, decimal);
    out += decimal.DigitAt(0);
    int places = decimals >= 0 ? decimals : static_cast<int>(decimal.digits.size()) - 1;
    if (places > 0) {
        out += '.';
        for (int i = 1; i <= places; ++i) {
            out += decimal.DigitAt(i);
        }
    }
    out += e;
    // The stored point stands before the first digit and the printed one after it, so the exponent
    // is one less than the scale: 1234.5 has scale 4 and exponent 3. Zero has no meaningful scale,
    // so its exponent is fixed at 0.
    AppendExponent(out, decimal.IsZero() ? 0 : decimal.scale - 1, true, exponentDigits);
    return out;
}

/// The general form of already rounded digits: fixed unless the exponent is far out.
std::string GeneralText(const Decimal& decimal, int maxDigits, char e) {
    if (decimal.IsZero()) {
        // Unlike the fixed and scientific forms, this one keeps the sign of a negative zero.
        return decimal.negative ? "-0" : "0";
    }
    // 0.0001 has scale -3 and stays fixed, while 0.00001 has scale -4 and becomes "1E-05". At the
    // upper end, a number with more integer digits than maxDigits goes scientific.
    if (decimal.scale > maxDigits || decimal.scale < -3) {
        return ScientificText(decimal, -1, e, 2);
    }
    int decimals = std::max(0, static_cast<int>(decimal.digits.size()) - decimal.scale);
    return FixedText(decimal, decimals, false);
}

std::string NonFinite(double value) {
    // Tested first because comparisons with NaN are false; its sign is not shown.
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string Hexadecimal(const Number& number, int minDigits, bool upper) {
    // Rebuilds the two's complement bits from sign and magnitude. For -1 this sets all 64 bits,
    // and the mask below cuts a 32-bit number to FFFFFFFF.
    uint64_t bits = number.negative ? 0u - number.magnitude : number.magnitude;
    if (number.bits == 32) {
        bits &= 0xFFFFFFFFu;
    }
    std::array<char, 24> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), bits, 16);
    std::string digits(buffer.data(), result.ptr);
    if (upper) {
        for (char& c : digits) {
            if (c >= 'a' && c <= 'f') {
                c = static_cast<char>(c - 32);
            }
        }
    }
    // Without a precision in the format minDigits is -1, so nothing is padded.
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, minDigits - digits.size(), '0');
    }
    return digits;
}

// Custom patterns.

/// Calls visit(index, c) for each character of a section that is a pattern character, and
/// literal(text) for quoted, escaped and other text, in order.
template <class Pattern, class Literal>
void WalkSection(std::string_view section, Pattern pattern, Literal literal) {
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\'' || c == '"') {
            // A backslash inside quotes is ordinary text. SplitSections follows the same rule, and
            // the two must agree on where quoted text ends.
            size_t close = section.find(c, i + 1);
            if (close == std::string_view::npos) {
                throw FormatError(
                    Format("the number format \"{}\" has an unclosed quote", section));
            }
            literal(section.substr(i + 1, close - i - 1));
            i = close;
        } else if (c == '\\') {
            // A backslash at the very end has nothing to escape and produces no output.
            if (i + 1 < section.size()) {
                ++i;
                literal(section.substr(i, 1));
            }
        } else if (c == '0' || c == '#' || c == '.' || c == ',' || c == '%' || c == 'E' ||
                   c == 'e') {
            // The visitor returns the index of the last character it used, and the loop steps on
            // from there. This is how a whole exponent such as "E+00" is taken at once.
            i = pattern(i, c);
        } else {
            literal(section.substr(i, 1));
        }
    }
}

std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            // Skips the escaped character, so "\;" does not split and "\'" does not open a quote.
            ++i;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // Added even when empty, so there is always at least one section for callers to index.
    sections.push_back(format.substr(start));
    return sections;
}

/// What a custom section asks for, read in one pass.
struct CustomLayout {
    int integerPlaceholders = 0;
    // Counted in placeholders, not characters, as is lastFractionZero; -1 means there is no '0' on
    // that side of the point.
    int firstIntegerZero = -1;
    int fractionPlaceholders = 0;
    int lastFractionZero = -1;
    bool hasPoint = false;
    bool grouping = false;
    int scalingCommas = 0;
    int percents = 0;
    bool scientific = false;
    size_t exponentAt = std::string_view::npos; // Where the E stands.
    size_t exponentEnd = 0;                     // Past its sign and zeros.
    bool exponentSign = false;
    int exponentDigits = 0;

    explicit CustomLayout(std::string_view section) {
        // A comma's role depends on what follows it. Another integer placeholder makes it
        // grouping, as in "#,##0"; the point or the end makes it scaling, as in "0,,". Commas are
        // therefore counted and only judged later.
        int commasAfterPlaceholder = 0;
        bool countingCommas = false;
        WalkSection(
            section,
            [&](size_t i, char c) {
                if (c == 'E' || c == 'e') {
                    size_t j = i + 1;
                    bool sign = j < section.size() && (section[j] == '+' || section[j] == '-');
                    if (sign) {
                        ++j;
                    }
                    size_t zeros = j;
                    while (zeros < section.size() && section[zeros] == '0') {
                        ++zeros;
                    }
                    // An exponent needs at least one '0' after the letter and optional sign, and
                    // only the first one counts.
                    if (scientific || zeros == j) {
                        return i; // Not an exponent: a literal letter.
                    }
                    scientific = true;
                    exponentAt = i;
                    exponentEnd = zeros;
                    // "E+0" shows the sign of every exponent, "E-0" and "E0" only a minus.
                    exponentSign = sign && section[i + 1] == '+';
                    exponentDigits = static_cast<int>(zeros - j);
                    countingCommas = false;
                    return zeros - 1;
                }
                // Characters after the exponent must not change the layout; FormatSection copies
                // them out as text.
                if (exponentAt != std::string_view::npos && i >= exponentAt) {
                    return i;
                }
                if (c == '0' || c == '#') {
                    if (hasPoint) {
                        if (c == '0') {
                            lastFractionZero = fractionPlaceholders;
                        }
                        ++fractionPlaceholders;
                    } else {
                        if (c == '0' && firstIntegerZero < 0) {
                            firstIntegerZero = integerPlaceholders;
                        }
                        if (commasAfterPlaceholder > 0) {
                            grouping = true;
                        }
                        ++integerPlaceholders;
                        commasAfterPlaceholder = 0;
                        countingCommas = true;
                    }
                } else if (c == '.') {
                    if (!hasPoint) {
                        hasPoint = true;
                        scalingCommas = countingCommas ? commasAfterPlaceholder : 0;
                        countingCommas = false;
                    }
                } else if (c == ',') {
                    if (countingCommas) {
                        ++commasAfterPlaceholder;
                    }
                } else if (c == '%') {
                    ++percents;
                    countingCommas = false;
                }
                return i;
            },
            [&](std::string_view) { countingCommas = false; });
        if (!hasPoint && !scientific) {
            scalingCommas = commasAfterPlaceholder; // Before the implied point.
        }
    }

    // Every placeholder from the first '0' on must show a digit: "#00#" has 4 placeholders, its
    // first zero at 1, so at least 3 digits.
    int MinIntegerDigits() const {
        return firstIntegerZero < 0 ? 0 : integerPlaceholders - firstIntegerZero;
    }
    // The same rule from the other side: ".0#0#" has its last zero at 2, so at least 3 places are
    // kept.
    int MinFractionDigits() const { return lastFractionZero + 1; }
};

std::string FormatSection(std::string_view section, Decimal value, bool autoMinus) {
    CustomLayout layout(section);
    // Moves the decimal point instead of multiplying, so no precision is lost: "0%" turns 0.25
    // into 25, and "0," turns 1234567 into 1234.567, shown as 1235. It must come before rounding.
    value.scale += 2 * layout.percents - 3 * layout.scalingCommas;
    // A zero with scale 2, as a percent sign would give it, would print as "00".
    if (value.IsZero()) {
        value.scale = 0;
    }
    int exponent = 0;
    if (layout.scientific) {
        value.Round(std::max(1, layout.integerPlaceholders + layout.fractionPlaceholders));
        if (!value.IsZero()) {
            // Rounds first, since a carry can raise the scale, then fills the integer placeholders
            // and moves the rest into the exponent. 12345 with "0.00E+00" rounds to "123" at scale
            // 5, so the exponent is 4 and the text "1.23E+04".
            exponent = value.scale - layout.integerPlaceholders;
            value.scale = layout.integerPlaceholders;
        }
    } else {
        value.Round(value.scale + layout.fractionPlaceholders);
    }

    std::string integer;
    for (int i = 0; i < value.scale; ++i) {
        integer += value.DigitAt(i);
    }
    if (static_cast<int>(integer.size()) < layout.MinIntegerDigits()) {
        integer.insert(0, layout.MinIntegerDigits() - integer.size(), '0');
    }
    std::string fraction;
    for (int i = 0; i < layout.fractionPlaceholders; ++i) {
        fraction += value.DigitAt(value.scale + i);
    }
    // Drops zeros that only '#' placeholders asked for: 1.5 gives "1.5" with "0.0##" but "1.50"
    // with "0.00".
    while (static_cast<int>(fraction.size()) > layout.MinFractionDigits() &&
           fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string out;
    // Checked after rounding, so -0.001 with "0.00" has no minus.
    if (autoMinus && value.negative && !value.IsZero()) {
        out += '-';
    }
    int digitCount = static_cast<int>(integer.size());
    int surplus = digitCount - layout.integerPlaceholders; // Digits beyond the placeholders.
    int integerIndex = 0;
    int fractionIndex = 0;
    bool pastPoint = false;
    auto appendIntegerDigit = [&](int index) {
        if (index >= digitCount) {
            return;
        }
        out += integer[index];
        int remaining = digitCount - 1 - index;
        if (layout.grouping && remaining > 0 && remaining % 3 == 0) {
            out += ',';
        }
    };
    WalkSection(
        section,
        [&](size_t i, char c) {
            // The layout pass found this position with the same walk, so the indexes match; the
            // return value skips the sign and zeros already replaced by the real exponent.
            if (i == layout.exponentAt) {
                out += c;
                AppendExponent(out, exponent, layout.exponentSign, layout.exponentDigits);
                return layout.exponentEnd - 1;
            }
            if (layout.exponentAt != std::string_view::npos && i > layout.exponentAt) {
                out += c; // After the exponent, nothing is a placeholder any more.
                return i;
            }
            if (c == '0' || c == '#') {
                if (!pastPoint) {
                    // The first placeholder also writes the surplus digits: 12345 with "##" has
                    // surplus 3, so it writes indexes 0 to 3 and the second writes index 4. With
                    // too few digits the surplus is negative, and leading placeholders write
                    // nothing until last reaches 0.
                    int last = integerIndex + surplus;
                    int first = integerIndex == 0 ? 0 : last;
                    for (int index = std::max(first, 0); index <= last; ++index) {
                        appendIntegerDigit(index);
                    }
                    ++integerIndex;
                } else {
                    if (fractionIndex < static_cast<int>(fraction.size())) {
                        out += fraction[fractionIndex];
                    }
                    ++fractionIndex;
                }
            } else if (c == '.') {
                if (!pastPoint) {
                    pastPoint = true;
                    // No point is written without a fraction, so 3 with "0.##" is "3".
                    if (!fraction.empty()) {
                        out += '.';
                    }
                } else {
                    out += c;
                }
            } else if (c == '%') {
                out += '%';
            } else if (c == 'E' || c == 'e') {
                out += c;
            }
            return i;
        },
        [&](std::string_view text) { out += text; });
    return out;
}

// Picks among up to three sections: positive, negative and zero. An empty second or third section
// counts as absent, and non-finite values ignore the pattern.
std::string FormatCustom(const Number& number, std::string_view format) {
    if (!number.IsInteger() && !std::isfinite(number.real)) {
        return NonFinite(number.real);
    }
    std::vector<std::string_view> sections = SplitSections(format);
    if (sections.size() > 3) {
        throw FormatError(Format("the number format \"{}\" has more than three sections", format));
    }
    Decimal value = number.Exact();
    std::string_view section = sections[0];
    bool autoMinus = true;
    if (value.negative && !value.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        // The negative section supplies its own sign or brackets, so -5 with "0;(0)" is "(5)".
        autoMinus = false;
    }
    std::string text = FormatSection(section, value, autoMinus);
    if (sections.size() >= 3 && !sections[2].empty()) {
        // The zero section applies to a value that rounds to zero in its own section.
        Decimal rounded = value;
        CustomLayout layout(section);
        // Repeats the scaling and rounding of FormatSection, and must stay in step with it. With
        // "0.00" as the first section, 0.004 rounds to zero and is shown by the third section.
        rounded.scale += 2 * layout.percents - 3 * layout.scalingCommas;
        rounded.Round(layout.scientific
                          ? std::max(1, layout.integerPlaceholders + layout.fractionPlaceholders)
                          : rounded.scale + layout.fractionPlaceholders);
        if (rounded.IsZero()) {
            return FormatSection(sections[2], Decimal{}, false);
        }
    }
    return text;
}

constexpr int kMaxPrecision = 999;

std::string FormatNumber(const Number& number, std::string_view format) {
    // A letter followed by nothing but digits is a standard format; anything else, such as "0.0"
    // or "Fx", is read as a custom pattern.
    bool standard =
        !format.empty() &&
        ((format[0] >= 'A' && format[0] <= 'Z') || (format[0] >= 'a' && format[0] <= 'z')) &&
        std::all_of(format.begin() + 1, format.end(), IsDigit);
    if (format.empty()) {
        format = "G";
        standard = true;
    }
    if (!standard) {
        return FormatCustom(number, format);
    }
    char letter = format[0];
    int precision = -1;
    if (format.size() > 1) {
        // The letter and three digits make four characters, so the precision read below cannot
        // exceed 999.
        if (format.size() > 4) {
            throw FormatError(Format("the precision of the number format \"{}\" is above {}",
                                     format, kMaxPrecision));
        }
        std::from_chars(format.data() + 1, format.data() + format.size(), precision);
    }
    char upper = letter >= 'a' ? static_cast<char>(letter - 32) : letter;
    bool integerOnly = upper == 'D' || upper == 'X';
    if (integerOnly && !number.IsInteger()) {
        throw FormatError(
            Format("the number format \"{}\" is for integers, not fractional numbers", format));
    }
    if (!number.IsInteger() && !std::isfinite(number.real)) {
        switch (upper) {
        case 'F':
        case 'N':
        case 'P':
        case 'E':
        case 'G':
        case 'R':
            return NonFinite(number.real);
        // An unknown letter goes on to the error at the end, so a bad format is reported for NaN
        // and infinity too.
        default:
            break;
        }
    }
    char e = letter >= 'a' ? 'e' : 'E';
    switch (upper) {
    case 'F':
        return FixedFormat(number.Exact(), precision < 0 ? 2 : precision, false);
    case 'N':
        return FixedFormat(number.Exact(), precision < 0 ? 2 : precision, true);
    case 'P': {
        Decimal value = number.Exact();
        // Multiplies by 100 by moving the point; zero is left alone because a scale of 2 would
        // print it as "00".
        if (!value.IsZero()) {
            value.scale += 2;
        }
        return FixedFormat(value, precision < 0 ? 2 : precision, true) + " %";
    }
    case 'E': {
        int decimals = precision < 0 ? 6 : precision;
        Decimal value = number.Exact();
        // One digit stands before the point, so decimals + 1 significant digits are kept.
        value.Round(decimals + 1);
        return ScientificText(value, decimals, e, 3);
    }
    case 'G':
        // "G" and "G0" fall through to the shortest form below.
        if (precision > 0) {
            Decimal value = number.Exact();
            value.Round(precision);
            return GeneralText(value, precision, e);
        }
        [[fallthrough]];
    case 'R':
        if (number.IsInteger()) {
            return FixedText(number.Exact(), 0, false);
        }
        // A precision given with R is not used. Up to 15 integer digits are written out, so 1e15,
        // which has 16, becomes "1E+15".
        return GeneralText(number.Shortest(), 15, e);
    case 'D': {
        Decimal value = number.Exact();
        // Laid out without the sign, so that padding goes between sign and digits and the
        // precision counts digits only: -42 with "D5" is "-00042".
        std::string digits = FixedText(Decimal{false, value.digits, value.scale}, 0, false);
        if (static_cast<int>(digits.size()) < precision) {
            digits.insert(0, precision - digits.size(), '0');
        }
        return (value.negative && !value.IsZero() ? "-" : "") + digits;
    }
    case 'X':
        // The case of the format letter sets the case of the digits: 255 is "00FF" with "X4" and
        // "00ff" with "x4".
        return Hexadecimal(number, precision, letter == 'X');
    default:
        throw FormatError(Format("\"{}\" is not a number format", format));
    }
}

} // namespace

std::optional<int32_t> TryParseInt32(std::string_view text) noexcept {
    return ParseInteger<int32_t>(text);
}

std::optional<int64_t> TryParseInt64(std::string_view text) noexcept {
    return ParseInteger<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) noexcept {
    return ParseReal<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) noexcept {
    return ParseReal<double>(text);
}

// Only the two words count, in any letter case; "1" and "0" give no value.
std::optional<bool> TryParseBool(std::string_view text) noexcept {
    text = TrimAscii(text);
    if (EqualsAsciiIgnoreCase(text, "true")) {
        return true;
    }
    if (EqualsAsciiIgnoreCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

// Returns 0 to 15, or -1 for a character that is not a hexadecimal digit, which callers must check
// before using the value.
int HexDigitValue(char c) noexcept {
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

std::string ToString(int32_t value) {
    return std::to_string(value);
}
std::string ToString(int64_t value) {
    return std::to_string(value);
}
std::string ToString(uint64_t value) {
    return std::to_string(value);
}

// Passing the float kind keeps the text short: 0.1f gives "0.1", not the digits of its double
// value.
std::string ToString(float value) {
    return FormatNumber(Number::Real(value, Number::Kind::Float), "R");
}

std::string ToString(double value) {
    return FormatNumber(Number::Real(value, Number::Kind::Double), "R");
}

std::string ToString(int32_t value, std::string_view format) {
    return FormatNumber(Number::Integer(value, 32), format);
}

std::string ToString(int64_t value, std::string_view format) {
    return FormatNumber(Number::Integer(value, 64), format);
}

std::string ToString(uint64_t value, std::string_view format) {
    return FormatNumber(Number::Unsigned(value), format);
}

std::string ToString(float value, std::string_view format) {
    return FormatNumber(Number::Real(value, Number::Kind::Float), format);
}

std::string ToString(double value, std::string_view format) {
    return FormatNumber(Number::Real(value, Number::Kind::Double), format);
}

} // namespace Vantor
