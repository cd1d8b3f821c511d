#include "engine/core/StringComparison.h"

#include <memory>
#include <mutex>
#include <string>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stsearch.h>
#include <unicode/unistr.h>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace Vantor {

namespace {

bool IsCulture(StringComparison mode) {
    return mode != StringComparison::Ordinal && mode != StringComparison::OrdinalIgnoreCase;
}

bool IgnoresCase(StringComparison mode) {
    return mode == StringComparison::CurrentCultureIgnoreCase ||
           mode == StringComparison::InvariantCultureIgnoreCase ||
           mode == StringComparison::OrdinalIgnoreCase;
}

/// One collator per culture mode, made on first use. ICU collators are safe to share for
/// comparing once made; searches clone them.
const icu::Collator& CollatorFor(StringComparison mode) {
    static std::once_flag once;
    static std::unique_ptr<icu::Collator> collators[4];
    std::call_once(once, [] {
        for (int i = 0; i < 4; ++i) {
            UErrorCode status = U_ZERO_ERROR;
            // The C locale's ICU form orders by code point, with no language to follow: it
            // stands for no culture, so the root rules apply.
            icu::Locale locale = icu::Locale::getDefault();
            if (i >= 2 || std::string_view(locale.getName()) == "en_US_POSIX") {
                locale = icu::Locale::getRoot();
            }
            collators[i].reset(icu::Collator::createInstance(locale, status));
            if (U_FAILURE(status) || !collators[i]) {
                status = U_ZERO_ERROR;
                collators[i].reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
            }
            collators[i]->setStrength(i % 2 == 1 ? icu::Collator::SECONDARY
                                                 : icu::Collator::TERTIARY);
        }
    });
    return *collators[static_cast<int>(mode)];
}

icu::UnicodeString Unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
}

std::u16string Folded(std::string_view text) {
    return ToUtf16(ToUpper(text));
}

} // namespace

int CompareStrings(std::string_view a, std::string_view b, StringComparison mode) {
    if (!IsCulture(mode)) {
        if (IgnoresCase(mode)) {
            std::u16string x = Folded(a);
            std::u16string y = Folded(b);
            return x.compare(y) < 0 ? -1 : x == y ? 0 : 1;
        }
        return CompareOrdinal(a, b);
    }
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result = CollatorFor(mode).compare(Unicode(a), Unicode(b), status);
    return result == UCOL_LESS ? -1 : result == UCOL_EQUAL ? 0 : 1;
}

StringMatch FindString(std::string_view text, std::string_view value, int64_t startIndex,
                       StringComparison mode) {
    int64_t length = Utf16Length(text);
    if (startIndex < 0 || startIndex > length) {
        throw IndexError(Format("start index {} is outside a text of {}", startIndex, length));
    }
    if (value.empty()) {
        return {startIndex, 0};
    }
    if (!IsCulture(mode)) {
        std::u16string haystack = IgnoresCase(mode) ? Folded(text) : ToUtf16(text);
        std::u16string needle = IgnoresCase(mode) ? Folded(value) : ToUtf16(value);
        size_t at = haystack.find(needle, static_cast<size_t>(startIndex));
        if (at == std::u16string::npos) {
            return {};
        }
        return {static_cast<int64_t>(at), static_cast<int64_t>(needle.size())};
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString haystack = Unicode(text);
    std::unique_ptr<icu::RuleBasedCollator> collator(
        static_cast<icu::RuleBasedCollator*>(CollatorFor(mode).clone()));
    icu::StringSearch search(Unicode(value), haystack, collator.get(), nullptr, status);
    if (U_FAILURE(status)) {
        throw InvalidOperationError(Format("text search failed: {}", u_errorName(status)));
    }
    int32_t at = search.following(static_cast<int32_t>(startIndex), status);
    if (U_FAILURE(status) || at == USEARCH_DONE) {
        return {};
    }
    return {at, search.getMatchedLength()};
}

} // namespace Vantor
