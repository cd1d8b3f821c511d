/*
 * Looks up HTTP status codes and compares both the standard phrase and the identifier-like name.
 */
#include "engine/core/HttpStatus.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

TEST(HttpStatus, NamesStatusesByTheirPhrase) {
    struct Case {
        int status;
        std::string_view phrase;
        std::string_view name;
    };
    // The name is the phrase without spaces and hyphens. A code with no phrase, even 0 or -1,
    // gives an empty phrase and its number as the name.
    const Case cases[] = {
        {200, "OK", "OK"},
        {404, "Not Found", "NotFound"},
        {503, "Service Unavailable", "ServiceUnavailable"},
        {203, "Non-Authoritative Information", "NonAuthoritativeInformation"},
        {100, "Continue", "Continue"},
        {507, "Insufficient Storage", "InsufficientStorage"},
        {299, "", "299"},
        {0, "", "0"},
        {-1, "", "-1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HttpReasonPhrase(c.status), c.phrase) << c.status;
        EXPECT_EQ(HttpStatusName(c.status), c.name) << c.status;
    }
}

} // namespace
} // namespace Vantor
