/*
 * Looks up reason phrases in a sorted constant table and derives one-word status names from them,
 * so that a phrase and its name cannot drift apart.
 */
#include "engine/core/HttpStatus.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Vantor {

namespace {

// Keep the codes in ascending order, as the look-up is a binary search. The array's size must
// equal the number of entries: a larger one would add zero codes at the end and break that order.
constexpr std::array<std::pair<int, std::string_view>, 41> kPhrases = {{
    {100, "Continue"},
    {101, "Switching Protocols"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Content Too Large"},
    {415, "Unsupported Media Type"},
    {416, "Range Not Satisfiable"},
    {429, "Too Many Requests"},
    {431, "Request Header Fields Too Large"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
    {507, "Insufficient Storage"},
}};

} // namespace

std::string_view HttpReasonPhrase(int status) noexcept {
    // This finds the first code not below the status, which may be a different one: 306 lands on
    // 307, hence the test for equality. The view returned refers to a string literal and stays
    // valid for the whole run.
    auto found = std::lower_bound(kPhrases.begin(), kPhrases.end(), status,
                                  [](const auto& entry, int key) { return entry.first < key; });
    return found != kPhrases.end() && found->first == status ? found->second : std::string_view();
}

// 203 gives "NonAuthoritativeInformation", while 418, which is not in the table, gives "418".
std::string HttpStatusName(int status) {
    std::string_view phrase = HttpReasonPhrase(status);
    if (phrase.empty()) {
        return std::to_string(status);
    }
    std::string name;
    for (char c : phrase) {
        if (c != ' ' && c != '-') {
            name += c;
        }
    }
    return name;
}

} // namespace Vantor
